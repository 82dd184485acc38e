// Opening an image by the kind of its file.

#include "Common/Image/infraredimage.h"

#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage_p.h"
#include "Common/ImageFiles/imagefilekinds.h"

#include <QFile>
#include <QFileInfo>
#include <QThreadPool>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>

namespace {
using Guard = std::lock_guard<std::recursive_mutex>;

// The decode of a file's own picture on a pooled thread, beside a load: whoever comes first
// does it, so a load that ends before any thread was free decodes the picture itself rather
// than waiting for one.
class BesideDecode
{
public:
    explicit BesideDecode(const QByteArray &content)
        : m_job(std::make_shared<Job>())
    {
        m_job->content = content;
        m_result = m_job->done.get_future();
        std::shared_ptr<Job> job = m_job;
        QThreadPool::globalInstance()->start([job] {
            if (!job->claimed.exchange(true))
                job->done.set_value(FilePicture::fromContent(job->content));
        });
    }

    FilePicture take()
    {
        if (!m_job->claimed.exchange(true))
            return FilePicture::fromContent(m_job->content);
        return m_result.get();
    }

private:
    struct Job
    {
        QByteArray content;
        std::atomic<bool> claimed{false};
        std::promise<FilePicture> done;
    };
    std::shared_ptr<Job> m_job;
    std::future<FilePicture> m_result;
};
} // namespace

bool InfraredImage::getPictureType(const QString &path, int &kind)
{
    return ImageFileKinds::getPictureType(path, kind);
}

bool InfraredImage::isExifPicture(const QByteArray &content)
{
    return !content.isNull() && ImageFileKinds::isExifPicture(content);
}

bool InfraredImage::openPicture()
{
    Guard guard(m_mutex);
    return openByKind(true);
}

bool InfraredImage::openPictureDecodingFilePicture()
{
    Guard guard(m_mutex);
    return openByKind(true, true);
}

bool InfraredImage::openPictureWithoutAnalyser()
{
    Guard guard(m_mutex);
    return openByKind(false);
}

bool InfraredImage::openByKind(bool withAnalysers, bool decodeFilePicture)
{
    // The owner closed it while borrowed and opens it again: read anew, as the close would
    // have let it, and kept open for the owner when the borrows go.
    if (m_closeWhenFree) {
        m_closeWhenFree = false;
        m_frameOpenedByBorrow = false;
        closeNow();
    }
    const QString path = getFilePath();
    int kind = -1;
    QByteArray content;
    if (m_state == Loaded || path.isEmpty() || !readForLoad(path, content, kind))
        return false;
    // The decode reads only its own copy of the content.
    std::unique_ptr<BesideDecode> decoded;
    if (decodeFilePicture && !content.isNull() && content.size() <= infraredimage_p::kMaxWholeRead)
        decoded = std::make_unique<BesideDecode>(content);
    bool loaded = false;
    switch (kind) {
    case ImageFileKinds::KindQivraRecord:
        loaded = loadQivra(path, content, withAnalysers);
        break;
    case ImageFileKinds::KindFloatBlock:
        loaded = loadEletric(path, content, withAnalysers);
        break;
    case ImageFileKinds::KindExifFloatBlock:
        m_exifVariant = true;
        loaded = loadThroughFileAnalysis(path, withAnalysers, content.isNull() ? nullptr : &content);
        break;
    case ImageFileKinds::KindFileAnalysis:
        loaded = loadThroughFileAnalysis(path, withAnalysers, content.isNull() ? nullptr : &content);
        break;
    default:
        return false;
    }
    if (loaded)
        keepFileContent(content);
    if (decoded) {
        FilePicture picture = decoded->take();
        if (loaded) {
            m_filePicture = std::move(picture);
            m_fileContent.clear();
            m_filePictureKept = true;
        }
    }
    return loaded;
}

void InfraredImage::keepFileContent(const QByteArray &content)
{
    // Too large to keep: the picture is read from the file when it is asked for.
    m_fileContent = content.size() <= infraredimage_p::kMaxWholeRead ? content : QByteArray();
    m_filePicture = FilePicture();
    m_filePictureKept = false;
    ++m_filePictureGeneration;
}

bool InfraredImage::readForLoad(const QString &path, QByteArray &content, int &kind)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // One read serves the kind, the loaders of kinds 0 and 1, the kept tail and the file's own
    // picture. A file too large to keep gives its kind from its ends; only kinds 0 and 1,
    // whose loaders parse the whole file, are read whole then.
    if (file.isSequential() || file.size() <= infraredimage_p::kMaxWholeRead) {
        content = file.readAll();
        return ImageFileKinds::kindOfContent(content, kind);
    }
    if (!ImageFileKinds::kindOfFile(file, kind))
        return false;
    if (kind == ImageFileKinds::KindQivraRecord || kind == ImageFileKinds::KindFloatBlock)
        content = file.seek(0) ? file.readAll() : QByteArray();
    return true;
}

