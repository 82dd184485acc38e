// HucalMethodMeasure: the "Hux87+" model. A linear detector model turns a Y16 value into an
// index of the 16384-entry calibration curve; the curve temperature then goes through a
// distance quadratic, an emissivity quadratic, a reflected-temperature term, a transmittance
// divisor and an offset, all in tenths of a degree.
#pragma once

#include <cstdint>

#include "base_measure.h"

class HucalMethodMeasure : public baseMeasure {
public:
    HucalMethodMeasure() = default;
    ~HucalMethodMeasure() override;

    void applyParameters() override;
    // Both searches give the same value: the inverse with the block's own parameters.
    int16_t tempToY16(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
    int16_t tempToY16Reverse(float temp, float emissivity, float distance, int32_t humidity,
                             float reflectTemp) override;
    // 0.0 without curve or parameter block.
    float y16ToTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
    // Always 0.0.
    float y16ToCurveTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp) override;

    // Results depend only on the stored parameters and the arguments.
    bool keepsNoPixelState() const override { return true; }

    int32_t referenceIndex() const { return referenceIndex_; }

private:
    bool ready() const;
    // Divisor of the detector model; 0 when the coefficients make it vanish.
    double divisor() const;
    int16_t inverse(float temp);

    double k0_ = 0.0, k1_ = 0.0, k2_ = 0.0, k3_ = 0.0, k4_ = 0.0;
    double c_ = 0.0;
    int32_t referenceIndex_ = 0;
};
