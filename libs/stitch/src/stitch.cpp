// The export of panostitch: argument checks, the stitch, the border cut and the console report.

#include "panostitch.h"

#include "find_edge.h"
#include "stage_clock.h"
#include "stitcher_ir.h"
#include "status.h"

#include <opencv2/imgproc.hpp>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <exception>

namespace {

using panostitch::PanoOutputs;

// The caller allots nine input areas for every panorama buffer.
constexpr int64_t kPanoAreas = 9;

void printError(int status)
{
    std::printf("stitch Error code %d   ----- %s\n", status, panostitch::statusName(status));
}

bool argumentsUsable(const unsigned char *images, const short *planesA, const short *planesB, int width,
                     int height, int imageCount, const unsigned char *pano, const short *panoA, const short *panoB,
                     const int *panoCols, const int *panoRows, bool composeA, bool composeB)
{
    // Multiplied in 64 bits because the product can exceed int: 50000 x 50000 is 2,500,000,000,
    // above INT_MAX, and is refused here instead of overflowing.
    if (imageCount < 1 || width < 1 || height < 1 || int64_t(width) * int64_t(height) > INT_MAX)
        return false;
    if (!images || !pano || !panoCols || !panoRows)
        return false;
    // Plane pointers matter only for a set that is composed, so null is accepted for a set that is
    // switched off.
    if (composeA && (!planesA || !panoA))
        return false;
    if (composeB && (!planesB || !panoB))
        return false;
    return true;
}

// Runs the stitch, then turns the result to gray and writes it whole or cut, depending on the
// status. Exceptions are left to stitchIR.
int runStitch(const unsigned char *images, const short *planesA, const short *planesB, int width, int height,
              int imageCount, const PanoOutputs &out, int pairMode)
{
    cv::Mat pano, workingA, workingB;
    int status;
    {
        // The inner block ends the stitcher's life before the gray conversion and the cut; only
        // the three result images and the status are needed from there on.
        panostitch::StitcherIR stitcher(pairMode);
        const panostitch::StageClock clock;
        status = stitcher.stitch(images, planesA, planesB, width, height, imageCount, pano, workingA, workingB,
                                 out.composeA, out.composeB);
        clock.print("stitch time: ");
    }
    // These two failures leave before pano is used, because cvtColor throws on an empty image.
    if (status == PANOSTITCH_ERR_HOMOGRAPHY_EST_FAIL || status == PANOSTITCH_ERR_CAMERA_PARAMS_ADJUST_FAIL) {
        printError(status);
        return status;
    }

    std::printf("no cut pano1.cols= %d pano1.rows= %d\n", pano.cols, pano.rows);
    cv::Mat gray;
    cv::cvtColor(pano, gray, cv::COLOR_BGR2GRAY);

    // Written whole, without the border search, and the status is still returned so that the
    // caller can tell it from a finished panorama.
    if (status == PANOSTITCH_ERR_NEED_MORE_IMGS) {
        panostitch::writePanoRegion(gray, workingA, workingB, cv::Rect(0, 0, gray.cols, gray.rows), out);
    } else {
        // findEdge has its own result codes, which are mapped to the public ones here. A region
        // written in full leaves status as the stitcher returned it.
        const int cut = panostitch::findEdge(gray, workingA, workingB, out);
        if (cut == panostitch::kEdgeNoRegion) {
            std::printf("findEdge img type error!\n");
            status = PANOSTITCH_ERR_CUT_IMAGE;
        } else if (cut == panostitch::kEdgeTooLarge) {
            status = PANOSTITCH_ERR_INVALID_ARGUMENT;
            printError(status);
        }
    }
    std::printf("pano1.cols= %d pano1.rows= %d\n", pano.cols, pano.rows);
    return status;
}

} // namespace

// Entry point for C callers: checks the arguments, gathers the output pointers in one struct and
// passes on the status of runStitch.
extern "C" PANOSTITCH_EXPORT int stitchIR(const unsigned char *images, const short *planesA, const short *planesB,
                                          int width, int height, int imageCount, unsigned char *pano, short *panoA,
                                          short *panoB, int *panoCols, int *panoRows, int pairMode, bool composeA,
                                          bool composeB)
{
    if (!argumentsUsable(images, planesA, planesB, width, height, imageCount, pano, panoA, panoB, panoCols,
                         panoRows, composeA, composeB)) {
        printError(PANOSTITCH_ERR_INVALID_ARGUMENT);
        return PANOSTITCH_ERR_INVALID_ARGUMENT;
    }
    PanoOutputs out;
    out.pano = pano;
    out.panoA = panoA;
    out.panoB = panoB;
    out.panoCols = panoCols;
    out.panoRows = panoRows;
    out.composeA = composeA;
    out.composeB = composeB;
    // Counted in elements, not bytes, and the same for each output buffer: 640 x 480 images give
    // 2,764,800. The 64-bit product cannot overflow, since width * height was limited to INT_MAX
    // above.
    out.capacity = size_t(kPanoAreas * int64_t(width) * int64_t(height));
    // No exception may cross the C interface, so each one ends here as PANOSTITCH_ERR_INTERNAL.
    // OpenCV errors and failed allocations derive from std::exception and also have their text
    // printed.
    try {
        return runStitch(images, planesA, planesB, width, height, imageCount, out, pairMode);
    } catch (const std::exception &e) {
        printError(PANOSTITCH_ERR_INTERNAL);
        std::printf("%s\n", e.what());
    } catch (...) {
        printError(PANOSTITCH_ERR_INTERNAL);
    }
    return PANOSTITCH_ERR_INTERNAL;
}