FilePicture InfraredImage::getFilePicture()
{
    for (;;) {
        QByteArray content;
        QString path;
        quint64 generation = 0;
        {
            Guard guard(m_mutex);
            if (m_state != Loaded)
                return FilePicture();
            if (m_filePictureKept)
                return m_filePicture;
            content = m_fileContent;
            path = getFilePath();
            generation = m_filePictureGeneration;
        }
        // Decoded without the image's lock: its other readers (the opening of the picture
        // into a page reads it meanwhile) do not wait for the decode.
        const FilePicture decoded = content.isNull() ? FilePicture::fromFile(path) : FilePicture::fromContent(content);
        Guard guard(m_mutex);
        if (m_state != Loaded)
            return FilePicture();
        if (m_filePictureKept)
            return m_filePicture;
        if (generation == m_filePictureGeneration) {
            m_filePicture = decoded;
            m_fileContent.clear();
            m_filePictureKept = true;
            return m_filePicture;
        }
        // The file was rewritten or opened again meanwhile: its new content is decoded.
    }
}

void InfraredImage::fileRewritten(const QString &target)
{
    Guard guard(m_mutex);
    if (QFileInfo(target) != QFileInfo(getFilePath()))
        return;
    if (m_state == HeaderRead)
        m_state = Closed;
    m_fileContent.clear();
    m_filePicture = FilePicture();
    m_filePictureKept = false;
    ++m_filePictureGeneration;
}

bool InfraredImage::openPictureStaticParam()
{
    Guard guard(m_mutex);
    const QString path = getFilePath();
    if (path.isEmpty())
        return false;
    // One open file serves the kind and the parameters of kinds 0 and 1.
    QFile file(path);
    int kind = -1;
    if (!file.open(QIODevice::ReadOnly) || !ImageFileKinds::kindOfFile(file, kind))
        return false;
    bool read = false;
    switch (kind) {
    case ImageFileKinds::KindQivraRecord:
        read = file.seek(0) && qivraStaticParam(file);
        break;
    case ImageFileKinds::KindFloatBlock:
        read = eletricStaticParam(file);
        break;
    case ImageFileKinds::KindFileAnalysis:
    case ImageFileKinds::KindExifFloatBlock:
        read = openPictureWithFileAnalysisStaticParam(path);
        break;
    default:
        break;
    }
    if (m_state != Loaded)
        m_state = read ? HeaderRead : Closed;
    return read;
}

bool InfraredImage::beginBorrow(int part, bool *opened)
{
    Guard guard(m_mutex);
    *opened = false;
    if (part == ImageManagement::Header) {
        if (m_state == Closed) {
            if (!openPictureStaticParam())
                return false;
            *opened = true;
        }
        ++m_headerHolders;
        return true;
    }
    if (m_state != Loaded) {
        const bool headerBefore = m_state == HeaderRead;
        if (!openByKind(part == ImageManagement::Full))
            return false;
        *opened = true;
        m_frameOpenedByBorrow = true;
        m_headerBeforeBorrow = headerBefore;
    }
    ++m_frameHolders;
    return true;
}

void InfraredImage::endBorrow(int part)
{
    Guard guard(m_mutex);
    // The header holds no file and no frame: it stays read.
    if (part == ImageManagement::Header) {
        --m_headerHolders;
        return;
    }
    if (--m_frameHolders > 0 || !(m_frameOpenedByBorrow || m_closeWhenFree))
        return;
    // Back to what was there before the borrows, unless the owner closed it meanwhile.
    const bool keepHeader = m_frameOpenedByBorrow && m_headerBeforeBorrow && !m_closeWhenFree;
    m_frameOpenedByBorrow = false;
    m_headerBeforeBorrow = false;
    m_closeWhenFree = false;
    closeNow();
    if (keepHeader)
        m_state = HeaderRead;
}

void InfraredImage::holds()
{
    std::lock_guard<std::mutex> lock(m_holdMutex);
    ++m_holds;
}

bool InfraredImage::lets()
{
    std::lock_guard<std::mutex> lock(m_holdMutex);
    return --m_holds == 0 && m_removed;
}

bool InfraredImage::removed()
{
    std::lock_guard<std::mutex> lock(m_holdMutex);
    m_removed = true;
    return m_holds == 0;
}

