/*
 * Converts a Y16 reading to a temperature through four response curves and back again.
 * CurveToTemperature weighs the curves by focus and distance, runs CurveLookup on those that take
 * part, and then corrects the blend for emissivity and transmittance. Each lookup removes lens and
 * shutter drift from the reading before it searches the curve. The parameter record is shared
 * state: lookups may store a new lens coefficient and shutter status in it, so their order matters
 * and later calls depend on earlier ones. TemperatureToCurve takes the record as const and works
 * from the coefficients already there.
 */
#include "curve_table.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "numeric.h"
#include "radiance_table.h"

using thermometry::MeasureTempParam;
using thermometry::ParaConfig;

namespace {

constexpr int kCurves = 4;
constexpr int kMaxFocusPoints = 10;
// Level given to a temperature beyond the end of a curve in the reverse conversion.
constexpr int32_t kBeyondCurveLevel = 16383;

bool usesCurrentShutterTemp(CurveVariant v) {
  return v == CurveVariant::ShutterReset || v == CurveVariant::Radiance;
}

// The records are packed, so their fields are read and written by value.
float currentLensK(const MeasureTempParam& m, bool high) { return high ? m.fHighLensCorrK : m.fLowLensCorrK; }

// The stored coefficient is the starting point of the next lookup, including the next curve of the
// same conversion.
void storeLensK(MeasureTempParam& m, bool high, float k) {
  if (high) {
    m.fHighLensCorrK = k;
  } else {
    m.fLowLensCorrK = k;
  }
}

float initialLensK(const MeasureTempParam& m, bool high) {
  return high ? m.fInitHighLensCorrK : m.fInitLowLensCorrK;
}

float shutterCoefficient(const MeasureTempParam& m, bool high) {
  return high ? m.fHighShutterCorrCoff : m.fLowShutterCorrCoff;
}

// An index of 0 or less, or one past the end, gives a base of 0 rather than the nearest entry.
int32_t shutterIndexBase(const uint16_t* curve, int32_t length, int32_t j) {
  return (j >= 1 && j < length) ? curve[j] : 0;
}

// Lens-drift coefficient of one lookup, with the write-backs of the variant.
float lensCoefficient(CurveVariant v, bool high, MeasureTempParam& m) {
  const float k0 = initialLensK(m, high);
  // This variant leaves the record untouched.
  if (v == CurveVariant::FixedCoefficient) return k0;

  float k = currentLensK(m, high);
  const float dT = m.fCurrentLensTemp - m.fLastLensTemp;
  // A lens change under 0.1 degrees would make the quotient below unstable, and a zero in either
  // last value counts as no earlier measurement. In those cases the stored coefficient stays in
  // use.
  if (std::fabs(dT) >= 0.1f && m.sLastShutterValue != 0 && m.fLastLensTemp != 0.0f) {
    float estimate = static_cast<float>((m.sCurrentShutterValue - m.sLastShutterValue) / static_cast<double>(dT));
    const float upper = v == CurveVariant::Radiance ? 1.5f : 2.0f;
    // Keeps the size of the estimate between half and 2 times (1.5 for Radiance) that of the
    // nominal value. With k0 = 10, a shutter change of 60 over 2 degrees gives 30, cut to 20 or
    // 15. A limited estimate also takes the sign of k0.
    if (std::fabs(estimate) > upper * std::fabs(k0)) {
      estimate = upper * k0;
    } else if (std::fabs(estimate) < 0.5f * std::fabs(k0)) {
      estimate = 0.5f * k0;
    }
    storeLensK(m, high, estimate);
    k = estimate;
  }

  // A shutter event discards the estimate just stored and returns to the nominal coefficient.
  if (v == CurveVariant::ShutterReset && m.bNUCShutter != 0) {
    k = k0;
    storeLensK(m, high, k);
  }

  if (v == CurveVariant::Radiance) {
    // One blend toward the nominal coefficient after each shutter event.
    if (m.bNUCShutter != 0 && m.nucshutter_status == 0) {
      const int32_t jump = std::abs(m.sCurrentShutterValue - m.sLastShutterValue);
      const int32_t small = high ? 35 : 100;
      // A larger jump pulls harder toward nominal. With k = 12 and k0 = 10, a small jump gives 9.6
      // + 2 = 11.6 and a large one 7.2 + 4 = 11.2.
      k = jump <= small ? 0.8f * k + 0.2f * k0 : 0.6f * k + 0.4f * k0;
      storeLensK(m, high, k);
    }
    // Remembers that the event has been handled. While the flag stays set, the remaining curves
    // and later calls skip the blend; a lookup with the flag clear arms it again.
    m.nucshutter_status = m.bNUCShutter != 0 ? 1 : 0;
  }
  return k;
}

struct FocusWeights {
  float lo;
  float up;
  bool lowerCurves;  // curves 0 and 1 take part
  bool upperCurves;  // curves 2 and 3 take part
};

// Gear g stands for the stretch between breakpoints g - 1 and g. With breakpoints 20 and 30 and a
// focus temperature of 24, the lower pair weighs 0.6 and the upper 0.4. Gear 0 uses the upper pair
// alone. The weights add up to 1.
FocusWeights focusWeights(const MeasureTempParam& m, const ParaConfig& c) {
  const int n = std::min<int>(c.focusLength, kMaxFocusPoints);
  const int g = m.ucFocusGear;
  if (g == 0) return {0.0f, 1.0f, false, true};
  // A gear beyond the last breakpoint counts as the last one.
  if (g >= n) return {1.0f, 0.0f, true, false};
  const float dHi = c.focusArray[g] - m.fRealTimeFocusTemp;
  const float dLo = m.fRealTimeFocusTemp - c.focusArray[g - 1];
  const float span = dLo + dHi;
  // Equal neighbouring breakpoints: both curve pairs weigh the same.
  if (span == 0.0f) return {0.5f, 0.5f, true, true};
  return {1.0f - dLo / span, 1.0f - dHi / span, true, true};
}

struct DistanceWeights {
  double nearW;
  double farW;
};

// With distances 1 and 3 and a target at 1.5, near weighs 0.75 and far 0.25. Past the two early
// returns the distance lies strictly between them, so the sum s is above zero.
DistanceWeights distanceWeights(const MeasureTempParam& m, const ParaConfig& c) {
  const float d = m.fRealDistance;
  const float nearD = c.distanceArray[0];
  const float farD = c.distanceArray[1];
  if (nearD >= d) return {1.0, 0.0};
  if (d >= farD) return {0.0, 1.0};
  const double toNear = static_cast<double>(d) - nearD;
  const double toFar = static_cast<double>(farD) - d;
  const double s = toNear + toFar;
  return {1.0 - toNear / s, 1.0 - toFar / s};
}

}  // namespace

