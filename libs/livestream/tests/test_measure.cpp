// Per-model measurement: the model factory, the radiance table, the curve classes' gain and
// emissivity steps, the Hux87+ model and the frame holder's temperature queries.
#include "frame_measure_data.h"
#include "hucal_measure.h"
#include "live_measure_factory.h"

#include "base_measure.h"
#include "curve_converters.h"
#include "fta412_measure.h"
#include "mozel_nvx_measure.h"
#include "owa396g_measure.h"
#include "radiance_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

using namespace livestream;

namespace {

// Builds a zeroed header with the model name at its start and the size in words 5 and 6. The zeros
// after the name end it, so the name must be shorter than the header.
std::vector<uint8_t> headerFor(const std::string &model, int32_t width, int32_t height)
{
    std::vector<uint8_t> header(kFrameHeaderSize, 0);
    std::memcpy(header.data(), model.data(), model.size());
    setWordAt(header.data(), 5, width);
    setWordAt(header.data(), 6, height);
    return header;
}

// The block carries its own width and height in words 0 and 1, apart from those of the header; one
// test below makes the two differ on purpose.
std::vector<uint8_t> blockOf(int32_t width, int32_t height)
{
    std::vector<uint8_t> block(kMeasureBlockSize, 0);
    setWordAt(block.data(), 0, width);
    setWordAt(block.data(), 1, height);
    return block;
}

// Curve value i at index i (tenths of a degree).
std::vector<uint16_t> rampCurve(size_t count)
{
    // With value i at index i a returned temperature tells which index was looked up: 128.5
    // degrees means index 1285. The values are 16 bits wide, which holds for the lengths used
    // here, at most 30000.
    std::vector<uint16_t> curve(count);
    for (size_t i = 0; i < count; ++i)
        curve[i] = uint16_t(i);
    return curve;
}

} // namespace

// Checks for each name both the class that is created and the line written to stderr on the way.
// An unknown name is no error: it gets the VX652 class and a trace of its own.
TEST(LiveMeasureFactory, ModelsPickTheirClassAndTrace)
{
    struct Case {
        const char *model;
        // Held by reference because type_info objects cannot be copied.
        const std::type_info &type;
        const char *trace;
    };
    // The trace need not repeat the name that was asked for: WN206A reports WN396A, and VX652NH
    // reports VX818P. Class and text are therefore listed separately.
    const Case cases[] = {
        {"Hux87+", typeid(HucalMethodMeasure), "MeasureDevice:Hux87+\n"},
        {"VX652P", typeid(VX652Measure), "MeasureDevice:VX652P--VX652\n"},
        {"VX652T", typeid(VX412Measure), "MeasureDevice:VX652T--VX412\n"},
        {"VX652NH", typeid(VX412Measure), "MeasureDevice:VX818P--VX412\n"},
        {"WN206A", typeid(WN412MMeasure), "MeasureDevice:WN396A--WN412M\n"},
        {"WN413", typeid(WN412Measure), "MeasureDevice:WN413--WN412\n"},
        {"JO172V", typeid(WN412MMeasure), "MeasureDevice:JO172V-WN412M\n"},
        {"DQE5", typeid(VXDQE5Measure), "MeasureDevice:DQE5\n"},
        {"DQE818", typeid(VX412Measure), "MeasureDevice:DQE818-VX412\n"},
        {"640*480-KAEPZ", typeid(NVX652Measure), "MeasureDevice:NewVX 640*480\n"},
        {"KAE616", typeid(NVX652Measure), "MeasureDevice:NewVX 640*480\n"},
        {"KAE818-Z", typeid(NVX412Measure), "MeasureDevice:NewVX 384*288\n"},
        {"WN652NH", typeid(WN652NHMeasure), "MeasureDevice:WN652NH\n"},
        {"OWa268G", typeid(OWa396GMeasure), "MeasureDevice:OWa396G\n"},
        {"FTA412-D", typeid(FTA412Measure), "MeasureDevice:FTA412\n"},
        // Names of the file library's list that this list does not have, and near misses.
        {"VX412M", typeid(VX652Measure), "MeasureDevice:UnknownDevice\n"},
        {"640*480-KAPZ", typeid(VX652Measure), "MeasureDevice:UnknownDevice\n"},
        {"vx652", typeid(VX652Measure), "MeasureDevice:UnknownDevice\n"},
        {"", typeid(VX652Measure), "MeasureDevice:UnknownDevice\n"},
    };
    for (const Case &c : cases) {
        // The capture has to be running before the object is created, because the trace is written
        // during creation. It is ended in each round, as only one capture can be active at a time.
        testing::internal::CaptureStderr();
        const std::unique_ptr<baseMeasure> measure = createLiveMeasure(c.model);
        const std::string written = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(measure) << c.model;
        // typeid looks through the base reference at the object's real class, so a derived class
        // is not mistaken for its base.
        EXPECT_EQ(typeid(*measure), c.type) << c.model;
        EXPECT_EQ(written, c.trace) << c.model;
    }
}

