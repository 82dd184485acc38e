// The mapping exports for the temperature-core model groups: detail, smoothed detail,
// 8-bit through the core, and colour.
#include <gtest/gtest.h>

#include <QivraThermometry.h>

#include <vector>

#include "api_core_stream.h"

namespace {

constexpr int kW = 16, kH = 8;
constexpr uint8_t kGuard = 0xA5;

struct CoreObject {
  ThermometryHandle h;
  CoreStream stream;
  CoreObject(const char* model, int32_t group = 4) : stream(group, kW, kH) {
    for (int i = 0; i < kW * kH; ++i) stream.frame[i] = static_cast<int16_t>(1200 + 5 * i);
    h = OpenThermometry(model, ImageFormatStream);
    SetThermometryInfoEx(h, stream.rec.video());
  }
  ~CoreObject() { CloseThermometry(h); }
};

bool written(const std::vector<uint8_t>& out) {
  for (uint8_t v : out) {
    if (v != kGuard) return true;
  }
  return false;
}

TEST(CoreGroupMapping, AutomaticRangeWritesImageAndFrameExtremes) {
  // Detail (KAW864), smoothed detail (SV652) and the core's own 8-bit mapping (KAN627, and
  // MZ7+396-Z, which its converter places with its siblings).
  for (const char* model : {"KAW864", "SV652", "KAN627", "MZ7+396-Z"}) {
    SCOPED_TRACE(model);
    CoreObject o(model);
    ASSERT_NE(o.h, 0u);
    std::vector<int16_t> frame = o.stream.frame;
    frame[3] = -32768;  // an invalid pixel never becomes the low end
    std::vector<uint8_t> out(kW * kH, kGuard);
    float maxTemp = 0.0f, minTemp = 0.0f;
    ASSERT_EQ(ImageMappingByY16(o.h, frame.data(), out.data(), &maxTemp, &minTemp, true), 1);
    EXPECT_TRUE(written(out));
    // Stored emissivity 1.0, distance 2.0 m, humidity 0; the range is the valid extremes.
    EXPECT_EQ(maxTemp, GetAdvancedTemperatureWithY16Value(o.h, frame.back(), 1.0f, 2.0f, 0, -1000.0f));
    EXPECT_EQ(minTemp, GetAdvancedTemperatureWithY16Value(o.h, frame[0], 1.0f, 2.0f, 0, -1000.0f));
    EXPECT_GT(maxTemp, minTemp);
  }
}

TEST(CoreGroupMapping, ManualRangeOfDetailGroupsLeavesTemperatures) {
  for (const char* model : {"KAW864", "SV652"}) {
    SCOPED_TRACE(model);
    CoreObject o(model);
    std::vector<uint8_t> out(kW * kH, kGuard);
    float maxTemp = 60.0f, minTemp = 10.0f;
    ASSERT_EQ(ImageMappingByY16(o.h, o.stream.frame.data(), out.data(), &maxTemp, &minTemp, false), 1);
    EXPECT_TRUE(written(out));
    EXPECT_EQ(maxTemp, 60.0f);
    EXPECT_EQ(minTemp, 10.0f);
  }
}

TEST(CoreGroupMapping, ClassThatCannotMapFails) {
  // "MZ7-336-Z" is listed with the core's 8-bit group but opens the offline converter.
  CoreObject o("MZ7-336-Z");
  ASSERT_NE(o.h, 0u);
  std::vector<uint8_t> out(kW * kH, kGuard);
  float maxTemp = 3.0f, minTemp = 2.0f;
  EXPECT_EQ(ImageMappingByY16(o.h, o.stream.frame.data(), out.data(), &maxTemp, &minTemp, true), 0);
  EXPECT_FALSE(written(out));
  EXPECT_EQ(maxTemp, 3.0f);
  EXPECT_EQ(minTemp, 2.0f);
}

TEST(CoreGroupMapping, ColourOutputOfTheColourGroup) {
  CoreObject o("KAY627", 4);
  ASSERT_NE(o.h, 0u);
  std::vector<uint8_t> rgb(kW * kH * 3, kGuard);
  float maxTemp = 3.0f, minTemp = 2.0f;
  ASSERT_EQ(ImageMappingByY16ToRgb(o.h, o.stream.frame.data(), 0, rgb.data(), &maxTemp, &minTemp), 1);
  EXPECT_TRUE(written(rgb));
  EXPECT_EQ(maxTemp, 3.0f);
  EXPECT_EQ(minTemp, 2.0f);

  // The same model name on a class without colour output: nothing written, failure.
  const ThermometryHandle grid = OpenThermometry("KAY627", ImageFormatGrid);
  std::vector<uint8_t> untouched(kW * kH * 3, kGuard);
  EXPECT_EQ(ImageMappingByY16ToRgb(grid, o.stream.frame.data(), 0, untouched.data(), &maxTemp, &minTemp), 0);
  EXPECT_FALSE(written(untouched));
  CloseThermometry(grid);
}

}  // namespace
