// GetTJ46HeightBar through the shared library.
#include <gtest/gtest.h>

#include <QivraThermometry.h>

#include <cstring>
#include <vector>

#include "api_core_stream.h"

namespace {

// A TJ46 stream of 4 x 2 pixels for a module group.
using Tj46Stream = CoreStream;

}  // namespace

// The start value of -5 shows at both checks that neither the refused calls nor the base class
// wrote through the pointer.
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
  // This handle has just answered 1, so the null pointer alone causes the refusal.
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
  // On the stream's scale Y(t) = 1000 + 10 t, y = 2500 is 150 degrees, 5000 is 400, 10000 is 900
  // and 3000 is 200.
  for (const Case& k : cases) {
    const ThermometryHandle h = OpenThermometry(k.model, ImageFormatStream);
    ASSERT_NE(h, 0u) << k.model;
    Tj46Stream stream(k.group);
    SetThermometryInfoEx(h, stream.rec.video());
    // Starting from -5 tells a written 0.0, which YR396-Z must give, from a result left alone.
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
  // The assignment above gave second a new buffer, so the record needs its address again before it
  // is passed on. With this blob 32000 + 10 * 150 = 33500 already exceeds the int16 range, so both
  // ends are held at 32767 and the scale has no span.
  stream.rec.array(video_param::kSecondCalibration, stream.second.data(), 16);
  SetThermometryInfoEx(h, stream.rec.video());
  float result = -5.0f;
  EXPECT_EQ(GetTJ46HeightBar(h, 32100, &result), 0);
  CloseThermometry(h);
}
