#pragma once

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

// The worker threads of one image widget. Each job runs on its own thread and
// hands its results back with post(): the call is queued under the jobs' own
// mutex and run on the owner's thread in the order the calls were posted, as
// soon as the owner's event loop next runs. A call is dropped when the
// generation changed meanwhile (the widget closed or replaced its image).
// finish() waits for every job; the owner calls it before it goes and before
// its image leaves the registry.
class ImageJobs
{
public:
    ImageJobs();
    ~ImageJobs();

    ImageJobs(const ImageJobs &) = delete;
    ImageJobs &operator=(const ImageJobs &) = delete;

    // The generation results are checked against; bumped on the owner's thread.
    quint64 generation() const { return m_generation.load(); }
    quint64 nextGeneration() { return ++m_generation; }

    void start(std::function<void()> job);
    // Starts a thread that waits for the next job, which start() then hands
    // to it: a new thread can take a millisecond or more to get a processor,
    // so the owner prepares one before work that the job must follow.
    void prepare();
    // Runs call on the owner's thread if generation is still current; a
    // generation of 0 always runs.
    void post(quint64 generation, std::function<void()> call);
    // Waits for the running jobs; their calls still queued stay queued. A
    // prepared thread without a job ends.
    void finish();
    // Runs the queued calls now (owner's thread).
    void drain();
    // Forgets the queued calls (the owner is going).
    void discard();
    // The jobs started and not yet done; a prepared thread counts once it has its job.
    int running() const;

private:
    struct Job
    {
        std::thread thread;
        std::atomic<bool> done{false};
        // A prepared thread's job, handed over under m_mutex.
        std::function<void()> work;
        bool given = false;
    };
    struct Call
    {
        quint64 generation = 0;
        std::function<void()> run;
    };
    void reapFinished();

    std::atomic<quint64> m_generation{1};
    // One wake-up of the owner's thread is on its way.
    std::atomic<bool> m_wakePending{false};
    mutable std::mutex m_mutex;
    std::list<std::unique_ptr<Job>> m_jobs;
    // The prepared thread still waiting for its job, if any.
    Job *m_prepared = nullptr;
    std::condition_variable m_handOver;
    std::deque<Call> m_calls;
    // Receives the wake-ups on the owner's thread.
    QObject m_waker;
};
