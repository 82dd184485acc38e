// Radiance tables: temperatures in tenths of a degree indexed by radiance level, and the
// functions that blend and unblend temperatures by an emissivity percentage in radiance
// space. Temperatures t are tenths of a degree, p an emissivity percentage, b a background
// radiance level.
#pragma once

#include <cstdint>

class RadianceTable {
 public:
  RadianceTable(const int16_t* entries, int32_t size) : entries_(entries), size_(size) {}

  int32_t size() const { return size_; }
  int16_t at(int32_t level) const { return entries_[level]; }
  const int16_t* data() const { return entries_; }

  uint16_t levelOfTemp(int32_t t) const;
  int16_t blendTemp(int32_t t, int32_t b, int32_t p) const;
  int16_t blendTempSmooth(int32_t t, int32_t b, int32_t p) const;
  int16_t unblendTemp(int32_t t, int32_t b, int32_t p) const;
  int16_t unblendTempSmooth(int32_t t, int32_t b, int32_t p) const;
  int16_t unblendTempSmoothF(int32_t t, int32_t b, int32_t p) const;

 private:
  const int16_t* entries_;
  int32_t size_;
};

// The long table (40960 levels, -45.0 .. 2100.0 degrees) and the short one (16384 levels,
// -45.0 .. 850.0 degrees).
const RadianceTable& longRadianceTable();
const RadianceTable& shortRadianceTable();

// The functions on the long table.
uint16_t levelOfTemp(int32_t t);
int16_t blendTemp(int32_t t, int32_t b, int32_t p);
int16_t blendTempSmooth(int32_t t, int32_t b, int32_t p);
int16_t unblendTemp(int32_t t, int32_t b, int32_t p);
int16_t unblendTempSmooth(int32_t t, int32_t b, int32_t p);
int16_t unblendTempSmoothF(int32_t t, int32_t b, int32_t p);

// Re-expresses a temperature found under one set of measurement conditions for another,
// on the long table.
float recorrectTemp(float t, float e2, float e3, float d1, float d2, float r2, float r3, int32_t h, float e1,
                    float r1, int32_t lensMode, int32_t lensA, int32_t lensB, float lensTemp, int32_t q1,
                    int32_t q2, int32_t q3, int32_t q4, int32_t q5, int32_t q6);

// Grid re-correction on the short table with the two fixed distance polynomials.
// The inverse polynomial takes its square root in double precision (Double, this library's
// build) or computes entirely in single precision (Single, the module library's build).
enum class GridRootPrecision { Double, Single };
float gridDistanceCorrect(float t, float distance, int32_t selector);
float gridDistanceUncorrect(float t, int32_t selector, float distance,
                            GridRootPrecision precision = GridRootPrecision::Double);
float recorrectTempShort(float* resultCell, float t, float oldEmissivity, float newEmissivity, float oldDistance,
                         float newDistance, float reflectTemp, int32_t selector,
                         GridRootPrecision precision = GridRootPrecision::Double);
