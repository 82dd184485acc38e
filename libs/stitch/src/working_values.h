#pragma once

// Plane samples travel through the stitcher as working values: the sample plus 8192, clamped
// to 0 ... 32767, so that 0 can mark pixels that no image covers.

#include <cstdint>

namespace panostitch {

constexpr int kWorkingOffset = 8192;

// Working value back to a sample, in 16-bit arithmetic with wrap-around.
inline int16_t sampleFromWorking(uint16_t working)
{
    return int16_t(uint16_t(int(working) - kWorkingOffset));
}

} // namespace panostitch
