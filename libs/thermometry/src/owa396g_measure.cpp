/*
 * Converts pixels to temperatures and back with a detector model whose coefficients come from the
 * parameter block. applyParameters caches those coefficients and the reference index for
 * y16ToTemp, so it must run again after the block or curve changes; toY16 computes its own set on
 * each call. Emissivity, distance, humidity and reflected temperature are read from the block, and
 * the arguments of the same meaning are ignored. Both directions share the range check, the
 * atmosphere polynomial and the cached reflected level.
 */
#include "owa396g_measure.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "numeric.h"
#include "radiance_table.h"

namespace {

// Highest curve index in use: entries beyond the first 16384 are ignored, and a shorter curve ends
// at its own size.
constexpr int32_t kLastIndex = 16383;

int32_t wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }

}  // namespace

OWa396GMeasure::~OWa396GMeasure() = default;

// squareScale divides only the square term inside c3, so c3 depends on the scale the caller
// passes.
OWa396GMeasure::Coefficients OWa396GMeasure::coefficients(double squareScale) const {
  Coefficients k;
  k.c0 = word(155);
  const float s1 = static_cast<float>(word(156)) / 100.0f;
  const float s2 = static_cast<float>(word(157)) / 100.0f;
  const float s3 = static_cast<float>(word(158)) / 100.0f;
  const float s5 = static_cast<float>(word(160)) / 100.0f;
  k.s3 = s3;

  const double s3d = s3;
  k.c1 = word(21) / 1000.0 * (s3d * s3d) + word(22) / 100.0 * s3d + word(28);
  // The pixel value that y16ToTemp subtracts first. With s1 = 25, s2 = 24, word 34 = 50 and word
  // 20 = 8000 it is 50 * 1 + 8000 = 8050.
  k.c2 = static_cast<float>(word(34)) * (s1 - s2) + static_cast<float>(word(20));

  const double h = static_cast<float>(s3 - s5);
  const double g = static_cast<float>(s2 - s3);
  k.c3 = (word(140) * (h * h) / squareScale + word(141) * h / 10000.0 + word(142) / 1000.0) * word(138) * g / 10.0;

  k.c4 = word(143) * k.c0 / 1e6 + word(153) / 1000.0 - k.c0 * k.c0 * word(144) / 1e10;
  k.c5 = word(152) / 10000.0 * word(13) / 100.0;
  return k;
}

// Finds the first curve entry that reaches s3 in tenths, so 23.0 looks for 230 or more. The result
// 0 means either a match at the first entry or no match.
int32_t OWa396GMeasure::referenceIndex(float s3) const {
  const std::vector<int16_t>& c = curve();
  const float reference = 10.0f * s3;
  const int32_t end = static_cast<int32_t>(std::min<size_t>(c.size(), kLastIndex + 1));
  for (int32_t i = 0; i < end; ++i) {
    if (static_cast<float>(c[static_cast<size_t>(i)]) >= reference) return i;
  }
  return 0;
}

double OWa396GMeasure::detectorDivisor(double c0, double c4) const {
  // c0 is in hundredths and word 154 in whole units: 2300 is compared as 23. The result can be
  // zero, which y16ToTemp tests before dividing.
  return word(154) > c0 / 100.0 ? c4 : c4 - word(145) / 100.0;
}

OWa396GMeasure::Atmosphere OWa396GMeasure::atmosphere() const {
  // The distance word is in tenths, so 50 means 5.0; each coefficient is linear in it.
  const double d = word(kWordDistance) / 10.0;
  Atmosphere k;
  k.a = word(kWordDistA1) / 1e8 * d + word(kWordDistA0) / 1e8;
  k.b = word(kWordDistB1) / 1e5 * d + word(kWordDistB0) / 1e4;
  k.c = word(kWordDistC1) / 1000.0 * d + word(kWordDistC0) / 100.0;
  return k;
}

bool OWa396GMeasure::parametersInRange() const {
  const int32_t emissivity = word(kWordEmissivity);
  const int32_t distance = word(kWordDistance);
  const int32_t reflect = word(kWordReflectTemp);
  // The unsigned cast rejects a negative humidity with the same comparison, since -1 turns into
  // 4294967295. In tenths, distance may run from 0.5 to 500 and reflected temperature from -40 to
  // 2000.
  return emissivity >= 1 && emissivity <= 100 && static_cast<uint32_t>(word(kWordHumidity)) <= 100u &&
         distance >= 5 && distance <= 5000 && reflect >= -400 && reflect <= 20000;
}

uint16_t OWa396GMeasure::reflectedLevel() {
  const int32_t reflect = word(kWordReflectTemp);
  // Repeats the table search only when the word has changed. The key and level are updated
  // together, so a conversion may write to the object.
  if (reflect != reflectKey_) {
    reflectKey_ = reflect;
    reflectLevel_ = levelOfTemp(reflect);
  }
  return reflectLevel_;
}

void OWa396GMeasure::applyParameters() {
  if (paramBlock() == nullptr || curve().empty()) return;
  const Coefficients k = coefficients(10000.0);
  c0_ = k.c0;
  c1_ = k.c1;
  c2_ = k.c2;
  c3_ = k.c3;
  c4_ = k.c4;
  referenceIndex_ = referenceIndex(k.s3);
  c5_ = k.c5;
}

