/*
 * Pools the samples of several 16-bit planes in one histogram, reads a low and a high value from
 * it, and scales samples linearly between the two, so that all planes share one scale.
 */
#include "common_range.h"

namespace panojoin {

namespace {

// The sample at a rank (0 = smallest) of the histogram of all samples.
int sampleAtRank(const std::vector<uint64_t> &histogram, uint64_t rank)
{
    uint64_t seen = 0;
    for (size_t bin = 0; bin < histogram.size(); ++bin) {
        seen += histogram[bin];
        // Ranks start at 0, so the bin sought is the first that takes the count past rank.
        if (seen > rank)
            return int(bin) + INT16_MIN;
    }
    return INT16_MAX;
}

} // namespace

SampleRange commonRange(const std::vector<const int16_t *> &planes, size_t area)
{
    std::vector<uint64_t> histogram(65536, 0);
    for (const int16_t *plane : planes)
        for (size_t i = 0; i < area; ++i)
            ++histogram[size_t(int(plane[i]) - INT16_MIN)];
    const uint64_t last = uint64_t(planes.size()) * area - 1;
    SampleRange range;
    range.lo = sampleAtRank(histogram, last / 100);
    // Adding 99 before dividing rounds up: for last = 199, (19701 + 99) / 100 = 198.
    range.hi = sampleAtRank(histogram, (99 * last + 99) / 100);
    return range;
}

uint8_t toY8(int v, const SampleRange &range)
{
    if (range.hi == range.lo)
        return 128;
    if (v <= range.lo)
        return 1;
    if (v >= range.hi)
        return 255;
    const int64_t span = int64_t(range.hi) - range.lo;
    // Half the span rounds to nearest: for 0...3 and v = 1, (254 + 1) / 3 = 85, plus 1 gives 86.
    return uint8_t(1 + (254 * (int64_t(v) - range.lo) + span / 2) / span);
}

} // namespace panojoin
