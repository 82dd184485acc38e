// Playing IR video files made by make_ir_video through the shared library and the real
// thermometry and image libraries: states, frames, frame facts, stream attributes,
// temperatures of the known scene and screenshots.
#include "collector.h"
#include "float_block.h"
#include "probe.h"
#include "recording.h"
#include "video_files.h"

#include <QivraImageAnalysis.h>
#include <QivraVideoAnalysis.h>

#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

namespace {

// Every file played here has this size, so one IR frame is 64 * 48 = 3072 samples. The sample of
// column x and row y sits at y * kW + x.
constexpr int kW = 64;
constexpr int kH = 48;

// The files are made once for the suite and shared by the tests, which only play them. A test that
// needs another file makes it under its own name in the same directory.
class Playback : public ::testing::Test
{
protected:
    // long.mp4 is taken from a copy of the spec made before audio is switched on, so it has no
    // sound. scene.mp4 and audio.mp4 keep the frame count the spec starts with, the six frames the
    // tests below expect.
    static void SetUpTestSuite()
    {
        dir = new ScratchDir;
        VideoSpec spec;
        spec.words = curveFamilyWords();
        spec.userData = sceneStreamJson();
        ASSERT_TRUE(makeVideo(spec, file("scene.mp4")));
        VideoSpec longer = spec;
        longer.frames = 50; // two seconds: time to pause before the end
        ASSERT_TRUE(makeVideo(longer, file("long.mp4")));
        spec.audio = true;
        spec.headerType = 1;
        ASSERT_TRUE(makeVideo(spec, file("audio.mp4")));
    }
    static void TearDownTestSuite()
    {
        delete dir;
        dir = nullptr;
    }
    // Needs the directory that SetUpTestSuite creates; it must not be called before that or after
    // the teardown.
    static std::string file(const std::string& name) { return dir->file(name); }

    // Opens, plays at speed 8 and waits for the end; the handle stays open.
    VideoHandle playToEnd(const std::string& path, Collector& seen, int lastState = IrStateFinished)
    {
        // The checks below are EXPECT and not ASSERT because a function that returns a value
        // cannot use ASSERT. A failure is noted and the handle still reaches the caller, who has
        // to close it while the collector is alive.
        const InfraredVideoCallbacks cb = seen.callbacks();
        const VideoHandle h = OpenInfraredVideo(path.c_str(), 0, &cb);
        EXPECT_NE(h, 0u);
        EXPECT_EQ(SetInfraredVideoSpeed(h, 8.0), 0);
        // The end to wait for depends on the streams: the IR state comes last when there is an IR
        // stream, but a file without one has to be awaited by its video state.
        EXPECT_TRUE(seen.waitForState(lastState));
        return h;
    }

