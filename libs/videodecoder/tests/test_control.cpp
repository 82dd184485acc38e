// Pause, seek within and outside the queued frames, seek after the end, and single IR-frame
// steps while paused.
#include "QivraInfraredVideoDecoder.h"
#include "collector.h"
#include "recording.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

// A recorded file of `frames` frames and a decoder on it that pauses itself when it hands out
// IR frame `pauseAt`.
class Control : public ::testing::Test {
protected:
    void record(int frames, bool stillPicture = false)
    {
        plan.stillPicture = stillPicture;
        plan.path = dir.file("control.irqz");
        plan.frames = frames;
        plan.compression = 2;
        plan.userData = "start";
        ASSERT_TRUE(::record(plan));
        for (int i = 0; i < frames; ++i)
            expected.push_back(irFrameValues(plan, i));
    }

    void start(int pauseAt, double speed = 8)
    {
        pauseIndex = pauseAt;
        seen.afterIrFrame = [this](size_t) {
            std::vector<uint16_t> last;
            {
                std::lock_guard<std::mutex> lock(seen.mutex);
                last = seen.irFrames.back();
            }
            if (pauseIndex >= 0 && indexOf(expected, last) == pauseIndex) {
                decoder.pause();
                std::lock_guard<std::mutex> lock(seen.mutex);
                pauseIndex = -1;
                seen.changed.notify_all();
            }
        };
        decoder.setVideoFilePath(plan.path.c_str());
        decoder.setDecoderCallbacks(seen.callbacks(), &seen);
        ASSERT_TRUE(decoder.startVideoDecode());
        decoder.setSpeedRate(speed);
    }

    // Index of the IR frame handed out last.
    int lastIr()
    {
        std::lock_guard<std::mutex> lock(seen.mutex);
        return seen.irFrames.empty() ? -1 : indexOf(expected, seen.irFrames.back());
    }

    std::string sequence()
    {
        std::lock_guard<std::mutex> lock(seen.mutex);
        std::string out;
        for (const auto& f : seen.irFrames)
            out += std::to_string(indexOf(expected, f)) + ",";
        out += " pictures ";
        for (const auto& p : seen.pictures)
            out += std::to_string(p.timestamp / 40000) + ",";
        return out;
    }

    int64_t lastPicture()
    {
        std::lock_guard<std::mutex> lock(seen.mutex);
        return seen.pictures.empty() ? -1 : seen.pictures.back().timestamp;
    }

    // Runs an action and waits for the next IR frame and picture; the IR frame's index.
    int nextDelivery(const std::function<void()>& action)
    {
        const size_t irBefore = seen.irCount();
        const size_t picturesBefore = seen.pictureCount();
        action();
        EXPECT_TRUE(seen.waitFor(
            [&] { return seen.irFrames.size() > irBefore && seen.pictures.size() > picturesBefore; }, 20))
            << irBefore << " " << picturesBefore << " now " << seen.irCount() << " " << seen.pictureCount() << " seq " << sequence();
        return lastIr();
    }

    void waitPausedAt(int index)
    {
        ASSERT_TRUE(seen.waitFor([&] { return pauseIndex < 0 && !seen.irFrames.empty(); }));
        ASSERT_EQ(lastIr(), index);
    }

    ScratchDir dir;
    RecordingPlan plan;
    std::vector<std::vector<uint16_t>> expected;
    Collector seen;
    std::atomic<int> pauseIndex{-1};
    QivraInfraredVideoDecoder decoder;
};

TEST_F(Control, SeekWithinTheQueuedFramesIsServedFromTheQueue)
{
    record(60);
    start(15);
    waitPausedAt(15);
    EXPECT_EQ(nextDelivery([&] { EXPECT_TRUE(decoder.seek(frameTime(plan, 2))); }), 2);
    EXPECT_EQ(lastPicture(), frameTime(plan, 2));
    // A target between two frames gives the first frame at or after it.
    EXPECT_EQ(nextDelivery([&] { EXPECT_TRUE(decoder.seek(frameTime(plan, 7) + 1000)); }), 8);
    EXPECT_EQ(lastPicture(), frameTime(plan, 8));
    // The file was not read again: its first packets came once.
    EXPECT_EQ(seen.userData.size(), 1u);
    decoder.stopVideoDecode();
}

