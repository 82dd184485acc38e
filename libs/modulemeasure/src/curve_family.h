// The curve-table conversion for the module library's records, chosen by a family index:
// 0 fixed-coefficient, 1 shutter-reset, 2 radiance, 3 standard. The records are this
// library's boundary layouts (drift record 152 bytes, configuration 92 bytes), passed as
// bytes so that this header does not meet the conversion's own record types.
#pragma once

#include <cstdint>

namespace modulemeasure {

constexpr int32_t kDriftRecordBytes = 152;
constexpr int32_t kConfigRecordBytes = 92;

// Temperature (degrees) of y16 through four curves of curveLength entries; the drift record
// is worked on as a copy. False (nothing written) for a family outside 0..3.
bool curveFamilyTemperature(uint16_t y16, const uint16_t* curve, int32_t curveLength, bool high, int32_t family,
                            const void* drift, const void* config, float* temperature);

// Y16 of a temperature: the fixed-coefficient reverse for family 0, the shutter-reset reverse
// for 1..3; the result is limited to -32768..32767. False for a family outside 0..3.
bool curveFamilyY16(float temperature, const uint16_t* curve, int32_t curveLength, bool high, int32_t family,
                    const void* drift, const void* config, int16_t* y16);

}  // namespace modulemeasure
