// VideoClip::videoCut, read back with ffprobe.

#include "StreamDecoder.h"
#include "media.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// 24 s, 25 fps, a key frame exactly every 2 s, no B-frames.
std::string twoSecondGop(bool audio)
{
    std::vector<std::string> arguments = media::testSource(160, 120, 24);
    if (audio)
        arguments =
            media::concat(arguments, {"-f", "lavfi", "-i", "sine=frequency=300:duration=24", "-c:a", "aac"});
    return media::make(audio ? "gop2_audio.mp4" : "gop2.mp4",
                       media::concat(arguments,
                                     {"-c:v", "libx264", "-preset", "ultrafast", "-bf", "0", "-g", "50",
                                      "-keyint_min", "50", "-sc_threshold", "0", "-pix_fmt", "yuv420p"}));
}

TEST(VideoClip, CutStartsAtTheKeyFrameBeforeAndEndsAtTheEndTime)
{
    const std::string out = media::pathOf("cut_9_20.mp4");
    std::string error;
    ASSERT_TRUE(VideoClip::videoCut(9, 20, twoSecondGop(false).c_str(), out.c_str(), error)) << error;
    const auto frames = media::probeFrames(out);
    ASSERT_FALSE(frames.empty());
    // The key frame at 8 s becomes 0; the last frame is the one at 20.0 s.
    EXPECT_TRUE(frames.front().key);
    EXPECT_DOUBLE_EQ(frames.front().ptsTime, 0.0);
    EXPECT_DOUBLE_EQ(frames.back().ptsTime, 12.0);
    EXPECT_EQ(frames.size(), 301u);
}

TEST(VideoClip, RangesAtTheEdges)
{
    struct Case
    {
        int start;
        int end;
        size_t frames;
        double firstTime;
    };
    const Case cases[] = {
        {0, 5, 126, 0.0}, // from the start: every frame up to 5.0 s, timestamps unchanged
        {10, 100, 350, 0.0}, // end beyond the input: key frame at 10 s to the end
        {12, 3, 0, 0.0}, // end before start: header and trailer only
        {3600, 3700, 50, 0.0}, // far beyond: the last key frame (22 s) to the end
    };
    const std::string in = twoSecondGop(false);
    const auto source = media::probeFrames(in);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + "-" + std::to_string(c.end));
        const std::string out = media::pathOf("edge_" + std::to_string(c.start) + ".mp4");
        std::string error;
        ASSERT_TRUE(VideoClip::videoCut(c.start, c.end, in.c_str(), out.c_str(), error)) << error;
        const auto frames = media::probeFrames(out);
        EXPECT_EQ(frames.size(), c.frames);
        for (size_t i = 0; i < frames.size(); ++i)
            ASSERT_NEAR(frames[i].ptsTime, c.firstTime + 0.04 * double(i), 1e-9) << i;
    }
}

TEST(VideoClip, EveryStreamIsCopiedFromItsOwnStart)
{
    const std::string out = media::pathOf("cut_av.mp4");
    std::string error;
    ASSERT_TRUE(VideoClip::videoCut(4, 10, twoSecondGop(true).c_str(), out.c_str(), error)) << error;
    const auto video = media::probePackets(out, "v:0");
    const auto audio = media::probePackets(out, "a:0");
    ASSERT_FALSE(video.empty());
    ASSERT_FALSE(audio.empty());
    EXPECT_TRUE(video.front().key);
    EXPECT_EQ(video.front().pts, 0);
    EXPECT_EQ(video.front().dts, 0);
    EXPECT_EQ(audio.front().dts, 0);
    EXPECT_LE(video.back().ptsTime, 6.0);
    EXPECT_LE(audio.back().ptsTime, 6.1);
}

TEST(VideoClip, FailuresReportAndLeaveTheOldOutput)
{
    const std::string out = media::pathOf("kept.mp4");
    {
        std::ofstream old(out);
        old << "old";
    }
    struct Case
    {
        std::string input;
        std::string output;
    };
    const Case cases[] = {
        {media::pathOf("missing.mp4"), out},
        {twoSecondGop(false), media::pathOf("kept.nosuchmuxer")},
        {twoSecondGop(false), media::pathOf("no/such/folder/out.mp4")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input + " -> " + c.output);
        std::string error;
        EXPECT_FALSE(VideoClip::videoCut(0, 5, c.input.c_str(), c.output.c_str(), error));
        EXPECT_FALSE(error.empty());
        VideoClip::videoCut(0, 5, c.input.c_str(), c.output.c_str());
    }
    std::ifstream in(out);
    std::string content;
    in >> content;
    EXPECT_EQ(content, "old");
    std::string error;
    EXPECT_FALSE(VideoClip::videoCut(0, 5, nullptr, out.c_str(), error));

    // A successful cut replaces it.
    VideoClip::videoCut(0, 1, twoSecondGop(false).c_str(), out.c_str());
    EXPECT_EQ(media::probeFrames(out).size(), 26u);
}

// Onto a full disk (a tmpfs of its own): the cut fails with the reason, the older clip stays
// as it was and nothing is left beside it; with room again the same cut is written.
TEST(VideoClip, AFullDiskKeepsTheOldClip)
{
    media::SmallDisk disk(4 << 20);
    if (!disk.valid())
        GTEST_SKIP() << disk.reason();
    const std::string in = twoSecondGop(false);
    for (const std::string name : {"clip.mp4", "clip.ts"}) {
        SCOPED_TRACE(name);
        const std::string out = disk.file(name);
        {
            std::ofstream old(out);
            old << "old";
        }
        ASSERT_TRUE(disk.fill(16384));
        std::string error;
        EXPECT_FALSE(VideoClip::videoCut(0, 20, in.c_str(), out.c_str(), error));
        EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
        std::ifstream kept(out);
        const std::string content((std::istreambuf_iterator<char>(kept)), {});
        EXPECT_EQ(content, "old");
        disk.removeBallast();
        EXPECT_TRUE(VideoClip::videoCut(0, 1, in.c_str(), out.c_str(), error)) << error;
        EXPECT_EQ(media::probeFrames(out).size(), 26u);
    }
    EXPECT_EQ(disk.entries(), (std::vector<std::string>{"clip.mp4", "clip.ts"}));
}


} // namespace