TEST_F(Control, SeekOutsideTheQueueReadsTheFileAgainFromAKeyFrame)
{
    record(120);
    start(5);
    waitPausedAt(5);
    EXPECT_EQ(nextDelivery([&] { EXPECT_TRUE(decoder.seek(frameTime(plan, 110))); }), 110);
    EXPECT_EQ(lastPicture(), frameTime(plan, 110));
    EXPECT_EQ(nextDelivery([&] { EXPECT_TRUE(decoder.seek(0)); }), 0);
    EXPECT_EQ(lastPicture(), 0);
    EXPECT_FALSE(decoder.seek(frameTime(plan, 121))) << decoder.getVideoDuration();
    EXPECT_FALSE(decoder.seek(-40000));
    // Playing on from the target: the frames after it, in order.
    decoder.resume();
    ASSERT_TRUE(seen.waitForState(3));
    std::lock_guard<std::mutex> lock(seen.mutex);
    const size_t n = seen.irFrames.size();
    ASSERT_GE(n, 120u);
    for (size_t k = 0; k < 119; ++k)
        ASSERT_EQ(seen.irFrames[n - 119 + k], expected[k + 1]) << k;
}

// One key frame for the whole file: the target lies far more than 50 frames after it, so the
// frames before the target must make room while the decoder looks for it.
TEST_F(Control, SeekFarFromTheKeyFrameFindsItsTarget)
{
    record(200, true);
    start(5);
    waitPausedAt(5);
    EXPECT_EQ(nextDelivery([&] { EXPECT_TRUE(decoder.seek(frameTime(plan, 180))); }), 180);
    EXPECT_EQ(lastPicture(), frameTime(plan, 180));
    decoder.stopVideoDecode();
    EXPECT_TRUE(seen.errors.empty());
}

TEST_F(Control, SeekAfterTheEndOpensTheFileAgainAndPlaysOn)
{
    record(20);
    start(-1);
    ASSERT_TRUE(seen.waitForState(3));
    EXPECT_EQ(lastIr(), 19);
    EXPECT_TRUE(decoder.seek(frameTime(plan, 10)));
    ASSERT_TRUE(seen.waitForState(3, 2));
    decoder.stopVideoDecode();
    EXPECT_EQ(seen.states, (std::vector<int>{1, 3, 3, 0}));
    ASSERT_EQ(seen.irFrames.size(), 30u);
    for (size_t k = 0; k < 10; ++k)
        EXPECT_EQ(seen.irFrames[20 + k], expected[10 + k]) << k;
    EXPECT_EQ(seen.errors.size(), 0u);
}

TEST_F(Control, StepsWhilePausedMoveOneIrFrameAndTheMatchingPicture)
{
    record(40);
    start(10);
    waitPausedAt(10);
    EXPECT_EQ(nextDelivery([&] { decoder.prevIrFrame(); }), 9);
    EXPECT_EQ(lastPicture(), frameTime(plan, 9));
    EXPECT_EQ(nextDelivery([&] { decoder.prevIrFrame(); }), 8);
    for (int i = 9; i <= 12; ++i) {
        EXPECT_EQ(nextDelivery([&] { decoder.nextIrFrame(); }), i);
        EXPECT_EQ(lastPicture(), frameTime(plan, i));
    }
    decoder.resume();
    ASSERT_TRUE(seen.waitForState(3));
    decoder.stopVideoDecode();
    std::lock_guard<std::mutex> lock(seen.mutex);
    const size_t n = seen.irFrames.size();
    for (size_t k = 0; k < 27; ++k)
        ASSERT_EQ(seen.irFrames[n - 27 + k], expected[13 + k]) << k;
}

// Stepping back past the frames still queued reads the file again from the key frame before.
TEST_F(Control, StepsBackBeyondTheQueueReadEarlierFramesAgain)
{
    record(90);
    start(70);
    waitPausedAt(70);
    for (int i = 69; i >= 5; --i) {
        ASSERT_EQ(nextDelivery([&] { decoder.prevIrFrame(); }), i);
        ASSERT_EQ(lastPicture(), frameTime(plan, i));
    }
    EXPECT_EQ(nextDelivery([&] { decoder.nextIrFrame(); }), 6);
    decoder.stopVideoDecode();
    EXPECT_EQ(seen.errors.size(), 0u);
}

TEST_F(Control, NoStepBeforeTheFirstIrFrame)
{
    record(10);
    start(0);
    waitPausedAt(0);
    // Both requests at once: the step back does nothing, the step forward gives frame 1.
    EXPECT_EQ(nextDelivery([&] {
                  decoder.prevIrFrame();
                  decoder.nextIrFrame();
              }),
              1);
    EXPECT_EQ(nextDelivery([&] { decoder.prevIrFrame(); }), 0);
    decoder.stopVideoDecode();
    EXPECT_EQ(seen.states, (std::vector<int>{1, 0}));
}

} // namespace
