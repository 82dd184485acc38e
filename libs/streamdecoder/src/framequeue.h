// The bounded hand-over of decoded frames from a decode loop to the caller.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>

class VideoFrame;

class FrameQueue
{
public:
    FrameQueue() = default;
    ~FrameQueue();
    FrameQueue(const FrameQueue &) = delete;
    FrameQueue &operator=(const FrameQueue &) = delete;

    void push(VideoFrame *frame);
    // The front frame, or null when the queue is empty (never waits).
    VideoFrame *tryPop();
    std::size_t size() const;
    // Waits until fewer than capacity frames wait or the time-out has passed; true when
    // there is room. A frame taken or the queue cleared ends the wait at once.
    bool waitForRoom(std::size_t capacity, std::chrono::milliseconds timeout);
    // Deletes every waiting frame.
    void clear();

private:
    mutable std::mutex lock;
    std::condition_variable taken;
    std::deque<VideoFrame *> frames;
};
