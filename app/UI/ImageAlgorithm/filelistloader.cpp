#include "UI/ImageAlgorithm/filelistloader.h"

#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"

#include <QFileInfo>

#include <memory>
#include <new>

FileListLoader::FileListLoader(const QStringList &paths, const QSize &thumbnailBox, Finished finished)
    : m_paths(paths), m_thumbnailBox(thumbnailBox), m_finished(std::move(finished))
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
    if (ok) {
        const bool colourModel = image->isColorImageModel();
        const int depth = colourModel ? 3 : 4;
        const size_t bytes = size_t(width) * size_t(height) * size_t(depth);
        std::unique_ptr<uchar[]> buffer(new (std::nothrow) uchar[bytes]);
        ok = buffer && image->getRgbData(buffer.get());
        if (ok) {
            const QImage view(buffer.get(), width, height, width * depth,
                              colourModel ? QImage::Format_RGB888 : QImage::Format_RGBA8888);
            // Opaque and in the layout pixmaps keep, so the GUI thread takes it without a copy.
            picture = view.rgbSwapped().convertToFormat(QImage::Format_RGB32);
            ok = !picture.isNull();
        }
    }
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
        if (!loadPicture(path, loaded.picture))
            continue;
        loaded.thumbnail = loaded.picture.scaled(m_thumbnailBox, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (loaded.thumbnail.isNull())
            continue;
        if (m_pictures.isEmpty())
            folder = folderOf(path);
        m_pictures.append(std::move(loaded));
    }
    m_finished(!m_pictures.isEmpty(), folder);
}
