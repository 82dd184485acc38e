/*
 * Converts between raw pixel values and temperatures through a calibration curve, for two families
 * of measure object. A pixel is scaled to a curve index, the entry read there is taken as tenths
 * of a degree, and distance and emissivity corrections follow. The two toY16 functions go the
 * other way, removing the corrections before they search the curve for an index. applyParameters
 * sets up the curve state from the parameter block, so it has to run after the block and curve are
 * stored and before a conversion.
 */
#include "mozel_nvx_measure.h"

#include <cmath>

#include "numeric.h"
#include "radiance_table.h"

namespace {
// Keeps the low 32 bits, so a difference taken in 64 bits wraps around instead of overflowing
// signed arithmetic: 2147483648 becomes -2147483648.
int32_t wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }
}  // namespace

// ---- MozelMeasure ------------------------------------------------------------------------

void MozelMeasure::applyParameters() {
  if (paramBlock() == nullptr) return;
  // Both words are in hundredths: 2500 and 2300 give 25.0 - 23.0 = 2.0 as the polynomial's input.
  const float x = word(45) / 100.0f - word(23) / 100.0f;
  setWord(kWordOffset1, trunc32f(ambientPolynomial(x)));
  setWord(kWordOffset2, linearWord12(static_cast<float>(wrap32(int64_t{word(46)} - word(47))) / 100.0f));
  applyScaledCurve(word(kWordCurveReference) / 10);
  // Zero stands for "not set yet". Once a nonzero index is stored, later calls keep it and skip
  // the search; a negative search result is dropped and leaves the field at zero.
  if (secondCurveOffset_ == 0) {
    const int32_t first = firstIndexAbove(word(kWordReferenceTemp) / 10);
    if (first >= 0) secondCurveOffset_ = first;
  }
}

float MozelMeasure::y16ToTemp(int16_t y16, float emissivity, float distance, int32_t, float reflectTemp) {
  if (curveMissing()) return kNoTemp;
  // The two scalings are truncated one after the other, so they can't be merged into one product.
  // With both factors 0.5, pixel 1001 gives 500 and then curve index 250.
  const int16_t i = wrap16(trunc32f(y16 * curveStepValue_));
  const int16_t j = wrap16(trunc32f(i * curveScale_));
  float t = curveAt(j) / 10.0f;
  t = distanceCorrect(t, distance);
  t = emissivityCorrect(t, emissivity, reflectTemp);
  return word(kWordTempOffset) / 100.0f + t;
}

// Emissivity is removed before distance because y16ToTemp applies them in the opposite order. The
// factor 10 brings the target to the tenths held in the curve.
int16_t MozelMeasure::toY16(float temp, float emissivity, float distance, float reflectTemp, bool fromLowEnd) {
  if (curveMissing()) return kNoY16;
  const float target = distanceUncorrect(emissivityUncorrect(temp, emissivity, reflectTemp), distance) * 10.0f;
  int32_t index = searchCurve(target, fromLowEnd);
  // Only the search with fromLowEnd false gets a further distance step on the index itself.
  if (!fromLowEnd) index = wrap16(distanceUncorrectIndex(wrap16(index), distance));
  // Divides by the scale first and the step second, the reverse of y16ToTemp. With both at 0.5,
  // index 250 gives 500 and then 1000, so pixel 1001 comes back as 1000.
  const int32_t unscaled = trunc32f(static_cast<float>(index) / curveScale_);
  return wrap16(trunc32f(static_cast<float>(unscaled) / curveStepValue_));
}

int16_t MozelMeasure::tempToY16(float t, float e, float d, int32_t, float r) { return toY16(t, e, d, r, true); }

int16_t MozelMeasure::tempToY16Reverse(float t, float e, float d, int32_t, float r) {
  return toY16(t, e, d, r, false);
}

// ---- NVX ---------------------------------------------------------------------------------

NVX412Measure::~NVX412Measure() = default;
NVX652Measure::~NVX652Measure() = default;

void nvxMeasure::applyParameters() {
  if (paramBlock() == nullptr) return;
  applyClassicCurve(word(kWordCurveReference));
}

// The stored step belongs to the humidity in the parameter block; another humidity gets a step
// computed for this call, and the stored one stays as it is.
float nvxMeasure::stepFor(int32_t humidity) const {
  return humidity == word(kWordHumidity) ? curveStepValue_ : curveStep(humidity, 0.98f);
}

// Each word is cut to a signed 16-bit value before subtracting, so 65535 counts as -1. y16ToTemp
// adds this shift and toY16 takes it off again.
int32_t nvxMeasure::y16Shift() const {
  return int32_t{wrap16(word(y16OffsetWord_))} - wrap16(word(kWordOffset2)) - wrap16(word(kWordOffset1));
}

// Returns false and leaves reference unwritten for modes other than 1 and 2; the callers then skip
// the lens step.
bool nvxMeasure::lensReference(int32_t mode, float& reference) const {
  if (mode != 1 && mode != 2) return false;
  reference = mode == 1 ? 3.0f : 23.0f;
  return true;
}

// Subtracts an error that grows with the lens offset c. With c = 2, a = 0.1 and b = 0.01, a
// reading of 100 becomes 100 - 2 * (1 + 0.1) = 97.8.
float nvxMeasure::lensCorrect(float temp) const {
  float q = 0.0f;
  if (!lensReference(word(33), q)) return temp;
  const float c = word(134) / 10.0f - q;
  const float a = word(23) / 10000.0f;
  const float b = word(lensSlopeWord_) / 10000.0f;
  return temp - c * (b * temp + a);
}

