// Curve-family temperature functions and the model-dependent temperature correction.
#include <QModuleMeasure.h>

#include <cstring>

#include "curve_family.h"
#include "guard.h"
#include "temperature_correction.h"

namespace {

constexpr unsigned kMaxFocusValues = 10;

// The return value of the conversion is dropped: an unknown family leaves t at its start value, so
// the caller gets 0 degrees, which looks the same as a real result of 0.
float curveTemperature(unsigned short y16, const unsigned short* curve, int curveLength, bool high,
                       const MeasureTempParam& drift, const ParaConfig& config, int family) {
  float t = 0.0f;
  modulemeasure::curveFamilyTemperature(y16, curve, curveLength, high, family, &drift, &config, &t);
  return t;
}

}  // namespace

extern "C" {

// The unnamed byte and the first ParaConfig keep their place in the signature but are ignored;
// only the second one, config, reaches the conversion. GetLowTemperature_dll differs only in
// passing false for high.
float GetHighTemperature_dll(unsigned short y16, const unsigned short* curve, int curveLength, unsigned char,
                             ParaConfig, MeasureTempParam drift, ParaConfig config, int family) {
  return curveTemperature(y16, curve, curveLength, true, drift, config, family);
}

float GetLowTemperature_dll(unsigned short y16, const unsigned short* curve, int curveLength, unsigned char,
                            ParaConfig, MeasureTempParam drift, ParaConfig config, int family) {
  return curveTemperature(y16, curve, curveLength, false, drift, config, family);
}

short ReverseCalculationLsb_dll(float temperature, const unsigned short* curve, int curveLength, unsigned char high,
                                unsigned char, MeasureTempParam drift, ParaConfig config, int family) {
  // This 0 is what the caller receives for a family outside 0..3, since nothing is written then.
  int16_t y16 = 0;
  modulemeasure::curveFamilyY16(temperature, curve, curveLength, high != 0, family, &drift, &config, &y16);
  return y16;
}

// Fills the caller's record in place. The family only decides whether anything is written; no
// stored value depends on it.
void SetParaConfig_dll(ParaConfig* out, const unsigned int* focusValues, unsigned char focusCount, float farDistance,
                       float nearDistance, float minTemperature, float maxTemperature, float emissivity,
                       float reflectedTemperature, float transmittance, int family) {
  if (family < 0 || family > 3) return;
  if (out == nullptr || focusValues == nullptr) return;
  // The record holds ten breakpoints.
  const unsigned count = focusCount < kMaxFocusValues ? focusCount : kMaxFocusValues;
  out->fEmissivity = emissivity;
  out->fTransmittance = transmittance;
  // This member carries the reflected temperature, in spite of its name.
  out->fReflectivity = reflectedTemperature;
  out->fMaxTemp = maxTemperature;
  out->fMinTemp = minTemperature;
  // Stores the limited count, so it agrees with the copy below: a focusCount of 12 stores 10 and
  // copies ten values.
  out->focusLength = static_cast<uint8_t>(count);
  out->distanceLength = 2;
  // Near comes first in the array, the reverse of the parameter order.
  out->distanceArray[0] = nearDistance;
  out->distanceArray[1] = farDistance;
  // Slots from count upwards keep what the record held before, so readers must go by focusLength.
  std::memcpy(out->focusArray, focusValues, count * sizeof(unsigned int));
}

void getNewTemperature_dll(const char* model, float* result, float temperature, float emissivityFrom,
                           float emissivityTo, float distanceFrom, float distanceTo, float environmentFrom,
                           float environmentTo, const TempCorrectionParam* correction) {
  if (model == nullptr || result == nullptr) return;
  const modulemeasure::TemperatureCorrection c(model, emissivityFrom, emissivityTo, distanceFrom, distanceTo,
                                               environmentFrom, environmentTo, correction);
  // When the correction does not apply, *result keeps the caller's value, so the caller should set
  // it beforehand.
  if (c.applies()) *result = c.convert(temperature);
}

void getNewTemperatureFrame_dll(const char* model, float* results, const float* temperatures, int count,
                                float emissivityFrom, float emissivityTo, float distanceFrom, float distanceTo,
                                float environmentFrom, float environmentTo, const TempCorrectionParam* correction) {
  if (model == nullptr || results == nullptr || temperatures == nullptr || count <= 0) return;
  modulemeasure::guarded([&] {
    // Built once for the whole frame, with the same settings for each value; results stays
    // untouched when the correction does not apply.
    const modulemeasure::TemperatureCorrection c(model, emissivityFrom, emissivityTo, distanceFrom, distanceTo,
                                                 environmentFrom, environmentTo, correction);
    if (c.applies()) c.convertFrame(temperatures, results, static_cast<size_t>(count));
  });
}

}  // extern "C"
