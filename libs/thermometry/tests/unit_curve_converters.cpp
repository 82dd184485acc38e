// Curve converters: Y16 <-> temperature through the stored calibration curve, per model family.
//
// All cases use the curve entry i = 5 i - 100 tenths (-10.0 .. 189.5 degrees over 400 entries)
// and, unless a case says otherwise, emissivity 1.0 (no emissivity correction) and the humidity
// of word 4. Expected values are worked out by hand from the conversion rules.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "curve_converters.h"
#include "measure_factory.h"

namespace {

using Words = std::vector<std::pair<int, int32_t>>;
using Factory = std::function<baseMeasure*()>;

constexpr float kE = 1.0f;
constexpr float kR = 20.0f;
constexpr int32_t kH = 70;

std::vector<int16_t> linearCurve() {
  std::vector<int16_t> c;
  for (int i = 0; i < 400; ++i) c.push_back(static_cast<int16_t>(5 * i - 100));
  return c;
}

MeasureParamBlock makeBlock(const Words& base, const Words& extra = {}) {
  MeasureParamBlock b;
  std::memset(&b, 0, sizeof b);
  b.w[155] = b.w[156] = b.w[157] = 2300;
  b.w[162] = 100;
  b.w[179] = 8;
  for (const auto& w : base) b.w[w.first] = w.second;
  for (const auto& w : extra) b.w[w.first] = w.second;
  return b;
}

void load(baseMeasure& m, const MeasureParamBlock& block, const std::vector<int16_t>& curve = linearCurve()) {
  m.setParamBlock(block);
  m.setCurve(curve.data(), static_cast<int32_t>(curve.size()));
  m.applyParameters();
}

// Step 70 * 18 * 78 / 0.98f / 1e5 = 1.0028571 curve indices per Y16 step; with word 10 = 0
// the offset is 21 (first entry above 0); offsets 1 and 2 are 1.0 and 2.0 degrees. Distance:
// b = 10, c = 10 d, so the correction adds d degrees and the inverse subtracts them.
const Words kClassicWords = {{kWordHumidity, 70}, {kWordCurveStepCoeff, 78}, {kWordCurveReference, 0},
                             {kWordOffset1, 10},  {kWordOffset2, 20},         {kWordDistB0, 10000},
                             {kWordDistC1, 1000}, {kWordReflectTemp, 200}};

// ---- classic family --------------------------------------------------------------------------

TEST(ClassicCurve, VX412DistanceReferenceMinusOne) {
  VX412Measure m;
  ASSERT_EQ(m.distanceReference(), -1);
  load(m, makeBlock(kClassicWords));
  // index trunc(100 * 1.0028571) + 21 = 121 -> 505 tenths, minus offsets 30 -> 47.5
  struct Case { float distance; float expected; } cases[] = {
      {-1.0f, 47.5f},  // equals the reference: no correction
      {0.0f, 47.5f},   // corrected, but the correction needs a distance above 0
      {2.0f, 49.5f},   // + 2 degrees
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    EXPECT_FLOAT_EQ(m.y16ToTemp(100, kE, c.distance, kH, kR), c.expected);
  }
  // Offset mode 0: no offsets subtracted.
  EXPECT_FLOAT_EQ(m.y16ToCurveTemp(100, kE, -1.0f, kH, kR), 50.5f);
  // Another humidity recomputes the step: 71 * 18 * 78 / 0.98f / 1e5 = 1.01718 -> index 101 + 21.
  EXPECT_FLOAT_EQ(m.y16ToTemp(100, kE, -1.0f, 120, kR), 48.0f);
}

TEST(ClassicCurve, FactoryModelsWithDistanceReferenceFive) {
  for (const char* name : {"DQE652", "DQE652H"}) {
    SCOPED_TRACE(name);
    std::unique_ptr<baseMeasure> m(createMeasure(name, 1));
    ASSERT_NE(m, nullptr);
    load(*m, makeBlock(kClassicWords));
    EXPECT_FLOAT_EQ(m->y16ToTemp(100, kE, 5.0f, kH, kR), 47.5f);  // no correction at 5 m
    EXPECT_FLOAT_EQ(m->y16ToTemp(100, kE, 2.0f, kH, kR), 49.5f);
    EXPECT_FLOAT_EQ(m->y16ToTemp(100, kE, -1.0f, kH, kR), 47.5f);  // corrected, but d <= 0
    // 47.5 at 5 m: t = 475 + 30 -> index 121 -> trunc(100 / 1.0028571) = 99.
    EXPECT_EQ(m->tempToY16(47.5f, kE, 5.0f, kH, kR), 99);
    // At 2 m the inverse removes 2 degrees first: t = 455 + 30 -> index 117 -> 95.
    EXPECT_EQ(m->tempToY16(47.5f, kE, 2.0f, kH, kR), 95);
  }
  std::unique_ptr<baseMeasure> plain(createMeasure("VX412", 1));
  ASSERT_NE(plain, nullptr);
  load(*plain, makeBlock(kClassicWords));
  EXPECT_FLOAT_EQ(plain->y16ToTemp(100, kE, 5.0f, kH, kR), 52.5f);
}

TEST(ClassicCurve, HModelTakesReferenceInTenths) {
  // Word 10 = 5: first entry above 5 is index 22; above 5 / 10 = 0 is index 21.
  VX412Measure m;
  VX412MeasureH h;
  load(m, makeBlock(kClassicWords, {{kWordCurveReference, 5}}));
  load(h, makeBlock(kClassicWords, {{kWordCurveReference, 5}}));
  EXPECT_FLOAT_EQ(m.y16ToTemp(100, kE, -1.0f, kH, kR), 48.0f);
  EXPECT_FLOAT_EQ(h.y16ToTemp(100, kE, -1.0f, kH, kR), 47.5f);
}

TEST(ClassicCurve, OffsetKeptWhenNoEntryIsAboveReference) {
  VX412Measure m;
  load(m, makeBlock(kClassicWords));
  load(m, makeBlock(kClassicWords, {{kWordCurveReference, 5000}}));
  EXPECT_FLOAT_EQ(m.y16ToTemp(100, kE, -1.0f, kH, kR), 47.5f);
}

TEST(ClassicCurve, VX412SearchesFromEachEnd) {
  VX412Measure m;
  load(m, makeBlock(kClassicWords));
  // 47.75: t = 477 + 30 = 507; low end: index 122 (510) -> trunc(101 / 1.0028571) = 100;
  // high end: index 121 (505) -> 99. At 2 m: t = 457 + 30 = 487 -> 118 / 117 -> 96 / 95.
  struct Case { float distance; int16_t low, high; } cases[] = {{-1.0f, 100, 99}, {2.0f, 96, 95}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    EXPECT_EQ(m.tempToY16(47.75f, kE, c.distance, kH, kR), c.low);
    EXPECT_EQ(m.tempToY16Reverse(47.75f, kE, c.distance, kH, kR), c.high);
  }
}

TEST(ClassicCurve, VXDQE5ShiftsByWord26) {
  // shift = trunc((200 - word 26) * 2 / 100): 100 -> 2, 0 -> 4, 251 -> -1.
  struct Case { int32_t word26; float distance; float temp; float curveTemp; } cases[] = {
      {100, 0.0f, 49.5f, 52.5f},
      {100, 2.0f, 51.5f, 54.5f},   // the distance correction has no reference here
      {100, -1.0f, 49.5f, 52.5f},
      {0, 0.0f, 51.5f, 54.5f},
      {251, 0.0f, 46.5f, 49.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word26);
    SCOPED_TRACE(c.distance);
    VXDQE5Measure m;
    load(m, makeBlock(kClassicWords, {{26, c.word26}}));
    EXPECT_FLOAT_EQ(m.y16ToTemp(100, kE, c.distance, kH, kR), c.temp);
    EXPECT_FLOAT_EQ(m.y16ToCurveTemp(100, kE, c.distance, kH, kR), c.curveTemp);
    // Back: remove the distance and the shift -> 47.5 -> 99 from either end.
    EXPECT_EQ(m.tempToY16(c.temp, kE, c.distance, kH, kR), 99);
    EXPECT_EQ(m.tempToY16Reverse(c.temp, kE, c.distance, kH, kR), 99);
  }
}

// ---- Y16 offset and gain family ----------------------------------------------------------------

// Gain (word 24 - word 26) / 10 = 1.0, gain coefficient word 20 / 10000 = 0.1; Y16 offset =
// D + word 23 / 10 with word 22 = 1000; D = 50 - 80 = -30 (VX652), 0 (WN412: clamped),
// max(0, 0 - 80) = 0 (WN412M).
const Words kGainWords = {{kWordHumidity, 70}, {kWordCurveStepCoeff, 78}, {kWordCurveReference, 0},
                          {kWordOffset1, 10},  {kWordOffset2, 20},         {20, 1000},
                          {22, 1000},          {23, 100},                  {24, 50},
                          {25, 80},            {26, 40}};

struct GainCase {
  const char* name;
  Factory make;
  Words extra;
  float temp200;       // y16ToTemp(200)
  float curveTemp200;  // y16ToCurveTemp(200)
  float target;        // temperature between two curve entries
  int16_t low, high;   // its Y16 from the low and the high end
};

TEST(GainCurve, ConversionsPerModel) {
  const GainCase cases[] = {
      // u = 220, v = 220 - (22 + 0.5) = 197.5 -> 197 -> index 218 (990) - 30.
      // 96.25: t = 992 -> index 219 / 218 -> 197 / 196 -> trunc(197.5 / 0.9 - 20) = 199, 198.
      {"VX652", [] { return new VX652Measure; }, {}, 96.0f, 99.0f, 96.25f, 199, 198},
      // u = 190, v = 170.5 -> 170 -> index 191 (855) - 10.
      // 84.75: t = 857 -> 192 / 191 -> 170 / 169 -> trunc(170.5 / 0.9 + 10) = 199, 198.
      {"WN412", [] { return new WN412Measure; }, {}, 84.5f, 85.5f, 84.75f, 199, 198},
      // No gain: v = 190 -> index 211 (955) - 10. 94.75: t = 957 -> 212 / 211 -> 190 / 189 -> + 10.
      {"WN412M", [] { return new WN412MMeasure; }, {}, 94.5f, 95.5f, 94.75f, 200, 199},
      // D = max(0, word 10 - word 25) = 20 with word 25 = -20: offset 30, v = 170 -> index 191.
      {"WN412M word 10", [] { return new WN412MMeasure; }, {{25, -20}}, 84.5f, 85.5f, 84.75f, 200, 199},
  };
  for (const GainCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<baseMeasure> m(c.make());
    load(*m, makeBlock(kGainWords, c.extra));
    EXPECT_FLOAT_EQ(m->y16ToTemp(200, kE, 0.0f, kH, kR), c.temp200);
    EXPECT_FLOAT_EQ(m->y16ToCurveTemp(200, kE, 0.0f, kH, kR), c.curveTemp200);
    EXPECT_EQ(m->tempToY16(c.target, kE, 0.0f, kH, kR), c.low);
    EXPECT_EQ(m->tempToY16Reverse(c.target, kE, 0.0f, kH, kR), c.high);
  }
}

TEST(GainCurve, VX652FixedY16OffsetIsClampedBeforeLookup) {
  VX652Measure m;
  // v = 197.5 + 40000 = 40197.5 -> 32767 -> index clamps to the last entry (1895) - 30.
  // Without the clamp the 16-bit value would wrap negative and read the first entry.
  load(m, makeBlock(kGainWords, {{kWordY16OffsetSwitch, 1}, {kWordY16Offset, 40000}}));
  EXPECT_FLOAT_EQ(m.y16ToTemp(200, kE, 0.0f, kH, kR), 186.5f);

  // Small offset: v = 202.5 -> 202 -> index 223 (1015) - 30. Back: 98.5 -> index 223 -> 201,
  // minus 5 -> trunc(196.5 / 0.9 - 20) = 198.
  load(m, makeBlock(kGainWords, {{kWordY16OffsetSwitch, 1}, {kWordY16Offset, 5}}));
  EXPECT_FLOAT_EQ(m.y16ToTemp(200, kE, 0.0f, kH, kR), 98.5f);
  EXPECT_EQ(m.tempToY16(98.5f, kE, 0.0f, kH, kR), 198);

  // Switch off: a large offset is ignored.
  load(m, makeBlock(kGainWords, {{kWordY16OffsetSwitch, 0}, {kWordY16Offset, 40000}}));
  EXPECT_FLOAT_EQ(m.y16ToTemp(200, kE, 0.0f, kH, kR), 96.0f);
}

TEST(GainCurve, DistanceCorrectionAlwaysApplies) {
  WN412Measure m;
  load(m, makeBlock(kGainWords, {{kWordDistB0, 10000}, {kWordDistC1, 1000}}));
  EXPECT_FLOAT_EQ(m.y16ToTemp(200, kE, 2.0f, kH, kR), 86.5f);
  EXPECT_FLOAT_EQ(m.y16ToTemp(200, kE, -1.0f, kH, kR), 84.5f);
  EXPECT_EQ(m.tempToY16(86.75f, kE, 2.0f, kH, kR), 199);
}

// ---- VX429 family -------------------------------------------------------------------------------

// Step word 13 / 100 = 1, scale 1 (humidity 70); word 10 = 5 -> offset 22 (21 for VX429C,
// which divides the reference by 10); word 7 adds 1.5 degrees at the end.
// VX429:   dS = 30 - 25 = 5: word 11 = 25 + 10 + 3 = 38; word 12 = 10 * 0.5 + 2 = 7.
// VX429BH: a0 = 25, s = 30, u = 20: word 11 = 38 + 2 * 25 + 5 = 93;
//          g = 25 + 5 + 2 = 32, word 12 = trunc(32 * 0.05 * (0.5 - 30)) = -47.
// VX429B:  word 11 = 93, word 12 = 7.  VX429C (x100 inputs): word 11 = 93, word 12 = trunc(2.5) = 2.
const Words kScaledWords = {
    {kWordHumidity, 70}, {kWordCurveStepCoeff, 100}, {kWordCurveReference, 5}, {kWordTempOffset, 15},
    {kWordReflectTemp, 200}, {kWordReferenceTemp, 250}, {45, 300}, {23, 2500}, {21, 100000}, {22, 2000},
    {35, 3}, {46, 250}, {47, 150}, {34, 50}, {20, 20}, {58, 2000}, {56, 200000}, {57, 1000}, {59, 1000},
    {60, 10}};

struct ScaledCase {
  const char* name;
  Factory make;
  Words extra;
  int32_t word11, word12, word125;
  float index100;  // y16ToCurveTemp(100)
  float temp100;   // y16ToTemp(100)
};

TEST(ScaledCurve, ParametersAndLookupPerModel) {
  const ScaledCase cases[] = {
      // index 100 + 7 + 38 + 22 = 167 -> 735 tenths.
      {"VX429", [] { return new VX429Measure; }, {}, 38, 7, 0, 167.0f, 75.0f},
      // 100 - 47 + 93 + 22 = 168 -> 740.
      {"VX429BH", [] { return new VX429BHMeasure; }, {}, 93, -47, 0, 168.0f, 75.5f},
      // 100 + 7 + 93 + 22 = 222 -> 1010; window ratio 0 becomes 10000 (ratio 1: no quadratic).
      {"VX429B", [] { return new VX429BMeasure; }, {}, 93, 7, 10000, 222.0f, 102.5f},
      // 100 + 2 + 93 + 21 = 216 -> 980; window ratio 0 becomes 100.
      {"VX429C", [] { return new vk58b::VX429CMeasure; }, {{kWordReferenceTemp, 2500}, {45, 3000}}, 93, 2, 100,
       216.0f, 99.5f},
  };
  for (const ScaledCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<baseMeasure> m(c.make());
    load(*m, makeBlock(kScaledWords, c.extra));
    EXPECT_EQ(m->word(kWordOffset1), c.word11);
    EXPECT_EQ(m->word(kWordOffset2), c.word12);
    EXPECT_EQ(m->word(kWordWindowRatio), c.word125);
    EXPECT_FLOAT_EQ(m->y16ToCurveTemp(100, kE, 0.0f, kH, kR), c.index100);
    EXPECT_FLOAT_EQ(m->y16ToTemp(100, kE, 0.0f, kH, kR), c.temp100);
    // The humidity argument plays no part.
    EXPECT_FLOAT_EQ(m->y16ToTemp(100, kE, 0.0f, 10, kR), c.temp100);
    // Applying again computes from the written words and gives the same values.
    m->applyParameters();
    EXPECT_EQ(m->word(kWordOffset1), c.word11);
    EXPECT_EQ(m->word(kWordOffset2), c.word12);
    EXPECT_FLOAT_EQ(m->y16ToTemp(100, kE, 0.0f, kH, kR), c.temp100);
  }
}

TEST(ScaledCurve, WindowQuadratic) {
  // VX429B, ratio 0.5: a = 0.5 k0 + k1 = -0.00044266, b = 1.5196404, c = -15.827949;
  // on 101.0: 133.140146, plus 1.5.
  VX429BMeasure b;
  load(b, makeBlock(kScaledWords, {{kWordWindowRatio, 5000}}));
  EXPECT_EQ(b.word(kWordWindowRatio), 5000);
  EXPECT_NEAR(b.y16ToTemp(100, kE, 0.0f, kH, kR), 134.640146f, 2e-3f);
  // VX429C, ratio 0.5 on Kelvin: x = 98.0 + 273.15, a = 5.5858913e-05, b = 1.0451713,
  // c = -17.374884 -> 105.085137, plus 1.5.
  vk58b::VX429CMeasure c;
  load(c, makeBlock(kScaledWords, {{kWordReferenceTemp, 2500}, {45, 3000}, {kWordWindowRatio, 50}}));
  EXPECT_NEAR(c.y16ToTemp(100, kE, 0.0f, kH, kR), 106.585137f, 2e-3f);
}

TEST(ScaledCurve, VX429SearchesFromEachEnd) {
  VX429Measure m;
  load(m, makeBlock(kScaledWords, {{kWordDistB0, 10000}, {kWordDistC1, 1000}}));
  // 73.75 -> t = 737.5: low end index 168 -> 168 - 67 = 101; high end 167 -> 100.
  // At 2 m: 71.75 -> t = 717.5: low 164 -> 97; high 163, index correction (1630 - 20) / 10 = 161 -> 94.
  struct Case { float distance; int16_t low, high; } cases[] = {{0.0f, 101, 100}, {2.0f, 97, 94}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    EXPECT_EQ(m.tempToY16(73.75f, kE, c.distance, kH, kR), c.low);
    EXPECT_EQ(m.tempToY16Reverse(73.75f, kE, c.distance, kH, kR), c.high);
  }
  // Forward at 2 m: 73.5 + 2 + 1.5.
  EXPECT_FLOAT_EQ(m.y16ToTemp(100, kE, 2.0f, kH, kR), 77.0f);
  // Word 7 is added forward only: 73.5 converts back to Y16 100.
  EXPECT_EQ(m.tempToY16(73.5f, kE, 0.0f, kH, kR), 100);
}

TEST(ScaledCurve, HumidityScalesTheIndex) {
  VX429Measure m;
  // Scale 1 - 50 / 5000 = 0.99: trunc(167 * 0.99) = 165 -> 725 tenths.
  load(m, makeBlock(kScaledWords, {{kWordHumidity, 120}}));
  EXPECT_FLOAT_EQ(m.y16ToCurveTemp(100, kE, 0.0f, kH, kR), 165.0f);
  EXPECT_FLOAT_EQ(m.y16ToTemp(100, kE, 0.0f, kH, kR), 74.0f);
  // 72.5: index 165 -> trunc(165 / 0.99) = 166 -> 166 - 67 = 99.
  EXPECT_EQ(m.tempToY16(72.5f, kE, 0.0f, kH, kR), 99);
  // The sum wraps to 16 bits before the scale: 32767 + 67 -> -32702 -> trunc(-32374.98), first entry.
  EXPECT_FLOAT_EQ(m.y16ToCurveTemp(32767, kE, 0.0f, kH, kR), -32374.0f);
  EXPECT_FLOAT_EQ(m.y16ToTemp(32767, kE, 0.0f, kH, kR), -8.5f);
}

TEST(ScaledCurve, IndexWrapsTo16BitsThenClamps) {
  VX429Measure m;
  load(m, makeBlock(kScaledWords));
  struct Case { int16_t y16; float index; float temp; } cases[] = {
      {30000, 30067.0f, 191.0f},    // past the end: last entry
      {-30000, -29933.0f, -8.5f},   // below the start: first entry
      {32767, -32702.0f, -8.5f},    // 32767 + 67 wraps to -32702
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y16);
    EXPECT_FLOAT_EQ(m.y16ToCurveTemp(c.y16, kE, 0.0f, kH, kR), c.index);
    EXPECT_FLOAT_EQ(m.y16ToTemp(c.y16, kE, 0.0f, kH, kR), c.temp);
  }
}

