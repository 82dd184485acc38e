// Real-time measurement sessions: the single one and the indexed ones.
#include "measure_fixture.h"

#include "base_measure.h"
#include "range_mapping.h"

#include <cstring>

using namespace fixture;

namespace {

constexpr int kW = 16;
constexpr int kH = 12;

// Holds one set of inputs for all sessions and a converter built directly from the same record and
// curve. The sessions are compared with that converter, so the tests check the session handling
// and not the formula.
class RealTimeTest : public LibraryTest {
protected:
    void SetUp() override
    {
        record = measureRecord(MeasureSpec{kW, kH});
        curve = tenthsCurve();
        frame = sceneFrame(kW, kH, 1);
        // As a signed value this is -32768, the mark of an invalid pixel. It lies at x 3, y 0.
        frame[3] = 0x8000;
        direct = directConverter("VX412", newMeasurePart(record).data(), curve);
    }

    const short* y16() const { return reinterpret_cast<const short*>(frame.data()); }
    const short* curveValues() const { return reinterpret_cast<const short*>(curve.data()); }
    int startSingle(const char* model = "VX412")
    {
        return startRealTimeMeasure(model, y16(), kW * kH, curveValues(), int(curve.size()), record.data());
    }
    // Returns the new session's index, or -1 on failure, where startSingle returns 1.
    int startMulti(const char* model = "VX412")
    {
        return startMultiRealTimeMeasure(model, y16(), kW * kH, curveValues(), int(curve.size()), record.data());
    }
    // Repeats the settings stored in the record, 0.95, 2.0 and 50, so it only holds for sessions
    // started with that record. The coordinates must lie inside the frame.
    float expected(int x, int y) const
    {
        return direct->y16ToTemp(int16_t(frame[size_t(y * kW + x)]), 0.95f, 2.0f, 50, -1000.0f);
    }

    Bytes record;
    std::vector<uint16_t> curve;
    std::vector<uint16_t> frame;
    std::unique_ptr<baseMeasure> direct;
};

} // namespace

// Follows one session from before its start to after its stop. With no session the queries give
// -1; inside a session -1000 stands for a pixel without a temperature.
TEST_F(RealTimeTest, SingleSessionQueries)
{
    float out[kW * kH];
    uint8_t y8[kW * kH];
    float hi = 0, lo = 0;
    EXPECT_EQ(getRealTimeImageTemperature(out), -1);
    EXPECT_EQ(getRealTimePointTemperature(0, 0), -1.0f);
    EXPECT_EQ(getRealTimeMaxY16Value(30.0f), -1);
    EXPECT_EQ(getRealTimeImageMapping(y8, &hi, &lo, true), -1);
    EXPECT_EQ(refreshRealTimeMeasureParam(y16(), kW * kH, nullptr, 0, record.data()), -1);
    EXPECT_EQ(stopRealTimeMeasure(), -1);

    ASSERT_EQ(startSingle(), 1);
    EXPECT_EQ(startSingle(), -1); // a second start leaves the first session
    EXPECT_EQ(getRealTimePointTemperature(5, 5), expected(5, 5));
    EXPECT_EQ(getRealTimePointTemperature(3, 0), -1000.0f); // invalid pixel
    // One past the last column. Without a check on x, the index 16 would silently read the first
    // pixel of the next row.
    EXPECT_EQ(getRealTimePointTemperature(kW, 0), -1000.0f);
    EXPECT_EQ(getRealTimePointTemperature(0, -1), -1000.0f);
    // The advanced form uses the caller's values in place of the record's.
    EXPECT_EQ(getAdvancedRealTimePointTemperature(5, 5, 0.5f, 8.0f, 70, 30.0f),
              direct->y16ToTemp(int16_t(frame[5 * kW + 5]), 0.5f, 8.0f, 70, 30.0f));
    EXPECT_EQ(getRealTimePointTemperatureWithoutCorrection(5, 5),
              direct->y16ToCurveTemp(int16_t(frame[5 * kW + 5]), 0.95f, 2.0f, 50, -1000.0f));
    EXPECT_EQ(getRealTimeTemperatureWithY16(2222), direct->y16ToTemp(2222, 0.95f, 2.0f, 50, -1000.0f));
    // Values out of range, here -1 and -5000, fall back to the record's settings, so both calls
    // must agree.
    EXPECT_EQ(getAdvancedRealTimeTemperatureWithY16(2222, -1.0f, -1.0f, -1, -5000.0f),
              getRealTimeTemperatureWithY16(2222));
    // The highest matching raw value is found by the reverse search and the lowest by the forward
    // one, as several raw values can share a temperature.
    EXPECT_EQ(getRealTimeMaxY16Value(30.0f), direct->tempToY16Reverse(30.0f, 0.95f, 2.0f, 50, -1000.0f));
    EXPECT_EQ(getRealTimeMinY16Value(30.0f), direct->tempToY16(30.0f, 0.95f, 2.0f, 50, -1000.0f));
    EXPECT_EQ(getAdvancedRealTimeMinY16Value(30.0f, 0.7f, 3.0f, 60, 20.0f),
              direct->tempToY16(30.0f, 0.7f, 3.0f, 60, 20.0f));

    ASSERT_EQ(getRealTimeImageTemperature(out), 1);
    EXPECT_EQ(out[3], -1000.0f);
    // Rows follow one another, so x 9, y 7 is entry 121.
    EXPECT_EQ(out[7 * kW + 9], expected(9, 7));

    // Automatic 8-bit image: the mean-centred map and the temperatures of its range.
    ASSERT_EQ(getRealTimeImageMapping(y8, &hi, &lo, true), 1);
    RangeHistogram histogram;
    uint8_t reference[kW * kH];
    int16_t high = 0, low = 0;
    // Runs the mapping on the same frame. Its raw limits are then converted to give the expected
    // high and low temperatures.
    mapY16MeanCentred(histogram, reinterpret_cast<const int16_t*>(frame.data()), reference, kW, kH, high, low, true);
    EXPECT_EQ(std::memcmp(y8, reference, sizeof y8), 0);
    EXPECT_EQ(hi, direct->y16ToTemp(high, 0.95f, 2.0f, 50, -1000.0f));
    EXPECT_EQ(lo, direct->y16ToTemp(low, 0.95f, 2.0f, 50, -1000.0f));

    // A refresh takes the new frame and parameters.
    std::vector<uint16_t> next = sceneFrame(kW, kH, 7);
    Bytes hotter = measureRecord(MeasureSpec{kW, kH, 80});
    // No curve is passed, and the session goes on with the one from its start; the converter below
    // uses that same curve.
    ASSERT_EQ(refreshRealTimeMeasureParam(reinterpret_cast<const short*>(next.data()), kW * kH, nullptr, 0,
                                          hotter.data()),
              1);
    std::unique_ptr<baseMeasure> d2 = directConverter("VX412", newMeasurePart(hotter).data(), curve);
    EXPECT_EQ(getRealTimePointTemperature(2, 2), d2->y16ToTemp(int16_t(next[2 * kW + 2]), 0.8f, 2.0f, 50, -1000.0f));

    EXPECT_EQ(stopRealTimeMeasure(), 1);
    EXPECT_EQ(getRealTimePointTemperature(5, 5), -1.0f);
}

