#pragma once

// IsoContour: region contours of a frame by a two-phase level set, with the
// statistics of the region found.

#include <opencv2/core/types.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

#if defined(ISOCONTOUR_BUILD)
#define ISOCONTOUR_EXPORT __attribute__((visibility("default")))
#else
#define ISOCONTOUR_EXPORT
#endif

extern "C" {

// Statistics of one call's region, in the caller's own sample values. "Inside"
// are the pixels of the rectangle that belong to the region, "outside" the
// others. Fields of a side without pixels stay 0; positions are frame positions.
struct ContourRegionStats
{
    int16_t maxInside;
    int16_t minInside;
    int16_t meanInside;
    int16_t minOutside;
    int16_t maxOutside;
    int16_t meanOutside;
    cv::Point maxInsidePos;
    cv::Point minInsidePos;
    cv::Point minOutsidePos;
    cv::Point maxOutsidePos;
};

static_assert(sizeof(cv::Point) == 8, "a point is two int32");
static_assert(offsetof(ContourRegionStats, maxInside) == 0, "ContourRegionStats layout");
static_assert(offsetof(ContourRegionStats, minInside) == 2, "ContourRegionStats layout");
static_assert(offsetof(ContourRegionStats, meanInside) == 4, "ContourRegionStats layout");
static_assert(offsetof(ContourRegionStats, minOutside) == 6, "ContourRegionStats layout");
static_assert(offsetof(ContourRegionStats, maxOutside) == 8, "ContourRegionStats layout");
static_assert(offsetof(ContourRegionStats, meanOutside) == 10, "ContourRegionStats layout");
static_assert(offsetof(ContourRegionStats, maxInsidePos) == 12, "ContourRegionStats layout");
static_assert(offsetof(ContourRegionStats, minInsidePos) == 20, "ContourRegionStats layout");
static_assert(offsetof(ContourRegionStats, minOutsidePos) == 28, "ContourRegionStats layout");
static_assert(offsetof(ContourRegionStats, maxOutsidePos) == 36, "ContourRegionStats layout");
static_assert(sizeof(ContourRegionStats) == 44, "ContourRegionStats is 44 bytes");

// Segments the rectangle x0 <= x < x1, y0 <= y < y1 of a height x width frame
// of signed 16-bit samples (row-major) and appends, for every outer contour of
// the region with at least 30 points, the contour (every boundary pixel, frame
// coordinates) to *contoursOut and one statistics record to *statsOut; record
// i belongs to contour i, and all records of one call are equal. The lists are
// never cleared. The rectangle is clamped to the frame; nothing is appended
// when it is empty after that, a size is not positive, or a pointer is null.
ISOCONTOUR_EXPORT void GetContour(const int16_t *frame, int height, int width, int x0, int y0, int x1, int y1,
                                  std::vector<ContourRegionStats> *statsOut,
                                  std::vector<std::vector<cv::Point>> *contoursOut);

// The same for signed 32-bit samples, which are divided by 10 for the
// segmentation; the statistics keep the low 16 bits of each 32-bit value.
ISOCONTOUR_EXPORT void GetContourWithLongInput(const int32_t *frame, int height, int width, int x0, int y0,
                                               int x1, int y1, std::vector<ContourRegionStats> *statsOut,
                                               std::vector<std::vector<cv::Point>> *contoursOut);
}
