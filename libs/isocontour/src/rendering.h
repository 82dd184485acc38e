#pragma once

// The 8-bit rendering of a whole frame of offset samples: a histogram stretch
// that puts the frame's mean at grey level 80.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace isocontour {

constexpr int kHistogramBins = 16384;

struct Rendering
{
    int low = kHistogramBins;
    int high = 0;
    int64_t mean = 0;
    int gain = 0; // in steps of 1/1024
    int offset = 0;
};

// Mean, the 1 % and 99 % bins, gain and offset from the histogram (bins
// saturating at 65,535) and the sum of n samples; n must be positive.
Rendering renderingOf(const std::vector<uint16_t> &histogram, uint64_t sum, int64_t n);

// The rendering of n offset samples, offsetSample(i) giving sample i.
template <typename OffsetSample> Rendering computeRendering(int64_t n, OffsetSample offsetSample)
{
    std::vector<uint16_t> histogram(kHistogramBins, 0);
    uint64_t sum = 0;
    for (int64_t i = 0; i < n; ++i) {
        const uint16_t s = offsetSample(i);
        sum += s;
        uint16_t &bin = histogram[std::min<int>(s, kHistogramBins - 1)];
        if (bin != 0xFFFF)
            ++bin;
    }
    return renderingOf(histogram, sum, n);
}

inline Rendering computeRendering(const uint16_t *samples, int64_t n)
{
    return computeRendering(n, [samples](int64_t i) { return samples[i]; });
}

// Grey level of one offset sample.
inline uint8_t renderSample(uint16_t s, const Rendering &r)
{
    const int v = int(s) * r.gain / 1024 + r.offset;
    return uint8_t(v < 0 ? 0 : (v > 255 ? 255 : v));
}

} // namespace isocontour
