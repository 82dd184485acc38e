// ProtobufMeasure: the measure object of protobuf images, which carry four tabulated response
// curves and the camera's drift-compensation record. Converts through the curve-table
// conversion, in the variant that the model name selects.
#pragma once

#include <cstdint>

#include "base_measure.h"

class ProtobufMeasure : public baseMeasure {
 public:
  ProtobufMeasure() = default;
  ~ProtobufMeasure() override = default;

  void applyParameters() override {}
  int16_t tempToY16(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  int16_t tempToY16Reverse(float temp, float emissivity, float distance, int32_t humidity,
                           float reflectTemp) override;
  float y16ToTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  float y16ToCurveTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp) override;

  // keepsNoPixelState() stays false: every conversion updates the stored drift record.
};
