// VX429 family: the Y16 value becomes a curve index through the step, the offsets of words 11
// and 12 and the humidity scale; two models add a window quadratic.
#include "curve_converters.h"

#include <cmath>

#include "numeric.h"

namespace {
// Callers add and subtract in 64 bits and wrap here, which avoids the undefined behaviour of
// signed 32-bit overflow.
int32_t wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }

// Three pairs of slope and intercept over the window ratio, for the square, linear and constant
// terms in applyWindow. At ratio 1 they give about 0.0000034, 0.9984 and 0.088, close to no
// change.
const float kVX429BWindow[6] = {0.0008921783f, -0.0008887502f, -1.0423886f, 2.0408347f, 31.831232f, -31.743565f};
const float kVX429CWindow[6] = {1.5428126e-05f, 4.814485e-05f, -0.21289441f, 1.1516185f, 59.940712f, -47.34524f};
}  // namespace

// ---- shared body ---------------------------------------------------------------------------

void scaledCurveMeasure::applyScaledCurve(int32_t reference) {
  curveStepValue_ = static_cast<float>(word(kWordCurveStepCoeff) / 100.0);
  // The scale is 1 at a humidity word of 70 and falls by 0.0002 per unit above it: 120 gives 1 -
  // 50 / 5000 = 0.99.
  curveScale_ = 1.0f - static_cast<float>(wrap32(int64_t{word(kWordHumidity)} - 70)) / 5000.0f;
  // A negative result means that no index was found, and the earlier curve offset is kept.
  const int32_t first = firstIndexAbove(reference);
  if (first >= 0) curveOffset_ = first;
}

// Step first, then the offsets, then the scale; toY16 undoes them in the opposite order. With step
// 0.5, offsets adding up to 100 and scale 0.99, a Y16 of 1020 becomes 510, 610 and then 603.
int16_t scaledCurveMeasure::scaledIndex(int16_t y16) const {
  const int64_t sum =
      int64_t{trunc32f(y16 * curveStepValue_)} + word(kWordOffset2) + word(kWordOffset1) + curveOffset_;
  const int16_t i1 = wrap16(wrap32(sum));
  return wrap16(trunc32f(i1 * curveScale_));
}

float scaledCurveMeasure::ambientPolynomial(float dS) const {
  return word(21) / 100000.0f * dS * dS + word(22) / 1000.0f * dS + static_cast<float>(word(35));
}

// Adds a second quadratic, in the distance of a0 from word 58, to the one in s - a0. Both
// arguments are in degrees, so each caller divides its words by the unit of its model.
int32_t scaledCurveMeasure::ambientWord11(float a0, float s) const {
  const float u = word(58) / 100.0f;
  const float dS = s - a0;
  const float dA = a0 - u;
  return trunc32f(ambientPolynomial(dS) + word(56) / 100000.0f * dA * dA + word(57) / 1000.0f * dA);
}

// With 5.0 as input, word 34 at 200 and word 20 at 30 the result is 5 * 2 + 3 = 13.
int32_t scaledCurveMeasure::linearWord12(float tenths) const {
  return trunc32f(tenths * (word(34) / 100.0f) + word(20) / 10.0f);
}

float scaledCurveMeasure::y16ToTemp(int16_t y16, float emissivity, float distance, int32_t, float reflectTemp) {
  if (curveMissing()) return kNoTemp;
  // Curve entries are tenths of a degree, while the corrections that follow work in degrees.
  float t = curveAt(scaledIndex(y16)) / 10.0f;
  t = distanceCorrect(t, distance);
  t = emissivityCorrect(t, emissivity, reflectTemp);
  t = windowCorrect(t);
  return word(kWordTempOffset) / 10.0f + t;
}

float scaledCurveMeasure::y16ToCurveTemp(int16_t y16, float, float, int32_t, float) {
  if (curveMissing()) return kNoTemp;
  // Returns the curve index itself, not a temperature, and ignores the other arguments.
  return static_cast<float>(scaledIndex(y16));
}

int16_t scaledCurveMeasure::toY16(float temp, float emissivity, float distance, float reflectTemp,
                                  bool fromLowEnd) {
  if (curveMissing()) return kNoY16;
  // The corrections are undone in degrees; the factor 10 brings the result to the tenths stored in
  // the curve.
  const float t = distanceUncorrect(emissivityUncorrect(temp, emissivity, reflectTemp), distance) * 10.0f;
  int32_t j = searchCurve(t, fromLowEnd);
  if (!fromLowEnd) j = distanceUncorrectIndex(wrap16(j), distance);
  // Reverse of scaledIndex. Index 603 at scale 0.99 gives 609, less 100 gives 509, and step 0.5
  // gives 1018: the truncations cost two counts against the 1020 that went in.
  const int32_t unscaled = trunc32f(static_cast<float>(j) / curveScale_);
  const int32_t n = wrap32(int64_t{unscaled} - word(kWordOffset2) - word(kWordOffset1) - curveOffset_);
  return wrap16(trunc32f(static_cast<float>(n) / curveStepValue_));
}

int16_t scaledCurveMeasure::tempToY16(float t, float e, float d, int32_t, float r) { return toY16(t, e, d, r, true); }

int16_t scaledCurveMeasure::tempToY16Reverse(float t, float e, float d, int32_t, float r) {
  return toY16(t, e, d, r, false);
}

// ---- VX429Measure, VX429BHMeasure --------------------------------------------------------

