// Level search, blending and unblending on a radiance table, and the two re-correction
// chains built on them.
#include "radiance_table.h"

#include <cmath>
#include <cstdint>

#include "numeric.h"

namespace {

// Binary search in an ascending table, with values beyond either end held to the end levels.
// Without an exact match it returns the last level probed, which may lie on either side of v: in
// {10, 20, 30, 40}, 15 gives level 0 but 25 gives level 2.
int32_t search(const int16_t* e, int32_t n, int32_t v) {
  if (v >= e[n - 1]) return n - 1;
  if (v <= e[0]) return 0;
  int32_t lo = 0, hi = n - 1, mid = 0;
  while (lo <= hi) {
    mid = (lo + hi) / 2;
    if (e[mid] < v) {
      lo = mid + 1;
    } else if (e[mid] > v) {
      hi = mid - 1;
    } else {
      break;
    }
  }
  return mid;
}

// Takes a 64-bit level, so a computed level far outside the table is limited to an end entry
// before it is used as an index.
int16_t clampedEntry(const int16_t* e, int32_t n, int64_t k) {
  if (k < 0) return e[0];
  if (k > n - 1) return e[n - 1];
  return e[k];
}

// Adds the fraction between two entries to the searched level, working up or down according to the
// side on which the search stopped. In {10, 20, 30, 40}, 25 stops at level 2 and gives 2 - 5 / 10
// = 1.5.
template <typename F>
F fractionalLevel(const int16_t* e, int32_t n, int32_t v) {
  const int32_t m = search(e, n, v);
  // Keeps both neighbours inside the table. At the first and last level, or between equal entries,
  // the whole level is returned.
  if (m >= 1 && m <= n - 2 && e[m] != v) {
    if (v > e[m]) {
      const int32_t span = e[m + 1] - e[m];
      if (span != 0) return static_cast<F>(m) + static_cast<F>(v - e[m]) / static_cast<F>(span);
    } else {
      const int32_t span = e[m] - e[m - 1];
      if (span != 0) return static_cast<F>(m) - static_cast<F>(e[m] - v) / static_cast<F>(span);
    }
  }
  return static_cast<F>(m);
}

// The opposite of fractionalLevel: reads the table at a fractional level and truncates. In {10,
// 20, 30, 40}, level 1.5 gives 20 + 10 * 0.5 = 25. The table needs at least two entries.
template <typename F>
int16_t readOut(const int16_t* e, int32_t n, F y) {
  F r;
  // Written as a negation so that NaN goes this way too and is never turned into an index.
  // Negative levels extend the slope of the first two entries: -0.5 in that table gives 5.
  if (!(y >= static_cast<F>(0))) {
    r = static_cast<F>(e[0]) + static_cast<F>(e[1] - e[0]) * y;
  } else {
    // At or above the top both indices are the last level, so the slope is zero and the last entry
    // is returned.
    const int32_t i = y >= static_cast<F>(n - 1) ? n - 1 : static_cast<int32_t>(y);
    const int32_t j = i + 1 > n - 1 ? n - 1 : i + 1;
    r = static_cast<F>(e[i]) + static_cast<F>(e[j] - e[i]) * (y - static_cast<F>(i));
  }
  return static_cast<int16_t>(truncSat<int32_t>(r));
}

// Mixes the level of t with background level b by percentage p. With p = 95, b = 100 and t at
// level 200, the mixed level is (5 * 100 + 95 * 200) / 100 = 195.
template <typename F>
int16_t blendSmooth(const int16_t* e, int32_t n, int32_t t, int32_t b, int32_t p) {
  const F y = (static_cast<F>((100 - static_cast<int64_t>(p)) * b) +
               static_cast<F>(p) * fractionalLevel<F>(e, n, t)) /
              static_cast<F>(100);
  return readOut<F>(e, n, y);
}

template <typename F>
int16_t unblendSmooth(const int16_t* e, int32_t n, int32_t t, int32_t b, int32_t p) {
  // Handles the percentages that can't be divided by, returning the top entry. From 99 upward t
  // comes back without a table lookup.
  if (p < 1) return e[n - 1];
  if (p > 98) return wrap16(t);
  // Solves the blend for the level of t: with p = 95 and b = 100, level 195 gives (19500 - 500) /
  // 95 = 200.
  const F y = (static_cast<F>(100) * fractionalLevel<F>(e, n, t) -
               static_cast<F>((100 - static_cast<int64_t>(p)) * b)) /
              static_cast<F>(p);
  return readOut<F>(e, n, y);
}

}  // namespace

uint16_t RadianceTable::levelOfTemp(int32_t t) const {
  return static_cast<uint16_t>(search(entries_, size_, t));
}

int16_t RadianceTable::blendTemp(int32_t t, int32_t b, int32_t p) const {
  const int64_t m = search(entries_, size_, t);
  // Whole levels and integer division make this coarser than blendTempSmooth, which interpolates.
  const int64_t k = ((100 - static_cast<int64_t>(p)) * b + m * p) / 100;
  return clampedEntry(entries_, size_, k);
}

