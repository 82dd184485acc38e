// Conversions between float and integer that never overflow: out-of-range values saturate,
// NaN gives 0. Truncation is toward zero, as a C cast would do for values in range.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

template <typename Int, typename Real>
inline Int truncSat(Real v) {
  if (std::isnan(v)) return 0;
  if (v <= static_cast<Real>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
  if (v >= static_cast<Real>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
  return static_cast<Int>(v);
}

inline int32_t trunc32(double v) { return truncSat<int32_t>(v); }
inline int32_t trunc32f(float v) { return truncSat<int32_t>(v); }

// A 64-bit integer result held in 32 bits, out-of-range values saturated.
inline int32_t saturate32(int64_t v) {
  return static_cast<int32_t>(v < INT32_MIN ? INT32_MIN : (v > INT32_MAX ? INT32_MAX : v));
}

inline int16_t clamp16(int32_t v) {
  return static_cast<int16_t>(v < -32768 ? -32768 : (v > 32767 ? 32767 : v));
}

// Low 16 bits of a 32-bit value, as a signed 16-bit value (the wrap of a 16-bit store).
inline int16_t wrap16(int32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(v))); }

inline uint32_t floatBits(float f) {
  uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}
