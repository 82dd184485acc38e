// A live camera through the exports of the shared library, against the loopback camera: its
// own program, since the camera's ports are read once per process.
#include "collector.h"
#include "looping_camera_test.h"

#include <QivraVideoAnalysis.h>

#include "probe.h"
#include "video_files.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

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

// Recording onto a disk that fills (a tmpfs of its own, the tests run as root): the stop says
// the recording failed, for each kind of file; what was recorded until then is kept and plays
// with the frames the camera sent; with room again the next recording stops well.
TEST_F(LiveExports, ARecordingOntoAFullDiskFailsWhenStopped)
{
    const std::string folder = s_dir->file("full");
    ASSERT_EQ(::mkdir(folder.c_str(), 0777), 0);
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=2097152,mode=0777") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs: " << std::strerror(errno);
    struct Unmount {
        std::string at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{folder};
    const std::string ballastPath = folder + "/.ballast";
    // A ballast file leaves only `room` bytes free.
    const auto fill = [&](unsigned long long room) {
        std::FILE *ballast = std::fopen(ballastPath.c_str(), "wb");
        if (ballast == nullptr)
            return false;
        const std::string page(4096, 'b');
        for (;;) {
            struct statvfs st {};
            if (::statvfs(folder.c_str(), &st) != 0)
                break;
            if (static_cast<unsigned long long>(st.f_bavail) * st.f_frsize <= room + page.size())
                break;
            if (std::fwrite(page.data(), 1, page.size(), ballast) != page.size() || std::fflush(ballast) != 0)
                break;
        }
        return std::fclose(ballast) == 0;
    };

    Collector collector;
    const InfraredVideoCallbacks cb = collector.callbacks();
    ::testing::internal::CaptureStdout();
    const VideoHandle h = OpenInfraredVideo("127.0.0.1", 1, &cb);
    ASSERT_NE(h, 0u);
    ASSERT_TRUE(collector.waitFor([&] { return !collector.irFrames.empty(); }));
    const auto recordFor = [&](const std::string &path, int mode, int pictures) {
        if (InfraredRecordStart(h, path.c_str(), mode) != 0)
            return -2;
        int from = 0;
        {
            std::lock_guard<std::mutex> lock(collector.mutex);
            from = collector.videoFrames;
        }
        if (!collector.waitFor([&] { return collector.videoFrames >= from + pictures; }, std::chrono::seconds(60)))
            return -3;
        return InfraredRecordStop(h);
    };
    struct Case {
        int mode;
        const char *kind;
        unsigned long long room; // bytes left free when the recording starts
        bool playable;           // room for some seconds: the kept file is played back
    };
    // The loopback camera's pictures are small: an MP4 alone gets little room.
    for (const Case c : {Case{0, "frame records", 48 << 10, false}, Case{1, "MP4", 4 << 10, false},
                         Case{2, "both", 48 << 10, false}, Case{0, "frame records, some seconds", 640 << 10, true}}) {
        SCOPED_TRACE(c.kind);
        ASSERT_TRUE(fill(c.room));
        EXPECT_EQ(recordFor(folder + "/take", c.mode, 125), VideoStatusRecordFailed);
        if (c.playable) {
            // What was recorded until the disk filled is kept, and plays with the frames sent.
            const std::string kept = folder + "/take.irqz";
            ASSERT_TRUE(fileExists(kept));
            const size_t pictures = probeVideoPackets(kept).size();
            Collector seen;
            const InfraredVideoCallbacks fileCb = seen.callbacks();
            const VideoHandle file = OpenInfraredVideo(kept.c_str(), 0, &fileCb);
            ASSERT_NE(file, 0u);
            EXPECT_EQ(GetInfraredStreamFormat(file), StreamFormatFileWithIr);
            EXPECT_EQ(SetInfraredVideoSpeed(file, 8.0), 0);
            EXPECT_TRUE(seen.waitForState(IrStateFinished));
            CloseInfraredVideo(file);
            std::lock_guard<std::mutex> lock(seen.mutex);
            EXPECT_EQ(size_t(seen.videoFrames), pictures);
            EXPECT_GE(seen.irFrames.size(), 10u);
            EXPECT_LE(seen.irFrames.size(), pictures + 1);
            for (const std::vector<unsigned short> &frame : seen.irFrames) {
                const std::vector<uint16_t> sent = makeIrFrame(frame[0]);
                ASSERT_TRUE(std::equal(frame.begin(), frame.end(), sent.begin())) << frame[0];
            }
        }
        ASSERT_EQ(std::remove(ballastPath.c_str()), 0);
        EXPECT_EQ(recordFor(folder + "/again", c.mode, 25), 0);
        for (const char *name : {"/again.irqz", "/again.mp4", "/take.irqz", "/take.mp4"})
            std::remove((folder + name).c_str());
    }
    CloseInfraredVideo(h);
    ::testing::internal::GetCapturedStdout();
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