float nvxMeasure::lensUncorrect(float temp) const {
  float q = 0.0f;
  if (!lensReference(word(33), q)) return temp;  // no lens correction in other modes
  const float c = word(134) / 10.0f - q;
  const float a = word(23) / 10000.0f;
  const float b = word(lensSlopeWord_) / 10000.0f;
  const float denominator = 1.0f - b * c;
  // A slope that cancels the denominator leaves the temperature as it is.
  if (denominator == 0.0f) return temp;
  // Solves the lensCorrect formula for its input: with c = 2, a = 0.1 and b = 0.01, 97.8 gives
  // (97.8 + 0.2) / 0.98 = 100.
  return (temp + a * c) / denominator;
}

namespace {
struct NvxDistance {
  double a, b, c;
};

NvxDistance nvxDistance(const MeasureParamBlock& p, double d) {
  NvxDistance k;
  k.a = p.w[14] / 1e10 * d * d + p.w[15] / 1e9 * d + p.w[16] / 1e7;
  k.b = p.w[17] / 1e5 * d * d + p.w[18] / 1e5 * d + p.w[19] / 1e4;
  k.c = p.w[131] / 1000.0 * d * d + p.w[132] / 100.0 * d + p.w[133] / 100.0;
  return k;
}
}  // namespace

float nvxMeasure::distanceForward(float temp, float distance) const {
  const NvxDistance k = nvxDistance(*paramBlock(), distance);
  // Zero for both a and b means no distance correction. Without this exit each temperature would
  // collapse to the same constant.
  if (k.a == 0.0 && k.b == 0.0) return temp;
  const double x = temp + 273.5;
  return static_cast<float>((k.a * x * x + k.b * x + k.c) / 10.0 - 273.5);
}

float nvxMeasure::distanceInverse(float temp, float distance) const {
  const NvxDistance k = nvxDistance(*paramBlock(), distance);
  const double x = (temp + 273.5) * 10.0;
  if (k.a == 0.0) {
    if (k.b == 0.0) return temp;
    return static_cast<float>((x - k.c) / k.b - 273.5);
  }
  // Discriminant of a*x*x + b*x + c = x', where x' is the corrected value in tenths; the factor 10
  // above undoes the division in distanceForward.
  const double discriminant = 4.0 * k.a * x + k.b * k.b - 4.0 * k.a * k.c;
  // No real root: the temperature is left as it is.
  if (discriminant < 0.0) return temp;
  const float root = static_cast<float>((std::sqrt(discriminant) - k.b) / k.a * 0.5);
  return static_cast<float>(root - 273.5);
}

uint16_t nvxMeasure::reflectionLevel(float reflectTemp) {
  // A value of -1000 or less asks for the reflected temperature of the parameter block, stored in
  // tenths.
  if (reflectTemp <= -1000.0f) reflectTemp = word(kWordReflectTemp) / 10.0f;
  return reflectionIndex(trunc32f(reflectTemp * 10.0f));
}

bool nvxMeasure::cannotConvert() const {
  // With emptyCurveLookup_ set, an empty curve is let through, and the two forward conversions use
  // -1.0 in place of a curve reading.
  return paramBlock() == nullptr || (curve().empty() && !emptyCurveLookup_);
}

float nvxMeasure::y16ToTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp) {
  if (cannotConvert()) return kNoTemp;
  const int16_t v = wrap16(int32_t{y16} + y16Shift());
  // The sum is made in 64 bits, so adding the offset can't overflow before the curve lookup.
  const int64_t index = int64_t{trunc32f(v * stepFor(humidity))} + curveOffset_;
  const float lookup = curve().empty() ? -1.0f : curveAt(index) / 10.0f;
  float t = lookup - word(35) / 100.0f;
  t = distanceForward(t, distance);
  const uint16_t level = reflectionLevel(reflectTemp);
  t = unblendTempSmooth(trunc32f(t * 10.0f), level, trunc32f(emissivity * 100.0f)) / 10.0f;
  return lensCorrect(t);
}

// Reads the curve alone: no pixel shift, distance, emissivity or lens step, so the result differs
// from y16ToTemp even for neutral corrections when the shift is nonzero.
float nvxMeasure::y16ToCurveTemp(int16_t y16, float, float, int32_t humidity, float) {
  if (cannotConvert()) return kNoTemp;
  if (curve().empty()) return -1.0f;
  const int64_t index = int64_t{trunc32f(y16 * stepFor(humidity))} + curveOffset_;
  return curveAt(index) / 10.0f;
}

int16_t nvxMeasure::toY16(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp,
                          bool fromLowEnd) {
  if (curveMissing()) return kNoY16;
  float t = lensUncorrect(temp);
  const uint16_t level = reflectionLevel(reflectTemp);
  // blendTemp works on whole table levels, while y16ToTemp uses the interpolating unblend, so a
  // round trip need not return exactly the same pixel.
  t = blendTemp(trunc32f(t * 10.0f), level, trunc32f(emissivity * 100.0f)) / 10.0f;
  t = distanceInverse(t, distance);
  const int32_t target = trunc32f((t + word(35) / 100.0f) * 10.0f);
  const int32_t index = searchCurve(static_cast<float>(target), fromLowEnd);
  const int64_t y = int64_t{trunc32f(static_cast<float>(index - curveOffset_) / stepFor(humidity))} - y16Shift();
  // Limits the result instead of wrapping it: 40000 becomes 32767, where a plain cast would give
  // -25536.
  return static_cast<int16_t>(y < -32768 ? -32768 : (y > 32767 ? 32767 : y));
}

int16_t nvxMeasure::tempToY16(float t, float e, float d, int32_t h, float r) { return toY16(t, e, d, h, r, true); }

int16_t nvxMeasure::tempToY16Reverse(float t, float e, float d, int32_t h, float r) {
  return toY16(t, e, d, h, r, false);
}
