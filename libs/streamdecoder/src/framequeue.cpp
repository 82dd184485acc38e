#include "framequeue.h"

#include "StreamDecoder.h"

FrameQueue::~FrameQueue()
{
    clear();
}

void FrameQueue::push(VideoFrame* frame)
{
    std::lock_guard<std::mutex> guard(lock);
    frames.push_back(frame);
}

VideoFrame* FrameQueue::tryPop()
{
    std::lock_guard<std::mutex> guard(lock);
    if (frames.empty())
        return nullptr;
    VideoFrame* frame = frames.front();
    frames.pop_front();
    return frame;
}

std::size_t FrameQueue::size() const
{
    std::lock_guard<std::mutex> guard(lock);
    return frames.size();
}

void FrameQueue::clear()
{
    std::deque<VideoFrame*> dropped;
    {
        std::lock_guard<std::mutex> guard(lock);
        dropped.swap(frames);
    }
    for (VideoFrame* frame : dropped)
        delete frame;
}
