/*
 * Runs each job on a thread of its own and pairs that thread with a flag set when the job returns.
 * Entries are moved out under the mutex and joined after its release, so a long join does not
 * block running().
 */
#include "UI/Common/workerthreads.h"

#include <algorithm>
#include <iterator>

WorkerThreads::~WorkerThreads()
{
    joinAll();
}

void WorkerThreads::start(std::function<void()> job)
{
    joinFinished();
    auto done = std::make_shared<std::atomic<bool>>(false);
    // Thread and list entry share the flag, so it stays valid while entries move within the
    // vector.
    std::thread thread([job = std::move(job), done] {
        job();
        done->store(true);
    });
    std::lock_guard<std::mutex> lock(m_mutex);
    m_workers.push_back({std::move(thread), std::move(done)});
}

void WorkerThreads::joinFinished()
{
    std::vector<Worker> finished;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Unfinished workers go first: flags 0, 1, 0 keep two and move one out.
        auto split = std::partition(m_workers.begin(), m_workers.end(),
                                    [](const Worker &w) { return !w.done->load(); });
        std::move(split, m_workers.end(), std::back_inserter(finished));
        m_workers.erase(split, m_workers.end());
    }
    for (Worker &w : finished)
        w.thread.join();
}

void WorkerThreads::joinAll()
{
    std::vector<Worker> all;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        all.swap(m_workers);
    }
    for (Worker &w : all)
        w.thread.join();
}

int WorkerThreads::running() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(
        std::count_if(m_workers.begin(), m_workers.end(), [](const Worker &w) { return !w.done->load(); }));
}
