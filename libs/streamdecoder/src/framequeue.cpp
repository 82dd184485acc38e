/*
 * Hands frame pointers from one thread to another under one mutex. push never refuses, so the
 * bound holds only if the pusher asks waitForRoom or size first. Frames still queued at
 * destruction are deleted.
 */
#include "framequeue.h"

#include "StreamDecoder.h"

FrameQueue::~FrameQueue()
{
    clear();
}

void FrameQueue::push(VideoFrame *frame)
{
    std::lock_guard<std::mutex> guard(lock);
    frames.push_back(frame);
}

VideoFrame *FrameQueue::tryPop()
{
    std::lock_guard<std::mutex> guard(lock);
    if (frames.empty())
        return nullptr;
    VideoFrame *frame = frames.front();
    frames.pop_front();
    taken.notify_all();
    return frame;
}

bool FrameQueue::waitForRoom(std::size_t capacity, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> guard(lock);
    return taken.wait_for(guard, timeout, [&] { return frames.size() < capacity; });
}

std::size_t FrameQueue::size() const
{
    std::lock_guard<std::mutex> guard(lock);
    return frames.size();
}

void FrameQueue::clear()
{
    // The frames are swapped out under the lock but deleted after it, so other threads don't wait
    // for the deletions.
    std::deque<VideoFrame *> dropped;
    {
        std::lock_guard<std::mutex> guard(lock);
        dropped.swap(frames);
    }
    taken.notify_all();
    for (VideoFrame *frame : dropped)
        delete frame;
}