// A refused refresh must leave the running session as it was, with its old frame and record.
TEST_F(RealTimeTest, RefreshNeedsEveryPixelOfTheFrame)
{
    ASSERT_EQ(startSingle(), 1);
    // Fewer pixels than width x height, no pixels, no record: refused, nothing changes.
    EXPECT_EQ(refreshRealTimeMeasureParam(y16(), kW * kH - 1, nullptr, 0, record.data()), -1);
    EXPECT_EQ(refreshRealTimeMeasureParam(y16(), 0, nullptr, 0, record.data()), -1);
    EXPECT_EQ(refreshRealTimeMeasureParam(y16(), kW * kH, nullptr, 0, nullptr), -1);
    EXPECT_EQ(refreshRealTimeMeasureParam(nullptr, kW * kH, nullptr, 0, record.data()), -1);
    // One more row needs 208 pixels, but only 192 are passed.
    Bytes larger = measureRecord(MeasureSpec{kW, kH + 1});
    EXPECT_EQ(refreshRealTimeMeasureParam(y16(), kW * kH, nullptr, 0, larger.data()), -1);
    EXPECT_EQ(getRealTimePointTemperature(5, 5), expected(5, 5));
    float out[kW * kH];
    EXPECT_EQ(getRealTimeImageTemperature(out), 1);
}

// A failed start still occupies the single session. Queries then answer as for a session without
// data, -1000 or -32768, and new starts are refused until stop, which returns 0, clears it.
TEST_F(RealTimeTest, FailedStartKeepsAnEmptySessionUntilStop)
{
    EXPECT_EQ(startRealTimeMeasure("VX412", y16(), 0, curveValues(), int(curve.size()), record.data()), -1);
    EXPECT_EQ(startSingle(), -1);
    EXPECT_EQ(getRealTimePointTemperature(5, 5), -1000.0f);
    EXPECT_EQ(getRealTimeMaxY16Value(20.0f), -32768);
    EXPECT_EQ(getRealTimeTemperatureWithY16(100), -1000.0f);
    float out[kW * kH];
    EXPECT_EQ(getRealTimeImageTemperature(out), -1);
    EXPECT_EQ(refreshRealTimeMeasureParam(y16(), kW * kH, nullptr, 0, record.data()), -1);
    EXPECT_EQ(stopRealTimeMeasure(), 0);
    EXPECT_EQ(startSingle(), 1);
}

