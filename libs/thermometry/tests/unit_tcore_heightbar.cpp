// TcoreTJ46Measure height bar and DRC colour output.
//
// With the calibration y0 = 1000, g = 10 and emissivity 1.0 the scale is Y(t) = 1000 + 10 t:
// Y(-20) 800, Y(0) 1000, Y(100) 2000, Y(125) 2250, Y(150) 2500, Y(250) 3500, Y(300) 4000,
// Y(400) 5000, Y(450) 5500, Y(500) 6000, Y(650) 7500, Y(2000) 21000.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tcore_measure.h"
#include "unit_tcore_fixture.h"

using namespace tcore_fixture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

Inputs linearScale(int32_t group, const Words& extra = {}) {
  Inputs in;
  in.second = calibration(1000, 10.0f);
  in.block.w[2] = 100;
  in.block.w[179] = group;
  for (const auto& w : extra) in.block.w[w.first] = w.second;
  return in;
}

std::unique_ptr<TcoreTJ46Measure> tj46(const Inputs& in) {
  std::unique_ptr<TcoreTJ46Measure> m(new TcoreTJ46Measure);
  m->setModelName("KAY423");
  testing::internal::CaptureStderr();
  feed(*m, in);
  testing::internal::GetCapturedStderr();
  return m;
}

}  // namespace

TEST(TJ46HeightBar, WorkedValues) {
  struct Case {
    int32_t group, y;
    float expected;
  } cases[] = {
      {4, 2500, 0.25f},         // y = Y(150): top of the curved foot
      {6, 5000, 0.575f},        // y = Y(400): segment 1, f = 1
      {4, 1000, 0.0f},          // y = Y(0)
      {7, 1000, 0.0f},
      {4, 1750, 0.164938480f},  // 0.25 x 0.5^0.6
      {4, 4750, 0.55f},         // segment 2: 0.45 + 0.2 x 0.5
      {4, 14250, 0.975f},       // segment 4: 0.95 + 0.05 x 0.5
      {6, 6750, 0.825f},        // segment 3: 0.7 + 0.25 x 0.5
      {9, 3250, 0.35f},         // segment 1: 0.25 + 0.2 x 0.5
      {8, 2125, 0.7025f},       // segment 1: 0.625 + 0.155 x 0.5
      {7, 10000, 1.025f},       // above Y(650): last segment with f = 1.5
      {4, 21001, 1.0f},         // above Y(2000)
      {6, 799, 0.0f},           // below Y(-20)
      {3, 3000, 0.0f},          // no scale for group 3
      {10, 3000, 0.0f},
      {5, 900, 0.0f},           // between Y(-20) and Y(0): the curved foot stays at 0
  };
  for (const Case& k : cases) {
    auto m = tj46(linearScale(k.group));
    float result = -5.0f;
    EXPECT_TRUE(m->heightBarValue(k.y, &result)) << k.group << " " << k.y;
    EXPECT_FLOAT_EQ(result, k.expected) << k.group << " " << k.y;
    float again = -5.0f;
    m->heightBarValue(k.y, &again);
    EXPECT_EQ(again, result);
  }
}

TEST(TJ46HeightBar, AsksTheTwelveScaleTemperaturesInOrder) {
  auto m = tj46(linearScale(4));
  CallLog log;
  float result = 0.0f;
  m->heightBarValue(3000, &result);
  EXPECT_THAT(log.texts(), ElementsAre("CalcY16ByTemp(-20)", "CalcY16ByTemp(0)", "CalcY16ByTemp(100)",
                                       "CalcY16ByTemp(125)", "CalcY16ByTemp(150)", "CalcY16ByTemp(250)",
                                       "CalcY16ByTemp(300)", "CalcY16ByTemp(400)", "CalcY16ByTemp(450)",
                                       "CalcY16ByTemp(500)", "CalcY16ByTemp(650)", "CalcY16ByTemp(2000)"));
}

TEST(TJ46HeightBar, ScaleThatDoesNotRiseGivesFalse) {
  // Y(150) and Y(650) both at the top of 16 bits.
  Inputs flat = linearScale(4);
  flat.second = calibration(32000, 10.0f);
  auto m = tj46(flat);
  float result = -5.0f;
  EXPECT_FALSE(m->heightBarValue(32000, &result));

  // A core without calibration: every Y(t) stays -1 and each failure is logged.
  Inputs none = linearScale(4);
  none.second.clear();
  none.calibration = {1, 2, 3};
  auto n = tj46(none);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(n->heightBarValue(100, &result));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("info: TCORE_CalcY16ByTemp failed -3 (TcoreTJ46Measure:"), std::string::npos) << err;
  EXPECT_NE(err.find(", getY16)"), std::string::npos);
}

TEST(TJ46HeightBar, NoInstanceNoCall) {
  TcoreTJ46Measure m;
  CallLog log;
  float result = -5.0f;
  EXPECT_FALSE(m.heightBarValue(2500, &result));
  EXPECT_EQ(result, -5.0f);
  EXPECT_THAT(log.texts(), IsEmpty());
}

