// The bounded hand-over of decoded frames from a decode loop to the caller.
#pragma once

#include <cstddef>
#include <deque>
#include <mutex>

class VideoFrame;

class FrameQueue
{
public:
    FrameQueue() = default;
    ~FrameQueue();
    FrameQueue(const FrameQueue&) = delete;
    FrameQueue& operator=(const FrameQueue&) = delete;

    void push(VideoFrame* frame);
    // The front frame, or null when the queue is empty (never waits).
    VideoFrame* tryPop();
    std::size_t size() const;
    // Deletes every waiting frame.
    void clear();

private:
    mutable std::mutex lock;
    std::deque<VideoFrame*> frames;
};
