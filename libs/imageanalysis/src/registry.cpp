/*
 * Keeps open images in one map from handle to shared pointer, behind three free functions.
 * Registering an image takes it over and gives it the next handle, starting at 1. A lookup copies
 * the shared pointer under the lock, so the caller can go on using the image after the lock is
 * released and even after the handle is destroyed. Destroying an unknown handle does nothing.
 */
#include "registry.h"

#include <atomic>
#include <map>
#include <mutex>

namespace ia {

namespace {

class ImageHandleRegistry
{
public:
    static ImageHandleRegistry& instance()
    {
        static ImageHandleRegistry registry;
        return registry;
    }

    ~ImageHandleRegistry()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        counter_ = 0;
        images_.clear();
    }

    ImageHandle add(ImagePtr image)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const ImageHandle handle = ++counter_;
        images_.emplace(handle, std::move(image));
        return handle;
    }

    ImagePtr find(ImageHandle handle)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = images_.find(handle);
        return it == images_.end() ? nullptr : it->second;
    }

    void destroy(ImageHandle handle)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = images_.find(handle);
        if (it == images_.end())
            return;
        // The last owner closes and frees the image: here, or a call still running on it.
        ImagePtr image = std::move(it->second);
        images_.erase(it);
        if (image)
            image->closeThermometryWhenFreed();
        // Has to come after the close request above: if no call holds the image any more, this
        // reset frees it.
        image.reset();
    }

private:
    std::mutex mutex_;
    std::atomic<uint64_t> counter_{0};
    std::map<ImageHandle, ImagePtr> images_;
};

} // namespace

ImageHandle registerImage(std::unique_ptr<IRImageBase> image)
{
    return ImageHandleRegistry::instance().add(ImagePtr(std::move(image)));
}

ImagePtr findImage(ImageHandle handle) { return ImageHandleRegistry::instance().find(handle); }

void destroyImage(ImageHandle handle) { ImageHandleRegistry::instance().destroy(handle); }

} // namespace ia
