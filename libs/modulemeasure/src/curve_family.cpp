/*
 * Converts between Y16 values and degrees by turning byte records into the conversion's own types
 * and handing them to CurveToTemperature or TemperatureToCurve. Both entry points first map the
 * family index to a variant, and return false for an unknown one before a record is read or the
 * output is written. The drift record is rebuilt piece by piece because its tail lies at other
 * offsets, while the configuration is copied whole. No state is kept between calls.
 */
#include "curve_family.h"

#include <cstddef>
#include <cstring>
#include <limits>

#include "curve_table.h"
#include "measure_records.h"
#include "numeric.h"

using thermometry::MeasureTempParam;
using thermometry::ParaConfig;

namespace modulemeasure {

namespace {

// Byte places in this library's drift record that differ from the conversion's record.
constexpr size_t kSharedHeadBytes = 112;  // ucMtVersion .. fLastFocusTemp
// After the shared 112 bytes, bytes 112 to 119 and 121 to 123 are not read; the coefficients run
// from 128 for 24 bytes and end the record at 152.
constexpr size_t kFocusGearAt = 120;
constexpr size_t kRealDistanceAt = 124;
constexpr size_t kCoefficientsAt = 128;
constexpr size_t kCoefficientBytes = 24;

static_assert(offsetof(MeasureTempParam, fLastFocusTemp) + sizeof(float) == kSharedHeadBytes,
              "the first 29 fields share their places");
static_assert(sizeof(ParaConfig) == kConfigRecordBytes, "the configuration records share their layout");
static_assert(kCoefficientsAt + kCoefficientBytes == kDriftRecordBytes, "drift record size");

MeasureTempParam driftOf(const void* record) {
  const auto* bytes = static_cast<const uint8_t*>(record);
  MeasureTempParam m;
  // Zeroed first, so that members with no source in the record read as 0 and not as leftover stack
  // content.
  std::memset(&m, 0, sizeof m);
  std::memcpy(&m, bytes, kSharedHeadBytes);
  m.ucFocusGear = bytes[kFocusGearAt];
  float distance;
  std::memcpy(&distance, bytes + kRealDistanceAt, sizeof distance);
  m.fRealDistance = distance;
  // One 24-byte run starting at fCoefA1: the members from there on must stay contiguous and in the
  // record's order.
  std::memcpy(reinterpret_cast<uint8_t*>(&m) + offsetof(MeasureTempParam, fCoefA1), bytes + kCoefficientsAt,
              kCoefficientBytes);
  return m;
}

ParaConfig configOf(const void* record) {
  ParaConfig c;
  std::memcpy(&c, record, sizeof c);
  return c;
}

bool variantOf(int32_t family, CurveVariant& variant) {
  switch (family) {
    case 0: variant = CurveVariant::FixedCoefficient; return true;
    case 1: variant = CurveVariant::ShutterReset; return true;
    case 2: variant = CurveVariant::Radiance; return true;
    case 3: variant = CurveVariant::Standard; return true;
    default: return false;
  }
}

// Entries of a table of four curves; 0 (refused by the conversion) when it cannot be counted.
int32_t tableCount(int32_t curveLength) {
  // The bound is 536870911, and four times that, 2147483644, still fits int32_t; a length of 256
  // gives 1024.
  if (curveLength <= 0 || curveLength > std::numeric_limits<int32_t>::max() / 4) return 0;
  return 4 * curveLength;
}

}  // namespace

bool curveFamilyTemperature(uint16_t y16, const uint16_t* curve, int32_t curveLength, bool high, int32_t family,
                            const void* drift, const void* config, float* temperature) {
  CurveVariant variant;
  if (!variantOf(family, variant)) return false;
  MeasureTempParam m = driftOf(drift);
  const ParaConfig c = configOf(config);
  *temperature = CurveToTemperature(static_cast<int16_t>(y16), curve, tableCount(curveLength), high, variant, m, c);
  return true;
}

bool curveFamilyY16(float temperature, const uint16_t* curve, int32_t curveLength, bool high, int32_t family,
                    const void* drift, const void* config, int16_t* y16) {
  CurveVariant variant;
  if (!variantOf(family, variant)) return false;
  // Only family 0 has a reverse of its own.
  if (variant != CurveVariant::FixedCoefficient) variant = CurveVariant::ShutterReset;
  const MeasureTempParam m = driftOf(drift);
  const ParaConfig c = configOf(config);
  *y16 = clamp16(TemperatureToCurve(temperature, curve, tableCount(curveLength), high, variant, m, c));
  return true;
}

}  // namespace modulemeasure