// The rows in which this library's table and the file library's differ, each as its own
// library names the model: "640*480-KAEPZ" here, "640*480-KAPZ" there; MOZEL only there;
// DQE818 in both.
TEST(LiveMeasureFactory, RowsThatDifferFromTheFileLibrary)
{
    struct Case {
        const char *model;
        const std::type_info &type;
        const char *trace;
    };
    const Case cases[] = {
        {"640*480-KAEPZ", typeid(NVX652Measure), "MeasureDevice:NewVX 640*480\n"},
        {"640*480-KAPZ", typeid(VX652Measure), "MeasureDevice:UnknownDevice\n"},
        {"MOZEL", typeid(VX652Measure), "MeasureDevice:UnknownDevice\n"},
        {"DQE818", typeid(VX412Measure), "MeasureDevice:DQE818-VX412\n"},
        {"Hux87+", typeid(HucalMethodMeasure), "MeasureDevice:Hux87+\n"},
    };
    for (const Case &c : cases) {
        testing::internal::CaptureStderr();
        const std::unique_ptr<baseMeasure> measure = createLiveMeasure(c.model);
        // Ends the capture and discards the text; here the trace is compared through
        // liveMeasureTrace instead.
        testing::internal::GetCapturedStderr();
        ASSERT_TRUE(measure) << c.model;
        EXPECT_EQ(typeid(*measure), c.type) << c.model;
        EXPECT_EQ(liveMeasureTrace(c.model), c.trace) << c.model;
    }
}

// Pins the table at chosen indexes and checks the order of the rest. Values are tenths of a
// degree: -450 is -45.0 and 21000 is 2100.0.
TEST(LiveRadianceTable, KeepsTheKnownPointsAndRises)
{
    const RadianceTable &table = longRadianceTable();
    ASSERT_EQ(table.size(), 40960);
    // The pairs around both ends show the flat parts: -450 from index 0 to 1811, and 21000 from
    // 40049 to the last entry.
    const struct {
        int32_t index;
        int16_t value;
    } points[] = {{0, -450},     {1811, -450},    {1896, 0},       {2282, 1000},    {2939, 2000},
                  {6123, 5000},  {13471, 10000},  {22657, 15000},  {35970, 20000},  {40049, 21000},  {40959, 21000}};
    for (const auto &p : points)
        EXPECT_EQ(table.at(p.index), p.value) << "index " << p.index;
    // Equal neighbours are allowed because of the flat ends; a falling step stops the test at its
    // first index.
    for (int32_t i = 1; i < table.size(); ++i)
        ASSERT_LE(table.at(i - 1), table.at(i)) << "index " << i;
}

