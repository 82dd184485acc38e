// WN652NH model: curve lookup followed by its own distance, emissivity and window steps, all
// on the parameter block last applied.
#include "curve_converters.h"

#include <cmath>
#include <cstring>

#include "numeric.h"
#include "radiance_table.h"

namespace {
int32_t wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }
}  // namespace

// Conversions and the first change test in applyParameters read this block, so it needs defined
// contents before any block has been applied.
WN652NHMeasure::WN652NHMeasure() {
  std::memset(&appliedBlock_, 0, sizeof appliedBlock_);
  appliedBlock_.w[155] = appliedBlock_.w[156] = appliedBlock_.w[157] = 2300;
  appliedBlock_.w[162] = 100;
  appliedBlock_.w[179] = 8;
}

void WN652NHMeasure::applyParameters() {
  const MeasureParamBlock* stored = paramBlock();
  if (stored == nullptr) return;
  // The comparisons must come before the copy below, which overwrites the old values they test
  // against.
  if (stored->w[kWordReflectTemp] != applied(kWordReflectTemp)) reflectionChanged_ = 1;
  if (stored->w[22] != applied(22)) windowChanged_ = 1;
  appliedBlock_ = *stored;

  const int32_t reference = applied(kWordCurveReference);
  const std::vector<int16_t>& c = curve();
  int32_t low = firstIndexAbove(reference);
  if (low < 0) low = 0;
  // If no entry from index 1 up is below the reference, the previous offset stands in for this
  // end.
  int32_t high = curveOffset_;
  for (int32_t i = curveCount() - 1; i >= 1; --i) {
    if (c[static_cast<size_t>(i)] < reference) {
      high = i;
      break;
    }
  }
  // Takes the middle of a run of equal entries. With the reference at indexes 100 and 101, low is
  // 102 and high is 99, so the offset is 201 / 2 = 100.
  curveOffset_ = static_cast<int32_t>((int64_t{high} + low) / 2);

  if (reflectionChanged_) {
    // The level is kept so that conversions need no lookup for the block's own reflected
    // temperature.
    cachedRadianceIndex_ = levelOfTemp(applied(kWordReflectTemp));
    reflectionChanged_ = 0;
  }
  if (windowChanged_) {
    windowRadianceIndex_ = levelOfTemp(applied(22));
    windowChanged_ = 0;
  }
}

float WN652NHMeasure::distanceForward(float temp, float distance) const {
  const double a = applied(14) / 1e9 * distance + applied(15) / 1e9;
  const double b = applied(16) / 1e6 * distance + applied(17) / 1e6;
  const double c = applied(18) / 1000.0 * distance + applied(19) / 1000.0;
  // With no square or linear term the formula would return a constant, so the temperature passes
  // through instead.
  if (a == 0.0 && b == 0.0) return temp;
  const double x = temp + 273.5;
  const float r = static_cast<float>(a * x * x + b * x + c);
  // The quadratic yields tenths on the shifted scale. With b = 10 and the other terms 0, 26.5
  // becomes 300, then 3000, and comes back as 26.5.
  return static_cast<float>(r / 10.0 - 273.5);
}

float WN652NHMeasure::distanceInverse(float temp, float distance) const {
  if (!(distance > 0.0f)) return temp;
  const double d = distance;
  const double a = applied(14) / 1e10 * d * d + applied(15) / 1e9 * d + applied(16) / 1e7;
  const double b = applied(17) / 1e5 * d * d + applied(18) / 1e5 * d + applied(19) / 1e4;
  const double c = applied(131) / 1000.0 * d * d + applied(132) / 100.0 * d + applied(133) / 100.0;
  // The right-hand side of a * x * x + b * x + c = X, in tenths on the shifted scale; the rest
  // solves it for x.
  const double X = (temp + 273.5) * 10.0;
  // The root formula divides by a, so a zero square term needs the linear solution.
  if (a == 0.0) {
    if (b == 0.0) return temp;
    return static_cast<float>((X - c) / b - 273.5);
  }
  const float root = static_cast<float>((std::sqrt(4.0 * a * X + b * b - 4.0 * a * c) - b) / a * 0.5);
  return static_cast<float>(root - 273.5);
}

uint16_t WN652NHMeasure::reflectionLevel(float reflectTemp) const {
  // A value of -1000 or less selects the reflected temperature of the applied block.
  if (reflectTemp <= -1000.0f) reflectTemp = applied(kWordReflectTemp) / 10.0f;
  const int32_t key = trunc32f(reflectTemp * 10.0f);
  // The cached level is valid for exactly the applied word; any other temperature is looked up
  // again.
  return key == applied(kWordReflectTemp) ? cachedRadianceIndex_ : levelOfTemp(key);
}

float WN652NHMeasure::emissivityForward(float temp, float emissivity, float reflectTemp) const {
  const uint16_t level = reflectionLevel(reflectTemp);
  return unblendTempSmooth(trunc32f(temp * 10.0f), level, trunc32f(emissivity * 100.0f)) / 10.0f;
}

float WN652NHMeasure::emissivityInverse(float temp, float emissivity, float reflectTemp) const {
  const uint16_t level = reflectionLevel(reflectTemp);
  return blendTempSmooth(trunc32f(temp * 10.0f), level, trunc32f(emissivity * 100.0f)) / 10.0f;
}

