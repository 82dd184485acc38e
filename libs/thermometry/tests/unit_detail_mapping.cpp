// Detail mappings: manual stretch, detail layer, the blended tables and the smoothed range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base_measure.h"
#include "curve_converters.h"
#include "detail_mapping.h"

namespace {

constexpr uint8_t kGuard = 0xAB;

// ---- stretchManualRange -------------------------------------------------------------------

struct StretchCase {
  std::string name;
  int16_t high, low;
  std::vector<int16_t> values;
  std::vector<uint8_t> expected;
};

TEST(StretchManualRange, WorkedValues) {
  const std::vector<StretchCase> cases = {
      // k = 130560 / 1000 = 130: 500 -> (500 * 130) >> 9 = 126, 1000 -> 253.
      {"range 0..1000", 1000, 0, {-1, 0, 1, 500, 999, 1000, 1001, 32767}, {0, 0, 0, 126, 253, 253, 255, 255}},
      // k = 130560 / 400 = 326.
      {"negative range", -100, -500, {-501, -500, -300, -101, -100}, {0, 0, 127, 254, 254}},
      {"high = low is a step", 50, 50, {-32768, 49, 50, 51}, {0, 0, 255, 255}},
      {"high below low is all 0", 10, 20, {-32768, 0, 15, 32767}, {0, 0, 0, 0}},
  };
  for (const StretchCase& c : cases) {
    std::vector<uint8_t> out(c.values.size() + 1, kGuard);
    stretchManualRange(out.data(), c.values.data(), static_cast<int32_t>(c.values.size()), 1, c.high, c.low);
    out.pop_back();
    EXPECT_EQ(out, c.expected) << c.name;
  }
}

// ---- computeDetailLayer -------------------------------------------------------------------

TEST(DetailLayer, FlatFrameGivesZeroEverywhere) {
  for (const auto& size : std::vector<std::pair<int, int>>{{5, 4}, {3, 3}, {2, 2}, {1, 1}, {1, 5}, {6, 1}}) {
    const int w = size.first, h = size.second;
    std::vector<int16_t> frame(static_cast<size_t>(w * h), 1234);
    std::vector<int16_t> detail(frame.size(), 99);
    computeDetailLayer(detail.data(), frame.data(), w, h);
    EXPECT_EQ(detail, std::vector<int16_t>(frame.size(), 0)) << w << "x" << h;
  }
}

// One raised pixel at (2, 1) of a 5 x 4 frame: the pixels whose window holds it lose an
// eighth of it (77 >> 3 = 9, -77 >> 3 = -10), the pixel itself is clamped to +-20; border
// windows are one-sided, so only the top row sees the pixel below it.
TEST(DetailLayer, OneRaisedPixel) {
  struct Case {
    int16_t value;
    std::vector<int16_t> expected;
  };
  const std::vector<Case> cases = {
      {77, {0, 0, -9, -9, -9, /**/ 0, -9, 20, -9, 0, /**/ 0, -9, -9, -9, 0, /**/ 0, 0, 0, 0, 0}},
      {-77, {0, 0, 10, 10, 10, /**/ 0, 10, -20, 10, 0, /**/ 0, 10, 10, 10, 0, /**/ 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    std::vector<int16_t> frame(20, 0);
    frame[1 * 5 + 2] = c.value;
    std::vector<int16_t> detail(20, 99);
    computeDetailLayer(detail.data(), frame.data(), 5, 4);
    EXPECT_EQ(detail, c.expected) << c.value;
  }
}

// ---- mapY16Detail ---------------------------------------------------------------------------

struct DetailCase {
  std::string name;
  int w, h;
  std::vector<int16_t> frame;
  std::vector<std::pair<int, uint8_t>> table;  // index, entry
  std::vector<uint8_t> expected;
};

// Values worked by hand from the table rules (span 235, centre 100, minimum range 64,
// largest span 256, clip 100, tails 5 per thousand).
TEST(MapY16Detail, TablesAndOutputs) {
  const std::vector<DetailCase> cases = {
      // Indices 8192 and 8202, r = 11: gain 240640 / 223 = 1079, mean 5, offset 95, weight
      // 1024 (linear only): 95 and 105; detail -5 and +8 on the two halves.
      {"narrow range is linear", 4, 2, {0, 0, 20, 20, 0, 0, 20, 20},
       {{8192, 95}, {8202, 105}}, {85, 85, 121, 121, 85, 85, 121, 121}},
      // r = 101: gain 2382, offset -16, weight 816; eq 50 / 101: entries 0 (from -3) and 192.
      {"blend weight 816", 4, 2, {0, 0, 200, 200, 0, 0, 200, 200}, {{8192, 0}, {8292, 192}}, {}},
      // The only hottest pixel is the first one; r = 501, weight 204, q = 256: entries 196
      // and 255 (from 266).
      {"hottest pixel first", 3, 3, {1000, 0, 0, 0, 0, 0, 0, 0, 0},
       {{8192, 196}, {8692, 255}}, {255, 0, 0, 0, 156, 196, 196, 196, 196}},
      // Values below -16384 share index 0 of the table.
      {"indices clamped to the table", 2, 2, {-32768, -20000, 0, 100}, {{0, 99}}, {0, 255, 255, 255}},
  };
  for (const DetailCase& c : cases) {
    DetailMappingState state(c.w, c.h);
    std::vector<uint8_t> out(c.frame.size() + 1, kGuard);
    mapY16Detail(state, out.data(), c.frame.data(), c.w, c.h, 235, 100, 64, 256, 100, 5, 5);
    EXPECT_EQ(out.back(), kGuard) << c.name;
    out.pop_back();
    for (const auto& [index, entry] : c.table) EXPECT_EQ(state.tables.lut[index], entry) << c.name << " " << index;
    if (!c.expected.empty()) {
      EXPECT_EQ(out, c.expected) << c.name;
    }
  }
}

TEST(MapY16Detail, EmptyFrameWritesNothing) {
  DetailMappingState state(0, 0);
  const int16_t frame[1] = {5};
  uint8_t out[1] = {kGuard};
  mapY16Detail(state, out, frame, 0, 3, 235, 100, 64, 256, 100, 5, 5);
  EXPECT_EQ(out[0], kGuard);
}

// Flat frames: r = 1 and the table puts the value on the centre (100) with weight 1024;
// a frame of invalid pixels only is as flat as any other.
TEST(DetailMappings, FlatFramesMapToTheCentre) {
  for (const int16_t value : {int16_t{-32768}, int16_t{500}, int16_t{32767}}) {
    const std::vector<int16_t> frame(9, value);
    std::vector<uint8_t> out(9, kGuard);
    DetailMappingState detail(3, 3);
    mapY16Detail(detail, out.data(), frame.data(), 3, 3, 235, 100, 64, 256, 100, 5, 5);
    EXPECT_EQ(out, std::vector<uint8_t>(9, 100)) << value;
    SmoothedDetailMappingState smoothed(3, 3);
    std::fill(out.begin(), out.end(), kGuard);
    EXPECT_EQ(mapY16DetailOrRange(smoothed, frame.data(), out.data(), 0, 0, false), 1);
    EXPECT_EQ(out, std::vector<uint8_t>(9, 100)) << value;
  }
}

// A state made for one size and called with another is made anew for the new size.
TEST(MapY16Detail, SizeChangeRecreatesTheState) {
  DetailMappingState state(2, 2);
  std::vector<int16_t> frame(8 * 6);
  for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<int16_t>(37 * i % 500);
  std::vector<uint8_t> out(frame.size()), fresh(frame.size());
  mapY16Detail(state, out.data(), frame.data(), 8, 6, 235, 100, 64, 256, 100, 5, 5);
  EXPECT_EQ(state.width, 8);
  EXPECT_EQ(state.height, 6);
  EXPECT_EQ(state.detail.size(), frame.size());
  DetailMappingState reference(8, 6);
  mapY16Detail(reference, fresh.data(), frame.data(), 8, 6, 235, 100, 64, 256, 100, 5, 5);
  EXPECT_EQ(out, fresh);
}

// ---- mapY16SmoothedDetail ------------------------------------------------------------------

void smoothed(SmoothedDetailMappingState& s, const std::vector<int16_t>& frame, std::vector<uint8_t>& out) {
  out.assign(frame.size(), kGuard);
  mapY16SmoothedDetail(s, out.data(), frame.data(), 2, 2, 255, 100, 128, 190, 155, 20, 5, 5, false);
}

TEST(MapY16SmoothedDetail, RangeIsAveragedOverTheLastSixteenCalls) {
  const std::vector<int16_t> a = {0, 10, 0, 10};  // r = 11
  const std::vector<int16_t> b = {0, 20, 0, 20};  // r = 21
  std::vector<uint8_t> out;

  // Alone, b has r' = 21: gain 581, weight 1021 -> 95 / 106.
  SmoothedDetailMappingState alone(2, 2);
  smoothed(alone, b, out);
  EXPECT_EQ(out, (std::vector<uint8_t>{95, 106, 95, 106}));

  SmoothedDetailMappingState s(2, 2);
  // First call: its own range 11 (gain 545, offset 98, linear only).
  smoothed(s, a, out);
  EXPECT_EQ(out, (std::vector<uint8_t>{98, 103, 98, 103}));
  // Second call: r' = (11 + 21) / 2 = 16 (gain 562, offset 95, linear only).
  smoothed(s, b, out);
  EXPECT_EQ(out, (std::vector<uint8_t>{95, 105, 95, 105}));
  EXPECT_EQ(s.frameCounter, 2);

  for (int call = 3; call <= 16; ++call) smoothed(s, b, out);
  EXPECT_EQ(s.frameCounter, 16);
  EXPECT_EQ(s.rangeHistory[0], 11);
  // 17th call: the first range leaves the history; the last 16 are all 21.
  smoothed(s, b, out);
  EXPECT_EQ(s.frameCounter, 16);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(s.rangeHistory[i], 21) << i;
  EXPECT_EQ(out, (std::vector<uint8_t>{95, 106, 95, 106}));
}

TEST(MapY16DetailOrRange, ManualIsTheStretchAndAutomaticAddsDetail) {
  SmoothedDetailMappingState s(4, 2);
  const std::vector<int16_t> frame = {0, 250, 500, 1000, 0, 250, 500, 1000};
  std::vector<uint8_t> out(frame.size()), expected(frame.size());
  EXPECT_EQ(mapY16DetailOrRange(s, frame.data(), out.data(), 1000, 0, true), 1);
  stretchManualRange(expected.data(), frame.data(), 4, 2, 1000, 0);
  EXPECT_EQ(out, expected);
  EXPECT_EQ(s.frameCounter, 0);

  EXPECT_EQ(mapY16DetailOrRange(s, frame.data(), out.data(), 0, 0, false), 1);
  EXPECT_EQ(s.frameCounter, 1);
  std::vector<int16_t> detail(frame.size());
  computeDetailLayer(detail.data(), frame.data(), 4, 2);
  EXPECT_EQ(s.detail, detail);
}

// ---- states owned by the measure object ------------------------------------------------------

TEST(MeasureMappingStates, CreatedOnFirstUseAndRecreatedOnSizeChange) {
  VX412Measure m;
  EXPECT_EQ(m.detailMappingState(), nullptr);
  EXPECT_EQ(m.smoothedDetailMappingState(), nullptr);

  MeasureParamBlock block;
  std::memset(&block, 0, sizeof block);
  block.w[kWordWidth] = 4;
  block.w[kWordHeight] = 3;
  m.setParamBlock(block);
  DetailMappingState* d = m.detailMappingState();
  SmoothedDetailMappingState* s = m.smoothedDetailMappingState();
  ASSERT_NE(d, nullptr);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(d->detail.size(), 12u);
  s->frameCounter = 5;
  EXPECT_EQ(m.smoothedDetailMappingState()->frameCounter, 5);  // kept while the size stays

  block.w[kWordWidth] = 16;
  block.w[kWordHeight] = 8;
  m.setParamBlock(block);
  EXPECT_EQ(m.detailMappingState()->detail.size(), 128u);
  EXPECT_EQ(m.smoothedDetailMappingState()->detail.size(), 128u);
  EXPECT_EQ(m.smoothedDetailMappingState()->frameCounter, 0);

  // The automatic mapping on the new size stays inside the state's layer.
  std::vector<int16_t> frame(128, 300);
  frame[5] = 900;
  std::vector<uint8_t> out(128);
  EXPECT_EQ(mapY16DetailOrRange(*m.smoothedDetailMappingState(), frame.data(), out.data(), 0, 0, false), 1);
}

}  // namespace
