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
    ASSERT_EQ(runTool("--model '640*480-KAEZ' --size 40x30 --hot 10,5,4,12000 --emissivity 93 "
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
    EXPECT_EQ(info.image.maxTemperature, 1300); // level 12000 on the tool's curve
    EXPECT_EQ(info.image.minX, 0);

    uint32_t n = 0;
    const uint16_t* y16 = getFileY16Info(&n);
    ASSERT_EQ(n, 1200u);
    EXPECT_EQ(y16[5 * 40 + 10], 12000);
    EXPECT_EQ(y16[0], 8000);
    ASSERT_NE(getFileCurveInfo(&n), nullptr);
    EXPECT_EQ(n, 2000u);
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
    } cases[] = {{"384*288-D", 2132}, {"OWa396G", 2236}, {"VX429", 2022}, {"T3", 2024}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        const std::string path = tmp.path("layout.jpg");
        ASSERT_EQ(runTool(std::string("--scene gradient --size 16x8 --model '") + c.model + "' '" + path + "'"), 0);
        EXPECT_EQ(sectionsAfterExif(readFile(path))[0xE2].size(), c.blockBytes);
        ASSERT_EQ(openFile(path.c_str()), 2);
        uint32_t n = 0;
        const uint16_t* y16 = getFileY16Info(&n);
        ASSERT_EQ(n, 128u);
        EXPECT_EQ(y16[0], 8000);
        EXPECT_EQ(y16[15], 10000);
        closeFile();
    }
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
        EXPECT_EQ(y16[hot], 4000);
        const FileAnalyser* analysers = getRecordCurrFrameAnalysersData(&n);
        ASSERT_EQ(n, 1u);
        EXPECT_STREQ(analysers[0].name, "Ar1");
        int gps[11];
        ASSERT_EQ(getRecordCurrFrameGPSData(gps), 1);
        EXPECT_EQ(gps[0], 1);
        EXPECT_EQ(gps[4], 31500 + f);
        // The curve of the first frame serves them all: level 4000 is about 30 degrees.
        const float t = getRecordCurrFramePointTemperature(int(hot % 40), int(hot / 40));
        EXPECT_GT(t, 20.0f);
        EXPECT_LT(t, 45.0f);
    }
    closeRecord();
}
