// Re-expressing temperatures measured with one set of emissivity, distance and background
// temperature for another, by camera model.
#pragma once

#include <cstddef>
#include <cstdint>

struct TempCorrectionParam;

namespace modulemeasure {

// One set of conversion values, fixed for a call or a whole frame.
class TemperatureCorrection {
 public:
  // `correction` may be null only for models that do not need it (see applies()).
  TemperatureCorrection(const char* model, float emissivityFrom, float emissivityTo, float distanceFrom,
                        float distanceTo, float environmentFrom, float environmentTo,
                        const TempCorrectionParam* correction);

  // False when the model needs the correction record and none was given: nothing is written.
  bool applies() const { return applies_; }
  // The converted temperature.
  float convert(float t) const;
  // convert() for n temperatures (in and out may be the same array).
  void convertFrame(const float* in, float* out, size_t n) const;

 private:
  enum class Kind { Identity, ShortTable, LongTable };
  Kind kind_ = Kind::Identity;
  bool applies_ = true;
  float e1_, e2_, d1_, d2_, r1_, r2_;
  int32_t humidity_ = 0;
  float outerEmissivity_ = 0.0f;
  float outerBackground_ = 0.0f;
  float lensTemp_ = 0.0f;
  int32_t lensMode_ = 0;
  int32_t lensA_ = 0;
  int32_t lensB_ = 0;
  int32_t q_[6] = {};
};

}  // namespace modulemeasure