void VX429Measure::applyParameters() {
  if (paramBlock() == nullptr) return;
  applyScaledCurve(word(kWordCurveReference));
  // Word 45 is in tenths and word 23 in hundredths: 300 and 2500 give 30.0 - 25.0 = 5 degrees.
  const float dS = word(45) / 10.0f - word(23) / 100.0f;
  // The computed offsets are stored as words 11 and 12, where scaledIndex and toY16 read them, so
  // values already in those words are replaced.
  setWord(kWordOffset1, trunc32f(ambientPolynomial(dS)));
  setWord(kWordOffset2, linearWord12(static_cast<float>(wrap32(int64_t{word(46)} - word(47))) / 10.0f));
}

void VX429BHMeasure::applyParameters() {
  if (paramBlock() == nullptr) return;
  applyScaledCurve(word(kWordCurveReference));
  const float a0 = word(kWordReferenceTemp) / 10.0f;
  const float s = word(45) / 10.0f;
  setWord(kWordOffset1, ambientWord11(a0, s));
  const double dS = static_cast<double>(s - a0);
  const float g = static_cast<float>(word(59) / 1000.0 * dS * dS + word(60) / 10.0 * dS + word(20) / 10.0);
  // The quadratic g is scaled by word 34 and by the gap between the curve reference and word 45,
  // both in tenths. With g = 2, word 34 at 500, and 300 against 280, the result is 2 * 0.5 * 2 =
  // 2.
  setWord(kWordOffset2,
          trunc32(g * (word(34) / 1000.0) * (word(kWordCurveReference) / 10.0 - word(45) / 10.0)));
}

// ---- window models -------------------------------------------------------------------------

windowCurveMeasure::windowCurveMeasure(const float (&coefficients)[6], int32_t ratioUnit, bool kelvin)
    : windowCoefficients_(new float[6]), ratioUnit_(ratioUnit), kelvin_(kelvin) {
  for (int i = 0; i < 6; ++i) windowCoefficients_[i] = coefficients[i];
}

void windowCurveMeasure::applyWindow() {
  // A ratio word of 0 counts as unset and becomes the full unit. The ratio is then exactly 1, and
  // windowCorrect leaves temperatures alone.
  if (word(kWordWindowRatio) == 0) setWord(kWordWindowRatio, ratioUnit_);
  const float* k = windowCoefficients_.get();
  windowRatio_ = word(kWordWindowRatio) / static_cast<float>(ratioUnit_);
  windowA_ = windowRatio_ * k[0] + k[1];
  windowB_ = windowRatio_ * k[2] + k[3];
  windowC_ = windowRatio_ * k[4] + k[5];
}

float windowCurveMeasure::windowCorrect(float temp) const {
  // The quadratic applies below ratio 1 only.
  if (!(windowRatio_ < 1.0f)) return temp;
  if (!kelvin_) return windowA_ * temp * temp + windowB_ * temp + windowC_;
  // This set of coefficients is fitted in kelvin, so the temperature is shifted before the
  // quadratic and back after it.
  const double x = temp + 273.15;
  return static_cast<float>(windowA_ * x * x + windowB_ * x + windowC_ - 273.15);
}

VX429BMeasure::VX429BMeasure() : windowCurveMeasure(kVX429BWindow, 10000, false) {}

void VX429BMeasure::applyParameters() {
  if (paramBlock() == nullptr) return;
  applyScaledCurve(word(kWordCurveReference));
  setWord(kWordOffset1, ambientWord11(word(kWordReferenceTemp) / 10.0f, word(45) / 10.0f));
  setWord(kWordOffset2, linearWord12(static_cast<float>(wrap32(int64_t{word(46)} - word(47))) / 10.0f));
  applyWindow();
}

namespace vk58b {

VX429CMeasure::VX429CMeasure() : windowCurveMeasure(kVX429CWindow, 100, true) {}

void VX429CMeasure::applyParameters() {
  if (paramBlock() == nullptr) return;
  // This model keeps its temperatures in hundredths and the curve is in tenths, so a reference of
  // 2534 is looked up as 253.
  applyScaledCurve(word(kWordCurveReference) / 10);
  setWord(kWordOffset1, ambientWord11(word(kWordReferenceTemp) / 100.0f, word(45) / 100.0f));
  // Integer division drops the last digit: a difference of 57 hundredths becomes 5 tenths, passed
  // on as 0.5.
  const int32_t tenths = wrap32(int64_t{word(46)} - word(47)) / 10;
  setWord(kWordOffset2, linearWord12(static_cast<float>(tenths) / 10.0f));
  applyWindow();
}

// Formula correction only; the reference of word 9 is in hundredths here.
float VX429CMeasure::emissivityCorrect(float temp, float emissivity, float reflectTemp) {
  if (emissivity >= 0.98 || emissivity < 0.01) return temp;
  // A reflected temperature of -1000 or less is a request for the value in the block.
  if (reflectTemp <= -1000.0f) reflectTemp = word(kWordReflectTemp) / 10.0f;
  const int32_t reference = trunc32f(word(kWordReferenceTemp) / 10.0f);
  // A reflected temperature within 2 degrees of the reference is replaced by the reference. With
  // the word at 2534, 24.0 is 240 against 253, so 25.34 is used.
  if (std::fabs(reference - reflectTemp * 10.0f) <= 20.0f) reflectTemp = word(kWordReferenceTemp) / 100.0f;
  const float d = std::pow(temp + 273.0f, 4.0f) - std::pow(reflectTemp + 273.0f, 4.0f) * (1.0f - emissivity);
  // A negative difference has no real fourth root and would give NaN, so the temperature is then
  // returned uncorrected.
  if (d > 0.0f) return std::pow(d / emissivity, 0.25f) - 273.0f;
  return temp;
}

}  // namespace vk58b