TEST(ScaledCurve, VX429CEmissivityCorrection) {
  // Reference word 9 = 2500 (25.00 degrees): a reflected temperature within 2.0 degrees of
  // trunc(2500 / 10) tenths snaps to 25.00. Result ((373^4 - (R + 273)^4 * 0.5) / 0.5)^0.25 - 273.
  struct Case { float emissivity, reflect; int32_t mode; float expected; } cases[] = {
      {0.5f, 24.0f, 0, 146.020193f},     // snapped to 25
      {0.5f, 30.0f, 0, 144.163603f},     // too far: kept
      {0.5f, -1000.0f, 0, 147.763044f},  // word 6 / 10 = 20, too far from 25
      {0.5f, 24.0f, 1, 146.020193f},     // no table mode
      {0.98f, 24.0f, 0, 100.0f},
      {1.0f, 24.0f, 0, 100.0f},
      {0.005f, 24.0f, 0, 100.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.emissivity);
    SCOPED_TRACE(c.reflect);
    vk58b::VX429CMeasure m;
    load(m, makeBlock(kScaledWords, {{kWordReferenceTemp, 2500}, {45, 3000}, {kWordEmissivityMode, c.mode}}));
    EXPECT_NEAR(m.emissivityCorrect(100.0f, c.emissivity, c.reflect), c.expected, 1e-2f);
  }
}

