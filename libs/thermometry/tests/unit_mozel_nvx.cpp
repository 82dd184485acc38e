// MOZEL and NVX converters.
//
// The curve is entry i = 5 i - 100 tenths (-10.0 .. 189.5 degrees, 400 entries). Expected
// values are worked out from the conversion rules by hand (single-precision steps where the
// rules use float). Emissivity 1.0 leaves the radiance-table steps of the NVX models exact for
// whole tenths that are rows of the radiance table (0.0, 100.0, 500.0 degrees).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "mozel_nvx_measure.h"
#include "radiance_table.h"

namespace {

using Words = std::vector<std::pair<int, int32_t>>;
using Factory = std::function<nvxMeasure*()>;

constexpr float kE = 1.0f;
constexpr float kR = 20.0f;

std::vector<int16_t> linearCurve() {
  std::vector<int16_t> c;
  for (int i = 0; i < 400; ++i) c.push_back(static_cast<int16_t>(5 * i - 100));
  return c;
}

MeasureParamBlock makeBlock(const Words& base, const Words& extra = {}) {
  MeasureParamBlock b;
  std::memset(&b, 0, sizeof b);
  for (const auto& w : base) b.w[w.first] = w.second;
  for (const auto& w : extra) b.w[w.first] = w.second;
  return b;
}

void load(baseMeasure& m, const MeasureParamBlock& block, const std::vector<int16_t>& curve = linearCurve()) {
  m.setParamBlock(block);
  m.setCurve(curve.data(), static_cast<int32_t>(curve.size()));
  m.applyParameters();
}

// ---- MozelMeasure ------------------------------------------------------------------------

// Step k = word 13 / 100 = 1, scale s = 1 (humidity 70). Curve offset: first entry above
// 50 / 10 = 5 is index 22; second offset: first above 300 / 10 = 30 is index 27.
// Word 11: x = 30 - 5 = 25 -> 1 * 625 + 2 * 25 + 3 = 678. Word 12: 10 * 0.5 + 2 = 7.
// Word 7 = 150 adds 1.5 degrees. Distance: b = 10, c = 10 d -> the correction adds d degrees,
// the inverse removes them, and the index correction maps i to i - 2 d.
const Words kMozelWords = {{kWordHumidity, 70}, {kWordCurveStepCoeff, 100}, {kWordCurveReference, 50},
                           {kWordReferenceTemp, 300}, {45, 3000}, {23, 500}, {21, 100000}, {22, 2000},
                           {35, 3}, {46, 2500}, {47, 1500}, {34, 50}, {20, 20}, {kWordTempOffset, 150},
                           {kWordDistB0, 10000}, {kWordDistC1, 1000}, {kWordReflectTemp, 200}};

struct MozelCase {
  const char* name;
  Words extra;
  int16_t y16;
  float distance;
  float temp;       // y16ToTemp
  float index;      // y16ToCurveTemp: the scaled-curve index
};

TEST(Mozel, Y16ToTemp) {
  const MozelCase cases[] = {
      // i = j = 100 -> 400 tenths -> 40.0 + 1.5; curve index 100 + 7 + 678 + 22.
      {"plain", {}, 100, 0.0f, 41.5f, 807.0f},
      {"2 m", {}, 100, 2.0f, 43.5f, 807.0f},
      // s = 0.99: j = trunc(99.0) = 99 -> 395; index trunc(807 * 0.99) = 798.
      {"humidity 120", {{kWordHumidity, 120}}, 100, 0.0f, 41.0f, 798.0f},
      // k = 2: i = 200 -> 900 tenths.
      {"step 2", {{kWordCurveStepCoeff, 200}}, 100, 0.0f, 91.5f, 907.0f},
      // Past the end and below the start: the last and first entries.
      {"top", {}, 30000, 0.0f, 191.0f, 30707.0f},
      {"below", {}, -5, 0.0f, -8.5f, 702.0f},
      // k = 2: 20000 * 2 = 40000 wraps to -25536 before the lookup -> first entry; the
      // index sum wraps too: 40000 + 707 -> -24829.
      {"wrap", {{kWordCurveStepCoeff, 200}}, 20000, 0.0f, -8.5f, -24829.0f},
  };
  for (const MozelCase& c : cases) {
    SCOPED_TRACE(c.name);
    MozelMeasure m;
    load(m, makeBlock(kMozelWords, c.extra));
    EXPECT_EQ(m.word(kWordOffset1), 678);
    EXPECT_EQ(m.word(kWordOffset2), 7);
    EXPECT_FLOAT_EQ(m.y16ToTemp(c.y16, kE, c.distance, 70, kR), c.temp);
    EXPECT_FLOAT_EQ(m.y16ToCurveTemp(c.y16, kE, c.distance, 70, kR), c.index);
    // The humidity argument plays no part.
    EXPECT_FLOAT_EQ(m.y16ToTemp(c.y16, kE, c.distance, 10, kR), c.temp);
  }
}

TEST(Mozel, EmissivityThenWord7) {
  // 40.0 at emissivity 0.5, reflected 20.0 (not within 2 degrees of word 9 = 30.0):
  // ((313^4 - 293^4 * 0.5) / 0.5)^0.25 - 273 = 56.7673, then + 1.5.
  MozelMeasure m;
  load(m, makeBlock(kMozelWords));
  EXPECT_NEAR(m.y16ToTemp(100, 0.5f, 0.0f, 70, kR), 58.2673f, 2e-3f);
}

struct MozelBack {
  const char* name;
  Words extra;
  float temp, distance;
  int16_t low, high;
};

TEST(Mozel, TempToY16FromEachEnd) {
  const MozelBack cases[] = {
      // target 417.5: first >= is 104 (420), last <= is 103 (415); word 7 is not removed.
      {"plain", {}, 41.75f, 0.0f, 104, 103},
      // 2 m: target 397.5 -> 100 / 99; the high end's index is corrected too: (990 - 20) / 10.
      {"2 m", {}, 41.75f, 2.0f, 100, 97},
      // s = 0.99: 104 / 0.99 -> 105, 103 / 0.99 -> 104.
      {"humidity 120", {{kWordHumidity, 120}}, 41.75f, 0.0f, 105, 104},
      // k = 0.5: 104 / 0.5, 103 / 0.5.
      {"step 0.5", {{kWordCurveStepCoeff, 50}}, 41.75f, 0.0f, 208, 206},
      // Above every entry: count - 1 from the low end, and the last entry from the high end.
      {"above", {}, 200.0f, 0.0f, 399, 399},
      // Below every entry: index 0 from both ends.
      {"below", {}, -20.0f, 0.0f, 0, 0},
  };
  for (const MozelBack& c : cases) {
    SCOPED_TRACE(c.name);
    MozelMeasure m;
    load(m, makeBlock(kMozelWords, c.extra));
    EXPECT_EQ(m.tempToY16(c.temp, kE, c.distance, 70, kR), c.low);
    EXPECT_EQ(m.tempToY16Reverse(c.temp, kE, c.distance, 70, kR), c.high);
  }
}

TEST(Mozel, SecondCurveOffsetIsSetOnce) {
  MozelMeasure m;
  load(m, makeBlock(kMozelWords));
  EXPECT_EQ(m.secondCurveOffset(), 27);
  // Word 9 = 1000 would give index 41 (first above 100), but the offset is already set.
  load(m, makeBlock(kMozelWords, {{kWordReferenceTemp, 1000}}));
  EXPECT_EQ(m.secondCurveOffset(), 27);

  MozelMeasure fresh;
  load(fresh, makeBlock(kMozelWords, {{kWordReferenceTemp, 1000}}));
  EXPECT_EQ(fresh.secondCurveOffset(), 41);

  // No entry above the reference: stays 0, so a later parameter set may still set it.
  MozelMeasure none;
  load(none, makeBlock(kMozelWords, {{kWordReferenceTemp, 50000}}));
  EXPECT_EQ(none.secondCurveOffset(), 0);
  load(none, makeBlock(kMozelWords));
  EXPECT_EQ(none.secondCurveOffset(), 27);
}

TEST(Mozel, CurveOffsetKeptWhenNoEntryIsAboveReference) {
  MozelMeasure m;
  load(m, makeBlock(kMozelWords));
  load(m, makeBlock(kMozelWords, {{kWordCurveReference, 50000}}));
  EXPECT_FLOAT_EQ(m.y16ToCurveTemp(100, kE, 0.0f, 70, kR), 807.0f);
}

// ---- NVX412Measure, NVX652Measure ----------------------------------------------------------

// Step 70 * 18 * 78 / 0.98f / 1e5 = 1.0028571; word 10 = 0 -> curve offset 21. Y16 offsets:
// NVX412 40 - 20 - 10 = 10 (word 22), NVX652 60 - 20 - 10 = 30 (word 20). Word 35 takes 0.7
// degrees off the curve. Distance: a = 0, b = word 19 / 1e4 = 10, c = word 132 / 100 d = 10 d:
// the forward correction adds d degrees, the inverse removes them. Lens mode 1 with c - 3 = 10
// and no coefficients: both lens steps are the identity.
const Words kNvxWords = {{kWordHumidity, 70}, {kWordCurveStepCoeff, 78}, {kWordCurveReference, 0},
                         {kWordOffset1, 10},  {kWordOffset2, 20},         {22, 40},
                         {20, 60},            {35, 70},                   {19, 100000},
                         {132, 1000},         {33, 1},                    {134, 130},
                         {kWordReflectTemp, 200}};

struct NvxClass {
  const char* name;
  Factory make;
};

const NvxClass kNvxClasses[] = {
    {"NVX412", [] { return new NVX412Measure; }},
    {"NVX652", [] { return new NVX652Measure; }},
};

struct NvxForward {
  int16_t y16;
  int32_t humidity;
  float distance;
  float temp[2];       // NVX412, NVX652
  float curveTemp;     // both: no offsets
};

TEST(Nvx, Y16ToTemp) {
  const NvxForward cases[] = {
      // 412: v = 110 -> 131 (555) -> 55.5 - 0.7; 652: v = 130 -> 151 (655).
      {100, 70, 0.0f, {54.8f, 64.8f}, 50.5f},
      {100, 70, 2.0f, {56.8f, 66.8f}, 50.5f},
      // Another humidity recomputes the step: 1.0171837 -> 111 + 21 (560) / 132 + 21 (665);
      // curve temperature trunc(101.7) + 21 -> 122 (510).
      {100, 120, 0.0f, {55.3f, 65.8f}, 51.0f},
      // 32767 plus the offset wraps negative: first entry; curve temperature: the last one.
      {32767, 70, 0.0f, {-10.7f, -10.7f}, 189.5f},
      {-100, 70, 0.0f, {-10.7f, -10.7f}, -10.0f},
  };
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(kNvxClasses[k].name);
    std::unique_ptr<baseMeasure> m(kNvxClasses[k].make());
    load(*m, makeBlock(kNvxWords));
    EXPECT_TRUE(m->keepsNoPixelState());
    for (const NvxForward& c : cases) {
      SCOPED_TRACE(c.y16);
      SCOPED_TRACE(c.humidity);
      EXPECT_FLOAT_EQ(m->y16ToTemp(c.y16, kE, c.distance, c.humidity, kR), c.temp[k]);
      EXPECT_FLOAT_EQ(m->y16ToCurveTemp(c.y16, kE, c.distance, c.humidity, kR), c.curveTemp);
    }
  }
}

