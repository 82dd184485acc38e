// The "rtsp" decoder against hostile RTSP servers (tests/peers/rtsp_peer.py --hostile): a
// description announcing 2 GB, an SDP of 1,000 media sections, a picture whose fragments never
// end, a flood of 65,535-byte random packets. Each init ends by its deadline plus a second
// with less than 64 MiB of peak memory growth (the allocator's live bytes under the
// sanitizer, else the resident size), and the same server streaming correctly still
// gives frames.

#include "StreamDecoder.h"
#include "media.h"

#include <peakmemory.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

namespace {

constexpr double kInitDeadlineSeconds = 10.0;
constexpr long kMaxGrowthKb = 64 * 1024;

class HostileRtsp : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { StreamDecoder::globalInit(); }
};

struct HostileCase
{
    const char *name;
    const char *mode; // --hostile of the peer, "" for the control
};

TEST_F(HostileRtsp, InitStaysWithinItsBoundsAndTheControlStreams)
{
    std::vector<std::string> arguments = media::testSource(320, 240, 2);
    for (const char *a : {"-c:v", "libx264", "-preset", "ultrafast", "-bf", "0", "-g", "25", "-x264-params",
                          "repeat-headers=1", "-pix_fmt", "yuv420p", "-f", "h264"})
        arguments.push_back(a);
    const std::string clip = media::make("hostile_clip.h264", arguments);
    const HostileCase cases[] = {
        {"control", ""},
        {"description announcing 2 GB", "huge_body"},
        {"1,000 media sections", "many_media"},
        {"endless FU-A picture", "endless_fua"},
        {"flood of 65,535-byte packets", "flood"},
    };
    for (const HostileCase &c : cases) {
        SCOPED_TRACE(c.name);
        media::Peer peer;
        std::vector<std::string> peerArguments {"--file", clip, "--rate", "4", "--loop"};
        if (*c.mode)
            peerArguments.insert(peerArguments.end(), {"--hostile", c.mode});
        ASSERT_TRUE(peer.start("rtsp_peer.py", peerArguments));
        DecoderSettingsBase s;
        s.inputType = "rtsp";
        s.source = "rtsp://127.0.0.1:" + std::to_string(peer.port()) + "/live";
        media::DebugCapture capture;
        StreamDecoder decoder;
        bool opened = false;
        double seconds = 0;
        const long growthKb = peakmemory::peakHeapGrowthKb([&] {
            const auto begin = std::chrono::steady_clock::now();
            opened = decoder.initDecoder(s);
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        });
        std::printf("[ hostile  ] %-32s %s after %.2f s, peak growth %ld KiB, %s\n", c.name,
                    opened ? "opened" : "refused", seconds, growthKb, decoder.initFailure().c_str());
        EXPECT_LE(seconds, kInitDeadlineSeconds + 1.0);
        ASSERT_GE(growthKb, 0) << "the resident size cannot be read";
        EXPECT_LT(growthKb, kMaxGrowthKb);
        // Every bounding option is one the demuxer takes.
        EXPECT_FALSE(capture.contains("option not accepted"));
        if (*c.mode) {
            if (!opened) {
                EXPECT_FALSE(decoder.initFailure().empty());
            }
            continue;
        }
        ASSERT_TRUE(opened);
        EXPECT_EQ(decoder.videoProperty().width, 320);
        ASSERT_TRUE(decoder.start());
        size_t taken = 0;
        const auto frames = media::drain(decoder, [&](VideoFrame &) { return ++taken < 10; });
        EXPECT_EQ(frames.size(), 10u);
        decoder.stop();
        media::drain(decoder);
    }
}

} // namespace
