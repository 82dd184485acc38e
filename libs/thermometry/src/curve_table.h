// Curve-table temperature conversion: Y16 to temperature through four tabulated response
// curves (near / far distance at a lower and an upper focus breakpoint) with drift, distance,
// emissivity and transmittance corrections, and the reverse conversion.
//
// A curve table holds four curves of L unsigned 16-bit levels one after another (curve 0
// near / lower, 1 far / lower, 2 near / upper, 3 far / upper); entry i of each curve is the
// level of fMinTemp + i x 0.1 degrees. The functions here work on the table and the two
// records only, so every build of the conversion shares them.
#pragma once

#include <cstdint>

#include "measure_records.h"

// The four variants differ only in the shutter temperature of the shutter index, the lens
// coefficient used, the emissivity correction and (for the reverse) the drift signs.
enum class CurveVariant {
  Standard,
  FixedCoefficient,
  ShutterReset,
  Radiance,
};

// What the table conversions give for a table they refuse.
constexpr float kCurveRefusedTemp = -1000.0f;
constexpr int32_t kCurveRefusedY16 = -32768;

// Length of one curve in a table of `count` stored entries: count / 4, or 0 (refused) when
// the table cannot hold four curves of equal, non-zero length.
int32_t curveLengthOfCount(int32_t count);

// Temperature (degrees) of y16 through one curve c[0..L). `high` picks the high-range
// coefficients, `far` the far-distance gain and offset. May update nucshutter_status and the
// current lens coefficients of `param`. kCurveRefusedTemp for a missing or empty curve.
float CurveLookup(int16_t y16, const uint16_t* curve, int32_t length, bool high, bool far, CurveVariant variant,
                  thermometry::MeasureTempParam& param, const thermometry::ParaConfig& config);

// Temperature (degrees) of y16 through the four curves of a table of `count` entries.
// Updates `param` as the lookups it makes do. kCurveRefusedTemp for a refused table.
float CurveToTemperature(int16_t y16, const uint16_t* table, int32_t count, bool high, CurveVariant variant,
                         thermometry::MeasureTempParam& param, const thermometry::ParaConfig& config);

// Y16 of a temperature (degrees) through the four curves of a table of `count` entries. Only
// the fixed-coefficient variant has a reverse of its own; every other variant reverses as the
// shutter-reset one. kCurveRefusedY16 for a refused table.
int32_t TemperatureToCurve(float temp, const uint16_t* table, int32_t count, bool high, CurveVariant variant,
                           const thermometry::MeasureTempParam& param, const thermometry::ParaConfig& config);
