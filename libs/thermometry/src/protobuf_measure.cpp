/*
 * Passes pixels and temperatures on to the shared curve conversion, together with the object's
 * stored curve, range flag, drift record and configuration. The model name picks the variant on
 * each call, from four choices forward and two in reverse. The emissivity, distance, humidity and
 * reflected temperature arguments have no effect here. Without both stored records a conversion
 * returns 0.
 */
#include "protobuf_measure.h"

#include <cstddef>
#include <string>
#include <vector>

#include "curve_table.h"
#include "numeric.h"

using thermometry::MeasureTempParam;
using thermometry::ParaConfig;

namespace {

const char* const kStandardModels[] = {"HU132", "HU132A", "HU132V"};
const char* const kRadianceModels[] = {"RX04",      "RX05",       "120*90-04", "120*90-04Z",
                                       "120*90-05", "120*90-05Z"};

template <size_t N>
bool listed(const std::string& name, const char* const (&models)[N]) {
  for (const char* model : models) {
    if (name == model) return true;
  }
  return false;
}

// The stored curve as the unsigned levels it holds.
const uint16_t* curveLevels(const std::vector<int16_t>& curve) {
  // Signed and unsigned versions of a type may alias, so the data is viewed in place: a stored -1
  // reads as 65535. The pointer lasts only as long as the vector's storage.
  return curve.empty() ? nullptr : reinterpret_cast<const uint16_t*>(curve.data());
}

CurveVariant forwardVariant(const std::string& model) {
  if (model == "KA132") return CurveVariant::FixedCoefficient;
  if (listed(model, kStandardModels)) return CurveVariant::Standard;
  if (listed(model, kRadianceModels)) return CurveVariant::Radiance;
  // Names must match exactly, including case; an unlisted name ends up here.
  return CurveVariant::ShutterReset;
}

CurveVariant reverseVariant(const std::string& model) {
  // Only KA132 keeps its own variant in reverse; the standard and radiance models take the shutter
  // variant here.
  return model == "KA132" ? CurveVariant::FixedCoefficient : CurveVariant::ShutterReset;
}

}  // namespace

float ProtobufMeasure::y16ToTemp(int16_t y16, float, float, int32_t, float) {
  // Not const, unlike in tempToY16, since the forward conversion updates this record.
  MeasureTempParam* param = measureTempParam();
  const ParaConfig* stored = paraConfig();
  if (param == nullptr || stored == nullptr) return 0.0f;
  const ParaConfig config = *stored;
  return CurveToTemperature(y16, curveLevels(curve()), static_cast<int32_t>(curve().size()), rangeFlag() != 0,
                            forwardVariant(modelName()), *param, config);
}

int16_t ProtobufMeasure::tempToY16(float temp, float, float, int32_t, float) {
  const MeasureTempParam* param = measureTempParam();
  const ParaConfig* config = paraConfig();
  if (param == nullptr || config == nullptr) return 0;
  const bool high = (rangeFlag() & 0xFF) != 0;
  // Keeps the low 16 bits, so a level of 40000 is returned as -25536, the same bit pattern as in
  // the stored curve.
  return wrap16(TemperatureToCurve(temp, curveLevels(curve()), static_cast<int32_t>(curve().size()), high,
                                   reverseVariant(modelName()), *param, *config));
}

int16_t ProtobufMeasure::tempToY16Reverse(float temp, float emissivity, float distance, int32_t humidity,
                                          float reflectTemp) {
  return tempToY16(temp, emissivity, distance, humidity, reflectTemp);
}

float ProtobufMeasure::y16ToCurveTemp(int16_t, float, float, int32_t, float) { return 0.0f; }
