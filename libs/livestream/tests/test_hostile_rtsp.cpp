// The 8-bit client against hostile RTSP servers (tests/peers/rtsp_peer.py --hostile): a
// description announcing 2 GB, an SDP of 1,000 media sections, a picture whose fragments never
// end, a flood of 65,535-byte random packets. The start reports its outcome by the open's
// deadline (5 s) plus a second with less than 64 MiB of peak memory growth (the allocator's
// live bytes under the sanitizer, else the resident size), and the same server streaming
// correctly still gives pictures.
#include "live_camera.h"

#include <peakmemory.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

constexpr double kOpenDeadlineSeconds = 5.0;

int onHostileStatus(int code)
{
    events().update([&](Events &e) { e.status.push_back(code); });
    return 0;
}

int onHostileRgb(const LiveVideoStreamRGBCallBack *record)
{
    events().update([&](Events &e) {
        if (record->data)
            ++e.rgbFrames;
    });
    return 0;
}

TEST(LiveStreamHostileRtsp, StartStaysWithinItsBoundsAndTheControlStreams)
{
    TempDir dir;
    const std::string clip = makeClip(dir, 2, 320);
    ASSERT_FALSE(clip.empty());
    struct Case
    {
        const char *name;
        const char *mode; // --hostile of the peer, "" for the control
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
        PeerProcess server;
        std::vector<std::string> arguments {"--file", clip, "--loop"};
        if (*c.mode)
            arguments.insert(arguments.end(), {"--hostile", c.mode});
        ASSERT_TRUE(server.start("rtsp_peer.py", arguments));
        Events &e = events();
        e.reset();
        const std::string address = "rtsp://127.0.0.1:" + std::to_string(server.port()) + "/live";
        double seconds = 0;
        bool reported = false;
        const long growthKb = peakmemory::peakHeapGrowthKb([&] {
            const auto begin = std::chrono::steady_clock::now();
            ASSERT_EQ(openY8CameraWithRTSPAddress(address.c_str(), onHostileStatus, nullptr, onHostileRgb, nullptr,
                                                  nullptr),
                      1);
            reported = e.waitFor([&] { return !e.status.empty(); }, 30);
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        });
        int first = 0;
        {
            std::lock_guard<std::mutex> guard(e.mutex);
            first = e.status.empty() ? 0 : e.status.front();
        }
        std::printf("[ hostile  ] %-32s status %d after %.2f s, peak growth %ld KiB\n", c.name, first, seconds,
                    growthKb);
        EXPECT_TRUE(reported);
        EXPECT_LE(seconds, kOpenDeadlineSeconds + 1.0);
        ASSERT_GE(growthKb, 0) << "the resident size cannot be read";
        EXPECT_LT(growthKb, 64L * 1024);
        if (!*c.mode) {
            // Playing (1) and the decode thread's start (4) come from two threads, in either order.
            EXPECT_TRUE(first == 1 || first == 4) << first;
            EXPECT_TRUE(e.waitFor([&] { return e.sawStatus(1); }, 30));
            EXPECT_TRUE(e.waitFor([&] { return e.rgbFrames >= 10; }, 60));
        }
        closeCamera();
    }
}

} // namespace
