// The two radiance tables.
//
// Both come from one curve, temperature (tenths of a degree) over radiance level, through
// the rows below. Between the rows the curve is a monotone piecewise-cubic Hermite
// interpolant (PCHIP, Fritsch-Butland derivatives: the weighted harmonic mean of the two
// neighbouring secants inside, the end segment's own secant at both ends). Every derivative
// then lies between the secants around it, so the curve never falls and, with the steepest
// secant at 5.3 tenths per level, floored neighbours differ by 0 to 6 tenths. The secants
// themselves fall from row to row: the table rises ever faster in level as temperature grows.
// Entries are the floor of the curve, evaluated in double; a row's own level evaluates to the
// row's value exactly, and the curve rises strictly, so the level of each row is also the
// first level at or above its value.
//
// Long table: levels 0..1811 hold -450 (floor), 1812..40048 the curve, 40049..40959 hold
// 21000 (ceiling). Short table: the first 16384 levels of the same curve capped at 8500;
// the rows at 10330 (8000) and 11094 (8500) make its entries 11094..16383 the cap and
// entry 11093 lie below it.
//
// The tables are generated once, on first use, into static storage (thread-safe static
// initialisation) and are read-only afterwards.
#include <algorithm>
#include <cmath>

#include "radiance_table.h"

namespace {

constexpr int32_t kLongSize = 40960;
constexpr int32_t kShortSize = 16384;
constexpr int16_t kFloor = -450;
constexpr int16_t kLongCeiling = 21000;
constexpr int16_t kShortCeiling = 8500;
constexpr int32_t kFirstCurveLevel = 1812;
constexpr int32_t kFirstCeilingLevel = 40049;

struct Row {
  int32_t level;
  int32_t tenths;
};

constexpr Row kRows[] = {
    {1812, -445},  {1896, 0},     {2000, 384},    {2282, 1000},   {2939, 2000},   {5000, 4049},
    {6123, 5000},  {10000, 7781}, {10330, 8000},  {11094, 8500},  {13471, 10000}, {20000, 13684}, {22657, 15000},
    {30000, 18086}, {35970, 20000}, {40000, 20989}, {40049, 21000},
};
constexpr int kRowCount = sizeof(kRows) / sizeof(kRows[0]);

struct LongTable {
  int16_t entries[kLongSize];

  LongTable() {
    double h[kRowCount - 1], s[kRowCount - 1], d[kRowCount];
    for (int k = 0; k + 1 < kRowCount; ++k) {
      h[k] = kRows[k + 1].level - kRows[k].level;
      s[k] = (kRows[k + 1].tenths - kRows[k].tenths) / h[k];
    }
    for (int k = 1; k + 1 < kRowCount; ++k) {
      const double w1 = 2.0 * h[k] + h[k - 1];
      const double w2 = h[k] + 2.0 * h[k - 1];
      d[k] = (w1 + w2) / (w1 / s[k - 1] + w2 / s[k]);
    }
    d[0] = s[0];
    d[kRowCount - 1] = s[kRowCount - 2];

    int k = 0;
    for (int32_t i = 0; i < kLongSize; ++i) {
      if (i < kFirstCurveLevel) {
        entries[i] = kFloor;
        continue;
      }
      if (i >= kFirstCeilingLevel) {
        entries[i] = kLongCeiling;
        continue;
      }
      while (kRows[k + 1].level <= i) ++k;
      const double t = (i - kRows[k].level) / h[k];
      const double t2 = t * t;
      const double t3 = t2 * t;
      const double v = (2.0 * t3 - 3.0 * t2 + 1.0) * kRows[k].tenths + (t3 - 2.0 * t2 + t) * h[k] * d[k] +
                       (-2.0 * t3 + 3.0 * t2) * kRows[k + 1].tenths + (t3 - t2) * h[k] * d[k + 1];
      entries[i] = static_cast<int16_t>(std::floor(v));
    }
  }
};

struct ShortTable {
  int16_t entries[kShortSize];

  explicit ShortTable(const int16_t* longEntries) {
    for (int32_t i = 0; i < kShortSize; ++i) entries[i] = std::min(longEntries[i], kShortCeiling);
  }
};

const LongTable& longEntries() {
  static const LongTable table;
  return table;
}

}  // namespace

const RadianceTable& longRadianceTable() {
  static const RadianceTable table(longEntries().entries, kLongSize);
  return table;
}

const RadianceTable& shortRadianceTable() {
  static const ShortTable entries(longEntries().entries);
  static const RadianceTable table(entries.entries, kShortSize);
  return table;
}