// Sets one humidity in the block and asks with another. Whether the cached gain is used or a new
// one is computed, the result may depend only on the humidity of the query.
TEST(LiveCurveClasses, HumidityGainScalesTheCurveIndex)
{
    // Word 13 = 1000: gain 12.857143 at humidity 70 and 12.673469 at humidity 20.
    struct Case {
        int32_t blockHumidity;
        int32_t humidity;
        float expected;
    };
    const Case cases[] = {
        {70, 70, 128.5f}, // the cached gain: trunc(100 x 12.857143) = 1285
        {70, 20, 126.7f}, // recomputed: trunc(100 x 12.673469) = 1267
        {20, 20, 126.7f},
        {20, 70, 128.5f},
    };
    for (const char *model : {"KAE412", "KAE616", "FTA412"}) {
        for (const Case &c : cases) {
            FrameMeasureData frame;
            std::vector<uint8_t> block = blockOf(4, 4);
            setWordAt(block.data(), 4, c.blockHumidity);
            // Word 10 is one below the reference index, so -1 means index 0 and the looked-up
            // index is the scaled Y16 value alone.
            setWordAt(block.data(), 10, -1);
            setWordAt(block.data(), 13, 1000);
            frame.setHeader(headerFor(model, 4, 4).data());
            frame.setMeasureBlock(block.data());
            const std::vector<uint16_t> curve = rampCurve(4000);
            frame.setCurve(curve.data(), curve.size());
            // Called after header, block and curve have been set, so that the gain is worked out
            // from the words above.
            ASSERT_TRUE(frame.applyParameters());
            EXPECT_FLOAT_EQ(frame.measure()->y16ToCurveTemp(100, 1.0f, 0.0f, c.humidity, 0.0f), c.expected)
                << model << " block humidity " << c.blockHumidity << " query " << c.humidity;
        }
    }
}

// Fixes the curve temperature at 30.0 and varies emissivity and reflected temperature, so that a
// change in the result comes from the radiance step alone.
TEST(LiveCurveClasses, EmissivityThroughTheRadianceTable)
{
    // Curve value i at index i; with word 13 = 0 every Y16 value looks up the reference index
    // 300, the curve temperature 30.0.
    FrameMeasureData frame;
    std::vector<uint8_t> block = blockOf(2, 1);
    // Word 2 is the emissivity in percent, word 4 the humidity, word 5 the distance in tenths of a
    // metre and word 6 the reflected temperature in tenths of a degree: 100 %, 70, 1.0 m and 25.0
    // degrees.
    setWordAt(block.data(), 2, 100);
    setWordAt(block.data(), 4, 70);
    setWordAt(block.data(), 5, 10);
    setWordAt(block.data(), 6, 250);
    setWordAt(block.data(), 10, 299); // reference index 300
    setWordAt(block.data(), 13, 0);
    frame.setHeader(headerFor("KAE412", 2, 1).data());
    frame.setMeasureBlock(block.data());
    const std::vector<uint16_t> curve = rampCurve(4000);
    frame.setCurve(curve.data(), curve.size());
    ASSERT_TRUE(frame.applyParameters());
    // Emissivity 1.0 skips the step: the curve temperature 30.0 stays.
    EXPECT_FLOAT_EQ(frame.valueTemperature(0, 1.0f, 1.0f, 70, 25.0f), 30.0f);
    // Emissivity 0.005 (below 1 %) gives the table's last entry.
    EXPECT_FLOAT_EQ(frame.valueTemperature(0, 0.005f, 1.0f, 70, 25.0f), 2100.0f);
    // A reflected temperature of 1950.0 degrees lies beyond index 32767 of the table; the
    // correction still gives a finite temperature below the curve temperature's object value.
    const float hot = frame.valueTemperature(0, 0.5f, 1.0f, 70, 1950.0f);
    EXPECT_TRUE(std::isfinite(hot));
    EXPECT_LT(hot, 30.0f);
    // -1000.0 takes the reflected temperature of word 6 (25.0).
    EXPECT_FLOAT_EQ(frame.valueTemperature(0, 0.5f, 1.0f, 70, -1000.0f),
                    frame.valueTemperature(0, 0.5f, 1.0f, 70, 25.0f));
}

