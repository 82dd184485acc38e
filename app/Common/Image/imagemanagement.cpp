#include "Common/Image/imagemanagement.h"

#include "Common/Image/infraredimage.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <memory>

struct ImageManagementDeleter
{
    void operator()(ImageManagement *registry) const { delete registry; }
};

namespace {

std::atomic<ImageManagement *> s_instance{nullptr};
std::mutex s_instanceMutex;
// Deletes the registry at process exit.
std::unique_ptr<ImageManagement, ImageManagementDeleter> s_owner;

// The path itself, or a path inside it taken as a folder.
bool isUnderPath(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    if (path == folder)
        return true;
    if (folder.endsWith(QLatin1Char('/')))
        return path.startsWith(folder);
    return path.startsWith(folder) && path.size() > folder.size() && path.at(folder.size()) == QLatin1Char('/');
}

void deferredDelete(InfraredImage *image)
{
    // Without an event loop left (process exit) the image goes at once.
    if (QCoreApplication::instance())
        image->deleteLater();
    else
        delete image;
}

} // namespace

ImageManagement *ImageManagement::instance()
{
    ImageManagement *registry = s_instance.load();
    if (registry)
        return registry;
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    registry = s_instance.load();
    if (!registry) {
        registry = new ImageManagement;
        s_owner.reset(registry);
        s_instance.store(registry);
    }
    return registry;
}

ImageManagement::ImageManagement() = default;

ImageManagement::~ImageManagement()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (InfraredImage *image : qAsConst(m_images))
        deferredDelete(image);
    m_images.clear();
}

InfraredImage *ImageManagement::openImage(const QString &path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (InfraredImage *image : qAsConst(m_images)) {
        if (image->getFilePath() == path)
            return image;
    }
    auto *image = new InfraredImage(nullptr);
    image->setFilePath(path);
    // Deferred deletes run on the registry's thread.
    if (image->thread() != thread())
        image->moveToThread(thread());
    m_images.insert(image->getUid(), image);
    return image;
}

InfraredImage *ImageManagement::getImageByUid(const QString &uid)
{
    if (uid.isEmpty())
        return nullptr;
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_images.value(uid, nullptr);
}

QMap<QString, InfraredImage *> ImageManagement::getImageMap()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_images;
}

template <typename Match>
void ImageManagement::removeMatching(Match match)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_images.begin(); it != m_images.end();) {
        if (match(it.value()->getFilePath())) {
            deferredDelete(it.value());
            it = m_images.erase(it);
        } else {
            ++it;
        }
    }
}

void ImageManagement::removeImage(const QString &path)
{
    removeMatching([&path](const QString &imagePath) { return imagePath == path; });
}

void ImageManagement::removeImagesUnderPath(const QString &text)
{
    removeMatching([&text](const QString &imagePath) { return isUnderPath(imagePath, text); });
}
