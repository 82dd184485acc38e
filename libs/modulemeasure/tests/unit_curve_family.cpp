// The family index against the shared conversion, with this library's record layout.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "curve_family.h"
#include "curve_table.h"
#include "measure_records.h"

using thermometry::MeasureTempParam;
using thermometry::ParaConfig;

using namespace modulemeasure;

namespace {

// Entries in one row. The family functions take this row length, while the shared conversion takes
// the whole count, 4 * kLength = 600.
constexpr int kLength = 150;

// Four rows, each rising by at least 12 per entry and 25 above the row before, so reading the
// wrong row changes the value. Row 2, entry 10 is 3000 + 50 + 120 + 100 / 40 = 3172; the largest
// entry, 5418, fits 16 bits.
std::vector<uint16_t> table() {
  std::vector<uint16_t> t(4 * kLength);
  for (int s = 0; s < 4; ++s) {
    for (int i = 0; i < kLength; ++i) t[s * kLength + i] = static_cast<uint16_t>(3000 + 25 * s + 12 * i + i * i / 40);
  }
  return t;
}

// Every correction on, a lens-drift estimate, a pending shutter event, focus and distance
// between their breakpoints.
MeasureTempParam driftRecord() {
  MeasureTempParam m;
  // Clears padding and unset fields too, because moduleDrift copies this record as raw bytes.
  std::memset(&m, 0, sizeof m);
  m.bLensCorrection = 1;
  m.bShutterCorrection = 1;
  m.bDistanceCompensate = 1;
  m.bEmissCorrection = 1;
  m.bTranssCorrection = 1;
  m.bNUCShutter = 1;
  m.sLastShutterValue = 1200;
  m.sCurrentShutterValue = 1230;
  m.fOrinalShutterTemp = 24.0f;
  m.fCurrentShutterTemp = 27.5f;
  m.fRealTimeShutterTemp = 28.25f;
  m.fRealTimeLensTemp = 30.0f;
  m.fCurrentLensTemp = 28.0f;
  m.fLastLensTemp = 26.0f;
  m.fRealTimeFocusTemp = 31.0f;
  m.fHighShutterCorrCoff = 6.0f;
  m.fLowShutterCorrCoff = 9.0f;
  m.fNearKf = 1.1f;
  m.fNearB = 0.3f;
  m.fFarKf = 0.95f;
  m.fFarB = -0.2f;
  m.fInitHighLensCorrK = 10.0f;
  m.fInitLowLensCorrK = 14.0f;
  m.fHighLensCorrK = 12.0f;
  m.fLowLensCorrK = 16.0f;
  m.ucFocusGear = 1;
  m.fRealDistance = 3.0f;
  m.fCoefA1 = 1.0f;
  m.fCoefC2 = 6.0f;
  return m;
}

ParaConfig configRecord() {
  ParaConfig c;
  std::memset(&c, 0, sizeof c);
  c.focusLength = 2;
  c.focusArray[0] = 25.0f;
  c.focusArray[1] = 35.0f;
  c.distanceLength = 2;
  // The drift record's distance of 3.0 lies midway between these two breakpoints.
  c.distanceArray[0] = 1.0f;
  c.distanceArray[1] = 5.0f;
  c.fEmissivity = 0.95f;
  c.fTransmittance = 0.9f;
  c.fReflectivity = 23.0f;
  c.fMinTemp = 0.0f;
  c.fMaxTemp = 150.0f;
  return c;
}

// The same content in this library's 152-byte layout.
std::vector<uint8_t> moduleDrift(const MeasureTempParam& m) {
  // Bytes not written below keep 0xEE, so reading a field from a wrong offset such as 112 to 119
  // gets a conspicuous value instead of a harmless zero.
  std::vector<uint8_t> b(kDriftRecordBytes, 0xEE);
  std::memcpy(b.data(), &m, 112);
  b[120] = m.ucFocusGear;
  std::memcpy(b.data() + 124, &m.fRealDistance, 4);
  // The 24 bytes from fCoefA1 on fill 128 to 151, the end of the record.
  std::memcpy(b.data() + 128, reinterpret_cast<const uint8_t*>(&m) + offsetof(MeasureTempParam, fCoefA1), 24);
  return b;
}

}  // namespace

