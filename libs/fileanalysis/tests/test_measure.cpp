// Temperatures and 8-bit images of radiometric JPEGs written by the library's own writer and
// of record frames, against the converters and mappings built directly.
#include "measure_fixture.h"

#include "base_measure.h"
#include "detail_mapping.h"
#include "range_mapping.h"

#include <cmath>
#include <cstring>

using namespace fixture;

namespace {

constexpr int kW = 32;
constexpr int kH = 24;

class MeasureTest : public LibraryTest {
protected:
    // Writes and opens a radiometric file of the model; the measure record is kept.
    void openScene(const std::string& model, const MeasureSpec& spec = MeasureSpec{kW, kH},
                   bool withInvalid = false)
    {
        record = measureRecord(spec);
        y16 = sceneFrame(spec.width, spec.height, 4, withInvalid);
        const std::string path = tmp.path("scene.jpg");
        writeRadiometric(path, model, record, tenthsCurve(), y16);
        ASSERT_EQ(openFile(path.c_str()), 2);
        measurePart.assign(652, 0);
        ASSERT_EQ(getFileMeasureParamInfo(measurePart.data()), 1);
    }

    int16_t value(int x, int y) const { return int16_t(y16[size_t(y * kW + x)]); }

    Bytes record;
    Bytes measurePart;
    std::vector<uint16_t> y16;
};

} // namespace

TEST_F(MeasureTest, FileTemperaturesAreTheConvertersOwn)
{
    for (const char* model : {"384*288-D", "KAE616", "VX652", "VX412", "OWa396G", "MOZEL", "WN652NH", "T3"}) {
        SCOPED_TRACE(model);
        openScene(model);
        ASSERT_EQ(startMeasure(), 1);
        std::unique_ptr<baseMeasure> direct = directConverter(model, measurePart.data(), tenthsCurve());

        std::vector<float> image(size_t(kW * kH));
        ASSERT_EQ(getImageTemperature(image.data()), 1);
        for (int y = 0; y < kH; y += 3) {
            for (int x = 0; x < kW; x += 4) {
                const float expected = direct->y16ToTemp(value(x, y), 0.95f, 2.0f, 50, -1000.0f);
                EXPECT_EQ(getPointTemperature(x, y), expected) << x << "," << y;
                EXPECT_EQ(image[size_t(y * kW + x)], expected);
            }
        }
        EXPECT_EQ(getTemperatureWithY16(2500), direct->y16ToTemp(2500, 0.95f, 2.0f, 50, -1000.0f));
        // The advanced queries with "stored" arguments are the plain ones.
        EXPECT_EQ(getAdvancedTemperatureWithY16(2500, -1.0f, -1.0f, -1, -1000.0f), getTemperatureWithY16(2500));
        EXPECT_EQ(getAdvancedPointTemperature(3, 3, -1.0f, -1.0f, -1, -2000.0f), getPointTemperature(3, 3));
        EXPECT_EQ(getAdvancedPointTemperature(5, 7, 0.6f, 12.0f, 80, 35.0f),
                  direct->y16ToTemp(value(5, 7), 0.6f, 12.0f, 80, 35.0f));
        std::vector<float> advanced(size_t(kW * kH));
        ASSERT_EQ(getAdvancedImageTemperature(advanced.data(), 0.6f, 12.0f, 80, 35.0f), 1);
        EXPECT_EQ(advanced[size_t(7 * kW + 5)], direct->y16ToTemp(value(5, 7), 0.6f, 12.0f, 80, 35.0f));
        EXPECT_EQ(stopMeasure(), 1);
        EXPECT_EQ(stopMeasure(), 0);
        EXPECT_EQ(getPointTemperature(1, 1), -1000.0f);
        EXPECT_EQ(closeFile(), 1);
    }
}

