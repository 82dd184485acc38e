// The live open against hostile RTSP servers (tests/peers/camera_rtsp_peer.py --hostile-from,
// the modes of rtsp_peer.py --hostile): a description announcing 2 GB, an SDP of 1,000 media
// sections, a picture whose fragments never end, a flood of 65,535-byte random packets. Each
// open ends by its deadline (5.5 s for each of its two streams) plus a second with less than
// 64 MiB of peak memory growth (the allocator's live bytes under the sanitizer, else the
// resident size), and the camera streaming correctly still gives pictures. Its own program:
// the camera's ports are read once per process.
#include "collector.h"
#include "live_camera.h"

#include <QivraVideoAnalysis.h>

#include <peakmemory.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>

namespace {

constexpr double kOpenDeadlineSeconds = 2 * 5.5;

TEST(LiveHostileRtsp, OpenStaysWithinItsBoundsAndTheCameraStreams)
{
    CameraPeer http;
    PeerProcess rtsp;
    TempDir dir;
    const std::string modeFile = dir.file("hostile");
    ASSERT_TRUE(startLoopingCamera(http, rtsp, dir, {"--hostile-from", modeFile}));
    struct Case
    {
        const char *name;
        const char *mode; // "" for the camera itself
    };
    const Case cases[] = {
        {"control", ""},
        {"description announcing 2 GB", "huge_body"},
        {"1,000 media sections", "many_media"},
        {"endless FU-A picture", "endless_fua"},
        {"flood of 65,535-byte packets", "flood"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(modeFile) << c.mode;
        http.reset();
        setCameraState(http);
        Collector collector;
        const InfraredVideoCallbacks cb = collector.callbacks();
        VideoHandle handle = 0;
        double seconds = 0;
        ::testing::internal::CaptureStdout();
        const long growthKb = peakmemory::peakHeapGrowthKb([&] {
            const auto begin = std::chrono::steady_clock::now();
            handle = OpenInfraredVideo("127.0.0.1", 1, &cb);
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        });
        const std::string printed = ::testing::internal::GetCapturedStdout();
        std::printf("[ hostile  ] %-32s %s after %.2f s, peak growth %ld KiB\n", c.name,
                    handle ? "opened" : "refused", seconds, growthKb);
        EXPECT_LE(seconds, kOpenDeadlineSeconds + 1.0);
        ASSERT_GE(growthKb, 0) << "the resident size cannot be read";
        EXPECT_LT(growthKb, 64L * 1024);
        if (!*c.mode) {
            // Every bounding option is one the demuxer takes (a failed open takes none).
            EXPECT_EQ(printed.find("not taken"), std::string::npos) << printed;
            ASSERT_NE(handle, 0u);
            EXPECT_TRUE(collector.waitFor([&] { return collector.videoFrames >= 10; }));
        }
        if (handle)
            CloseInfraredVideo(handle);
    }
}

} // namespace
