// The core's temperature model: where the calibration comes from, the conversion and its inverse.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tcore_test_support.h"

using namespace tcore_test;

namespace {

// Checks the link between raw 16-bit values and temperatures through the public calls. The helpers
// register an instance on a calibration with zero point y0 and gain g in counts per degree, so a
// raw value Y stands for (Y - y0) / g degrees before emissivity, reflected temperature and user
// offset come in. The tests compare that with worked numbers, invert it and change where the
// calibration comes from. Settings stay with an instance, so each row of a case table opens its
// own.
constexpr int kW = 4, kH = 2;

struct Core {
  TCORE_HANDLE h = TCORE_Init(2, 1, kW, kH, 3);
  ~Core() { TCORE_Uninit(h); }
};

// Instance registered on a calibration header only.
TCORE_HANDLE registered(Core& c, Source& s, int32_t y0, float g) {
  s.calibration = calibration(y0, g);
  // The table is local and gone after the return, so the tests count on the core not using it
  // later. The check below is an EXPECT because ASSERT cannot be used in a function that returns a
  // value.
  const TCORE_REGISTRY t = table(&s, {0});
  EXPECT_EQ(TCORE_Register(c.h, &t), TCORE_OK);
  return c.h;
}

float pointTemp(TCORE_HANDLE h, int16_t y) {
  // A start value below absolute zero, so a call that fails without writing cannot match an
  // expected temperature.
  float t = -9999.0f;
  EXPECT_EQ(TCORE_MeasureTempPoint(h, y, &t), TCORE_OK);
  return t;
}

}  // namespace

// Emissivity acts on fourth powers in kelvin. For e 0.5 and reflection 20, Y 2000 is first 100
// degrees or 373.15 K; (373.15^4 - 0.5 * 293.15^4) / 0.5 is then the fourth power of 420.92 K,
// which is 147.77 degrees.
TEST(TcoreModel, WorkedTemperatures) {
  // Values worked out from the model with K = 273.15 in double precision.
  struct Case {
    int32_t y0;
    float g, e, reflect;
    int16_t y;
    float expected;
  } cases[] = {
      {1000, 10.0f, 1.0f, 25.0f, 1250, 25.0f},
      {1000, 10.0f, 1.0f, 25.0f, 0, -100.0f},
      {-500, 4.0f, 1.0f, 25.0f, 300, 200.0f},
      {1000, 10.0f, 0.5f, 20.0f, 2000, 147.771393f},
      {1000, 10.0f, 0.95f, 25.0f, 2000, 102.875336f},
      {1000, 10.0f, 0.011f, 25.0f, 2000, 739.623962f},
      {1000, 10.0f, 1.5f, 20.0f, 2000, 100.0f},    // outside (0, 1]: taken as 1
      {1000, 10.0f, 0.5f, 20.0f, -30000, -273.15f}, // nothing left after the reflection
  };
  for (const Case& k : cases) {
    Core c;
    Source s;
    registered(c, s, k.y0, k.g);
    mcFloat(c.h, 1, k.e);
    mcFloat(c.h, 3, k.reflect);
    EXPECT_FLOAT_EQ(pointTemp(c.h, k.y), k.expected) << k.y0 << " " << k.g << " " << k.e << " " << k.y;
  }
}

TEST(TcoreModel, CalcY16ByTempIsTheExactInverse) {
  struct Case {
    int32_t y0;
    float g, e, reflect;
  } cases[] = {{1000, 10.0f, 1.0f, 25.0f}, {8000, 37.5f, 0.95f, 30.0f}, {-2000, 1.0f, 0.3f, -10.0f},
               {0, 1000.0f, 0.011f, 25.0f}};
  for (const Case& k : cases) {
    Core c;
    Source s;
    registered(c, s, k.y0, k.g);
    mcFloat(c.h, 1, k.e);
    mcFloat(c.h, 3, k.reflect);
    int mismatches = 0, checked = 0;
    // The counter is 32 bits wide because an int16_t could never exceed 32767 and the loop would
    // not end.
    for (int32_t y = -32768; y <= 32767; ++y) {
      float t = 0.0f;
      ASSERT_EQ(TCORE_MeasureTempPoint(c.h, static_cast<int16_t>(y), &t), TCORE_OK);
      // Raw values at the floor all read -273.15, so they cannot be told apart again. The negated
      // test also skips a NaN.
      if (!(t > -273.15f)) continue;
      int16_t back = 0;
      ASSERT_EQ(TCORE_CalcY16ByTemp(c.h, t, &back), TCORE_OK);
      ++checked;
      if (back != y) ++mismatches;
    }
    // Keeps the test from passing because nearly everything was skipped. In the last row only raw
    // values from about 24177 upwards lie above the floor, some 8600 of them.
    EXPECT_GT(checked, 1000);
    EXPECT_EQ(mismatches, 0) << k.y0 << " " << k.g << " " << k.e;
  }
}

