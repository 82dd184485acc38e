/*
 * Copies a rectangle of the stitched panorama into the caller's packed buffers. findEdge chooses
 * the rectangle by the content border and checks it against the capacity before it calls
 * writePanoRegion, which does the copying and reports the size.
 */
#include "find_edge.h"

#include "border_cut.h"
#include "working_values.h"

#include <algorithm>
#include <cstdio>

namespace panostitch {

namespace {

void writePlaneRegion(const cv::Mat &working, const cv::Rect &rect, short *out)
{
    for (int y = 0; y < rect.height; ++y) {
        const uint16_t *src = working.ptr<uint16_t>(rect.y + y) + rect.x;
        // Output rows are packed to the width of the rectangle, whatever the source row length:
        // with a width of 4, row 2 starts at element 8.
        short *dst = out + size_t(y) * size_t(rect.width);
        for (int x = 0; x < rect.width; ++x)
            dst[x] = sampleFromWorking(src[x]);
    }
}

} // namespace

void writePanoRegion(const cv::Mat &gray, const cv::Mat &workingA, const cv::Mat &workingB, const cv::Rect &rect,
                     const PanoOutputs &out)
{
    for (int y = 0; y < rect.height; ++y) {
        const uchar *src = gray.ptr<uchar>(rect.y + y) + rect.x;
        std::copy(src, src + rect.width, out.pano + size_t(y) * size_t(rect.width));
    }
    // A plane panorama is read only if its set is composed, so it may be empty otherwise.
    if (out.composeA)
        writePlaneRegion(workingA, rect, out.panoA);
    if (out.composeB)
        writePlaneRegion(workingB, rect, out.panoB);
    *out.panoCols = rect.width;
    *out.panoRows = rect.height;
}

int findEdge(const cv::Mat &gray, const cv::Mat &workingA, const cv::Mat &workingB, const PanoOutputs &out)
{
    // findContentBorder addresses pixels as y * cols + x, so padding between rows would shift
    // every later row.
    CV_Assert(gray.type() == CV_8UC1 && gray.isContinuous());
    CV_Assert(!out.composeA || (workingA.type() == CV_16UC1 && workingA.size() == gray.size()));
    CV_Assert(!out.composeB || (workingB.type() == CV_16UC1 && workingB.size() == gray.size()));
    const ContentBorder border = findContentBorder(gray.ptr<uint8_t>(), gray.rows, gray.cols);
    std::printf("top = %d   buttom = %d  left =%d   right =%d\n ", border.top, border.bottom, border.left,
                border.right);
    if (!border.keepsRegion()) {
        *out.panoCols = 0;
        *out.panoRows = 0;
        return kEdgeNoRegion;
    }
    const cv::Rect rect(border.left, border.top, border.width(), border.height());
    // Checked before the first write; here the caller's panoCols and panoRows also keep their old
    // values.
    if (size_t(rect.width) * size_t(rect.height) > out.capacity)
        return kEdgeTooLarge;
    writePanoRegion(gray, workingA, workingB, rect, out);
    return kEdgeCut;
}

} // namespace panostitch