struct NvxBack {
  float temp;
  int32_t humidity;
  float distance;
  int16_t low[2], high[2];  // NVX412, NVX652
};

TEST(Nvx, TempToY16FromEachEnd) {
  const NvxBack cases[] = {
      // 100.0: target trunc(100.7 * 10) = 1007 -> first >= is 222, last <= is 221;
      // trunc(201 / 1.0028571) = 200 and trunc(200 / 1.0028571) = 199, minus the Y16 offset.
      {100.0f, 70, 0.0f, {190, 170}, {189, 169}},
      // 2 m: 98.0 -> target 987 -> 218 / 217 -> 196 / 195.
      {100.0f, 70, 2.0f, {186, 166}, {185, 165}},
      // Humidity 120: step 1.0171837 -> trunc(197.6) / trunc(196.6).
      {100.0f, 120, 0.0f, {187, 167}, {186, 166}},
      // Above the last entry: count - 1 from both ends -> trunc(378 / 1.0028571) = 376.
      {500.0f, 70, 0.0f, {366, 346}, {366, 346}},
      // Below the first entry: index 0 from both ends -> trunc(-21 / 1.0028571) = -20.
      {-50.0f, 70, 0.0f, {-30, -50}, {-30, -50}},
  };
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(kNvxClasses[k].name);
    std::unique_ptr<baseMeasure> m(kNvxClasses[k].make());
    load(*m, makeBlock(kNvxWords));
    for (const NvxBack& c : cases) {
      SCOPED_TRACE(c.temp);
      SCOPED_TRACE(c.distance);
      EXPECT_EQ(m->tempToY16(c.temp, kE, c.distance, c.humidity, kR), c.low[k]);
      EXPECT_EQ(m->tempToY16Reverse(c.temp, kE, c.distance, c.humidity, kR), c.high[k]);
    }
  }
}

