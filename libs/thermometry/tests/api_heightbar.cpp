// GetTJ46HeightBar through the shared library.
#include <gtest/gtest.h>

#include <QivraThermometry.h>

#include <cstring>
#include <vector>

#include "api_record_builder.h"

namespace {

// Calibration blob of the temperature core: "TCAL", Y16 at 0 degrees, Y16 counts per degree.
std::vector<uint8_t> coreCalibration(int32_t y0, float g) {
  std::vector<uint8_t> b(16, 0);
  std::memcpy(b.data(), "TCAL", 4);
  std::memcpy(b.data() + 4, &y0, 4);
  std::memcpy(b.data() + 8, &g, 4);
  return b;
}

// A TJ46 stream of 4 x 2 pixels for a module group, scale Y(t) = 1000 + 10 t (emissivity 1.0).
struct Tj46Stream {
  std::vector<int16_t> frame = std::vector<int16_t>(8, 1500);
  std::vector<uint8_t> calibration = coreCalibration(1000, 10.0f);
  std::vector<uint8_t> second = coreCalibration(1000, 10.0f);
  ParamRecord rec;

  explicit Tj46Stream(int32_t group) {
    rec.i32(0, 4).i32(4, 2).i32(460, 100).i32(472, 20).i32(484, 250).i32(612, 1).i32(352, group);
    rec.array(video_param::kY16Frame, frame.data(), static_cast<int32_t>(frame.size()));
    rec.array(video_param::kCalibration, calibration.data(), static_cast<int32_t>(calibration.size()));
    rec.array(video_param::kSecondCalibration, second.data(), static_cast<int32_t>(second.size()));
  }
};

}  // namespace

TEST(TJ46HeightBarExport, RefusedHandlesAndModels) {
  float result = -5.0f;
  EXPECT_EQ(GetTJ46HeightBar(0, 2500, &result), 0);
  const ThermometryHandle closed = OpenThermometry("KAY423", ImageFormatGrid);
  CloseThermometry(closed);
  EXPECT_EQ(GetTJ46HeightBar(closed, 2500, &result), 0);
  const ThermometryHandle vx = OpenThermometry("VX412", ImageFormatExif);
  ASSERT_NE(vx, 0u);
  EXPECT_EQ(GetTJ46HeightBar(vx, 2500, &result), 0);
  CloseThermometry(vx);
  EXPECT_EQ(result, -5.0f);

  // A TJ46 name on a class without a height bar: the base answers true and writes nothing.
  const ThermometryHandle grid = OpenThermometry("KAY423", ImageFormatGrid);
  ASSERT_NE(grid, 0u);
  EXPECT_EQ(GetTJ46HeightBar(grid, 2500, &result), 1);
  EXPECT_EQ(GetTJ46HeightBar(grid, 2500, nullptr), 0);
  CloseThermometry(grid);
  EXPECT_EQ(result, -5.0f);
}

TEST(TJ46HeightBarExport, ValuesOfTheTJ46Models) {
  struct Case {
    const char* model;
    int32_t group, y;
    float expected;
  } cases[] = {{"KAY423", 4, 2500, 0.25f}, {"QN-YR767-Z", 6, 5000, 0.575f}, {"YR652", 7, 10000, 1.025f},
               {"YR396-Z", 3, 3000, 0.0f}};
  for (const Case& k : cases) {
    const ThermometryHandle h = OpenThermometry(k.model, ImageFormatStream);
    ASSERT_NE(h, 0u) << k.model;
    Tj46Stream stream(k.group);
    SetThermometryInfoEx(h, stream.rec.video());
    float result = -5.0f;
    EXPECT_EQ(GetTJ46HeightBar(h, k.y, &result), 1) << k.model;
    EXPECT_FLOAT_EQ(result, k.expected) << k.model;
    CloseThermometry(h);
  }
}

TEST(TJ46HeightBarExport, ScaleThatDoesNotRiseGivesZero) {
  const ThermometryHandle h = OpenThermometry("KAY627", ImageFormatStream);
  ASSERT_NE(h, 0u);
  Tj46Stream stream(4);
  stream.second = coreCalibration(32000, 10.0f);  // Y(150) = Y(650) = 32767
  stream.rec.array(video_param::kSecondCalibration, stream.second.data(), 16);
  SetThermometryInfoEx(h, stream.rec.video());
  float result = -5.0f;
  EXPECT_EQ(GetTJ46HeightBar(h, 32100, &result), 0);
  CloseThermometry(h);
}