    static ScratchDir* dir;
};

ScratchDir* Playback::dir = nullptr;

// The expected numbers come in pairs, video first and IR five higher: 2 and 7 for playing, 3 and 8
// for paused, 4 and 9 for finished, 1 and 6 for closed. The lists are compared whole, so an extra
// or swapped state fails as well as a missing one.
TEST_F(Playback, StatesOfPlayingPausingAndTheEnd)
{
    Collector seen;
    const InfraredVideoCallbacks cb = seen.callbacks();
    const VideoHandle h = OpenInfraredVideo(file("long.mp4").c_str(), 0, &cb);
    ASSERT_NE(h, 0u);
    // There is no wait here or after the pause: the states must have been reported by the time the
    // call returns.
    EXPECT_EQ(seen.statesSnapshot(), (std::vector<int>{2, 7}));
    ASSERT_EQ(PauseInfraredVideo(h), 0);
    EXPECT_EQ(seen.statesSnapshot(), (std::vector<int>{2, 7, 3, 8}));
    ASSERT_EQ(ResumeInfraredVideo(h), 0);
    // The speed goes up only after the pause. At normal speed the two seconds of the file leave
    // time for it; raised earlier, the end could come first and add 4 and 9 to the list.
    ASSERT_EQ(SetInfraredVideoSpeed(h, 8.0), 0);
    ASSERT_TRUE(seen.waitForState(IrStateFinished));
    EXPECT_EQ(seen.statesSnapshot(), (std::vector<int>{2, 7, 3, 8, 2, 7, 4, 9}));
    CloseInfraredVideo(h);
    EXPECT_EQ(seen.statesSnapshot(), (std::vector<int>{2, 7, 3, 8, 2, 7, 4, 9, 1, 6}));
}

// Audio states are ten above the video ones: 12 playing, 14 finished, 11 closed. Each lands
// between its video and IR partners, so the end reads 4, 14, 9.
TEST_F(Playback, AudioStatesComeBetweenVideoAndIr)
{
    Collector seen;
    const VideoHandle h = playToEnd(file("audio.mp4"), seen);
    CloseInfraredVideo(h);
    EXPECT_EQ(seen.statesSnapshot(), (std::vector<int>{2, 12, 7, 4, 14, 9, 1, 11, 6}));
    EXPECT_GT(seen.audioBlocks, 0);
}

// Runs over a file without and one with sound, which also differ in header type, and expects the
// same frames from both. At speed 8 no frame may be dropped, since the count must be six and frame
// f must hold the scene of frame f.
TEST_F(Playback, FramesArriveAsRecorded)
{
    for (const std::string name : {"scene.mp4", "audio.mp4"}) {
        Collector seen;
        const VideoHandle h = playToEnd(file(name), seen);
        CloseInfraredVideo(h);
        // The handle is closed before the lock is taken, because closing reports states to the
        // collector. A callback that waited for this mutex while the test held it would never
        // return.
        std::lock_guard<std::mutex> lock(seen.mutex);
        EXPECT_EQ(seen.videoFrames, 6) << name;
        EXPECT_EQ(seen.videoWidth, kW);
        EXPECT_EQ(seen.videoHeight, kH);
        ASSERT_EQ(seen.irFrames.size(), 6u) << name;
        EXPECT_EQ(seen.palettes.size(), 6u);
        for (int f = 0; f < 6; ++f) {
            const std::vector<unsigned short>& frame = seen.irFrames[size_t(f)];
            ASSERT_EQ(frame.size(), size_t(kW * kH));
            // Steps of 7 rows and 5 columns keep the check short and still touch different columns
            // and rows, so a shifted or transposed frame shows up.
            for (int y = 0; y < kH; y += 7)
                for (int x = 0; x < kW; x += 5)
                    ASSERT_EQ(frame[size_t(y * kW + x)], sceneY16(x, y, f)) << name << " frame " << f;
        }
        EXPECT_EQ(seen.wrongUser, 0);
    }
}

// Separates two sources of the same facts: the calibration record, looked up for the first frame,
// and the parameter words that come with the frames. The atmospheric temperature tells them apart,
// being 21 from the record and 25 from the words.
TEST_F(Playback, FrameFactsComeFromTheParameterWordsAndTheCalibration)
{
    Collector seen;
    const VideoHandle h = playToEnd(file("scene.mp4"), seen);
    CloseInfraredVideo(h);
    std::lock_guard<std::mutex> lock(seen.mutex);
    ASSERT_EQ(seen.infos.size(), 6u);
    // The first frame takes the calibration record of its range and lens; the words of
    // the parameter line fill the rest.
    const InfraredFrameInfo& first = seen.infos[0];
    EXPECT_EQ(first.emissivity, 100);
    EXPECT_EQ(first.distance, 30);
    EXPECT_EQ(first.humidity, 60);
    EXPECT_EQ(first.reflectedTemperature, 230);
    EXPECT_EQ(first.atmosphericTemperature, 21);
    EXPECT_EQ(first.atmosphericTransmittance, 95);
    EXPECT_EQ(first.opticalTransmittance, 90);
    // Range limits are in tenths of a degree: 1500 and -200 stand for 150.0 and -20.0.
    EXPECT_EQ(first.rangeMax, 1500);
    EXPECT_EQ(first.rangeMin, -200);
    // Later frames keep their keys: no lookup, the words write the atmospheric temperature.
    EXPECT_EQ(seen.infos[1].atmosphericTemperature, 25);
    // The value found for the first frame is still there in the second, though the temperature
    // beside it has changed.
    EXPECT_EQ(seen.infos[1].atmosphericTransmittance, 95);
    // Palette index from the words, the rest -1; manual mapping 50.0 to 10.0.
    EXPECT_EQ(seen.palettes[0].paletteIndex, 5);
    EXPECT_EQ(seen.palettes[0].paletteIndexBase, -1);
    EXPECT_EQ(seen.mappings[0].manual, 1);
    EXPECT_EQ(seen.mappings[0].maxTemperature, 500);
    EXPECT_EQ(seen.mappings[0].minTemperature, 100);
}

TEST_F(Playback, StreamAttributesCarryTheCaptureTime)
{
    Collector seen;
    const VideoHandle h = playToEnd(file("scene.mp4"), seen);
    CloseInfraredVideo(h);
    std::lock_guard<std::mutex> lock(seen.mutex);
    // Without this check front() on an empty vector would be undefined behaviour rather than a
    // failed test.
    ASSERT_FALSE(seen.attributes.empty());
    const InfraredVideoAttribute& a = seen.attributes.front();
    EXPECT_EQ(a.width, kW);
    EXPECT_EQ(a.height, kH);
    EXPECT_EQ(a.word8, 0);
    EXPECT_EQ(a.word44, 10);
    const double frameRate = a.frameRate; // a packed field
    EXPECT_DOUBLE_EQ(frameRate, 25.0);
    // Microseconds: six frames at 25 per second are 6 * 40000 = 240000. One frame more or less is
    // allowed.
    EXPECT_NEAR(double(a.duration), 240000.0, 40000.0);
    // A source that has read no capture time reports the year 2000, so these values show that the
    // time came from the stream.
    EXPECT_EQ(a.year, 2023);
    EXPECT_EQ(a.month, 10);
    EXPECT_EQ(a.day, 19);
    EXPECT_EQ(a.hour, 3);
    EXPECT_EQ(a.minute, 27);
    EXPECT_EQ(a.second, 31);
    EXPECT_STREQ(a.deviceType, "KAW864");
}

// The queries run after the end of playing but before the close, so they work on the last frame
// held by the handle. With six frames counted from 0 that is frame 5, the last argument of
// sceneDegrees.
TEST_F(Playback, TemperaturesOfTheLastFrameAreThoseOfTheScene)
{
    Collector seen;
    const VideoHandle h = playToEnd(file("scene.mp4"), seen);
    // Filled with -1 so that a call which returns 0 without writing the buffer does not pass.
    std::vector<float> t(size_t(kW * kH), -1.0f);
    ASSERT_EQ(GetVideoTemperature(h, t.data()), 0);
    for (int y = 0; y < kH; y += 3)
        for (int x = 0; x < kW; x += 3)
            ASSERT_NEAR(t[size_t(y * kW + x)], sceneDegrees(x, y, 5), 0.05) << x << "," << y;
    EXPECT_NEAR(GetPointTemperatureEx(h, 10, 20), sceneDegrees(10, 20, 5), 0.05);
    EXPECT_NEAR(GetTemperatureWithY16Ex(h, 1500), 50.0, 0.05);
    // Emissivity 1 keeps the values; the given values stay for later calls.
    EXPECT_NEAR(GetAdvancedPointTemperatureEx(h, 10, 20, 1.0f, 3.0f, 60, 23.0f), sceneDegrees(10, 20, 5), 0.05);
    // The arguments repeat the values the file itself carries: 1.0, 3.0 and 23.0 are the 100, 30
    // and 230 of the first frame's facts, and 60 is the same in both. The result therefore has to
    // equal the plain temperatures.
    ASSERT_EQ(GetAdvancedVideoTemperature(h, t.data(), 1.0f, 3.0f, 60, 23.0f), 0);
    // Row 7, column 9: index 7 * 64 + 9 = 457. The point calls take x before y, the array index is
    // built from y first.
    EXPECT_NEAR(t[size_t(7 * kW + 9)], sceneDegrees(9, 7, 5), 0.05);
    // A lower emissivity raises a scene above the reflected temperature.
    EXPECT_GT(GetAdvancedPointTemperatureEx(h, 10, 20, 0.5f, 3.0f, 60, 23.0f), sceneDegrees(10, 20, 5) + 1.0);
    CloseInfraredVideo(h);
}

// Relies on the shape of the scene, which is coldest at the top left corner and warmest at the
// bottom right one. The gray values must keep that order, and the colours made through the handle
// must match those made without one.
TEST_F(Playback, GrayImagesRiseWithTheScene)
{
    Collector seen;
    const VideoHandle h = playToEnd(file("scene.mp4"), seen);
    std::vector<short> y16;
    {
        // The block ends the lock before the library is called again. The copy is also needed for
        // the type: the collector holds unsigned samples, while GetFrameGrayData takes signed
        // ones.
        std::lock_guard<std::mutex> lock(seen.mutex);
        ASSERT_FALSE(seen.irFrames.empty());
        y16.assign(seen.irFrames.back().begin(), seen.irFrames.back().end());
    }
    std::vector<unsigned char> gray(y16.size(), 0);
    float maxTemp = 0, minTemp = 0;
    ASSERT_EQ(GetFrameGrayData(h, y16.data(), gray.data(), &maxTemp, &minTemp, 0), 0);
    // Automatic range: the frame's own.
    EXPECT_NEAR(maxTemp, sceneDegrees(kW - 1, kH - 1, 5), 0.2);
    EXPECT_NEAR(minTemp, sceneDegrees(0, 0, 5), 0.2);
    EXPECT_LT(gray[0], gray[gray.size() - 1]);
    // Equal neighbours are allowed, because 8-bit gray has only 256 steps and close temperatures
    // can share one.
    for (int x = 1; x < kW; ++x)
        EXPECT_LE(gray[size_t(x - 1)], gray[size_t(x)]) << x;

    // One 32-bit word for each pixel gives the four bytes of BGRA, and lets the two results be
    // compared as plain vectors.
    std::vector<uint32_t> bgra(gray.size(), 0);
    ASSERT_EQ(ConvertGrayToBGRAEx(h, reinterpret_cast<unsigned char*>(bgra.data()), gray.data(), 0), 0);
    std::vector<uint32_t> direct(gray.size(), 0);
    // This form has no handle to ask, so size and model are passed in. They have to be those of
    // the file, or the comparison below would not be of like with like.
    ConvertGrayToBGRAStatic(direct.data(), gray.data(), kW, kH, "KAW864", 0);
    EXPECT_EQ(bgra, direct);
    CloseInfraredVideo(h);
}

// Checks the written picture twice: first by parsing its temperature block directly, then by
// opening it with the image library. An error shared by writer and reader of the library would
// slip through the second check alone.
TEST_F(Playback, ScreenshotWritesAGridImageOfTheFrame)
{
    Collector seen;
    const VideoHandle h = playToEnd(file("scene.mp4"), seen);
    const std::string lead = file("lead.jpg");
    const std::string shot = file("shot.jpg");
    ASSERT_TRUE(makeJpeg(lead, kW, kH));
    ImageAnalyser box{};
    std::snprintf(box.name, sizeof box.name, "R1");
    box.type = 3;
    // The array lives on the stack and the box only points to it, so it has to stay in scope until
    // the screenshot call has returned.
    ImagePoint points[2] = {{2, 3}, {20, 30}};
    box.pointCount = 2;
    box.points = points;
    const std::time_t before = std::time(nullptr);
    ASSERT_EQ(InfraredScreenshot(h, shot.c_str(), lead.c_str(), &box, 1), 0);
    CloseInfraredVideo(h);
    EXPECT_FALSE(fileExists(lead)); // read and deleted by the image library

    // The file itself: its temperature block holds the scene of the last frame.
    const std::vector<uint8_t> bytes = readFile(shot);
    irimage::FloatBlockData block;
    ASSERT_TRUE(irimage::parseFloatBlock(bytes.data(), bytes.size(), block));
    ASSERT_EQ(block.width, kW);
    ASSERT_EQ(block.height, kH);
    // Row 11, column 13, which is index 11 * 64 + 13 = 717.
    EXPECT_NEAR(block.temperatures[size_t(11 * kW + 13)], sceneDegrees(13, 11, 5), 0.05);
    EXPECT_EQ(block.deviceName, "KAW864");
    Json::Value json;
    ASSERT_TRUE(Json::Reader().parse(block.json, json));
    ASSERT_TRUE(json.isMember("secondary_measure_param")); // written for a set second group
    EXPECT_EQ(json["secondary_measure_param"]["emiss"].asInt(), 100);
    EXPECT_EQ(json["secondary_measure_param"]["distance"].asInt(), 30);
    EXPECT_EQ(json["secondary_measure_param"]["humidity"].asInt(), 60);
    EXPECT_EQ(json["secondary_measure_param"]["reflect_temp"].asInt(), 230);

    // Read back through the image library.
    const ImageHandle image = OpenInfraredImage(shot.c_str());
    ASSERT_NE(image, 0u);
    std::vector<float> t(size_t(kW * kH));
    ASSERT_EQ(GetImageTemperature(image, t.data()), 0);
    EXPECT_NEAR(t[size_t(40 * kW + 50)], sceneDegrees(50, 40, 5), 0.05);
    ImageAttributeParam attribute{};
    ASSERT_EQ(GetImageAttributeParam(image, &attribute), 0);
    // The local time of the screenshot, not the capture time of the video.
    std::tm local{};
    // Broken down as local time because the attribute is expected in local time; UTC could differ
    // by a year around New Year.
    localtime_r(&before, &local);
    EXPECT_EQ(attribute.year, local.tm_year + 1900);
    EXPECT_NE(attribute.year, 2023);
    int count = 0;
    ImageAnalyser* objects = GetImageAnalyserArray(image, &count);
    ASSERT_EQ(count, 1);
    EXPECT_STREQ(objects[0].name, "R1");
    EXPECT_EQ(objects[0].points[1].x, 20);
    // The points go first: their address is stored in the array that the next call frees.
    FreeImageAnalysisBuffer(objects[0].points);
    FreeImageAnalysisBuffer(objects);
    DestroyInfraredImage(image);
}

// Onto a full disk (a tmpfs of its own, the tests run as root): the screenshot fails, an older
// file of its name stays whole and nothing is left beside it.
TEST_F(Playback, AScreenshotOntoAFullDiskFailsAndKeepsTheOldFile)
{
    const std::string folder = file("full");
    ASSERT_EQ(::mkdir(folder.c_str(), 0777), 0);
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=1048576,mode=0777") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs: " << std::strerror(errno);
    // The destructor takes the mount away on each way out, including the early return of a failed
    // ASSERT. It is declared after the mount has succeeded, so a skipped test unmounts nothing.
    // MNT_DETACH lets the unmount go through even if a file in the folder is still open.
    struct Unmount {
        std::string at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{folder};
    const std::string shot = folder + "/shot.jpg";
    {
        // The old file is written and closed before the ballast, while there is still room for it.
        std::FILE* old = std::fopen(shot.c_str(), "wb");
        ASSERT_NE(old, nullptr);
        std::fputs("old", old);
        std::fclose(old);
    }
    // A ballast file takes all the room.
    std::FILE* ballast = std::fopen((folder + "/.ballast").c_str(), "wb");
    ASSERT_NE(ballast, nullptr);
    const std::string page(4096, 'b');
    // The flush after each block is what finds the full disk: fwrite alone may only fill its
    // buffer and report success. Blocks of 4096 bytes fill the 1048576 bytes of the mount after at
    // most 256 rounds.
    while (std::fwrite(page.data(), 1, page.size(), ballast) == page.size() && std::fflush(ballast) == 0) {
    }
    std::fclose(ballast);

    Collector seen;
    const VideoHandle h = playToEnd(file("scene.mp4"), seen);
    // The lead picture lies in the scratch directory, outside the full mount, so making it cannot
    // be what fails.
    const std::string lead = file("lead-full.jpg");
    ASSERT_TRUE(makeJpeg(lead, kW, kH));
    EXPECT_NE(InfraredScreenshot(h, shot.c_str(), lead.c_str(), nullptr, 0), 0);
    CloseInfraredVideo(h);
    const std::vector<uint8_t> kept = readFile(shot);
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "old");
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* e = ::readdir(dir))
            names.push_back(e->d_name);
        ::closedir(dir);
    }
    // readdir gives names in no particular order, so they are sorted before the comparison. The
    // exact list also catches a temporary file left behind by the failed write.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".", "..", ".ballast", "shot.jpg"}));
}

