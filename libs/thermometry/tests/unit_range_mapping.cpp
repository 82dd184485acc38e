// Range mappings: tails, linear, mean-centred, contrast/brightness and temperature-frame maps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "range_mapping.h"

namespace {

constexpr int16_t kInvalid = -32768;
constexpr uint8_t kGuard = 0xAB;

enum class Mapping { Percentile, FixedTail, MeanCentred, ContrastBrightness };

struct Y16Case {
  std::string name;
  Mapping mapping;
  std::vector<std::pair<int16_t, int>> runs;  // value, pixel count
  bool autoRange;
  int16_t high;  // input (manual)
  int16_t low;
  int16_t expectHigh;
  int16_t expectLow;
  std::map<int16_t, uint8_t> expected;  // output level of each value in the frame
  int32_t span = 0;
  int32_t centre = 0;
  float tailPercentage = 0.1f;
};

std::ostream& operator<<(std::ostream& os, const Y16Case& c) { return os << c.name; }

std::vector<int16_t> frameOf(const std::vector<std::pair<int16_t, int>>& runs) {
  std::vector<int16_t> frame;
  for (const auto& [value, count] : runs) frame.insert(frame.end(), static_cast<size_t>(count), value);
  return frame;
}

// Four groups of 100 pixels, one pixel between them and 100 invalid pixels: the invalid ones
// would move the low tail of both linear mappings if they were counted.
const std::vector<std::pair<int16_t, int>> kFourGroups = {
    {kInvalid, 100}, {-2040, 100}, {-1020, 100}, {4, 1}, {1020, 100}, {2040, 100}};

class Y16Mappings : public ::testing::TestWithParam<Y16Case> {};

TEST_P(Y16Mappings, MapsFrameAndReportsRange) {
  const Y16Case& c = GetParam();
  const std::vector<int16_t> frame = frameOf(c.runs);
  const int32_t n = static_cast<int32_t>(frame.size());
  const int32_t height = n % 2 == 0 ? 2 : 1;
  const int32_t width = n / height;

  auto histogram = std::make_unique<RangeHistogram>();
  histogram->tailPercentage = c.tailPercentage;
  std::vector<uint8_t> out(frame.size() + 8, kGuard);
  int16_t high = c.high;
  int16_t low = c.low;
  switch (c.mapping) {
    case Mapping::Percentile:
      mapY16PercentileLinear(*histogram, frame.data(), out.data(), width, height, high, low, c.autoRange);
      break;
    case Mapping::FixedTail:
      mapY16FixedTailLinear(*histogram, frame.data(), out.data(), width, height, high, low, c.autoRange);
      break;
    case Mapping::MeanCentred:
      mapY16MeanCentred(*histogram, frame.data(), out.data(), width, height, high, low, c.autoRange);
      break;
    case Mapping::ContrastBrightness:
      mapY16ContrastBrightness(frame.data(), out.data(), c.span, c.centre, width, height, high, low,
                               c.autoRange);
      break;
  }

  EXPECT_EQ(high, c.expectHigh);
  EXPECT_EQ(low, c.expectLow);
  for (size_t i = 0; i < frame.size(); ++i) {
    const auto it = c.expected.find(frame[i]);
    ASSERT_NE(it, c.expected.end()) << "no expectation for value " << frame[i];
    ASSERT_EQ(int(out[i]), int(it->second)) << "value " << frame[i] << " at pixel " << i;
  }
  for (size_t i = frame.size(); i < out.size(); ++i) ASSERT_EQ(out[i], kGuard) << "written past the frame";
}

const Y16Case kLinearCases[] = {
    // a = 255 / 4080 = 0.0625, b = 520200 / 4080 = 127.5
    {"PercentileAutoTailsSkipInvalid", Mapping::Percentile, kFourGroups, true, 0, 0, 2040, -2040,
     {{kInvalid, 0}, {-2040, 0}, {-1020, 63}, {4, 127}, {1020, 191}, {2040, 255}}},
    // 131-pixel tails land on the inner groups; a = 0.125, b = 127.5 (a float quotient, not 127)
    {"FixedTailAutoTailsSkipInvalid", Mapping::FixedTail, kFourGroups, true, 0, 0, 1020, -1020,
     {{kInvalid, 0}, {-2040, 0}, {-1020, 0}, {4, 128}, {1020, 255}, {2040, 255}}},
    {"PercentileManualKeepsRange", Mapping::Percentile, kFourGroups, false, 1020, -1020, 1020, -1020,
     {{kInvalid, 0}, {-2040, 0}, {-1020, 0}, {4, 128}, {1020, 255}, {2040, 255}}},
    {"FixedTailManualKeepsRange", Mapping::FixedTail, kFourGroups, false, 2040, -2040, 2040, -2040,
     {{kInvalid, 0}, {-2040, 0}, {-1020, 63}, {4, 127}, {1020, 191}, {2040, 255}}},
    // tail percentage 0.3: trunc(0.3 * 65536 / 100) = 196 pixels
    {"PercentileUsesHistogramPercentage", Mapping::Percentile, kFourGroups, true, 0, 0, 1020, -1020,
     {{kInvalid, 0}, {-2040, 0}, {-1020, 0}, {4, 128}, {1020, 255}, {2040, 255}}, 0, 0, 0.3f},
    // d = 0: a = 255, b = -255 * 1000
    {"PercentileUniformFrameAllZero", Mapping::Percentile, {{1000, 100}}, true, 0, 0, 1000, 1000,
     {{1000, 0}}},
    {"FixedTailUniformFrameAllZero", Mapping::FixedTail, {{1000, 200}}, true, 0, 0, 1000, 1000,
     {{1000, 0}}},
    {"PercentileManualEmptyRange", Mapping::Percentile, {{999, 1}, {1000, 1}, {1001, 1}}, false, 1000, 1000,
     1000, 1000, {{999, 0}, {1000, 0}, {1001, 255}}},
    // fewer valid pixels than the tail: both ends 32767, everything maps to 0
    {"PercentileTooFewValidPixels", Mapping::Percentile, {{kInvalid, 200}, {500, 63}, {32766, 1}}, true, 0,
     0, 32767, 32767, {{kInvalid, 0}, {500, 0}, {32766, 0}}},
    {"FixedTailTooFewPixels", Mapping::FixedTail, {{500, 130}}, true, 0, 0, 32767, 32767, {{500, 0}}},
    {"PercentileSameFrameReachesTail", Mapping::Percentile, {{500, 130}}, true, 0, 0, 500, 500, {{500, 0}}},
};
INSTANTIATE_TEST_SUITE_P(Linear, Y16Mappings, ::testing::ValuesIn(kLinearCases),
                         [](const auto& info) { return info.param.name; });

const Y16Case kMeanCentredCases[] = {
    // r = 1001, g = 156672 / 1001, mean 500 (invalid pixels left out); invalid pixels sit at low
    {"AutoTwoValues", Mapping::MeanCentred, {{0, 80}, {1000, 80}, {kInvalid, 20}}, true, 0, 0, 1000, 0,
     {{0, 25}, {1000, 177}, {kInvalid, 25}}},
    // r = 100 widened to 156: g = 1004.3; mean of the valid values (0+50+99+200-50)/5 = 59
    {"ManualNarrowRangeClampsToRange", Mapping::MeanCentred,
     {{0, 1}, {50, 1}, {99, 1}, {200, 1}, {-50, 1}, {kInvalid, 1}}, false, 99, 0, 99, 0,
     {{0, 43}, {50, 92}, {99, 140}, {200, 140}, {-50, 43}, {kInvalid, 43}}},
    // no valid pixel: the range centre stands in for the mean
    {"ManualNoValidPixel", Mapping::MeanCentred, {{kInvalid, 6}}, false, 1000, 0, 1000, 0, {{kInvalid, 25}}},
    {"AutoNoValidPixel", Mapping::MeanCentred, {{kInvalid, 6}}, true, 0, 0, 32767, 32767, {{kInvalid, 101}}},
};
INSTANTIATE_TEST_SUITE_P(MeanCentred, Y16Mappings, ::testing::ValuesIn(kMeanCentredCases),
                         [](const auto& info) { return info.param.name; });

const Y16Case kContrastCases[] = {
    // 655-pixel tails; the invalid pixel is counted (at the table's low end) and summed:
    // mean = 106732 / 1400 = 76, gain = 204800 / 401 = 510, offset 128 - 37 = 91
    {"AutoTailsAndMeanIncludeInvalid", Mapping::ContrastBrightness,
     {{-100, 700}, {300, 698}, {100, 1}, {kInvalid, 1}}, true, 0, 0, 300, -100,
     {{-100, 42}, {300, 240}, {100, 140}, {kInvalid, 0}}, 200, 128},
    // r = 1 widened to 255: gain = 131072 / 255 = 514, mean 125, offset 100 - 62
    {"AutoNarrowRangeWidened", Mapping::ContrastBrightness, {{100, 700}, {300, 100}}, true, 0, 0, 100, 100,
     {{100, 88}, {300, 188}}, 128, 100},
    // fewer than 655 pixels: both ends 32767; mean 500, gain 514, offset 100 - 250
    {"AutoTooFewPixels", Mapping::ContrastBrightness, {{500, 100}}, true, 0, 0, 32767, 32767, {{500, 100}},
     128, 100},
    // values below -16384 are counted at the table's first entry (but summed as they are):
    // gain = 131072 / 16385 = 7, mean -10000, offset 128 + 68
    {"AutoValuesBelowTable", Mapping::ContrastBrightness, {{-20000, 700}, {0, 700}}, true, 0, 0, 0, -16384,
     {{-20000, 60}, {0, 196}}, 128, 128},
    // low = high: gain = span * 1024 = 3072; no value strictly inside: offset trunc(50 - 300)
    {"ManualEmptyRangeGainIsSpan", Mapping::ContrastBrightness, {{100, 1}, {90, 1}, {180, 1}, {0, 1}, {83, 1}},
     false, 100, 100, 100, 100, {{100, 50}, {90, 20}, {180, 255}, {0, 0}, {83, 0}}, 3, 50},
    {"ManualEmptyRangeGainCapped", Mapping::ContrastBrightness, {{100, 1}, {95, 1}, {94, 1}, {90, 1}}, false,
     100, 100, 100, 100, {{100, 50}, {95, 10}, {94, 2}, {90, 0}}, 10, 50},
    // gain = 204800 / 401 = 510; mean of 100 and 300 (strictly inside) = 200, offset 128 - 99
    {"ManualMeanOfInnerValues", Mapping::ContrastBrightness,
     {{-100, 1}, {0, 1}, {100, 1}, {300, 1}, {400, 1}, {500, 1}}, false, 400, 0, 400, 0,
     {{-100, 0}, {0, 29}, {100, 78}, {300, 178}, {400, 228}, {500, 255}}, 200, 128},
    // manual ranges are not widened: gain = 102400 / 100
    {"ManualNarrowRangeNotWidened", Mapping::ContrastBrightness, {{0, 1}, {50, 1}, {99, 1}}, false, 99, 0, 99,
     0, {{0, 50}, {50, 100}, {99, 149}}, 100, 100},
    // high = low - 1: den 0 taken as 1, gain 4096, offset trunc(100 - 398)
    {"ManualZeroDenominator", Mapping::ContrastBrightness, {{99, 1}, {100, 1}, {0, 1}}, false, 99, 100, 99,
     100, {{99, 98}, {100, 102}, {0, 0}}, 4, 100},
};
INSTANTIATE_TEST_SUITE_P(ContrastBrightness, Y16Mappings, ::testing::ValuesIn(kContrastCases),
                         [](const auto& info) { return info.param.name; });

TEST(RangeHistogram, StartsZeroedWithDefaultPercentage) {
  auto histogram = std::unique_ptr<RangeHistogram>(new RangeHistogram());
  EXPECT_FLOAT_EQ(histogram->tailPercentage, 0.1f);
  for (uint32_t count : histogram->counts) ASSERT_EQ(count, 0u);
}

TEST(RangeHistogram, AutomaticMappingRecountsFromScratch) {
  auto histogram = std::make_unique<RangeHistogram>();
  std::vector<int16_t> first(100, 700);
  std::vector<int16_t> second(100, 300);
  second[0] = kInvalid;
  std::vector<uint8_t> out(100);
  int16_t high = 0;
  int16_t low = 0;
  mapY16PercentileLinear(*histogram, first.data(), out.data(), 10, 10, high, low, true);
  mapY16MeanCentred(*histogram, second.data(), out.data(), 10, 10, high, low, true);
  EXPECT_EQ(histogram->counts[700 + 32768], 0u);
  EXPECT_EQ(histogram->counts[300 + 32768], 99u);
  EXPECT_EQ(histogram->counts[0], 0u);  // invalid pixel not counted
  EXPECT_EQ(high, 300);
  EXPECT_EQ(low, 300);
}

TEST(RangeHistogram, ManualMappingLeavesCountsAlone) {
  auto histogram = std::make_unique<RangeHistogram>();
  histogram->counts[5] = 7;
  std::vector<int16_t> frame(4, 10);
  std::vector<uint8_t> out(4);
  int16_t high = 20;
  int16_t low = 0;
  mapY16FixedTailLinear(*histogram, frame.data(), out.data(), 2, 2, high, low, false);
  EXPECT_EQ(histogram->counts[5], 7u);
}

struct TempCase {
  std::string name;
  std::vector<std::pair<float, int>> runs;  // temperature, pixel count
  bool autoRange;
  float maxTemp;  // input (manual)
  float minTemp;
  float expectMax;
  float expectMin;
  std::vector<uint8_t> expected;  // output level of each run
};

std::ostream& operator<<(std::ostream& os, const TempCase& c) { return os << c.name; }

class TemperatureMapping : public ::testing::TestWithParam<TempCase> {};

TEST_P(TemperatureMapping, MapsFrameAndRewritesRange) {
  const TempCase& c = GetParam();
  std::vector<float> frame;
  std::vector<uint8_t> expected;
  for (size_t r = 0; r < c.runs.size(); ++r) {
    frame.insert(frame.end(), static_cast<size_t>(c.runs[r].second), c.runs[r].first);
    expected.insert(expected.end(), static_cast<size_t>(c.runs[r].second), c.expected.at(r));
  }
  const int32_t n = static_cast<int32_t>(frame.size());
  const int32_t height = n % 2 == 0 ? 2 : 1;
  std::vector<uint8_t> out(frame.size() + 8, kGuard);
  float maxTemp = c.maxTemp;
  float minTemp = c.minTemp;
  mapTemperatureFrame(frame.data(), out.data(), n / height, height, maxTemp, minTemp, c.autoRange);

  EXPECT_NEAR(maxTemp, c.expectMax, 1e-3);
  EXPECT_NEAR(minTemp, c.expectMin, 1e-3);
  for (size_t i = 0; i < frame.size(); ++i) {
    ASSERT_EQ(int(out[i]), int(expected[i])) << "temperature " << frame[i] << " at pixel " << i;
  }
  for (size_t i = frame.size(); i < out.size(); ++i) ASSERT_EQ(out[i], kGuard) << "written past the frame";
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Codes (hundredths of a kelvin, single precision, truncated): 20.004 -> 29315, 24.994 -> 29814,
// 25.004 -> 29815, 25.014 -> 29816, 29.504 -> 30265, 29.754 -> 30290, 30.004 -> 30315,
// 30.504 -> 30365, 35.004 -> 30815, 100.004 -> 37315, -49.996 -> 22315.
const TempCase kTempCases[] = {
    // 202 pixels: 2-pixel tails skip the single outliers; mean 29815, gain 261120 / 1001 = 260,
    // offset 80 - 7570
    {"AutoOnePercentTails", {{20.004f, 100}, {30.004f, 100}, {100.004f, 1}, {-49.996f, 1}}, true, 0, 0,
     30.0f, 20.0f, {0, 207, 255, 0}},
    // one code holds every pixel: r = 1 widened to 255, gain 1024, the mean maps to 80
    {"AutoUniformFrame", {{25.004f, 150}}, true, 0, 0, 25.0f, 25.0f, {80}},
    // 35.004 codes to 30815 and is written back as 35.0; gain 260, inner mean 30315, offset 80 - 7697
    {"ManualRangeCodedAndWrittenBack",
     {{25.004f, 1}, {35.004f, 1}, {30.004f, 1}, {20.004f, 1}, {100.004f, 1}}, false, 35.004f, 25.004f, 35.0f,
     25.0f, {0, 207, 80, 0, 255}},
    // r = 101 (not widened), gain 2585; mean of the codes strictly inside (30315, 30290) = 30302
    {"ManualMeanOfInnerCodes", {{29.504f, 1}, {30.004f, 1}, {30.504f, 1}, {29.754f, 1}}, false, 30.504f,
     29.504f, 30.5f, 29.5f, {0, 113, 239, 50}},
    // low = high: gain 261120 capped at 8192, no code strictly inside: offset trunc(80 - 238520)
    {"ManualEmptyRange", {{25.004f, 1}, {25.014f, 1}, {24.994f, 1}}, false, 25.004f, 25.004f, 25.0f, 25.0f,
     {80, 88, 72}},
    // high = low - 1: den 0 taken as 1
    {"ManualZeroDenominator", {{25.004f, 1}, {24.994f, 1}}, false, 24.994f, 25.004f, 24.99f, 25.0f,
     {84, 76}},
    // codes outside 16 bits are clamped to 0..65535 (NaN to 0); gain 261120 / 65536 = 3,
    // inner mean 29815, offset 80 - 87
    {"ManualOutOfRangeTemperaturesClamped", {{1000.0f, 1}, {-300.0f, 1}, {kNaN, 1}, {25.004f, 1}}, false,
     1000.0f, -300.0f, 382.2f, -273.15f, {184, 0, 0, 80}},
    // tails at codes 0 and 65535: gain 3, mean 32767, offset 80 - 95
    {"AutoOutOfRangeTemperaturesClamped", {{1000.0f, 100}, {-300.0f, 100}}, true, 0, 0, 382.2f, -273.15f,
     {176, 0}},
};
INSTANTIATE_TEST_SUITE_P(Temperature, TemperatureMapping, ::testing::ValuesIn(kTempCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
