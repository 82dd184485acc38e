/*
 * Derives a linear grey mapping from a histogram: one upward walk over the bins finds where the
 * running count reaches the low and high thresholds, the distance between them sets the gain, and
 * the mean then fixes the offset.
 */
#include "rendering.h"

namespace isocontour {

Rendering renderingOf(const std::vector<uint16_t> &histogram, uint64_t sum, int64_t n)
{
    Rendering r;
    r.mean = int64_t(sum / uint64_t(n));

    // Products in 64 bits: the thresholds stay right for frames of any size.
    const int64_t lowCount = n / 100;
    const int64_t highCount = n - n / 100;
    const int64_t stopCount = n * 999 / 1000;
    bool lowFound = false;
    bool highFound = false;
    int64_t running = 0;
    for (int bin = 0; bin < kHistogramBins; ++bin) {
        if (histogram[size_t(bin)] == 0)
            continue;
        running += histogram[size_t(bin)];
        if (!lowFound && running >= lowCount) {
            r.low = bin;
            lowFound = true;
        }
        if (!highFound && running >= highCount) {
            r.high = bin;
            highFound = true;
        }
        if (running >= stopCount)
            break;
    }

    const int range = r.high - r.low + 1;
    // A range below 128 is mirrored to 256 - range, which limits the stretch of narrow histograms:
    // a range of 1 divides by 255 and gives gain 626.
    const int divisor = range >= 128 ? range : 256 - range;
    r.gain = std::min(159744 / divisor, 4096);
    // This is the same truncated product as in renderSample, so a sample equal to the mean lands
    // on exactly 80.
    r.offset = 80 - int(r.mean * r.gain / 1024);
    return r;
}

} // namespace isocontour
