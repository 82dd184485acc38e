// OWa396G and OWa268G models: a linear detector model with reference-temperature and
// humidity terms turns a Y16 value into a curve index; the curve temperature goes through an
// atmospheric quadratic, the radiance-table emissivity correction, a transmittance divisor
// and an offset. Every value comes from the stored block: the environment arguments of the
// conversions are not used.
#pragma once

#include <cstdint>

#include "base_measure.h"

class OWa396GMeasure : public baseMeasure {
 public:
  OWa396GMeasure() = default;
  ~OWa396GMeasure() override;

  void applyParameters() override;
  int16_t tempToY16(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  int16_t tempToY16Reverse(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  float y16ToTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  // Always 0.0.
  float y16ToCurveTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp) override;

  // The reflected-level cache only memoises levelOfTemp(word 6), so results depend on the
  // stored parameters alone.
  bool keepsNoPixelState() const override { return true; }

 protected:
  // Reflected temperature (word 6) last turned into a radiance level, and that level.
  int32_t reflectKey_ = -10086;
  uint16_t reflectLevel_ = static_cast<uint16_t>(-10086);

 private:
  struct Coefficients {
    double c0, c1, c2, c3, c4, c5;
    float s3;
  };
  struct Atmosphere {
    double a, b, c;
  };

  // The working values from the words; squareScale divides the squared term of C3.
  Coefficients coefficients(double squareScale) const;
  // First index below 16384 and the curve count with curve[i] >= 10 * s3, 0 when none.
  int32_t referenceIndex(float s3) const;
  // Divisor D of the detector model.
  double detectorDivisor(double c0, double c4) const;
  Atmosphere atmosphere() const;
  bool parametersInRange() const;
  uint16_t reflectedLevel();
  int16_t toY16(float temp);

  double c0_ = 0.0, c1_ = 0.0, c2_ = 0.0, c3_ = 0.0, c4_ = 0.0, c5_ = 0.0;
  int32_t referenceIndex_ = 0;
};
