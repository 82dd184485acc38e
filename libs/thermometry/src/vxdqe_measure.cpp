/*
 * Derives a Y16 offset and gain from the stored parameter words when parameters are applied, and
 * turns Y16 readings into temperatures through correctedY16 and objectTemp, or returns kNoTemp
 * while the curve is missing.
 */
#include "vxdqe_measure.h"

#include "numeric.h"

namespace {
int32_t wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }
}  // namespace

void VXDQEMeasure::applyParameters() {
  if (paramBlock() == nullptr) return;
  // Step from the humidity of word 4; offset = first index above word 24, kept when none.
  applyClassicCurve(word(24));
  // The difference is cut to a whole number here: 257 - 240 gives 1, not 1.7. The gain below keeps
  // its tenths.
  const float d = static_cast<float>(wrap32(int64_t{word(24)} - word(25)) / 10.0);
  y16Offset_ = word(21) / 1000.0f * d * d + word(22) / 1000.0f * d + word(23) / 100.0f;
  y16Gain_ = static_cast<float>(wrap32(int64_t{word(24)} - word(26))) / 10.0f;
}

float VXDQEMeasure::forwardGainCoefficient() const { return static_cast<float>(word(20) / 1000.0); }

float VXDQEMeasure::y16ToTemp(int16_t y16, float e, float d, int32_t h, float r) {
  if (curveMissing()) return kNoTemp;
  return objectTemp(correctedY16(y16, forwardGainCoefficient()), e, d, h, r, 1);
}

float VXDQEMeasure::y16ToCurveTemp(int16_t y16, float e, float d, int32_t h, float r) {
  if (curveMissing()) return kNoTemp;
  return objectTemp(correctedY16(y16, forwardGainCoefficient()), e, d, h, r, 0);
}