float WN652NHMeasure::windowForward(float temp) const {
  // The correction grows with temperature and with the reference's distance from 3 or 23 degrees.
  // With switch 1, reference word 330 and words 21 and 23 at 100 and 200, 30 degrees gives k =
  // 0.32 and 30 - 10 * 0.32 = 26.8.
  const float k = applied(21) / 10000.0f * temp + applied(23) / 10000.0f;
  switch (applied(kWordY16OffsetSwitch)) {
    case 0: return temp - (applied(kWordReferenceTemp) / 10.0f - 3.0f) * k;
    case 1: return temp - (applied(kWordReferenceTemp) / 10.0f - 23.0f) * k;
    default: return temp;
  }
}

float WN652NHMeasure::windowInverse(float temp) const {
  float v;
  switch (applied(kWordY16OffsetSwitch)) {
    case 0: v = applied(kWordReferenceTemp) / 10.0f - 3.0f; break;
    case 1: v = applied(kWordReferenceTemp) / 10.0f - 23.0f; break;
    default: return 0.0f;
  }
  // Solves the forward formula for its input: (26.8 + 0.2) / (1 - 0.1) = 30.
  return (temp + applied(23) / 10000.0f * v) / (1.0f - applied(21) / 10000.0f * v);
}

float WN652NHMeasure::toTemp(int16_t y16, float emissivity, float distance, float reflectTemp) {
  if (curveMissing()) return kNoTemp;
  const int16_t v = wrap16(wrap32(int64_t{y16} + applied(kWordY16Offset) - applied(kWordOffset2) -
                                  applied(kWordOffset1)));
  // The divisor is negative and the step is subtracted below, so a positive coefficient moves up
  // the curve. Coefficient 50 and v = 200 give a step of -100, hence index offset + 100.
  const int32_t step = trunc32f(v * (applied(kWordCurveStepCoeff) / -100.0f));
  float t = curveAt(int64_t{curveOffset_} - step) / 10.0f + applied(35) / 100.0f;
  t = distanceForward(t, distance);
  t = emissivityForward(t, emissivity, reflectTemp);
  t = windowForward(t);
  const int32_t windowEmissivity = wrap32(int64_t{applied(137)} * 100);
  // The window is treated as a second emissivity step, with its own cached level and word 137 as
  // emissivity.
  return unblendTempSmooth(trunc32f(t * 10.0f), windowRadianceIndex_, windowEmissivity) / 10.0f;
}

int16_t WN652NHMeasure::toY16(float temp, float emissivity, float distance, float reflectTemp) {
  if (curveMissing()) return kNoY16;
  const int32_t windowEmissivity = wrap32(int64_t{applied(137)} * 100);
  // The steps of toTemp are undone from last to first, beginning with the window.
  float t = blendTempSmooth(trunc32f(temp * 10.0f), windowRadianceIndex_, windowEmissivity) / 10.0f;
  t = windowInverse(t);
  t = emissivityInverse(t, emissivity, reflectTemp);
  t = distanceInverse(t, distance);
  const int32_t target = trunc32f((t - applied(35) / 100.0f) * 10.0f);

  const std::vector<int16_t>& c = curve();
  const int32_t count = curveCount();
  // The two searches bracket the target: high is the last entry not above it, low the first not
  // below it. If a search finds nothing, it falls back to index 0 or the last index.
  int32_t high = 0;
  for (int32_t j = count - 1; j >= 0; --j) {
    if (c[static_cast<size_t>(j)] <= target) {
      high = j;
      break;
    }
  }
  int32_t low = count - 1;
  for (int32_t j = 0; j < count; ++j) {
    if (c[static_cast<size_t>(j)] >= target) {
      low = j;
      break;
    }
  }
  const double factor = applied(kWordCurveStepCoeff) / -100.0;
  auto y16Of = [&](int32_t j) {
    // Undoes the step of toTemp: 100 entries above the offset at factor -0.5 is -200 steps, which
    // adds 200 to the Y16.
    const int32_t steps = trunc32((int64_t{j} - curveOffset_) / factor);
    return clamp16(wrap32(int64_t{applied(kWordOffset1)} - steps + applied(kWordOffset2)));
  };
  // Averaging both ends gives the middle of a flat stretch or of a gap. Both values are clamped to
  // 16 bits, so the sum fits in 32.
  const int32_t sum = int32_t{y16Of(low)} + y16Of(high);
  return wrap16(wrap32(int64_t{sum / 2} - applied(kWordY16Offset)));
}

float WN652NHMeasure::y16ToTemp(int16_t y16, float e, float d, int32_t, float r) { return toTemp(y16, e, d, r); }

// This model has no separate curve temperature; the full conversion is returned.
float WN652NHMeasure::y16ToCurveTemp(int16_t y16, float e, float d, int32_t, float r) { return toTemp(y16, e, d, r); }

int16_t WN652NHMeasure::tempToY16(float t, float e, float d, int32_t, float r) { return toY16(t, e, d, r); }

// The search already looks from both ends, so both directions share one result.
int16_t WN652NHMeasure::tempToY16Reverse(float t, float e, float d, int32_t, float r) { return toY16(t, e, d, r); }
