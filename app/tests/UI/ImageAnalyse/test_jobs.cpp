// The image widget's jobs: a result posted by a job runs on the owner's thread
// at the next turn of its event loop, results of a replaced generation are
// dropped, finish() waits for every job, and a prepared thread takes the next
// job only. The palette previews rendered on threads started ahead.

#include "UI/ImageAnalyse/imagejobs.h"
#include "UI/ImageAnalyse/previewrenderers.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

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

TEST(ImageJobs, APreparedThreadTakesTheNextJobAndLaterJobsGetThreadsOfTheirOwn)
{
    ImageJobs jobs;
    jobs.prepare();
    jobs.prepare();
    EXPECT_EQ(jobs.running(), 0) << "a thread waiting for its job is not a running job";
    // The first job waits for the second: on one thread they would never meet.
    std::mutex mutex;
    std::condition_variable met;
    bool secondRan = false;
    bool firstSawSecond = false;
    jobs.start([&] {
        std::unique_lock<std::mutex> lock(mutex);
        firstSawSecond = met.wait_for(lock, std::chrono::seconds(20), [&] { return secondRan; });
    });
    jobs.start([&] {
        std::lock_guard<std::mutex> lock(mutex);
        secondRan = true;
        met.notify_all();
    });
    jobs.finish();
    EXPECT_TRUE(firstSawSecond);
    EXPECT_EQ(jobs.running(), 0);
}

TEST(ImageJobs, APreparedThreadThatGetsNoJobEndsWithTheJobs)
{
    {
        ImageJobs jobs;
        jobs.prepare();
        jobs.finish();
        // Prepared again after finishing, then the jobs go with it waiting.
        jobs.prepare();
    }
    ImageJobs jobs;
    jobs.prepare();
    std::atomic<bool> ran{false};
    jobs.start([&ran] { ran = true; });
    jobs.finish();
    EXPECT_TRUE(ran.load());
}

// A job of `count` entries over a 7 x 5 frame of rising grey values, each
// entry with a table of its own.
PalettePreviewJob previewJob(int count)
{
    PalettePreviewJob job;
    job.mapped = true;
    job.width = 7;
    job.height = 5;
    for (int i = 0; i < job.width * job.height; ++i)
        job.frame.append(char(i * 7));
    for (int n = 0; n < count; ++n) {
        PaletteImageItem item;
        item.position = n;
        item.index = n;
        job.entries.append(item);
        std::array<quint32, 256> table;
        for (int v = 0; v < 256; ++v)
            table[size_t(v)] = 0xff000000u | quint32(n) << 16 | quint32(v);
        job.tables.push_back(table);
    }
    return job;
}

TEST(PreviewRenderers, EveryEntryIsMappedWithItsOwnTableInTheJobsOrder)
{
    struct Case
    {
        int entries;
        int threads;
    };
    // With no thread, the taker renders every entry itself.
    for (const Case c : {Case{0, 4}, Case{1, 4}, Case{3, 4}, Case{8, 4}, Case{9, 4}, Case{8, 1}, Case{5, 2}, Case{6, 0}}) {
        SCOPED_TRACE(testing::Message() << c.entries << " entries on " << c.threads << " threads");
        const PalettePreviewJob job = previewJob(c.entries);
        PreviewRenderers renderers(true, c.threads);
        ASSERT_TRUE(renderers.render(job));
        QList<PaletteImageItem> items;
        ASSERT_TRUE(renderers.take(items));
        ASSERT_EQ(items.size(), c.entries);
        for (int n = 0; n < items.size(); ++n) {
            EXPECT_EQ(items.at(n).position, n);
            const QImage &image = items.at(n).image;
            ASSERT_EQ(image.size(), QSize(7, 5));
            for (int y = 0; y < 5; ++y) {
                const quint32 *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
                for (int x = 0; x < 7; ++x)
                    ASSERT_EQ(line[x], 0xff000000u | quint32(n) << 16 | quint32((y * 7 + x) * 7)) << x << "," << y;
            }
        }
    }
}

TEST(PreviewRenderers, NothingIsRenderedWhenNotWantedOrNotMappedOrNeverHandedOver)
{
    {
        PreviewRenderers renderers(false);
        EXPECT_FALSE(renderers.render(previewJob(3)));
        QList<PaletteImageItem> items;
        EXPECT_FALSE(renderers.take(items));
    }
    {
        PalettePreviewJob job = previewJob(3);
        job.mapped = false;
        PreviewRenderers renderers(true);
        EXPECT_FALSE(renderers.render(job));
        QList<PaletteImageItem> items;
        EXPECT_FALSE(renderers.take(items));
        EXPECT_TRUE(items.isEmpty());
    }
    {
        PreviewRenderers renderers(true);
        EXPECT_TRUE(renderers.render(previewJob(2)));
        EXPECT_FALSE(renderers.render(previewJob(2))) << "the job is handed over once";
    }
    // The threads end with the renderers although no job came (a failed open).
    PreviewRenderers waiting(true);
}

} // namespace