TEST_F(MeasureTest, InvalidPixelsAndPointsOutsideTheFrame)
{
    openScene("384*288-D", MeasureSpec{kW, kH}, true);
    ASSERT_EQ(startMeasure(), 1);
    std::unique_ptr<baseMeasure> direct = directConverter("384*288-D", measurePart.data(), tenthsCurve());
    ASSERT_EQ(y16[5], 0x8000);
    std::vector<float> image(size_t(kW * kH));
    ASSERT_EQ(getImageTemperature(image.data()), 1);
    EXPECT_EQ(image[5], -1000.0f);
    EXPECT_EQ(getPointTemperature(5, 0), -1000.0f);
    // A value query converts 0x8000 like any other value.
    EXPECT_EQ(getTemperatureWithY16(0x8000), direct->y16ToTemp(-32768, 0.95f, 2.0f, 50, -1000.0f));
    EXPECT_NE(getTemperatureWithY16(0x8000), -1000.0f);
    for (auto [x, y] : {std::pair{kW, 0}, {-1, 0}, {0, kH}, {0, -1}})
        EXPECT_EQ(getPointTemperature(x, y), -1000.0f) << x << "," << y;

    // A Y16 frame shorter than width x height gives no pixel temperature.
    const std::vector<uint16_t> shorter(y16.begin(), y16.end() - 1);
    ASSERT_EQ(setFileY16Info(shorter.data(), uint32_t(shorter.size())), 1);
    EXPECT_EQ(getPointTemperature(1, 1), -1000.0f);
    ASSERT_EQ(getImageTemperature(image.data()), 1);
    EXPECT_EQ(image[1], -1000.0f);
    uint8_t out[kW * kH];
    float hi = 0, lo = 0;
    EXPECT_EQ(imageMapping(out, &hi, &lo, true), -1);
}

TEST_F(MeasureTest, StartAndStopResults)
{
    float image[4];
    uint8_t y8[4];
    float hi = 0, lo = 0;
    EXPECT_EQ(startMeasure(), -1);
    EXPECT_EQ(stopMeasure(), -1);
    EXPECT_EQ(getTemperatureWithY16(100), -1.0f);
    EXPECT_EQ(getPointTemperature(0, 0), -1.0f);
    EXPECT_EQ(getImageTemperature(image), -1);
    EXPECT_EQ(imageMapping(y8, &hi, &lo, true), -1);
    EXPECT_EQ(resizeMultiple(y8, y8, 1, 1), -1);

    openScene("VX652");
    EXPECT_EQ(getPointTemperature(0, 0), -1000.0f);
    EXPECT_EQ(getImageTemperature(image), 0);
    EXPECT_EQ(imageMapping(y8, &hi, &lo, true), -1); // not started
    EXPECT_EQ(resizeMultiple(y8, y8, 1, 1), -1);
    EXPECT_EQ(stopMeasure(), 0);
    // Without a curve nothing is started.
    ASSERT_EQ(setFileCurveInfo(nullptr, 0), 1);
    EXPECT_EQ(startMeasure(), 0);
    EXPECT_EQ(closeFile(), 1);

    // A plain marked JPEG (kind 1).
    const std::string plain = tmp.path("plain.jpg");
    testjpeg::writeFile(plain, testjpeg::jpegFile(testjpeg::markedExif(), {}));
    ASSERT_EQ(openFile(plain.c_str()), 1);
    EXPECT_EQ(startMeasure(), 0);
    EXPECT_EQ(getTemperatureWithY16(100), -1000.0f);
    EXPECT_EQ(imageMapping(y8, &hi, &lo, true), 0);
    EXPECT_EQ(resizeMultiple(y8, y8, 1, 1), 0);
}

