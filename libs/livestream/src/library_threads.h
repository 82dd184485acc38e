// Threads of the live library: each one is marked, so that exports called from a callback
// (which runs on one of them) can be told apart from the caller's own calls.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace livestream {

// True on a thread started by startLibraryThread.
bool onLibraryThread();

std::thread startLibraryThread(std::function<void()> body);

// Joins the thread unless it is the calling one, which is detached instead.
void joinOrDetach(std::thread &thread);

// A semaphore with the initial count 0 and the maximum 1: signals that arrive while one is
// pending are not counted twice.
class BinarySignal
{
public:
    void release();
    // Waits until a signal is pending and takes it.
    void acquire();
    // As acquire, bounded; false when nothing came.
    bool acquireFor(int milliseconds);
    void reset();

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool pending_ = false;
};

} // namespace livestream
