// DQE converter.
//
// Curve entry i = 5 i - 100 tenths (400 entries). Step 70 * 18 * 78 / 0.98f / 1e5 = 1.0028571;
// word 24 = 50 -> curve offset 31 (first entry above 50). D = (50 - 80) / 10 = -3 (the sign
// is kept); Y16 offset = 1.0 * 9 + 1.0 * -3 + 1.0 = 7; gain (50 - 40) / 10 = 1. Word 20 = 100
// gives 0.1 from Y16 to temperature and 0.01 the other way. Offset mode 1 takes word 11 (1.0
// degree) off. Distance: b = 10, c = 10 d (adds d degrees, the inverse removes them).
// Expected values are worked out by hand from the conversion rules.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "vxdqe_measure.h"

namespace {

using Words = std::vector<std::pair<int, int32_t>>;

constexpr float kE = 1.0f;
constexpr float kR = 20.0f;
constexpr int32_t kH = 70;

std::vector<int16_t> linearCurve() {
  std::vector<int16_t> c;
  for (int i = 0; i < 400; ++i) c.push_back(static_cast<int16_t>(5 * i - 100));
  return c;
}

MeasureParamBlock makeBlock(const Words& extra = {}) {
  const Words base = {{kWordHumidity, 70}, {kWordCurveStepCoeff, 78}, {24, 50}, {25, 80}, {26, 40},
                      {21, 1000}, {22, 1000}, {23, 100}, {20, 100}, {kWordOffset1, 10}, {kWordOffset2, 20},
                      {kWordDistB0, 10000}, {kWordDistC1, 1000}, {kWordReflectTemp, 200}};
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

struct ForwardCase {
  const char* name;
  Words extra;
  int16_t y16;
  float distance;
  float temp;       // y16ToTemp (offset mode 1)
  float curveTemp;  // y16ToCurveTemp (offset mode 0)
};

TEST(VXDQE, Y16ToTemp) {
  const ForwardCase cases[] = {
      // u = 193, v = 193 - (19.3 + 0.5) = 173.2 -> 173 -> index 173 + 31 = 204 (920).
      {"plain", {}, 200, 0.0f, 91.0f, 92.0f},
      {"2 m", {}, 200, 2.0f, 93.0f, 94.0f},
      // Word 25 = 20: D = +3 -> Y16 offset 9 + 3 + 1 = 13: u = 187, v = 167.8 -> 167 -> 198 (890).
      {"positive D", {{25, 20}}, 200, 0.0f, 88.0f, 89.0f},
      // Fixed offset: 173.2 + 5 = 178.2 -> 178 -> 209 (945).
      {"word 28", {{kWordY16OffsetSwitch, 1}, {kWordY16Offset, 5}}, 200, 0.0f, 93.5f, 94.5f},
      // Word 27 = 1 with a large offset: limited to 32767, the last entry (1895).
      {"limited", {{kWordY16OffsetSwitch, 1}, {kWordY16Offset, 40000}}, 200, 0.0f, 188.5f, 189.5f},
      // Coefficient -1.0: v = 2 u - 0.5 = 39985.5. Without word 27 nothing limits it: 39985
      // wraps to -25551 -> first entry (-100).
      {"wraps", {{20, -1000}}, 20000, 0.0f, -11.0f, -10.0f},
      // With word 27 = 1 (offset 0) the same value stops at 32767.
      {"stops", {{20, -1000}, {kWordY16OffsetSwitch, 1}, {kWordY16Offset, 0}}, 20000, 0.0f, 188.5f, 189.5f},
  };
  for (const ForwardCase& c : cases) {
    SCOPED_TRACE(c.name);
    VXDQEMeasure m;
    load(m, makeBlock(c.extra));
    EXPECT_FLOAT_EQ(m.y16ToTemp(c.y16, kE, c.distance, kH, kR), c.temp);
    EXPECT_FLOAT_EQ(m.y16ToCurveTemp(c.y16, kE, c.distance, kH, kR), c.curveTemp);
  }
}

struct BackCase {
  const char* name;
  Words extra;
  float temp;
  int16_t low, high;
};

TEST(VXDQE, TempToY16UsesTheWN412Body) {
  const BackCase cases[] = {
      // t = 912 + 10 = 922: first >= is 205, last <= is 204 -> trunc(174 / 1.0028571) = 173,
      // trunc(173 / 1.0028571) = 172 -> trunc((y + 0.5) / (1 - 0.01) + 7) = 182, 181.
      {"plain", {}, 91.25f, 182, 181},
      // 91.0 sits on entry 204: both ends 172 -> 181.
      {"on an entry", {}, 91.0f, 181, 181},
      // Word 27 = 1 takes word 28 off first: 173 - 5 -> trunc(168.5 / 0.99 + 7) = 177.
      {"word 28", {{kWordY16OffsetSwitch, 1}, {kWordY16Offset, 5}}, 91.25f, 177, 176},
  };
  for (const BackCase& c : cases) {
    SCOPED_TRACE(c.name);
    VXDQEMeasure m;
    load(m, makeBlock(c.extra));
    EXPECT_EQ(m.tempToY16(c.temp, kE, 0.0f, kH, kR), c.low);
    EXPECT_EQ(m.tempToY16Reverse(c.temp, kE, 0.0f, kH, kR), c.high);
  }
  // The gain divisors differ between the directions: 200 -> 91.0 -> 181, not 200.
  VXDQEMeasure m;
  load(m, makeBlock());
  EXPECT_EQ(m.tempToY16(m.y16ToTemp(200, kE, 0.0f, kH, kR), kE, 0.0f, kH, kR), 181);
  // At 2 m the inverse removes the 2 degrees again.
  EXPECT_EQ(m.tempToY16(93.25f, kE, 2.0f, kH, kR), 182);
}

TEST(VXDQE, CurveOffsetFollowsWord24AndIsKeptWhenNoEntryIsAbove) {
  // No offset polynomial and no gain: v = y16 - 0.5 -> 199 -> index 199 + offset.
  const Words flat = {{20, 0}, {21, 0}, {22, 0}, {23, 0}};
  VXDQEMeasure m;
  load(m, makeBlock(flat));
  EXPECT_FLOAT_EQ(m.y16ToCurveTemp(200, kE, 0.0f, kH, kR), 105.0f);  // 230 -> 1050
  // Word 10 plays no part (WN412 would take its reference from it).
  Words withWord10 = flat;
  withWord10.push_back({kWordCurveReference, 500});
  load(m, makeBlock(withWord10));
  EXPECT_FLOAT_EQ(m.y16ToCurveTemp(200, kE, 0.0f, kH, kR), 105.0f);
  // Word 24 above every entry: the offset stays 31.
  Words high = flat;
  high.push_back({24, 5000});
  load(m, makeBlock(high));
  EXPECT_FLOAT_EQ(m.y16ToCurveTemp(200, kE, 0.0f, kH, kR), 105.0f);
  // A fresh object has offset 0: 199 -> 895.
  VXDQEMeasure fresh;
  load(fresh, makeBlock(high));
  EXPECT_FLOAT_EQ(fresh.y16ToCurveTemp(200, kE, 0.0f, kH, kR), 89.5f);
}

TEST(VXDQE, WholeFramesAndEmptyCurve) {
  VXDQEMeasure m;
  EXPECT_TRUE(m.keepsNoPixelState());
  EXPECT_EQ(m.y16ToTemp(200, kE, 0.0f, kH, kR), -1000.0f);
  load(m, makeBlock());
  const std::vector<int16_t> frame = {200, 0, -500, 32767, 200};
  std::vector<float> out(frame.size());
  m.convertFrame(frame.data(), static_cast<int64_t>(frame.size()), 0.5f, 2.0f, kH, kR, out.data());
  for (size_t i = 0; i < frame.size(); ++i) EXPECT_EQ(out[i], m.y16ToTemp(frame[i], 0.5f, 2.0f, kH, kR)) << i;

  load(m, makeBlock(), {});
  EXPECT_EQ(m.y16ToTemp(200, kE, 0.0f, kH, kR), -1000.0f);
  EXPECT_EQ(m.y16ToCurveTemp(200, kE, 0.0f, kH, kR), -1000.0f);
  EXPECT_EQ(m.tempToY16(91.0f, kE, 0.0f, kH, kR), -32768);
  EXPECT_EQ(m.tempToY16Reverse(91.0f, kE, 0.0f, kH, kR), -32768);
}

}  // namespace
