// Pacing, driven by a clock of the test's own: each frame is presented at the first moment
// at or after its due time, the interval divided by the speed factor, without drift; long
// gaps are not waited for; pacing off presents everything at once.
#include "collector.h"
#include "decoder_core.h"
#include "recording.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

constexpr int64_t kStart = 1000000;
constexpr int64_t kStep = 2000; // clock step in microseconds

class Pacing : public ::testing::Test {
protected:
    void SetUp() override
    {
        core.setClock([this] {
            ++reads;
            return clock.load();
        });
    }

    void startOn(const RecordingPlan& plan, double speed)
    {
        core.setPath(plan.path.c_str());
        seen.afterPicture = [this](int64_t timestamp) {
            std::lock_guard<std::mutex> lock(seen.mutex);
            presented.push_back({timestamp, clock.load()});
            seen.changed.notify_all();
        };
        core.setCallbacks(seen.callbacks(), &seen);
        ASSERT_TRUE(core.start());
        core.setSpeed(speed);
    }

    // Lets the decode thread make a few passes at the current clock (it stops looking at the
    // clock once the file has ended).
    void settle(uint64_t passes = 3)
    {
        const uint64_t until = reads + passes;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (reads < until && std::chrono::steady_clock::now() < deadline && seen.count(3) == 0)
            std::this_thread::yield();
    }

    // Moves the clock in small steps until `count` pictures were presented.
    void runUntil(size_t count, int64_t limit)
    {
        while (clock - kStart < limit) {
            {
                std::lock_guard<std::mutex> lock(seen.mutex);
                if (presented.size() >= count)
                    return;
            }
            clock += kStep;
            settle();
        }
    }

    struct Presented {
        int64_t timestamp;
        int64_t clock;
    };
    Collector seen;
    std::vector<Presented> presented;
    std::atomic<int64_t> clock{kStart};
    std::atomic<uint64_t> reads{0};
    irvideo::DecoderCore core;
    ScratchDir dir;
};

class PacingSpeed : public Pacing, public ::testing::WithParamInterface<double> {};

TEST_P(PacingSpeed, EachFrameComesAtItsIntervalDividedByTheSpeed)
{
    const double speed = GetParam();
    RecordingPlan plan;
    plan.path = dir.file("pace.irqz");
    plan.frames = 20;
    // Irregular intervals: 40 ms, one of 80 ms and one of 120 ms.
    for (int i = 0, t = 0; i < 20; ++i) {
        plan.times.push_back(t);
        t += i == 6 ? 80000 : i == 12 ? 120000 : 40000;
    }
    ASSERT_TRUE(record(plan));
    startOn(plan, speed);
    settle(400); // the whole file is read and queued at the first moment
    runUntil(20, 10 * 1000000);
    core.stop();
    ASSERT_EQ(presented.size(), 20u);
    for (size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(presented[i].timestamp, plan.times[i]);
        EXPECT_EQ(presented[i].clock, kStart + int64_t(double(plan.times[i]) / speed)) << "frame " << i;
    }
    // Every IR frame came with its picture.
    EXPECT_EQ(seen.irFrames.size(), 20u);
}

INSTANTIATE_TEST_SUITE_P(Speeds, PacingSpeed, ::testing::Values(1.0, 2.0, 0.5));

TEST_F(Pacing, IntervalsAboveTwoSecondsAreNotWaitedFor)
{
    RecordingPlan plan;
    plan.path = dir.file("gap.irqz");
    plan.frames = 8;
    plan.times = {0, 40000, 80000, 3080000, 3120000, 3160000, 3200000, 3240000};
    ASSERT_TRUE(record(plan));
    startOn(plan, 1.0);
    settle(400);
    runUntil(8, 10 * 1000000);
    core.stop();
    ASSERT_EQ(presented.size(), 8u);
    EXPECT_EQ(presented[2].clock, kStart + 80000);
    // The frame after the gap follows at once, and the schedule starts again from it.
    EXPECT_LE(presented[3].clock, presented[2].clock + kStep);
    for (size_t i = 4; i < 8; ++i)
        EXPECT_EQ(presented[i].clock, presented[3].clock + int64_t(i - 3) * 40000) << i;
}

TEST_F(Pacing, WithoutPacingEveryFrameComesAtOnce)
{
    RecordingPlan plan;
    plan.path = dir.file("fast.irqz");
    plan.frames = 30;
    ASSERT_TRUE(record(plan));
    core.setPacing(false);
    startOn(plan, 1.0);
    ASSERT_TRUE(seen.waitFor([&] { return presented.size() == 30 && seen.states.size() >= 2; }));
    core.stop();
    for (const Presented& p : presented)
        EXPECT_EQ(p.clock, kStart);
    EXPECT_EQ(seen.states, (std::vector<int>{1, 3, 0}));
    ASSERT_EQ(seen.irFrames.size(), 30u);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(seen.irFrames[size_t(i)], irFrameValues(plan, i));
}

} // namespace
