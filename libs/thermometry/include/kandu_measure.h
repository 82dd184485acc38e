// Kandu module cameras: fixed-point temperature models that work only from values prepared by
// applyParameters; the environment arguments of the conversions are not used, and the
// temperature-to-Y16 operations return 0.
//
//   vk63a::Kandu431Measure  module record in bytes 192..391 of the stored parameter block;
//                           y16ToTemp writes its working values back into that record.
//   KanduMeasure            a record of 16-bit copies of block words, one per object.
#pragma once

#include <cstdint>

#include "base_measure.h"

// Distance polynomial of the Kandu models, from block words 5 and 14-19.
struct KanduDistanceCorrection {
  float a = 0.0f;
  float b = 0.0f;
  float c = 0.0f;
  int32_t mode = 1;  // 1: none, 2: apply the polynomial

  void prepare(const MeasureParamBlock& block);
  float apply(float temp) const;
};

namespace vk63a {

class Kandu431Measure : public baseMeasure {
 public:
  void applyParameters() override;
  int16_t tempToY16(float, float, float, int32_t, float) override { return 0; }
  int16_t tempToY16Reverse(float, float, float, int32_t, float) override { return 0; }
  float y16ToTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  // No curve temperature of its own: 0.0.
  float y16ToCurveTemp(int16_t, float, float, int32_t, float) override { return 0.0f; }

  // y16ToTemp writes its working values into the stored block: no whole-frame table.
  bool keepsNoPixelState() const override { return false; }

 private:
  void prepareDistanceCorrection() { distance_.prepare(*paramBlock()); }

  KanduDistanceCorrection distance_;
};

}  // namespace vk63a

class KanduMeasure : public baseMeasure {
 public:
  // Low 16 bits of block words (the distance coefficients 14 and 15 in full).
  struct Record {
    int16_t humidity, distance, emissivity, reflectTemp;
    int16_t w13, w20, w34, w21, w22, w35;
    int32_t w14, w15;
    int16_t w48, w49, w50, w51;
    int16_t reserved[3];
    int16_t atmosphericTemp, w47, w45, w10, w52, w53, modifyK, w55;
  };

  void applyParameters() override;
  int16_t tempToY16(float, float, float, int32_t, float) override { return 0; }
  int16_t tempToY16Reverse(float, float, float, int32_t, float) override { return 0; }
  // Refused (-1.0) when a record value is out of range; the reason is printed once per
  // parameter set, not per pixel.
  float y16ToTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  // No curve temperature of its own: 0.0.
  float y16ToCurveTemp(int16_t, float, float, int32_t, float) override { return 0.0f; }

  // The result depends only on this object's record and curve.
  bool keepsNoPixelState() const override { return true; }

  const Record& record() const { return record_; }

 private:
  // The line of the first range check the record fails, nullptr when it passes them all.
  const char* rangeError() const;

  Record record_{};
  bool applied_ = false;
  int32_t firstIndex_ = 0;           // first curve index at or above word 45
  const char* rangeError_ = nullptr;
  bool rangeErrorPrinted_ = false;
};