int16_t RadianceTable::blendTempSmooth(int32_t t, int32_t b, int32_t p) const {
  return blendSmooth<float>(entries_, size_, t, b, p);
}

int16_t RadianceTable::unblendTemp(int32_t t, int32_t b, int32_t p) const {
  if (p < 1) return entries_[size_ - 1];
  if (p >= 100) return wrap16(t);
  const int64_t m = search(entries_, size_, t);
  // Reached only for 99: t is replaced by the table entry found for it, whereas 100 and above
  // return t itself.
  if (p > 98) return entries_[m];
  const int64_t k = (100 * m - (100 - static_cast<int64_t>(p)) * b) / p;
  return clampedEntry(entries_, size_, k);
}

int16_t RadianceTable::unblendTempSmooth(int32_t t, int32_t b, int32_t p) const {
  return unblendSmooth<double>(entries_, size_, t, b, p);
}

// Same steps as unblendTempSmooth in single precision. The rounding can differ, so swapping the
// two may change a result by a tenth.
int16_t RadianceTable::unblendTempSmoothF(int32_t t, int32_t b, int32_t p) const {
  return unblendSmooth<float>(entries_, size_, t, b, p);
}

// These free functions are tied to the long table; the short table is reached only through its own
// object.
uint16_t levelOfTemp(int32_t t) { return longRadianceTable().levelOfTemp(t); }
int16_t blendTemp(int32_t t, int32_t b, int32_t p) { return longRadianceTable().blendTemp(t, b, p); }
int16_t blendTempSmooth(int32_t t, int32_t b, int32_t p) { return longRadianceTable().blendTempSmooth(t, b, p); }
int16_t unblendTemp(int32_t t, int32_t b, int32_t p) { return longRadianceTable().unblendTemp(t, b, p); }
int16_t unblendTempSmooth(int32_t t, int32_t b, int32_t p) {
  return longRadianceTable().unblendTempSmooth(t, b, p);
}
int16_t unblendTempSmoothF(int32_t t, int32_t b, int32_t p) {
  return longRadianceTable().unblendTempSmoothF(t, b, p);
}

namespace {

// Distance polynomial with double coefficients from the six integer coefficients.
struct DistancePoly {
  double p2, p1, p0;
  DistancePoly(double d, int32_t q1, int32_t q2, int32_t q3, int32_t q4, int32_t q5, int32_t q6)
      : p2(q1 / 1e9 * d + q2 / 1e9), p1(q3 / 1e6 * d + q4 / 1e6), p0(q5 / 1000.0 * d + q6 / 1000.0) {}
};

float distanceForward(float u, const DistancePoly& q) {
  // With both coefficients zero the distance has no effect; otherwise the polynomial yields
  // tenths, hence the division by 10.
  if (q.p2 == 0.0 && q.p1 == 0.0) return u;
  const double x = u + 273.5;
  return static_cast<float>((q.p2 * x * x + q.p1 * x + q.p0) / 10.0 - 273.5);
}

float distanceInverse(float u, double d, const DistancePoly& q) {
  // A distance of zero, below zero or NaN leaves the value as it is. distanceForward takes no
  // distance and has no such exit.
  if (!(d > 0.0)) return u;
  const double x = (u + 273.5) * 10.0;
  if (q.p2 == 0.0) {
    if (q.p1 == 0.0) return u;
    return static_cast<float>((x - q.p0) / q.p1 - 273.5);
  }
  const float k = static_cast<float>((std::sqrt(4.0 * q.p2 * x + q.p1 * q.p1 - 4.0 * q.p2 * q.p0) - q.p1) / q.p2 * 0.5);
  return static_cast<float>(k - 273.5);
}

}  // namespace

