#include "docxpackage.h"

#include "docbuilder.h"
#include "pngfast.h"

#include <QDebug>
#include <QFile>

#include <QHash>
#include <QQueue>

#include <cstring>
#include <ctime>
#include <mutex>
#include <zip.h>

namespace DocBuilder::detail {

struct DocxPackage::PictureSource {
    QImage image;
    QByteArray png;       // held from the first STAT to CLOSE only
    zip_uint64_t size = 0;
    bool encoded = false;
    zip_uint64_t position = 0;
    zip_error_t error;
};

namespace {

// PNG bytes of pictures written lately or kept by KeepEncodedPicture, by QImage::cacheKey
// (unique for the process and changed by every modification), so that a picture kept by its
// owner is encoded once for several documents. Oldest entries go first.
class EncodedPictures
{
public:
    static constexpr qint64 kLimit = 96 * 1024 * 1024;

    QByteArray find(qint64 key)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_bytes.value(key);
    }
    void insert(qint64 key, const QByteArray &png)
    {
        if (png.size() > kLimit / 4)
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bytes.contains(key))
            return;
        m_bytes.insert(key, png);
        m_order.enqueue(key);
        m_total += png.size();
        while (m_total > kLimit && !m_order.isEmpty())
            m_total -= m_bytes.take(m_order.dequeue()).size();
    }

private:
    std::mutex m_mutex;
    QHash<qint64, QByteArray> m_bytes;
    QQueue<qint64> m_order;
    qint64 m_total = 0;
};

EncodedPictures &encodedPictures()
{
    static EncodedPictures pictures;
    return pictures;
}

bool encode(DocxPackage::PictureSource &source)
{
    if (!source.png.isEmpty())
        return true;
    const qint64 key = source.image.cacheKey();
    source.png = encodedPictures().find(key);
    if (source.png.isEmpty()) {
        source.png = encodeFastPng(source.image);
        if (source.png.isEmpty()) {
            zip_error_set(&source.error, ZIP_ER_INTERNAL, 0);
            source.png.clear();
            return false;
        }
        encodedPictures().insert(key, source.png);
    }
    source.size = zip_uint64_t(source.png.size());
    source.encoded = true;
    return true;
}

zip_int64_t pictureCallback(void *userdata, void *data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto &source = *static_cast<DocxPackage::PictureSource *>(userdata);
    switch (command) {
    case ZIP_SOURCE_STAT: {
        // libzip asks right before and right after copying; the size stays known after CLOSE.
        if (!source.encoded && !encode(source))
            return -1;
        auto *stat = static_cast<zip_stat_t *>(data);
        zip_stat_init(stat);
        stat->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
        stat->size = source.size;
        stat->mtime = std::time(nullptr);
        return sizeof(*stat);
    }
    case ZIP_SOURCE_OPEN:
        source.position = 0;
        return encode(source) ? 0 : -1;
    case ZIP_SOURCE_READ: {
        const zip_uint64_t left = zip_uint64_t(source.png.size()) - source.position;
        const zip_uint64_t n = length < left ? length : left;
        std::memcpy(data, source.png.constData() + source.position, n);
        source.position += n;
        return zip_int64_t(n);
    }
    case ZIP_SOURCE_CLOSE:
        source.png = QByteArray();  // the next picture is encoded only now
        return 0;
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&source.error, data, length);
    case ZIP_SOURCE_FREE:
        source.image = QImage();
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        zip_error_set(&source.error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

} // namespace

DocxPackage::DocxPackage(const QString &path)
{
    int error = 0;
    m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!m_zip)
        qWarning("DocBuilder: cannot start the archive (libzip error %d)", error);
}

DocxPackage::~DocxPackage()
{
    if (m_zip)
        zip_discard(m_zip);
    for (PictureSource &source : m_pictures)
        zip_error_fini(&source.error);
}

bool DocxPackage::add(const QString &name, void *source, bool store)
{
    auto *zipSource = static_cast<zip_source_t *>(source);
    if (!zipSource) {
        m_failed = true;
        return false;
    }
    const zip_int64_t index = zip_file_add(m_zip, name.toUtf8().constData(), zipSource, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(zipSource);
        m_failed = true;
        return false;
    }
    if (zip_set_file_compression(m_zip, zip_uint64_t(index), store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) != 0)
        m_failed = true;
    return !m_failed;
}

bool DocxPackage::addPart(const QString &name, const QByteArray &xml)
{
    if (!m_zip)
        return false;
    m_parts.push_back(xml);
    const QByteArray &kept = m_parts.back();
    return add(name, zip_source_buffer(m_zip, kept.constData(), zip_uint64_t(kept.size()), 0), false);
}

bool DocxPackage::addPng(const QString &name, const QImage &image)
{
    if (!m_zip)
        return false;
    m_pictures.emplace_back();
    PictureSource &source = m_pictures.back();
    source.image = image;
    zip_error_init(&source.error);
    return add(name, zip_source_function(m_zip, pictureCallback, &source), true);
}

bool DocxPackage::close()
{
    if (!m_zip)
        return false;
    if (m_failed) {
        zip_discard(m_zip);
        m_zip = nullptr;
        return false;
    }
    const bool ok = zip_close(m_zip) == 0;
    if (!ok) {
        qWarning("DocBuilder: writing the archive failed: %s", zip_strerror(m_zip));
        zip_discard(m_zip);
    }
    m_zip = nullptr;
    return ok;
}

} // namespace DocBuilder::detail

namespace DocBuilder {

bool KeepEncodedPicture(const QImage &picture, const QByteArray &png)
{
    // The signature, then the IHDR chunk: its length 13, its type, width and height.
    static const char signature[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR";
    if (picture.isNull() || png.size() < 33 || !png.startsWith(QByteArray(signature, 16)))
        return false;
    const auto be32 = [&png](int at) {
        const auto *b = reinterpret_cast<const uchar *>(png.constData() + at);
        return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
    };
    if (be32(16) != quint32(picture.width()) || be32(20) != quint32(picture.height()))
        return false;
    detail::encodedPictures().insert(picture.cacheKey(), png);
    return true;
}

} // namespace DocBuilder
