// KANDUVK58A model: a fixed-point detector table in words 48 to 125 of the parameter block
// turns a Y16 value into a curve index; the curve temperature is corrected for emissivity in
// the T^4 radiance domain and then by a distance polynomial. Every value comes from the
// stored block: the environment arguments of the conversions are not used.
#pragma once

#include <cstdint>

#include "base_measure.h"

namespace vk58a {

class KanduVK58AMeasure : public baseMeasure {
 public:
  // Writes the derived entries of the detector table into the stored block.
  void applyParameters() override;
  int16_t tempToY16(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  int16_t tempToY16Reverse(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  float y16ToTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  // Always 0.0.
  float y16ToCurveTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp) override;

  // The conversions only read the block that applyParameters prepared.
  bool keepsNoPixelState() const override { return true; }

  // 1: no distance correction, 2: the distance polynomial applies.
  int32_t distanceMode() const { return distanceMode_; }

 private:
  int16_t toY16(float temp) const;

  float distanceA_ = 0.0f;
  float distanceB_ = 0.0f;
  float distanceC_ = 0.0f;
  int32_t distanceMode_ = 1;
};

}  // namespace vk58a