TEST(Nvx, Y16OffsetsAreLow16BitsAndResultsClamp) {
  // Word 22 = 0x10028 and word 11 = 0x7000a read as 40 and 10: NVX412 unchanged.
  NVX412Measure m;
  load(m, makeBlock(kNvxWords, {{22, 0x10028}, {kWordOffset1, 0x7000a}}));
  EXPECT_FLOAT_EQ(m.y16ToTemp(100, kE, 0.0f, 70, kR), 54.8f);
  EXPECT_EQ(m.tempToY16(100.0f, kE, 0.0f, 70, kR), 190);

  // 376 + 32768 + 30 is beyond 16 bits: 32767.
  load(m, makeBlock(kNvxWords, {{22, -32768}}));
  EXPECT_EQ(m.tempToY16(500.0f, kE, 0.0f, 70, kR), 32767);
  // -20 - 32767 + 20 - 32768: -32768.
  load(m, makeBlock(kNvxWords, {{22, 32767}, {kWordOffset1, -32768}}));
  EXPECT_EQ(m.tempToY16Reverse(-50.0f, kE, 0.0f, 70, kR), -32768);
}

TEST(Nvx, StoredStepIsReusedForTheHumidityOfWord4) {
  // A new block without applyParameters: word 13 changes, but for the humidity of word 4 the
  // step stored by the last applyParameters still applies; any other humidity recomputes it
  // from the new word 13 (156: step 2.0343673 at 120 -> trunc(223.78) + 21 = 244, 112.0 - 0.7).
  NVX412Measure m;
  load(m, makeBlock(kNvxWords));
  m.setParamBlock(makeBlock(kNvxWords, {{kWordCurveStepCoeff, 156}}));
  EXPECT_FLOAT_EQ(m.y16ToTemp(100, kE, 0.0f, 70, kR), 54.8f);
  EXPECT_FLOAT_EQ(m.y16ToTemp(100, kE, 0.0f, 120, kR), 111.3f);
}