// ---- WN652NH ------------------------------------------------------------------------------------

// Word 10 = 0: low 21 (first above 0), high 19 (last below 0) -> offset 20. Word 13 = 100:
// index = 20 + v with v = y16 + 10 - 3 - 2. Word 35 adds 0.52 degrees; word 137 = 1 (window
// emissivity 100) and emissivity 1.0 leave temperatures as they are; window coefficients 0.
const Words kNhWords = {{kWordCurveReference, 0}, {kWordCurveStepCoeff, 100}, {kWordOffset1, 2}, {kWordOffset2, 3},
                        {kWordY16Offset, 10},     {35, 52},                   {137, 1},          {kWordReflectTemp, 200},
                        {22, 200}};

TEST(WN652NH, ConversionsBothWays) {
  WN652NHMeasure m;
  load(m, makeBlock(kNhWords));
  // 194: index 219 (995) -> 99.5 + 0.52 -> truncated to tenths by the radiance steps: 100.0.
  EXPECT_FLOAT_EQ(m.y16ToTemp(194, kE, 0.0f, kH, kR), 100.0f);
  EXPECT_FLOAT_EQ(m.y16ToCurveTemp(194, kE, 0.0f, kH, kR), 100.0f);
  EXPECT_FLOAT_EQ(m.y16ToTemp(193, kE, 0.0f, kH, kR), 99.5f);
  // 100.0: t = trunc(99.48 * 10) = 994 between entries 218 (990) and 219 (995):
  // Y = 2 + 198 + 3 = 203 and 204 -> (203 + 204) / 2 - 10 = 193. Both slots alike.
  EXPECT_EQ(m.tempToY16(100.0f, kE, 0.0f, kH, kR), 193);
  EXPECT_EQ(m.tempToY16Reverse(100.0f, kE, 0.0f, kH, kR), 193);
  // Past the end of the curve: the last entry.
  EXPECT_FLOAT_EQ(m.y16ToTemp(30000, kE, 0.0f, kH, kR), 190.0f);
}

