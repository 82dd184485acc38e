#pragma once

// EdgeTrace: an ordered, closed contour from a dense outline of a region.

#include <opencv2/core/types.hpp>

#include <vector>

#if defined(EDGETRACE_BUILD)
#define EDGETRACE_EXPORT __attribute__((visibility("default")))
#else
#define EDGETRACE_EXPORT
#endif

extern "C" {

// Fills the region that the seed points outline in an image of height x width
// pixels and appends its boundary to *out as one 8-connected chain: it starts
// at the top-most, left-most boundary pixel, runs clockwise on screen and does
// not repeat the first point. Seeds outside the image are clamped onto it; the
// image's outermost row and column never belong to the region. Nothing is
// appended when there is no closed boundary, out is null or a size is not
// positive. Points are x (column), y (row).
EDGETRACE_EXPORT void MyContours(std::vector<cv::Point> in, std::vector<cv::Point> *out,
                                 int height, int width);
}
