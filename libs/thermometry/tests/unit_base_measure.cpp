// Shared conversions of the measure object base: curve lookups, distance and emissivity
// corrections, and the whole-frame path.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "base_measure.h"
#include "radiance_table.h"

namespace {

// Smallest concrete measure: curve lookup plus the emissivity correction.
class PlainMeasure : public baseMeasure {
 public:
  void applyParameters() override { curveStepValue_ = curveStep(word(kWordHumidity), 0.98f); }
  int16_t tempToY16(float t, float, float, int32_t h, float) override { return curveTempToY16(t, h, true, 0); }
  int16_t tempToY16Reverse(float t, float, float, int32_t h, float) override { return curveTempToY16(t, h, false, 0); }
  float y16ToTemp(int16_t y, float e, float, int32_t h, float r) override {
    ++conversions;
    return emissivityCorrect(curveY16ToTemp(y, h, 0), e, r);
  }
  float y16ToCurveTemp(int16_t y, float, float, int32_t h, float) override { return curveY16ToTemp(y, h, 0); }
  bool keepsNoPixelState() const override { return pure; }
  void setOffset(int32_t o) { curveOffset_ = o; }
  int conversions = 0;
  bool pure = true;
};

MeasureParamBlock block() {
  MeasureParamBlock b;
  std::memset(&b, 0, sizeof b);
  b.w[kWordWidth] = 4;
  b.w[kWordHeight] = 2;
  b.w[kWordEmissivity] = 95;
  b.w[kWordHumidity] = 70;
  b.w[kWordDistance] = 20;
  b.w[kWordReflectTemp] = 250;
  b.w[kWordCurveStepCoeff] = 1000;
  return b;
}

struct Fixture : ::testing::Test {
  PlainMeasure m;
  std::vector<int16_t> curve;
  void SetUp() override {
    for (int i = 0; i < 1000; ++i) curve.push_back(static_cast<int16_t>(-200 + 2 * i));  // -20.0 .. 179.8 degrees
    m.setParamBlock(block());
    m.setCurve(curve.data(), static_cast<int32_t>(curve.size()));
    m.applyParameters();
  }
  void setWord(int n, int32_t v) {
    MeasureParamBlock b = *m.paramBlock();
    b.w[n] = v;
    m.setParamBlock(b);
    m.applyParameters();
  }
};

TEST_F(Fixture, CurveStepFollowsHumidityAndCoefficient) {
  // ((70 - 70) / 50 + 70) * 18 * 1000 / 0.98f / 100 / 1000
  EXPECT_FLOAT_EQ(m.curveStep(70, 0.98f), static_cast<float>(70.0 * 18 * 1000 / 0.98f / 100 / 1000));
  EXPECT_FLOAT_EQ(m.curveStep(120, 0.98f), static_cast<float>(71.0 * 18 * 1000 / 0.98f / 100 / 1000));
}

TEST_F(Fixture, CurveLookupClampsAtBothEnds) {
  EXPECT_FLOAT_EQ(m.curveY16ToTemp(-30000, 70, 0), -20.0f);
  EXPECT_FLOAT_EQ(m.curveY16ToTemp(30000, 70, 0), 179.8f);
  // index = trunc(y16 * step) + offset
  const float step = m.curveStep(70, 0.98f);
  const int index = static_cast<int>(40 * step) + 100;
  m.setOffset(100);
  EXPECT_FLOAT_EQ(m.curveY16ToTemp(40, 70, 0), static_cast<float>((-200 + 2 * index) / 10.0));
}

TEST_F(Fixture, CurveLookupSubtractsOffsetsByMode) {
  setWord(kWordOffset1, 30);
  setWord(kWordOffset2, 7);
  const float plain = m.curveY16ToTemp(0, 70, 0);
  EXPECT_FLOAT_EQ(m.curveY16ToTemp(0, 70, 1), plain - 3.0f);
  EXPECT_FLOAT_EQ(m.curveY16ToTemp(0, 70, 2), plain - 0.7f);
  EXPECT_FLOAT_EQ(m.curveY16ToTemp(0, 70, 3), plain - 3.7f);
  EXPECT_FLOAT_EQ(m.curveY16ToTemp(0, 70, 9), plain);
}

TEST_F(Fixture, CurveTemperatureSearchFromEitherEnd) {
  const float step = m.curveStep(70, 0.98f);
  // Above every entry: the low-end search ends at the last index.
  EXPECT_EQ(m.curveTempToY16(500.0f, 70, true, 0), static_cast<int16_t>(999 / step));
  // Below every entry: the high-end search ends at index 0.
  EXPECT_EQ(m.curveTempToY16(-50.0f, 70, false, 0), 0);
  // 20.1 degrees = 201 tenths: the first entry >= 201 is 202 (index 201), the last <= 201 is 200 (index 200).
  EXPECT_EQ(m.curveTempToY16(20.1f, 70, true, 0), static_cast<int16_t>(201 / step));
  EXPECT_EQ(m.curveTempToY16(20.1f, 70, false, 0), static_cast<int16_t>(200 / step));
}

TEST_F(Fixture, EmptyCurveIsRefused) {
  m.setCurve(nullptr, 0);
  EXPECT_EQ(m.curveY16ToTemp(100, 70, 0), -1000.0f);
  EXPECT_EQ(m.curveTempToY16(20.0f, 70, true, 0), -32768);
}

TEST_F(Fixture, DistanceCorrectionIsIdentityWithoutCoefficientsOrDistance) {
  EXPECT_EQ(m.distanceCorrect(36.6f, 5.0f), 36.6f);
  setWord(kWordDistB0, 10000);  // b = 10: x -> x
  EXPECT_EQ(m.distanceCorrect(36.6f, 0.0f), 36.6f);
  EXPECT_EQ(m.distanceCorrect(36.6f, -1.0f), 36.6f);
  EXPECT_EQ(m.distanceUncorrect(36.6f, 0.0f), 36.6f);
}

TEST_F(Fixture, DistanceCorrectionAndItsInverse) {
  setWord(kWordDistA1, 2000);    // a = 2e-6 d + 5e-6
  setWord(kWordDistA0, 500);
  setWord(kWordDistB1, 100);     // b = 0.01 d + 9.9
  setWord(kWordDistB0, 9900);
  setWord(kWordDistC1, 50);      // c = 0.5 d + 1.0
  setWord(kWordDistC0, 10);
  const float d = 3.0f;
  const double a = 2e-6 * 3 + 5e-6, b = 0.01 * 3 + 9.9, c = 0.5 * 3 + 1.0, x = 40.0 + 273.5;
  EXPECT_NEAR(m.distanceCorrect(40.0f, d), (a * x * x + b * x + c) / 10 - 273.5, 2e-3);
  for (float t : {-20.0f, 0.0f, 36.6f, 150.0f, 800.0f}) {
    EXPECT_NEAR(m.distanceUncorrect(m.distanceCorrect(t, d), d), t, 0.05f) << t;
  }
  // Index form: no Kelvin offset, result truncated.
  const int32_t idx = m.distanceUncorrectIndex(500, d);
  const double Y = 5000;
  // Computed in float by the object: within one index of the exact root.
  EXPECT_NEAR(idx, (std::sqrt(4 * a * Y + b * b - 4 * a * c) - b) / a * 0.5, 1.0);
}

TEST_F(Fixture, EmissivityFormulaLeavesTemperatureAtLimits) {
  for (float e : {0.98f, 1.0f, 0.005f}) {
    EXPECT_EQ(m.emissivityCorrect(50.0f, e, 20.0f), 50.0f) << e;
    EXPECT_EQ(m.emissivityUncorrect(50.0f, e, 20.0f), 50.0f) << e;
  }
  // Cold object before a hot background: nothing positive to take the root of.
  EXPECT_EQ(m.emissivityCorrect(-40.0f, 0.5f, 500.0f), -40.0f);
}

TEST_F(Fixture, EmissivityFormulaBothWays) {
  EXPECT_NEAR(m.emissivityCorrect(100.0f, 0.5f, 20.0f), 147.763f, 0.01f);
  EXPECT_NEAR(m.emissivityUncorrect(100.0f, 0.5f, 20.0f), 67.0007f, 0.01f);
  EXPECT_NEAR(m.emissivityUncorrect(m.emissivityCorrect(80.0f, 0.7f, 10.0f), 0.7f, 10.0f), 80.0f, 0.01f);
}

TEST_F(Fixture, ReflectedTemperatureDefaultsAndSnapping) {
  // -1000 means "stored": word 6 = 25.0 degrees.
  EXPECT_EQ(m.emissivityCorrect(100.0f, 0.5f, -1000.0f), m.emissivityCorrect(100.0f, 0.5f, 25.0f));
  EXPECT_NE(m.emissivityCorrect(100.0f, 0.5f, -999.9f), m.emissivityCorrect(100.0f, 0.5f, 25.0f));
  // Within 2.0 degrees of the reference temperature (word 9) the reflection snaps to it.
  setWord(kWordReferenceTemp, 300);
  EXPECT_EQ(m.emissivityCorrect(100.0f, 0.5f, 28.0f), m.emissivityCorrect(100.0f, 0.5f, 30.0f));
  EXPECT_EQ(m.emissivityCorrect(100.0f, 0.5f, 32.0f), m.emissivityCorrect(100.0f, 0.5f, 30.0f));
  EXPECT_NE(m.emissivityCorrect(100.0f, 0.5f, 27.9f), m.emissivityCorrect(100.0f, 0.5f, 30.0f));
}

TEST_F(Fixture, EmissivityTableModeUsesRadianceTable) {
  setWord(kWordEmissivityMode, 1);
  const uint16_t level = levelOfTemp(250);
  EXPECT_FLOAT_EQ(m.emissivityCorrect(100.0f, 0.9f, -1000.0f), unblendTemp(1000, level, 90) / 10.0f);
  EXPECT_FLOAT_EQ(m.emissivityUncorrect(100.0f, 0.9f, 25.0f), blendTemp(1000, level, 90) / 10.0f);
  // The cache follows a new reflected temperature.
  EXPECT_FLOAT_EQ(m.emissivityCorrect(100.0f, 0.9f, 60.0f), unblendTemp(1000, levelOfTemp(600), 90) / 10.0f);
}

TEST_F(Fixture, FrameTableIsBitIdenticalToPerPixelPath) {
  std::vector<int16_t> all(65536);
  for (int i = 0; i < 65536; ++i) all[i] = static_cast<int16_t>(i - 32768);
  std::vector<float> viaTable(all.size()), perPixel(all.size());
  for (float e : {0.95f, 0.5f}) {
    m.pure = true;
    m.convertFrame(all.data(), 65536, e, 2.0f, 70, 25.0f, viaTable.data());
    m.pure = false;
    m.convertFrame(all.data(), 65536, e, 2.0f, 70, 25.0f, perPixel.data());
    EXPECT_EQ(0, std::memcmp(viaTable.data(), perPixel.data(), viaTable.size() * sizeof(float))) << e;
    EXPECT_EQ(viaTable[0], -1000.0f);
  }
}

TEST_F(Fixture, FrameTableFollowsParameterChanges) {
  const std::vector<int16_t> frame = {0, 10, 20, 30, 0, 10, 20, 30};
  std::vector<float> first(8), second(8);
  // The first frame of a set of arguments converts each value it holds once; the set coming
  // again fills the rest of the table once.
  m.convertFrame(frame.data(), 8, 0.5f, 2.0f, 70, 25.0f, first.data());
  EXPECT_EQ(m.conversions, 4);
  m.convertFrame(frame.data(), 8, 0.5f, 2.0f, 70, 25.0f, second.data());
  const int filled = m.conversions;
  EXPECT_EQ(filled, 65535);
  EXPECT_EQ(0, std::memcmp(first.data(), second.data(), first.size() * sizeof(float)));
  m.convertFrame(frame.data(), 8, 0.5f, 2.0f, 70, 25.0f, second.data());
  EXPECT_EQ(m.conversions, filled);  // reused
  setWord(kWordOffset1, 0);          // a repeated set of the same block keeps the table
  m.setParamBlock(*m.paramBlock());
  m.convertFrame(frame.data(), 8, 0.5f, 2.0f, 70, 25.0f, second.data());
  EXPECT_EQ(m.conversions, filled);
  std::vector<int16_t> shifted(curve.size());
  for (size_t i = 0; i < curve.size(); ++i) shifted[i] = static_cast<int16_t>(curve[i] + 10);
  m.setCurve(shifted.data(), static_cast<int32_t>(shifted.size()));
  m.convertFrame(frame.data(), 8, 0.5f, 2.0f, 70, 25.0f, second.data());
  EXPECT_EQ(m.conversions, filled + 4);
  EXPECT_NE(first[1], second[1]);
  // Arguments that change with every frame never fill the whole table.
  for (float e : {0.6f, 0.7f, 0.8f}) m.convertFrame(frame.data(), 8, e, 2.0f, 70, 25.0f, second.data());
  EXPECT_EQ(m.conversions, filled + 16);
}

}  // namespace
