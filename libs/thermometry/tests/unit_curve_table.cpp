// Curve-table conversion: one-curve lookup with the drift corrections, the four-curve blend
// with the environment corrections, the reverse conversion, and the four variants.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "curve_table.h"
#include "radiance_table.h"

using thermometry::MeasureTempParam;
using thermometry::ParaConfig;

namespace {

using Tweak = std::function<void(MeasureTempParam&, ParaConfig&)>;

// Records with every correction off: gain 1, offset 0, shutter index 0 (base 0), focus gear
// between the two breakpoints 20 and 30, distance between 1 m and 5 m.
struct Records {
  // The two records the library takes: m carries measurement state that lookups may write back, c
  // the configuration. Tests read m after a call to see which coefficient or latch was stored, so
  // one Records object should serve one case unless the carry-over between calls is itself under
  // test.
  MeasureTempParam m;
  ParaConfig c;
  Records() {
    // Clearing the raw bytes turns all the correction switches off and also zeroes any padding,
    // which sameRecord relies on because it compares bytes. Fields not set below stay 0, and for
    // the last lens temperature and last shutter value 0 means that no lens estimate can be made.
    std::memset(&m, 0, sizeof m);
    std::memset(&c, 0, sizeof c);
    // Both shutter temperatures equal fMinTemp, which puts the shutter index at 0. Raising them
    // above 20.0 would add a curve entry to each level and shift the expected values throughout.
    m.fRealTimeShutterTemp = 20.0f;
    m.fCurrentShutterTemp = 20.0f;
    // The high and low coefficients differ so that a result tells which range was used: one degree
    // of shutter drift moves the level by 6 or by 2.
    m.fHighShutterCorrCoff = 6.0f;
    m.fLowShutterCorrCoff = 2.0f;
    m.fNearKf = 1.0f;
    m.fFarKf = 1.0f;
    // Nominal K0 (10 and 4) and stored K (7 and 3) are four distinct numbers, so the level alone
    // shows whether the nominal, the stored or an estimated coefficient was applied, and for which
    // range.
    m.fInitHighLensCorrK = 10.0f;
    m.fInitLowLensCorrK = 4.0f;
    m.fHighLensCorrK = 7.0f;
    m.fLowLensCorrK = 3.0f;
    // A quarter of the way from 20 to 30, which gives the weights 0.75 and 0.25 once a test sets
    // gear 1. With gear 2, equal to focusLength, the lower curves are used alone and this
    // temperature has no effect.
    m.fRealTimeFocusTemp = 22.5f;
    m.ucFocusGear = 2;
    m.fRealDistance = 2.0f;
    c.focusLength = 2;
    c.focusArray[0] = 20.0f;
    c.focusArray[1] = 30.0f;
    c.distanceLength = 2;
    c.distanceArray[0] = 1.0f;
    c.distanceArray[1] = 5.0f;
    c.fEmissivity = 1.0f;
    c.fTransmittance = 1.0f;
    // Used as the reflected temperature in degrees in the emissivity correction, not as a ratio.
    c.fReflectivity = 25.0f;
    c.fMinTemp = 20.0f;
    c.fMaxTemp = 50.0f;
  }
  // The tweak runs after the defaults and so overrides them. The emptiness check lets case tables
  // pass nullptr for an unchanged record; calling an empty std::function would throw.
  explicit Records(const Tweak& tweak) : Records() {
    if (tweak) tweak(m, c);
  }
};

// Four curves of ten entries from 20.0 degrees: 1000+10i, 1000+20i, 1040+10i, 1020+15i.
std::vector<uint16_t> fourCurves() {
  // The slopes and starts are chosen so that one level falls on a different entry in each curve. A
  // blended result therefore reveals which curves took part and with what weight.
  std::vector<uint16_t> t;
  for (int i = 0; i < 10; ++i) t.push_back(static_cast<uint16_t>(1000 + 10 * i));
  for (int i = 0; i < 10; ++i) t.push_back(static_cast<uint16_t>(1000 + 20 * i));
  for (int i = 0; i < 10; ++i) t.push_back(static_cast<uint16_t>(1040 + 10 * i));
  for (int i = 0; i < 10; ++i) t.push_back(static_cast<uint16_t>(1020 + 15 * i));
  return t;
}

// Curves 900 + 100 s + i (i < 300): on curve 0 a level v in 900..1198 lands on entry
// v - 899, so the temperature shows the corrected Y16 itself.
std::vector<uint16_t> ramps(int curves, int step = 100) {
  // With step 0 the curves are identical, so two lookups at the same Y16 can differ only through
  // the state left in the record. The radiance tests depend on this to see the order of lookups.
  std::vector<uint16_t> t;
  for (int s = 0; s < curves; ++s) {
    for (int i = 0; i < 300; ++i) t.push_back(static_cast<uint16_t>(900 + step * s + i));
  }
  return t;
}
// Ten entries from curve 0, for tests that call CurveLookup directly and need no blending.
std::vector<uint16_t> firstCurve() {
  const std::vector<uint16_t> t = fourCurves();
  return std::vector<uint16_t>(t.begin(), t.begin() + 10);
}

// Inverse of the ramp on curve 0: the first entry above the level has index level - 899, and each
// index is a tenth of a degree. Level 1060 gives index 161 and 36.1 degrees. The sum is made in
// double and narrowed once, which allows exact comparison. Levels outside 900 to 1198 do not
// follow this formula.
float rampTemp(int level) { return static_cast<float>((level - 899) / 10.0 + 20.0); }

// Kept by hand: a new variant has to be added here and in name(), or the loops over this array
// pass it by.
const CurveVariant kAllVariants[] = {CurveVariant::Standard, CurveVariant::FixedCoefficient,
                                     CurveVariant::ShutterReset, CurveVariant::Radiance};

const char* name(CurveVariant v) {
  switch (v) {
    case CurveVariant::Standard: return "standard";
    case CurveVariant::FixedCoefficient: return "fixed-coefficient";
    case CurveVariant::ShutterReset: return "shutter-reset";
    case CurveVariant::Radiance: return "radiance";
  }
  // Reached for a value outside the enumerators above, so that a failure message still gets a
  // valid string.
  return "?";
}

// Takes the records by non-const reference because CurveLookup may update r.m, and callers inspect
// it afterwards. The defaults are the standard variant, high range and near distance.
float lookup(int16_t y16, const std::vector<uint16_t>& curve, Records& r, CurveVariant v = CurveVariant::Standard,
             bool high = true, bool far = false) {
  return CurveLookup(y16, curve.data(), static_cast<int32_t>(curve.size()), high, far, v, r.m, r.c);
}

// Passes the size of the whole table, not of one curve: 40 values mean four curves of ten.
float convert(int16_t y16, const std::vector<uint16_t>& table, Records& r, CurveVariant v = CurveVariant::Standard,
              bool high = true) {
  return CurveToTemperature(y16, table.data(), static_cast<int32_t>(table.size()), high, v, r.m, r.c);
}

// The records are const here, as the reverse conversion works from the stored state without
// updating it.
int32_t reverse(float t, const std::vector<uint16_t>& table, const Records& r, CurveVariant v, bool high = true) {
  return TemperatureToCurve(t, table.data(), static_cast<int32_t>(table.size()), high, v, r.m, r.c);
}

// A byte comparison covers all the fields, including those a test does not name. It is stricter
// than comparing values, since 0.0 and -0.0 differ.
bool sameRecord(const MeasureTempParam& a, const MeasureTempParam& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// ---- table shape -----------------------------------------------------------------------

TEST(CurveTableLength, FourEqualCurvesOrRefused) {
  // The length is a quarter of the count when the count is positive and divides evenly; otherwise
  // 0 stands for refusal. 42 leaves a remainder of 2, and 4 is the smallest accepted table.
  const struct {
    int32_t count, length;
  } cases[] = {{0, 0}, {-4, 0}, {3, 0}, {4, 1}, {6, 0}, {40, 10}, {42, 0}, {1200, 300}};
  for (const auto& c : cases) EXPECT_EQ(curveLengthOfCount(c.count), c.length) << c.count;
}

TEST(CurveTable, MalformedTablesAreRefusedInBothDirections) {
  const std::vector<uint16_t> table = fourCurves();
  // -40 divides evenly by four, so a remainder check alone would accept it; the sign has to be
  // checked too. 39 and 42 lie on either side of the true size 40.
  for (int32_t count : {0, 3, 6, 39, 42, -40}) {
    for (CurveVariant v : kAllVariants) {
      // Lens correction with a pending shutter event is the state in which a radiance lookup sets
      // its latch. If a refused table were looked up after all, the record comparison below would
      // show it.
      Records r([](MeasureTempParam& m, ParaConfig&) {
        m.bLensCorrection = 1;
        m.bNUCShutter = 1;
      });
      const MeasureTempParam before = r.m;
      EXPECT_EQ(CurveToTemperature(1045, table.data(), count, true, v, r.m, r.c), -1000.0f) << count << name(v);
      EXPECT_EQ(TemperatureToCurve(20.5f, table.data(), count, true, v, r.m, r.c), -32768) << count << name(v);
      EXPECT_TRUE(sameRecord(before, r.m)) << "refused table wrote the record";
    }
  }
  Records r;
  // The count 40 is well formed here, so the refusal must come from the null pointer itself.
  EXPECT_EQ(CurveToTemperature(1045, nullptr, 40, true, CurveVariant::Standard, r.m, r.c), -1000.0f);
  EXPECT_EQ(TemperatureToCurve(20.5f, nullptr, 40, true, CurveVariant::ShutterReset, r.m, r.c), -32768);
  EXPECT_EQ(CurveLookup(1045, table.data(), 0, true, false, CurveVariant::Standard, r.m, r.c), -1000.0f);
}

// ---- one curve -------------------------------------------------------------------------

TEST(CurveLookup, StepsThroughTheCurveWithoutInterpolation) {
  // Curve 1000 + 10 i from 20.0 degrees; p is the first entry above the level.
  const std::vector<uint16_t> curve = firstCurve();
  // The index of the first entry strictly above the level, divided by ten, is added to fMinTemp.
  // Level 1045 stops at entry 5 (1050) and gives 20.5; at 1090 no entry is above, so the index
  // becomes the length 10 and gives 21.0. There is no interpolation, and both ends clamp.
  const struct {
    int16_t y16;
    float b;
    float expected;
  } cases[] = {
      {999, 0.0f, 20.0f},   // below entry 0: fMinTemp + b
      {-5, 0.0f, 20.0f},    {1000, 0.0f, 20.1f},  // equal to entry 0: first entry above is 1
      {1045, 0.0f, 20.5f},  {1089, 0.0f, 20.9f},  {1090, 0.0f, 21.0f},  // at the last: fMinTemp + L/10
      {30000, 0.0f, 21.0f}, {999, 0.5f, 20.5f},   {1090, 0.5f, 21.5f},
  };
  for (const auto& c : cases) {
    // The offset b is in degrees and is added after the lookup, so it also shifts the clamped
    // results at both ends.
    Records r([&](MeasureTempParam& m, ParaConfig&) { m.fNearB = c.b; });
    EXPECT_EQ(lookup(c.y16, curve, r), c.expected) << c.y16 << " b " << c.b;
  }
}

TEST(CurveLookup, ShutterIndexGivesTheBaseOnlyInsideTheCurve) {
  const std::vector<uint16_t> curve = firstCurve();
  const struct {
    float shutterTemp;
    float expected;  // y16 20 plus the base c[j]
  } cases[] = {
      {19.5f, 20.0f},   // j = -5: base 0
      {20.0f, 20.0f},   // j = 0: base 0
      {20.5f, 20.8f},   // j = 5: 20 + 1050 = 1070, first entry above is 1080
      {20.95f, 21.0f},  // j = 9: 20 + 1090 at or above the last entry
      {21.0f, 20.0f},   // j = 10 = L: base 0
      {25.0f, 20.0f},
  };
  for (const auto& c : cases) {
    Records r([&](MeasureTempParam& m, ParaConfig&) { m.fRealTimeShutterTemp = c.shutterTemp; });
    EXPECT_EQ(lookup(20, curve, r), c.expected) << c.shutterTemp;
  }
}

TEST(CurveLookup, ShutterIndexTemperatureDependsOnVariant) {
  // Real-time shutter 20.5 (base 1050), current 20.25 (base 1020).
  const std::vector<uint16_t> curve = firstCurve();
  // With the real-time temperature the level is 20 + 1050 = 1070, below entry 8. With the current
  // one, index 2.5 truncates to 2, the level is 20 + 1020 = 1040, and entry 5 is the first above
  // it. The two temperatures differ so that mixing them up changes the result.
  const struct {
    CurveVariant v;
    float expected;
  } cases[] = {{CurveVariant::Standard, 20.8f},
               {CurveVariant::FixedCoefficient, 20.8f},
               {CurveVariant::ShutterReset, 20.5f},
               {CurveVariant::Radiance, 20.5f}};
  for (const auto& c : cases) {
    Records r([](MeasureTempParam& m, ParaConfig&) {
      m.fRealTimeShutterTemp = 20.5f;
      m.fCurrentShutterTemp = 20.25f;
    });
    EXPECT_EQ(lookup(20, curve, r, c.v), c.expected) << name(c.v);
  }
}

TEST(CurveLookup, GainAndOffsetPerDistanceAndTruncatedLevel) {
  const std::vector<uint16_t> curve = firstCurve();
  // Near and far get different gains, and b is set for far alone, so the far flag must switch both
  // values together. The gain multiplies Y16 before the lookup, while b is added to the
  // temperature afterwards.
  Records r([](MeasureTempParam& m, ParaConfig&) {
    m.fNearKf = 1.6f;
    m.fFarKf = 2.0f;
    m.fFarB = 0.5f;
  });
  // 656 x 1.6f = 1049.59998: truncated to 1049 (rounding would give 1050 and 20.6).
  EXPECT_EQ(lookup(656, curve, r, CurveVariant::Standard, true, false), 20.5f);
  // Far: 520 x 2 = 1040 lands on entry 5, plus the far offset.
  EXPECT_EQ(lookup(520, curve, r, CurveVariant::Standard, true, true), 21.0f);
}

TEST(CurveLookup, LevelsAboveInt16AreUnsigned) {
  // The entries cross 32767 from index 3 on. The sum of Y16 and base must be compared in a wider
  // or unsigned type: 36500 held as int16_t would be -29036, fall below the curve and give 20.0.
  std::vector<uint16_t> curve;
  for (int i = 0; i < 10; ++i) curve.push_back(static_cast<uint16_t>(30000 + 1000 * i));
  Records r([](MeasureTempParam& m, ParaConfig&) { m.fRealTimeShutterTemp = 20.5f; });
  // Base c[5] = 35000; 1500 + 35000 = 36500 lies before entry 7 (37000).
  EXPECT_EQ(lookup(1500, curve, r), 20.7f);
}

// Lens drift: real-time lens 35, current 30 (y = trunc(1060 - 5 K)), last 29 so that an
// estimate k = (sCurrent - 100) / 1 can be made; K0 is 10 (high) / 4 (low), stored K 7 / 3.
void lensRecord(MeasureTempParam& m, int16_t shutterStep) {
  m.bLensCorrection = 1;
  m.fRealTimeLensTemp = 35.0f;
  m.fCurrentLensTemp = 30.0f;
  // A lens step of exactly one degree makes the estimate equal to shutterStep, so the tests can
  // pass the wanted coefficient directly.
  m.fLastLensTemp = 29.0f;
  // Must not be 0, since a last shutter value of 0 suppresses the estimate.
  m.sLastShutterValue = 100;
  m.sCurrentShutterValue = static_cast<int16_t>(100 + shutterStep);
}

TEST(CurveLookup, LensEstimateIsLimitedAgainstTheNominalCoefficient) {
  const std::vector<uint16_t> curve = ramps(1);
  // An estimate whose magnitude lies between K0 / 2 and the upper limit passes with its sign;
  // outside that band it is replaced by the nearer limit with the sign of K0. So -15 stays and
  // raises the level to 1060 + 75 = 1135, while -25 becomes +20 and lowers it to 960.
  const struct {
    CurveVariant v;
    bool high;
    int16_t estimate;
    float highK, lowK;  // record afterwards; the range's K is the one used
  } cases[] = {
      {CurveVariant::Standard, true, 30, 20.0f, 3.0f},   // above 2 K0: 2 K0
      {CurveVariant::Standard, true, 3, 5.0f, 3.0f},     // below K0 / 2: K0 / 2
      {CurveVariant::Standard, true, -15, -15.0f, 3.0f}, // allowed magnitude keeps its sign
      {CurveVariant::Standard, true, -25, 20.0f, 3.0f},  // limited to 2 K0, sign of K0
      {CurveVariant::Standard, true, -4, 5.0f, 3.0f},
      {CurveVariant::Standard, true, 12, 12.0f, 3.0f},
      {CurveVariant::Standard, false, 30, 7.0f, 8.0f},   // low range: K0 = 4
      {CurveVariant::Standard, false, -1, 7.0f, 2.0f},
      {CurveVariant::ShutterReset, true, 30, 20.0f, 3.0f},
      {CurveVariant::Radiance, true, 18, 15.0f, 3.0f},   // radiance limit 1.5 K0
      {CurveVariant::Radiance, true, -18, 15.0f, 3.0f},
      {CurveVariant::Radiance, true, 12, 12.0f, 3.0f},
  };
  for (const auto& c : cases) {
    // No shutter event is pending in these records, so the shutter-reset and radiance variants use
    // the limited estimate instead of the nominal or blended value.
    Records r([&](MeasureTempParam& m, ParaConfig&) { lensRecord(m, c.estimate); });
    const float k = c.high ? c.highK : c.lowK;
    const int level = static_cast<int>(1060 - 5 * k);
    EXPECT_EQ(lookup(1060, curve, r, c.v, c.high), rampTemp(level)) << name(c.v) << " " << c.estimate;
    // Both ranges are checked because a lookup may store a coefficient for its own range alone;
    // the other must keep its 7 or 3.
    EXPECT_EQ(r.m.fHighLensCorrK, c.highK) << name(c.v) << " " << c.estimate;
    EXPECT_EQ(r.m.fLowLensCorrK, c.lowK) << name(c.v) << " " << c.estimate;
  }
}

TEST(CurveLookup, LensEstimateIsComputedInDoubleAndStoredAsFloat) {
  const std::vector<uint16_t> curve = ramps(1);
  Records r([](MeasureTempParam& m, ParaConfig&) {
    lensRecord(m, 10);
    // 13.33 lies between the limits 5 and 20, so the stored value is the plain quotient, and the
    // level 993.33 shows the truncation as well.
    m.fLastLensTemp = 29.25f;  // step 0.75: k = 13.333333
  });
  // 1060 - 5 x 13.333333f = 993.33 -> 993
  EXPECT_EQ(lookup(1060, curve, r), rampTemp(993));
  EXPECT_EQ(r.m.fHighLensCorrK, static_cast<float>(10 / 0.75));
}

TEST(CurveLookup, WithoutAnEstimateTheStoredCoefficientApplies) {
  const std::vector<uint16_t> curve = ramps(1);
  // In each case a computed estimate would give another level than the stored K does. A step of
  // 0.05 would give about 600, limited to 20 and level 960; a last shutter value of 0 would give
  // 130 and again 960; a last lens temperature of 0 would give 1, raised to 5 and level 1035. The
  // stored 7 gives 1025.
  const Tweak cases[] = {
      [](MeasureTempParam& m, ParaConfig&) { m.fLastLensTemp = 29.95f; },  // lens step below 0.1
      [](MeasureTempParam& m, ParaConfig&) { m.sLastShutterValue = 0; },
      [](MeasureTempParam& m, ParaConfig&) { m.fLastLensTemp = 0.0f; },
  };
  for (const Tweak& tweak : cases) {
    Records r([&](MeasureTempParam& m, ParaConfig& c) {
      // The tweak has to follow lensRecord, which would otherwise overwrite the field being
      // tested.
      lensRecord(m, 30);
      tweak(m, c);
    });
    EXPECT_EQ(lookup(1060, curve, r), rampTemp(1060 - 35));  // stored K 7
    EXPECT_EQ(r.m.fHighLensCorrK, 7.0f);
    EXPECT_EQ(r.m.fLowLensCorrK, 3.0f);
  }
}

TEST(CurveLookup, FixedCoefficientVariantUsesNominalAndWritesNothing) {
  const std::vector<uint16_t> curve = ramps(1);
  // The result must not depend on the shutter event, so both states expect the same nominal
  // coefficients: 5 x 10 off the level in the high range, 5 x 4 in the low range.
  for (int32_t nuc : {0, 1}) {
    Records r([&](MeasureTempParam& m, ParaConfig&) {
      lensRecord(m, 30);
      m.bNUCShutter = nuc;
    });
    const MeasureTempParam before = r.m;
    EXPECT_EQ(lookup(1060, curve, r, CurveVariant::FixedCoefficient, true), rampTemp(1060 - 50));
    EXPECT_EQ(lookup(1060, curve, r, CurveVariant::FixedCoefficient, false), rampTemp(1060 - 20));
    EXPECT_TRUE(sameRecord(before, r.m));
  }
}

TEST(CurveLookup, ShutterResetVariantTakesNominalWhileShutterEventPending) {
  const std::vector<uint16_t> curve = ramps(1);
  // Without an event, the estimate 30 is limited to 20 and the level is 960. With one, the nominal
  // 10 applies, the level is 1010, and the 10 replaces the stored 7, so later lookups start from
  // it.
  const struct {
    int32_t nuc;
    float k;
  } cases[] = {{0, 20.0f}, {1, 10.0f}};
  for (const auto& c : cases) {
    Records r([&](MeasureTempParam& m, ParaConfig&) {
      lensRecord(m, 30);
      m.bNUCShutter = c.nuc;
    });
    EXPECT_EQ(lookup(1060, curve, r, CurveVariant::ShutterReset), rampTemp(static_cast<int>(1060 - 5 * c.k)));
    EXPECT_EQ(r.m.fHighLensCorrK, c.k);
    EXPECT_EQ(r.m.nucshutter_status, 0);  // only the radiance variant latches
  }
  // The standard variant ignores a pending shutter event.
  Records r([](MeasureTempParam& m, ParaConfig&) {
    lensRecord(m, 30);
    m.bNUCShutter = 1;
  });
  EXPECT_EQ(lookup(1060, curve, r, CurveVariant::Standard), rampTemp(1060 - 100));
}

TEST(CurveLookup, RadianceVariantBlendsOncePerShutterEvent) {
  const std::vector<uint16_t> curve = ramps(1);
  // The limited estimate, or the stored K if there is none, is mixed with K0. The weights depend
  // on the shutter step: up to 35 in the high range or 100 in the low range they are 0.8 and 0.2,
  // beyond that 0.6 and 0.4. The status field is the latch: the first lookup during an event mixes
  // and sets it, later ones skip the mix, and a lookup without an event clears it.
  const struct {
    bool high;
    int16_t last, current;
    int32_t nuc, status;
    float highK, lowK;
    // Precision matters here: 11.6f lies slightly above 11.6, so 1060 - 5 x 11.6f truncates to
    // 1001 in double, while single precision rounds to 1002 first.
    int level;  // trunc(1060 - 5 K) in single precision
    int32_t statusAfter;
  } cases[] = {
      // estimate 12, step 12 <= 35: 0.8 x 12 + 0.2 x 10
      {true, 100, 112, 1, 0, 11.6f, 3.0f, 1002, 1},
      // estimate 40 limited to 15, step 40 > 35: 0.6 x 15 + 0.4 x 10
      {true, 100, 140, 1, 0, 13.0f, 3.0f, 995, 1},
      // low range: limit 6, step 40 <= 100: 0.8 x 6 + 0.2 x 4
      {false, 100, 140, 1, 0, 7.0f, 5.6000004f, 1032, 1},  // single precision, not 5.6f
      // low range, step 140 > 100: 0.6 x 6 + 0.4 x 4
      {false, 100, 240, 1, 0, 7.0f, 5.2000003f, 1034, 1},
      // no estimate (last shutter value 0): stored 7, step 100 > 35: 0.6 x 7 + 0.4 x 10
      {true, 0, 100, 1, 0, 8.200001f, 3.0f, 1019, 1},
      // latch already set: the limited estimate alone
      {true, 100, 112, 1, 1, 12.0f, 3.0f, 1000, 1},
      // no shutter event: the latch clears
      {true, 100, 112, 0, 1, 12.0f, 3.0f, 1000, 0},
  };
  for (const auto& c : cases) {
    Records r([&](MeasureTempParam& m, ParaConfig&) {
      // Supplies the temperatures and the switch; both shutter values are replaced just below, so
      // the order must stay.
      lensRecord(m, 0);
      m.sLastShutterValue = c.last;
      m.sCurrentShutterValue = c.current;
      m.bNUCShutter = c.nuc;
      m.nucshutter_status = c.status;
    });
    EXPECT_EQ(lookup(1060, curve, r, CurveVariant::Radiance, c.high), rampTemp(c.level)) << c.current;
    EXPECT_EQ(r.m.fHighLensCorrK, c.highK) << c.current;
    EXPECT_EQ(r.m.fLowLensCorrK, c.lowK) << c.current;
    EXPECT_EQ(r.m.nucshutter_status, c.statusAfter) << c.current;
  }
}

TEST(CurveLookup, LensCorrectionOffEstimatesAndWritesNothing) {
  const std::vector<uint16_t> curve = ramps(1);
  for (CurveVariant v : kAllVariants) {
    Records r([](MeasureTempParam& m, ParaConfig&) {
      lensRecord(m, 30);
      m.bLensCorrection = 0;
      m.bNUCShutter = 0;
      // A latch left set without an event would be cleared by a radiance lookup with lens
      // correction on. That it stays 1 shows that the latch is handled as part of the lens
      // correction.
      m.nucshutter_status = 1;
    });
    const MeasureTempParam before = r.m;
    EXPECT_EQ(lookup(1060, curve, r, v), rampTemp(1060)) << name(v);
    EXPECT_TRUE(sameRecord(before, r.m)) << name(v);
  }
}

TEST(CurveLookup, ShutterDriftByRange) {
  const std::vector<uint16_t> curve = ramps(1);
  for (bool high : {true, false}) {
    Records r([](MeasureTempParam& m, ParaConfig&) {
      m.bShutterCorrection = 1;
      m.fRealTimeShutterTemp = 19.0f;  // shutter index -10: base 0
      m.fOrinalShutterTemp = 18.0f;
    });
    // One degree of drift from 18.0 to 19.0 adds the range's coefficient, 6 or 2, to Y16 1040.
    EXPECT_EQ(lookup(1040, curve, r, CurveVariant::Standard, high), rampTemp(high ? 1046 : 1042));
  }
}

TEST(CurveLookup, CorrectedY16IsHeldIn16Bits) {
  const std::vector<uint16_t> curve = ramps(1);
  // The wrap happens before the curve is searched, so an overflowing value comes out at the
  // opposite end: 32777 kept in a wider type would give 50.0, but wrapped it gives 20.0. Changing
  // the intermediate type changes these results.
  const struct {
    int16_t y16;
    Tweak tweak;
    float expected;
  } cases[] = {
      // 32767 + 10 wraps to -32759: below the curve
      {32767,
       [](MeasureTempParam& m, ParaConfig&) {
         m.bLensCorrection = 1;
         m.fRealTimeLensTemp = 31.0f;
         m.fCurrentLensTemp = 30.0f;
         // The last lens temperature is still 0 in this record, so there is no estimate or limit,
         // and the stored -10 is applied as it stands.
         m.fHighLensCorrK = -10.0f;
       },
       20.0f},
      {32767,
       [](MeasureTempParam& m, ParaConfig&) {
         m.bShutterCorrection = 1;
         m.fRealTimeShutterTemp = 19.0f;
         m.fOrinalShutterTemp = 18.0f;
       },
       20.0f},
      // -32768 - 6 wraps to 32762: above the curve
      {-32768,
       [](MeasureTempParam& m, ParaConfig&) {
         m.bShutterCorrection = 1;
         m.fRealTimeShutterTemp = 19.0f;
         m.fOrinalShutterTemp = 20.0f;
       },
       50.0f},
  };
  for (const auto& c : cases) {
    Records r(c.tweak);
    EXPECT_EQ(lookup(c.y16, curve, r), c.expected) << c.y16;
  }
}

// ---- four curves -----------------------------------------------------------------------

TEST(CurveToTemperature, FocusAndDistanceWeights) {
  // y16 1045 gives 20.5, 20.3, 20.1 and 20.2 on the four curves.
  const std::vector<uint16_t> table = fourCurves();
  // The remaining seven elements are zero. The array is as long as the later memcpy needs, and
  // focusArray must hold at least these ten floats.
  const float tenBreakpoints[10] = {20.0f, 25.0f, 35.0f};
  // Curves 0 and 1 are near and far for the lower breakpoint, 2 and 3 for the upper. In the 2 m
  // case near is 0.75 x 20.5 + 0.25 x 20.1 = 20.4, far is 0.75 x 20.3 + 0.25 x 20.2 = 20.275, and
  // the distance blend 0.75 x 20.4 + 0.25 x 20.275 gives 20.36875.
  const struct {
    const char* what;
    Tweak tweak;
    float expected;
  } cases[] = {
      {"between breakpoints: wLo 0.75, wUp 0.25", [](MeasureTempParam& m, ParaConfig&) { m.ucFocusGear = 1; },
       20.4f},
      {"distance flag 2 behaves like 0",
       [](MeasureTempParam& m, ParaConfig&) {
         m.ucFocusGear = 1;
         m.bDistanceCompensate = 2;
       },
       20.4f},
      {"distance 2 m: wNear 0.75, wFar 0.25",
       [](MeasureTempParam& m, ParaConfig&) {
         m.ucFocusGear = 1;
         m.bDistanceCompensate = 1;
       },
       20.36875f},
      {"at the near distance",
       [](MeasureTempParam& m, ParaConfig&) {
         m.ucFocusGear = 1;
         m.bDistanceCompensate = 1;
         m.fRealDistance = 1.0f;
       },
       20.4f},
      {"closer than near",
       [](MeasureTempParam& m, ParaConfig&) {
         m.ucFocusGear = 1;
         m.bDistanceCompensate = 1;
         // The distance weight is clamped: the plain formula would give wFar = (0.5 - 1) / 4 =
         // -0.125 and extrapolate past the near curves.
         m.fRealDistance = 0.5f;
       },
       20.4f},
      {"at the far distance",
       [](MeasureTempParam& m, ParaConfig&) {
         m.ucFocusGear = 1;
         m.bDistanceCompensate = 1;
         m.fRealDistance = 5.0f;
       },
       20.275f},
      {"beyond far",
       [](MeasureTempParam& m, ParaConfig&) {
         m.ucFocusGear = 1;
         m.bDistanceCompensate = 1;
         m.fRealDistance = 7.0f;
       },
       20.275f},
      {"gear 0: upper curves only", [](MeasureTempParam& m, ParaConfig&) { m.ucFocusGear = 0; }, 20.1f},
      {"gear 0, far",
       [](MeasureTempParam& m, ParaConfig&) {
         m.ucFocusGear = 0;
         m.bDistanceCompensate = 1;
         m.fRealDistance = 5.0f;
       },
       20.2f},
      {"gear n: lower curves only", [](MeasureTempParam& m, ParaConfig&) { m.ucFocusGear = 2; }, 20.5f},
      {"gear n, far",
       [](MeasureTempParam& m, ParaConfig&) {
         m.bDistanceCompensate = 1;
         m.fRealDistance = 5.0f;
       },
       20.3f},
      {"three breakpoints, gear 2 at 27: wLo 0.8, wUp 0.2",
       [&](MeasureTempParam& m, ParaConfig& c) {
         // Gear g lies between focusArray[g - 1] and focusArray[g], here 25 and 35, so wUp is (27
         // - 25) / 10 = 0.2.
         m.ucFocusGear = 2;
         m.fRealTimeFocusTemp = 27.0f;
         c.focusLength = 3;
         std::memcpy(c.focusArray, tenBreakpoints, sizeof tenBreakpoints);
       },
       20.42f},
      {"equal breakpoints weigh both pairs alike",
       [](MeasureTempParam& m, ParaConfig& c) {
         m.ucFocusGear = 1;
         m.fRealTimeFocusTemp = 25.0f;
         // A zero span would divide by zero in the weight formula; instead both pairs get one
         // half, (20.5 + 20.1) / 2 = 20.3.
         c.focusArray[0] = c.focusArray[1] = 25.0f;
       },
       20.3f},
      {"equal breakpoints, focus outside, with distance",
       [](MeasureTempParam& m, ParaConfig& c) {
         m.ucFocusGear = 1;
         m.fRealTimeFocusTemp = 24.0f;
         m.bDistanceCompensate = 1;
         c.focusArray[0] = c.focusArray[1] = 25.0f;
       },
       20.2875f},
      {"gear beyond the breakpoints counts as the last",
       [](MeasureTempParam& m, ParaConfig& c) {
         m.ucFocusGear = 12;
         c.focusLength = 12;
       },
       20.5f},
  };
  for (const auto& c : cases) {
    Records r(c.tweak);
    // The weighted sums round in single precision, so a few units in the last place are allowed,
    // unlike the exact checks on one curve.
    EXPECT_FLOAT_EQ(convert(1045, table, r), c.expected) << c.what;
  }
}

TEST(CurveToTemperature, EmissivityAndTransmittance) {
  // Gear n, no distance blend: 20.5 before the corrections; reflected temperature 25.
  const std::vector<uint16_t> table = fourCurves();
  // The emissivity limits are compared in double: below 0.98 the polynomial applies, and the
  // reflected term is subtracted as well unless the value is below 0.9. Transmittance divides the
  // result, 20.5 / 0.8 = 25.625, but 0.5 is already outside its range. The last case fixes the
  // order: 20.554619 / 0.8 = 25.693274, whereas dividing first would give about 25.845.
  const struct {
    const char* what;
    int32_t emissOn, transOn;
    float e, tau;
    float expected;
  } cases[] = {
      {"emissivity 0.99", 1, 0, 0.99f, 1.0f, 20.5f},
      {"0.98f lies above the double 0.98", 1, 0, 0.98f, 1.0f, 20.5f},
      // (1.744737 - 0.750542 e) T + (0.0001988507 e - 0.0001762534) T^2 + 4.750041 - 4.247635 e
      // = 21.870409, less 0.05 / 0.95 x 25
      {"0.95: polynomial and reflected term", 1, 0, 0.95f, 1.0f, 20.554619f},
      {"0.90f lies below the double 0.9: polynomial only", 1, 0, 0.90f, 1.0f, 22.847918f},
      {"0.85: polynomial only", 1, 0, 0.85f, 1.0f, 23.825426f},
      {"emissivity correction off", 0, 0, 0.85f, 1.0f, 20.5f},
      {"transmittance 0.8", 0, 1, 1.0f, 0.8f, 25.625f},
      {"transmittance 1.0", 0, 1, 1.0f, 1.0f, 20.5f},
      {"transmittance 0.5", 0, 1, 1.0f, 0.5f, 20.5f},
      {"transmittance correction off", 0, 0, 1.0f, 0.8f, 20.5f},
      {"both", 1, 1, 0.95f, 0.8f, 25.693274f},
  };
  // The radiance variant is left out because its emissivity correction takes another path, tested
  // below.
  for (CurveVariant v : {CurveVariant::Standard, CurveVariant::FixedCoefficient, CurveVariant::ShutterReset}) {
    for (const auto& c : cases) {
      Records r([&](MeasureTempParam& m, ParaConfig& k) {
        m.bEmissCorrection = c.emissOn;
        m.bTranssCorrection = c.transOn;
        k.fEmissivity = c.e;
        k.fTransmittance = c.tau;
      });
      EXPECT_FLOAT_EQ(convert(1045, table, r, v), c.expected) << c.what << ", " << name(v);
    }
  }
}

TEST(CurveToTemperature, RadianceVariantCorrectsEmissivityInRadianceSpace) {
  const std::vector<uint16_t> table = fourCurves();
  Records r([](MeasureTempParam& m, ParaConfig& c) {
    m.bEmissCorrection = 1;
    c.fEmissivity = 0.95f;  // 100 x 0.95f is 95 in single precision
  });
  // The arguments are in tenths of a degree and in percent: 20.5 becomes 205, the reflected 25.0
  // becomes 250, and 0.95 becomes 95. The 0.1f brings the result back to degrees.
  const float expected = 0.1f * unblendTempSmooth(205, levelOfTemp(250), 95);
  const float t = convert(1045, table, r, CurveVariant::Radiance);
  EXPECT_EQ(t, expected);
  // Guards against both variants sharing one formula, which the equality above could not rule out
  // by itself.
  EXPECT_NE(t, convert(1045, table, r, CurveVariant::Standard));
  // 0.98f gets no correction here either.
  r.c.fEmissivity = 0.98f;
  EXPECT_EQ(convert(1045, table, r, CurveVariant::Radiance), 20.5f);
}

TEST(CurveToTemperature, RadianceBlendActsOnTheFirstLookupOnly) {
  // Four equal ramps, gear n: curves 0 and 1 are looked up. Estimate 12 (K0 10): the first
  // lookup blends to 11.6 (level 1002), the second re-estimates 12 (level 1000).
  const std::vector<uint16_t> table = ramps(4, 0);
  // At 1 m the far weight is 0 and at 5 m the near weight is 0, so each case exposes the level of
  // a single lookup.
  const struct {
    float distance;  // near only uses curve 0, far only curve 1
    float first, second;
  } cases[] = {{1.0f, rampTemp(1002), rampTemp(1000)}, {5.0f, rampTemp(1000), rampTemp(1000)}};
  for (const auto& c : cases) {
    Records r([&](MeasureTempParam& m, ParaConfig&) {
      lensRecord(m, 12);
      m.bNUCShutter = 1;
      m.bDistanceCompensate = 1;
      m.fRealDistance = c.distance;
    });
    EXPECT_EQ(convert(1060, table, r, CurveVariant::Radiance), c.first) << c.distance;
    // Curve 1 was looked up although unused near: its estimate is what stays stored.
    EXPECT_EQ(r.m.fHighLensCorrK, 12.0f);
    EXPECT_EQ(r.m.nucshutter_status, 1);
    // The latch is set: a second conversion does not blend again.
    EXPECT_EQ(convert(1060, table, r, CurveVariant::Radiance), c.second) << c.distance;
  }
  // No estimate possible: every lookup keeps the blended stored coefficient 0.6 x 7 + 0.4 x 10.
  Records r([](MeasureTempParam& m, ParaConfig&) {
    // Both shutter values are 100 after this call; setting the last one to 0 then prevents the
    // estimate and makes the shutter step 100, hence the 0.6 and 0.4 weights.
    lensRecord(m, 0);
    m.sLastShutterValue = 0;
    m.bNUCShutter = 1;
    m.bDistanceCompensate = 1;
    m.fRealDistance = 5.0f;
  });
  EXPECT_EQ(convert(1060, table, r, CurveVariant::Radiance), rampTemp(1019));
  EXPECT_EQ(r.m.fHighLensCorrK, 8.200001f);
  // The latch keeps the stored 8.2 from being mixed again; a second mix would give 0.6 x 8.2 + 0.4
  // x 10 = 8.92 and level 1015.
  EXPECT_EQ(convert(1060, table, r, CurveVariant::Radiance), rampTemp(1019));
}

TEST(CurveToTemperature, LookupOrderFollowsTheFocusGear) {
  // Radiance blend with estimate 12: only the first lookup uses the blended 11.6 (level
  // 1002), later ones the estimate (level 1000). Gear 0 starts at curve 2, gear n at curve 0,
  // a gear in between at curve 0 and goes on to curve 2.
  const std::vector<uint16_t> table = ramps(4, 0);
  // For gear 1 the order shows in the weights: curve 0 first gives 0.75 x 30.3 + 0.25 x 30.1 =
  // 30.25, while curve 2 first would give 30.15.
  const struct {
    uint8_t gear;
    float expected;
  } cases[] = {{0, rampTemp(1002)}, {2, rampTemp(1002)}, {1, 0.75f * rampTemp(1002) + 0.25f * rampTemp(1000)}};
  for (const auto& c : cases) {
    Records r([&](MeasureTempParam& m, ParaConfig&) {
      lensRecord(m, 12);
      m.bNUCShutter = 1;
      m.ucFocusGear = c.gear;
    });
    // The cast prints the gear as a number; a uint8_t would be streamed as a character.
    EXPECT_FLOAT_EQ(convert(1060, table, r, CurveVariant::Radiance), c.expected) << int(c.gear);
  }
}

// ---- reverse ---------------------------------------------------------------------------

TEST(TemperatureToCurve, WeightsAndIndex) {
  const std::vector<uint16_t> table = fourCurves();
  // The offset b is taken off the temperature first, then the index is ten times the distance from
  // fMinTemp, so 20.5 with b 0.5 lands on entry 0. The curve values at that index are blended, and
  // the gain divides the level. An index outside the curve yields 16383 instead of a table read.
  const struct {
    const char* what;
    float t;
    Tweak tweak;
    int32_t expected;
  } cases[] = {
      {"gear n: curve 0 entry 5", 20.5f, nullptr, 1050},
      {"gear 0: curve 2 entry 5", 20.5f, [](MeasureTempParam& m, ParaConfig&) { m.ucFocusGear = 0; }, 1090},
      {"between: 1090 x 0.25 + 1050 x 0.75", 20.5f, [](MeasureTempParam& m, ParaConfig&) { m.ucFocusGear = 1; },
       1060},
      {"distance: F = trunc(1095 x 0.25 + 1100 x 0.75) = 1098, N = 1060, 1098 x 0.25 + 1060 x 0.75", 20.5f,
       [](MeasureTempParam& m, ParaConfig&) {
         m.ucFocusGear = 1;
         m.bDistanceCompensate = 1;
       },
       1069},
      {"distance flag 2 behaves like 0", 20.5f,
       [](MeasureTempParam& m, ParaConfig&) {
         m.ucFocusGear = 1;
         m.bDistanceCompensate = 2;
       },
       1060},
      {"equal breakpoints", 20.5f,
       [](MeasureTempParam& m, ParaConfig& c) {
         m.ucFocusGear = 1;
         m.fRealTimeFocusTemp = 25.0f;
         c.focusArray[0] = c.focusArray[1] = 25.0f;
       },
       1070},
      {"index truncates toward zero: -0.5 gives entry 0", 19.95f, nullptr, 1000},
      {"below the curve: index wraps, level 16383", 19.0f, nullptr, 16383},
      {"at L: level 16383", 21.0f, nullptr, 16383},
      {"gain: trunc(1050 / 1.6)", 20.5f, [](MeasureTempParam& m, ParaConfig&) { m.fNearKf = 1.6f; }, 656},
      {"offset", 20.5f, [](MeasureTempParam& m, ParaConfig&) { m.fNearB = 0.5f; }, 1000},
  };
  for (const auto& c : cases) {
    Records r(c.tweak);
    // With the corrections off and shutter base 0 the two variants must agree, so one expected
    // value serves both.
    EXPECT_EQ(reverse(c.t, table, r, CurveVariant::FixedCoefficient), c.expected) << c.what;
    EXPECT_EQ(reverse(c.t, table, r, CurveVariant::ShutterReset), c.expected) << c.what;
  }
}

TEST(TemperatureToCurve, FixedCoefficientAndShutterResetDiffer) {
  // Ramp curve 0 (level 900 + i), gear n: 30.0 is level 1000 before the corrections.
  const std::vector<uint16_t> table = ramps(4);
  const struct {
    const char* what;
    float t;
    bool high;
    Tweak tweak;
    // The fixed-coefficient variant undoes the forward corrections: it subtracts the drift, adds 5
    // x K0 and multiplies by the transmittance, so 37.5 x 0.8 = 30.0 gives 1000. The shutter-reset
    // variant applies drift and lens terms with the forward signs and uses the stored K: 1000 - 5
    // x 7 = 965, although lensRecord would allow an estimate limited to 20.
    int32_t fixed, reset;
  } cases[] = {
      {"no corrections", 30.0f, true, nullptr, 1000, 1000},
      {"shutter index: real-time 20.5 (base 905) / current 20.25 (base 902)", 20.5f, true,
       [](MeasureTempParam& m, ParaConfig&) {
         m.fRealTimeShutterTemp = 20.5f;
         m.fCurrentShutterTemp = 20.25f;
       },
       0, 3},
      {"shutter drift subtracted / added", 30.0f, true,
       [](MeasureTempParam& m, ParaConfig&) {
         m.bShutterCorrection = 1;
         m.fRealTimeShutterTemp = 19.0f;
         m.fOrinalShutterTemp = 18.0f;
       },
       994, 1006},
      {"shutter drift, low range", 30.0f, false,
       [](MeasureTempParam& m, ParaConfig&) {
         m.bShutterCorrection = 1;
         m.fRealTimeShutterTemp = 19.0f;
         m.fOrinalShutterTemp = 18.0f;
       },
       998, 1002},
      {"lens: + 5 K0 / - 5 K", 30.0f, true,
       [](MeasureTempParam& m, ParaConfig&) { lensRecord(m, 30); }, 1050, 965},
      {"lens, low range", 30.0f, false, [](MeasureTempParam& m, ParaConfig&) { lensRecord(m, 30); }, 1020, 985},
      {"transmittance only in the fixed-coefficient variant", 37.5f, true,
       [](MeasureTempParam& m, ParaConfig& c) {
         m.bTranssCorrection = 1;
         c.fTransmittance = 0.8f;
       },
       1000, 1075},
      {"emissivity 0.95 inverted only in the fixed-coefficient variant", 30.0f, true,
       [](MeasureTempParam& m, ParaConfig& c) {
         m.bEmissCorrection = 1;
         c.fEmissivity = 0.95f;
       },
       996, 1000},
      {"emissivity 0.90f: no reflected term", 30.0f, true,
       [](MeasureTempParam& m, ParaConfig& c) {
         m.bEmissCorrection = 1;
         c.fEmissivity = 0.90f;
       },
       971, 1000},
      {"emissivity 0.85", 30.0f, true,
       [](MeasureTempParam& m, ParaConfig& c) {
         m.bEmissCorrection = 1;
         c.fEmissivity = 0.85f;
       },
       960, 1000},
      {"emissivity 0.98f: none", 30.0f, true,
       [](MeasureTempParam& m, ParaConfig& c) {
         m.bEmissCorrection = 1;
         c.fEmissivity = 0.98f;
       },
       1000, 1000},
  };
  for (const auto& c : cases) {
    Records r(c.tweak);
    // The snapshot spans all four calls below, which also lets them share one record without
    // influencing each other.
    const MeasureTempParam before = r.m;
    EXPECT_EQ(reverse(c.t, table, r, CurveVariant::FixedCoefficient, c.high), c.fixed) << c.what;
    EXPECT_EQ(reverse(c.t, table, r, CurveVariant::ShutterReset, c.high), c.reset) << c.what;
    // The standard and radiance variants reverse as the shutter-reset one.
    EXPECT_EQ(reverse(c.t, table, r, CurveVariant::Standard, c.high), c.reset) << c.what;
    EXPECT_EQ(reverse(c.t, table, r, CurveVariant::Radiance, c.high), c.reset) << c.what;
    EXPECT_TRUE(sameRecord(before, r.m));
  }
}

TEST(CurveTable, WorkedValuesInBothDirections) {
  // The forward result is the step above the reverse level's entry.
  const std::vector<uint16_t> table = ramps(4);
  Records plain;
  // 30.0 is index 100, level 1000. Going forward, entry 100 equals the level, so entry 101 is the
  // first above it and the result is one step higher, 30.1. A round trip is therefore not expected
  // to return its input.
  EXPECT_EQ(reverse(30.0f, table, plain, CurveVariant::FixedCoefficient), 1000);
  EXPECT_EQ(convert(1000, table, plain, CurveVariant::FixedCoefficient), 30.1f);

  Records emissive([](MeasureTempParam& m, ParaConfig& c) {
    m.bEmissCorrection = 1;
    c.fEmissivity = 0.95f;
  });
  EXPECT_EQ(reverse(30.0f, table, emissive, CurveVariant::FixedCoefficient), 996);
  // Level 996 is below entry 97, which gives 29.7 before the correction; the polynomial less the
  // reflected term turns that into 30.052307.
  EXPECT_FLOAT_EQ(convert(996, table, emissive, CurveVariant::FixedCoefficient), 30.052307f);
}

}  // namespace