TEST_F(MeasureTest, RestartAfterNewParametersAndCurve)
{
    openScene("VX652");
    ASSERT_EQ(startMeasure(), 1);
    const float before = getPointTemperature(10, 10);
    FileParamInfo info{};
    ASSERT_EQ(getFileParamInfo(&info), 1);
    info.emissivity = 60;
    info.distance = 150;
    ASSERT_EQ(setFileParamInfo(&info), 1);
    ASSERT_EQ(startMeasure(), 1);
    ASSERT_EQ(getFileMeasureParamInfo(measurePart.data()), 1);
    std::unique_ptr<baseMeasure> direct = directConverter("VX652", measurePart.data(), tenthsCurve());
    const float after = getPointTemperature(10, 10);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, direct->y16ToTemp(value(10, 10), 0.6f, 15.0f, 50, -1000.0f));

    // A new curve reaches the measure object at once.
    std::vector<uint16_t> shifted = tenthsCurve();
    for (uint16_t& c : shifted)
        c = uint16_t(c + 100);
    ASSERT_EQ(setFileCurveInfo(shifted.data(), uint32_t(shifted.size())), 1);
    direct = directConverter("VX652", measurePart.data(), shifted);
    EXPECT_EQ(getTemperatureWithY16(2000), direct->y16ToTemp(2000, 0.6f, 15.0f, 50, -1000.0f));
}

TEST_F(MeasureTest, HumanTemperatureCorrection)
{
    float t = 36.0f;
    EXPECT_EQ(HumanTempCorrection(&t), -1);
    EXPECT_EQ(t, 36.0f);

    const struct {
        uint8_t flag, mode;
        int32_t ambient; // x10
        float in, out;
    } cases[] = {
        {0, 0, 250, 36.0f, 36.0f},
        {0, 1, 250, 30.0f, 30.0f},
        {1, 0, 250, 27.9f, 27.9f},
        {1, 0, 250, 28.0f, 35.503597259521484f},
        {1, 0, 250, 36.0f, 39.487979888916016f},
        {1, 0, 250, 40.5f, 44.653751373291016f},
        // Ambient 25.0: low 29.116667, high 34.733334.
        {1, 1, 250, 28.0f, 34.68333435058594f},
        {1, 1, 250, 33.0f, 36.62967300415039f},
        {1, 1, 250, 36.0f, 38.266666412353516f},
        // Ambient 15.0: low 27.7, high 32.4.
        {1, 2, 150, 30.0f, 36.38723373413086f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.flag) << " " << int(c.mode) << " " << c.in);
        MeasureSpec spec{kW, kH};
        Bytes measure = measureRecord(spec);
        setWord(measure, 126, c.ambient);
        measure[508] = c.flag;
        measure[509] = c.mode;
        const std::string path = tmp.path("human.jpg");
        writeRadiometric(path, "T3", measure, tenthsCurve(), sceneFrame(kW, kH, 0));
        ASSERT_EQ(openFile(path.c_str()), 2);
        float value = c.in;
        ASSERT_EQ(HumanTempCorrection(&value), 1);
        EXPECT_FLOAT_EQ(value, c.out);
        closeFile();
    }
    // Mode 0 leaves a temperature that is not a number.
    Bytes measure = measureRecord(MeasureSpec{kW, kH});
    measure[508] = 1;
    writeRadiometric(tmp.path("nan.jpg"), "T3", measure, tenthsCurve(), sceneFrame(kW, kH, 0));
    ASSERT_EQ(openFile(tmp.path("nan.jpg").c_str()), 2);
    float nan = std::nanf("");
    ASSERT_EQ(HumanTempCorrection(&nan), 1);
    EXPECT_TRUE(std::isnan(nan));
}

