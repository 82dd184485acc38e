// VX412 and VXDQE5 models: plain curve lookup with the shared distance and emissivity steps.
#include "curve_converters.h"

// ---- VX412Measure, VX412MeasureH ---------------------------------------------------------

void VX412Measure::applyParameters() {
  if (paramBlock() == nullptr) return;
  const int32_t reference = word(kWordCurveReference);
  // With the flag set the reference word is divided by 10 as an integer, so 254 becomes 25.
  applyClassicCurve(referenceInTenths_ ? reference / 10 : reference);
}

float VX412Measure::toTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp,
                           int32_t offsetMode) {
  if (curveMissing()) return kNoTemp;
  float t = curveY16ToTemp(y16, humidity, offsetMode);
  // The marker must be caught before the corrections, which would turn it into an ordinary-looking
  // number.
  if (t == kNoCurveTemp) return kNoTemp;
  // The correction is skipped at exactly the reference distance; toY16 makes the same test so that
  // both directions agree.
  if (distance != static_cast<float>(distanceReference_)) t = distanceCorrect(t, distance);
  return emissivityCorrect(t, emissivity, reflectTemp);
}

int16_t VX412Measure::toY16(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp,
                            bool fromLowEnd) {
  if (curveMissing()) return kNoY16;
  // The steps of toTemp are undone in reverse order: emissivity, then distance, then the curve.
  float t = emissivityUncorrect(temp, emissivity, reflectTemp);
  if (distance != static_cast<float>(distanceReference_)) t = distanceUncorrect(t, distance);
  // Mode 3 applies both offset words, as y16ToTemp does; y16ToCurveTemp uses mode 0 and leaves
  // them out.
  return curveTempToY16(t, humidity, fromLowEnd, 3);
}

float VX412Measure::y16ToTemp(int16_t y16, float e, float d, int32_t h, float r) { return toTemp(y16, e, d, h, r, 3); }

float VX412Measure::y16ToCurveTemp(int16_t y16, float e, float d, int32_t h, float r) {
  return toTemp(y16, e, d, h, r, 0);
}

int16_t VX412Measure::tempToY16(float t, float e, float d, int32_t h, float r) { return toY16(t, e, d, h, r, true); }

// Takes the last curve entry at or below the temperature, where tempToY16 takes the first at or
// above it.
int16_t VX412Measure::tempToY16Reverse(float t, float e, float d, int32_t h, float r) {
  return toY16(t, e, d, h, r, false);
}

// ---- VXDQE5Measure -----------------------------------------------------------------------

void VXDQE5Measure::applyParameters() {
  if (paramBlock() == nullptr) return;
  applyClassicCurve(word(kWordCurveReference));
}

int32_t VXDQE5Measure::shift() const {
  // The result is in whole degrees, truncated towards zero: word 26 at 50 gives (200 - 50) * 2 /
  // 100 = 3, at 190 it gives 20 / 100 = 0. The unsigned arithmetic lets extreme words wrap instead
  // of overflowing a signed value.
  const int32_t diff = static_cast<int32_t>(200u - static_cast<uint32_t>(word(26)));
  return static_cast<int32_t>(static_cast<uint32_t>(diff) * 2u) / 100;
}

float VXDQE5Measure::toTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp,
                            int32_t offsetMode) {
  if (curveMissing()) return kNoTemp;
  float t = curveY16ToTemp(y16, humidity, offsetMode);
  if (t == kNoCurveTemp) return kNoTemp;
  // The shift goes in before the distance step, so toY16 takes it off after undoing the distance.
  t += static_cast<float>(shift());
  t = distanceCorrect(t, distance);
  return emissivityCorrect(t, emissivity, reflectTemp);
}

int16_t VXDQE5Measure::toY16(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp,
                             bool fromLowEnd) {
  if (curveMissing()) return kNoY16;
  const float t =
      distanceUncorrect(emissivityUncorrect(temp, emissivity, reflectTemp), distance) - static_cast<float>(shift());
  return curveTempToY16(t, humidity, fromLowEnd, 3);
}

float VXDQE5Measure::y16ToTemp(int16_t y16, float e, float d, int32_t h, float r) { return toTemp(y16, e, d, h, r, 3); }

float VXDQE5Measure::y16ToCurveTemp(int16_t y16, float e, float d, int32_t h, float r) {
  return toTemp(y16, e, d, h, r, 0);
}

int16_t VXDQE5Measure::tempToY16(float t, float e, float d, int32_t h, float r) { return toY16(t, e, d, h, r, true); }

int16_t VXDQE5Measure::tempToY16Reverse(float t, float e, float d, int32_t h, float r) {
  return toY16(t, e, d, h, r, false);
}