// A recording cut by a full disk (make_ir_video onto a tmpfs of its own that fills): the tool
// fails, an older file of the name stays whole, and the cut recording kept beside it as
// "take (2).mp4" plays here with every frame ffprobe finds in it, each the scene's, the
// temperatures of its last frame those of the scene and its length that of the frames kept.
TEST_F(Playback, ARecordingCutByAFullDiskPlaysTheFramesWritten)
{
    const std::string folder = file("cut");
    ASSERT_EQ(::mkdir(folder.c_str(), 0777), 0);
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=2097152,mode=0777") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs: " << std::strerror(errno);
    struct Unmount {
        std::string at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{folder};
    const std::string older = folder + "/take.mp4";
    ASSERT_TRUE(writeFile(older, {'o', 'l', 'd'}));
    // A ballast file leaves about 256 kB: room for some 30 of the 300 raw frames.
    std::FILE* ballast = std::fopen((folder + "/.ballast").c_str(), "wb");
    ASSERT_NE(ballast, nullptr);
    const std::string page(4096, 'b');
    for (;;) {
        // Free space is read anew before each block, and the loop ends once 262144 bytes or less
        // remain. The flush below is needed for the count to include the block just written.
        struct statvfs st {};
        ASSERT_EQ(::statvfs(folder.c_str(), &st), 0);
        if (st.f_bavail * st.f_frsize <= 256 * 1024)
            break;
        ASSERT_EQ(std::fwrite(page.data(), 1, page.size(), ballast), page.size());
        ASSERT_EQ(std::fflush(ballast), 0);
    }
    std::fclose(ballast);

    VideoSpec spec;
    spec.words = curveFamilyWords();
    spec.userData = sceneStreamJson();
    spec.frames = 300;
    // Uncompressed frames make the size predictable. One takes 64 * 48 * 2 = 6144 bytes, so 300
    // need about 1.8 MB and cannot fit into 256 kB, where fewer than 43 have room.
    spec.compression = 0;
    // The third path lies outside the small mount and takes none of its room.
    EXPECT_FALSE(makeVideo(spec, older, file("cut.y16"))) << "the tool says it failed";
    EXPECT_EQ(readFile(older), (std::vector<uint8_t>{'o', 'l', 'd'}));
    const std::string kept = folder + "/take (2).mp4";
    ASSERT_TRUE(fileExists(kept));

    const int pictures = int(probeVideoPackets(kept).size());
    int frames = 0;
    // Not each data packet is a frame: only those whose header has kind 0 count, and the others
    // are passed over.
    for (const ProbeSection& p : probeDataPackets(kept))
        frames += irHeader(p.data).kind == 0 ? 1 : 0;
    // The bounds make sure the disk filled in the middle: neither next to nothing nor the whole
    // recording was written.
    EXPECT_GT(frames, 5);
    EXPECT_LT(frames, spec.frames);
    EXPECT_GE(pictures, frames);
    // The cut may fall between a picture and its IR frame, which leaves at most one picture
    // without a partner.
    EXPECT_LE(pictures, frames + 1);

    Collector seen;
    const VideoHandle h = playToEnd(kept, seen);
    {
        std::lock_guard<std::mutex> lock(seen.mutex);
        EXPECT_EQ(seen.videoFrames, pictures);
        ASSERT_EQ(int(seen.irFrames.size()), frames);
        for (int f = 0; f < frames; ++f) {
            const std::vector<unsigned short>& frame = seen.irFrames[size_t(f)];
            ASSERT_EQ(frame.size(), size_t(kW * kH));
            for (int y = 0; y < kH; y += 7)
                for (int x = 0; x < kW; x += 5)
                    ASSERT_EQ(frame[size_t(y * kW + x)], sceneY16(x, y, f)) << "frame " << f;
        }
        ASSERT_FALSE(seen.attributes.empty());
        // Forty milliseconds for each picture kept: 30 pictures would give 1200000 microseconds. A
        // length of 300 frames would be 12000000 and fail.
        EXPECT_NEAR(double(seen.attributes.front().duration), pictures * 40000.0, 40000.0);
    }
    std::vector<float> t(size_t(kW * kH), -1.0f);
    ASSERT_EQ(GetVideoTemperature(h, t.data()), 0);
    // The last frame depends on where the disk filled, so its number is frames - 1 here instead of
    // the fixed 5 used for scene.mp4.
    for (int y = 0; y < kH; y += 3)
        for (int x = 0; x < kW; x += 3)
            ASSERT_NEAR(t[size_t(y * kW + x)], sceneDegrees(x, y, frames - 1), 0.05) << x << "," << y;
    CloseInfraredVideo(h);
}

TEST_F(Playback, NoScreenshotWithoutAnIrFrame)
{
    VideoSpec spec;
    spec.ir = false;
    spec.frames = 3;
    ASSERT_TRUE(makeVideo(spec, file("noir.mp4")));
    Collector seen;
    // With no IR stream the IR end state cannot come, so the wait is for the end of the video.
    const VideoHandle h = playToEnd(file("noir.mp4"), seen, VideoStateFinished);
    const std::string lead = file("lead2.jpg");
    ASSERT_TRUE(makeJpeg(lead, kW, kH));
    EXPECT_EQ(InfraredScreenshot(h, file("none.jpg").c_str(), lead.c_str(), nullptr, 0), -1);
    EXPECT_EQ(InfraredScreenshot(h, file("none.jpg").c_str(), nullptr, nullptr, 0), -1);
    EXPECT_EQ(InfraredScreenshot(h, nullptr, lead.c_str(), nullptr, 0), -1);
    EXPECT_FALSE(fileExists(file("none.jpg")));
    // The refused call must leave the lead picture alone; only a successful screenshot uses it up.
    EXPECT_TRUE(fileExists(lead));
    // No frame, no temperatures.
    std::vector<float> t(size_t(kW * kH));
    EXPECT_EQ(GetVideoTemperature(h, t.data()), -1);
    EXPECT_EQ(GetAdvancedVideoTemperature(h, t.data(), 0.9f, 1.0f, 50, 20.0f), -1);
    CloseInfraredVideo(h);
}

} // namespace
