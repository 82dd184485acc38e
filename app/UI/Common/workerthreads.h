#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Threads that one object starts and owns, each running one job. Finished
// threads are joined when the next one starts; joinAll() waits for the rest.
// The owner calls joinAll() before anything its jobs use goes away, so no job
// outlives its owner.
class WorkerThreads
{
public:
    WorkerThreads() = default;
    ~WorkerThreads();

    WorkerThreads(const WorkerThreads &) = delete;
    WorkerThreads &operator=(const WorkerThreads &) = delete;

    void start(std::function<void()> job);
    void joinAll();
    // Jobs started and not yet finished.
    int running() const;

private:
    struct Worker
    {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    void joinFinished();

    mutable std::mutex m_mutex;
    std::vector<Worker> m_workers;
};
