/*
 * Turns a rendered rectangle into a region mask, the mask into contours, and the mask with the
 * original samples into statistics. clampRect comes first, since the later steps index frame and
 * mask by the rectangle without checking it. The mask holds one byte per rectangle pixel, row by
 * row, with 255 for inside. Contours and positions are moved back to frame coordinates.
 */
#include "contourpipeline.h"

#include "levelset.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace isocontour {

namespace {

constexpr size_t kMinContourPoints = 30;
constexpr int kClosingSteps = 5;

// Starting extremes of each sample type.
template <typename Sample> struct Extremes;

template <> struct Extremes<int16_t>
{
    static constexpr int64_t max = -32768;
    static constexpr int64_t min = 32767;
};

template <> struct Extremes<int32_t>
{
    static constexpr int64_t max = -100000;
    static constexpr int64_t min = 2000000;
};

// The low 16 bits of a value, as the record's fields keep it.
int16_t low16(int64_t v)
{
    // Keeps the bit pattern instead of limiting the value: 70000 becomes 4464 and 40000 becomes
    // -25536.
    return int16_t(uint16_t(uint64_t(v) & 0xFFFFu));
}

struct Side
{
    int64_t max;
    int64_t min;
    cv::Point maxPos {0, 0};
    cv::Point minPos {0, 0};
    double sum = 0.0;
    int64_t count = 0;

    void add(int64_t v, const cv::Point &pos)
    {
        // The strict comparison keeps the first of equal extremes in row order.
        if (v > max) {
            max = v;
            maxPos = pos;
        }
        if (v < min) {
            min = v;
            minPos = pos;
        }
        sum += double(v);
        ++count;
    }

    // Truncates towards zero, so a sum of -7 over 2 pixels gives -3. Requires count > 0.
    int16_t mean() const { return low16(int64_t(std::trunc(sum / double(count)))); }
};

} // namespace

bool clampRect(int frameWidth, int frameHeight, int x0, int y0, int x1, int y1, Rect &out)
{
    if (frameWidth <= 0 || frameHeight <= 0)
        return false;
    // x1 and y1 are exclusive, so they may equal the frame size. out is filled even when the
    // result is false.
    out.x0 = std::max(x0, 0);
    out.y0 = std::max(y0, 0);
    out.x1 = std::min(x1, frameWidth);
    out.y1 = std::min(y1, frameHeight);
    return out.x0 < out.x1 && out.y0 < out.y1;
}

std::vector<uint8_t> closedRegion(const std::vector<uint8_t> &rendering, int w, int h)
{
    std::vector<uint8_t> mask = segment(sharpen(rendering, w, h), w, h);
    // Closing with the 3 x 3 square; pixels beyond the rectangle take no part.
    cv::Mat m(h, w, CV_8UC1, mask.data());
    const cv::Mat square = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
    // Five steps reach 5 pixels each way and close gaps up to 10 wide. Both calls write into the
    // vector's memory through m.
    cv::dilate(m, m, square, cv::Point(-1, -1), kClosingSteps);
    cv::erode(m, m, square, cv::Point(-1, -1), kClosingSteps);
    return mask;
}

std::vector<std::vector<cv::Point>> regionContours(std::vector<uint8_t> &mask, const Rect &rect)
{
    cv::Mat m(rect.height(), rect.width(), CV_8UC1, mask.data());
    std::vector<std::vector<cv::Point>> found;
    // Holes are skipped, and every boundary pixel is kept, so the size tested below is a boundary
    // length.
    cv::findContours(m, found, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);

    std::vector<std::vector<cv::Point>> kept;
    for (std::vector<cv::Point> &contour : found) {
        if (contour.size() < kMinContourPoints)
            continue;
        for (cv::Point &p : contour) {
            p.x += rect.x0;
            p.y += rect.y0;
        }
        kept.push_back(std::move(contour));
    }
    return kept;
}

template <typename Sample>
ContourRegionStats regionStats(const Sample *frame, int width, const std::vector<uint8_t> &mask,
                               const Rect &rect)
{
    Side inside {Extremes<Sample>::max, Extremes<Sample>::min};
    Side outside {Extremes<Sample>::max, Extremes<Sample>::min};
    const int w = rect.width();
    for (int r = 0; r < rect.height(); ++r) {
        // Frame rows are width samples apart, mask rows only w bytes.
        const Sample *row = frame + size_t(rect.y0 + r) * size_t(width) + size_t(rect.x0);
        const uint8_t *m = &mask[size_t(r) * size_t(w)];
        for (int c = 0; c < w; ++c) {
            const cv::Point pos(rect.x0 + c, rect.y0 + r);
            (m[c] == 255 ? inside : outside).add(int64_t(row[c]), pos);
        }
    }

    // Zeroed first, so a side without pixels keeps zeros and its mean is not computed.
    ContourRegionStats stats {};
    if (inside.count > 0) {
        stats.maxInside = low16(inside.max);
        stats.minInside = low16(inside.min);
        stats.meanInside = inside.mean();
        stats.maxInsidePos = inside.maxPos;
        stats.minInsidePos = inside.minPos;
    }
    if (outside.count > 0) {
        stats.minOutside = low16(outside.min);
        stats.maxOutside = low16(outside.max);
        stats.meanOutside = outside.mean();
        stats.minOutsidePos = outside.minPos;
        stats.maxOutsidePos = outside.maxPos;
    }
    return stats;
}

// The template body lives in this source file, so other files can link just the sample types
// instantiated here.
template ContourRegionStats regionStats<int16_t>(const int16_t *, int, const std::vector<uint8_t> &,
                                                 const Rect &);
template ContourRegionStats regionStats<int32_t>(const int32_t *, int, const std::vector<uint8_t> &,
                                                 const Rect &);

} // namespace isocontour