TEST(CurveFamily, IndexMapsToTheVariants) {
  const std::vector<uint16_t> t = table();
  const MeasureTempParam m = driftRecord();
  const ParaConfig c = configRecord();
  const std::vector<uint8_t> drift = moduleDrift(m);
  // The position in this array is the family number under test.
  const CurveVariant variants[4] = {CurveVariant::FixedCoefficient, CurveVariant::ShutterReset, CurveVariant::Radiance,
                                    CurveVariant::Standard};
  for (int family = 0; family < 4; ++family) {
    for (bool high : {true, false}) {
      SCOPED_TRACE(testing::Message() << "family " << family << " high " << high);
      // Starts below zero: -400 is passed to the family function as 65136 and must still convert
      // like the signed -400.
      for (int y16 = -400; y16 < 2200; y16 += 37) {
        // A fresh copy for each value, so a change made to the record during one conversion cannot
        // reach the next.
        MeasureTempParam copy = m;
        const float expected = CurveToTemperature(static_cast<int16_t>(y16), t.data(), 4 * kLength, high,
                                                  variants[family], copy, c);
        float got = 0.0f;
        ASSERT_TRUE(curveFamilyTemperature(static_cast<uint16_t>(y16), t.data(), kLength, high, family, drift.data(),
                                           &c, &got));
        EXPECT_EQ(got, expected) << y16;
      }
      // Only family 0 has its own reverse; 1, 2 and 3 share ShutterReset, so for 2 and 3 the
      // reverse is not the variant used forward.
      const CurveVariant reverse = family == 0 ? CurveVariant::FixedCoefficient : CurveVariant::ShutterReset;
      for (float temp = -5.0f; temp < 30.0f; temp += 0.77f) {
        int16_t got = 0;
        ASSERT_TRUE(curveFamilyY16(temp, t.data(), kLength, high, family, drift.data(), &c, &got));
        EXPECT_EQ(got, TemperatureToCurve(temp, t.data(), 4 * kLength, high, reverse, m, c)) << temp;
      }
    }
  }
}

TEST(CurveFamily, OtherFamiliesWriteNothing) {
  const std::vector<uint16_t> t = table();
  const ParaConfig c = configRecord();
  const std::vector<uint8_t> drift = moduleDrift(driftRecord());
  // -1 and 4 lie just outside the valid 0 to 3. The 7s are markers that must survive the refused
  // call.
  for (int family : {-1, 4, 100}) {
    float temp = 7.0f;
    int16_t y = 7;
    EXPECT_FALSE(curveFamilyTemperature(1000, t.data(), kLength, true, family, drift.data(), &c, &temp));
    EXPECT_FALSE(curveFamilyY16(20.0f, t.data(), kLength, true, family, drift.data(), &c, &y));
    EXPECT_EQ(temp, 7.0f);
    EXPECT_EQ(y, 7);
  }
}

TEST(CurveFamily, UncountableTablesAreRefused) {
  const std::vector<uint16_t> t = table();
  const ParaConfig c = configRecord();
  const std::vector<uint8_t> drift = moduleDrift(driftRecord());
  // Four rows of 0x40000000 entries make 2^32, which wraps to 0 in 32 bits. Family 1 is valid, so
  // the call still returns true and the refusal shows only in the temperature.
  for (int length : {0, -5, 0x40000000}) {
    float temp = 0.0f;
    ASSERT_TRUE(curveFamilyTemperature(1000, t.data(), length, true, 1, drift.data(), &c, &temp));
    EXPECT_EQ(temp, kCurveRefusedTemp) << length;
  }
}
