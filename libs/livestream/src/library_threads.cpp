/*
 * Marks the threads it starts with a thread-local flag and offers a one-slot signal whose pending
 * flag is guarded by its mutex.
 */
#include "library_threads.h"

#include <chrono>

namespace livestream {

namespace {
thread_local bool t_libraryThread = false;
}

bool onLibraryThread() { return t_libraryThread; }

std::thread startLibraryThread(std::function<void()> body)
{
    return std::thread([body = std::move(body)] {
        // Set before the body runs, so its first callback already sees the mark.
        t_libraryThread = true;
        body();
    });
}

void joinOrDetach(std::thread &thread)
{
    if (!thread.joinable())
        return;
    // A thread cannot join itself, which happens when a callback ends its own thread.
    if (thread.get_id() == std::this_thread::get_id())
        thread.detach();
    else
        thread.join();
}

void BinarySignal::release()
{
    {
        std::lock_guard<std::mutex> guard(mutex_);
        pending_ = true;
    }
    changed_.notify_one();
}

void BinarySignal::acquire()
{
    std::unique_lock<std::mutex> lock(mutex_);
    // The predicate catches a signal released before the wait began and ignores spurious wake-ups.
    changed_.wait(lock, [this] { return pending_; });
    pending_ = false;
}

bool BinarySignal::acquireFor(int milliseconds)
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (!changed_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return pending_; }))
        return false;
    pending_ = false;
    return true;
}

void BinarySignal::reset()
{
    std::lock_guard<std::mutex> guard(mutex_);
    pending_ = false;
}

} // namespace livestream
