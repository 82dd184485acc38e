// DQE model: the WN412 conversion with its own Y16 offset quadratic, curve reference (word 24)
// and gain divisor (word 20 / 1000) on the Y16-to-temperature side. The temperature-to-Y16
// side is the WN412 one (word 20 / 10000), so a round trip does not in general return the
// same Y16 value.
#pragma once

#include <cstdint>

#include "curve_converters.h"

// keepsNoPixelState: true (inherited); the conversions write nothing.
class VXDQEMeasure : public WN412Measure {
 public:
  void applyParameters() override;
  float y16ToTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  float y16ToCurveTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp) override;

 private:
  float forwardGainCoefficient() const;
};
