// The gather runs at the speed of its loads only when its loop does not straddle a 64-byte
// line; where the linker places it varies from build to build, so the function starts on a
// line and its loops are aligned (the file is built with -falign-loops=64).
#include "table_gather.h"

namespace thermometry {

__attribute__((noinline, aligned(64))) void gatherFromTable(const float* table, const int16_t* y16,
                                                             int64_t pixels, float* out) {
  for (int64_t i = 0; i < pixels; ++i) out[i] = table[static_cast<uint16_t>(y16[i]) ^ 0x8000u];
}

}  // namespace thermometry