struct LensCase {
  int32_t mode, word134;
  float forward55[2];   // lensCorrect(55.0)
  float temp100[2];     // y16ToTemp(100)
  float inverseOf;      // NVX412 input whose inverse is 100.0 (NVX652: inverseOf652)
  float inverseOf652;
};

TEST(Nvx, LensCorrection) {
  // A = word 23 / 10000 = 0.1; slope 0.01 (NVX412, word 21) or 0.05 (NVX652, word 135);
  // c - q = 10 in both modes (word 134 = 130 with q = 3, 330 with q = 23).
  // Forward: t - 10 (B t + 0.1): 55.0 -> 48.5 / 26.5; 54.8 -> 48.32, 64.8 -> 31.4.
  // Inverse: (t + 1) / (1 - 10 B): 89.0 -> 100.0 (NVX412), 49.0 -> 100.0 (NVX652), which then
  // converts back like 100.0 without the lens step.
  const LensCase cases[] = {
      {1, 130, {48.5f, 26.5f}, {48.32f, 31.4f}, 89.0f, 49.0f},
      {2, 330, {48.5f, 26.5f}, {48.32f, 31.4f}, 89.0f, 49.0f},
  };
  const Words lens = {{23, 1000}, {21, 100}, {135, 500}};
  for (const LensCase& c : cases) {
    SCOPED_TRACE(c.mode);
    for (int k = 0; k < 2; ++k) {
      SCOPED_TRACE(kNvxClasses[k].name);
      std::unique_ptr<nvxMeasure> m(kNvxClasses[k].make());
      Words words = lens;
      words.push_back({33, c.mode});
      words.push_back({134, c.word134});
      load(*m, makeBlock(kNvxWords, words));
      EXPECT_FLOAT_EQ(m->lensCorrect(55.0f), c.forward55[k]);
      EXPECT_FLOAT_EQ(m->y16ToTemp(100, kE, 0.0f, 70, kR), c.temp100[k]);
      const float input = k == 0 ? c.inverseOf : c.inverseOf652;
      EXPECT_FLOAT_EQ(m->lensUncorrect(input), 100.0f);
      EXPECT_EQ(m->tempToY16(input, kE, 0.0f, 70, kR), k == 0 ? 190 : 170);
      // The inverse undoes the forward step.
      for (float t : {-20.0f, 0.0f, 55.0f, 150.0f}) {
        EXPECT_NEAR(m->lensUncorrect(m->lensCorrect(t)), t, 1e-4f);
      }
    }
  }
}

