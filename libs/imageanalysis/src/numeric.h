// Conversions of the file readers: float products truncated toward zero and values
// rounded half away from zero, each kept inside int32 (NaN gives 0).
#pragma once

#include <cmath>
#include <cstdint>

namespace ia {

inline int32_t truncToInt(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 2147483647.0)
        return INT32_MAX;
    if (v <= -2147483648.0)
        return INT32_MIN;
    return int32_t(v);
}

inline int32_t roundToInt(double v) { return truncToInt(std::round(v)); }

} // namespace ia
