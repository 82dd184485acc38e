/*
 * Adjusts finished temperatures to new measuring conditions and answers Y16 conversions with
 * constant zeros. correctTemp needs both the auxiliary record and the parameter block; it scales
 * the stored conditions, then lets the model name select the correction. A model in neither branch
 * gets its temperature back unchanged.
 */
#include "grid_measure.h"

#include "radiance_table.h"

namespace {

// Models whose grid temperatures are re-corrected on the short radiance table.
const char* const kShortTableModels[] = {"HU268V",  "KAO226", "HU268V-Z",  "KAO226-Z", "HU268VA",
                                         "KAO243",  "HU268VA-Z", "KAO243-Z", "ferrol"};

bool isShortTableModel(const std::string& name) {
  for (const char* model : kShortTableModels) {
    if (name == model) return true;
  }
  return false;
}

}  // namespace

int16_t GridMeasure::tempToY16(float, float, float, int32_t, float) { return 0; }

int16_t GridMeasure::tempToY16Reverse(float, float, float, int32_t, float) { return 0; }

float GridMeasure::y16ToTemp(int16_t, float, float, int32_t, float) { return 0.0f; }

float GridMeasure::y16ToCurveTemp(int16_t, float, float, int32_t, float) { return 0.0f; }

float GridMeasure::correctTemp(float temp, float emissivity, float distance, int32_t /*humidity*/,
                               float reflectTemp) {
  const AuxRecord* aux = auxRecord();
  // Without both records the conditions behind temp are unknown, so it is returned as it came.
  if (!aux || !paramBlock()) return temp;

  // The block stores emissivity x100, distance x10 and reflected temperature x10; the chains
  // take a fraction, metres and degrees.
  const float storedEmissivity = static_cast<float>(word(kWordEmissivity)) / 100.0f;
  const float storedDistance = static_cast<float>(word(kWordDistance)) / 10.0f;
  // A stored 200 becomes 20.0 degrees.
  const float storedReflectTemp = static_cast<float>(word(kWordReflectTemp)) / 10.0f;

  const std::string& model = modelName();
  if (isShortTableModel(model)) {
    float cell = 0.0f;
    // This chain receives the stored reflected temperature only; the caller's new one has no
    // effect for these models.
    recorrectTempShort(&cell, temp, storedEmissivity, emissivity, storedDistance, distance, storedReflectTemp,
                       aux->rangeFlag);
    return cell;
  }
  if (model == "UBRO652M-V3") {
    // Here both the stored and the new reflected temperature take part.
    return recorrectTemp(temp, storedEmissivity, emissivity, storedDistance, distance, storedReflectTemp,
                         reflectTemp, aux->i0, aux->f4, aux->f8, aux->rangeFlag, aux->i20, aux->i24, aux->f12,
                         aux->dist[0], aux->dist[1], aux->dist[2], aux->dist[3], aux->dist[4], aux->dist[5]);
  }
  return temp;
}
