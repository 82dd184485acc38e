/*
 * Takes a frame of signed samples to contour and statistics lists. Samples are shifted to unsigned
 * values, from which the rectangle's region mask is built; contours are traced on that mask, and
 * the statistics then go back to the caller's own samples. Both entry points run the same template
 * and differ only in how a sample is offset.
 */
#include "IsoContour.h"

#include "contourpipeline.h"

#include <cstddef>
#include <vector>

namespace {

using namespace isocontour;

// Offset samples kept in 16 bits and read as unsigned.
uint16_t offsetSample(int16_t v)
{
    // Sample -8192 becomes 0, and anything lower wraps to the top of the range: -8193 becomes
    // 65535.
    return uint16_t(int32_t(v) + 8192);
}

uint16_t offsetSample(int32_t v)
{
    // The division comes first and truncates toward zero: 250009 gives 25000 + 8192 = 33192.
    return uint16_t(v / 10 + 8192);
}

template <typename Sample>
void contoursOf(const Sample *frame, int height, int width, int x0, int y0, int x1, int y1,
                std::vector<ContourRegionStats> *statsOut, std::vector<std::vector<cv::Point>> *contoursOut)
{
    Rect rect {};
    if (!frame || !statsOut || !contoursOut || !clampRect(width, height, x0, y0, x1, y1, rect))
        return;

    std::vector<uint8_t> mask =
        regionMask([frame](int64_t i) { return offsetSample(frame[i]); }, width, height, rect);
    // Contour finding leaves the mask as it was; the statistics read it after.
    std::vector<std::vector<cv::Point>> contours = regionContours(mask, rect);
    if (contours.empty())
        return;

    // One record describes the whole mask, so it is computed once and repeated per contour, which
    // keeps the entries added to both lists paired.
    const ContourRegionStats stats = regionStats(frame, width, mask, rect);
    for (std::vector<cv::Point> &contour : contours) {
        contoursOut->push_back(std::move(contour));
        statsOut->push_back(stats);
    }
}

} // namespace

extern "C" {

void GetContour(const int16_t *frame, int height, int width, int x0, int y0, int x1, int y1,
                std::vector<ContourRegionStats> *statsOut, std::vector<std::vector<cv::Point>> *contoursOut)
{
    contoursOf(frame, height, width, x0, y0, x1, y1, statsOut, contoursOut);
}

void GetContourWithLongInput(const int32_t *frame, int height, int width, int x0, int y0, int x1, int y1,
                             std::vector<ContourRegionStats> *statsOut,
                             std::vector<std::vector<cv::Point>> *contoursOut)
{
    contoursOf(frame, height, width, x0, y0, x1, y1, statsOut, contoursOut);
}
}
