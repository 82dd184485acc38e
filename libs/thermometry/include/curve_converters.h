// Converters that turn Y16 values into temperatures and back through the stored calibration
// curve (entry i = temperature in tenths of a degree at curve index i).
//
// Families:
//   classic     VX412Measure, VX412MeasureH, VXDQE5Measure
//   gain        VX652Measure, WN412Measure, WN412MMeasure       (Y16 offset and gain)
//   scaled      VX429Measure, VX429BHMeasure, VX429BMeasure,
//               vk58b::VX429CMeasure                              (curve scale, window)
//   WN652NH     WN652NHMeasure                                    (radiance-table chain)
//
// Every conversion refuses an empty curve: temperatures come back as -1000.0 and Y16 values
// as -32768, and no curve index is read outside the curve.
#pragma once

#include <cstdint>
#include <memory>

#include "base_measure.h"
#include "measure_records.h"

// Helpers shared by all curve converters.
class curveMeasure : public baseMeasure {
 public:
  // The result depends only on the stored parameters and the call's arguments.
  bool keepsNoPixelState() const override { return true; }

 protected:
  static constexpr float kNoTemp = -1000.0f;
  static constexpr int16_t kNoY16 = -32768;

  // No parameter block or no curve: nothing can be converted.
  bool curveMissing() const;
  int32_t curveCount() const { return static_cast<int32_t>(curve().size()); }
  // Curve entry at index, the index clamped into the curve (the curve must not be empty).
  int16_t curveAt(int64_t index) const;
  // First index with curve[i] > reference, -1 when there is none.
  int32_t firstIndexAbove(int32_t reference) const;
  // First index with curve[i] >= t (count - 1 when none), or the last with curve[i] <= t
  // (0 when none); entries are compared as floats.
  int32_t searchCurve(float t, bool fromLowEnd) const;
  void setWord(int n, int32_t value) { paramBlock()->w[n] = value; }

  // Step from the humidity of word 4 at emissivity 0.98; offset = first index above the
  // reference, kept when no entry is above it.
  void applyClassicCurve(int32_t reference);
};

// ---- classic curve ---------------------------------------------------------------------

class VX412Measure : public curveMeasure {
 public:
  VX412Measure() : VX412Measure(false) {}

  // Distance at which no distance correction is made; -1 unless the factory sets it.
  void setDistanceReference(int32_t reference) { distanceReference_ = reference; }
  int32_t distanceReference() const { return distanceReference_; }

  void applyParameters() override;
  int16_t tempToY16(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  int16_t tempToY16Reverse(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  float y16ToTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  float y16ToCurveTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp) override;

 protected:
  // referenceInTenths: the curve reference is word 10 / 10 instead of word 10.
  explicit VX412Measure(bool referenceInTenths) : referenceInTenths_(referenceInTenths) {}

 private:
  float toTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp,
               int32_t offsetMode);
  int16_t toY16(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp, bool fromLowEnd);

  int32_t distanceReference_ = -1;
  const bool referenceInTenths_;
};

class VX412MeasureH : public VX412Measure {
 public:
  VX412MeasureH() : VX412Measure(true) {}
};

class VXDQE5Measure : public curveMeasure {
 public:
  void applyParameters() override;
  int16_t tempToY16(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  int16_t tempToY16Reverse(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  float y16ToTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  float y16ToCurveTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp) override;

 private:
  // Temperature shift trunc((200 - word 26) * 2 / 100).
  int32_t shift() const;
  float toTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp,
               int32_t offsetMode);
  int16_t toY16(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp, bool fromLowEnd);
};

// ---- Y16 offset and gain ---------------------------------------------------------------

