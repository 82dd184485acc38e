// The process-wide registry of video handles. A call on a handle holds a VideoCall for its
// duration; closing a handle removes it from the map at once and then waits for the calls
// still running on it before the source is torn down.
#pragma once

#include "video_base.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

namespace va {

class VideoEntry
{
public:
    explicit VideoEntry(std::unique_ptr<IRVideoBase> source) : m_source(std::move(source)) {}
    IRVideoBase& source() { return *m_source; }

    // False once the handle is closing.
    bool enter();
    void leave();
    // Refuses new calls and waits until the running ones have left.
    void closeAndWait();
    std::unique_ptr<IRVideoBase> takeSource() { return std::move(m_source); }

private:
    std::mutex m_mutex;
    std::condition_variable m_idle;
    int m_calls = 0;
    bool m_closing = false;
    std::unique_ptr<IRVideoBase> m_source;
};

// A running call on a handle; empty when the handle is unknown or closing.
class VideoCall
{
public:
    explicit VideoCall(uint64_t handle);
    ~VideoCall();
    VideoCall(const VideoCall&) = delete;
    VideoCall& operator=(const VideoCall&) = delete;

    explicit operator bool() const { return m_entry != nullptr; }
    IRVideoBase* operator->() { return &m_entry->source(); }
    IRVideoBase& source() { return m_entry->source(); }

private:
    std::shared_ptr<VideoEntry> m_entry;
};

// Registers an opened source; returns its new handle.
uint64_t registerVideo(std::unique_ptr<IRVideoBase> source);
// Removes the handle; the entry is handed back for tear-down, or null when unknown.
std::shared_ptr<VideoEntry> unregisterVideo(uint64_t handle);

} // namespace va