TEST(Nvx, LensModeZeroIsIdentityBothWays) {
  // Any mode other than 1 and 2 makes no lens correction in either direction, so distinct
  // temperatures keep distinct Y16 values (an inverse of 0.0 sent every one to 0 degrees).
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(kNvxClasses[k].name);
    std::unique_ptr<nvxMeasure> m(kNvxClasses[k].make());
    load(*m, makeBlock(kNvxWords, {{33, 0}, {23, 1000}, {21, 100}, {135, 500}}));
    EXPECT_FLOAT_EQ(m->lensCorrect(55.0f), 55.0f);
    EXPECT_FLOAT_EQ(m->lensUncorrect(55.0f), 55.0f);
    EXPECT_FLOAT_EQ(m->y16ToTemp(100, kE, 0.0f, 70, kR), k == 0 ? 54.8f : 64.8f);
    EXPECT_LT(m->tempToY16(0.0f, kE, 0.0f, 70, kR), m->tempToY16(50.0f, kE, 0.0f, 70, kR));
    EXPECT_LT(m->tempToY16(50.0f, kE, 0.0f, 70, kR), m->tempToY16(150.0f, kE, 0.0f, 70, kR));
  }
}

TEST(Nvx, QuadraticDistanceCorrection) {
  // a = word 16 / 1e7 = 0.1, b = word 19 / 1e4 = 5, c = word 133 / 100 = 10 (no distance
  // terms): forward (0.1 X^2 + 5 X + 10) / 10 - 273.5 with X = t + 273.5; the inverse takes
  // the positive root back.
  NVX412Measure m;
  load(m, makeBlock(kNvxWords, {{16, 1000000}, {19, 50000}, {132, 0}, {133, 1000}}));
  struct Case { float t, forward; } cases[] = {{0.0f, 612.27252f}, {20.0f, 735.67249f}, {100.0f, 1309.2725f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    EXPECT_FLOAT_EQ(m.distanceForward(c.t, 3.0f), c.forward);
    EXPECT_NEAR(m.distanceInverse(c.forward, 3.0f), c.t, 1e-3f);
  }
  // a = b = 0: both directions leave the temperature as it is.
  load(m, makeBlock(kNvxWords, {{19, 0}, {132, 1000}}));
  EXPECT_FLOAT_EQ(m.distanceForward(42.5f, 2.0f), 42.5f);
  EXPECT_FLOAT_EQ(m.distanceInverse(42.5f, 2.0f), 42.5f);
  // No real root: the temperature is left as it is (a = -0.1, b = 0, c = 0).
  load(m, makeBlock(kNvxWords, {{16, -1000000}, {19, 0}, {132, 0}}));
  EXPECT_FLOAT_EQ(m.distanceInverse(42.5f, 2.0f), 42.5f);
}

TEST(Nvx, EmissivityThroughTheRadianceTable) {
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(kNvxClasses[k].name);
    std::unique_ptr<baseMeasure> m(kNvxClasses[k].make());
    load(*m, makeBlock(kNvxWords));
    // Before the emissivity step the temperature is 54.8 (NVX412) or 64.8 (NVX652).
    const int32_t tenths = k == 0 ? 548 : 648;
    const float expected = unblendTempSmooth(tenths, levelOfTemp(200), 50) / 10.0f;
    EXPECT_GT(expected, tenths / 10.0f + 1.0f);
    EXPECT_FLOAT_EQ(m->y16ToTemp(100, 0.5f, 0.0f, 70, 20.0f), expected);
    // -1000.0 takes word 6 / 10 = 20.0; another reflected temperature in between must not
    // leave a stale radiance level behind.
    EXPECT_FLOAT_EQ(m->y16ToTemp(100, 0.5f, 0.0f, 70, -1000.0f), expected);
    EXPECT_NE(m->y16ToTemp(100, 0.5f, 0.0f, 70, 60.0f), expected);
    EXPECT_FLOAT_EQ(m->y16ToTemp(100, 0.5f, 0.0f, 70, 20.0f), expected);
    // The inverse blends 100.0 to its apparent temperature first.
    const float apparent = blendTemp(1000, levelOfTemp(200), 50) / 10.0f;
    EXPECT_LT(apparent, 100.0f);
    EXPECT_EQ(m->tempToY16(100.0f, 0.5f, 0.0f, 70, 20.0f), m->tempToY16(apparent, kE, 0.0f, 70, 20.0f));
  }
}