// A count of 4004 gives 1001 and a count of 10 gives 0. Callers treat 0 as a refusal before they
// compute any curve offset.
int32_t curveLengthOfCount(int32_t count) {
  if (count < kCurves || count % kCurves != 0) return 0;
  return count / kCurves;
}

float CurveLookup(int16_t y16, const uint16_t* curve, int32_t length, bool high, bool far, CurveVariant variant,
                  MeasureTempParam& m, const ParaConfig& config) {
  if (curve == nullptr || length <= 0) return kCurveRefusedTemp;

  const float shutterTemp = usesCurrentShutterTemp(variant) ? m.fCurrentShutterTemp : m.fRealTimeShutterTemp;
  // Position of the shutter temperature on the curve, in tenths above the minimum: 25.5 with a
  // minimum of -20 gives 455.
  const int32_t j = trunc32f(10.0f * shutterTemp - 10.0f * config.fMinTemp);
  const float gain = far ? m.fFarKf : m.fNearKf;
  const float offset = far ? m.fFarB : m.fNearB;

  int16_t y = y16;
  if (m.bLensCorrection != 0) {
    const float k = lensCoefficient(variant, high, m);
    // Lens drift comes off first and the result is narrowed to 16 bits before the shutter term is
    // added.
    y = wrap16(trunc32f(y16 - (m.fRealTimeLensTemp - m.fCurrentLensTemp) * k));
  }
  if (m.bShutterCorrection != 0) {
    y = wrap16(trunc32f(y + (m.fRealTimeShutterTemp - m.fOrinalShutterTemp) * shutterCoefficient(m, high)));
  }

  const int32_t base = shutterIndexBase(curve, length, j);
  // The reading is relative to the shutter, so the level of the shutter temperature is added to
  // reach the absolute levels of the curve.
  const int32_t level = trunc32f(y * gain + static_cast<float>(base));

  int32_t p;
  if (level < curve[0]) {
    p = 0;
  } else if (level >= curve[length - 1]) {
    // A level at or above the last entry gives the full length, one step past the last entry. The
    // search follows the same rule: in 100, 110, 120 a level of 110 gives index 2, not 1.
    p = length;
  } else {
    // First entry above the level; entries ascend.
    p = static_cast<int32_t>(std::upper_bound(curve, curve + length, level,
                                              [](int32_t v, uint16_t e) { return v < static_cast<int32_t>(e); }) -
                             curve);
  }
  return static_cast<float>(p / 10.0 + static_cast<double>(config.fMinTemp) + static_cast<double>(offset));
}

