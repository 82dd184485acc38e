// make_ir_video run as a user would: its IR frames from a raw Y16 file and its pass-through
// H.264 input come back out of the decoder.
#include "QivraInfraredVideoDecoder.h"
#include "collector.h"
#include "probe.h"
#include "recording.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The raw file is written once and packed with each code. All three outputs must decode to the
// same values, parameter rows included.
TEST(Tool, IrFramesOfARawFileComeBackInEveryCode)
{
    ScratchDir dir;
    // Three frames of 64 x (48 + 2) values, the parameter rows first.
    std::vector<uint16_t> values(size_t(64) * 50 * 3);
    // Scatters the values: the first three are 0, 28403 and 56806. Neighbours lie far apart, so
    // the codes are not tested on smooth data alone.
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = uint16_t(i * 2654435761u >> 7);
    std::vector<uint8_t> raw(values.size() * 2);
    std::memcpy(raw.data(), values.data(), raw.size());
    const std::string y16 = dir.file("frames.y16");
    ASSERT_TRUE(writeFile(y16, raw));
    for (const int code : {0, 2, 3}) {
        const std::string out = dir.file("tool" + std::to_string(code) + ".irqz");
        bool made = false;
        runCommand(std::string(MAKE_IR_VIDEO) + " --size 64x48 --rows 2 --header-type 1 --compression " +
                       std::to_string(code) + " --y16 '" + y16 + "' '" + out + "' >/dev/null 2>&1",
                   &made);
        ASSERT_TRUE(made) << code;
        Collector seen;
        ASSERT_TRUE(playToEnd(out, seen)) << code;
        ASSERT_EQ(seen.irFrames.size(), 3u) << code;
        // A frame is 64 * 50 = 3200 values, so frame 2 is compared from value 6400 on.
        for (size_t f = 0; f < 3; ++f)
            EXPECT_TRUE(std::equal(seen.irFrames[f].begin(), seen.irFrames[f].end(), values.begin() + long(f * 3200)))
                << "code " << code << " frame " << f;
    }
}

// Pictures come from a ready H.264 stream and no raw IR file is given, yet each of the 12 pictures
// must arrive with an IR frame.
TEST(Tool, AnnexBInputIsPassedThrough)
{
    ScratchDir dir;
    const std::string input = dir.file("input.h264");
    bool made = false;
    // Key frames come at most 6 frames apart, so the 12 frames hold more than one group of
    // pictures.
    runCommand("ffmpeg -v error -f lavfi -i testsrc=size=128x96:rate=25 -frames:v 12 -pix_fmt yuv420p "
               "-c:v libx264 -g 6 -f h264 '" + input + "'",
               &made);
    ASSERT_TRUE(made);
    const std::string out = dir.file("passed.mp4");
    runCommand(std::string(MAKE_IR_VIDEO) + " --h264 '" + input + "' --ir-size 32x24 --compression 2 '" + out +
                   "' >/dev/null 2>&1",
               &made);
    ASSERT_TRUE(made);
    const std::vector<ProbeSection> streams = probeStreams(out);
    // The picture stream must come first and the IR stream is the second one.
    ASSERT_EQ(streams.size(), 2u);
    EXPECT_EQ(streams[0].number("width"), 128);
    EXPECT_EQ(streams[0].number("nb_frames"), 12);
    Collector seen;
    ASSERT_TRUE(playToEnd(out, seen));
    EXPECT_EQ(seen.pictures.size(), 12u);
    EXPECT_EQ(seen.irFrames.size(), 12u);
    // The picture keeps the width of its input, not the 32 given for the IR frames.
    EXPECT_EQ(seen.pictures.back().width, 128);
}

} // namespace