class gainCurveMeasure : public curveMeasure {
 public:
  void applyParameters() override;
  int16_t tempToY16(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  int16_t tempToY16Reverse(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  float y16ToTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  float y16ToCurveTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp) override;

 protected:
  // The difference D that feeds the Y16 offset quadratic.
  enum class OffsetInput {
    Word24Less25,         // word 24 - word 25
    Word24Less25Clamped,  // max(0, word 24 - word 25)
    Word10Less25Clamped,  // max(0, word 10 - word 25)
  };
  gainCurveMeasure(OffsetInput input, int32_t offsetMode, bool useGain)
      : input_(input), offsetMode_(offsetMode), useGain_(useGain) {}

  // Gain coefficient of word 20 for the Y16-to-temperature direction: word 20 / 10000.
  float gainCoefficient() const;
  // Y16 after the offset (and gain) correction and the optional fixed offset of word 28.
  int16_t correctedY16(int16_t y16, float gainCoefficient) const;
  // Curve lookup of a corrected Y16, then distance and emissivity corrections.
  float objectTemp(int16_t y, float emissivity, float distance, int32_t humidity, float reflectTemp,
                   int32_t offsetMode);
  // The inverse of the class's y16ToTemp, searching from the low or the high end.
  int16_t gainTempToY16(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp,
                        bool fromLowEnd);

 private:
  const OffsetInput input_;
  const int32_t offsetMode_;
  const bool useGain_;
};

class VX652Measure : public gainCurveMeasure {
 public:
  VX652Measure() : gainCurveMeasure(OffsetInput::Word24Less25, 3, true) {}
};

class WN412Measure : public gainCurveMeasure {
 public:
  WN412Measure() : gainCurveMeasure(OffsetInput::Word24Less25Clamped, 1, true) {}
};

class WN412MMeasure : public gainCurveMeasure {
 public:
  WN412MMeasure() : gainCurveMeasure(OffsetInput::Word10Less25Clamped, 1, false) {}
};

// ---- scaled curve (VX429 family) -------------------------------------------------------

class scaledCurveMeasure : public curveMeasure {
 public:
  int16_t tempToY16(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  int16_t tempToY16Reverse(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  float y16ToTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  // The curve index of the Y16 value (not clamped), as a float.
  float y16ToCurveTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp) override;

 protected:
  // Step = word 13 / 100, scale from the humidity of word 4, offset = first index above the
  // reference (kept when none).
  void applyScaledCurve(int32_t reference);
  // trunc(i1 * scale) as int16, i1 = trunc(y16 * step) + word 12 + word 11 + offset as int16.
  int16_t scaledIndex(int16_t y16) const;
  // word 21 / 100000 * dS^2 + word 22 / 1000 * dS + word 35.
  float ambientPolynomial(float dS) const;
  // Word 11 from the ambient polynomial plus the window terms of words 56 to 58.
  int32_t ambientWord11(float a0, float s) const;
  // trunc(tenths * word 34 / 100 + word 20 / 10).
  int32_t linearWord12(float tenths) const;
  // Correction after the emissivity step; none by default.
  virtual float windowCorrect(float temp) const { return temp; }

  float curveScale_ = 0.0f;

 private:
  int16_t toY16(float temp, float emissivity, float distance, float reflectTemp, bool fromLowEnd);
};

class VX429Measure : public scaledCurveMeasure {
 public:
  void applyParameters() override;
};

class VX429BHMeasure : public scaledCurveMeasure {
 public:
  void applyParameters() override;
};

// Scaled curve with a window quadratic chosen by the window ratio of word 125.
class windowCurveMeasure : public scaledCurveMeasure {
 protected:
  // ratioUnit: word 125 value of ratio 1 (written when word 125 is 0); kelvin: the quadratic
  // works on Kelvin temperatures.
  windowCurveMeasure(const float (&coefficients)[6], int32_t ratioUnit, bool kelvin);

  void applyWindow();
  float windowCorrect(float temp) const override;

  std::unique_ptr<float[]> windowCoefficients_;
  float windowRatio_ = 1.0f;
  float windowA_ = 0.0f;
  float windowB_ = 0.0f;
  float windowC_ = 0.0f;

 private:
  const int32_t ratioUnit_;
  const bool kelvin_;
};

class VX429BMeasure : public windowCurveMeasure {
 public:
  VX429BMeasure();
  void applyParameters() override;
};

namespace vk58b {

class VX429CMeasure : public windowCurveMeasure {
 public:
  VX429CMeasure();
  void applyParameters() override;
  float emissivityCorrect(float temp, float emissivity, float reflectTemp) override;
};

}  // namespace vk58b

// ---- WN652NH -----------------------------------------------------------------------------

class WN652NHMeasure : public curveMeasure {
 public:
  WN652NHMeasure();
  void applyParameters() override;
  int16_t tempToY16(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  int16_t tempToY16Reverse(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  float y16ToTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  float y16ToCurveTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp) override;

 private:
  int32_t applied(int n) const { return appliedBlock_.w[n]; }
  float distanceForward(float temp, float distance) const;
  float distanceInverse(float temp, float distance) const;
  uint16_t reflectionLevel(float reflectTemp) const;
  float emissivityForward(float temp, float emissivity, float reflectTemp) const;
  float emissivityInverse(float temp, float emissivity, float reflectTemp) const;
  float windowForward(float temp) const;
  float windowInverse(float temp) const;
  float toTemp(int16_t y16, float emissivity, float distance, float reflectTemp);
  int16_t toY16(float temp, float emissivity, float distance, float reflectTemp);

  MeasureParamBlock appliedBlock_;
  uint8_t reflectionChanged_ = 1;
  uint8_t windowChanged_ = 1;
  uint16_t windowRadianceIndex_ = 0;
};
