#include "UI/ImageAlgorithm/filelistloader.h"

#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"

#include <QFileInfo>

#include <memory>
#include <new>

FileListLoader::FileListLoader(const QStringList &paths, const QSize &thumbnailBox, Finished finished,
                               int thumbnails)
    : m_paths(paths), m_thumbnailBox(thumbnailBox), m_finished(std::move(finished)), m_thumbnails(thumbnails)
{
    m_thread = std::thread([this] { run(); });
}

FileListLoader::~FileListLoader()
{
    cancel();
    if (m_thread.joinable())
        m_thread.join();
}

void FileListLoader::cancel()
{
    m_cancelled = true;
}

QVector<LoadedPicture> FileListLoader::takePictures()
{
    if (m_thread.joinable())
        m_thread.join();
    return std::move(m_pictures);
}

QString FileListLoader::folderOf(const QString &path)
{
    if (path.isEmpty())
        return QString();
    return QFileInfo(path).absolutePath();
}

namespace {

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the picture's bytes are read as little-endian words");

// The false-colour picture of an open image, red and blue swapped, opaque, in
// the layout pixmaps keep. The image's bytes are written straight into the
// picture where its layout allows, so each file costs one pass at most.
bool colourPicture(InfraredImage &image, int width, int height, QImage &picture)
{
    if (image.isColorImageModel()) {
        // R, G, B bytes read as B, G, R: the swap is in the reading.
        const size_t bytes = size_t(width) * size_t(height) * 3;
        std::unique_ptr<uchar[]> buffer(new (std::nothrow) uchar[bytes]);
        if (!buffer || !image.getRgbData(buffer.get()))
            return false;
        picture = QImage(buffer.get(), width, height, width * 3, QImage::Format_BGR888)
                      .convertToFormat(QImage::Format_RGB32);
        return !picture.isNull();
    }
    // R, G, B, A bytes are a swapped 0xAARRGGBB word on a little-endian machine;
    // 32-bit lines need no padding, so the image writes into the picture itself.
    QImage rgb(width, height, QImage::Format_RGB32);
    if (rgb.isNull() || rgb.bytesPerLine() != width * 4)
        return false;
    if (!image.getRgbData(rgb.bits()))
        return false;
    // Opaque, whatever the alpha bytes said.
    auto *pixel = reinterpret_cast<quint32 *>(rgb.bits());
    const size_t count = size_t(width) * size_t(height);
    for (size_t i = 0; i < count; ++i)
        pixel[i] |= 0xff000000u;
    picture = std::move(rgb);
    return true;
}

} // namespace

bool FileListLoader::loadPicture(const QString &path, QImage &picture)
{
    InfraredImage *image = ImageManagement::instance()->openImage(path);
    if (!image)
        return false;
    // Fails, touching nothing, when the picture is open in another page.
    if (!image->openPicture())
        return false;
    const int width = image->getWidth();
    const int height = image->getHeight();
    bool ok = width > 0 && height > 0;
    if (ok)
        ok = colourPicture(*image, width, height, picture);
    image->closePicture();
    return ok;
}

void FileListLoader::run()
{
    QString folder;
    for (const QString &path : m_paths) {
        if (m_cancelled)
            break;
        if (QFileInfo(path).fileName().isEmpty())
            continue;
        LoadedPicture loaded;
        loaded.path = path;
        {
            QImage picture;
            if (!loadPicture(path, picture))
                continue;
            if (m_thumbnails < 0 || m_pictures.size() < m_thumbnails) {
                loaded.thumbnail = picture.scaled(m_thumbnailBox, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                if (loaded.thumbnail.isNull())
                    continue;
            }
        }
        if (m_pictures.isEmpty())
            folder = folderOf(path);
        m_pictures.append(std::move(loaded));
    }
    m_finished(!m_pictures.isEmpty(), folder);
}
