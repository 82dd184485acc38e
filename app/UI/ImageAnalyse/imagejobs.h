#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

// The worker threads of one image widget. Each job runs on its own thread and
// hands its results back with post(), which queues a call into the owner's
// thread; the call is dropped when the generation changed meanwhile (the
// widget closed or replaced its image). finish() waits for every job; the
// owner calls it before it goes and before its image leaves the registry.
class ImageJobs
{
public:
    explicit ImageJobs(QObject *owner);
    ~ImageJobs();

    ImageJobs(const ImageJobs &) = delete;
    ImageJobs &operator=(const ImageJobs &) = delete;

    // The generation results are checked against; bumped on the owner's thread.
    quint64 generation() const { return m_generation.load(); }
    quint64 nextGeneration() { return ++m_generation; }

    void start(std::function<void()> job);
    // Runs call on the owner's thread if generation is still current.
    void post(quint64 generation, std::function<void()> call);
    void finish();
    int running() const;

private:
    struct Job
    {
        std::thread thread;
        std::atomic<bool> done{false};
    };
    void reapFinished();

    QObject *m_owner;
    std::atomic<quint64> m_generation{1};
    mutable std::mutex m_mutex;
    std::list<std::unique_ptr<Job>> m_jobs;
};
