// KANDUVK58A converter: detector table in words 48 to 125, radiance-domain emissivity,
// distance polynomial, and the reverse search.
//
// Curve entry i = 5 i - 100 tenths (400 entries). The fixture table gives B = 243, A = 3,
// w(0x40) = 5990, Y16 offset 6200 (x = y16 + 30), gains 1.5 and 0.8, reference index 70,
// index factor 5000 and divisor 10300, curve offset 10, offsets +5 and -3 tenths. Expected
// values were worked out from the conversion rules in double/single precision as written.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "kandu_vk58a_measure.h"
#include "measure_factory.h"

namespace {

using vk58a::KanduVK58AMeasure;

// One entry of the detector table: byte position from word 48, size in bytes, value.
struct Entry {
  int pos;
  int size;
  int64_t value;
};
using Entries = std::vector<Entry>;
using Words = std::vector<std::pair<int, int32_t>>;

const Entries kTable = {
    {0x00, 2, 2500},  {0x18, 2, 100},  {0x1a, 2, 200},  {0x1c, 2, 1},    {0x1e, 2, 5},    {0x20, 2, 100},
    {0x24, 2, 50},    {0x28, 2, 2000}, {0x2c, 4, 1},    {0x30, 2, 50},   {0x32, 2, -1},   {0x34, 2, 2},
    {0x3c, 2, 2300},  {0x4c, 2, 15000}, {0x4e, 2, 80},  {0x54, 2, 60},   {0x5e, 2, 7},    {0x6e, 2, 1000},
    {0x74, 2, 230},   {0xb0, 2, 5},    {0xb8, 2, -3},   {0xba, 2, 99},   {0xbe, 2, 6200}, {0xc0, 2, 2600},
};

constexpr size_t kTableStart = 48 * 4;

std::vector<int16_t> linearCurve() {
  std::vector<int16_t> c;
  for (int i = 0; i < 400; ++i) c.push_back(static_cast<int16_t>(5 * i - 100));
  return c;
}

MeasureParamBlock makeBlock(const Entries& extra = {}, const Words& words = {}) {
  MeasureParamBlock b;
  std::memset(&b, 0, sizeof b);
  b.w[155] = b.w[156] = b.w[157] = 2300;
  b.w[162] = 100;
  b.w[179] = 8;
  b.w[kWordEmissivity] = 95;
  b.w[kWordHumidity] = 50;
  b.w[kWordReflectTemp] = 200;
  for (const Entries* list : {&kTable, &extra}) {
    for (const Entry& e : *list) std::memcpy(b.bytes() + kTableStart + e.pos, &e.value, static_cast<size_t>(e.size));
  }
  for (const auto& w : words) b.w[w.first] = w.second;
  return b;
}

void load(baseMeasure& m, const MeasureParamBlock& block, const std::vector<int16_t>& curve = linearCurve()) {
  m.setParamBlock(block);
  m.setCurve(curve.data(), static_cast<int32_t>(curve.size()));
  m.applyParameters();
}

template <typename T>
T entry(const baseMeasure& m, int pos) {
  T v;
  std::memcpy(&v, m.paramBlock()->bytes() + kTableStart + pos, sizeof v);
  return v;
}

TEST(KanduVK58A, ApplyWritesDerivedEntries) {
  KanduVK58AMeasure m;
  load(m, makeBlock({{0x02, 2, 1234}}));
  auto check = [&m] {
    EXPECT_EQ(entry<uint16_t>(m, 0x02), 70);       // first entry >= 250: 5 * 70 - 100
    EXPECT_EQ(entry<int64_t>(m, 0x08), 24390);     // trunc(1000 / (10 + 2 * 200) * 100 * 100)
    EXPECT_EQ(entry<int64_t>(m, 0x10), 305000);    // (300 + 50) * 300 + 200000
    EXPECT_EQ(entry<float>(m, 0x38), 29950.0f);    // 52900 - 23000 + 50
    EXPECT_EQ(entry<int64_t>(m, 0x40), 5990);      // 200 * 29950 / 1000
    EXPECT_EQ(entry<uint16_t>(m, 0x52), 5000);     // 5060 - 60
    EXPECT_EQ(entry<uint16_t>(m, 0x5c), 10300);    // (100 * 2 - 50) * 2 + 10000
    EXPECT_EQ(entry<int16_t>(m, 0x6c), 10);        // 1000 / 100
    EXPECT_EQ(entry<double>(m, 0x78), 296.5);
    EXPECT_EQ(entry<double>(m, 0x80), 296.5 * 296.5 * 296.5 * 296.5);
  };
  check();
  // The derived entries do not feed each other's inputs: applying again changes nothing.
  const float before = m.y16ToTemp(100, 0.95f, 0.0f, 50, 20.0f);
  m.applyParameters();
  check();
  EXPECT_EQ(m.y16ToTemp(100, 0.95f, 0.0f, 50, 20.0f), before);
}

TEST(KanduVK58A, ApplyEdgeCases) {
  // Reference below every entry (first index 0): the stored reference index stays as given.
  KanduVK58AMeasure low;
  load(low, makeBlock({{0x00, 2, -1500}, {0x02, 2, 75}}));
  EXPECT_EQ(entry<uint16_t>(low, 0x02), 75);
  // Reference above every entry: the last index.
  KanduVK58AMeasure high;
  load(high, makeBlock({{0x00, 2, 30000}}));
  EXPECT_EQ(entry<uint16_t>(high, 0x02), 399);
  // Zero coefficients, or coefficients whose integer parts give a zero denominator: term 0.
  for (const Entries& e : {Entries{{0x18, 2, 0}, {0x1a, 2, 0}}, Entries{{0x18, 2, 5}, {0x1a, 2, 0}}}) {
    KanduVK58AMeasure m;
    load(m, makeBlock(e));
    EXPECT_EQ(entry<int64_t>(m, 0x08), 0);
    EXPECT_FLOAT_EQ(m.y16ToTemp(100, 1.0f, 0.0f, 50, 20.0f), 188.7f);  // x wraps low: last entry
  }
}

TEST(KanduVK58A, ConversionsBothWays) {
  struct Case {
    const char* name;
    Entries extra;
    int16_t y16;
    float temp;         // y16ToTemp(y16)
    float back;         // a temperature to convert back
    int16_t backY16;    // its Y16
  };
  const Case cases[] = {
      // x = 130 -> 195 -> 156, level 226, index 219 (995) - 10 = 985 -> 987 tenths.
      {"emissivity 100", {}, 100, 98.7f, 98.7f, 100},
      // x = 129 -> 193 -> 154, level 224, index 217 (975) -> 977.
      {"emissivity 100, y16 99", {}, 99, 97.7f, 97.7f, 98},  // level 223 back: not 224
      {"y16 0", {}, 0, 40.2f, 40.2f, 0},
      // Emissivity 90 % against 296.5 K: 985 -> 1047 tenths; back: 104.7 -> 994 -> index 219.
      {"emissivity 90", {{0xba, 2, 89}}, 100, 104.7f, 104.7f, 100},
      {"emissivity 90, y16 99", {{0xba, 2, 89}}, 99, 103.6f, 103.0f, 97},
      // Backgrounds 210 to 250 use 296.5 K; 209 and 251 use (value + 2735) / 10.
      {"background 210", {{0xba, 2, 89}, {0x74, 2, 210}}, 100, 104.7f, 104.7f, 100},
      {"background 250", {{0xba, 2, 89}, {0x74, 2, 250}}, 100, 104.7f, 104.7f, 100},
      {"background 209", {{0xba, 2, 89}, {0x74, 2, 209}}, 100, 104.8f, 104.8f, 100},
      {"background 251", {{0xba, 2, 89}, {0x74, 2, 251}}, 100, 104.6f, 104.6f, 100},
      // Divisor (1543 * 6 - 2) * 6 + 10000 wraps to 0: index 0; back: level 0, x = -70.
      {"divisor 0", {{0x20, 2, 1543}, {0x24, 2, 2}, {0x5e, 2, 11}}, 100, -10.8f, -10.8f, -88},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KanduVK58AMeasure m;
    load(m, makeBlock(c.extra));
    EXPECT_FLOAT_EQ(m.y16ToTemp(c.y16, 0.95f, 0.0f, 50, 20.0f), c.temp);
    EXPECT_EQ(m.tempToY16(c.back, 0.95f, 0.0f, 50, 20.0f), c.backY16);
    EXPECT_EQ(m.tempToY16Reverse(c.back, 0.95f, 0.0f, 50, 20.0f), c.backY16);
    EXPECT_EQ(m.y16ToCurveTemp(c.y16, 0.95f, 0.0f, 50, 20.0f), 0.0f);
  }
}

TEST(KanduVK58A, DivisorZeroSendsEveryY16ToIndexZero) {
  KanduVK58AMeasure m;
  load(m, makeBlock({{0x20, 2, 1543}, {0x24, 2, 2}, {0x5e, 2, 11}}));
  ASSERT_EQ(entry<uint16_t>(m, 0x5c), 0);
  for (int16_t y : {int16_t{-300}, int16_t{100}, int16_t{5000}}) {
    EXPECT_FLOAT_EQ(m.y16ToTemp(y, 1.0f, 0.0f, 50, 20.0f), -10.8f);
  }
}

TEST(KanduVK58A, EnvironmentArgumentsAreIgnored) {
  KanduVK58AMeasure m;
  load(m, makeBlock({{0xba, 2, 89}}));
  struct Args { float e, d; int32_t h; float r; } args[] = {
      {1.0f, 0.0f, 50, 20.0f}, {0.3f, 25.0f, 90, 300.0f}, {0.95f, -1.0f, 0, -1000.0f}};
  for (const Args& a : args) {
    EXPECT_FLOAT_EQ(m.y16ToTemp(100, a.e, a.d, a.h, a.r), 104.7f);
    EXPECT_EQ(m.tempToY16(104.7f, a.e, a.d, a.h, a.r), 100);
  }
  // Only a new parameter set changes the result.
  load(m, makeBlock({{0xba, 2, 89}, {0x74, 2, 209}}));
  EXPECT_FLOAT_EQ(m.y16ToTemp(100, 1.0f, 0.0f, 50, 20.0f), 104.8f);
}

TEST(KanduVK58A, DistancePolynomial) {
  // b = word 17 / 1000 = 10, c = word 18 / 100 * n = n: the polynomial adds n / 10 degrees.
  struct Case { int32_t distance; int32_t mode; float temp; } cases[] = {
      {50, 2, 99.2f},  // 5 whole metres: + 0.5
      {9, 1, 98.7f},   // under one metre: no polynomial
      {0, 1, 98.7f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    KanduVK58AMeasure m;
    load(m, makeBlock({}, {{kWordDistance, c.distance}, {kWordDistB0, 10000}, {kWordDistC1, 100}}));
    EXPECT_EQ(m.distanceMode(), c.mode);
    EXPECT_FLOAT_EQ(m.y16ToTemp(100, 1.0f, 0.0f, 50, 20.0f), c.temp);
    // The reverse does not invert the polynomial.
    EXPECT_EQ(m.tempToY16(99.5f, 1.0f, 0.0f, 50, 20.0f), 101);
  }
}

TEST(KanduVK58A, ReverseTakesFirstEntryAtOrAboveTarget) {
  // Targets between two entries find the next entry up instead of falling to the last entry
  // (which would give Y16 254 for every one of them).
  KanduVK58AMeasure m;
  load(m, makeBlock());
  struct Case { float temp; int16_t y16; } cases[] = {
      {98.9f, 100},   // target 997 -> index 220 (1000)
      {99.5f, 101},   // 1003 -> 221
      {150.0f, 188},  // 1508 -> 322
      {98.7f, 100},   // 995 is an entry: index 219
      {500.0f, 254},  // above every entry: the last one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.temp);
    EXPECT_EQ(m.tempToY16(c.temp, 1.0f, 0.0f, 50, 20.0f), c.y16);
  }
}

TEST(KanduVK58A, RefusalsAndDegenerateTables) {
  KanduVK58AMeasure none;
  EXPECT_EQ(none.y16ToTemp(100, 1.0f, 0.0f, 50, 20.0f), -1000.0f);
  EXPECT_EQ(none.tempToY16(50.0f, 1.0f, 0.0f, 50, 20.0f), -32768);
  none.applyParameters();  // no block: nothing to do

  KanduVK58AMeasure empty;
  load(empty, makeBlock(), {});
  EXPECT_EQ(empty.y16ToTemp(100, 1.0f, 0.0f, 50, 20.0f), -1000.0f);
  EXPECT_EQ(empty.tempToY16Reverse(50.0f, 1.0f, 0.0f, 50, 20.0f), -32768);

  // Zero index factor (5060 - 5060) or a zero gain: the reverse cannot divide and refuses;
  // forward, a zero factor reads index 0 and a zero gain leaves the reference level 70.
  struct Case { Entries extra; float temp; } cases[] = {
      {{{0x54, 2, 5060}}, -10.8f}, {{{0x4c, 2, 0}}, 22.7f}, {{{0x4e, 2, 0}}, 22.7f}};
  for (const Case& c : cases) {
    KanduVK58AMeasure m;
    load(m, makeBlock(c.extra));
    EXPECT_EQ(m.tempToY16(98.7f, 1.0f, 0.0f, 50, 20.0f), -32768);
    EXPECT_FLOAT_EQ(m.y16ToTemp(100, 1.0f, 0.0f, 50, 20.0f), c.temp);
  }
}

TEST(KanduVK58A, WholeFrameMatchesPointConversion) {
  KanduVK58AMeasure m;
  load(m, makeBlock({{0xba, 2, 89}}, {{kWordDistance, 50}, {kWordDistB0, 10000}, {kWordDistC1, 100}}));
  ASSERT_TRUE(m.keepsNoPixelState());
  const std::vector<int16_t> frame = {100, 99, 0, -32768, 100, 30000, -5000, 99};
  std::vector<float> out(frame.size());
  ASSERT_EQ(m.tempMatrix(frame.data(), 4, 2, 5.0f, out.data()), 0);
  for (size_t i = 0; i < frame.size(); ++i) {
    SCOPED_TRACE(i);
    const float expected = frame[i] == -32768 ? -1000.0f : m.y16ToTemp(frame[i], 0.95f, 5.0f, 50, 20.0f);
    EXPECT_EQ(out[i], expected);
  }
}

}  // namespace
