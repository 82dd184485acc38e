/*
 * Gives each video source a numeric handle and keeps the source alive while calls are using it. A
 * VideoCall looks up the handle, counts itself in through enter and out again in its destructor.
 * Unregistering only takes the entry out of the map, so later lookups fail while running calls go
 * on. Before the source is taken and closed, closeAndWait must have let those calls finish, as the
 * registry's destructor does.
 */
#include "registry.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <QivraThermometry.h>

#include <atomic>
#include <map>

namespace va {

namespace {

class VideoHandleRegistry
{
public:
    static VideoHandleRegistry& instance()
    {
        static VideoHandleRegistry registry;
        return registry;
    }

    VideoHandleRegistry() { avformat_network_init(); }

    ~VideoHandleRegistry()
    {
        // The entries are moved out under the lock and closed without it, so a running call that
        // needs the registry cannot block the wait.
        std::map<uint64_t, std::shared_ptr<VideoEntry>> left;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_counter = 0;
            left.swap(m_map);
        }
        for (auto& item : left) {
            item.second->closeAndWait();
            std::unique_ptr<IRVideoBase> source = item.second->takeSource();
            if (source)
                source->close();
        }
        left.clear();
        avformat_network_deinit();
    }

    uint64_t add(std::shared_ptr<VideoEntry> entry)
    {
        // Counting starts at 1, so 0 is not given to a registered source.
        const uint64_t handle = ++m_counter;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_map.emplace(handle, std::move(entry));
        return handle;
    }

    std::shared_ptr<VideoEntry> find(uint64_t handle)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_map.find(handle);
        return it == m_map.end() ? nullptr : it->second;
    }

    std::shared_ptr<VideoEntry> remove(uint64_t handle)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_map.find(handle);
        if (it == m_map.end())
            return nullptr;
        std::shared_ptr<VideoEntry> entry = std::move(it->second);
        m_map.erase(it);
        return entry;
    }

private:
    std::mutex m_mutex;
    std::atomic<uint64_t> m_counter{0};
    std::map<uint64_t, std::shared_ptr<VideoEntry>> m_map;
};

} // namespace

bool VideoEntry::enter()
{
    // The closing test and the count share one lock, so no call can slip in once closeAndWait has
    // set the flag.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_closing || !m_source)
        return false;
    ++m_calls;
    return true;
}

void VideoEntry::leave()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (--m_calls == 0)
        m_idle.notify_all();
}

// After the flag is set the count can only fall. A thread that still holds a VideoCall on this
// entry must not call this, as it would wait for itself.
void VideoEntry::closeAndWait()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_closing = true;
    m_idle.wait(lock, [this] { return m_calls == 0; });
}

VideoCall::VideoCall(uint64_t handle) : m_entry(VideoHandleRegistry::instance().find(handle))
{
    // A refused entry is dropped, so the destructor calls leave only for calls that were counted.
    if (m_entry && !m_entry->enter())
        m_entry.reset();
}

VideoCall::~VideoCall()
{
    if (m_entry)
        m_entry->leave();
}

uint64_t registerVideo(std::unique_ptr<IRVideoBase> source)
{
    return VideoHandleRegistry::instance().add(std::make_shared<VideoEntry>(std::move(source)));
}

std::shared_ptr<VideoEntry> unregisterVideo(uint64_t handle)
{
    return VideoHandleRegistry::instance().remove(handle);
}

} // namespace va