// Puts one parameter of the block out of range at a time. The result must be -1.0 and not a
// temperature computed from the bad value.
TEST(LiveOWaMeasure, ParametersOutOfRangeGiveMinusOne)
{
    struct Case {
        int word;
        int32_t value;
    };
    // The rows try both ends where there are two: a distance of 0.4 m and 500.1 m, an emissivity
    // of 0 % and 101 %, a reflected temperature of -40.1 and 2000.1 degrees. Humidity is tried
    // only above its end, with 101.
    const Case cases[] = {{5, 4}, {5, 5001}, {2, 0}, {2, 101}, {4, 101}, {6, -401}, {6, 20001}};
    for (const Case &c : cases) {
        FrameMeasureData frame;
        std::vector<uint8_t> block = blockOf(2, 1);
        setWordAt(block.data(), 2, 95);
        setWordAt(block.data(), 4, 50);
        setWordAt(block.data(), 5, 20);
        setWordAt(block.data(), 6, 250);
        setWordAt(block.data(), 162, 100);
        // Overwrites one of the sound values set just before, so each round has a single cause for
        // the refusal.
        setWordAt(block.data(), c.word, c.value);
        frame.setHeader(headerFor("OWa396G", 2, 1).data());
        frame.setMeasureBlock(block.data());
        const std::vector<uint16_t> curve = rampCurve(16384);
        frame.setCurve(curve.data(), curve.size());
        ASSERT_TRUE(frame.applyParameters());
        // The arguments -1 and -1000 mean that the block's own words are to be used. With real
        // values here the bad word would be passed over.
        EXPECT_FLOAT_EQ(frame.valueTemperature(1000, -1.0f, -1.0f, -1, -1000.0f), -1.0f)
            << "word " << c.word << " = " << c.value;
    }
}

namespace {

// Hux87+ block whose detector model maps a Y16 value onto the same curve index: K0 = K1 = K2
// = 0, K3 = 1 (word 153 = 100), K4 = 1 (words 152 = 10000, 13 = 100), reference index 0;
// the distance step keeps the temperature (word 17 = 10000) and word 162 = 100 divides by 1.
std::vector<uint8_t> huxBlock()
{
    std::vector<uint8_t> block = blockOf(2, 1);
    // 95 %, humidity 60, 2.0 m and 22.0 degrees. The query below passes the same values except
    // where a row changes them, so the correction steps stay out of the plain rows.
    setWordAt(block.data(), 2, 95);
    setWordAt(block.data(), 4, 60);
    setWordAt(block.data(), 5, 20);
    setWordAt(block.data(), 6, 220);
    setWordAt(block.data(), 13, 100);
    setWordAt(block.data(), 17, 10000);
    setWordAt(block.data(), 152, 10000);
    setWordAt(block.data(), 153, 100);
    setWordAt(block.data(), 154, 1);
    setWordAt(block.data(), 162, 100);
    return block;
}

} // namespace

// Runs the forward calculation on numbers small enough to follow by hand. The tenth lost in the
// plain row, 49.9 for curve value 500, comes from cutting off the fraction twice.
TEST(LiveHucalMeasure, DetectorModelAndCorrections)
{
    struct Case {
        const char *what;
        // The block word this row changes, or -1 to leave the block as huxBlock built it. For the
        // offset row, 499 + 15 = 514 gives 51.4 degrees.
        int word;
        int32_t value;
        int32_t y16;
        float emissivity;
        float reflected;
        float expected;
    };
    const Case cases[] = {
        // Tk = trunc(500 + 2731.5) = 3231; o = trunc(3231 - 2731.5) = 499.
        {"plain", -1, 0, 500, 0.95f, 22.0f, 49.9f},
        {"offset word 35", 35, 15, 500, 0.95f, 22.0f, 51.4f},
        // k = 200: o = trunc(499 / 2) = 249.
        {"transmittance 200", 162, 200, 500, 0.95f, 22.0f, 24.9f},
        // k below 0 leaves o.
        {"transmittance -1", 162, -1, 500, 0.95f, 22.0f, 49.9f},
        // Emissivity quadratic: word 149 = 1000 with the rest 0 keeps o at another emissivity.
        {"emissivity step identity", 149, 1000, 500, 0.9f, 22.0f, 49.9f},
        // Reflected 0.0 at emissivity 1: q = 1.122 - 0.7211 + 0.3561 + 0.2353 = 0.9923;
        // o = trunc(499 - 0.0077 x 0 / q) = 499.
        {"reflected zero", 149, 1000, 500, 1.0f, 0.0f, 49.9f},
        // Humidity 60 keeps the index; index 20000 is clamped to 16383 of the 16384 entries:
        // Tk = trunc(16383 + 2731.5) = 19114, o = trunc(19114 - 2731.5) = 16382.
        {"clamped index", -1, 0, 20000, 0.95f, 22.0f, 1638.2f},
    };
    for (const Case &c : cases) {
        FrameMeasureData frame;
        std::vector<uint8_t> block = huxBlock();
        // The test for -1 is needed, as that index would write in front of the block.
        if (c.word >= 0)
            setWordAt(block.data(), c.word, c.value);
        frame.setHeader(headerFor("Hux87+", 2, 1).data());
        frame.setMeasureBlock(block.data());
        const std::vector<uint16_t> curve = rampCurve(16384);
        frame.setCurve(curve.data(), curve.size());
        ASSERT_TRUE(frame.applyParameters());
        // The results are whole tenths, so a tolerance of 0.0001 only absorbs the float division
        // and still catches an index that is off by one.
        EXPECT_NEAR(frame.valueTemperature(uint16_t(c.y16), c.emissivity, 2.0f, 60, c.reflected), c.expected, 1e-4)
            << c.what;
    }
}

