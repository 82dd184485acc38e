#pragma once

// From a frame and a rectangle to the region's contours and statistics.

#include "IsoContour.h"
#include "rendering.h"

#include <cstdint>
#include <vector>

namespace isocontour {

// A rectangle clamped to a frame: 0 <= x0 < x1 <= width, 0 <= y0 < y1 <= height.
struct Rect
{
    int x0;
    int y0;
    int x1;
    int y1;
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
};

// The rectangle clamped to the frame; false when nothing of it is left.
bool clampRect(int frameWidth, int frameHeight, int x0, int y0, int x1, int y1, Rect &out);

// The level-set region of a w x h rendering, closed by dilation and erosion.
std::vector<uint8_t> closedRegion(const std::vector<uint8_t> &rendering, int w, int h);

// The closed region mask (255 inside) of the rectangle of a width x height
// frame whose offset samples offsetSample(i) gives.
template <typename OffsetSample>
std::vector<uint8_t> regionMask(OffsetSample offsetSample, int width, int height, const Rect &rect)
{
    const Rendering rendering = computeRendering(int64_t(width) * int64_t(height), offsetSample);
    // Only the rectangle of the rendering is needed from here on.
    std::vector<uint8_t> cut(size_t(rect.width()) * size_t(rect.height()));
    size_t k = 0;
    for (int r = rect.y0; r < rect.y1; ++r)
        for (int c = rect.x0; c < rect.x1; ++c)
            cut[k++] = renderSample(offsetSample(int64_t(r) * width + c), rendering);
    return closedRegion(cut, rect.width(), rect.height());
}

// The outer contours of the mask with 30 points or more, in frame coordinates.
std::vector<std::vector<cv::Point>> regionContours(std::vector<uint8_t> &mask, const Rect &rect);

// Inside and outside extremes and means of the caller's samples.
template <typename Sample>
ContourRegionStats regionStats(const Sample *frame, int width, const std::vector<uint8_t> &mask,
                               const Rect &rect);

extern template ContourRegionStats regionStats<int16_t>(const int16_t *, int, const std::vector<uint8_t> &,
                                                        const Rect &);
extern template ContourRegionStats regionStats<int32_t>(const int32_t *, int, const std::vector<uint8_t> &,
                                                        const Rect &);

} // namespace isocontour
