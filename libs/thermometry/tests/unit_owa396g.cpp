// OWa396G converter: detector model to curve index, atmospheric quadratic, radiance-table
// emissivity step, transmittance and offset, and the reverse chain.
//
// Curve entry i = 5 i - 100 tenths (400 entries). Fixture: C0 = 3000, s1..s5 = 25, 23, 20, 10,
// C1 = 43, C2 = 100, C3 = 3 (C3' = 1.812), C4 = 3.5, C5 = 2 * 0.5 = 1, N = 60 (first entry at
// or above 200), word 159 = 10; distance 5 m with a = 5.01e-6, b = 1, c = 0.5; transmittance
// 100 %, offset 0.7 degrees; emissivity 100 % unless a case says otherwise. Expected values
// were worked out from the conversion rules in double/single precision as written.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "owa396g_measure.h"
#include "radiance_table.h"

namespace {

using Words = std::vector<std::pair<int, int32_t>>;

const Words kWords = {
    {kWordEmissivity, 100}, {kWordHumidity, 60}, {kWordDistance, 50}, {kWordReflectTemp, 200}, {13, 50},
    {14, 100}, {15, 1}, {17, 10000}, {18, 100}, {20, 80}, {21, 50}, {22, 100}, {28, 3}, {34, 10}, {35, 7},
    {137, 100}, {138, 2}, {140, 200}, {141, 1000}, {142, 2000}, {143, 1000}, {145, 150}, {152, 20000},
    {153, 500}, {154, 50}, {155, 3000}, {156, 2500}, {157, 2300}, {158, 2000}, {159, 10}, {160, 1000}};

std::vector<int16_t> linearCurve() {
  std::vector<int16_t> c;
  for (int i = 0; i < 400; ++i) c.push_back(static_cast<int16_t>(5 * i - 100));
  return c;
}

MeasureParamBlock makeBlock(const Words& extra = {}) {
  MeasureParamBlock b;
  std::memset(&b, 0, sizeof b);
  b.w[162] = 100;
  b.w[179] = 8;
  for (const Words* list : {&kWords, &extra}) {
    for (const auto& w : *list) b.w[w.first] = w.second;
  }
  return b;
}

void load(baseMeasure& m, const MeasureParamBlock& block, const std::vector<int16_t>& curve = linearCurve()) {
  m.setParamBlock(block);
  m.setCurve(curve.data(), static_cast<int32_t>(curve.size()));
  m.applyParameters();
}

// Reaches the reflected-level cache.
class Probe : public OWa396GMeasure {
 public:
  int32_t key() const { return reflectKey_; }
  uint16_t level() const { return reflectLevel_; }
  void setLevel(uint16_t level) { reflectLevel_ = level; }
};

TEST(OWa396G, ConversionsBothWays) {
  struct Case {
    const char* name;
    Words extra;
    int16_t y16;
    float temp;
    float back;
    int16_t backY16;
  };
  const Case cases[] = {
      // x = 300 / 3.5 + 46 + 70 = 201.71 -> index 201 (905) -> 3636 -> 3647 -> 915 + 7.
      {"fixture", {}, 400, 92.2f, 92.2f, 401},
      {"fixture 91.6", {}, 400, 92.2f, 91.6f, 398},
      {"y16 100", {}, 100, 49.6f, 50.0f, 107},
      {"below the curve", {}, -2000, -8.5f, -20.0f, -301},
      {"past the curve", {}, 2000, 191.6f, 191.6f, 1094},
      // Word 154 = 20 is not above C0 / 100: D = 3.5 - 1.5 = 2.0.
      {"second divisor", {{154, 20}}, 400, 124.8f, 91.6f, 270},
      // Humidity 100 %: the index is scaled by 0.992 (and divided by it on the way back).
      {"humidity 100", {{kWordHumidity, 100}}, 400, 91.7f, 91.6f, 401},
      // Square term 0: the reverse solves the linear equation.
      {"linear atmosphere", {{14, 0}, {15, 0}}, 400, 91.6f, 91.6f, 401},
      // Emissivity 99 skips the radiance-domain step like 100 does.
      {"emissivity 99", {{kWordEmissivity, 99}}, 400, 92.2f, 91.6f, 398},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OWa396GMeasure m;
    load(m, makeBlock(c.extra));
    EXPECT_FLOAT_EQ(m.y16ToTemp(c.y16, 0.5f, 1.0f, 10, 500.0f), c.temp);
    EXPECT_EQ(m.tempToY16(c.back, 0.5f, 1.0f, 10, 500.0f), c.backY16);
    EXPECT_EQ(m.tempToY16Reverse(c.back, 0.5f, 1.0f, 10, 500.0f), c.backY16);
    EXPECT_EQ(m.y16ToCurveTemp(c.y16, 0.5f, 1.0f, 10, 500.0f), 0.0f);
  }
}

TEST(OWa396G, Transmittance) {
  // Forward: above 10 divides by word / 100, 0 to 10 by 0.1. Reverse: 0 multiplies by 0.001,
  // anything else by word / 100.
  struct Case { int32_t tau; float temp; float back; int16_t backY16; } cases[] = {
      {50, 183.7f, 182.5f, 398},  // 915 / 0.5 + 7; back: (1825 - 7) * 0.5 = 909
      {10, 915.7f, 91.6f, -172},  // 915 / 0.1; back: 909 * 0.1 = 90
      {5, 915.7f, 91.6f, -203},   // back: 909 * 0.05 = 45
      {0, 915.7f, 91.6f, -235},   // back: 909 * 0.001 = 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tau);
    OWa396GMeasure m;
    load(m, makeBlock({{137, c.tau}}));
    EXPECT_FLOAT_EQ(m.y16ToTemp(400, 1.0f, 0.0f, 60, 20.0f), c.temp);
    EXPECT_EQ(m.tempToY16(c.back, 1.0f, 0.0f, 60, 20.0f), c.backY16);
  }
}

TEST(OWa396G, EmissivityStepThroughTheRadianceTable) {
  // Before the step the forward chain holds 915 tenths for Y16 400 and the reverse 909 for 91.6.
  const uint16_t level = levelOfTemp(200);
  OWa396GMeasure m;
  load(m, makeBlock({{kWordEmissivity, 95}}));
  EXPECT_FLOAT_EQ(m.y16ToTemp(400, 1.0f, 0.0f, 60, 20.0f),
                  static_cast<float>(unblendTempSmoothF(915, level, 95) + 7) / 10.0f);
  // Reverse: the blended value continues through the rest of the chain like an apparent
  // temperature at emissivity 100 % does.
  const int16_t blended = blendTempSmooth(909, level, 95);
  ASSERT_NE(blended, 909);
  OWa396GMeasure plain;
  load(plain, makeBlock());
  EXPECT_EQ(m.tempToY16(91.6f, 1.0f, 0.0f, 60, 20.0f),
            plain.tempToY16(static_cast<float>(blended + 7) / 10.0f, 1.0f, 0.0f, 60, 20.0f));
}

TEST(OWa396G, ReflectedLevelIsCachedPerWord6) {
  Probe m;
  EXPECT_EQ(m.key(), -10086);
  EXPECT_EQ(m.level(), static_cast<uint16_t>(-10086));
  load(m, makeBlock({{kWordEmissivity, 95}}));
  const float first = m.y16ToTemp(400, 1.0f, 0.0f, 60, 20.0f);
  EXPECT_EQ(m.key(), 200);
  EXPECT_EQ(m.level(), levelOfTemp(200));

  // The same reflected temperature reuses the cached level, whatever it holds.
  const uint16_t other = levelOfTemp(1000);
  m.setLevel(other);
  EXPECT_FLOAT_EQ(m.y16ToTemp(400, 1.0f, 0.0f, 60, 20.0f),
                  static_cast<float>(unblendTempSmoothF(915, other, 95) + 7) / 10.0f);
  m.setLevel(levelOfTemp(200));
  EXPECT_FLOAT_EQ(m.y16ToTemp(400, 1.0f, 0.0f, 60, 20.0f), first);

  // A new reflected temperature recomputes it, in either direction.
  load(m, makeBlock({{kWordEmissivity, 95}, {kWordReflectTemp, 300}}));
  m.tempToY16(91.6f, 1.0f, 0.0f, 60, 20.0f);
  EXPECT_EQ(m.key(), 300);
  EXPECT_EQ(m.level(), levelOfTemp(300));
  EXPECT_FLOAT_EQ(m.y16ToTemp(400, 1.0f, 0.0f, 60, 20.0f),
                  static_cast<float>(unblendTempSmoothF(915, levelOfTemp(300), 95) + 7) / 10.0f);
}

TEST(OWa396G, ParameterRanges) {
  struct Case { int word; int32_t value; bool valid; } cases[] = {
      {kWordEmissivity, 0, false},    {kWordEmissivity, 1, true},     {kWordEmissivity, 101, false},
      {kWordHumidity, 100, true},     {kWordHumidity, 101, false},    {kWordHumidity, -1, false},
      {kWordDistance, 4, false},      {kWordDistance, 5, true},       {kWordDistance, 5000, true},
      {kWordDistance, 5001, false},   {kWordReflectTemp, -400, true}, {kWordReflectTemp, -401, false},
      {kWordReflectTemp, 20000, true}, {kWordReflectTemp, 20001, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    SCOPED_TRACE(c.value);
    OWa396GMeasure m;
    load(m, makeBlock({{c.word, c.value}}));
    if (c.valid) {
      EXPECT_NE(m.y16ToTemp(400, 1.0f, 0.0f, 60, 20.0f), -1.0f);
      EXPECT_NE(m.tempToY16(91.6f, 1.0f, 0.0f, 60, 20.0f), -1);
    } else {
      EXPECT_EQ(m.y16ToTemp(400, 1.0f, 0.0f, 60, 20.0f), -1.0f);
      EXPECT_EQ(m.tempToY16(91.6f, 1.0f, 0.0f, 60, 20.0f), -1);
    }
  }

  OWa396GMeasure none;
  none.applyParameters();
  EXPECT_EQ(none.y16ToTemp(400, 1.0f, 0.0f, 60, 20.0f), 0.0f);
  EXPECT_EQ(none.tempToY16(91.6f, 1.0f, 0.0f, 60, 20.0f), 0);
  OWa396GMeasure empty;
  load(empty, makeBlock(), {});
  EXPECT_EQ(empty.y16ToTemp(400, 1.0f, 0.0f, 60, 20.0f), 0.0f);
  EXPECT_EQ(empty.tempToY16Reverse(91.6f, 1.0f, 0.0f, 60, 20.0f), 0);
}

TEST(OWa396G, ReverseSearchStaysInsideTheCurve) {
  // Short curve: a target above every entry takes the last entry (index 399).
  OWa396GMeasure m;
  load(m, makeBlock());
  EXPECT_EQ(m.tempToY16(300.0f, 1.0f, 0.0f, 60, 20.0f), 1094);

  // Long curve (entry i = i / 8 - 100): the search ends at index 16383 even though entries
  // further on reach the target. With D = 0.01 and N' = 2400: (16383 - 2410 - 44.812) * 0.01
  // + 100 = 239.28; index 16752, where 1994 is reached, would give 242.
  std::vector<int16_t> longCurve;
  for (int i = 0; i < 20000; ++i) longCurve.push_back(static_cast<int16_t>(i / 8 - 100));
  OWa396GMeasure l;
  load(l, makeBlock({{143, 0}, {153, 10}}), longCurve);
  EXPECT_EQ(l.tempToY16(201.8f, 1.0f, 0.0f, 60, 20.0f), 239);
}

TEST(OWa396G, ReverseLimitsAndDegenerateCoefficients) {
  // Large D: y is cut to 16383 at the top and held at -32768 at the bottom.
  OWa396GMeasure big;
  load(big, makeBlock({{153, 500000}}));
  EXPECT_EQ(big.tempToY16(91.6f, 1.0f, 0.0f, 60, 20.0f), 16383);
  EXPECT_EQ(big.tempToY16(-20.0f, 1.0f, 0.0f, 60, 20.0f), -32768);

  // D = 0: the forward cannot divide and refuses; the reverse gives C2.
  OWa396GMeasure zeroD;
  load(zeroD, makeBlock({{143, 0}, {153, 0}}));
  EXPECT_EQ(zeroD.y16ToTemp(400, 1.0f, 0.0f, 60, 20.0f), -1.0f);
  EXPECT_EQ(zeroD.tempToY16(91.6f, 1.0f, 0.0f, 60, 20.0f), 100);

  // Word 13 or 152 zero: C5 = 0 sends the forward to index N + word 159 = 70; the reverse
  // cannot divide and refuses.
  for (int word : {13, 152}) {
    SCOPED_TRACE(word);
    OWa396GMeasure m;
    load(m, makeBlock({{word, 0}}));
    EXPECT_FLOAT_EQ(m.y16ToTemp(400, 1.0f, 0.0f, 60, 20.0f), 26.5f);
    EXPECT_EQ(m.tempToY16(91.6f, 1.0f, 0.0f, 60, 20.0f), -1);
  }

  // No square and no linear term: the quadratic has no solution and the reverse refuses.
  OWa396GMeasure flat;
  load(flat, makeBlock({{14, 0}, {15, 0}, {16, 0}, {17, 0}}));
  EXPECT_FLOAT_EQ(flat.y16ToTemp(400, 1.0f, 0.0f, 60, 20.0f), -271.9f);
  EXPECT_EQ(flat.tempToY16(91.6f, 1.0f, 0.0f, 60, 20.0f), -1);
}

TEST(OWa396G, EnvironmentArgumentsAreIgnoredAndFramesMatch) {
  OWa396GMeasure m;
  load(m, makeBlock({{kWordEmissivity, 95}}));
  const float reference = m.y16ToTemp(400, 1.0f, 0.0f, 60, 20.0f);
  EXPECT_EQ(m.y16ToTemp(400, 0.3f, 30.0f, 95, -1000.0f), reference);
  EXPECT_EQ(m.tempToY16(91.6f, 0.3f, 30.0f, 95, -1000.0f), m.tempToY16(91.6f, 1.0f, 0.0f, 60, 20.0f));

  ASSERT_TRUE(m.keepsNoPixelState());
  const std::vector<int16_t> frame = {400, 100, -32768, 2000, -2000, 400};
  std::vector<float> out(frame.size());
  ASSERT_EQ(m.tempMatrix(frame.data(), 3, 2, 5.0f, out.data()), 0);
  for (size_t i = 0; i < frame.size(); ++i) {
    SCOPED_TRACE(i);
    const float expected = frame[i] == -32768 ? -1000.0f : m.y16ToTemp(frame[i], 0.95f, 5.0f, 60, 20.0f);
    EXPECT_EQ(out[i], expected);
  }
}

}  // namespace