// Turns a Y16 value into a temperature and back. Both inverse functions have to agree, and a block
// that is out of range must give -1.
TEST(LiveHucalMeasure, InverseFindsTheY16BackAndRefusesBadInput)
{
    FrameMeasureData frame;
    std::vector<uint8_t> block = huxBlock();
    frame.setHeader(headerFor("Hux87+", 2, 1).data());
    frame.setMeasureBlock(block.data());
    const std::vector<uint16_t> curve = rampCurve(16384);
    frame.setCurve(curve.data(), curve.size());
    ASSERT_TRUE(frame.applyParameters());
    for (int16_t y16 : {int16_t(100), int16_t(500), int16_t(3000)}) {
        // The arguments -1 and -1000 select the block's own parameters. The inverse gets zeros for
        // them and must still arrive at the same value.
        const float t = frame.valueTemperature(uint16_t(y16), -1.0f, -1.0f, -1, -1000.0f);
        const int16_t back = frame.measure()->tempToY16(t, 0, 0, 0, 0);
        // One count of difference is allowed, because the forward way cuts off fractions.
        EXPECT_NEAR(back, y16, 1) << y16;
        EXPECT_EQ(frame.measure()->tempToY16Reverse(t, 0, 0, 0, 0), back);
    }
    // Words are 4 bytes with the low byte first, so byte 20 is the low byte of word 5. The word
    // was 20, its upper bytes are 0, and it now reads 4.
    block[4 * 5] = 4; // distance word 0.4 m: out of range
    frame.setMeasureBlock(block.data());
    frame.applyParameters();
    EXPECT_EQ(frame.measure()->tempToY16(30.0f, 0, 0, 0, 0), -1);
}

// Two separate causes, a curve that was never set and a divisor of zero, both give 0.0 instead of
// an infinite or undefined number. The inverse answers -1 in the second case.
TEST(LiveHucalMeasure, MissingCalibrationOrVanishingDivisorGivesZero)
{
    FrameMeasureData noCurve;
    noCurve.setHeader(headerFor("Hux87+", 2, 1).data());
    noCurve.setMeasureBlock(huxBlock().data());
    noCurve.applyParameters();
    EXPECT_FLOAT_EQ(noCurve.valueTemperature(500, 0.95f, 2.0f, 60, 22.0f), 0.0f);

    // K3 = 0 and word 145 = 0: the detector divisor vanishes.
    FrameMeasureData frame;
    std::vector<uint8_t> block = huxBlock();
    setWordAt(block.data(), 153, 0);
    frame.setHeader(headerFor("Hux87+", 2, 1).data());
    frame.setMeasureBlock(block.data());
    const std::vector<uint16_t> curve = rampCurve(16384);
    frame.setCurve(curve.data(), curve.size());
    frame.applyParameters();
    EXPECT_FLOAT_EQ(frame.valueTemperature(500, 0.95f, 2.0f, 60, 22.0f), 0.0f);
    EXPECT_EQ(frame.measure()->tempToY16(30.0f, 0, 0, 0, 0), -1);
}