TEST(TcoreModel, Y16OfTemperatureIsClampedTo16Bits) {
  Core c;
  Source s;
  registered(c, s, 1000, 10.0f);
  int16_t y = 0;
  EXPECT_EQ(TCORE_CalcY16ByTemp(c.h, 5000.0f, &y), TCORE_OK);
  EXPECT_EQ(y, 32767);
  // Without the floor at absolute zero this would be 1000 - 40000, cut to -32768. At gain 10 the
  // lower 16-bit limit is out of reach, so the steep instance tests it with -40 * 1000.
  EXPECT_EQ(TCORE_CalcY16ByTemp(c.h, -4000.0f, &y), TCORE_OK);
  EXPECT_EQ(y, -1732);  // absolute zero: 1000 - 2731.5 rounded
  EXPECT_EQ(TCORE_CalcY16ByTemp(c.h, 12.34f, &y), TCORE_OK);
  EXPECT_EQ(y, 1123);  // 1000 + 123.4 rounded

  Core steep;
  Source s2;
  registered(steep, s2, 0, 1000.0f);
  EXPECT_EQ(TCORE_CalcY16ByTemp(steep.h, -40.0f, &y), TCORE_OK);
  EXPECT_EQ(y, -32768);
}

TEST(TcoreModel, CalibrationSourcesInOrderOfPrecedence) {
  std::vector<int16_t> curve;
  // The index is the raw value and the entry is in tenths of a degree: entry 20 is 0.0 and a step
  // is one degree, hence y0 20 and g 1. Y 1200 lies past the last index, 400, and continues the
  // same line.
  for (int i = 0; i <= 400; ++i) curve.push_back(static_cast<int16_t>(-200 + 10 * i));  // -20.0 .. 380.0
  struct Case {
    bool cal, second, curve;
    int16_t y;
    float expected;
  } cases[] = {
      {true, true, true, 1200, 50.0f},    // second: y0 200, g 20
      {true, false, true, 1200, 20.0f},   // calibration: y0 1000, g 10
      {false, false, true, 1200, 1180.0f},  // curve: g 1, y0 20
      {false, true, false, 1200, 50.0f},
  };
  for (const Case& k : cases) {
    Core c;
    Source s;
    if (k.cal) s.calibration = calibration(1000, 10.0f, 100);
    if (k.second) s.second = calibration(200, 20.0f, 64);
    if (k.curve) s.curve = curve;
    const TCORE_REGISTRY t = table(&s, {0, 13, 18});
    ASSERT_EQ(TCORE_Register(c.h, &t), TCORE_OK);
    EXPECT_FLOAT_EQ(pointTemp(c.h, k.y), k.expected);
  }
}

TEST(TcoreModel, WithoutCalibrationNothingIsMeasured) {
  Core c;
  Source s;
  s.calibration = {1, 2, 3};  // too short for a header
  s.curve = {5, 5, 5};        // not rising
  const TCORE_REGISTRY t = table(&s, {0, 18});
  EXPECT_EQ(TCORE_Register(c.h, &t), TCORE_ERR_NO_CALIBRATION);
  float temp = 7.0f;
  int16_t y = 7;
  std::vector<int16_t> frame(kW * kH, 100);
  std::vector<float> out(kW * kH, 7.0f);
  EXPECT_EQ(TCORE_MeasureTempPoint(c.h, 100, &temp), TCORE_ERR_NO_CALIBRATION);
  EXPECT_EQ(TCORE_CalcY16ByTemp(c.h, 20.0f, &y), TCORE_ERR_NO_CALIBRATION);
  EXPECT_EQ(TCORE_MeasureTempMatrix(c.h, frame.data(), kW, kH, 0, 0, kW, kH, 1.0f, 0, out.data(), kW * kH),
            TCORE_ERR_NO_CALIBRATION);
  EXPECT_EQ(temp, 7.0f);
  EXPECT_EQ(y, 7);
  for (float v : out) EXPECT_EQ(v, 7.0f);
}

