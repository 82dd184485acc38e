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

} // namespace

extern "C" PANOJOIN_EXPORT int Y16PanoJoin(std::vector<int16_t *> planes, StitchedPlanes *out, int rows, int cols)
{
    if (planes.size() < 2 || !out || rows < 1 || cols < 1 || int64_t(rows) * int64_t(cols) > INT_MAX)
        return -1;
    if (std::find(planes.begin(), planes.end(), nullptr) != planes.end())
        return -1;
    if (planes.size() > size_t(INT_MAX))
        return -1;

    const size_t area = size_t(rows) * size_t(cols);
    const std::vector<const int16_t *> inputs(planes.begin(), planes.end());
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
    out->rows = panoRows;
    out->cols = panoCols;
    out->y16.assign(panoArea, 0);
    std::transform(panoY16.begin(), panoY16.begin() + long(panoArea), out->y16.begin(),
                   [](short v) { return uint16_t(v); });
    // Blending may pull the darkest covered pixels down to 0; 0 is kept for pixels that no
    // image covers, which are the ones whose plane sample is the uncovered mark as well.
    out->y8.resize(panoArea);
    for (size_t i = 0; i < panoArea; ++i)
        out->y8[i] = (pano[i] == 0 && panoY16[i] != kUncoveredSample) ? 1 : pano[i];
    out->extra.clear();
    return 0;
}