// Adds the needed parts one by one. Without a header there is no measure object, with the header
// alone the block is still missing, and with both the frame query returns 1, even without a curve.
TEST(LiveFrameMeasureData, QueriesNeedMeasureObjectAndBlock)
{
    FrameMeasureData frame;
    // One float for each pixel of the 2 by 2 frame; the caller has to provide the room.
    std::vector<float> out(4, 7.0f);
    EXPECT_EQ(frame.frameTemperatures(out.data(), -1, -1, -1, -1000), -1);
    EXPECT_FLOAT_EQ(frame.pointTemperature(0, 0, -1, -1, -1, -1000), kNoTemperature);
    frame.setHeader(headerFor("KAE412", 2, 2).data());
    EXPECT_FLOAT_EQ(frame.valueTemperature(100, -1, -1, -1, -1000), kNoTemperature);
    frame.setMeasureBlock(blockOf(2, 2).data());
    EXPECT_EQ(frame.frameTemperatures(out.data(), -1, -1, -1, -1000), 1);
}

TEST(LiveFrameMeasureData, WholeFrameMatchesPointsAndOutsideIsValue0x8000)
{
    // The measure block is wider than the header and the copy: the extra column and row are
    // taken as 0x8000 and converted like any other value.
    FrameMeasureData frame;
    std::vector<uint8_t> block = blockOf(4, 3);
    setWordAt(block.data(), 2, 95);
    setWordAt(block.data(), 4, 70);
    setWordAt(block.data(), 5, 10);
    setWordAt(block.data(), 6, 250);
    setWordAt(block.data(), 10, -1);
    setWordAt(block.data(), 13, 1000);
    // The header says 3 by 2, the block 4 by 3. The Y16 copy below has the header's 6 values,
    // while the output follows the block with 12.
    frame.setHeader(headerFor("KAE616", 3, 2).data());
    frame.setMeasureBlock(block.data());
    const std::vector<uint16_t> curve = rampCurve(30000);
    frame.setCurve(curve.data(), curve.size());
    const std::vector<uint16_t> y16 = {100, 200, 300, 400, 500, 600};
    frame.setY16(y16.data(), y16.size());
    ASSERT_TRUE(frame.applyParameters());

    std::vector<float> out(12, 0.0f);
    ASSERT_EQ(frame.frameTemperatures(out.data(), -1.0f, -1.0f, -1, -1000.0f), 1);
    const float outside = frame.valueTemperature(0x8000, -1.0f, -1.0f, -1, -1000.0f);
    EXPECT_NE(outside, kNoTemperature);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            const float point = frame.pointTemperature(x, y, -1.0f, -1.0f, -1, -1000.0f);
            // The two arrays have different row lengths. Pixel x 1, y 1 is out[1 x 4 + 1 = 5] but
            // comes from y16[1 x 3 + 1 = 4], the value 500.
            EXPECT_FLOAT_EQ(out[size_t(y * 4 + x)], point) << x << "," << y;
            if (x >= 3 || y >= 2) {
                EXPECT_FLOAT_EQ(point, outside) << x << "," << y;
            } else {
                EXPECT_FLOAT_EQ(point, frame.valueTemperature(y16[size_t(y * 3 + x)], -1, -1, -1, -1000));
            }
        }
    }
    // A short copy: pixels beyond it are outside too.
    frame.setY16(y16.data(), 4);
    // Pixel x 2, y 1 is index 5 and lies past the 4 values given, although it is within the
    // header's size.
    EXPECT_FLOAT_EQ(frame.pointTemperature(2, 1, -1.0f, -1.0f, -1, -1000.0f), outside);
}

// The class is chosen when the first header arrives. A later header with another model changes the
// name but not the measure object, so a new model needs release() first.
TEST(LiveFrameMeasureData, MeasureObjectKeepsTheFirstHeadersClass)
{
    FrameMeasureData frame;
    // Keeps the trace of the object's creation out of the test output.
    testing::internal::CaptureStderr();
    frame.setHeader(headerFor("Hux87+", 2, 1).data());
    frame.setHeader(headerFor("KAE412", 2, 1).data());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(typeid(*frame.measure()), typeid(HucalMethodMeasure));
    EXPECT_EQ(frame.modelName(), "KAE412");
    frame.release();
    EXPECT_EQ(frame.measure(), nullptr);
    EXPECT_EQ(frame.header(), nullptr);
}
