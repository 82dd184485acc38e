// Kandu module converters. Expected values are worked out by hand (with a short computation
// for the fourth powers) from the conversion rules.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "kandu_measure.h"

namespace {

using Words = std::vector<std::pair<int, int32_t>>;

// ---- vk63a::Kandu431Measure ----------------------------------------------------------------

std::vector<int16_t> fineCurve() {  // entry i = 5 i - 100 tenths, 400 entries
  std::vector<int16_t> c;
  for (int i = 0; i < 400; ++i) c.push_back(static_cast<int16_t>(5 * i - 100));
  return c;
}

// A field of the module record, by block byte.
struct Field {
  int byte;
  int size;  // 1, 2 or 4 bytes
  int32_t value;
};

template <typename T>
T readField(const baseMeasure& m, int byte) {
  T v;
  std::memcpy(&v, m.paramBlock()->bytes() + byte, sizeof v);
  return v;
}

MeasureParamBlock moduleBlock(const std::vector<Field>& extra = {}, const Words& words = {}) {
  // m200 = (i16)(250 / 10 - 5) * 3 + 10 * 7 = 130;
  // m208 = (2 * 10 + 10 * 3) * 10 + 100000 * 1 = 100500 (s = 0 - (-10));
  // m248 = -10 * (5 * -10 + 100 * 6) + 1000000 * 2 = 1994500; m264 = (0 + 10) * 199450;
  // m282 = 5060 - 60 = 5000; m292 = (1 * 2 - 2) * 2 + 10000 = 10000; m308 = 250 / 100 = 2;
  // background (200 + 2735) / 10 = 293.5; gains 1.0; emissivity 100 (divisor 101).
  const std::vector<Field> base = {
      {192, 2, 0},     {196, 2, 5},    {388, 2, 250}, {218, 2, 3},  {216, 2, 7},   {220, 2, 2},
      {222, 2, 3},     {232, 2, -10},  {244, 2, 1},   {256, 2, -10}, {236, 4, 5},  {242, 2, 6},
      {240, 2, 2},     {284, 2, 60},   {294, 2, 7},   {224, 2, 1},  {228, 2, 2},   {310, 2, 250},
      {316, 2, 200},   {276, 2, 10000}, {278, 2, 100}, {386, 2, 100},
  };
  MeasureParamBlock b;
  std::memset(&b, 0, sizeof b);
  auto put = [&b](const Field& f) {
    if (f.size == 1) {
      b.bytes()[f.byte] = static_cast<uint8_t>(f.value);
    } else if (f.size == 2) {
      const uint16_t v = static_cast<uint16_t>(f.value);
      std::memcpy(b.bytes() + f.byte, &v, 2);
    } else {
      std::memcpy(b.bytes() + f.byte, &f.value, 4);
    }
  };
  for (const Field& f : base) put(f);
  for (const Field& f : extra) put(f);
  for (const auto& w : words) b.w[w.first] = w.second;
  return b;
}

void load(baseMeasure& m, const MeasureParamBlock& block, const std::vector<int16_t>& curve) {
  m.setParamBlock(block);
  m.setCurve(curve.data(), static_cast<int32_t>(curve.size()));
  m.applyParameters();
}

TEST(Kandu431, ApplyParametersWritesTheModuleRecord) {
  vk63a::Kandu431Measure m;
  load(m, moduleBlock(), fineCurve());
  EXPECT_EQ(readField<uint16_t>(m, 194), 21);  // first entry above 0
  EXPECT_EQ(readField<int64_t>(m, 200), 130);
  EXPECT_EQ(readField<int64_t>(m, 208), 100500);
  EXPECT_EQ(readField<int64_t>(m, 248), 1994500);
  EXPECT_EQ(readField<int64_t>(m, 264), 1994500);
  EXPECT_EQ(readField<uint16_t>(m, 282), 5000);
  EXPECT_EQ(readField<uint16_t>(m, 292), 10000);
  EXPECT_EQ(readField<int16_t>(m, 308), 2);
  EXPECT_DOUBLE_EQ(readField<double>(m, 320), 293.5);
  EXPECT_DOUBLE_EQ(readField<double>(m, 328), std::pow(293.5, 4.0));

  // (u16)(1 * 2 - 3) = 65535; 65535 * 2 + 10000 = 141070 -> 9998 in 16 bits.
  load(m, moduleBlock({{228, 2, 3}}), fineCurve());
  EXPECT_EQ(readField<uint16_t>(m, 292), 9998);

  // No entry above the threshold: count - 1.
  load(m, moduleBlock({{192, 2, 5000}}), fineCurve());
  EXPECT_EQ(readField<uint16_t>(m, 194), 399);
  // First entry already above: index 0 is not stored, the field keeps its value.
  MeasureParamBlock low = moduleBlock({{192, 2, -1000}, {194, 2, 77}});
  load(m, low, fineCurve());
  EXPECT_EQ(readField<uint16_t>(m, 194), 77);
}

TEST(Kandu431, Background) {
  struct Case { int32_t reflect; double kelvin; } cases[] = {
      {209, 294.4}, {210, 296.5}, {230, 296.5}, {250, 296.5}, {251, 298.6}, {200, 293.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reflect);
    vk63a::Kandu431Measure m;
    load(m, moduleBlock({{316, 2, c.reflect}}), fineCurve());
    EXPECT_DOUBLE_EQ(readField<double>(m, 320), c.kelvin);
  }
}

struct ModuleCase {
  const char* name;
  std::vector<Field> extra;
  Words words;
  int16_t y16;
  float temp;
};

TEST(Kandu431, Y16ToTemp) {
  const ModuleCase cases[] = {
      // v = 100 + 1 - 1 - 0 + 1 = 101; level 21 + 101 = 122 -> index 122 (510) - 2 = 508;
      // K = 324.3, x = (K^4 - 293.5^4) * 100 / 101 + 293.5^4, x^0.25 = 324.03548 -> 505.
      {"plain", {}, {}, 100, 50.5f},
      {"zero", {}, {}, 0, 1.0f},                 // index 22 (10) - 2 -> 274.5108 K -> 10
      {"past the end", {}, {}, 500, 188.3f},     // index 522 -> 399 (1895) - 2 -> 1883
      // Gains 0.5 and 2.0: 101 * 5000 / 10000 = 50, * 200 / 100 = 100: one level lower.
      {"gains", {{276, 2, 5000}, {278, 2, 200}}, {}, 100, 50.0f},
      // m390 = 1 takes one level off, m376 and m384 add tenths.
      {"offsets", {{390, 2, 1}, {376, 2, 3}, {384, 2, 4}}, {}, 100, 50.7f},
      // Emissivity 50: background 293.5 K -> 73.8; background 296.5 K -> 72.0.
      {"emissivity 50", {{386, 2, 50}}, {}, 100, 73.8f},
      {"emissivity 50, background 230", {{386, 2, 50}, {316, 2, 230}}, {}, 100, 72.0f},
      // m292 = 0 ((u16)(0 * 1 - 10000) * 1 + 10000 = 65536): curve index 0 (-100) - 2 -> -98.
      {"m292 zero", {{294, 2, 6}, {224, 2, 0}, {228, 2, 10000}}, {}, 100, -9.8f},
      // Byte 300 cuts 257 tenths (505 - 248) to 250.
      {"257", {{384, 2, -248}}, {}, 100, 25.7f},
      {"cut", {{384, 2, -248}, {300, 1, 1}}, {}, 100, 25.0f},
      // Distance 2 m (word 5 = 20): b = 10, c = 20 -> + 2 degrees.
      {"2 m", {}, {{kWordDistance, 20}, {kWordDistB0, 10000}, {kWordDistC1, 1000}}, 100, 52.5f},
      // Word 5 = 5 is 0 whole metres: no correction.
      {"under 1 m", {}, {{kWordDistance, 5}, {kWordDistB0, 10000}, {kWordDistC1, 1000}}, 100, 50.5f},
  };
  for (const ModuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    vk63a::Kandu431Measure m;
    load(m, moduleBlock(c.extra, c.words), fineCurve());
    EXPECT_FLOAT_EQ(m.y16ToTemp(c.y16, 0.5f, 3.0f, 30, 80.0f), c.temp);
    // The environment arguments play no part.
    EXPECT_FLOAT_EQ(m.y16ToTemp(c.y16, 1.0f, 0.0f, 70, -1000.0f), c.temp);
  }
}

TEST(Kandu431, Y16ToTempWritesItsWorkingValues) {
  vk63a::Kandu431Measure m;
  load(m, moduleBlock(), fineCurve());
  EXPECT_FALSE(m.keepsNoPixelState());
  m.y16ToTemp(100, 1.0f, 0.0f, 70, 20.0f);
  EXPECT_EQ(readField<int32_t>(m, 272), 101);
  EXPECT_EQ(readField<uint16_t>(m, 280), 122);
  EXPECT_EQ(readField<int32_t>(m, 288), 122);
  EXPECT_EQ(readField<int32_t>(m, 296), 122);
  EXPECT_EQ(readField<int32_t>(m, 304), 510);
  EXPECT_EQ(readField<int32_t>(m, 312), 508);
  EXPECT_DOUBLE_EQ(readField<double>(m, 336), 324.3);
  EXPECT_DOUBLE_EQ(readField<double>(m, 344), std::pow(324.3, 4.0));
  EXPECT_NEAR(readField<double>(m, 368), 324.0354842, 1e-6);
  EXPECT_EQ(readField<int32_t>(m, 352), 505);
  EXPECT_EQ(readField<int32_t>(m, 380), 505);

  // A frame goes pixel by pixel: the record holds the last pixel's values afterwards.
  const std::vector<int16_t> frame = {100, 0};
  std::vector<float> out(frame.size());
  m.convertFrame(frame.data(), 2, 1.0f, 0.0f, 70, 20.0f, out.data());
  EXPECT_FLOAT_EQ(out[0], 50.5f);
  EXPECT_FLOAT_EQ(out[1], 1.0f);
  EXPECT_EQ(readField<int32_t>(m, 380), 10);
}

// ---- KanduMeasure --------------------------------------------------------------------------

std::vector<int16_t> kanduCurve(int shift = 0) {  // entry i = i - 200 + shift tenths, 2000 entries
  std::vector<int16_t> c;
  for (int i = 0; i < 2000; ++i) c.push_back(static_cast<int16_t>(i - 200 + shift));
  return c;
}

// Emissivity 98 (no radiation step), humidity 60 (scale 1), 7 m: f = ((2 * 100 - 100) * 2 +
// 10000) / 10000 = 1.02. Word 45 = 400: i0 = 600, B = 30 * 100^2 + 10 * 5 * 100 = 305000.
// A = y2 + ((250 - 150) * 50 + 10 * 20) / 100 = y2 + 52. g = 20000 * 50 / 100 / 10000 = 1
// (0.5 = word 13 / 100 for negative values when bit 0 of word 50 is set). Curve term:
// -(250 - 230) * 30 / 10 = -60. Word 35 takes 2 tenths off, word 49 adds 3.
const Words kKanduWords = {{2, 98},   {4, 60},   {5, 70},   {6, 200},  {46, 250}, {47, 150}, {34, 50},
                           {20, 20},  {45, 400}, {21, 30},  {22, 5},   {13, 50},  {48, 20000}, {50, 0},
                           {10, 250}, {51, 30},  {35, 200}, {49, 3},   {54, 100}, {55, 0},   {14, 100},
                           {15, 100}, {53, 20}};

MeasureParamBlock kanduBlock(const Words& extra = {}) {
  MeasureParamBlock b;
  std::memset(&b, 0, sizeof b);
  for (const auto& w : kKanduWords) b.w[w.first] = w.second;
  for (const auto& w : extra) b.w[w.first] = w.second;
  return b;
}

struct KanduCase {
  const char* name;
  Words extra;
  int16_t y16;
  float temp;
};

TEST(Kandu, Y16ToTemp) {
  const KanduCase cases[] = {
      // y1 = 980, y2 = trunc(980 / 1.02) = 960, v = 1012 - 3 = 1009, i1 = 1009 + 600 - 60 =
      // 1549 (1349) - 2 = 1347 -> k10 = 4082 -> r = 4085 - 2735 = 1350.
      {"plain", {}, 1000, 135.0f},
      // K = 50 %, word 55 adds 3 tenths: 675 + 3.
      {"K and offset", {{54, 50}, {55, 300}}, 1000, 67.8f},
      // Humidity 80: trunc(1549 * 0.996) = 1542 (1342) - 2 -> 1343.
      {"humidity 80", {{4, 80}}, 1000, 134.3f},
      // 5 m: f = 1, y2 = 980 -> v = 1029 -> 1569 (1369) - 2 -> 1370.
      {"5 m", {{5, 50}}, 1000, 137.0f},
      // y2 = trunc(-520 / 1.02) = -509, v = -460: g = 1 -> 80 (-120) - 2 -> -119;
      // with bit 0 of word 50: g = 0.5 -> 310 (110) - 2 -> 111.
      {"negative", {}, -500, -11.9f},
      {"negative, bit 0", {{50, 1}}, -500, 11.1f},
      // Emissivity 97: Ta = 408.2, Tb = 293.5 (reflected 200 is 50 away from 250):
      // ((Ta^4 - Tb^4) * 100 / 98 + Tb^4)^0.25 * 10 = 4097.18 -> 1365.
      {"emissivity 97", {{2, 97}}, 1000, 136.5f},
      {"emissivity 50", {{2, 50}}, 1000, 193.1f},
      // Reflected 240 is within 20 of the atmospheric 250: the background is 250.
      {"emissivity 50, near", {{2, 50}, {6, 240}}, 1000, 191.9f},
      // Index limits: the last curve entry (1799) and the first (-200).
      {"top", {}, 30000, 180.0f},
      {"bottom", {}, -30000, -19.9f},
      // Range limits that still pass.
      {"limits low", {{2, 1}, {5, 5}, {6, -400}, {46, -400}, {54, 1}}, 1000, -1.0f},
      {"limits high", {{2, 100}, {4, 100}, {5, 5000}, {6, 5500}, {46, 1000}, {54, 200}}, 1000, -1.0f},
  };
  for (const KanduCase& c : cases) {
    SCOPED_TRACE(c.name);
    KanduMeasure m;
    load(m, kanduBlock(c.extra), kanduCurve());
    const float t = m.y16ToTemp(c.y16, 0.5f, 3.0f, 30, 80.0f);
    if (c.temp == -1.0f) {
      EXPECT_NE(t, -1.0f);  // passes the range checks
    } else {
      EXPECT_FLOAT_EQ(t, c.temp);
    }
    EXPECT_EQ(m.y16ToTemp(c.y16, 1.0f, 0.0f, 70, -1000.0f), t);
  }
}

struct RangeCase {
  const char* name;
  Words extra;
  const char* line;
};

TEST(Kandu, RangeChecksPrintOnceAndRefuse) {
  const char* emiss = "Error!!! convertGray2Temper: emiss out of reign!!!\n ";
  const char* hum = "Error!!! Y16ValueToTemp: relHum out of reign!!!\n ";
  const char* dist = "Error!!! convertGray2Temper: distance out of reign!!!\n ";
  const char* refl = "Error!!! Y16ValueToTemp: reflectedTemper out of reign!!!\n ";
  const char* atm = "Error!!! Y16ValueToTemp: atmosphericTemper out of reign!!!\n ";
  const char* k = "Error!!! Y16ValueToTemp: modifyK out of reign!!!\n ";
  const RangeCase cases[] = {
      {"emissivity 0", {{2, 0}}, emiss},
      // The first failing check wins, whatever the others hold.
      {"emissivity 0 and more", {{2, 0}, {4, 500}, {5, 0}, {6, 9000}, {46, 9000}, {54, 0}}, emiss},
      {"emissivity 101", {{2, 101}}, emiss},
      {"humidity 101", {{4, 101}}, hum},
      {"humidity and distance", {{4, 101}, {5, 4}}, hum},
      {"distance 4", {{5, 4}}, dist},
      {"distance 5001", {{5, 5001}}, dist},
      {"reflected -401", {{6, -401}}, refl},
      {"reflected 5501", {{6, 5501}}, refl},
      {"atmospheric -401", {{46, -401}}, atm},
      {"atmospheric 1001", {{46, 1001}}, atm},
      {"K 0", {{54, 0}}, k},
      {"K 201", {{54, 201}}, k},
      // The copies keep the low 16 bits: 65536 + 98 reads as 98 and passes; 65536 does not.
      {"emissivity 65536", {{2, 65536}}, emiss},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    KanduMeasure m;
    load(m, kanduBlock(c.extra), kanduCurve());
    testing::internal::CaptureStdout();
    std::vector<float> out(64);
    const std::vector<int16_t> frame(64, 1000);
    m.convertFrame(frame.data(), 64, 1.0f, 0.0f, 60, 20.0f, out.data());
    EXPECT_EQ(m.y16ToTemp(-500, 1.0f, 0.0f, 60, 20.0f), -1.0f);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line);  // once, not per pixel
    for (float t : out) EXPECT_EQ(t, -1.0f);

    // A new parameter set reports again.
    m.applyParameters();
    testing::internal::CaptureStdout();
    EXPECT_EQ(m.y16ToTemp(1000, 1.0f, 0.0f, 60, 20.0f), -1.0f);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line);
  }
  KanduMeasure wrapped;
  load(wrapped, kanduBlock({{2, 65536 + 98}}), kanduCurve());
  testing::internal::CaptureStdout();
  EXPECT_FLOAT_EQ(wrapped.y16ToTemp(1000, 1.0f, 0.0f, 60, 20.0f), 135.0f);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(Kandu, EachObjectKeepsItsOwnRecord) {
  // Two objects of the same model, used alternately, give what each gives alone.
  const MeasureParamBlock blockA = kanduBlock();
  const MeasureParamBlock blockB = kanduBlock({{54, 50}, {55, 300}, {4, 80}});
  const std::vector<int16_t> curveA = kanduCurve();
  const std::vector<int16_t> curveB = kanduCurve(100);
  const int16_t values[] = {1000, -500, 0, 30000};

  std::vector<float> aloneA, aloneB;
  {
    KanduMeasure a;
    load(a, blockA, curveA);
    for (int16_t y : values) aloneA.push_back(a.y16ToTemp(y, 1.0f, 0.0f, 60, 20.0f));
    KanduMeasure b;
    load(b, blockB, curveB);
    for (int16_t y : values) aloneB.push_back(b.y16ToTemp(y, 1.0f, 0.0f, 60, 20.0f));
  }
  EXPECT_FLOAT_EQ(aloneA[0], 135.0f);
  EXPECT_NE(aloneA, aloneB);

  KanduMeasure a, b;
  load(a, blockA, curveA);
  load(b, blockB, curveB);  // the last parameter set does not replace a's values
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(a.y16ToTemp(values[i], 1.0f, 0.0f, 60, 20.0f), aloneA[i]) << i;
    EXPECT_EQ(b.y16ToTemp(values[i], 1.0f, 0.0f, 60, 20.0f), aloneB[i]) << i;
  }
  load(a, blockA, curveA);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(b.y16ToTemp(values[i], 1.0f, 0.0f, 60, 20.0f), aloneB[i]) << i;
    EXPECT_EQ(a.y16ToTemp(values[i], 1.0f, 0.0f, 60, 20.0f), aloneA[i]) << i;
  }
  // One refusing object does not refuse the other.
  KanduMeasure bad;
  load(bad, kanduBlock({{2, 0}}), curveA);
  testing::internal::CaptureStdout();
  EXPECT_EQ(bad.y16ToTemp(1000, 1.0f, 0.0f, 60, 20.0f), -1.0f);
  EXPECT_EQ(a.y16ToTemp(1000, 1.0f, 0.0f, 60, 20.0f), aloneA[0]);
  testing::internal::GetCapturedStdout();

  // The module model keeps its record in its own block as well.
  vk63a::Kandu431Measure m1, m2;
  load(m1, moduleBlock(), fineCurve());
  load(m2, moduleBlock({{386, 2, 50}}), fineCurve());
  EXPECT_FLOAT_EQ(m1.y16ToTemp(100, 1.0f, 0.0f, 70, 20.0f), 50.5f);
  EXPECT_FLOAT_EQ(m2.y16ToTemp(100, 1.0f, 0.0f, 70, 20.0f), 73.8f);
  EXPECT_FLOAT_EQ(m1.y16ToTemp(100, 1.0f, 0.0f, 70, 20.0f), 50.5f);
}

