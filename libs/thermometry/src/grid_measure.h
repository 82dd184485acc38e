// GridMeasure: the measure object of grid images, which carry finished temperatures. It
// converts no Y16 values; correctTemp re-expresses a stored temperature for new emissivity,
// distance and reflected temperature through one of two re-correction chains chosen by the
// camera model name.
#pragma once

#include <cstdint>

#include "base_measure.h"

class GridMeasure : public baseMeasure {
 public:
  GridMeasure() = default;
  ~GridMeasure() override = default;

  void refreshRegistration() override {}
  void applyParameters() override {}
  int16_t tempToY16(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  int16_t tempToY16Reverse(float temp, float emissivity, float distance, int32_t humidity,
                           float reflectTemp) override;
  float y16ToTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  float y16ToCurveTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  float correctTemp(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  bool y16MappingToY8(const int16_t* y16, uint8_t* out, uint16_t high, uint16_t low, bool autoRange) override {
    return false;
  }
  bool y16MappingToRgb(const int16_t* y16, int32_t tag, uint8_t* rgb) override { return false; }

  // y16ToTemp is a constant, so a whole frame may go through one table.
  bool keepsNoPixelState() const override { return true; }
};
