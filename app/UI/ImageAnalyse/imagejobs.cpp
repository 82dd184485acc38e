/*
 * Runs jobs on threads of their own and brings their results back to the owner's thread. start()
 * gives a job to the thread set up by prepare(), or makes a new one; the job then calls post(),
 * which queues a call and wakes the owner to drain() it. One mutex guards the job list, the
 * hand-over and the call queue, and is never held while a job or a call runs.
 */
#include "UI/ImageAnalyse/imagejobs.h"

#include <system_error>

ImageJobs::ImageJobs() = default;

ImageJobs::~ImageJobs()
{
    // Calls posted while finish() waits stay queued and are destroyed without running.
    discard();
    finish();
}

void ImageJobs::start(std::function<void()> job)
{
    reapFinished();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (Job *waiting = m_prepared) {
            m_prepared = nullptr;
            waiting->work = std::move(job);
            waiting->given = true;
            m_handOver.notify_all();
            return;
        }
    }
    auto entry = std::make_unique<Job>();
    Job *raw = entry.get();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(entry));
    }
    raw->thread = std::thread([raw, job = std::move(job)] {
        job();
        raw->done.store(true);
    });
}

void ImageJobs::prepare()
{
    reapFinished();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_prepared)
        return;
    auto entry = std::make_unique<Job>();
    Job *raw = entry.get();
    try {
        raw->thread = std::thread([this, raw] {
            std::function<void()> work;
            {
                std::unique_lock<std::mutex> wait(m_mutex);
                m_handOver.wait(wait, [raw] { return raw->given; });
                work = std::move(raw->work);
            }
            // Empty when finish() released the thread without giving it a job.
            if (work)
                work();
            raw->done.store(true);
        });
    } catch (const std::system_error &) {
        // No thread to spare: start() makes its own.
        return;
    }
    m_prepared = raw;
    m_jobs.push_back(std::move(entry));
}

void ImageJobs::post(quint64 generation, std::function<void()> call)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(Call{generation, std::move(call)});
    }
    // The owner's thread drains as soon as its event loop next runs; a wake-up
    // still queued goes with m_waker when the jobs go.
    if (!m_wakePending.exchange(true)) {
        QMetaObject::invokeMethod(
            &m_waker,
            [this] {
                // Cleared before draining, so a call posted meanwhile queues a new wake-up instead
                // of being left behind.
                m_wakePending.store(false);
                drain();
            },
            Qt::QueuedConnection);
    }
}

void ImageJobs::drain()
{
    for (;;) {
        Call call;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_calls.empty())
                break;
            call = std::move(m_calls.front());
            m_calls.pop_front();
        }
        // Runs after the lock is released, so the call may itself use post() or start().
        if (call.generation == 0 || call.generation == m_generation.load())
            call.run();
    }
}

void ImageJobs::discard()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.clear();
}

void ImageJobs::finish()
{
    std::list<std::unique_ptr<Job>> jobs;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (Job *waiting = m_prepared) {
            m_prepared = nullptr;
            waiting->given = true;
            m_handOver.notify_all();
        }
        // The list is taken out under the lock but joined outside it: a running job needs the
        // mutex for post(), and joining while holding it would deadlock.
        jobs.swap(m_jobs);
    }
    for (auto &job : jobs)
        if (job->thread.joinable())
            job->thread.join();
}

int ImageJobs::running() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int n = 0;
    for (const auto &job : m_jobs)
        n += job->done.load() || job.get() == m_prepared ? 0 : 1;
    return n;
}

void ImageJobs::reapFinished()
{
    std::list<std::unique_ptr<Job>> finished;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = m_jobs.begin(); it != m_jobs.end();) {
            if ((*it)->done.load()) {
                finished.push_back(std::move(*it));
                it = m_jobs.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto &job : finished)
        job->thread.join();
}
