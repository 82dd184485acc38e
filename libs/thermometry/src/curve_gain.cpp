// VX652, WN412 and WN412M models: the Y16 value is corrected by an offset and gain derived from
// the block before the curve lookup.
#include "curve_converters.h"

#include <algorithm>

#include "numeric.h"

namespace {
// 32-bit wrap of an integer sum.
int32_t wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }
}  // namespace

// Derives the offset and gain that correctedY16 applies and gainTempToY16 undoes, so it must run
// again whenever the block changes. With no block, the previous values stay in force.
void gainCurveMeasure::applyParameters() {
  if (paramBlock() == nullptr) return;
  applyClassicCurve(word(kWordCurveReference));
  int32_t diff = 0;
  switch (input_) {
    case OffsetInput::Word24Less25: diff = wrap32(int64_t{word(24)} - word(25)); break;
    // The clamped modes hold the difference at zero: with word 24 at 250 and word 25 at 300 the
    // difference is 0, where the unclamped mode gives -50.
    case OffsetInput::Word24Less25Clamped: diff = std::max(0, wrap32(int64_t{word(24)} - word(25))); break;
    case OffsetInput::Word10Less25Clamped: diff = std::max(0, wrap32(int64_t{word(10)} - word(25))); break;
  }
  const float d = static_cast<float>(diff);
  // Quadratic in the difference. With words 21, 22 and 23 at 100, 500 and 20 and d = 10, the
  // offset is 1 + 5 + 2 = 8.
  y16Offset_ = word(21) / 10000.0f * d * d + word(22) / 1000.0f * d + word(23) / 10.0f;
  y16Gain_ = static_cast<float>(wrap32(int64_t{word(24)} - word(26))) / 10.0f;
}

float gainCurveMeasure::gainCoefficient() const { return word(20) / 10000.0f; }

int16_t gainCurveMeasure::correctedY16(int16_t y16, float coefficient) const {
  float v = static_cast<float>(y16) - y16Offset_;
  // Equals v * (1 - coefficient * gain) - 0.5. With coefficient 0.01, gain 5 and v = 1000 this
  // gives 949.5.
  if (useGain_) v = v - (coefficient * y16Gain_ * v + 0.5f);
  if (word(kWordY16OffsetSwitch) == 1) {
    v = v + static_cast<float>(word(kWordY16Offset));
    v = std::min(32767.0f, std::max(-32768.0f, v));
  }
  return wrap16(trunc32f(v));
}

float gainCurveMeasure::objectTemp(int16_t y, float emissivity, float distance, int32_t humidity, float reflectTemp,
                                   int32_t offsetMode) {
  const float level = curveY16ToTemp(y, humidity, offsetMode);
  // The marker must be caught before the corrections, which would turn it into an ordinary-looking
  // temperature.
  if (level == kNoCurveTemp) return kNoTemp;
  const float t = distanceCorrect(level, distance);
  return emissivityCorrect(t, emissivity, reflectTemp);
}

int16_t gainCurveMeasure::gainTempToY16(float temp, float emissivity, float distance, int32_t humidity,
                                        float reflectTemp, bool fromLowEnd) {
  if (curveMissing()) return kNoY16;
  const float t = distanceUncorrect(emissivityUncorrect(temp, emissivity, reflectTemp), distance);
  int16_t y = curveTempToY16(t, humidity, fromLowEnd, offsetMode_);
  // The forward path adds this offset last, so it comes off first here.
  if (word(kWordY16OffsetSwitch) == 1) y = wrap16(wrap32(int64_t{y} - word(kWordY16Offset)));
  if (!useGain_) return wrap16(trunc32f(static_cast<float>(y) + y16Offset_));
  // Solves the gain line of correctedY16 for its input: (949 + 0.5) / 0.95 is about 999.5, then
  // the offset is put back.
  const float u = (static_cast<float>(y) + 0.5f) / (1.0f - gainCoefficient() * y16Gain_) + y16Offset_;
  return wrap16(trunc32f(u));
}

float gainCurveMeasure::y16ToTemp(int16_t y16, float e, float d, int32_t h, float r) {
  if (curveMissing()) return kNoTemp;
  return objectTemp(correctedY16(y16, gainCoefficient()), e, d, h, r, offsetMode_);
}

float gainCurveMeasure::y16ToCurveTemp(int16_t y16, float e, float d, int32_t h, float r) {
  if (curveMissing()) return kNoTemp;
  // Distance and emissivity are still corrected here; the difference from y16ToTemp is the offset
  // mode, fixed at 0.
  return objectTemp(correctedY16(y16, gainCoefficient()), e, d, h, r, 0);
}

int16_t gainCurveMeasure::tempToY16(float t, float e, float d, int32_t h, float r) {
  return gainTempToY16(t, e, d, h, r, true);
}

int16_t gainCurveMeasure::tempToY16Reverse(float t, float e, float d, int32_t h, float r) {
  return gainTempToY16(t, e, d, h, r, false);
}