TEST(WN652NH, WindowCorrectionByWord27) {
  // k = word 23 / 10000 = 1; the reference term is -100 in modes 0 and 1, so forward adds
  // 100 degrees and the inverse removes them; any other mode: forward unchanged, inverse 0.0
  // (which converts to t = -5, entry 19, Y = 2 - 1 + 3 = 4, minus 10).
  struct Case { int32_t mode, word9; float forward; int16_t back; } cases[] = {
      {0, -970, 200.0f, 193},
      {1, -770, 200.0f, 193},
      {2, -970, 100.0f, -6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    WN652NHMeasure m;
    load(m, makeBlock(kNhWords, {{kWordY16OffsetSwitch, c.mode}, {kWordReferenceTemp, c.word9}, {23, 10000}}));
    EXPECT_FLOAT_EQ(m.y16ToTemp(194, kE, 0.0f, kH, kR), c.forward);
    EXPECT_EQ(m.tempToY16(200.0f, kE, 0.0f, kH, kR), c.back);
    EXPECT_EQ(m.tempToY16Reverse(200.0f, kE, 0.0f, kH, kR), c.back);
  }
}

TEST(WN652NH, DistanceCorrections) {
  // Forward: b = word 17 / 1e6 = 10, c = word 18 / 1000 d + word 19 / 1000 = 10 d + 5: adds
  // d + 0.5 degrees, whatever the distance (no test of d).
  struct Forward { float distance, expected; } forward[] = {{2.0f, 102.5f}, {0.0f, 100.5f}, {-1.0f, 99.5f}};
  WN652NHMeasure f;
  load(f, makeBlock(kNhWords, {{17, 10000000}, {18, 10000}, {19, 5000}}));
  for (const Forward& c : forward) {
    SCOPED_TRACE(c.distance);
    EXPECT_FLOAT_EQ(f.y16ToTemp(194, kE, c.distance, kH, kR), c.expected);
  }
  // Inverse (forward a = b = 0 here): b = word 19 / 1e4 = 10, c = word 132 / 100 d = 10 d:
  // removes d degrees for d > 0. 98.0: t = 974 -> entries 214 / 215 -> (199 + 200) / 2 - 10.
  struct Inverse { float distance; int16_t expected; } inverse[] = {{2.0f, 189}, {0.0f, 193}, {-1.0f, 193}};
  WN652NHMeasure i;
  load(i, makeBlock(kNhWords, {{19, 100000}, {132, 1000}}));
  for (const Inverse& c : inverse) {
    SCOPED_TRACE(c.distance);
    EXPECT_EQ(i.tempToY16(100.0f, kE, c.distance, kH, kR), c.expected);
    EXPECT_FLOAT_EQ(i.y16ToTemp(194, kE, c.distance, kH, kR), 100.0f);
  }
}

TEST(WN652NH, WindowLevelFollowsWord22) {
  // Window emissivity 0: the inverse starts from the table temperature at the window level,
  // that is word 22 itself. 100.0 -> 193; 200.0 -> t = 1994, past the curve: entry 399,
  // Y = 2 + 379 + 3 = 384, minus 10.
  WN652NHMeasure m;
  load(m, makeBlock(kNhWords, {{137, 0}, {22, 1000}}));
  EXPECT_EQ(m.tempToY16(50.0f, kE, 0.0f, kH, kR), 193);
  load(m, makeBlock(kNhWords, {{137, 0}, {22, 2000}}));
  EXPECT_EQ(m.tempToY16(50.0f, kE, 0.0f, kH, kR), 374);
}

TEST(WN652NH, ReflectionLevelFollowsWord6) {
  // A reflected temperature equal to word 6 uses the level cached by applyParameters, any
  // other one a fresh level: after word 6 changes, both paths must agree.
  WN652NHMeasure changed, fresh, uncached;
  load(changed, makeBlock(kNhWords));
  load(changed, makeBlock(kNhWords, {{kWordReflectTemp, 500}}));
  load(fresh, makeBlock(kNhWords, {{kWordReflectTemp, 500}}));
  load(uncached, makeBlock(kNhWords));
  const float expected = uncached.y16ToTemp(194, 0.5f, 0.0f, kH, 50.0f);
  EXPECT_NE(expected, uncached.y16ToTemp(194, 0.5f, 0.0f, kH, 20.0f));
  EXPECT_FLOAT_EQ(changed.y16ToTemp(194, 0.5f, 0.0f, kH, 50.0f), expected);
  EXPECT_FLOAT_EQ(changed.y16ToTemp(194, 0.5f, 0.0f, kH, -1000.0f), expected);
  EXPECT_FLOAT_EQ(fresh.y16ToTemp(194, 0.5f, 0.0f, kH, 50.0f), expected);
}

TEST(WN652NH, OffsetKeepsPreviousHighEndWhenNoEntryIsBelow) {
  WN652NHMeasure m;
  load(m, makeBlock(kNhWords));
  // Word 10 = -200: low end 0, no entry below -> previous offset 20 -> (20 + 0) / 2 = 10.
  // 194 -> index 209 (945) -> 94.5 + 0.52 -> 95.0.
  load(m, makeBlock(kNhWords, {{kWordCurveReference, -200}}));
  EXPECT_FLOAT_EQ(m.y16ToTemp(194, kE, 0.0f, kH, kR), 95.0f);
}

// ---- round trips ---------------------------------------------------------------------------------

struct RoundTrip {
  const char* name;
  Factory make;
  Words words;
  Words extra;
  float distance;
  float tolerance;  // one curve step (0.5 degrees); two for the gain family, whose +0.5 in the
                    // Y16 correction is not undone by the truncations of the inverse
  std::vector<float> temps;
};

TEST(CurveRoundTrip, TempToY16AndBack) {
  const RoundTrip cases[] = {
      {"VX412", [] { return new VX412Measure; }, kClassicWords, {}, -1.0f, 0.5f, {0.0f, 3.5f, 47.5f, 88.5f, 120.0f}},
      {"VX412 at 2 m", [] { return new VX412Measure; }, kClassicWords, {}, 2.0f, 0.5f, {10.0f, 47.5f, 120.0f}},
      {"VXDQE5", [] { return new VXDQE5Measure; }, kClassicWords, {{26, 100}}, 2.0f, 0.5f, {3.5f, 47.5f, 120.0f}},
      {"VX652", [] { return new VX652Measure; }, kGainWords, {}, 0.0f, 1.0f, {20.0f, 47.5f, 96.0f, 120.0f}},
      {"WN412", [] { return new WN412Measure; }, kGainWords, {}, 0.0f, 1.0f, {20.0f, 47.5f, 120.0f}},
      {"WN412M", [] { return new WN412MMeasure; }, kGainWords, {}, 0.0f, 0.5f, {20.0f, 47.5f, 120.0f}},
      {"VX429", [] { return new VX429Measure; }, kScaledWords, {{kWordTempOffset, 0}}, 0.0f, 0.5f,
       {20.0f, 73.5f, 120.0f}},
      {"VX429 scaled", [] { return new VX429Measure; }, kScaledWords, {{kWordTempOffset, 0}, {kWordHumidity, 120}},
       0.0f, 0.5f, {20.0f, 73.5f, 120.0f}},
      {"VX429BH", [] { return new VX429BHMeasure; }, kScaledWords, {{kWordTempOffset, 0}}, 0.0f, 0.5f,
       {20.0f, 120.0f}},
      {"VX429B", [] { return new VX429BMeasure; }, kScaledWords, {{kWordTempOffset, 0}}, 0.0f, 0.5f,
       {20.0f, 120.0f}},
      {"VX429C", [] { return new vk58b::VX429CMeasure; }, kScaledWords,
       {{kWordTempOffset, 0}, {kWordReferenceTemp, 2500}, {45, 3000}}, 0.0f, 0.5f, {20.0f, 120.0f}},
      {"WN652NH", [] { return new WN652NHMeasure; }, kNhWords, {}, 0.0f, 0.5f, {0.0f, 100.0f}},
  };
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<baseMeasure> m(c.make());
    load(*m, makeBlock(c.words, c.extra));
    for (float t : c.temps) {
      SCOPED_TRACE(t);
      const int16_t y = m->tempToY16(t, kE, c.distance, kH, kR);
      const float back = m->y16ToTemp(y, kE, c.distance, kH, kR);
      EXPECT_LE(std::fabs(back - t), c.tolerance + 1e-4f) << "y16 " << y << " back " << back;
    }
  }
}

