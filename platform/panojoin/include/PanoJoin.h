#pragma once

/* PanoJoin: our stand-in for the camera maker's closed stitching library, with the two calls
 * the panorama splice page makes.
 *
 * Model of Y16PanoJoin
 * --------------------
 * 1. One common range for all planes: lo and hi are the 1st and 99th percentiles of all their
 *    samples together (the samples at ranks floor(0.01 (N - 1)) and ceil(0.99 (N - 1)) of the
 *    N samples in ascending order).
 * 2. Every plane becomes an 8-bit image on 1...255: y8 = 1 + round(254 (v - lo) / (hi - lo)),
 *    clamped to 1...255; when hi equals lo every sample maps to 128. 0 stays free for pixels
 *    that no image covers.
 * 3. panostitch's stitchIR stitches the 8-bit images with pair mode 2 (every pair), the planes
 *    as its plane set A and no set B, into buffers of nine input areas; its result is already
 *    cut to the covered region.
 * 4. y16 holds the stitched plane in the input's coding (samples from -8192 to 24575 pass
 *    unchanged, others are clamped to that range; an uncovered pixel is -8192, stored as its
 *    16-bit pattern 0xE000), y8 the stitched 8-bit image, 0 exactly where no image covers the
 *    pixel (a covered pixel that blending pulls down to 0 is raised to 1). extra stays empty.
 *    stitchIR's progress lines go to standard output.
 *
 * Y8ImageCut cuts by the same border rule as panostitch: over the columns 10 ... cols - 11
 * (only when cols > 20), top is the lowest first content row found in the upper third and
 * bottom the highest last content row found in the lower third; over the rows between them,
 * left is the right-most first content column found in the first quarter and right the
 * left-most last content column found in the last third. Content is a value above 0.
 */

#include <cstdint>
#include <cstddef>
#include <vector>

#if defined(PANOJOIN_BUILD)
#define PANOJOIN_EXPORT __attribute__((visibility("default")))
#else
#define PANOJOIN_EXPORT
#endif

struct StitchedPlanes {
    int rows;
    int cols;
    std::vector<uint16_t> y16;   /* rows x cols, row-major */
    std::vector<uint8_t> y8;     /* rows x cols, row-major, 0 = no content */
    std::vector<int32_t> extra;  /* not used */
};
static_assert(offsetof(StitchedPlanes, rows) == 0 && offsetof(StitchedPlanes, cols) == 4,
              "StitchedPlanes starts with rows and cols");

struct CutRect {
    int x;
    int y;
    int width;
    int height;
};
static_assert(sizeof(CutRect) == 16 && offsetof(CutRect, x) == 0 && offsetof(CutRect, y) == 4
                  && offsetof(CutRect, width) == 8 && offsetof(CutRect, height) == 12,
              "CutRect is four packed ints");

extern "C" {

/* Stitches the planes (each rows x cols samples, row-major) in list order. Returns 0 and sets
 * out's rows, cols, y16 and y8; -1 for fewer than two planes, a null pointer or a size below
 * 1; otherwise stitchIR's non-zero status (6 also when the working buffers cannot be had).
 * out is untouched unless the result is 0. */
PANOJOIN_EXPORT int Y16PanoJoin(std::vector<int16_t *> planes, StitchedPlanes *out, int rows, int cols);

/* Finds the region to keep in an 8-bit panorama of rows x cols bytes. Returns 0 with
 * rect = (left, top, right - left + 1, bottom - top + 1), or -1 with rect = {0, 0, 0, 0} when
 * no region of at least two rows and two columns is found, pano is null or a size is below 1.
 * A null rect returns -1. */
PANOJOIN_EXPORT int Y8ImageCut(unsigned char *pano, CutRect *rect, int rows, int cols);
}
