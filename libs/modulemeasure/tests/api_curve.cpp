// Curve-family functions through the exports: the family dispatch, the record layouts, that
// a call leaves nothing behind, the reverse conversion and the configuration setter.
#include <gtest/gtest.h>

#include <QModuleMeasure.h>

#include <cstring>
#include <vector>

namespace {

constexpr int kLength = 200;

// Curve s holds 100 + offset[s] + 10 i: a level of v is passed at index (v - 100 - offset) / 10.
std::vector<unsigned short> curveTable() {
  const int offsets[4] = {0, -50, 50, -50};
  std::vector<unsigned short> t(4 * kLength);
  for (int s = 0; s < 4; ++s) {
    for (int i = 0; i < kLength; ++i) t[s * kLength + i] = static_cast<unsigned short>(100 + offsets[s] + 10 * i);
  }
  return t;
}

// No corrections, unit gains, curves from 20.0 degrees; the shutter index is 0 with the
// capture-time shutter temperature and 5 with the latest shutter event's.
MeasureTempParam drift() {
  MeasureTempParam m;
  std::memset(&m, 0, sizeof m);
  m.fRealTimeShutterTemp = 20.0f;
  m.fCurrentShutterTemp = 20.5f;
  m.fOrinalShutterTemp = 19.0f;
  m.fHighShutterCorrCoff = 20.0f;
  m.fLowShutterCorrCoff = 40.0f;
  m.fNearKf = 1.0f;
  m.fFarKf = 1.0f;
  m.ucFocusGear = 0;  // upper curves (2 and 3) alone
  return m;
}

ParaConfig config() {
  ParaConfig c;
  std::memset(&c, 0, sizeof c);
  const unsigned int focus[2] = {0, 0};
  SetParaConfig_dll(&c, focus, 2, 3.0f, 1.0f, 20.0f, 220.0f, 1.0f, 25.0f, 1.0f, 0);
  return c;
}

float high(unsigned short y16, const MeasureTempParam& m, const ParaConfig& c, int family) {
  const std::vector<unsigned short> t = curveTable();
  return GetHighTemperature_dll(y16, t.data(), kLength, 1, c, m, c, family);
}

float low(unsigned short y16, const MeasureTempParam& m, const ParaConfig& c, int family) {
  const std::vector<unsigned short> t = curveTable();
  return GetLowTemperature_dll(y16, t.data(), kLength, 0, c, m, c, family);
}

short reverse(float temp, const MeasureTempParam& m, const ParaConfig& c, int family) {
  const std::vector<unsigned short> t = curveTable();
  return ReverseCalculationLsb_dll(temp, t.data(), kLength, 1, 0, m, c, family);
}

}  // namespace

TEST(CurveFamilies, FamilyChoosesTheVariant) {
  // Families 0 and 3 take the shutter index from the capture-time shutter temperature (base
  // 0), 1 and 2 from the latest shutter event's (base 200 on curve 2).
  struct Case {
    int family;
    bool shutterCorrection;
    float high, low;
  };
  const Case cases[] = {
      {0, false, 23.6f, 23.6f}, {1, false, 25.6f, 25.6f}, {2, false, 25.6f, 25.6f}, {3, false, 23.6f, 23.6f},
      // Shutter drift of one degree: 20 Y16 in the high range, 40 in the low range.
      {0, true, 23.8f, 24.0f},  {1, true, 25.8f, 26.0f},  {2, true, 25.8f, 26.0f},  {3, true, 23.8f, 24.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "family " << c.family << " shutter " << c.shutterCorrection);
    MeasureTempParam m = drift();
    m.bShutterCorrection = c.shutterCorrection ? 1 : 0;
    EXPECT_FLOAT_EQ(high(500, m, config(), c.family), c.high);
    EXPECT_FLOAT_EQ(low(500, m, config(), c.family), c.low);
  }
}

TEST(CurveFamilies, FocusGearAndDistanceAreReadAtTheirOwnPlaces) {
  MeasureTempParam m = drift();
  m.bDistanceCompensate = 1;
  m.fRealDistance = 2.0f;  // halfway between 1 m and 3 m
  // The two words this library does not read hold values that would change the result if
  // they were taken as the focus gear and the distance.
  m.reserved112[0] = 5;
  const float far = 9.0f;
  std::memcpy(&m.reserved112[1], &far, sizeof far);
  // Curve 2: 23.6 degrees, curve 3: 24.6 degrees.
  EXPECT_FLOAT_EQ(high(500, m, config(), 0), 24.1f);
}

