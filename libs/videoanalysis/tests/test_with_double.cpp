// The exports on real files with a stand-in thermometry library that records its calls:
// which thermometry function each export uses, the measure values it hands over, a failed
// thermometry open and a close while a call runs.
#include "collector.h"
#include "recording.h"
#include "thermometry_double.h"
#include "video_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

// The recordings are made once and shared by the tests, while each test opens its own handle on
// them. The log of calls is one object for the whole process, so SetUp clears what the previous
// test left in it.
class WithDouble : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dir = new ScratchDir;
        // One spec serves the three files: words and userData carry over, and only the device name
        // changes from the second file on. A failed ASSERT leaves this function at once, so the
        // files after it are not made.
        VideoSpec spec;
        spec.words = curveFamilyWords();
        spec.userData = sceneStreamJson();
        ASSERT_TRUE(makeVideo(spec, dir->file("curve.mp4")));
        spec.device = "QV-SIM";
        ASSERT_TRUE(makeVideo(spec, dir->file("plain.mp4")));
        spec.device = "FAIL-OPEN";
        ASSERT_TRUE(makeVideo(spec, dir->file("fail.mp4")));
    }
    static void TearDownTestSuite()
    {
        delete dir;
        dir = nullptr;
    }
    void SetUp() override { thermometryLog().reset(); }

    // Returns once playback has reported its finished state, with the handle still open for the
    // caller to query and close. Tests that compare recorded calls reset the log after this, so
    // that what opening and playing recorded is not counted.
    VideoHandle play(const std::string& name, Collector& seen)
    {
        const InfraredVideoCallbacks cb = seen.callbacks();
        const VideoHandle h = OpenInfraredVideo(dir->file(name).c_str(), 0, &cb);
        EXPECT_NE(h, 0u);
        EXPECT_TRUE(seen.waitForState(IrStateFinished));
        return h;
    }

    // Returns a copy taken under the lock, so the caller can compare it while other threads go on
    // recording. The mutex is not recursive: do not call this while holding it.
    static std::vector<std::string> calls()
    {
        std::lock_guard<std::mutex> lock(thermometryLog().mutex);
        return thermometryLog().calls;
    }

    static ScratchDir* dir;
};

ScratchDir* WithDouble::dir = nullptr;

TEST_F(WithDouble, EachExportMakesTheFrameCurrentFirst)
{
    Collector seen;
    const VideoHandle h = play("curve.mp4", seen);
    std::vector<float> t(64 * 48);
    std::vector<short> y16(64 * 48, 1500);
    std::vector<unsigned char> out(64 * 48 * 3);
    float maxT = 50, minT = 10, bar = 0;
    thermometryLog().reset();
    ASSERT_EQ(GetVideoTemperature(h, t.data()), 0);
    EXPECT_EQ(GetPointTemperatureEx(h, 2, 3), 5.0f);
    EXPECT_EQ(GetTemperatureWithY16Ex(h, 300), 30.0f);
    EXPECT_TRUE(GetTJ46HeighBarByHandle(h, 1000, &bar));
    EXPECT_EQ(bar, 0.5f);
    ASSERT_EQ(GetFrameRgbData(h, y16.data(), 10, out.data(), &maxT, &minT), 0);
    // The five exports give five pairs in call order. The whole list is compared, so an extra,
    // missing or swapped call fails too.
    EXPECT_EQ(calls(), (std::vector<std::string>{
                           "SetThermometryInfoEx", "GetTemperatureMatrixFast", // KAW864: group 3
                           "SetThermometryInfoEx", "GetTemperatureByPoint",
                           "SetThermometryInfoEx", "GetTemperatureWithY16Value",
                           "SetThermometryInfoEx", "GetTJ46HeightBar",
                           "SetThermometryInfoEx", "ImageMappingByY16ToRgb"}));
    {
        // The block releases the lock before CloseInfraredVideo, which leads to CloseThermometry
        // taking the same mutex.
        std::lock_guard<std::mutex> lock(thermometryLog().mutex);
        // The count covers the image alone, 64 x 48 = 3072 values; with the 7 parameter rows it
        // would be 3520.
        for (uint32_t count : thermometryLog().infoY16Counts)
            EXPECT_EQ(count, 64u * 48u);
    }
    // mappingResult is still 1 here, so the -1 comes from the library's own argument check and not
    // from the mapping function.
    EXPECT_EQ(GetFrameRgbData(h, y16.data(), 0, out.data(), &maxT, &minT), -1);
    EXPECT_EQ(GetFrameGrayData(h, nullptr, out.data(), &maxT, &minT, 1), -1);
    CloseInfraredVideo(h);

    // Other models take the per-pixel matrix.
    Collector plain;
    const VideoHandle p = play("plain.mp4", plain);
    thermometryLog().reset();
    ASSERT_EQ(GetVideoTemperature(p, t.data()), 0);
    EXPECT_EQ(calls(), (std::vector<std::string>{"SetThermometryInfoEx", "GetTemperatureMatrix"}));
    CloseInfraredVideo(p);
}

TEST_F(WithDouble, GrayMappingRangeAndResult)
{
    Collector seen;
    const VideoHandle h = play("curve.mp4", seen);
    std::vector<short> y16(64 * 48, 1500);
    std::vector<unsigned char> gray(64 * 48);
    float maxT = 50, minT = 10;
    // Only range 1 maps with autoRange off; 0 and 2 both turn it on. A mapping result of 1 becomes
    // 0 for the caller, while 0 and -1 both become -1.
    const struct {
        int range;
        bool autoRange;
        int mapping;
        int result;
    } cases[] = {{1, false, 1, 0}, {0, true, 1, 0}, {2, true, 1, 0}, {1, false, 0, -1}, {0, true, -1, -1}};
    for (const auto& c : cases) {
        thermometryLog().mappingResult = c.mapping;
        EXPECT_EQ(GetFrameGrayData(h, y16.data(), gray.data(), &maxT, &minT, c.range), c.result) << c.range;
        EXPECT_EQ(thermometryLog().lastAutoRange, c.autoRange) << c.range;
    }
    CloseInfraredVideo(h);
}

