#pragma once

// Writing a stitched panorama into the caller's buffers, whole or cut to its border.

#include <opencv2/core.hpp>

#include <cstddef>

namespace panostitch {

// The caller's output buffers of stitchIR; each image buffer holds capacity elements.
struct PanoOutputs {
    unsigned char *pano = nullptr;
    short *panoA = nullptr;
    short *panoB = nullptr;
    int *panoCols = nullptr;
    int *panoRows = nullptr;
    bool composeA = false;
    bool composeB = false;
    size_t capacity = 0;
};

// Writes the rect of the 8-bit panorama gray and, for the composed sets, of the working plane
// panoramas (1-channel unsigned 16-bit) as samples, and its size. The rect must fit capacity.
void writePanoRegion(const cv::Mat &gray, const cv::Mat &workingA, const cv::Mat &workingB, const cv::Rect &rect,
                     const PanoOutputs &out);

enum FindEdgeResult {
    kEdgeCut = 0,        // the kept region is written
    kEdgeNoRegion = -1,  // no region: panoCols and panoRows set to 0, nothing else written
    kEdgeTooLarge = -2,  // the region exceeds the capacity: nothing written
};

// Cuts the border of the panorama by findContentBorder, prints the edges found and writes the
// kept region.
int findEdge(const cv::Mat &gray, const cv::Mat &workingA, const cv::Mat &workingB, const PanoOutputs &out);

} // namespace panostitch