TEST(TJ46Colour, CallsAndValuesOfTheColourMapping) {
  // Selector 1: preset 0 at creation, preset 1 before each mapping.
  auto m = tj46(linearScale(4, {{27, 1}, {46, 0x10005}, {180, 3}, {181, -2}, {182, 77}}));
  const std::vector<int16_t> frame = {1000, 2500, 5000, 7500, 1200, 1300, 2234, 1500};
  std::vector<uint8_t> rgb(3 * kW * kH, 0xEE);
  CallLog log;
  m->y16MappingToRgb(frame.data(), 5, rgb.data());
  // Centre pixel (2, 1) = 2234: 123.4 degrees, 123 as the fourth value.
  EXPECT_THAT(log.texts(), ElementsAre("FireDRCSetParams(320,108,256,256,108,200,8,5,48,32,11)",
                                       "MeasureTempPoint(2234)", "CalcY16ByTemp(650)", "CalcY16ByTemp(150)",
                                       "DrcFireAdaptive2DifferentMode(4,2,7500,2500,0,3,5,77,-2,123)"));
  EXPECT_TRUE(log.noZeroHandle());
  // Level (5000 - 2500) 255 / 5000 = 127; mode 0 colours (127, 63, 128).
  EXPECT_EQ(std::vector<uint8_t>(rgb.begin() + 6, rgb.begin() + 9), (std::vector<uint8_t>{127, 63, 128}));
}

TEST(TJ46Colour, RangeAndPresetByGroupAndSelector) {
  struct Case {
    int32_t group, selector;
    const char* createPreset;
    const char* mapPreset;
    const char* drc;
  } cases[] = {
      {6, 2, "FireDRCSetParams(320,108,256,256,108,200,8,5,48,32,11)",
       "FireDRCSetParams(256,108,256,256,108,80,2,2,30,32,11)",
       "DrcFireAdaptive2DifferentMode(4,2,7500,3500,2,0,0,0,0,20)"},
      {7, 0, "FireDRCSetParams(256,108,256,256,128,80,2,2,30,32,11)",
       "FireDRCSetParams(256,108,256,256,128,80,2,2,30,32,11)",
       "DrcFireAdaptive2DifferentMode(4,2,2500,2000,3,0,0,0,0,20)"},
      // Group 3 has the range 0..0: high becomes low + 1; mode -1.
      {3, 9, "FireDRCSetParams(256,108,256,256,108,80,2,2,30,32,11)",
       "FireDRCSetParams(256,108,256,256,108,80,2,2,30,32,11)",
       "DrcFireAdaptive2DifferentMode(4,2,1001,1000,-1,0,0,0,0,20)"},
  };
  const std::vector<int16_t> frame(kW * kH, 1200);
  for (const Case& k : cases) {
    CallLog log;
    auto m = tj46(linearScale(k.group, {{27, k.selector}}));
    EXPECT_EQ(starting(log.texts(), "FireDRCSetParams").at(0), k.createPreset) << k.group;
    std::vector<uint8_t> rgb(3 * kW * kH);
    log.clear();
    m->y16MappingToRgb(frame.data(), 0, rgb.data());
    const auto texts = log.texts();
    EXPECT_EQ(texts.front(), k.mapPreset) << k.group;
    EXPECT_EQ(texts.back(), k.drc) << k.group;
  }
}

TEST(TJ46Colour, EqualEndsAtTheTopStayInside16Bits) {
  // Y(100) and Y(150) both 32767: high stays 32767 instead of wrapping.
  Inputs in = linearScale(7);
  in.second = calibration(32000, 10.0f);
  auto m = tj46(in);
  const std::vector<int16_t> frame(kW * kH, 100);
  std::vector<uint8_t> rgb(3 * kW * kH);
  CallLog log;
  m->y16MappingToRgb(frame.data(), 0, rgb.data());
  EXPECT_EQ(starting(log.texts(), "DrcFire").at(0), "DrcFireAdaptive2DifferentMode(4,2,32767,32767,3,0,0,0,0,-3190)");
}

TEST(TJ46Colour, DrcErrorIsLoggedAndLeavesTheOutput) {
  auto m = tj46(linearScale(4));
  MeasureParamBlock wider = linearScale(4).block;
  wider.w[0] = 8;  // the client was made for 4 x 2
  m->setParamBlock(wider);
  const std::vector<int16_t> frame(16, 1500);
  std::vector<uint8_t> rgb(3 * 16, 0xEE);
  testing::internal::CaptureStderr();
  m->y16MappingToRgb(frame.data(), 77, rgb.data());
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("info: TCORE_FireDRCGeneral error -2 77 (TcoreTJ46Measure:"), std::string::npos) << err;
  EXPECT_NE(err.find(", y16MappingToRgb)"), std::string::npos);
  EXPECT_EQ(rgb, std::vector<uint8_t>(3 * 16, 0xEE));
}

TEST(TJ46Colour, PointTemperatureOutsideTheFrame) {
  auto m = tj46(linearScale(4));
  const std::vector<int16_t> frame = {1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700};
  EXPECT_EQ(m->getPointTemp(frame.data(), 4, 0), 9999.0f);
  EXPECT_EQ(m->getPointTemp(frame.data(), 0, -1), 9999.0f);
  EXPECT_FLOAT_EQ(m->getPointTemp(frame.data(), 3, 1), 70.0f);
  EXPECT_EQ(m->getY16(45.0f), 1450);

  // Without a tcore instance nothing reaches the core.
  TcoreTJ46Measure idle;
  idle.setParamBlock(block());
  CallLog log;
  std::vector<uint8_t> rgb(3 * kW * kH, 0xEE);
  idle.y16MappingToRgb(frame.data(), 0, rgb.data());
  EXPECT_EQ(idle.getY16(45.0f), -1);
  EXPECT_EQ(idle.getPointTemp(frame.data(), 1, 1), 0.0f);
  EXPECT_THAT(log.texts(), IsEmpty());
  EXPECT_EQ(rgb, std::vector<uint8_t>(3 * kW * kH, 0xEE));
}