// Returns 0 when the block or curve is absent, and -1 when a parameter is out of range or the
// divisor is zero.
float OWa396GMeasure::y16ToTemp(int16_t y16, float, float, int32_t, float) {
  if (paramBlock() == nullptr || curve().empty()) return 0.0f;
  if (!parametersInRange()) return -1.0f;
  const uint16_t level = reflectedLevel();
  const double divisor = detectorDivisor(c0_, c4_);
  if (divisor == 0.0) return -1.0f;

  // Detector model to curve index.
  const double humidityScale = 1.0 - (static_cast<uint16_t>(word(kWordHumidity)) - 60) / 5000.0;
  // Turns the pixel into model units; the next lines scale them to curve steps, count from the
  // reference index and apply humidity.
  double x = (y16 - c2_) / divisor + c1_ + c3_;
  x = x * c5_ + referenceIndex_ + word(159);
  x = x * humidityScale;
  const std::vector<int16_t>& c = curve();
  const int64_t last = std::min<int64_t>(kLastIndex, static_cast<int64_t>(c.size()) - 1);
  // Keeps the index within the curve, so the read below stays in bounds.
  const int64_t i = std::max<int64_t>(0, std::min<int64_t>(wrap16(trunc32(x)), last));

  // Atmosphere on tenths of a kelvin.
  const int32_t kelvin = wrap16(trunc32(c[static_cast<size_t>(i)] + 2731.5));
  // Works in tenths of a kelvin with truncation at each stage. With a = 0, b = 1 and c = 0, entry
  // 250 becomes 2981 and then 249, so even a neutral atmosphere can lose a tenth.
  const Atmosphere atm = atmosphere();
  const double k = kelvin;
  const int32_t corrected = wrap16(trunc32(atm.a * (k * k) / 10.0 + atm.b * k + 10.0 * atm.c));
  int32_t t = trunc32(corrected - 2731.5);

  const int32_t emissivity = word(kWordEmissivity);
  if (emissivity <= 98) t = unblendTempSmoothF(t, level, emissivity);

  // A percentage: 50 divides the temperature by 0.5. At 10 or below the divisor is fixed at 0.1,
  // which also avoids a division by zero.
  const int32_t tau = word(137);
  t = tau > 10 ? trunc32(t / (tau / 100.0)) : trunc32(t / 0.1);
  t = wrap16(wrap32(int64_t{t} + static_cast<int16_t>(word(35))));
  return static_cast<float>(t) / 10.0f;
}

float OWa396GMeasure::y16ToCurveTemp(int16_t, float, float, int32_t, float) { return 0.0f; }

int16_t OWa396GMeasure::toY16(float temp) {
  if (paramBlock() == nullptr || curve().empty()) return 0;
  if (!parametersInRange()) return -1;
  const uint16_t level = reflectedLevel();

  // The offset is added last in y16ToTemp, so it comes off first here.
  int32_t t = wrap16(wrap32(int64_t{trunc32f(10.0f * temp)} - static_cast<int16_t>(word(35))));
  const int32_t tau = word(137);
  t = tau != 0 ? trunc32(tau / 100.0 * t) : trunc32(t * 0.001);

  const int32_t emissivity = word(kWordEmissivity);
  if (emissivity <= 98) t = blendTempSmooth(t, level, emissivity);

  // Curve temperature behind the atmospheric quadratic: its root, or the linear solution when
  // the square term is 0. No real root takes the vertex.
  const Atmosphere atm = atmosphere();
  const double aPrime = atm.a / 10.0;
  // Moves the target to the left side of the quadratic. With a = 0, b = 1, c = 0 and t = 250 it is
  // -2981.5, and the linear branch gives 2981.5 kelvin tenths, so the target is 250 again.
  const double cPrime = 10.0 * atm.c - (t + 2731.5);
  double kelvin;
  if (aPrime != 0.0) {
    const double discriminant = std::max(0.0, atm.b * atm.b - 4.0 * aPrime * cPrime);
    kelvin = (std::sqrt(discriminant) - atm.b) / (2.0 * aPrime);
  } else if (atm.b != 0.0) {
    kelvin = -cPrime / atm.b;
  } else {
    return -1;
  }
  const int32_t target = trunc32(kelvin - 2731.5);

  // First entry at or above the target, the last one searched when none is.
  const std::vector<int16_t>& c = curve();
  const int32_t end = static_cast<int32_t>(std::min<size_t>(c.size(), kLastIndex + 1));
  int32_t i = end - 1;
  for (int32_t j = 0; j < end; ++j) {
    if (c[static_cast<size_t>(j)] >= target) {
      i = j;
      break;
    }
  }

  // Humidity 60 is neutral; 80 gives 0.996 and 40 gives 1.004. The 16-bit value is promoted to
  // int, so the difference can go negative.
  const double humidityScale = 1.0 - (static_cast<uint16_t>(word(kWordHumidity)) - 60) / 5000.0;
  const int32_t x = wrap16(trunc32(i / humidityScale));

  const Coefficients k = coefficients(1e6);
  const int32_t reference = referenceIndex(k.s3);
  const double divisor = detectorDivisor(k.c0, k.c4);
  // Both words are divisors below.
  if (word(13) == 0 || word(152) == 0) return -1;
  const double c1 = wrap16(trunc32(k.c1));
  const double steps = static_cast<double>(int64_t{x} - reference - word(159));
  // Undoes the forward steps in reverse order. c5 is word 152 / 10000 * word 13 / 100, hence the
  // two reciprocal factors here.
  double y = (steps * 100.0 / word(13) * 10000.0 / word(152) - c1 - k.c3) * divisor + k.c2;
  // Holds the pixel to at most 16383, the largest 14-bit value.
  if (y >= 16384.0) y = 16383.0;
  return clamp16(trunc32(y));
}

int16_t OWa396GMeasure::tempToY16(float temp, float, float, int32_t, float) { return toY16(temp); }

// The curve is scanned in one direction only, so both reverse conversions give the same result.
int16_t OWa396GMeasure::tempToY16Reverse(float temp, float, float, int32_t, float) { return toY16(temp); }