// Indexes are handed out in order from 0, and each session works on its own.
TEST_F(RealTimeTest, IndexedSessions)
{
    EXPECT_EQ(startMulti(), 0);
    EXPECT_EQ(startMulti("KAE412"), 1);
    EXPECT_EQ(startMulti("T3"), 2);
    // Unlike the single session, a failed start takes up no index.
    EXPECT_EQ(startMultiRealTimeMeasure("VX412", y16(), 0, nullptr, 0, record.data()), -1); // not stored

    EXPECT_EQ(stopMultiRealTimeMeasure(1), 1);
    EXPECT_EQ(stopMultiRealTimeMeasure(1), -1);
    float out[kW * kH];
    uint8_t y8[kW * kH];
    float hi = 0, lo = 0;
    // A negative index, a stopped session and an index never handed out must all be treated alike.
    for (int index : {-1, 1, 4}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(getMultiRealTimePointTemperature(index, 5, 5), -1.0f);
        EXPECT_EQ(getMultiAdvancedRealTimePointTemperature(index, 5, 5, 1.0f, 1.0f, 1, 1.0f), -1.0f);
        EXPECT_EQ(getMultiRealTimePointTemperatureWithoutCorrection(index, 5, 5), -1.0f);
        EXPECT_EQ(getMultiRealTimeTemperatureWithY16(index, 100), -1.0f);
        EXPECT_EQ(getMultiAdvancedRealTimeTemperatureWithY16(index, 100, 1.0f, 1.0f, 1, 1.0f), -1.0f);
        EXPECT_EQ(getMultiRealTimeImageTemperature(index, out), -1);
        EXPECT_EQ(getMultiAdvancedRealTimeImageTemperature(index, out, 1.0f, 1.0f, 1, 1.0f), -1);
        EXPECT_EQ(getMultiRealTimeMaxY16Value(index, 20.0f), -1);
        EXPECT_EQ(getMultiAdvancedRealTimeMaxY16Value(index, 20.0f, 1.0f, 1.0f, 1, 1.0f), -1);
        EXPECT_EQ(getMultiRealTimeMinY16Value(index, 20.0f), -1);
        EXPECT_EQ(getMultiAdvancedRealTimeMinY16Value(index, 20.0f, 1.0f, 1.0f, 1, 1.0f), -1);
        EXPECT_EQ(getMultiRealTimeImageMapping(index, y8, &hi, &lo, true), -1);
        EXPECT_EQ(refreshMultiRealTimeMeasureParam(index, y16(), kW * kH, nullptr, 0, record.data()), -1);
    }
    // 0 and 2 keep working ("T3" measures as VX652).
    EXPECT_EQ(getMultiRealTimePointTemperature(0, 5, 5), expected(5, 5));
    std::unique_ptr<baseMeasure> vx652 = directConverter("T3", newMeasurePart(record).data(), curve);
    EXPECT_EQ(getMultiRealTimePointTemperature(2, 5, 5),
              vx652->y16ToTemp(int16_t(frame[5 * kW + 5]), 0.95f, 2.0f, 50, -1000.0f));
    EXPECT_EQ(getMultiRealTimeImageTemperature(2, out), 1);
    EXPECT_EQ(getMultiRealTimeImageMapping(0, y8, &hi, &lo, true), 1);
    EXPECT_EQ(refreshMultiRealTimeMeasureParam(2, y16(), kW * kH - 1, nullptr, 0, record.data()), -1);
    // Gets 3, not the freed 1, so an old index never leads to somebody else's session.
    EXPECT_EQ(startMulti(), 3);

    EXPECT_EQ(DisposeAllMultiRealTimeMeasure(), 1);
    // 0 means there was nothing left to dispose of. After that the numbering starts at 0 again.
    EXPECT_EQ(DisposeAllMultiRealTimeMeasure(), 0);
    EXPECT_EQ(getMultiRealTimePointTemperature(0, 5, 5), -1.0f);
    EXPECT_EQ(startMulti(), 0);
}

// Starting without a curve is allowed for this model and must lead to a corrected temperature, not
// to the invalid value.
TEST_F(RealTimeTest, NewVxWithoutCurveLooksUpMinusOne)
{
    // No curve: the NVX lookup gives -1.0, which the corrections then work on.
    ASSERT_EQ(startRealTimeMeasure("KAE412", y16(), kW * kH, nullptr, 0, record.data()), 1);
    EXPECT_EQ(getRealTimePointTemperatureWithoutCorrection(5, 5), -1.0f);
    // Curve entries are tenths of a degree, so -10 stands for -1.0. A curve with this single entry
    // gives the same lookup result as having none.
    const std::vector<uint16_t> minusOne = {uint16_t(int16_t(-10))};
    std::unique_ptr<baseMeasure> oneEntry = directConverter("KAE412", newMeasurePart(record).data(), minusOne);
    EXPECT_EQ(getRealTimePointTemperature(5, 5),
              oneEntry->y16ToTemp(int16_t(frame[5 * kW + 5]), 0.95f, 2.0f, 50, -1000.0f));
    EXPECT_NE(getRealTimePointTemperature(5, 5), -1000.0f);
}