TEST_F(MeasureTest, MappingChosenByDeviceType)
{
    // Each file maps as the mapping of its group, with the range it reports.
    const struct {
        const char* model;
        int kind; // 0 fixed cut (every value counted), 1 fractional cut, 2 mean-centred
    } cases[] = {{"VX652AS", 0}, {"KAE616", 0}, {"OWa268G", 0}, {"VX652", 1}, {"VX429", 1},
                 {"FTA412-D", 2}, {"FTA412", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        openScene(c.model, MeasureSpec{kW, kH}, true);
        ASSERT_EQ(startMeasure(), 1);
        std::vector<uint8_t> out(size_t(kW * kH)), expected(out.size());
        float hi = 0, lo = 0;
        ASSERT_EQ(imageMapping(out.data(), &hi, &lo, true), 1);
        RangeHistogram histogram;
        int16_t high = 0, low = 0;
        const int16_t* frame = reinterpret_cast<const int16_t*>(y16.data());
        if (c.kind == 0)
            mapY16FixedTailLinear(histogram, frame, expected.data(), kW, kH, high, low, true, true);
        else if (c.kind == 1)
            mapY16PercentileLinear(histogram, frame, expected.data(), kW, kH, high, low, true);
        else
            mapY16MeanCentred(histogram, frame, expected.data(), kW, kH, high, low, true);
        EXPECT_EQ(out, expected);
        EXPECT_EQ(getTemperatureWithY16(uint16_t(high)), hi);
        EXPECT_EQ(getTemperatureWithY16(uint16_t(low)), lo);
        if (c.kind == 0) {
            // The fixed cut counts the invalid pixels: low lands on them.
            EXPECT_EQ(low, -32768);
        }

        // Manual range: the Y16 ends from the caller's temperatures, which stay as given.
        float maxT = 30.0f, minT = 5.0f;
        ASSERT_EQ(imageMapping(out.data(), &maxT, &minT, false), 1);
        EXPECT_EQ(maxT, 30.0f);
        EXPECT_EQ(minT, 5.0f);
        closeFile();
    }
}

TEST_F(MeasureTest, EngineMappingOfTheDetailPath)
{
    // Two flat halves 0 and 90 (one pixel 1000): the range filter keeps the edges, the tails
    // are 0 and 90 (r = 91), where the map is the linear one alone (weight 1.0): gain
    // 261120 / 239 = 1092, mean 45, offset 72 - 47 = 25: 0 -> 25, 90 -> 120; the outlier
    // beyond the high tail maps as the tail. (A weight of 0.2 would give 58 and 109.)
    const int w = 40, h = 50;
    std::vector<uint16_t> halves(size_t(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            halves[size_t(y * w + x)] = x < w / 2 ? 0 : 90;
    halves[size_t(25 * w + 30)] = 1000;
    // Range 401 (0 and 400): linear 0 -> 0, 400 -> 199; equalised 69 and 195; weight 0.8.
    std::vector<uint16_t> wide(size_t(w * h));
    for (size_t i = 0; i < wide.size(); ++i)
        wide[i] = halves[i] == 0 ? 0 : 400;

    const struct {
        const char* name;
        const std::vector<uint16_t>& frame;
        uint8_t left, right, outlier;
    } cases[] = {{"range 91", halves, 25, 120, 120}, {"range 401", wide, 13, 198, 198}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes measure = measureRecord(MeasureSpec{w, h});
        writeRadiometric(tmp.path("engine.jpg"), "T3", measure, tenthsCurve(), c.frame);
        ASSERT_EQ(openFile(tmp.path("engine.jpg").c_str()), 2);
        ASSERT_EQ(startMeasure(), 1);
        std::vector<uint8_t> out(c.frame.size());
        float hi = 0, lo = 0;
        ASSERT_EQ(imageMapping(out.data(), &hi, &lo, true), 1);
        EXPECT_EQ(out[0], c.left);
        EXPECT_EQ(out[size_t(w - 1)], c.right);
        EXPECT_EQ(out[size_t(25 * w + 30)], c.outlier);
        // The reported range is the frame's largest and smallest value.
        const uint16_t top = *std::max_element(c.frame.begin(), c.frame.end());
        EXPECT_EQ(hi, getTemperatureWithY16(top));
        EXPECT_EQ(lo, getTemperatureWithY16(0));

        // Manual: the fixed-point stretch; a span below 1 gives black.
        float maxT = getTemperatureWithY16(90), minT = getTemperatureWithY16(0);
        ASSERT_EQ(imageMapping(out.data(), &maxT, &minT, false), 1);
        Bytes part(652);
        ASSERT_EQ(getFileMeasureParamInfo(part.data()), 1);
        std::unique_ptr<baseMeasure> direct = directConverter("T3", part.data(), tenthsCurve());
        const int16_t high = direct->tempToY16Reverse(maxT, 0.95f, 2.0f, 50, -1000.0f);
        const int16_t low = direct->tempToY16(minT, 0.95f, 2.0f, 50, -1000.0f);
        ASSERT_GE(high - low, 1);
        std::vector<uint8_t> expected(out.size());
        stretchManualRange(expected.data(), reinterpret_cast<const int16_t*>(c.frame.data()), w, h, high, low);
        EXPECT_EQ(out, expected);
        maxT = minT;
        ASSERT_EQ(imageMapping(out.data(), &maxT, &minT, false), 1);
        EXPECT_EQ(*std::max_element(out.begin(), out.end()), 0);
        closeFile();
    }
}

TEST_F(MeasureTest, RecordFramesMapByTheirOwnOrder)
{
    // "VX652AS" maps by the fractional cut in a record, by the fixed cut in a file.
    const std::string path = tmp.path("vx.irqz");
    const RecordHeaderInfo header = recordHeader("VX652AS", kW, kH);
    ASSERT_EQ(startRecord(path.c_str(), &header), 1);
    const Bytes measure = measureRecord(MeasureSpec{kW, kH});
    const std::vector<uint16_t> curve = tenthsCurve();
    const std::vector<uint16_t> frame = sceneFrame(kW, kH, 2, true);
    for (int f = 0; f < 10; ++f) // a record is longer than 21604 bytes
        ASSERT_GT(recordOneFrame(curve.data(), uint32_t(curve.size()), frame.data(), uint32_t(frame.size()), nullptr,
                                 0, measure.data(), nullptr, nullptr),
                  0);
    ASSERT_EQ(stopRecord(), 1);
    ASSERT_EQ(openRecord(path.c_str()), 1);

    std::vector<uint8_t> out(frame.size()), expected(frame.size());
    float hi = 0, lo = 0;
    EXPECT_EQ(getRecordCurrFrameY8Data(out.data(), kW * kH - 1, &hi, &lo, true), -1);
    ASSERT_EQ(getRecordCurrFrameY8Data(out.data(), kW * kH, &hi, &lo, true), 1);
    RangeHistogram histogram;
    int16_t high = 0, low = 0;
    mapY16PercentileLinear(histogram, reinterpret_cast<const int16_t*>(frame.data()), expected.data(), kW, kH, high,
                           low, true);
    EXPECT_EQ(out, expected);
    EXPECT_EQ(hi, getRecordCurrFrameTemperatureWithY16(uint16_t(high)));
    EXPECT_EQ(lo, getRecordCurrFrameTemperatureWithY16(uint16_t(low)));
}

TEST_F(MeasureTest, TwiceEnlargement)
{
    openScene("T3");
    ASSERT_EQ(startMeasure(), 1);
    // 2 x 2 source a b / c d.
    const uint8_t in[4] = {10, 21, 40, 255};
    uint8_t out[16] = {};
    ASSERT_EQ(resizeMultiple(out, in, 2, 2), 1);
    const uint8_t expected[16] = {
        10, 10, 15, 21,  // row 0: first row and column rules
        10, 10, 15, 21,  // row 1: the source row 0
        40, 25, 80, 137, // row 2: vertical halves and quarters
        40, 40, 147, 255,
    };
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(out[i], expected[i]) << i;
    // In place: the result is built apart first.
    uint8_t buffer[16] = {10, 21, 40, 255};
    ASSERT_EQ(resizeMultiple(buffer, buffer, 2, 2), 1);
    EXPECT_EQ(std::memcmp(buffer, expected, 16), 0);
}
