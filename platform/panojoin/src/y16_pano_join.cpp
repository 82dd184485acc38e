#include "PanoJoin.h"

#include "common_range.h"

#include "panostitch.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int kAllPairs = 2;
// Panorama buffers hold nine input areas, as the splice page allots them.
constexpr size_t kPanoAreas = 9;
// What stitchIR writes into a plane panorama where no image covers it.
constexpr short kUncoveredSample = -8192;

int join(const std::vector<const int16_t *> &inputs, StitchedPlanes *out, int rows, int cols)
{
    const size_t area = size_t(rows) * size_t(cols);
    const panojoin::SampleRange range = panojoin::commonRange(inputs, area);

    std::vector<unsigned char> images(inputs.size() * area);
    std::vector<short> samples(inputs.size() * area);
    for (size_t k = 0; k < inputs.size(); ++k) {
        std::copy_n(inputs[k], area, samples.begin() + long(k * area));
        std::transform(inputs[k], inputs[k] + area, images.begin() + long(k * area),
                       [&](int16_t v) { return panojoin::toY8(v, range); });
    }

    std::vector<unsigned char> pano(kPanoAreas * area);
    std::vector<short> panoY16(kPanoAreas * area);
    int panoCols = 0;
    int panoRows = 0;
    const int status = stitchIR(images.data(), samples.data(), nullptr, cols, rows, int(inputs.size()), pano.data(),
                                panoY16.data(), nullptr, &panoCols, &panoRows, kAllPairs, true, false);
    if (status != PANOSTITCH_OK)
        return status;

    const size_t panoArea = size_t(panoRows) * size_t(panoCols);
    std::vector<uint16_t> y16(panoArea);
    std::vector<uint8_t> y8(panoArea);
    for (size_t i = 0; i < panoArea; ++i) {
        y16[i] = uint16_t(panoY16[i]);
        // Blending may pull the darkest covered pixels down to 0; 0 is kept for pixels that no
        // image covers, which are the ones whose plane sample is the uncovered mark as well.
        y8[i] = (pano[i] == 0 && panoY16[i] != kUncoveredSample) ? 1 : pano[i];
    }
    out->rows = panoRows;
    out->cols = panoCols;
    out->y16.swap(y16);
    out->y8.swap(y8);
    out->extra.clear();
    return 0;
}

} // namespace

extern "C" PANOJOIN_EXPORT int Y16PanoJoin(std::vector<int16_t *> planes, StitchedPlanes *out, int rows, int cols)
{
    if (planes.size() < 2 || planes.size() > size_t(INT_MAX) || !out || rows < 1 || cols < 1
        || int64_t(rows) * int64_t(cols) > INT_MAX)
        return -1;
    if (std::find(planes.begin(), planes.end(), nullptr) != planes.end())
        return -1;
    try {
        return join(std::vector<const int16_t *>(planes.begin(), planes.end()), out, rows, cols);
    } catch (...) {
        // Out of memory for the working buffers: nothing is written.
        return PANOSTITCH_ERR_INTERNAL;
    }
}
