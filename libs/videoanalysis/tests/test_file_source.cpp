// The file source on its own, on files made by make_ir_video: playing again after a seek,
// and a second file opened over the first, whose same side data adds no calibration records.
#include "collector.h"
#include "recording.h"
#include "video_files.h"
#include "video_mp4.h"

#include <gtest/gtest.h>

namespace {

using namespace va;

TEST(FileSource, SeekingAndReopeningKeepOneRecordPerCalibration)
{
    ScratchDir dir;
    VideoSpec spec;
    spec.words = curveFamilyWords();
    spec.userData = sceneStreamJson();
    ASSERT_TRUE(makeVideo(spec, dir.file("a.mp4")));
    IRVideoMP4 source;
    Collector seen;
    const InfraredVideoCallbacks cb = seen.callbacks();
    source.setCallbacks(&cb);
    ASSERT_EQ(source.open(dir.file("a.mp4").c_str()), 0);
    ASSERT_TRUE(seen.waitForState(IrStateFinished));
    ASSERT_EQ(source.seek(0), 0);
    ASSERT_TRUE(seen.waitFor([&] { return std::count(seen.states.begin(), seen.states.end(), 9) == 2; }));
    {
        std::lock_guard<std::mutex> lock(seen.mutex);
        EXPECT_EQ(seen.irFrames.size(), 12u);
        EXPECT_EQ(seen.attributes.size(), 1u);
    }
    EXPECT_EQ(source.calibrationRecords().size(), 1u);

    // A second file over the first, with the same side data: the first is closed (its stop
    // reported), the records are kept and not repeated.
    VideoSpec other = spec;
    other.device = "SV1056";
    other.width = 32;
    other.height = 24;
    other.rows = 14;
    ASSERT_TRUE(makeVideo(other, dir.file("b.mp4")));
    ASSERT_EQ(source.open(dir.file("b.mp4").c_str()), 0);
    EXPECT_EQ(source.modelName(), "SV1056");
    EXPECT_EQ(source.videoWidth(), 32);
    ASSERT_TRUE(seen.waitFor([&] { return std::count(seen.states.begin(), seen.states.end(), 9) == 3; }));
    EXPECT_EQ(source.calibrationRecords().size(), 1u);
    {
        std::lock_guard<std::mutex> lock(seen.mutex);
        EXPECT_EQ(seen.attributes.size(), 2u); // the side data was read again
    }
    const std::vector<int> states = seen.statesSnapshot();
    EXPECT_EQ(std::count(states.begin(), states.end(), 1), 1); // the stop of the first file
    source.close();
    EXPECT_EQ(source.speedRate(), IRVideoBase::kNoSpeed);
    EXPECT_EQ(source.pause(), 0x20005);
    EXPECT_EQ(source.resume(), 0x20004);
    EXPECT_EQ(source.seek(0), 0x20006);
    EXPECT_EQ(source.open(""), 0x20001);
    EXPECT_EQ(source.open(dir.file("missing.mp4").c_str()), 0x20003);
}

} // namespace
