// Y16 enhancement engine: tables, the Y16 stages, the mapping modes, the detail path with tile
// equalisation, the 8-bit stages and the colour formats.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "y16_enhancer.h"

namespace {

using Frame16 = std::vector<int16_t>;
using Frame8 = std::vector<uint8_t>;

// A context with every stage off except the mapping, which maps y = 4 v to v (manual range
// 0..2039: gain 522240 / 2040 = 256).
void plainContext(Y16Enhancer& c, int w, int h, float zoom = 1.0f) {
  // The call to init comes first because it resets the settings, among them mapping mode 1 with
  // column stripes and colour switched on; the setters then override these. An input of 400
  // becomes (400 * 256) >> 10 = 100. The same context can be passed in again, which starts it
  // afresh with a new size or zoom.
  c.init(w, h, zoom);
  c.setColumnStripeEnabled(0);
  c.setColourEnabled(0);
  c.setMappingMode(3);
  c.setManualLow(0);
  c.setManualHigh(2039);
}

// Copies the frame into the context's own input buffer and runs the stages once. The size check
// guards that copy. Being an ASSERT in a helper, it leaves only this function when it fails, and
// the calling test carries on.
void run(Y16Enhancer& c, const Frame16& frame) {
  ASSERT_EQ(c.input.y16.size(), frame.size());
  std::copy(frame.begin(), frame.end(), c.input.y16.begin());
  c.process();
}

// The output buffer can be larger than the image in it (init reserves four bytes per pixel), so
// only the first outputBytes are compared.
Frame8 result(const Y16Enhancer& c) {
  return Frame8(c.output.y8.begin(), c.output.y8.begin() + c.outputBytes);
}

// ---- tables ---------------------------------------------------------------------------------

TEST(EnhancerTables, BuiltAtInit) {
  // The tables are read straight after init, without a call to process, so they must not depend on
  // a first frame.
  Y16Enhancer c;
  c.init(4, 4, 1.0f);
  struct Entry {
    const char* table;
    const int32_t* values;
    int index;
    int32_t expected;
  };
  // The range tables follow 4096 * exp(-d * d / (2 * s * s)). At d = s this is 2484.3, found here
  // at 25 for columns, 20 for rows, 5 for the spatial filter and 15 for the detail filter; at d =
  // 2 s it is 554, at 50 and 40. The temporal weights have a curve of their own.
  const std::vector<Entry> entries = {
      {"temporal", c.temporalWeights, 0, 4096},     {"temporal", c.temporalWeights, 1, 4016},
      {"temporal", c.temporalWeights, 2, 3785},     {"temporal", c.temporalWeights, 5, 2454},
      {"temporal", c.temporalWeights, 10, 400},     {"temporal", c.temporalWeights, 127, 0},
      {"column", c.columnRangeTable, 0, 4096},      {"column", c.columnRangeTable, 1, 4093},
      {"column", c.columnRangeTable, 5, 4015},      {"column", c.columnRangeTable, 25, 2484},
      {"column", c.columnRangeTable, 50, 554},      {"column", c.columnRangeTable, 100, 1},
      {"column", c.columnRangeTable, 511, 0},       {"row", c.rowRangeTable, 20, 2484},
      {"row", c.rowRangeTable, 40, 554},            {"spatial range", c.spatialRangeTable, 5, 2484},
      {"detail range", c.detailRangeTable, 15, 2484},
  };
  for (const Entry& e : entries) EXPECT_EQ(e.values[e.index], e.expected) << e.table << "[" << e.index << "]";

  // Entries of 4096 divided by the sum of the weights (1.6146 for sigma 0.5, about 6.77 for 1.5).
  const std::vector<int32_t> spatial(c.spatialKernel, c.spatialKernel + 9);
  // For sigma 0.5 the centre is 4096 / 1.6146 = 2536.8, an edge 343.3 and a corner 46.5, each cut
  // down. The nine entries add up to 4092, not 4096, so a weighted sum comes out slightly low. The
  // detail kernel below adds up to 4093 for the same reason.
  EXPECT_EQ(spatial, (std::vector<int32_t>{46, 343, 46, 343, 2536, 343, 46, 343, 46}));
  const std::vector<int32_t> detail(c.detailKernel, c.detailKernel + 9);
  EXPECT_EQ(detail, (std::vector<int32_t>{388, 484, 388, 484, 605, 484, 388, 484, 388}));
}

TEST(EnhancerTables, RoundingIsAParameter) {
  // The last argument is added before the fraction is dropped. With 0.5 the weight 3614.7 becomes
  // 3615, with 0.01 it stays 3614. Index 15 at sigma 15 gives 2484 with either, so the case with
  // sigma 2 is the one that shows the difference.
  int32_t table[16];
  rangeWeightTable(table, 16, 15, 0.01);
  EXPECT_EQ(table[0], 4096);
  EXPECT_EQ(table[15], 2484);  // 2484.3 either way
  rangeWeightTable(table, 16, 2, 0.5);
  EXPECT_EQ(table[1], 3615);  // 3614.7 rounds up
  rangeWeightTable(table, 16, 2, 0.01);
  EXPECT_EQ(table[1], 3614);
}

TEST(Enhancer, InitDefaults) {
  Y16Enhancer c;
  c.init(6, 4, 0.5f);
  // A zoom below 1 is raised to 1, so the buffers checked below are those of the unscaled 6 x 4
  // frame.
  EXPECT_EQ(c.zoomFactor, 1.0f);
  EXPECT_EQ(c.mapping.mode, 1);
  EXPECT_EQ(c.mapping.linearCentre, 20);
  EXPECT_EQ(c.columnStripe.enabled, 1);
  EXPECT_EQ(c.rowStripe.enabled, 0);
  EXPECT_EQ(c.colourEnabled, 1);
  EXPECT_EQ(c.paletteIndex, 2);
  EXPECT_EQ(c.marking.high, 5000);
  EXPECT_EQ(c.marking.colourB, 0x0000FFu);
  EXPECT_EQ(c.input.y16.size(), 24u);
  EXPECT_EQ(c.output.y8.size(), 96u);
  // The padded buffer is (6 + 10) x (4 + 10), ten more than the frame in each direction.
  EXPECT_EQ(c.paddedWork.size(), 16u * 14u);
}

// ---- Y16 stages ------------------------------------------------------------------------------

TEST(EnhancerStripes, OneRaisedLineComesOutFlat) {
  // The same frame layout serves both directions: one line, column 3 or row 2, is 5 counts above
  // the rest. The stage under test must find that 5 as the line's offset and take it off, and the
  // other stripe stage stays off so that it can't contribute.
  for (const bool columns : {true, false}) {
    Y16Enhancer c;
    plainContext(c, 8, 6);
    c.setColumnStripeEnabled(columns ? 1 : 0);
    c.setRowStripeEnabled(columns ? 0 : 1);
    c.setY16SnapshotEnabled(1);
    Frame16 frame(48, 1000);
    for (int i = 0; i < 6; ++i) frame[columns ? i * 8 + 3 : 2 * 8 + i] = 1005;
    // The loop above runs over six values, enough for the six rows of a column. A row has eight
    // pixels, so the last two are raised here.
    for (int i = 6; i < 8 && !columns; ++i) frame[2 * 8 + i] = 1005;
    run(c, frame);
    EXPECT_EQ(c.y16Snapshot, Frame16(48, 1000)) << (columns ? "columns" : "rows");
    EXPECT_EQ(columns ? c.columnOffsets[3] : c.rowOffsets[2], 5);
  }
}

TEST(EnhancerTemporal, SmallStepKeepsThePreviousFrame) {
  Y16Enhancer c;
  plainContext(c, 5, 4);
  // The stage carries a frame from one run to the next, so the three runs below must use one
  // context and keep this order.
  c.setTemporalDenoiseEnabled(1);
  c.setY16SnapshotEnabled(1);
  run(c, Frame16(20, 1000));  // first run: output = input
  EXPECT_EQ(c.y16Snapshot, Frame16(20, 1000));
  // d = 1: (1001 * 80 + 1000 * 4016) >> 12 = 1000.
  run(c, Frame16(20, 1001));
  // The previous frame gets the table weight for d = 1, which is 4016, and the current one the
  // remaining 80. The sum 4096080 shifted by 12 drops its fraction, so a step of one count is
  // swallowed.
  EXPECT_EQ(c.y16Snapshot, Frame16(20, 1000));
  // d = 1000 >= 128: the current frame.
  run(c, Frame16(20, 2000));
  EXPECT_EQ(c.y16Snapshot, Frame16(20, 2000));
}

TEST(EnhancerGeometry, FlipAndRotate) {
  struct Case {
    const char* name;
    bool rotate;
    int mode;
    int width, height;
    Frame16 expected;
  };
  // Input rows are 0 1 2 3 and 4 5 6 7. Flip mode 0 reverses the pixels within each row, mode 1
  // reverses the order of the rows, and mode 2 does both, which equals the 180 degree rotation.
  // Quarter turns swap width and height, so the expected 4 x 2 frame becomes 2 x 4.
  const std::vector<Case> cases = {
      {"flip rows", false, 0, 4, 2, {3, 2, 1, 0, 7, 6, 5, 4}},
      {"flip order", false, 1, 4, 2, {4, 5, 6, 7, 0, 1, 2, 3}},
      {"flip both", false, 2, 4, 2, {7, 6, 5, 4, 3, 2, 1, 0}},
      {"rotate clockwise", true, 0, 2, 4, {4, 0, 5, 1, 6, 2, 7, 3}},
      {"rotate 180", true, 1, 4, 2, {7, 6, 5, 4, 3, 2, 1, 0}},
      {"rotate counter-clockwise", true, 2, 2, 4, {3, 7, 2, 6, 1, 5, 0, 4}},
  };
  for (const Case& k : cases) {
    Y16Enhancer c;
    plainContext(c, 4, 2);
    c.setY16SnapshotEnabled(1);
    if (k.rotate) {
      c.setRotateEnabled(1);
      c.rotateMode = k.mode;
    } else {
      c.flipEnabled = 1;
      c.flipMode = k.mode;
    }
    run(c, {0, 1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(c.y16Snapshot, k.expected) << k.name;
    EXPECT_EQ(c.y16SnapshotWidth, k.width) << k.name;
    EXPECT_EQ(c.y16SnapshotHeight, k.height) << k.name;
    EXPECT_EQ(c.output.width, k.width) << k.name;
    EXPECT_EQ(c.output.height, k.height) << k.name;
    // A quarter turn changes the width stored with the input too, not just that of the output. The
    // pixel count stays the same, so the size check in run can't show this change.
    EXPECT_EQ(c.input.width, k.width) << k.name;
  }
}

TEST(EnhancerCorrection, NucAndBadPixels) {
  Y16Enhancer c;
  plainContext(c, 3, 3);
  c.setNucEnabled(1);
  c.setBadPixelEnabled(1);
  c.setY16SnapshotEnabled(1);
  for (int i = 0; i < 9; ++i) {
    // The correction is (raw - offset) * gain / 8192, so a gain of 4096 halves the value: (1110 -
    // 100) / 2 = 505 for pixel 1. The top bit of the gain word marks a bad pixel, and the other
    // bits still hold its gain.
    c.nucRaw[i] = static_cast<uint16_t>(1100 + 10 * i);
    c.nucOffset[i] = 100;
    c.nucGain[i] = 4096;  // x 0.5
  }
  c.nucGain[4] = 0x8000 | 4096;  // centre flagged
  c.nucGain[0] = 0x8000 | 4096;  // a flagged neighbour does not count
  run(c, Frame16(9, 0));         // the correction reads the raw frame
  // (raw - 100) / 2 = 500, 505, ... 540; centre: median of the 7 good neighbours
  // 505, 510, 515, 525, 530, 535, 540 -> 525; first pixel: 505 / 2 + 515 / 2 = 509.
  EXPECT_EQ(c.y16Snapshot, (Frame16{509, 505, 510, 515, 525, 525, 530, 535, 540}));

  // Even count: a / 2 + b / 2 of the middle two (first entry still flagged).
  c.nucGain[0] = 4096;
  // Both new raw values leave a half after the correction, 500.5 and 540.5, which is dropped. The
  // neighbours therefore keep the values of the first run, and the change in the centre comes only
  // from there being eight of them now.
  c.nucRaw[0] = 1101;  // (1101 - 100) / 2 = 500
  c.nucRaw[8] = 1181;  // 540
  run(c, Frame16(9, 0));
  // 500, 505, 510, 515, 525, 530, 535, 540 -> 515 / 2 + 525 / 2 = 257 + 262.
  EXPECT_EQ(c.y16Snapshot[4], 519);
}

// ---- mapping modes ---------------------------------------------------------------------------

struct ModeCase {
  std::string name;
  int mode;
  int32_t centre;
  Frame16 frame;
  // Holds just the levels of the first and the last pixel. The frames consist of two runs of equal
  // values, so these two stand for the whole image.
  Frame8 expected;
};

// Builds a frame from pairs of value and count, in the order given. The tests use the result as an
// image one pixel high, so the width is the sum of the counts.
Frame16 runsOf(std::initializer_list<std::pair<int16_t, int>> runs) {
  Frame16 f;
  for (const auto& [v, n] : runs) f.insert(f.end(), static_cast<size_t>(n), v);
  return f;
}

TEST(EnhancerMapping, AutomaticModes) {
  // 100 pixels at 0 and 100 at 300: tails (2 pixels) 0 and 300, r = 301, mean 150.
  const Frame16 wide = runsOf({{0, 100}, {300, 100}});
  const std::vector<ModeCase> cases = {
      // gain 204800 / 301 = 680, offset 100 - 99 = 1.
      {"linear", 0, 100, wide, {1, 200}},
      {"linear, default centre", 0, 20, wide, {0, 120}},
      // clip 200, cdf 100 / 200, total 201, span 230: 114 - 115 + 80 and 228 - 115 + 80.
      {"equalised", 1, 100, wide, {79, 193}},
      // weight 0.2: 1 * 0.2 + 79 * 0.8 and 200 * 0.2 + 193 * 0.8.
      {"blend", 2, 100, wide, {63, 194}},
      // r = 100: weight 0.8 (linear 54 / 147, equalised 79 / 129).
      {"blend at range 100", 2, 100, runsOf({{0, 100}, {99, 100}}), {59, 143}},
      // r = 101: weight 0.2 + 0.8 * 199 / 200 = 0.996 (linear 53 / 148, equalised 80 / 130).
      {"blend at range 101", 2, 100, runsOf({{0, 100}, {100, 100}}), {53, 147}},
  };
  for (const ModeCase& k : cases) {
    Y16Enhancer c;
    c.init(static_cast<int32_t>(k.frame.size()), 1, 1.0f);
    c.setColumnStripeEnabled(0);
    c.setColourEnabled(0);
    c.setMappingMode(k.mode);
    c.setMappingCentre(k.centre);
    run(c, k.frame);
    const Frame8 out = result(c);
    ASSERT_EQ(out.size(), k.frame.size()) << k.name;
    EXPECT_EQ((Frame8{out.front(), out.back()}), k.expected) << k.name;
  }
}

// A flat frame collapses the range to one value: linear and blend give the centre (gain
// 204800 / 509, mean = the value), equalised 16 * 1 / 17 - 0 + 80.
TEST(EnhancerMapping, CollapsedRange) {
  const std::vector<std::pair<int, uint8_t>> cases = {{0, 20}, {1, 80}, {2, 20}};
  // The lowest and highest 16-bit values are included because offset and pixel term are large
  // there and have to cancel exactly. In linear mode the same product is taken off and added
  // again, which leaves the centre, 20, for any value.
  for (const int16_t value : {int16_t{-32768}, int16_t{0}, int16_t{1234}, int16_t{32767}}) {
    for (const auto& [mode, level] : cases) {
      Y16Enhancer c;
      c.init(4, 4, 1.0f);
      c.setColumnStripeEnabled(0);
      c.setColourEnabled(0);
      c.setMappingMode(mode);
      run(c, Frame16(16, value));
      EXPECT_EQ(result(c), Frame8(16, level)) << "mode " << mode << " value " << value;
      // One level across the image means max and min are equal.
      EXPECT_EQ(c.y8Stats.range, 0);
    }
  }
}

TEST(EnhancerMapping, BlendMixesTheLinearAndEqualisedLevels) {
  Y16Enhancer c;
  c.init(200, 1, 1.0f);
  c.setColumnStripeEnabled(0);
  c.setColourEnabled(0);
  c.setMappingMode(2);
  c.setMappingCentre(100);
  run(c, runsOf({{0, 100}, {300, 100}}));
  // The level tables cover the whole signed 16-bit scale and are indexed by value + 32768, so the
  // value 0 is entry 32768 and 300 is entry 33068.
  EXPECT_EQ(c.linearLevels[32768], 1);
  EXPECT_EQ(c.linearLevels[33068], 200);
  EXPECT_EQ(c.equalisedLevels[32768], 79);
  EXPECT_EQ(c.equalisedLevels[33068], 193);
  EXPECT_EQ(c.linearState.lastRange, 301);
  EXPECT_EQ(c.linearStats.mean, 150);
  EXPECT_EQ(c.linearStats.low, 0);
  EXPECT_EQ(c.linearStats.high, 300);
}

// RGB colours straight from the mapping's levels equal those of the 8-bit frame (which an
// 8-bit snapshot makes the context build), statistics included.
TEST(EnhancerMapping, DirectColoursEqualTheColouredFrame) {
  Frame16 frame(64 * 48);
  // The sum is formed in size_t and wraps for results below zero; the cast to int16_t brings the
  // negative value back. Since 7919 and 9000 have no common factor, the 3072 pixels get different
  // values, spread over -3000..5999.
  for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<int16_t>(-3000 + (i * 7919) % 9000);
  // The two ends of the 16-bit scale are put in so that the direct lookup is also tried at the
  // first and last entry of its tables.
  frame[17] = -32768;
  frame[18] = 32767;
  for (int mode = 0; mode <= 2; ++mode) {
    for (int format = 0; format <= 2; ++format) {
      Frame8 colours[2];
      uint8_t stats[2][4];
      // The two passes differ only in the 8-bit snapshot: pass 0 leaves it off, so the colours may
      // come directly from the levels, and pass 1 forces the 8-bit frame to be built first.
      for (int built = 0; built < 2; ++built) {
        Y16Enhancer c;
        c.init(64, 48, 1.0f);
        c.setColumnStripeEnabled(0);
        c.setMappingMode(mode);
        c.setColourFormat(format);
        c.paletteIndex = 4;
        c.setY8SnapshotEnabled(built ? 1 : 0);
        run(c, frame);
        colours[built] = result(c);
        stats[built][0] = c.y8Stats.max;
        stats[built][1] = c.y8Stats.min;
        stats[built][2] = c.y8Stats.mean;
        stats[built][3] = c.y8Stats.range;
        EXPECT_EQ(c.output.channels, format == 1 ? 4 : 3);
      }
      EXPECT_EQ(colours[0], colours[1]) << "mode " << mode << " format " << format;
      // The direct way never has to build an 8-bit image, but max, min, mean and range must still
      // be reported as if it had.
      EXPECT_EQ(std::memcmp(stats[0], stats[1], 4), 0) << "mode " << mode;
    }
  }
}

TEST(EnhancerMapping, ManualRanges) {
  struct Case {
    std::string name;
    int16_t high, low;
    int32_t narrow;
    std::vector<std::pair<int16_t, uint8_t>> values;
  };
  // The range counts both ends, 1400 - 1000 + 1 = 401. Value and low limit are scaled and shifted
  // separately before they are subtracted: in the second case 1001 gives (1001 * 513 >> 10) -
  // (1000 * 513 >> 10) = 501 - 500 = 1, although 513 >> 10 alone is 0. Shifting the difference
  // instead would change several of these numbers.
  const std::vector<Case> cases = {
      // r = 401, gain 522240 / 401 = 1302: half the range fills 0..254.
      {"1000..1400", 1400, 1000, 0, {{999, 0}, {1000, 0}, {1100, 127}, {1200, 254}, {1201, 255}, {1400, 255}}},
      // r = 1, den = 1 + 127 * 8 = 1017, gain 513.
      {"high = low", 1000, 1000, 0, {{999, 0}, {1000, 0}, {1001, 1}, {1010, 5}, {1500, 251}, {1600, 255}}},
      // narrow: den = 1 + 63 * 16 = 1009, gain 517.
      {"high = low, narrow", 1000, 1000, 1, {{1000, 0}, {1010, 5}, {1020, 10}}},
      // high below low: r = -99, den = -99 + 227 * 8 = 1717, gain 304.
      {"high below low", 900, 1000, 0, {{1000, 0}, {1100, 30}}},
  };
  for (const Case& k : cases) {
    Frame16 frame;
    for (const auto& v : k.values) frame.push_back(v.first);
    Y16Enhancer c;
    c.init(static_cast<int32_t>(frame.size()), 1, 1.0f);
    c.setColumnStripeEnabled(0);
    c.setColourEnabled(0);
    c.setMappingMode(3);
    // The limits are taken as given and not put in order, which the case with high below low
    // relies on: there 900 - 1000 + 1 = -99.
    c.setManualHigh(k.high);
    c.setManualLow(k.low);
    c.setManualRangeNarrow(k.narrow);
    run(c, frame);
    const Frame8 out = result(c);
    for (size_t i = 0; i < k.values.size(); ++i) {
      EXPECT_EQ(out[i], k.values[i].second) << k.name << " y = " << k.values[i].first;
    }
  }
}

// ---- detail path and tile equalisation ------------------------------------------------------

TEST(EnhancerDetail, FlatFrameThroughTheCentredManualStretch) {
  Y16Enhancer c;
  plainContext(c, 6, 5);
  c.detail.enabled = 1;
  c.setManualLow(0);
  c.setManualHigh(2000);
  // In this path the manual stretch is laid around the mapping centre, so 100 gives levels 0..200.
  // The value 999 in the blurred frame comes from the detail kernel, whose entries add up to 4093.
  // That leaves a detail of 1 even in a flat frame, and 3 of the 102 levels come from it.
  c.setMappingCentre(100);
  run(c, Frame16(30, 1000));
  // Base 1000, blurred (1000 * 4093) >> 12 = 999, detail 1; levels 0..200 with gain
  // (100 * 1024) / 2000 = 51: (1000 * 51) >> 9 = 99; 1 * 48 / 16 + 99 = 102.
  EXPECT_EQ(result(c), Frame8(30, 102));
}

TEST(EnhancerTiles, EqualisationAgainstWorkedFrames) {
  struct Case {
    int w, h;
    Frame8 in, expected;
  };
  std::vector<Case> cases;
  {
    Case k{8, 6, {}, {1,   22,  65,  107, 150, 176, 213, 1,   43,  86,  150, 181, 202, 235, 43,  86,
                      135, 171, 213, 231, 15,  52,  100, 121, 206, 227, 15,  48,  89,  114, 150, 185,
                      1,   43,  107, 134, 149, 176, 235, 22,  86,  128, 171, 181, 213, 0,   43,  65}};
    // The pattern gives levels in 20..219 without any smooth areas, so neighbouring tiles get
    // different maps and an error in blending them would show.
    for (int y = 0; y < k.h; ++y)
      for (int x = 0; x < k.w; ++x) k.in.push_back(static_cast<uint8_t>((x * 29 + y * 53) % 200 + 20));
    cases.push_back(k);
  }
  {
    // Odd sizes: the last tiles and sub-regions take the remainders.
    Case k{9, 7, {}, {22, 96,  155, 32, 94, 145, 31,  90,  149, 67,  140, 185, 74,  127, 176, 67,
                      126, 185, 95, 152, 37, 101, 151, 40,  97,  154, 51,  110, 169, 61,  118, 178,
                      68, 124, 185, 74, 129, 19,  74,  140, 36,  93,  149, 52,  105, 173, 63,  118,
                      185, 70,  127, 34, 87, 140, 30,  85,  151, 43,  95,  156, 61,  114, 167}};
    // The input stays within 60..149 and the expected result spans 19..185, so this case shows the
    // contrast being widened.
    for (int y = 0; y < k.h; ++y)
      for (int x = 0; x < k.w; ++x) k.in.push_back(static_cast<uint8_t>((x * 31 + y * 17) % 90 + 60));
    cases.push_back(k);
  }
  cases.push_back({8, 8, Frame8(64, 100), Frame8(64, 100)});  // flat stays flat
  cases.push_back({1, 1, Frame8{77}, Frame8{77}});             // smaller than its tiles: unchanged
  for (const Case& k : cases) {
    // A new context for each case keeps the maps of one image from reaching the next.
    Y16Enhancer c;
    c.init(k.w, k.h, 1.0f);
    // The fill value makes a pixel that was never written visible, which matters most for the odd
    // sizes and for the single pixel.
    Frame8 out(k.in.size(), 0xAB);
    c.tileEqualise(k.in.data(), out.data(), k.w, k.h);
    EXPECT_EQ(out, k.expected) << k.w << "x" << k.h;
  }
}

TEST(EnhancerTiles, PreviousMapsAreKeptForTheNextRun) {
  Y16Enhancer c;
  c.init(8, 8, 1.0f);
  // Frame a is a ramp and frame b has just two levels, 20 and 200, so the maps of one are clearly
  // wrong for the other. That is what makes the comparison at the end meaningful.
  Frame8 a(64), b(64, 200), outA(64), outB(64), outB2(64);
  for (int i = 0; i < 64; ++i) a[i] = static_cast<uint8_t>(i * 3);
  for (int i = 0; i < 32; ++i) b[i] = 20;
  c.tileEqualise(a.data(), outA.data(), 8, 8);
  // The flag has to be set after the run on frame a, because the maps it applies are those left
  // behind by an earlier run. The counter goes up with each of the three calls, whichever maps
  // were used.
  c.tile.usePrevious = 1;
  c.tileEqualise(b.data(), outB.data(), 8, 8);  // with the maps of frame a
  c.tile.usePrevious = 0;
  c.tileEqualise(b.data(), outB2.data(), 8, 8);  // with its own maps
  EXPECT_NE(outB, outB2);
  EXPECT_EQ(c.tileRunCounter, 3);
}

// ---- 8-bit stages ---------------------------------------------------------------------------

TEST(Enhancer8Bit, ContrastSharpenAndStatistics) {
  Y16Enhancer c;
  plainContext(c, 3, 3);
  c.contrastEnabled = 1;
  const Frame16 frame = {40, 80, 120, 160, 200, 240, 280, 320, 360};  // 10, 20 .. 90
  run(c, frame);
  EXPECT_EQ(result(c), (Frame8{10, 20, 30, 40, 50, 60, 70, 80, 90}));  // 128 / 128: unchanged
  EXPECT_EQ(c.y8Stats.max, 90);
  EXPECT_EQ(c.y8Stats.min, 10);
  EXPECT_EQ(c.y8Stats.mean, 50);
  EXPECT_EQ(c.y8Stats.range, 80);

  // Contrast is in steps of 1/128 and brightness is relative to 128, so these mean a factor of 2
  // and an addition of 10. The pixel 10 gives 10 - 80 + 50 = -20 and is limited to 0; the pixel 90
  // gives 10 + 80 + 50 = 140.
  c.contrast = 256;
  c.brightness = 138;
  run(c, frame);
  // mean 50: 10 + (v - 50) * 2 + 50.
  EXPECT_EQ(result(c), (Frame8{0, 0, 20, 40, 60, 80, 100, 120, 140}));

  // The contrast stage is switched off again because its settings from the step above are still in
  // the context and would alter the sharpened result.
  c.contrastEnabled = 0;
  c.sharpenEnabled = 1;
  Frame16 bump(9, 400);  // 100
  bump[4] = 480;         // 120
  run(c, bump);
  // centre: 120 * 2 - 100 = 140; borders copied.
  EXPECT_EQ(result(c), (Frame8{100, 100, 100, 100, 140, 100, 100, 100, 100}));
}

TEST(Enhancer8Bit, Zoom) {
  const Frame16 frame = {0, 400, 800, 1000};  // 0, 100, 200, 250
  Y16Enhancer c;
  plainContext(c, 2, 2, 2.0f);
  c.zoomMode = 0;
  run(c, frame);
  EXPECT_EQ(c.output.width, 4);
  EXPECT_EQ(c.output.height, 4);
  EXPECT_EQ(result(c), (Frame8{0, 0, 100, 100, 0, 0, 100, 100, 200, 200, 250, 250, 200, 200, 250, 250}));

  // Calling init again also brings back the default zoom mode, so the 0 set above no longer
  // applies and this run is bilinear.
  plainContext(c, 2, 2, 2.0f);
  run(c, frame);  // bilinear: x = 1 halfway between 0 and 100, last column repeats
  // The second pixel of the second row lies in the middle of the four inputs: (0 + 100 + 200 +
  // 250) / 4 = 137.5, cut to 137.
  EXPECT_EQ(result(c), (Frame8{0, 50, 100, 100, 100, 137, 175, 175, 200, 225, 250, 250, 200, 225, 250, 250}));
}

// ---- colour -----------------------------------------------------------------------------------

TEST(EnhancerColour, OutputSizePerFormat) {
  struct Size {
    int w, h;
    std::vector<int64_t> bytes;  // formats 0..11
  };
  // The 3 x 3 frame shows the rounding. Formats 6 and 7 keep 9 luma bytes and two chroma planes of
  // 5, half of 9 rounded up, which makes 19. Formats 8 to 11 halve both sides, 3 to 2, and so have
  // 9 + 2 * 4 = 17. The packed formats 3 to 5 take two bytes per pixel.
  const std::vector<Size> sizes = {
      {2, 2, {12, 16, 12, 8, 8, 8, 8, 8, 6, 6, 6, 6}},
      {3, 3, {27, 36, 27, 18, 18, 18, 19, 19, 17, 17, 17, 17}},
      {4, 2, {24, 32, 24, 16, 16, 16, 16, 16, 12, 12, 12, 12}},
  };
  for (const Size& s : sizes) {
    for (int format = 0; format < 12; ++format) {
      Y16Enhancer c;
      plainContext(c, s.w, s.h);
      c.setColourEnabled(1);
      c.setColourFormat(format);
      run(c, Frame16(static_cast<size_t>(s.w * s.h), 400));
      EXPECT_EQ(c.outputBytes, s.bytes[format]) << s.w << "x" << s.h << " format " << format;
      EXPECT_EQ(colourOutputBytes(format, s.w, s.h), s.bytes[format]);
      // The channel count is 3 even for formats that take two bytes per pixel or fewer, so the
      // size of an image must be taken from outputBytes and not from width * height * channels.
      EXPECT_EQ(c.output.channels, format == 1 ? 4 : 3) << format;
    }
  }
  // A format number past the last one has no size and gives 0.
  EXPECT_EQ(colourOutputBytes(12, 2, 2), 0);
}

// A palette has 256 entries of four bytes, 1024 in total, so the last entry starts at byte 1020.
// The filled RGB entries checked here carry 255 as the fourth byte, the YUV ones 0.
TEST(EnhancerColour, PaletteExamples) {
  const uint8_t* rgb = rgbPaletteTable();
  const uint8_t* yuv = yuvPaletteTable();
  EXPECT_EQ(std::vector<uint8_t>(rgb, rgb + 4), (std::vector<uint8_t>{0, 0, 0, 255}));
  EXPECT_EQ(std::vector<uint8_t>(rgb + 1020, rgb + 1024), (std::vector<uint8_t>{226, 2, 6, 255}));
  EXPECT_EQ(std::vector<uint8_t>(yuv, yuv + 4), (std::vector<uint8_t>{16, 128, 128, 0}));
  EXPECT_EQ(std::vector<uint8_t>(yuv + 1020, yuv + 1024), (std::vector<uint8_t>{236, 128, 128, 0}));
  // Palettes 7 to 11 have colours in the YUV table alone. Their RGB entries are zero in all four
  // bytes, so an RGB format shows black for them.
  for (int p = 7; p < 12; ++p) {
    for (int i = 0; i < 1024; ++i) ASSERT_EQ(rgb[p * 1024 + i], 0) << p;
    EXPECT_NE(yuv[p * 1024 + 4 * 255], 0) << p;
  }
}

TEST(EnhancerColour, FormatLayouts) {
  const Frame16 frame = {0, 400, 800, 1020};  // levels 0, 100, 200, 255
  const int levels[4] = {0, 100, 200, 255};
  // Each call uses a new context, so a format or palette can't carry over from the call before.
  auto colourRun = [&](int format, int palette) {
    Y16Enhancer c;
    plainContext(c, 2, 2);
    c.setColourEnabled(1);
    c.setColourFormat(format);
    c.paletteIndex = palette;
    run(c, frame);
    return result(c);
  };
  const uint8_t* rgb = rgbPaletteTable() + 3 * 1024;
  const uint8_t* yuv = yuvPaletteTable() + 3 * 1024;
  auto R = [&](int i) { return rgb[4 * levels[i]]; };
  auto G = [&](int i) { return rgb[4 * levels[i] + 1]; };
  auto B = [&](int i) { return rgb[4 * levels[i] + 2]; };
  auto Y = [&](int i) { return yuv[4 * levels[i]]; };
  auto U = [&](int i) { return yuv[4 * levels[i] + 1]; };
  auto V = [&](int i) { return yuv[4 * levels[i] + 2]; };

  EXPECT_EQ(colourRun(0, 3), (Frame8{B(0), G(0), R(0), B(1), G(1), R(1), B(2), G(2), R(2), B(3), G(3), R(3)}));
  EXPECT_EQ(colourRun(1, 3), (Frame8{R(0), G(0), B(0), 255, R(1), G(1), B(1), 255, R(2), G(2), B(2), 255, R(3),
                                     G(3), B(3), 255}));
  EXPECT_EQ(colourRun(2, 3), (Frame8{R(0), G(0), B(0), R(1), G(1), B(1), R(2), G(2), B(2), R(3), G(3), B(3)}));
  EXPECT_EQ(colourRun(4, 3), (Frame8{Y(0), U(0), Y(1), V(1), Y(2), U(2), Y(3), V(3)}));
  EXPECT_EQ(colourRun(5, 3), (Frame8{Y(0), V(0), Y(1), U(1), Y(2), V(2), Y(3), U(3)}));
  // The planar formats take the chroma of the first pixel in each pair, here pixels 0 and 2, and
  // do not average the two.
  EXPECT_EQ(colourRun(6, 3), (Frame8{Y(0), Y(1), Y(2), Y(3), U(0), U(2), V(0), V(2)}));
  EXPECT_EQ(colourRun(7, 3), (Frame8{Y(0), Y(1), Y(2), Y(3), V(0), V(2), U(0), U(2)}));
  // For formats 8 to 11 the chroma of pixel 0 serves the whole 2 x 2 block. With one U and one V
  // in the image, this frame size can't tell format 8 from 10 or 9 from 11.
  EXPECT_EQ(colourRun(8, 3), (Frame8{Y(0), Y(1), Y(2), Y(3), U(0), V(0)}));
  EXPECT_EQ(colourRun(9, 3), (Frame8{Y(0), Y(1), Y(2), Y(3), V(0), U(0)}));
  EXPECT_EQ(colourRun(10, 3), (Frame8{Y(0), Y(1), Y(2), Y(3), U(0), V(0)}));
  EXPECT_EQ(colourRun(11, 3), (Frame8{Y(0), Y(1), Y(2), Y(3), V(0), U(0)}));

  // 16-bit: (R << 11) | ((G & 63) << 5) | (B & 31) kept to 16 bits (white-hot palette 1).
  const Frame8 packed = colourRun(3, 1);
  // The low byte of each 16-bit word comes first in the output.
  auto word = [&](int i) { return static_cast<uint16_t>(packed[2 * i] | (packed[2 * i + 1] << 8)); };
  EXPECT_EQ(word(0), 0);
  EXPECT_EQ(word(3), 0xFFFF);                      // 255, 255, 255
  const uint8_t g100 = rgbPaletteTable()[1024 + 4 * 100];
  // The channels are not reduced to 5 or 6 bits by a right shift: their low bits are kept instead.
  // A grey of 100 would give 0x2000 from red, 36 << 5 = 0x480 from green and 4 from blue, together
  // 0x2484.
  EXPECT_EQ(word(1), static_cast<uint16_t>((g100 << 11) | ((g100 & 63) << 5) | (g100 & 31)));

  // Palette 9: black in the RGB formats, the YUV table's palette 9 in the others;
  // an index outside 0..11 is palette 0.
  EXPECT_EQ(colourRun(2, 9), Frame8(12, 0));
  const uint8_t* yuv9 = yuvPaletteTable() + 9 * 1024;
  // The luma offsets 400, 800 and 1020 are four times the levels 100, 200 and 255. The single U
  // and V come from level 0.
  EXPECT_EQ(colourRun(10, 9), (Frame8{yuv9[0], yuv9[400], yuv9[800], yuv9[1020], yuv9[1], yuv9[2]}));
  EXPECT_EQ(colourRun(2, 12), colourRun(2, 0));
}

// Colours from a table of packed words, by value (signed 16-bit index) and by level (8-bit
// index), through the vector path and plain code: every pixel gets its word's first three
// bytes (four in format 1), and nothing past the frame is written, at lengths around the
// eight-pixel steps.
TEST(EnhancerColour, TableColoursWholeAndInBounds) {
  std::vector<uint32_t> byBin(65536);
  // The fixed seed makes the pseudo-random words, values and levels the same in each run, so a
  // failure can be repeated.
  uint32_t seed = 12345;
  auto next = [&] {
    seed = seed * 1664525u + 1013904223u;
    return seed;
  };
  // Pointing at the middle of the table lets a signed value be used directly as the index: -32768
  // reaches the first entry and 32767 the last.
  const uint32_t* byValue = byBin.data() + 32768;
  for (const int format : {0, 1, 2}) {
    const uint32_t fourth = format == 1 ? 0xFF000000u : 0u;
    // The fourth byte is 255 in format 1, where it is part of the output, and 0 otherwise. The
    // table is filled again for each format because of this.
    for (uint32_t& w : byBin) w = (next() & 0xFFFFFFu) | fourth;
    const size_t bytesPerPixel = format == 1 ? 4 : 3;
    // The lengths lie on both sides of multiples of eight, so the plain code after the vector
    // steps gets leftovers of different sizes, including none. The last length, 1925, is a long
    // run that leaves five pixels, and 0 must write nothing and return 0.
    for (const size_t n : {0, 1, 7, 8, 9, 15, 16, 17, 23, 24, 25, 31, 32, 33, 640 * 3 + 5}) {
      Frame16 values(n);
      Frame8 levels(n);
      for (size_t i = 0; i < n; ++i) {
        values[i] = static_cast<int16_t>(next() >> 16);
        levels[i] = static_cast<uint8_t>(next() >> 24);
      }
      if (n >= 2) {  // the ends of the scale
        values.front() = -32768;
        values.back() = 32767;
      }
      Frame8 expectValues, expectLevels;
      for (size_t i = 0; i < n; ++i) {
        for (size_t k = 0; k < bytesPerPixel; ++k) {
          // The bytes are taken from the low end of the word upwards, so the first output byte is
          // the lowest eight bits.
          expectValues.push_back(static_cast<uint8_t>(byValue[values[i]] >> (8 * k)));
          expectLevels.push_back(static_cast<uint8_t>(byBin[levels[i]] >> (8 * k)));
        }
      }
      for (const bool vector : {true, false}) {
        // The vector path may handle more bytes at a time than a pixel needs, so a store at the
        // end could run past the frame. These 32 bytes would show it.
        constexpr size_t kGuard = 32;
        Frame8 out(n * bytesPerPixel + kGuard, 0xA5);
        EXPECT_EQ(writeTableRgb(format, byValue, values.data(), n, out.data(), vector),
                  static_cast<int64_t>(n * bytesPerPixel));
        EXPECT_EQ(Frame8(out.begin(), out.end() - kGuard), expectValues)
            << "by value, format " << format << ", " << n << " pixels, vector " << vector;
        EXPECT_EQ(Frame8(out.end() - kGuard, out.end()), Frame8(kGuard, 0xA5)) << n << " pixels";
        // Without a new fill, bytes left from the run by value could hide a pixel or a guard byte
        // that the second call got wrong.
        std::fill(out.begin(), out.end(), 0xA5);
        // Levels are unsigned, so they index from the start of the table and not from the middle
        // pointer used for values.
        writeTableRgb(format, byBin.data(), levels.data(), n, out.data(), vector);
        EXPECT_EQ(Frame8(out.begin(), out.end() - kGuard), expectLevels)
            << "by level, format " << format << ", " << n << " pixels, vector " << vector;
        EXPECT_EQ(Frame8(out.end() - kGuard, out.end()), Frame8(kGuard, 0xA5)) << n << " pixels";
      }
    }
  }
}

TEST(EnhancerColour, Marking) {
  struct Case {
    std::string name;
    int mode;
    int16_t high, low;
    uint32_t colourA, colourB;
    std::vector<std::vector<uint8_t>> pixels;  // RGB per pixel; empty = palette colour
    // Percentages of the pixels in each class; with four pixels each one counts 25. A class the
    // mode doesn't mark stays at 0, even where pixels would fall into it.
    int above, below, between;
  };
  // Y16 1000, 2000, 3000, 5000 (max 5000, min 1000) over the levels 10, 20, 30, 40.
  const std::vector<Case> cases = {
      // 3000: t = 500 / 2500 * 0.75 + 0.25 = 0.4; 5000: t = 1.
      {"above", 0, 2500, 0, 0xFF0000, 0xFF, {{}, {}, {102, 0, 0}, {255, 0, 0}}, 50, 0, 0},
      // Colour A 0 is the palette's top entry (white-hot: 255, 255, 255).
      {"above, palette colour", 0, 4000, 0, 0, 0xFF, {{}, {}, {}, {255, 255, 255}}, 25, 0, 0},
      {"below", 1, 0, 1500, 0x00FF00, 0xFF, {{0, 63, 0}, {}, {}, {}}, 0, 25, 0},
      // Both ends: below with colour B.
      {"both", 2, 4000, 1500, 0xFF0000, 0x0000FF, {{0, 0, 63}, {}, {}, {255, 0, 0}}, 25, 25, 0},
      // Between 1500 and 4000: t = 0.4 and 0.7.
      {"between", 3, 4000, 1500, 0xFF0000, 0xFF, {{}, {102, 0, 0}, {178, 0, 0}, {}}, 0, 0, 50},
  };
  const Frame16 y16 = {1000, 2000, 3000, 5000};
  const Frame8 y8 = {10, 20, 30, 40};
  const uint8_t* white = rgbPaletteTable() + 1024;
  for (const Case& k : cases) {
    Y16Enhancer c;
    c.init(2, 2, 1.0f);
    c.paletteIndex = 1;
    c.colourFormat = 2;
    c.markingEnabled = 1;
    c.marking = {k.mode, k.high, k.low, k.colourA, k.colourB};
    Frame8 out(12, 0xAB);
    // The stage is called directly with 8-bit and 16-bit images that are unrelated: the levels
    // choose the palette colours and the Y16 values decide which pixels are marked. The return
    // value is the number of bytes, 4 pixels of 3.
    EXPECT_EQ(c.mapColourStage(y8.data(), 2, 2, y16.data(), 2, 2, out.data()), 12) << k.name;
    for (int i = 0; i < 4; ++i) {
      const std::vector<uint8_t> expected =
          k.pixels[i].empty() ? std::vector<uint8_t>(white + 4 * y8[i], white + 4 * y8[i] + 3) : k.pixels[i];
      EXPECT_EQ(std::vector<uint8_t>(out.begin() + 3 * i, out.begin() + 3 * i + 3), expected) << k.name << " " << i;
    }
    EXPECT_EQ(c.markingPercent.above, k.above) << k.name;
    EXPECT_EQ(c.markingPercent.below, k.below) << k.name;
    EXPECT_EQ(c.markingPercent.between, k.between) << k.name;
  }
}

TEST(EnhancerColour, MarkedYuvComesFromTheRgbColour) {
  Y16Enhancer c;
  c.init(2, 1, 1.0f);
  // The RGB table has black for palette 9 but the YUV table doesn't. The neutral 16, 128, 128
  // expected for the unmarked pixel therefore shows that, with marking on, the YUV output is
  // computed from the RGB colour.
  c.paletteIndex = 9;  // black in RGB
  c.colourFormat = 4;
  c.markingEnabled = 1;
  // Only 200 lies above the limit of 100. It is also the frame's maximum, so it gets the full
  // colour.
  c.marking = {0, 100, 0, 0xFFFFFF, 0xFF};
  const Frame16 y16 = {50, 200};
  const Frame8 y8 = {0, 0};
  Frame8 out(4);
  ASSERT_EQ(c.mapColourStage(y8.data(), 2, 1, y16.data(), 2, 1, out.data()), 4);
  // Unmarked black: Y = 16, U = V = 128; marked white: Y = 0.859 * 255 + 16 -> 235.
  EXPECT_EQ(out, (Frame8{16, 128, 235, 128}));
}

// ---- context lifetime and the mapping run ------------------------------------------------------

TEST(Enhancer, ReleaseTwiceFreesNothingTheSecondTime) {
  Y16Enhancer c;
  plainContext(c, 4, 4);
  // Temporal denoising is switched on so that the buffer for the previous frame is in use and its
  // release is tested as well.
  c.setTemporalDenoiseEnabled(1);
  run(c, Frame16(16, 100));
  c.release();
  EXPECT_TRUE(c.input.y16.empty());
  EXPECT_TRUE(c.output.y8.empty());
  EXPECT_TRUE(c.temporalPrevious.empty());
  // A cleared vector would be empty too; the zero capacity shows that the memory itself has been
  // given back.
  EXPECT_EQ(c.input.y16.capacity(), 0u);
  c.release();
  EXPECT_EQ(c.input.y16.capacity(), 0u);
  c.process();  // nothing to run on
  EXPECT_EQ(c.outputBytes, 0);
}

TEST(RunY16Enhancer, PooledContextFollowsTheFrameSize) {
  Y16Enhancer pooled;
  // The sizes grow and then shrink, so the reused context must both enlarge its buffers and not
  // keep working with the larger old size.
  for (const auto& size : std::vector<std::pair<int, int>>{{16, 8}, {40, 30}, {8, 4}}) {
    const int w = size.first, h = size.second;
    Frame16 frame(static_cast<size_t>(w * h));
    for (int i = 0; i < w * h; ++i) frame[i] = static_cast<int16_t>(1000 + (i * 37) % 400);
    for (const bool automatic : {true, false}) {
      // One byte more than the image is allotted and must keep its fill value, which shows that
      // the output stops at the frame's end.
      Frame8 a(frame.size() + 1, 0xAB), b(frame.size() + 1, 0xAB);
      ASSERT_TRUE(runY16Enhancer(pooled, frame.data(), a.data(), w, h, 1300, 1100, 0, automatic));
      // This form takes no context, so its result can't depend on earlier frames. Equality with
      // the pooled run shows that the previous size and mode leave no trace in the reused context.
      ASSERT_TRUE(runY16Enhancer(frame.data(), b.data(), w, h, 1300, 1100, 0, automatic));
      EXPECT_EQ(a, b) << w << "x" << h;
      EXPECT_EQ(a.back(), 0xAB);
      // The automatic run uses the blend of linear and equalised levels, the other one the manual
      // stretch. Both set the mapping centre to 100 instead of the default 20.
      EXPECT_EQ(pooled.mapping.mode, automatic ? 2 : 3);
      EXPECT_EQ(pooled.mapping.linearCentre, 100);
    }
  }
  Frame8 out(4, 0xAB);
  const Frame16 one = {1};
  // A width of zero is refused with false before anything is written, and the caller's buffer
  // keeps its content.
  EXPECT_FALSE(runY16Enhancer(pooled, one.data(), out.data(), 0, 1, 0, 0, 0, true));
  EXPECT_EQ(out[0], 0xAB);
}

TEST(RunY16Enhancer, ManualIsTheManualStretch) {
  const Frame16 frame = {1000, 1100, 1200, 1201, 999, 1400};
  Frame8 out(6);
  // The limits are passed as high, then low. The range 1000..1400 has the gain 1302 worked out for
  // the manual mode above, so 1201 already reaches 255 and 999 stops at 0.
  ASSERT_TRUE(runY16Enhancer(frame.data(), out.data(), 3, 2, 1400, 1000, 0, false));
  EXPECT_EQ(out, (Frame8{0, 127, 254, 255, 0, 255}));
}

}  // namespace