float CurveToTemperature(int16_t y16, const uint16_t* table, int32_t count, bool high, CurveVariant variant,
                         MeasureTempParam& m, const ParaConfig& config) {
  const int32_t length = curveLengthOfCount(count);
  if (table == nullptr || length == 0) return kCurveRefusedTemp;

  // Every listed lookup runs, in curve order, for its write-backs.
  const FocusWeights fw = focusWeights(m, config);
  float t[kCurves] = {0.0f, 0.0f, 0.0f, 0.0f};
  for (int s = 0; s < kCurves; ++s) {
    // A curve pair that is left out has weight 0, so its zero entries do not affect the blend.
    if (!(s < 2 ? fw.lowerCurves : fw.upperCurves)) continue;
    t[s] = CurveLookup(y16, table + static_cast<ptrdiff_t>(s) * length, length, high, (s & 1) != 0, variant, m,
                       config);
  }

  float temp;
  if (m.bDistanceCompensate == 1) {
    const DistanceWeights dw = distanceWeights(m, config);
    temp = static_cast<float>(dw.farW * (fw.up * t[3] + fw.lo * t[1]) + dw.nearW * (fw.up * t[2] + fw.lo * t[0]));
  } else {
    // Without distance compensation only the near curves count, although the far ones were looked
    // up as well.
    temp = fw.lo * t[0] + fw.up * t[2];
  }

  const float e = config.fEmissivity;
  if (static_cast<double>(e) <= 0.98 && m.bEmissCorrection != 0) {
    if (variant == CurveVariant::Radiance) {
      // The radiance functions take tenths of a degree and emissivity in percent, hence the
      // factors 10 and 100.
      const uint16_t background = levelOfTemp(trunc32f(10.0f * config.fReflectivity));
      temp = 0.1f * unblendTempSmooth(trunc32f(10.0f * temp), background, trunc32f(100.0f * e));
    } else {
      const double ed = e;
      const double td = temp;
      // With e = 0.95 and 30 degrees the polynomial gives about 31.68. A reflected temperature of
      // 20 then takes off 0.05 / 0.95 * 20, about 1.05, leaving 30.63.
      temp = static_cast<float>((1.744737 - 0.750542 * ed) * td + (0.0001988507 * ed - 0.0001762534) * td * td +
                                (4.750041 - 4.247635 * ed));
      if (static_cast<double>(e) >= 0.9) temp = temp - (1.0f - e) / e * config.fReflectivity;
    }
  }

  const float tau = config.fTransmittance;
  // A transmittance outside the open range 0.5 to 1 is ignored. At 0.8, 30 degrees become 37.5.
  if (tau > 0.5f && tau < 1.0f && m.bTranssCorrection != 0) temp = temp / tau;
  return temp;
}