TEST(TcoreModel, UserOffsetFollowsTheRangeType) {
  Core c;
  Source s;
  registered(c, s, 1000, 10.0f);
  EXPECT_EQ(TCORE_CalibrateByUser(c.h, 1, 6, 2.5f), TCORE_OK);
  EXPECT_EQ(TCORE_CalibrateByUser(c.h, 1, 7, 99.0f), TCORE_OK);  // reference: kept only
  EXPECT_FLOAT_EQ(pointTemp(c.h, 1250), 25.0f);                  // range type 0
  mcFloat(c.h, 16, 11.5f);                                       // range type 1
  EXPECT_FLOAT_EQ(pointTemp(c.h, 1250), 27.5f);
  int16_t y = 0;
  // The inverse takes the offset off first: 27.5 - 2.5 = 25 degrees, which is 1000 + 250.
  TCORE_CalcY16ByTemp(c.h, 27.5f, &y);
  EXPECT_EQ(y, 1250);
  mcFloat(c.h, 18, 0.0f);
  EXPECT_FLOAT_EQ(pointTemp(c.h, 1250), 25.0f);
  EXPECT_EQ(TCORE_CalibrateByUser(c.h, 3, 4, 1.0f), TCORE_ERR_ARGUMENT);
  EXPECT_EQ(TCORE_CalibrateByUser(c.h, 0, 8, 1.0f), TCORE_ERR_ARGUMENT);
  EXPECT_EQ(TCORE_CalibrateByUser(c.h, 0, 4, NAN), TCORE_ERR_ARGUMENT);
}

TEST(TcoreModel, UserValuesReadAtRegistration) {
  Core c;
  Source s;
  s.calibration = calibration(1000, 10.0f);
  s.user6 = -1.5f;
  const TCORE_REGISTRY t = table(&s, {0, 16});
  ASSERT_EQ(TCORE_Register(c.h, &t), TCORE_OK);
  // A new instance has range type 0, and the value from the reader applies to it: 25 - 1.5.
  EXPECT_FLOAT_EQ(pointTemp(c.h, 1250), 23.5f);
}

TEST(TcoreModel, AnalysisPointUsesItsOwnEmissivityAndReflection) {
  Core c;
  Source s;
  registered(c, s, 1000, 10.0f);
  mcFloat(c.h, 1, 0.95f);
  // Slot 0 is the emissivity and slot 3 the reflected temperature; 0.5 and 20 give the same result
  // as the worked case above.
  const float params[4] = {0.5f, 3.0f, 60.0f, 20.0f};
  float t = 0.0f;
  ASSERT_EQ(TCORE_MeasureAnalysisTempPoint(c.h, 2000, params, &t), TCORE_OK);
  EXPECT_FLOAT_EQ(t, 147.771393f);
  EXPECT_FLOAT_EQ(pointTemp(c.h, 2000), 102.875336f);  // the stored controls are untouched
}

TEST(TcoreModel, MatrixOfARectangle) {
  Core c;
  Source s;
  registered(c, s, 1000, 10.0f);
  const std::vector<int16_t> frame = {1000, 1010, 1020, 1030, 1100, 1110, 1120, 1130};
  std::vector<float> out(4, -1.0f);
  // Column 1, row 0, size 2 x 2 picks 1010, 1020, 1110 and 1120; the output is packed row by row
  // without the frame's stride.
  ASSERT_EQ(TCORE_MeasureTempMatrix(c.h, frame.data(), kW, kH, 1, 0, 2, 2, 2.0f, 0, out.data(), 4), TCORE_OK);
  EXPECT_EQ(out, (std::vector<float>{1.0f, 2.0f, 11.0f, 12.0f}));
  std::vector<float> whole(kW * kH);
  ASSERT_EQ(TCORE_MeasureTempMatrix(c.h, frame.data(), kW, kH, 0, 0, kW, kH, 2.0f, 0, whole.data(), kW * kH),
            TCORE_OK);
  for (int i = 0; i < kW * kH; ++i) EXPECT_EQ(whole[i], pointTemp(c.h, frame[i]));

  // A rectangle outside the frame, or an output too short, is refused and nothing written.
  std::vector<float> keep(8, -1.0f);
  // Column 3 plus width 2 ends at 5 in a frame 4 wide.
  EXPECT_EQ(TCORE_MeasureTempMatrix(c.h, frame.data(), kW, kH, 3, 0, 2, 1, 2.0f, 0, keep.data(), 8), TCORE_ERR_ARGUMENT);
  EXPECT_EQ(TCORE_MeasureTempMatrix(c.h, frame.data(), kW, kH, 0, 0, kW, kH, 2.0f, 0, keep.data(), 7),
            TCORE_ERR_ARGUMENT);
  EXPECT_EQ(TCORE_MeasureTempMatrix(c.h, frame.data(), kW, kH, 0, -1, 1, 1, 2.0f, 0, keep.data(), 8),
            TCORE_ERR_ARGUMENT);
  for (float v : keep) EXPECT_EQ(v, -1.0f);
}
