// ProtobufMeasure: variant by model name, range selection, the stored drift record that the
// conversions update, and the refusals.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "api_record_builder.h"
#include "param_records.h"
#include "protobuf_measure.h"

using thermometry::MeasureTempParam;
using thermometry::ParaConfig;

namespace {

// Four equal curves 900 + i (i < 300) from 20.0 degrees: a level v lands on entry v - 899.
std::vector<int16_t> ramps() {
  std::vector<int16_t> t;
  for (int s = 0; s < 4; ++s) {
    for (int i = 0; i < 300; ++i) t.push_back(static_cast<int16_t>(900 + i));
  }
  return t;
}
float rampTemp(int level) { return static_cast<float>((level - 899) / 10.0 + 20.0); }

// Gear n (curve 0 alone), real-time shutter 20.5 (base 905), current shutter 20.25 (base
// 902), lens drift of 5 degrees with an estimate of 30 (K0 10 / 4, stored K 7 / 3).
MeasureTempParam driftRecord() {
  MeasureTempParam m;
  std::memset(&m, 0, sizeof m);
  m.bLensCorrection = 1;
  m.sLastShutterValue = 100;
  m.sCurrentShutterValue = 130;
  m.fCurrentShutterTemp = 20.25f;
  m.fRealTimeShutterTemp = 20.5f;
  m.fRealTimeLensTemp = 35.0f;
  m.fCurrentLensTemp = 30.0f;
  m.fLastLensTemp = 29.0f;
  m.fHighShutterCorrCoff = 6.0f;
  m.fLowShutterCorrCoff = 2.0f;
  m.fNearKf = 1.0f;
  m.fFarKf = 1.0f;
  m.fInitHighLensCorrK = 10.0f;
  m.fInitLowLensCorrK = 4.0f;
  m.fHighLensCorrK = 7.0f;
  m.fLowLensCorrK = 3.0f;
  m.ucFocusGear = 2;
  m.fRealDistance = 2.0f;
  return m;
}

ParaConfig curveConfig() {
  ParaConfig c;
  std::memset(&c, 0, sizeof c);
  c.focusLength = 2;
  c.focusArray[0] = 20.0f;
  c.focusArray[1] = 30.0f;
  c.distanceLength = 2;
  c.distanceArray[0] = 1.0f;
  c.distanceArray[1] = 5.0f;
  c.fEmissivity = 1.0f;
  c.fTransmittance = 1.0f;
  c.fReflectivity = 25.0f;
  c.fMinTemp = 20.0f;
  c.fMaxTemp = 50.0f;
  return c;
}

struct Loaded {
  ProtobufMeasure m;
  std::vector<int16_t> curve = ramps();
  explicit Loaded(const std::string& model, int32_t rangeFlag = 1, const MeasureTempParam& record = driftRecord()) {
    m.setModelName(model.c_str());
    m.setCurve(curve.data(), static_cast<int32_t>(curve.size()));
    m.setMeasureTempParam(record);
    m.setParaConfig(curveConfig());
    m.setRangeFlag(rangeFlag);
    m.applyParameters();
  }
  float temp(int16_t y16) { return m.y16ToTemp(y16, 0.95f, 2.0f, 50, 25.0f); }
  int16_t y16(float t) { return m.tempToY16(t, 0.95f, 2.0f, 50, 25.0f); }
};

// y16 160 through each variant (level = 160 - 5 K + base):
//   high: standard K 20, base 905 -> 965; fixed K0 10 -> 1015; shutter-reset base 902 -> 962;
//         radiance K 15 -> 987.
//   low:  standard K 8 -> 1025; fixed K0 4 -> 1045; shutter-reset -> 1022; radiance K 6 -> 1032.
enum Variant { kStandard, kFixed, kReset, kRadiance };
const int kHighLevel[] = {965, 1015, 962, 987};
const int kLowLevel[] = {1025, 1045, 1022, 1032};

TEST(ProtobufMeasure, ForwardVariantByModelName) {
  const struct {
    const char* model;
    Variant v;
  } cases[] = {
      {"KA132", kFixed},         {"HU132", kStandard},       {"HU132A", kStandard},     {"HU132V", kStandard},
      {"RX04", kRadiance},       {"RX05", kRadiance},        {"120*90-04", kRadiance},  {"120*90-04Z", kRadiance},
      {"120*90-05", kRadiance},  {"120*90-05Z", kRadiance},  {"HU132C", kReset},        {"HU132NH", kReset},
      {"120*90-R", kReset},      {"120*90-RZ", kReset},      {"120*90-S", kReset},      {"120*90-SZ", kReset},
      {"120*90-E", kReset},      {"120*90-EZ", kReset},      {"120*90-U", kReset},      {"120*90-137", kReset},
      {"120*90-139", kReset},
      // Exact, case-sensitive, whole-name comparison; anything else is shutter-reset.
      {"KA132X", kReset},        {"ka132", kReset},          {"HU132B", kReset},        {"RX04 ", kReset},
      {"", kReset},
  };
  for (const auto& c : cases) {
    Loaded high(c.model, 1);
    EXPECT_EQ(high.temp(160), rampTemp(kHighLevel[c.v])) << c.model;
    Loaded low(c.model, 0);
    EXPECT_EQ(low.temp(160), rampTemp(kLowLevel[c.v])) << c.model;
  }
}

TEST(ProtobufMeasure, ReverseIsFixedCoefficientForKA132OnlyAndBothSlotsAgree) {
  // 30.0 is level 1000. Fixed: 1000 - 905 + 5 K0; shutter-reset: 1000 - 902 - 5 K.
  const struct {
    const char* model;
    int32_t rangeFlag;
    int16_t expected;
  } cases[] = {
      {"KA132", 1, 145},  {"KA132", 0, 115},  {"HU132V", 1, 63}, {"HU132V", 0, 83},
      {"RX04", 1, 63},    {"KA132X", 1, 63},  {"HU132C", 0, 83},
      // The reverse takes the range from the flag's low byte.
      {"KA132", 0x100, 115}, {"KA132", 0x101, 145},
  };
  for (const auto& c : cases) {
    Loaded p(c.model, c.rangeFlag);
    EXPECT_EQ(p.y16(30.0f), c.expected) << c.model << " " << c.rangeFlag;
    EXPECT_EQ(p.m.tempToY16Reverse(30.0f, 0.5f, 9.0f, 10, -20.0f), c.expected) << c.model << " " << c.rangeFlag;
  }
}

TEST(ProtobufMeasure, ForwardTakesTheRangeFromTheWholeFlag) {
  Loaded p("KA132", 0x100);
  EXPECT_EQ(p.temp(160), rampTemp(kHighLevel[kFixed]));
}

TEST(ProtobufMeasure, ConversionsUpdateTheStoredRecordUntilTheNextLoad) {
  // Radiance model with a pending shutter event: the first conversion blends K toward K0
  // (0.8 x 15 + 0.2 x 10 = 14, level 160 - 70 + 902 = 992) and sets the latch; later ones use
  // the limited estimate 15 (level 987).
  MeasureTempParam record = driftRecord();
  record.bNUCShutter = 1;
  Loaded p("RX04", 1, record);
  EXPECT_EQ(p.temp(160), rampTemp(992));
  EXPECT_EQ(p.m.measureTempParam()->nucshutter_status, 1);
  EXPECT_EQ(p.m.measureTempParam()->fHighLensCorrK, 15.0f);
  EXPECT_EQ(p.temp(160), rampTemp(987));
  p.m.applyParameters();  // derives nothing: the updated record stays
  EXPECT_EQ(p.temp(160), rampTemp(987));
  p.m.setMeasureTempParam(record);  // a new load restores the camera's record
  EXPECT_EQ(p.temp(160), rampTemp(992));
}

TEST(ProtobufMeasure, ForwardCoefficientReachesTheLaterReverse) {
  // HU132V: the standard forward stores the limited estimate 20, which the shutter-reset
  // reverse then uses: 1000 - 902 - 5 x 20.
  Loaded p("HU132V", 1);
  EXPECT_EQ(p.y16(30.0f), 63);
  p.temp(160);
  EXPECT_EQ(p.y16(30.0f), -2);
  p.m.setMeasureTempParam(driftRecord());
  EXPECT_EQ(p.y16(30.0f), 63);
}

TEST(ProtobufMeasure, EnvironmentArgumentsAreIgnored) {
  Loaded p("HU132", 1);
  const float t = p.temp(160);
  EXPECT_EQ(p.m.y16ToTemp(160, 0.5f, 30.0f, 90, -10.0f), t);
  EXPECT_EQ(p.m.y16ToTemp(160, 1.0f, 0.0f, 0, 100.0f), t);
  EXPECT_EQ(p.m.tempToY16(30.0f, 0.5f, 30.0f, 90, -10.0f), p.y16(30.0f));
}

TEST(ProtobufMeasure, NothingStoredGivesZero) {
  ProtobufMeasure p;
  p.setModelName("KA132");
  EXPECT_EQ(p.y16ToTemp(160, 0.95f, 2.0f, 50, 25.0f), 0.0f);
  EXPECT_EQ(p.tempToY16(30.0f, 0.95f, 2.0f, 50, 25.0f), 0);
  EXPECT_EQ(p.tempToY16Reverse(30.0f, 0.95f, 2.0f, 50, 25.0f), 0);
  // A curve alone is not enough; one record alone neither.
  const std::vector<int16_t> curve = ramps();
  p.setCurve(curve.data(), static_cast<int32_t>(curve.size()));
  p.setParaConfig(curveConfig());
  EXPECT_EQ(p.y16ToTemp(160, 0.95f, 2.0f, 50, 25.0f), 0.0f);
  EXPECT_EQ(p.tempToY16(30.0f, 0.95f, 2.0f, 50, 25.0f), 0);
}

TEST(ProtobufMeasure, CurveTemperatureSlotGivesZero) {
  Loaded p("HU132", 1);
  EXPECT_EQ(p.m.y16ToCurveTemp(160, 0.95f, 2.0f, 50, 25.0f), 0.0f);
}

TEST(ProtobufMeasure, CurveThatIsNotFourEqualCurvesIsRefused) {
  for (int32_t count : {0, 3, 6, 1199}) {
    Loaded p("HU132C", 1);
    p.m.setCurve(p.curve.data(), count);
    EXPECT_EQ(p.temp(160), -1000.0f) << count;
    EXPECT_EQ(p.y16(30.0f), -32768) << count;
  }
}

TEST(ProtobufMeasure, FramesConvertPixelByPixel) {
  // The record changes between pixels, so no whole-frame table may stand in for y16ToTemp.
  MeasureTempParam record = driftRecord();
  record.bNUCShutter = 1;
  Loaded p("RX04", 1, record);
  EXPECT_FALSE(p.m.keepsNoPixelState());
  MeasureParamBlock block;
  std::memset(&block, 0, sizeof block);
  p.m.setParamBlock(block);
  const int16_t frame[3] = {160, 160, -32768};
  float out[3] = {};
  ASSERT_EQ(p.m.tempMatrix(frame, 3, 1, 2.0f, out), 0);
  EXPECT_EQ(out[0], rampTemp(992));
  EXPECT_EQ(out[1], rampTemp(987));
  EXPECT_EQ(out[2], -1000.0f);
}

TEST(ProtobufMeasure, OnlyANewImageRecordChangesTheEmissivity) {
  // Records loaded as SetThermometryInfo loads them: y16 1045 is 34.6 on curve 0 before the
  // emissivity polynomial and the reflected-temperature term (25.0).
  const std::vector<int16_t> curve = ramps();
  auto record = [&](int32_t emissivityPercent) {
    ParamRecord r;
    const float one = 1.0f;
    int32_t oneBits;
    std::memcpy(&oneBits, &one, sizeof oneBits);
    r.i32(536, emissivityPercent).i32(560, 250).i32(592, 500).i32(596, 200).i32(964, 100);
    r.i32(780, 1);  // emissivity correction on
    r.i32(816, oneBits).i32(828, oneBits);
    r.i32(884, 2).i32(948, 2);
    r.array(image_param::kCurve, curve.data(), static_cast<int32_t>(curve.size()));
    return r;
  };
  ProtobufMeasure p;
  p.setModelName("HU132C");
  ParamRecord first = record(95);
  ASSERT_TRUE(applyImageParam(p, reinterpret_cast<const uint8_t*>(first.image())));
  const float at95 = p.y16ToTemp(1045, 0.95f, 2.0f, 50, 25.0f);
  EXPECT_FLOAT_EQ(at95, 35.111732f);
  EXPECT_EQ(p.y16ToTemp(1045, 0.85f, 2.0f, 50, 25.0f), at95);
  ParamRecord second = record(85);
  ASSERT_TRUE(applyImageParam(p, reinterpret_cast<const uint8_t*>(second.image())));
  EXPECT_FLOAT_EQ(p.y16ToTemp(1045, 0.95f, 2.0f, 50, 25.0f), 39.425354f);
}

}  // namespace