TEST(Nvx, OwnVirtualDestructorAndWholeFrames) {
  static_assert(std::has_virtual_destructor<NVX412Measure>::value, "virtual destructor");
  static_assert(std::has_virtual_destructor<NVX652Measure>::value, "virtual destructor");
  // Destroyed through the base pointer, as CloseThermometry does; the frame path equals the
  // pixel path.
  for (const NvxClass& c : kNvxClasses) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<baseMeasure> m(c.make());
    load(*m, makeBlock(kNvxWords));
    const std::vector<int16_t> frame = {100, -100, 32767, 0, 100, 250};
    std::vector<float> out(frame.size());
    m->convertFrame(frame.data(), static_cast<int64_t>(frame.size()), 0.5f, 2.0f, 70, kR, out.data());
    for (size_t i = 0; i < frame.size(); ++i) {
      EXPECT_EQ(out[i], m->y16ToTemp(frame[i], 0.5f, 2.0f, 70, kR)) << i;
    }
  }
}

TEST(MozelNvx, EmptyCurveOrNoParametersGiveInvalidValues) {
  const std::pair<const char*, std::function<baseMeasure*()>> classes[] = {
      {"MOZEL", [] { return new MozelMeasure; }},
      {"NVX412", [] { return new NVX412Measure; }},
      {"NVX652", [] { return new NVX652Measure; }},
  };
  const std::vector<int16_t> empty;
  for (const auto& c : classes) {
    SCOPED_TRACE(c.first);
    std::unique_ptr<baseMeasure> fresh(c.second());
    EXPECT_TRUE(fresh->keepsNoPixelState());
    fresh->applyParameters();
    EXPECT_EQ(fresh->y16ToTemp(100, kE, 2.0f, 70, kR), -1000.0f);
    EXPECT_EQ(fresh->tempToY16(20.0f, kE, 2.0f, 70, kR), -32768);

    std::unique_ptr<baseMeasure> m(c.second());
    load(*m, makeBlock(kNvxWords, kMozelWords), empty);
    for (int16_t y : {int16_t{-32768}, int16_t{0}, int16_t{32767}}) {
      EXPECT_EQ(m->y16ToTemp(y, 0.5f, 2.0f, 70, kR), -1000.0f);
      EXPECT_EQ(m->y16ToCurveTemp(y, 0.5f, 2.0f, 70, kR), -1000.0f);
    }
    EXPECT_EQ(m->tempToY16(100.0f, 0.5f, 2.0f, 70, kR), -32768);
    EXPECT_EQ(m->tempToY16Reverse(100.0f, 0.5f, 2.0f, 70, kR), -32768);
  }
}

}  // namespace
