// IR frames of the model families, recorded with chosen parameter words: selection keys,
// the calibration record they pick, the words that fill the frame facts, and the frames
// that are taken in but not delivered.
#include "collector.h"
#include "recording.h"
#include "thermometry_double.h"
#include "video_files.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Three tcore scene blocks (blob 2, blob 1, blob 3) of four bytes each at a word offset.
void putSceneBlocks(std::vector<uint16_t>& area, size_t word)
{
    for (int b = 0; b < 3; ++b) {
        const int32_t length = 4;
        const uint8_t bytes[4] = {uint8_t(b), 1, 2, 3};
        std::memcpy(&area[word], &length, 4);
        std::memcpy(&area[word + 2], bytes, 4);
        word += 4;
    }
}

std::string record(int range, int lens, int tempMax, bool curve = true)
{
    return "{\"range\":" + std::to_string(range) + ",\"len\":" + std::to_string(lens) +
           ",\"temp_max\":" + std::to_string(tempMax) + ",\"temp_min\":-100" +
           (curve ? ",\"curve_length\":8,\"curve_data\":\"6ANMBLAEFAU=\"" : "") +
           ",\"base_content\":{\"transmissivity\":80}}";
}

std::string document(const std::vector<std::string>& records, int sceneStart)
{
    std::string list;
    for (const std::string& r : records)
        list += (list.empty() ? "" : ",") + r;
    return "{\"device_param\":{\"measure_param\":[" + list + "],\"tcoreConfig\":\"" + sceneCalibrationBase64() +
           "\",\"tcoreSceneStartIndex\":" + std::to_string(sceneStart) + "}}";
}

class Families : public ::testing::Test
{
protected:
    void SetUp() override { thermometryLog().reset(); }

    // Records the described video and plays it to its end.
    void playSpec(VideoSpec spec, Collector& seen)
    {
        spec.rows = 10; // 640 words
        const std::string path = dir.file(spec.device + std::to_string(++count) + ".mp4");
        ASSERT_TRUE(makeVideo(spec, path));
        const InfraredVideoCallbacks cb = seen.callbacks();
        const VideoHandle h = OpenInfraredVideo(path.c_str(), 0, &cb);
        ASSERT_NE(h, 0u);
        SetInfraredVideoSpeed(h, 8.0);
        EXPECT_TRUE(seen.waitForState(IrStateFinished));
        CloseInfraredVideo(h);
    }

    ScratchDir dir;
    int count = 0;
};

TEST_F(Families, TcoreKeysPickTheRecordAndTheSceneBlocksAllowDelivery)
{
    // P[76] = 0x0345: range 5, lens 3; gear 4, replaced by 2 except for long-distance models.
    const struct {
        const char* device;
        int sceneStart;
        size_t delivered;
        int distance;
        int reflected;
    } cases[] = {
        {"KAN627", 840, 6, 45, 210},
        {"KAN627", 0, 0, 45, 210},       // no scene start index: stored, never delivered
        {"KAW663", 840, 6, 10000, 330},  // distance over two words, reflected one word on
    };
    for (const auto& c : cases) {
        VideoSpec spec;
        spec.device = c.device;
        spec.words = {{76, 0x0345}, {366, 3}, {367, 95}, {369, 24}, {370, 50},
                      {371, 45},    {372, 210}, {373, 330}, {375, 2}, {376, 600}, {377, 200}, {378, 150}};
        if (std::string(c.device) == "KAW663") {
            spec.words[371] = 0x86A0;
            spec.words[372] = 0x0001;
        }
        spec.frameWords = [](std::vector<uint16_t>& area, int) { putSceneBlocks(area, 420); };
        spec.userData = document({record(5, 2, 700), record(5, 3, 900)}, c.sceneStart);
        Collector seen;
        playSpec(spec, seen);
        std::lock_guard<std::mutex> lock(seen.mutex);
        EXPECT_EQ(seen.palettes.size(), 6u) << c.device;
        ASSERT_EQ(seen.infos.size(), c.delivered) << c.device << " " << c.sceneStart;
        if (c.delivered == 0)
            continue;
        const InfraredFrameInfo& info = seen.infos[0];
        EXPECT_EQ(info.rangeMax, 900) << c.device;
        EXPECT_EQ(info.rangeMin, -100);
        EXPECT_EQ(info.atmosphericTransmittance, 80);
        EXPECT_EQ(info.emissivity, 95);
        EXPECT_EQ(info.humidity, 50);
        EXPECT_EQ(info.distance, c.distance) << c.device;
        EXPECT_EQ(info.reflectedTemperature, c.reflected) << c.device;
        // Mapping from 375 on, or from 376 on for the long-distance models, whose mode word
        // there (600) is no mode and keeps the one held.
        const bool longDistance = std::string(c.device) == "KAW663";
        EXPECT_EQ(seen.mappings[0].manual, longDistance ? 0 : 2) << c.device;
        EXPECT_EQ(seen.mappings[0].maxTemperature, longDistance ? 200 : 600) << c.device;
        EXPECT_EQ(seen.palettes[0].paletteIndex, 3);
    }
}

