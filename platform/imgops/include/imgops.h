#pragma once

/* imgops: our stand-in for the camera maker's closed super-resolution library, with the two
 * calls the resolution rebuild page makes.
 *
 * Contract of both calls
 * ----------------------
 * out receives int(width * scale) x int(height * scale) values (twice the width and height),
 * row-major, in the input's coding. The result is 0 on success; -1, with nothing written, for
 * a null pointer or a width or height below 1; -2, with nothing written, for a scale other
 * than 2.0. flag changes nothing. modelPath may be null: no learned weights are read.
 *
 * Model (one template for both value types, deterministic)
 * --------------------------------------------------------
 * 1. E = the source enlarged twice by bicubic interpolation (a = -0.75; output pixel X sits at
 *    source coordinate (X + 0.5) / 2 - 0.5; indices beyond the border repeat the edge).
 * 2. Two back-projection passes: D = source - (the 2 x 2 box average of E), and E gains D
 *    enlarged by the same bicubic rule.
 * 3. After the enlargement and after each pass every value of E is clamped into the range
 *    (minimum to maximum) of its source pixel's 3 x 3 neighbourhood (cut at the border), so a
 *    pass makes up for what the clamp took; the last values are rounded half away from zero.
 * Hence a flat source stays flat, no value leaves what its neighbourhood holds (no false hot or
 * cold spot), equal inputs give equal Y8 and Y16 results, and the box average of the result is
 * nearer the source than that of a plain bicubic enlargement. The passes are fused: each one
 * enlarges its difference line by line and adds it column by column with the clamp.
 */

#include <stdint.h>

#if defined(IMGOPS_BUILD)
#define IMGOPS_EXPORT __attribute__((visibility("default")))
#else
#define IMGOPS_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* 8-bit image. */
IMGOPS_EXPORT int ArithProcessFuncY8(const uint8_t *in, uint8_t *out, int width, int height, float scale,
                                     int flag, const char *modelPath);

/* Signed 16-bit plane (raw values or coded temperatures). */
IMGOPS_EXPORT int ArithProcessFuncY16(const int16_t *in, int16_t *out, int width, int height, float scale,
                                      int flag);

#ifdef __cplusplus
}
#endif
