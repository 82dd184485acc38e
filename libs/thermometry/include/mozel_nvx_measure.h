// MOZEL and NVX converters: curve lookups with arithmetic of their own.
//
//   MozelMeasure     scaled curve (step word 13 / 100, humidity scale); the Y16 value maps to a
//                    curve index without the offsets of words 11 and 12, word 7 / 100 is added
//                    at the end. Its curve-index query is the scaled-curve one.
//   NVX412Measure,   classic step and offset; Y16 offsets from the low 16 bits of words 11, 12
//   NVX652Measure    and 22 (NVX412) or 20 (NVX652); distance correction with its own
//                    quadratic, emissivity through the radiance table, lens-temperature
//                    correction with the slope of word 21 (NVX412) or 135 (NVX652).
//
// An empty curve gives -1000.0 for temperatures and -32768 for Y16 values (unless an NVX object
// is told to look up -1.0 instead, see setEmptyCurveLookup).
#pragma once

#include <cstdint>

#include "curve_converters.h"

// keepsNoPixelState: true (inherited); the conversions write nothing.
class MozelMeasure : public scaledCurveMeasure {
 public:
  void applyParameters() override;
  int16_t tempToY16(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  int16_t tempToY16Reverse(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  float y16ToTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp) override;

  // First index above word 9 / 10, set once (while it is still 0).
  int32_t secondCurveOffset() const { return secondCurveOffset_; }

 private:
  int16_t toY16(float temp, float emissivity, float distance, float reflectTemp, bool fromLowEnd);

  int32_t secondCurveOffset_ = 0;
};

// Shared body of the two NVX models. The result depends only on the stored parameters and the
// call's arguments (the radiance index of the reflected temperature is a pure cache).
class nvxMeasure : public curveMeasure {
 public:
  void applyParameters() override;
  int16_t tempToY16(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  int16_t tempToY16Reverse(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  float y16ToTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp) override;
  // Curve temperature of the Y16 value: no offsets, no corrections.
  float y16ToCurveTemp(int16_t y16, float emissivity, float distance, int32_t humidity, float reflectTemp) override;

  // Lens-temperature correction (word 33 mode 1 or 2): curve side to object side and back.
  // Other modes: both steps are the identity.
  float lensCorrect(float temp) const;
  float lensUncorrect(float temp) const;
  // Distance correction with the quadratic of words 14-19 and 131-133, in double.
  float distanceForward(float temp, float distance) const;
  float distanceInverse(float temp, float distance) const;

  // With an empty curve the curve lookup gives -1.0: y16ToCurveTemp returns it and y16ToTemp
  // goes on correcting it. Off by default (both give -1000.0).
  void setEmptyCurveLookup(bool on) { emptyCurveLookup_ = on; }

 protected:
  nvxMeasure(int y16OffsetWord, int lensSlopeWord) : y16OffsetWord_(y16OffsetWord), lensSlopeWord_(lensSlopeWord) {}

  // Reference temperature q of the lens correction for a lens mode: 3 (mode 1), 23 (mode 2);
  // false for modes without correction.
  virtual bool lensReference(int32_t mode, float& reference) const;

 private:
  // Stored step for the humidity of word 4, recomputed for any other humidity.
  float stepFor(int32_t humidity) const;
  // o - s16(word 12) - s16(word 11).
  int32_t y16Shift() const;
  uint16_t reflectionLevel(float reflectTemp);
  int16_t toY16(float temp, float emissivity, float distance, int32_t humidity, float reflectTemp, bool fromLowEnd);

  // No parameter block, or an empty curve without the -1.0 lookup.
  bool cannotConvert() const;

  const int y16OffsetWord_;
  const int lensSlopeWord_;
  bool emptyCurveLookup_ = false;
};

class NVX412Measure : public nvxMeasure {
 public:
  NVX412Measure() : nvxMeasure(22, 21) {}
  ~NVX412Measure() override;
};

class NVX652Measure : public nvxMeasure {
 public:
  NVX652Measure() : nvxMeasure(20, 135) {}
  ~NVX652Measure() override;
};