TEST(Kandu, FramesAndRefusals) {
  KanduMeasure m;
  EXPECT_TRUE(m.keepsNoPixelState());
  EXPECT_EQ(m.y16ToTemp(1000, 1.0f, 0.0f, 60, 20.0f), -1000.0f);  // nothing applied yet
  load(m, kanduBlock(), kanduCurve());
  const std::vector<int16_t> frame = {1000, -500, 1000, 30000, -30000};
  std::vector<float> out(frame.size());
  m.convertFrame(frame.data(), static_cast<int64_t>(frame.size()), 0.5f, 2.0f, 40, 0.0f, out.data());
  const float expected[] = {135.0f, -11.9f, 135.0f, 180.0f, -19.9f};
  for (size_t i = 0; i < frame.size(); ++i) EXPECT_FLOAT_EQ(out[i], expected[i]) << i;

  load(m, kanduBlock(), {});
  EXPECT_EQ(m.y16ToTemp(1000, 1.0f, 0.0f, 60, 20.0f), -1000.0f);
  vk63a::Kandu431Measure module;
  EXPECT_EQ(module.y16ToTemp(100, 1.0f, 0.0f, 60, 20.0f), -1000.0f);
  load(module, moduleBlock(), {});
  EXPECT_EQ(module.y16ToTemp(100, 1.0f, 0.0f, 60, 20.0f), -1000.0f);

  // Both models give Y16 value 0 for every temperature, and no curve temperature.
  for (float t : {-40.0f, 0.0f, 135.0f, 2000.0f}) {
    EXPECT_EQ(m.tempToY16(t, 1.0f, 0.0f, 60, 20.0f), 0);
    EXPECT_EQ(m.tempToY16Reverse(t, 1.0f, 0.0f, 60, 20.0f), 0);
    EXPECT_EQ(module.tempToY16(t, 1.0f, 0.0f, 60, 20.0f), 0);
    EXPECT_EQ(module.tempToY16Reverse(t, 1.0f, 0.0f, 60, 20.0f), 0);
  }
  EXPECT_EQ(m.y16ToCurveTemp(1000, 1.0f, 0.0f, 60, 20.0f), 0.0f);
  EXPECT_EQ(module.y16ToCurveTemp(100, 1.0f, 0.0f, 60, 20.0f), 0.0f);
}

}  // namespace