int32_t TemperatureToCurve(float temp, const uint16_t* table, int32_t count, bool high, CurveVariant variant,
                           const MeasureTempParam& m, const ParaConfig& config) {
  const int32_t length = curveLengthOfCount(count);
  if (table == nullptr || length == 0) return kCurveRefusedY16;

  // Only the fixed-coefficient variant has a reverse of its own.
  const bool fixed = variant == CurveVariant::FixedCoefficient;
  float t = temp;
  if (fixed) {
    const float tau = config.fTransmittance;
    // Transmittance was applied last in the forward direction, so it is undone first.
    if (tau > 0.5f && tau < 1.0f && m.bTranssCorrection != 0) t = t * tau;
    const float e = config.fEmissivity;
    if (static_cast<double>(e) <= 0.98 && m.bEmissCorrection != 0) {
      const double ed = e;
      const double q2 = 0.0001988507 * ed - 0.0001762534;
      const double q1 = 1.744737 - 0.750542 * ed;
      const double q0 = 4.750041 - 4.247635 * ed;
      // Puts back the reflected part, which the forward path subtracts from emissivity 0.9 upward;
      // the polynomial is then solved for its input.
      const double u = ed >= 0.9 ? t + (1.0 - ed) / ed * config.fReflectivity : static_cast<double>(t);
      const double disc = q1 * q1 - 4.0 * q2 * (q0 - u);
      // No real root: the temperature is taken as it is.
      if (disc >= 0.0) t = static_cast<float>((std::sqrt(disc) - q1) / (2.0 * q2));
    }
  }

  const float shutterTemp = fixed ? m.fRealTimeShutterTemp : m.fCurrentShutterTemp;
  const int32_t j = trunc32f(10.0f * (shutterTemp - config.fMinTemp));
  const float g = shutterCoefficient(m, high);
  // The coefficient is read as the last lookup left it; no new estimate is made here.
  const float k = fixed ? initialLensK(m, high) : currentLensK(m, high);
  const float shutterDelta = m.fRealTimeShutterTemp - m.fOrinalShutterTemp;
  const float lensDelta = m.fRealTimeLensTemp - m.fCurrentLensTemp;

  int16_t y[kCurves];
  for (int s = 0; s < kCurves; ++s) {
    const uint16_t* curve = table + static_cast<ptrdiff_t>(s) * length;
    const bool far = (s & 1) != 0;
    const float gain = far ? m.fFarKf : m.fNearKf;
    const float offset = far ? m.fFarB : m.fNearB;

    // With 25 degrees, a minimum of -20 and no offset the index is 450.
    const uint16_t i = static_cast<uint16_t>(trunc32f(10.0f * (t - config.fMinTemp - offset)));
    const int32_t level = i < length ? curve[i] : kBeyondCurveLevel;
    int16_t d = wrap16(level - shutterIndexBase(curve, length, j));
    if (m.bShutterCorrection != 0) {
      // The shutter term is handled before the lens term, the opposite order to CurveLookup.
      d = wrap16(trunc32f(fixed ? d - shutterDelta * g : d + shutterDelta * g));
    }
    if (m.bLensCorrection != 0) {
      d = wrap16(trunc32f(fixed ? d + lensDelta * k : d - lensDelta * k));
    }
    y[s] = wrap16(trunc32f(d / gain));
  }

  const FocusWeights fw = focusWeights(m, config);
  if (m.bDistanceCompensate == 1) {
    const DistanceWeights dw = distanceWeights(m, config);
    // Each distance is blended over focus and narrowed to 16 bits before the two are weighed
    // against each other.
    const int16_t farY = wrap16(trunc32f(y[3] * fw.up + y[1] * fw.lo));
    const int16_t nearY = wrap16(trunc32f(y[2] * fw.up + y[0] * fw.lo));
    return trunc32(farY * dw.farW + nearY * dw.nearW);
  }
  return trunc32f(y[2] * fw.up + y[0] * fw.lo);
}
