/*
 * Keeps the open images in a map by uid and lends them out as counted holds. openImage registers
 * an image, borrow looks it up, takes a hold and has the wanted part read, and the ImageBorrow it
 * returns gives the hold back when it ends. Removal only takes the image out of the map at once;
 * while it is held, deletion is left to the last hold. The registry itself is made on first use
 * and taken down by shutdown.
 */
#include "Common/Image/imagemanagement.h"

#include "Common/Image/infraredimage.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <memory>

namespace {

// Atomic, so that instance() can return an existing registry without taking the mutex.
std::atomic<ImageManagement *> s_instance{nullptr};
// Never destroyed: instance() and shutdown() may run during static destruction.
std::mutex &instanceMutex()
{
    static std::mutex *mutex = new std::mutex;
    return *mutex;
}

// The path itself, or a path inside it taken as a folder.
bool isUnderPath(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    if (path == folder)
        return true;
    if (folder.endsWith(QLatin1Char('/')))
        return path.startsWith(folder);
    // For the folder "/a/b" the character after the prefix must be a slash: "/a/b/c.jpg" lies
    // under it, "/a/bc.jpg" does not.
    return path.startsWith(folder) && path.size() > folder.size() && path.at(folder.size()) == QLatin1Char('/');
}

void deleteSoon(InfraredImage *image)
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
    std::lock_guard<std::mutex> lock(instanceMutex());
    // Looked up again, since another thread may have made the registry while this one waited for
    // the mutex.
    registry = s_instance.load();
    if (!registry) {
        registry = new ImageManagement;
        s_instance.store(registry);
        // Torn down with the application object at the latest, before static destruction.
        if (QCoreApplication::instance())
            qAddPostRoutine(&ImageManagement::shutdown);
    }
    return registry;
}

void ImageManagement::shutdown()
{
    ImageManagement *registry = nullptr;
    {
        std::lock_guard<std::mutex> lock(instanceMutex());
        // The exchange hands the pointer to one caller only, so a second shutdown finds null. The
        // delete follows outside the mutex.
        registry = s_instance.exchange(nullptr);
    }
    if (!registry)
        return;
    // Otherwise the routine would still run with the application object, and a later registry
    // would add it a second time.
    qRemovePostRoutine(&ImageManagement::shutdown);
    delete registry;
}

ImageManagement::ImageManagement() = default;

ImageManagement::~ImageManagement()
{
    // Deleted at once: no event loop is left to run deferred deletes.
    QMap<QString, InfraredImage *> images;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        images.swap(m_images);
    }
    qDeleteAll(images);
}

InfraredImage *ImageManagement::openImage(const QString &path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (InfraredImage *image : qAsConst(m_images)) {
        // getFilePath takes only the image's path mutex, so an image busy with a long read does
        // not hold up the registry.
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

ImageBorrow ImageManagement::borrow(const QString &uid, Part part)
{
    InfraredImage *image = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        image = uid.isEmpty() ? nullptr : m_images.value(uid, nullptr);
        // Held before the lock goes: a removal meanwhile leaves it alive.
        if (image)
            image->holds();
    }
    if (!image)
        return ImageBorrow();
    bool opened = false;
    // Called without the registry's mutex, so other lookups go on while the part is read. The hold
    // taken above keeps the image alive meanwhile.
    if (image->beginBorrow(part, &opened))
        return ImageBorrow(image, part, opened);
    // The part could not be had, so the hold is given back. A true result from lets() leaves the
    // deletion to this caller.
    if (image->lets())
        deleteSoon(image);
    return ImageBorrow();
}

QMap<QString, InfraredImage *> ImageManagement::getImageMap()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A copy of the map: later removals do not change it, but its pointers carry no hold.
    return m_images;
}

template <typename Match>
void ImageManagement::removeMatching(Match match)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_images.begin(); it != m_images.end();) {
        if (match(it.value()->getFilePath())) {
            // A borrowed image goes with its last borrow.
            if (it.value()->removed())
                deleteSoon(it.value());
            // erase returns the next entry, so the iterator is advanced by hand only in the other
            // branch.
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

ImageBorrow::ImageBorrow(ImageBorrow &&other) noexcept
    : m_image(other.m_image), m_part(other.m_part), m_opened(other.m_opened)
{
    // Emptied so that the source's destructor does not give the same hold back again.
    other.m_image = nullptr;
}

ImageBorrow &ImageBorrow::operator=(ImageBorrow &&other) noexcept
{
    if (this != &other) {
        // The hold this object had must be given back before its pointer is overwritten.
        release();
        m_image = other.m_image;
        m_part = other.m_part;
        m_opened = other.m_opened;
        other.m_image = nullptr;
    }
    return *this;
}

ImageBorrow::~ImageBorrow()
{
    release();
}

void ImageBorrow::release()
{
    InfraredImage *image = m_image;
    if (!image)
        return;
    // Cleared first, so a further release() or the destructor does nothing.
    m_image = nullptr;
    image->endBorrow(m_part);
    // Must come after endBorrow: once the hold is given back, the image may be deleted.
    if (image->lets())
        deleteSoon(image);
}