TEST_F(WithDouble, AdvancedValuesBecomeTheMeasureGroup)
{
    Collector seen;
    const VideoHandle h = play("curve.mp4", seen);
    thermometryLog().reset();
    // Halves round away from zero.
    EXPECT_EQ(GetAdvancedPointTemperatureEx(h, 3, 4, 0.875f, 2.25f, 40, -2.25f), 12.0f);
    // 0.875 x 100 = 87.5 becomes 88, 2.25 x 10 = 22.5 becomes 23 and -22.5 becomes -23. Both
    // inputs are exact in binary, so these are true halves. The result 12 is 3 x 4 from the
    // advanced function; the plain one would give 7.
    EXPECT_EQ(GetAdvancedPointTemperatureEx(h, 3, 4, 0.875f, 2.25f, 40, -2.25f), 12.0f);
    // A plain query after the advanced ones still hands over their measure values, which is why
    // the loop below checks three entries and not two.
    EXPECT_EQ(GetPointTemperatureEx(h, 1, 1), 2.0f);
    std::vector<float> t(64 * 48);
    ASSERT_EQ(GetAdvancedVideoTemperature(h, t.data(), 0.5f, 1.0f, 30, 20.0f), 0);
    // 200 / 100 = 2 marks the advanced function; the plain one would return 20.
    EXPECT_EQ(GetAdvancedTemperatureWithY16Ex(h, 200, 0.5f, 1.0f, 30, 20.0f), 2.0f);
    CloseInfraredVideo(h);
    // Taken only after the close, which needs this mutex itself, and held to the end because infos
    // is a reference into the log.
    std::lock_guard<std::mutex> lock(thermometryLog().mutex);
    const std::vector<VideoMeasureParam>& infos = thermometryLog().infos;
    // One entry for each query above: two advanced points, the plain point, the matrix and the Y16
    // value.
    ASSERT_EQ(infos.size(), 5u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(infos[i].emissivity, 88) << i;
        EXPECT_EQ(infos[i].distance, 23) << i;
        EXPECT_EQ(infos[i].humidity, 40) << i;
        EXPECT_EQ(infos[i].reflectedTemperature, -23) << i;
        EXPECT_EQ(infos[i].atmosphericTransmittance, 95) << i; // the rest of the group stays
    }
    // 0.5 x 100 = 50 for the emissivity of the matrix query, and 20.0 x 10 = 200 for the reflected
    // temperature of the Y16 query.
    EXPECT_EQ(infos[3].emissivity, 50);
    EXPECT_EQ(infos[4].reflectedTemperature, 200);
}

TEST_F(WithDouble, AFailedThermometryOpenReportsTheFailedState)
{
    Collector seen;
    const InfraredVideoCallbacks cb = seen.callbacks();
    EXPECT_EQ(OpenInfraredVideo(dir->file("fail.mp4").c_str(), 0, &cb), 0u);
    const std::vector<int> states = seen.statesSnapshot();
    // With at least four entries the two checked at the front and the two at the back are
    // different ones, and size() - 2 cannot wrap around. What lies between them is left open.
    ASSERT_GE(states.size(), 4u);
    EXPECT_EQ(states[0], 2);
    EXPECT_EQ(states[1], 7);
    EXPECT_EQ(states[states.size() - 2], 0);
    EXPECT_EQ(states.back(), 5);
    // No stop is reported in between, and nothing after the failure.
    EXPECT_EQ(std::count(states.begin(), states.end(), 1), 0);
}

TEST_F(WithDouble, CloseWaitsForACallOnTheSameHandle)
{
    Collector seen;
    // This has to be the plain file: holdMatrix stops GetTemperatureMatrix only, and curve.mp4
    // would take the fast matrix, which does not wait.
    const VideoHandle h = play("plain.mp4", seen);
    thermometryLog().reset();
    thermometryLog().holdMatrix = true;
    std::vector<float> t(64 * 48);
    // Starts at a value other than 0, so the 0 expected at the end must have come from the call.
    std::atomic<int> result{99};
    std::thread caller([&] { result = GetVideoTemperature(h, t.data()); });
    ASSERT_TRUE(thermometryLog().waitForMatrix());
    std::atomic<bool> closed{false};
    std::thread closer([&] {
        CloseInfraredVideo(h);
        closed = true;
    });
    // The handle is gone for new calls at once, the running one goes on.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // A format of 0 shows that the handle is no longer found. The deadline turns a close that
    // never gets that far into a failed check instead of a hang.
    while (GetInfraredStreamFormat(h) != 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    EXPECT_EQ(GetInfraredStreamFormat(h), 0);
    EXPECT_FALSE(closed.load());
    const std::vector<std::string> during = calls();
    // The thermometry object must outlive the query that is using it.
    EXPECT_EQ(std::count(during.begin(), during.end(), "CloseThermometry"), 0);
    thermometryLog().release();
    caller.join();
    closer.join();
    EXPECT_EQ(result.load(), 0);
    EXPECT_TRUE(closed.load());
    const std::vector<std::string> after = calls();
    // Closing this one handle closes two thermometry objects. The log was reset after playback and
    // held no close during the query, so both came after the release.
    EXPECT_EQ(std::count(after.begin(), after.end(), "CloseThermometry"), 2);
}

} // namespace
