// The whole-frame table lookup: out[i] = table[y16[i] + 32768].
#pragma once

#include <cstdint>

namespace thermometry {

void gatherFromTable(const float* table, const int16_t* y16, int64_t pixels, float* out);

}  // namespace thermometry