// ---- refusal of an empty curve ---------------------------------------------------------------------

TEST(CurveRefusal, EmptyCurveOrNoParametersGiveInvalidValues) {
  const std::pair<const char*, Factory> classes[] = {
      {"VX412", [] { return new VX412Measure; }},
      {"VX412H", [] { return new VX412MeasureH; }},
      {"VXDQE5", [] { return new VXDQE5Measure; }},
      {"VX652", [] { return new VX652Measure; }},
      {"WN412", [] { return new WN412Measure; }},
      {"WN412M", [] { return new WN412MMeasure; }},
      {"VX429", [] { return new VX429Measure; }},
      {"VX429BH", [] { return new VX429BHMeasure; }},
      {"VX429B", [] { return new VX429BMeasure; }},
      {"VX429C", [] { return new vk58b::VX429CMeasure; }},
      {"WN652NH", [] { return new WN652NHMeasure; }},
  };
  const std::vector<int16_t> empty;
  for (const auto& c : classes) {
    SCOPED_TRACE(c.first);
    std::unique_ptr<baseMeasure> fresh(c.second());
    EXPECT_TRUE(fresh->keepsNoPixelState());
    EXPECT_EQ(fresh->y16ToTemp(100, kE, 2.0f, kH, kR), -1000.0f);
    EXPECT_EQ(fresh->tempToY16(20.0f, kE, 2.0f, kH, kR), -32768);

    std::unique_ptr<baseMeasure> m(c.second());
    load(*m, makeBlock(kScaledWords, {{kWordDistB0, 10000}, {kWordDistC1, 1000}}), empty);
    for (int16_t y : {int16_t{-32768}, int16_t{0}, int16_t{100}, int16_t{32767}}) {
      EXPECT_EQ(m->y16ToTemp(y, 0.5f, 2.0f, kH, kR), -1000.0f);
      EXPECT_EQ(m->y16ToCurveTemp(y, 0.5f, 2.0f, kH, kR), -1000.0f);
    }
    for (float t : {-50.0f, 0.0f, 100.0f}) {
      EXPECT_EQ(m->tempToY16(t, 0.5f, 2.0f, kH, kR), -32768);
      EXPECT_EQ(m->tempToY16Reverse(t, 0.5f, 2.0f, kH, kR), -32768);
    }
  }
}

}  // namespace
