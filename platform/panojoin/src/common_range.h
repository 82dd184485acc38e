#pragma once

// The 8-bit rendering of a set of 16-bit planes through one common percentile range.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace panojoin {

struct SampleRange {
    int lo = 0;
    int hi = 0;
};

// The 1st and 99th percentiles of all samples of the planes (area samples each).
SampleRange commonRange(const std::vector<const int16_t *> &planes, size_t area);

// v onto 1...255 through the range; 128 when the range is a single value.
uint8_t toY8(int v, const SampleRange &range);

} // namespace panojoin
