#include "temperature_correction.h"

#include <QModuleMeasure.h>

#include <algorithm>
#include <vector>

#include "model_groups.h"
#include "numeric.h"
#include "radiance_table.h"

namespace modulemeasure {

TemperatureCorrection::TemperatureCorrection(const char* model, float emissivityFrom, float emissivityTo,
                                             float distanceFrom, float distanceTo, float environmentFrom,
                                             float environmentTo, const TempCorrectionParam* correction)
    : e1_(emissivityFrom),
      e2_(emissivityTo),
      d1_(distanceFrom),
      d2_(distanceTo),
      r1_(environmentFrom),
      r2_(environmentTo) {
  const CorrectionGroup group = correctionGroupOf(model);
  if (group == CorrectionGroup::None) return;
  if (correction == nullptr) {
    applies_ = false;
    return;
  }
  const TempCorrectionParam c = *correction;
  humidity_ = c.humidity;
  outerEmissivity_ = group == CorrectionGroup::LongTableDrc ? 1.0f : c.outerEmissivity;
  outerBackground_ = c.outerBackgroundTemp;
  lensTemp_ = c.lensTemp;
  lensMode_ = c.lensMode;
  lensA_ = c.lensA;
  lensB_ = c.lensB;
  std::copy(c.distanceCoef, c.distanceCoef + 6, q_);

  if (group == CorrectionGroup::ShortTable) {
    kind_ = (e1_ == e2_ && d1_ == d2_) ? Kind::Identity : Kind::ShortTable;
    return;
  }
  const bool noDistanceCoefficients = std::all_of(q_, q_ + 6, [](int32_t q) { return q == 0; });
  kind_ = (noDistanceCoefficients && e1_ == e2_ && r1_ == r2_) ? Kind::Identity : Kind::LongTable;
}

float TemperatureCorrection::convert(float t) const {
  switch (kind_) {
    case Kind::ShortTable: {
      float cell = 0.0f;
      return recorrectTempShort(&cell, t, e1_, e2_, d1_, d2_, r1_, lensMode_, GridRootPrecision::Single);
    }
    case Kind::LongTable:
      return recorrectTemp(t, e1_, e2_, d1_, d2_, r1_, r2_, humidity_, outerEmissivity_, outerBackground_, lensMode_,
                           lensA_, lensB_, lensTemp_, q_[0], q_[1], q_[2], q_[3], q_[4], q_[5]);
    case Kind::Identity:
    default:
      return t;
  }
}

// Both chains read the temperature only as trunc(10 t) (tenths), and a value beyond either
// end of their radiance table finds the table's end level. So the result is a function of
// that key limited to the table's range: each key is converted once, with the first pixel
// that has it, and every pixel takes its key's result.
void TemperatureCorrection::convertFrame(const float* in, float* out, size_t n) const {
  if (kind_ == Kind::Identity) {
    if (out != in) std::copy(in, in + n, out);
    return;
  }
  const RadianceTable& table = kind_ == Kind::ShortTable ? shortRadianceTable() : longRadianceTable();
  const int32_t lowest = table.at(0);
  const int32_t highest = table.at(table.size() - 1);
  std::vector<float> results(static_cast<size_t>(highest - lowest + 1));
  std::vector<uint8_t> known(results.size(), 0);
  for (size_t i = 0; i < n; ++i) {
    const float t = in[i];
    const size_t key = static_cast<size_t>(std::clamp(trunc32f(t * 10.0f), lowest, highest) - lowest);
    if (!known[key]) {
      results[key] = convert(t);
      known[key] = 1;
    }
    out[i] = results[key];
  }
}

}  // namespace modulemeasure
