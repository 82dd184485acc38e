// The image widget's jobs: a result posted by a job runs on the owner's thread
// at the next turn of its event loop, results of a replaced generation are
// dropped, and finish() waits for every job.

#include "UI/ImageAnalyse/imagejobs.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <atomic>

namespace {

TEST(ImageJobs, APostedCallRunsOnTheOwnersThreadAtTheNextTurnOfItsLoop)
{
    ImageJobs jobs;
    QThread *ranOn = nullptr;
    const quint64 generation = jobs.generation();
    jobs.start([&jobs, &ranOn, generation] {
        jobs.post(generation, [&ranOn] { ranOn = QThread::currentThread(); });
    });
    jobs.finish();
    EXPECT_EQ(ranOn, nullptr) << "runs on the owner's thread only";
    // One turn of the loop, without waiting for the timer's tick.
    QCoreApplication::processEvents();
    EXPECT_EQ(ranOn, QCoreApplication::instance()->thread());
}

TEST(ImageJobs, CallsOfAReplacedGenerationAreDroppedAndTheLoadsEndStillRuns)
{
    ImageJobs jobs;
    const quint64 old = jobs.generation();
    int stale = 0;
    int always = 0;
    jobs.start([&] {
        jobs.post(old, [&stale] { ++stale; });
        jobs.post(0, [&always] { ++always; });
    });
    jobs.finish();
    jobs.nextGeneration();
    jobs.drain();
    EXPECT_EQ(stale, 0);
    EXPECT_EQ(always, 1);
    jobs.drain();
    EXPECT_EQ(always, 1) << "each call runs once";
}

TEST(ImageJobs, FinishWaitsForEveryJob)
{
    ImageJobs jobs;
    std::atomic<int> done{0};
    for (int i = 0; i < 6; ++i) {
        jobs.start([&done] {
            volatile double x = 0;
            for (int k = 0; k < 200000; ++k)
                x = x + k;
            ++done;
        });
    }
    jobs.finish();
    EXPECT_EQ(done.load(), 6);
    EXPECT_EQ(jobs.running(), 0);
}

} // namespace
