#include "UI/ImageAnalyse/imagejobs.h"

#include <QMetaObject>
#include <QPointer>

ImageJobs::ImageJobs(QObject *owner)
    : m_owner(owner)
{
}

ImageJobs::~ImageJobs()
{
    finish();
}

void ImageJobs::start(std::function<void()> job)
{
    reapFinished();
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

void ImageJobs::post(quint64 generation, std::function<void()> call)
{
    QPointer<QObject> owner(m_owner);
    QMetaObject::invokeMethod(
        m_owner,
        [this, owner, generation, call = std::move(call)] {
            if (owner && generation == m_generation.load())
                call();
        },
        Qt::QueuedConnection);
}

void ImageJobs::finish()
{
    std::list<std::unique_ptr<Job>> jobs;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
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
        n += job->done.load() ? 0 : 1;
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