TEST_F(Families, LengthsFromTheFileAreCheckedBeforeUse)
{
    // A scene block that claims more bytes than the frame holds, and a curve length of two
    // thousand million bytes: the frames are taken in, nothing is read past them, the curve
    // stays small.
    VideoSpec spec;
    spec.device = "KAN627";
    spec.words = {{76, 0x0345}, {367, 95}};
    spec.frameWords = [](std::vector<uint16_t>& area, int) {
        putSceneBlocks(area, 420);
        const int32_t huge = 0x7FFFFFF0;
        std::memcpy(&area[428], &huge, 4); // the third block
    };
    const std::string longCurve = "{\"range\":5,\"len\":3,\"temp_max\":900,\"curve_length\":2000000000,"
                                  "\"curve_data\":\"6ANMBLAEFAU=\"}";
    spec.userData = document({longCurve}, 840);
    Collector seen;
    playSpec(spec, seen);
    std::lock_guard<std::mutex> lock(seen.mutex);
    EXPECT_EQ(seen.palettes.size(), 6u);
    EXPECT_EQ(seen.irFrames.size(), 0u); // the third blob never arrived
}

TEST_F(Families, RangeTableModelsMatchTheRangeAlone)
{
    VideoSpec spec;
    spec.device = "YR652";
    spec.words = {{76, 0x0003}, {385, 50}, {386, 5}, {408, 4}};
    spec.frameWords = [](std::vector<uint16_t>& area, int) { putSceneBlocks(area, 420); };
    spec.userData = document({record(3, 1, 100), record(3, 7, 200), record(2, 0, 300)}, 840);
    Collector seen;
    playSpec(spec, seen);
    std::lock_guard<std::mutex> lock(seen.mutex);
    ASSERT_EQ(seen.infos.size(), 6u);
    EXPECT_EQ(seen.infos[0].rangeMax, 200); // the last record of range 3, whatever its lens
    EXPECT_EQ(seen.infos[1].rangeMax, 500); // no lookup: the words give the range
    EXPECT_EQ(seen.infos[1].rangeMin, 50);
    EXPECT_EQ(seen.palettes[0].reserved, 4); // stream mode
}

TEST_F(Families, CompactModelsReadTheirOwnWords)
{
    VideoSpec spec;
    spec.device = "OWa396G";
    spec.words = {{21, 0x0005}, {131, 97}, {132, 45}, {133, 120}, {134, 260}, {29, uint16_t(-5)}};
    spec.userData = document({record(1, 3, 1200)}, 0);
    Collector seen;
    playSpec(spec, seen);
    std::lock_guard<std::mutex> lock(seen.mutex);
    ASSERT_EQ(seen.infos.size(), 6u);
    EXPECT_EQ(seen.infos[0].emissivity, 97);
    EXPECT_EQ(seen.infos[0].humidity, 45);
    EXPECT_EQ(seen.infos[0].distance, 120);
    EXPECT_EQ(seen.infos[0].reflectedTemperature, 260);
    EXPECT_EQ(seen.infos[0].rangeMax, 1200); // range 5 & 3 = 1, lens 3
}

TEST_F(Families, ALensChangeLooksTheCalibrationUpAgain)
{
    VideoSpec spec;
    spec.words = curveFamilyWords();
    spec.frameWords = [](std::vector<uint16_t>& area, int f) { area[70] = uint16_t((f % 2 == 0 ? 3 : 4) << 1); };
    spec.userData = document({record(2, 3, 1500), record(2, 4, 800)}, 0);
    Collector seen;
    playSpec(spec, seen);
    std::lock_guard<std::mutex> lock(seen.mutex);
    ASSERT_EQ(seen.infos.size(), 6u);
    for (size_t f = 0; f < 6; ++f)
        EXPECT_EQ(seen.infos[f].rangeMax, f % 2 == 0 ? 1500 : 800) << f;
}

TEST_F(Families, FramesWithoutMarkerOrCalibrationAreNotDelivered)
{
    const struct {
        const char* name;
        uint16_t marker;
        std::string json;
        size_t palettes;
    } cases[] = {
        {"marker 0x5AA5", 0x5AA5, sceneStreamJson(), 0},
        {"marker 0x1234", 0x1234, sceneStreamJson(), 0},
        {"marker 0xAA55", 0xAA55, sceneStreamJson(), 6},
        {"no matching record", 0x55AA, sceneStreamJson(1, 3), 6}, // no curve, no delivery
        {"plain family", 0x55AA, sceneStreamJson(), 6},
    };
    for (const auto& c : cases) {
        VideoSpec spec;
        spec.words = curveFamilyWords();
        spec.words[0] = c.marker;
        spec.userData = c.json;
        if (std::string(c.name) == "plain family")
            spec.device = "QV-SIM";
        Collector seen;
        playSpec(spec, seen);
        std::lock_guard<std::mutex> lock(seen.mutex);
        EXPECT_EQ(seen.palettes.size(), c.palettes) << c.name;
        EXPECT_EQ(seen.irFrames.size(), c.marker == 0xAA55 ? 6u : 0u) << c.name;
    }
}

} // namespace
