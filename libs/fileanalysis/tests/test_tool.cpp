// The test-data tool writes radiometric JPEGs that the library reads back.
#include "fixture.h"

#include <algorithm>
#include <cstdlib>
#include <sys/wait.h>

using namespace testjpeg;

namespace {

int runTool(const std::string& arguments)
{
    const std::string command = std::string("'") + MAKE_RADIOMETRIC_JPEG + "' " + arguments + " 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST_F(FileTest, ToolWritesAHotSpotScene)
{
    const std::string path = tmp.path("scene.jpg");
    ASSERT_EQ(runTool("--model '640*480-KAEZ' --size 40x30 --spot 10,5,4 --hot 130 --emissivity 93 "
                      "--extras --gps '" + path + "'"),
              0);
    ASSERT_EQ(openFile(path.c_str()), 2);
    FileParamInfo info{};
    ASSERT_EQ(getFileParamInfo(&info), 1);
    EXPECT_EQ(std::string(info.image.deviceType, 12), "640*480-KAEZ");
    EXPECT_EQ(info.width, 40);
    EXPECT_EQ(info.height, 30);
    EXPECT_EQ(info.emissivity, 93);
    EXPECT_EQ(info.image.maxX, 10);
    EXPECT_EQ(info.image.maxY, 5);
    EXPECT_EQ(info.image.maxTemperature, 1300); // the hot spot's 130 degrees
    EXPECT_EQ(info.image.minX, 0);

    uint32_t n = 0;
    const uint16_t* y16 = getFileY16Info(&n);
    ASSERT_EQ(n, 1200u);
    // The picture reads back as its scene: 130 degrees at the spot, 20 at the left edge
    // (the radiance table's emissivity step: within 0.4 degree).
    ASSERT_EQ(startMeasure(), 1);
    EXPECT_NEAR(getPointTemperature(10, 5), 130.0f, 0.4f);
    EXPECT_NEAR(getPointTemperature(0, 0), 20.0f, 0.4f);
    EXPECT_NEAR(getTemperatureWithY16(y16[5 * 40 + 10]), 130.0f, 0.4f);
    ASSERT_NE(getFileCurveInfo(&n), nullptr);
    EXPECT_EQ(n, 6000u); // one entry per 0.1 degree from -40
    const FileVLMark* mark = getFileVLMarksInfo(&n);
    ASSERT_EQ(n, 1u);
    ASSERT_GT(mark->length, 4u);
    EXPECT_EQ(mark->data[0], 0xFF);
    EXPECT_EQ(mark->data[1], 0xD8);
    const FileAnalyser* analyser = getFileAnalysersInfo(&n);
    ASSERT_EQ(n, 1u);
    EXPECT_STREQ(analyser->name, "Ar1");
    ASSERT_NE(getFileAudioInfo(&n), nullptr);
    ASSERT_NE(getFileDoodlesInfo(&n), nullptr);
    ASSERT_NE(getFileCustomInfo(&n), nullptr);

    FileExifInfo exif{};
    ASSERT_EQ(getFileExifInfo(&exif), 1);
    EXPECT_STREQ(exif.model.text, "640*480-KAEZ");
    EXPECT_EQ(exif.gpsPresent, 1);

    // The picture itself follows the sections.
    const Bytes tail = tailOf(readFile(path));
    ASSERT_GT(tail.size(), 100u);
    EXPECT_EQ(tail[0], 0xFF);
    EXPECT_EQ(tail[tail.size() - 1], 0xD9);
}

TEST_F(FileTest, ToolScenesForEveryLayout)
{
    const struct {
        const char* model;
        size_t blockBytes;
    } cases[] = {{"384*288-D", 2132}, {"VX412", 2022}, {"DQE652", 2024}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        const std::string path = tmp.path("layout.jpg");
        ASSERT_EQ(runTool(std::string("--scene gradient --size 16x8 --model '") + c.model + "' '" + path + "'"), 0);
        EXPECT_EQ(sectionsAfterExif(readFile(path))[0xE2].size(), c.blockBytes);
        ASSERT_EQ(openFile(path.c_str()), 2);
        uint32_t n = 0;
        ASSERT_NE(getFileY16Info(&n), nullptr);
        ASSERT_EQ(n, 128u);
        // The gradient runs from 20 degrees at the left edge to 35 at the right.
        ASSERT_EQ(startMeasure(), 1);
        EXPECT_NEAR(getPointTemperature(0, 0), 20.0f, 0.4f);
        EXPECT_NEAR(getPointTemperature(15, 0), 35.0f, 0.4f);
        closeFile();
    }
    // The full layout's models keep their coefficients beyond the measure part the writer
    // takes: the tool refuses them rather than write a picture that reads wrong.
    const std::string path = tmp.path("full.jpg");
    EXPECT_EQ(runTool("--model OWa396G '" + path + "'"), 2);
    EXPECT_FALSE(fileExists(path));
}

TEST_F(FileTest, ToolRefusesBadArguments)
{
    EXPECT_EQ(runTool(""), 2);
    EXPECT_EQ(runTool("--size 0x4 '" + tmp.path("a.jpg") + "'"), 2);
    EXPECT_EQ(runTool("'" + tmp.path("a.png") + "'"), 2);
    EXPECT_FALSE(fileExists(tmp.path("a.jpg")));
}

TEST_F(FileTest, RecordToolWritesAMovingHotSpot)
{
    const std::string path = tmp.path("scene.irqz");
    const std::string command = std::string("'") + MAKE_FRAME_RECORD + "' --model KAE616 --size 40x30 --frames 9 " +
                                "--gps --analyser '" + path + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    ASSERT_EQ(openRecord(path.c_str()), 1);
    RecordHeaderInfo header{};
    ASSERT_EQ(getRecordHeaderInfo(&header), 1);
    EXPECT_EQ(std::string(header.deviceType), "KAE616");
    EXPECT_EQ(header.frameCount, 9);
    EXPECT_EQ(header.width, 40);
    for (int f : {0, 8}) {
        ASSERT_EQ(setRecordIndex(f), 1);
        uint32_t n = 0;
        const uint16_t* y16 = getRecordCurrFrameY16Data(&n);
        ASSERT_EQ(n, 1200u);
        // The hot spot moves from the left edge to the right edge.
        const size_t hot = size_t(std::max_element(y16, y16 + n) - y16);
        EXPECT_EQ(int(hot % 40), f == 0 ? 0 : 39);
        const FileAnalyser* analysers = getRecordCurrFrameAnalysersData(&n);
        ASSERT_EQ(n, 1u);
        EXPECT_STREQ(analysers[0].name, "Ar1");
        int gps[11];
        ASSERT_EQ(getRecordCurrFrameGPSData(gps), 1);
        EXPECT_EQ(gps[0], 1);
        EXPECT_EQ(gps[4], 31500 + f);
        // The curve of the first frame serves them all: the spot reads its 65 degrees.
        const float t = getRecordCurrFramePointTemperature(int(hot % 40), int(hot / 40));
        EXPECT_NEAR(t, 65.0f, 0.4f);
    }
    closeRecord();
}
