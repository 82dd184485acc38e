// The export table on files made by make_ir_video: handle numbering, file detection,
// unknown handles, stream facts, speed, seeking, recording and camera commands.
#include "collector.h"
#include "recording.h"
#include "video_files.h"

#include <QivraVideoAnalysis.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace {

// Checks the exported C functions from the caller's side, by return codes and out-parameters, on
// real files opened from disk. Suite setup writes an IR video and a plain one once, and the tests
// share them through a static directory pointer. Tests open and close their own handles, so
// between tests only the files and the process-wide handle count carry over. An open that fails
// gives handle 0, which is why tests compare against 0 before or while using a handle.
class Exports : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dir = new ScratchDir;
        VideoSpec spec;
        spec.userData = sceneStreamJson();
        ASSERT_TRUE(makeVideo(spec, file("ir.mp4")));
        // The copy keeps the user data, so the two files differ only in the IR and audio settings.
        VideoSpec plain = spec;
        plain.ir = false;
        plain.audio = true;
        ASSERT_TRUE(makeVideo(plain, file("plain.mp4")));
    }
    static void TearDownTestSuite()
    {
        delete dir;
        dir = nullptr;
    }
    static std::string file(const std::string& name) { return dir->file(name); }

    // Static because gtest builds a new fixture object for each test, while the files must outlast
    // them all.
    static ScratchDir* dir;
};

ScratchDir* Exports::dir = nullptr;

// Runs first in this program: the first open of a process is handle 1.
TEST_F(Exports, HandlesCountUpAndAreNeverReused)
{
    // The literal numbers below hold only while no earlier test has opened a file, so reordering
    // or repeating tests in one process breaks them.
    const VideoHandle first = OpenInfraredVideo(file("ir.mp4").c_str(), 0, nullptr);
    const VideoHandle second = OpenInfraredVideo(file("ir.mp4").c_str(), 0, nullptr);
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 2u);
    // Closing handle 1 before the third open is what tests reuse: 1 is free by then, yet the next
    // handle is 3.
    CloseInfraredVideo(first);
    const VideoHandle third = OpenInfraredVideo(file("ir.mp4").c_str(), 0, nullptr);
    EXPECT_EQ(third, 3u);
    EXPECT_EQ(GetInfraredStreamFormat(first), 0);
    CloseInfraredVideo(second);
    CloseInfraredVideo(third);
    CloseInfraredVideo(third); // a closed handle is ignored
}

