// A live camera through the exports of the shared library, against the loopback camera: its
// own program, since the camera's ports are read once per process.
#include "collector.h"
#include "looping_camera_test.h"

#include <QivraVideoAnalysis.h>

#include <gtest/gtest.h>

#include <atomic>

namespace {

std::atomic<VideoHandle> g_handle{0};
std::atomic<int> g_closeResults{0};

using LiveExports = LoopingCameraTest;

TEST_F(LiveExports, TenSecondRecordingPlaysAsAFile)
{
    Collector collector;
    const InfraredVideoCallbacks cb = collector.callbacks();
    ::testing::internal::CaptureStdout();
    const VideoHandle h = OpenInfraredVideo("127.0.0.1", 1, &cb);
    ASSERT_NE(h, 0u);
    EXPECT_EQ(GetInfraredStreamFormat(h), StreamFormatLive);
    EXPECT_EQ(InfraredMeasureEnabled(h), 0);
    EXPECT_EQ(AudioStreamEnabled(h), -1);
    EXPECT_EQ(SeekInfraredVideo(h, 0), VideoStatusSeekFailed);
    ASSERT_TRUE(collector.waitFor([&] { return !collector.irFrames.empty(); }));

    const std::string path = s_dir->file("ten");
    EXPECT_EQ(InfraredRecordStart(h, nullptr, 0), -1);
    ASSERT_EQ(InfraredRecordStart(h, path.c_str(), 0), 0);
    int from = 0;
    {
        std::lock_guard<std::mutex> lock(collector.mutex);
        from = collector.videoFrames;
    }
    ASSERT_TRUE(collector.waitFor([&] { return collector.videoFrames >= from + 250; },
                                  std::chrono::seconds(30)));
    EXPECT_EQ(InfraredRecordStop(h), 0);
    CloseInfraredVideo(h);
    ::testing::internal::GetCapturedStdout();

    Collector seen;
    const InfraredVideoCallbacks fileCb = seen.callbacks();
    ::testing::internal::CaptureStdout();
    const VideoHandle file = OpenInfraredVideo((path + ".irqz").c_str(), 0, &fileCb);
    ASSERT_NE(file, 0u);
    EXPECT_EQ(GetInfraredStreamFormat(file), StreamFormatFileWithIr);
    EXPECT_EQ(SetInfraredVideoSpeed(file, 8.0), 0);
    EXPECT_TRUE(seen.waitForState(IrStateFinished));
    CloseInfraredVideo(file);
    ::testing::internal::GetCapturedStdout();
    std::lock_guard<std::mutex> lock(seen.mutex);
    // 25 pictures a second for 10 s, an IR frame with each.
    EXPECT_GE(seen.videoFrames, 240);
    EXPECT_GE(seen.irFrames.size(), 240u);
    for (const std::vector<unsigned short> &frame : seen.irFrames) {
        const std::vector<uint16_t> sent = makeIrFrame(frame[0]);
        ASSERT_TRUE(std::equal(frame.begin(), frame.end(), sent.begin())) << frame[0];
    }
}

TEST_F(LiveExports, CallbackCannotCloseItsOwnHandle)
{
    Collector collector;
    InfraredVideoCallbacks cb = collector.callbacks();
    static Collector *s_collector = nullptr;
    s_collector = &collector;
    // The first picture tries to close the handle from inside its callback.
    cb.videoFrameCallback = [](const unsigned char *, int width, int height, int64_t, void *) {
        const VideoHandle h = g_handle.exchange(0);
        if (h != 0) {
            CloseInfraredVideo(h);
            ++g_closeResults;
        }
        {
            std::lock_guard<std::mutex> lock(s_collector->mutex);
            ++s_collector->videoFrames;
            s_collector->videoWidth = width;
            s_collector->videoHeight = height;
        }
        s_collector->changed.notify_all();
    };
    ::testing::internal::CaptureStdout();
    const VideoHandle h = OpenInfraredVideo("127.0.0.1", 1, &cb);
    ASSERT_NE(h, 0u);
    g_handle = h;
    // The refused close returned and the handle keeps playing.
    ASSERT_TRUE(collector.waitFor([&] { return collector.videoFrames >= 30; }));
    EXPECT_EQ(g_closeResults, 1);
    EXPECT_EQ(GetInfraredStreamFormat(h), StreamFormatLive);
    CloseInfraredVideo(h);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(GetInfraredStreamFormat(h), 0);
    EXPECT_EQ(collector.videoWidth, kWidth);
}

} // namespace