TEST(CurveFamilies, CallsLeaveTheCallersRecordsAndRepeatExactly) {
  // Radiance variant after a shutter event, with a lens-drift estimate: the conversion writes
  // its lens coefficients and latch, into its own copy only.
  MeasureTempParam m = drift();
  m.bLensCorrection = 1;
  m.bNUCShutter = 1;
  m.sLastShutterValue = 100;
  m.sCurrentShutterValue = 160;
  m.fLastLensTemp = 20.0f;
  m.fCurrentLensTemp = 22.0f;
  m.fRealTimeLensTemp = 24.0f;
  m.fInitHighLensCorrK = 20.0f;
  m.fHighLensCorrK = 10.0f;
  const ParaConfig c = config();
  MeasureTempParam before;
  std::memcpy(&before, &m, sizeof m);
  for (int family = 0; family < 4; ++family) {
    SCOPED_TRACE(family);
    const float first = high(500, m, c, family);
    EXPECT_EQ(high(500, m, c, family), first);
    EXPECT_EQ(std::memcmp(&before, &m, sizeof m), 0);
  }
}

TEST(CurveFamilies, ReverseOfFamilies2And3IsThatOfFamily1) {
  MeasureTempParam m = drift();
  m.bShutterCorrection = 1;
  m.bLensCorrection = 1;
  m.fRealTimeLensTemp = 25.0f;
  m.fCurrentLensTemp = 23.0f;
  m.fInitHighLensCorrK = 4.0f;
  m.fHighLensCorrK = 7.0f;
  const ParaConfig c = config();
  for (float t = 20.0f; t < 40.0f; t += 0.37f) {
    SCOPED_TRACE(t);
    const short y1 = reverse(t, m, c, 1);
    EXPECT_EQ(reverse(t, m, c, 2), y1);
    EXPECT_EQ(reverse(t, m, c, 3), y1);
  }
  // Family 0 has a reverse of its own: without corrections the level of 23.6 degrees on
  // curve 2 (510) is the Y16, and family 1 subtracts the shutter base (200).
  const MeasureTempParam plain = drift();
  EXPECT_EQ(reverse(23.6f, plain, c, 0), 510);
  EXPECT_EQ(reverse(23.6f, plain, c, 1), 310);
  EXPECT_FLOAT_EQ(high(510, plain, c, 0), 23.7f);
}

TEST(SetParaConfig, FillsTheRecordAndTakesAtMostTenValues) {
  std::vector<unsigned int> values(12);
  for (unsigned i = 0; i < values.size(); ++i) {
    const float f = 10.0f + i;
    std::memcpy(&values[i], &f, sizeof f);
  }
  values[10] = 0xDEADBEEFu;
  values[11] = 0xDEADBEEFu;

  ParaConfig c;
  std::memset(&c, 0x33, sizeof c);
  SetParaConfig_dll(&c, values.data(), 12, 5.0f, 0.5f, -20.0f, 150.0f, 0.95f, 23.5f, 0.9f, 2);
  EXPECT_EQ(c.focusLength, 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(c.focusArray[i], 10.0f + i);
  EXPECT_EQ(c.distanceLength, 2);
  EXPECT_EQ(c.distanceArray[0], 0.5f);
  EXPECT_EQ(c.distanceArray[1], 5.0f);
  EXPECT_EQ(c.fMinTemp, -20.0f);
  EXPECT_EQ(c.fMaxTemp, 150.0f);
  EXPECT_EQ(c.fEmissivity, 0.95f);
  EXPECT_EQ(c.fReflectivity, 23.5f);
  EXPECT_EQ(c.fTransmittance, 0.9f);
  // The bytes this library does not use are carried as they were.
  for (uint8_t b : c.reserved56) EXPECT_EQ(b, 0x33);
  for (uint8_t b : c.reserved84) EXPECT_EQ(b, 0x33);

  SetParaConfig_dll(&c, values.data(), 3, 1.0f, 2.0f, 3.0f, 4.0f, 0.5f, 6.0f, 0.7f, 0);
  EXPECT_EQ(c.focusLength, 3);
  EXPECT_EQ(c.focusArray[3], 13.0f);  // beyond the count: kept
}

TEST(SetParaConfig, RefusedFamilyOrValuesLeaveTheRecord) {
  const unsigned int values[2] = {1, 2};
  struct Case {
    const char* name;
    const unsigned int* values;
    int family;
  };
  for (const Case& c : {Case{"family 4", values, 4}, Case{"family -1", values, -1}, Case{"no values", nullptr, 1}}) {
    SCOPED_TRACE(c.name);
    ParaConfig record;
    std::memset(&record, 0x5C, sizeof record);
    ParaConfig before = record;
    SetParaConfig_dll(&record, c.values, 2, 1.0f, 2.0f, 3.0f, 4.0f, 0.5f, 6.0f, 0.7f, c.family);
    EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);
  }
  SetParaConfig_dll(nullptr, values, 2, 1.0f, 2.0f, 3.0f, 4.0f, 0.5f, 6.0f, 0.7f, 0);
}
