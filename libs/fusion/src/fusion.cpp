/*
 * Carries the visible picture's fine detail over to the infrared grid. registeredLuminance walks
 * the infrared pixels and looks each one up in the visible picture, so the layer has no holes.
 * addDetail then needs that layer at exactly the infrared size, since it indexes both with the
 * same width.
 */
#include "fusion.h"

#include "registration.h"

#include <cstddef>

namespace imageblend {

std::vector<uint8_t> registeredLuminance(const std::vector<uint8_t> &visibleY, int visibleWidth,
                                         int visibleHeight, const Matrix3 &visibleToInfrared,
                                         int infraredWidth, int infraredHeight)
{
    std::vector<uint8_t> layer(size_t(infraredWidth) * size_t(infraredHeight), 0);
    const Box box = targetBox(visibleToInfrared, visibleWidth, visibleHeight, infraredWidth, infraredHeight);
    // The zero matrix of a failed registration sends all corners to (0, 0), which gives from = to
    // = 1. Leaving here yields an all-zero layer and avoids SourceMap's division by a zero
    // determinant.
    if (box.xFrom >= box.xTo || box.yFrom >= box.yTo)
        return layer;

    const SourceMap source(visibleToInfrared);
    const size_t vw = size_t(visibleWidth);
    for (int y = box.yFrom; y < box.yTo; ++y) {
        uint8_t *out = &layer[size_t(y) * size_t(infraredWidth)];
        for (int x = box.xFrom; x < box.xTo; ++x) {
            const double xs = source.xs(x, y);
            const double ys = source.ys(x, y);
            // The box only bounds the mapped picture, so a rotated one leaves box pixels without a
            // source; they keep 0.
            if (!(xs >= 0.0 && xs < visibleWidth && ys >= 0.0 && ys < visibleHeight))
                continue;
            const int ix = int(xs), iy = int(ys);
            const double fx = xs - ix, fy = ys - iy;
            const size_t ix1 = size_t(ix + 1 < visibleWidth ? ix + 1 : ix);
            const size_t iy1 = size_t(iy + 1 < visibleHeight ? iy + 1 : iy);
            const uint8_t *top = &visibleY[size_t(iy) * vw];
            const uint8_t *bottom = &visibleY[iy1 * vw];
            const double value = top[ix] * (1.0 - fx) * (1.0 - fy) + top[ix1] * fx * (1.0 - fy)
                + bottom[ix] * (1.0 - fx) * fy + bottom[ix1] * fx * fy;
            out[x] = uint8_t(int(value));
        }
    }
    return layer;
}

void addDetail(Yuv420 &infrared, const std::vector<uint8_t> &layer, uint8_t blend)
{
    const int w = infrared.width, h = infrared.height;
    const std::vector<uint8_t> original = infrared.y;
    for (int y = 1; y + 1 < h; ++y) {
        const uint8_t *above = &layer[size_t(y - 1) * size_t(w)];
        const uint8_t *row = &layer[size_t(y) * size_t(w)];
        const uint8_t *below = &layer[size_t(y + 1) * size_t(w)];
        const uint8_t *in = &original[size_t(y) * size_t(w)];
        uint8_t *out = &infrared.y[size_t(y) * size_t(w)];
        for (int x = 1; x + 1 < w; ++x) {
            const int neighbours = above[x - 1] + above[x] + above[x + 1] + row[x - 1] + row[x + 1]
                + below[x - 1] + below[x] + below[x + 1];
            const int detail = int(row[x]) - (neighbours >> 3);
            // With Y 100, blend 2, layer value 60 and a neighbour sum of 400, detail is 60 - 50 =
            // 10 and the result 120. The sum keeps its low 16 bits before the clamp.
            const int16_t v = int16_t(uint16_t(int(in[x]) + int(blend) * detail));
            out[x] = uint8_t(v < 16 ? 16 : (v > 235 ? 235 : v));
        }
    }
}

} // namespace imageblend