TEST_F(Exports, PathsAreClassifiedByTheirWholeExtension)
{
    // The same IR video under other names.
    const std::vector<uint8_t> video = readFile(file("ir.mp4"));
    // The stream is destroyed, and so flushed, before the caller gets the path, so the copy is
    // complete when it is opened.
    auto copyAs = [&](const std::string& name) {
        std::ofstream out(file(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(video.data()), std::streamsize(video.size()));
        return file(name);
    };
    const std::string record = file("record.irqz");
    {
        // The inner scope closes the file, so its 204 bytes are on disk before the loop opens it.
        std::ofstream out(record, std::ios::binary);
        out << "QZIR" << std::string(200, '\0');
    }
    // The copies hold identical bytes, so the name alone decides their outcome. The last two rows
    // turn on something else: an accepted extension over content that is no video, and a path that
    // does not exist.
    const struct {
        std::string path;
        bool opens;
    } cases[] = {
        {copyAs("UPPER.MP4"), true},    {copyAs("video.irqz"), true},  {copyAs("video.mp4.bak"), false},
        {copyAs("video.mp4x"), false},  {copyAs("video.irq"), false},  {copyAs("noextension"), false},
        {record, false},                {file("missing.mp4"), false},
    };
    for (const auto& c : cases) {
        const VideoHandle h = OpenInfraredVideo(c.path.c_str(), 0, nullptr);
        EXPECT_EQ(h != 0, c.opens) << c.path;
        // For rows that do not open this passes 0, relying on close ignoring handles it does not
        // know.
        CloseInfraredVideo(h);
    }
    EXPECT_EQ(OpenInfraredVideo(nullptr, 0, nullptr), 0u);
    // The path is valid here, so the refusal comes from the second argument.
    EXPECT_EQ(OpenInfraredVideo(file("ir.mp4").c_str(), 2, nullptr), 0u);
    EXPECT_EQ(OpenInfraredVideo(file("ir.mp4").c_str(), -1, nullptr), 0u);
}

TEST_F(Exports, AFileWithoutDeviceTypeDoesNotOpen)
{
    VideoSpec spec;
    spec.device = "";
    spec.frames = 2;
    ASSERT_TRUE(makeVideo(spec, file("nodevice.mp4")));
    EXPECT_EQ(OpenInfraredVideo(file("nodevice.mp4").c_str(), 0, nullptr), 0u);
}

TEST_F(Exports, UnknownHandlesGiveTheFailureValues)
{
    const VideoHandle unknown = 999999;
    // Preset to a value no call here would produce, so the later comparison shows that a failed
    // call leaves the caller's variable alone.
    double speed = 7.0;
    float value = 3.0f;
    short y16[4] = {};
    unsigned char out[16] = {};
    float temps[4] = {};
    EXPECT_EQ(PauseInfraredVideo(unknown), -1);
    EXPECT_EQ(ResumeInfraredVideo(unknown), -1);
    EXPECT_EQ(SeekInfraredVideo(unknown, 0), -1);
    EXPECT_EQ(NextInfraredVideoFrame(unknown), -1);
    EXPECT_EQ(PrevInfraredVideoFrame(unknown), -1);
    EXPECT_EQ(SetInfraredVideoSpeed(unknown, 1.0), -1);
    EXPECT_EQ(GetInfraredVideoSpeed(unknown, &speed), -1);
    EXPECT_EQ(speed, 7.0);
    EXPECT_EQ(GetInfraredStreamFormat(unknown), 0);
    EXPECT_EQ(AudioStreamEnabled(unknown), -1);
    EXPECT_EQ(InfraredMeasureEnabled(unknown), -1);
    EXPECT_EQ(GetFrameGrayData(unknown, y16, out, &value, &value, 0), -1);
    EXPECT_EQ(GetFrameRgbData(unknown, y16, 4, out, &value, &value), -1);
    EXPECT_EQ(GetVideoTemperature(unknown, temps), -1);
    EXPECT_EQ(GetAdvancedVideoTemperature(unknown, temps, 0.9f, 1, 50, 20), -1);
    // Temperature getters fail with -1000000 instead of -1, since -1 could be a real reading.
    EXPECT_EQ(GetPointTemperatureEx(unknown, 0, 0), -1000000.0f);
    EXPECT_EQ(GetAdvancedPointTemperatureEx(unknown, 0, 0, 0.9f, 1, 50, 20), -1000000.0f);
    EXPECT_EQ(GetTemperatureWithY16Ex(unknown, 100), -1000000.0f);
    EXPECT_EQ(GetAdvancedTemperatureWithY16Ex(unknown, 100, 0.9f, 1, 50, 20), -1000000.0f);
    EXPECT_FALSE(GetTJ46HeighBarByHandle(unknown, 100, &value));
    EXPECT_EQ(ConvertGrayToBGRAEx(unknown, out, out, 0), -1);
    EXPECT_EQ(InfraredRecordStart(unknown, "x.mp4", 0), -1);
    EXPECT_EQ(InfraredRecordStop(unknown), -1);
    EXPECT_EQ(InfraredScreenshot(unknown, "x.jpg", "lead.jpg", nullptr, 0), -1);
    EXPECT_EQ(SetDeviceFocusing(unknown, 1), -1);
    EXPECT_EQ(SetDeviceShutter(unknown, 1), -1);
    EXPECT_EQ(SetStreamMode(unknown, 1), -1);
    EXPECT_EQ(ReopenVideoServer(unknown), -1);
}

TEST_F(Exports, StreamFactsOfFilesWithAndWithoutIrData)
{
    const VideoHandle ir = OpenInfraredVideo(file("ir.mp4").c_str(), 0, nullptr);
    const VideoHandle plain = OpenInfraredVideo(file("plain.mp4").c_str(), 0, nullptr);
    ASSERT_NE(ir, 0u);
    ASSERT_NE(plain, 0u);
    EXPECT_EQ(GetInfraredStreamFormat(ir), 3);
    // Here 0 means yes and -1 means no, so the result must not be used as a boolean.
    EXPECT_EQ(InfraredMeasureEnabled(ir), 0);
    // A missing audio track gives the same -1 as an unknown handle; a caller cannot tell the two
    // apart.
    EXPECT_EQ(AudioStreamEnabled(ir), -1);
    EXPECT_EQ(GetInfraredStreamFormat(plain), 1);
    EXPECT_EQ(InfraredMeasureEnabled(plain), -1);
    EXPECT_EQ(AudioStreamEnabled(plain), 0);
    CloseInfraredVideo(ir);
    CloseInfraredVideo(plain);
}

TEST_F(Exports, SpeedSeekRecordingAndCameraCommandsOfAFile)
{
    const VideoHandle h = OpenInfraredVideo(file("ir.mp4").c_str(), 0, nullptr);
    ASSERT_NE(h, 0u);
    double speed = 0;
    EXPECT_EQ(GetInfraredVideoSpeed(h, &speed), 0);
    EXPECT_EQ(speed, 1.0);
    EXPECT_EQ(GetInfraredVideoSpeed(h, nullptr), -1);
    EXPECT_EQ(SetInfraredVideoSpeed(h, 0.0), -1);
    EXPECT_EQ(SetInfraredVideoSpeed(h, -2.0), -1);
    EXPECT_EQ(SetInfraredVideoSpeed(h, 2.0), 0);
    // The call still returns 0, so only reading the speed back, 2.0 below, shows which value is in
    // force.
    EXPECT_EQ(SetInfraredVideoSpeed(h, 20.0), 0); // ignored by the file
    EXPECT_EQ(GetInfraredVideoSpeed(h, &speed), 0);
    EXPECT_EQ(speed, 2.0);

    // Six frames at 25 fps: 240 ms.
    EXPECT_EQ(SeekInfraredVideo(h, 10 * 1000 * 1000), 0x20006);
    // Positions are in microseconds: 80 * 1000 is 80 ms, the start of the third frame at 40 ms
    // each and well inside the file, whereas the 10 s above lies past the end.
    EXPECT_EQ(SeekInfraredVideo(h, 80 * 1000), 0);
    EXPECT_EQ(NextInfraredVideoFrame(h), 0);
    EXPECT_EQ(PrevInfraredVideoFrame(h), 0);

    EXPECT_EQ(InfraredRecordStart(h, file("rec.mp4").c_str(), 0), 0x20007);
    // A null path gives -1 and not 0x20007, so the argument check wins over the refusal to record
    // from a file.
    EXPECT_EQ(InfraredRecordStart(h, nullptr, 0), -1);
    EXPECT_EQ(InfraredRecordStop(h), 0x20007);
    // A refused start must not leave an empty output file behind.
    EXPECT_FALSE(fileExists(file("rec.mp4")));

    // On a file handle these commands report success, so 0 does not prove that a camera acted.
    for (int op : {0, 1, 2}) {
        EXPECT_EQ(SetDeviceFocusing(h, op), 0);
        EXPECT_EQ(SetDeviceShutter(h, op), 0);
        EXPECT_EQ(SetStreamMode(h, op), 0);
    }
    EXPECT_EQ(ReopenVideoServer(h), 0);
    CloseInfraredVideo(h);
}

} // namespace