// Replaces the emissivity, distance and reflected temperature inside an already corrected reading.
// It first takes off the outer correction (e1, r1, humidity, lens), then the old inner one (e2,
// r2, d1), applies the new inner one (d2, e3, r3), and puts the outer one back in reverse order.
float recorrectTemp(float t, float e2, float e3, float d1, float d2, float r2, float r3, int32_t h, float e1,
                    float r1, int32_t lensMode, int32_t lensA, int32_t lensB, float lensTemp, int32_t q1,
                    int32_t q2, int32_t q3, int32_t q4, int32_t q5, int32_t q6) {
  const RadianceTable& table = longRadianceTable();
  // Humidity 60 gives 1, 80 gives 0.996. The first half divides by it and the last line multiplies
  // by it.
  const float s = 1.0f - static_cast<float>(h - 60) / 5000.0f;
  const uint16_t level1 = table.levelOfTemp(trunc32f(r1 * 10.0f));
  const uint16_t level2 = table.levelOfTemp(trunc32f(r2 * 10.0f));
  const uint16_t level3 = table.levelOfTemp(trunc32f(r3 * 10.0f));
  const float a = static_cast<float>(lensA) / 10000.0f;
  const float b = static_cast<float>(lensB) / 10000.0f;
  // In other modes both lens steps are skipped, and x is computed but has no effect.
  const bool lens = lensMode == 0 || lensMode == 1;
  const float x = lensTemp - (lensMode == 0 ? 3.0f : 23.0f);

  float u = table.blendTempSmooth(trunc32f(t * 10.0f), level1, trunc32f(e1 * 100.0f)) / 10.0f;
  u = u / s;
  // Inverse of the lens step further down. With x = 5, a = 0.2 and b = 0.02, that step turns 50
  // into 44, and this one gives (44 + 1) / 0.9 = 50.
  if (lens) u = (a * x + u) / (1.0f - b * x);
  u = table.blendTempSmooth(trunc32f(u * 10.0f), level2, trunc32f(e2 * 100.0f)) / 10.0f;
  u = distanceInverse(u, d1, DistancePoly(d1, q1, q2, q3, q4, q5, q6));
  u = distanceForward(u, DistancePoly(d2, q1, q2, q3, q4, q5, q6));
  u = table.unblendTempSmooth(trunc32f(u * 10.0f), level3, trunc32f(e3 * 100.0f)) / 10.0f;
  if (lens) u = u - x * (b * u + a);
  return table.unblendTempSmooth(trunc32f(u * 10.0f * s), level1, trunc32f(e1 * 100.0f)) / 10.0f;
}

namespace {

struct GridPoly {
  float a, b, c;
};

// Coefficients linear in distance, in two sets: selector 0 takes the first and every other value
// the second.
GridPoly gridPoly(float d, int32_t selector) {
  if (selector == 0) {
    return {6.193768e-5f - 2.3364457e-5f * d, 0.94785833f + 0.030619258f * d, 0.77527165f - 0.4832527f * d};
  }
  return {2.3225373e-5f * d - 4.6970283e-5f, 0.96914107f + 0.022720976f * d, -(0.46497512f + 0.034558285f * d)};
}

// The short table's unblend: argument order (t, p, b) and a float result.
float shortUnblendTempSmooth(int32_t t, int32_t p, int32_t b) {
  return static_cast<float>(shortRadianceTable().unblendTempSmooth(t, b, p));
}

}  // namespace

float gridDistanceCorrect(float t, float distance, int32_t selector) {
  // 1.5 is the neutral distance and is exact in binary, so the comparison works for a literal 1.5.
  // The polynomial is only near neutral there: for selector 0 it would turn 100 into about 99.7.
  if (distance == 1.5f) return t;
  const GridPoly q = gridPoly(distance, selector);
  return q.a * (t * t) + q.b * t + q.c;
}

float gridDistanceUncorrect(float t, int32_t selector, float distance, GridRootPrecision precision) {
  if (distance == 1.5f) return t;
  const GridPoly q = gridPoly(distance, selector);
  if (q.a == 0.0f) {
    if (q.b == 0.0f) return t;
    return (t - q.c) / q.b;
  }
  const float radicand = 4.0f * q.a * t + q.b * q.b - 4.0f * q.a * q.c;
  // The precision choice covers the square root and the division; the radicand is computed in
  // float either way.
  if (precision == GridRootPrecision::Single) return (std::sqrt(radicand) - q.b) / q.a * 0.5f;
  return static_cast<float>((std::sqrt(static_cast<double>(radicand)) - q.b) / q.a * 0.5);
}

float recorrectTempShort(float* resultCell, float t, float oldEmissivity, float newEmissivity, float oldDistance,
                         float newDistance, float reflectTemp, int32_t selector, GridRootPrecision precision) {
  // With nothing to change, t is returned as it came; the full chain would truncate it to tenths.
  if (oldEmissivity == newEmissivity && oldDistance == newDistance) {
    if (resultCell) *resultCell = t;
    return t;
  }
  const RadianceTable& table = shortRadianceTable();
  const int32_t r = table.levelOfTemp(trunc32f(reflectTemp * 10.0f));
  // The same reflected level serves here and in the final unblend, so only emissivity and distance
  // change between the two.
  const int16_t apparent = table.blendTempSmooth(trunc32f(t * 10.0f), r, trunc32f(oldEmissivity * 100.0f));
  const float atCamera = gridDistanceUncorrect(apparent / 10.0f, selector, oldDistance, precision);
  const float c = gridDistanceCorrect(atCamera, newDistance, selector);
  // The cell, which may be null, holds the distance-corrected value until the final result
  // replaces it.
  if (resultCell) *resultCell = c;
  const float result = static_cast<float>(
      shortUnblendTempSmooth(trunc32f(c * 10.0f), trunc32f(newEmissivity * 100.0f), r) / 10.0);
  if (resultCell) *resultCell = result;
  return result;
}
