#pragma once

/* panostitch: panorama stitching of infrared images together with their 16-bit planes.
 *
 * stitchIR registers a series of overlapping 8-bit images of one size, warps them onto a
 * sphere, compensates exposure, cuts seams and blends them; up to two sets of 16-bit planes
 * that belong to the images (set A and set B) are warped and blended the same way, so the
 * panorama keeps raw values beside its picture. A successful stitch is cut to the region that
 * the images cover along the panorama's border.
 *
 * Buffers belong to the caller. A series of imageCount images (or planes) is one buffer,
 * image k at offset k * width * height, every image row-major with packed rows. The
 * panorama comes back as panoCols x panoRows, row-major and packed, in pano (8-bit) and, when
 * requested, panoA and panoB (16-bit). The output buffers must hold nine input areas
 * (9 * width * height elements); a larger panorama is refused.
 *
 * pairMode picks the image pairs that are matched: 0 the pairs of a three-column grid filled
 * serpentine (0 1 2 / 5 4 3 / 6 7 8) whose cells touch, for 2 to 9 images; 1 the chain
 * (0,1), (1,2), ...; 2 every pair; any other value no pair.
 *
 * Plane samples v are carried as v + 8192, clamped to 0...32767, and come back minus 8192:
 * values from -8192 to 24575 pass unchanged, values outside are clamped to that range, and a
 * panorama pixel that no image covers is 0 in pano and -8192 in the plane panoramas.
 *
 * Progress and timings of every stage are written to standard output. The call keeps no
 * state, starts no threads of its own and never throws.
 */

#if defined(PANOSTITCH_BUILD)
#define PANOSTITCH_EXPORT __attribute__((visibility("default")))
#else
#define PANOSTITCH_EXPORT
#endif

#ifndef __cplusplus
#include <stdbool.h>
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Status codes of stitchIR. */
enum PanoStitchStatus {
    PANOSTITCH_OK = 0,                       /* stitched and cut; every requested output written */
    PANOSTITCH_ERR_NEED_MORE_IMGS = 1,       /* fewer than two images left: the first image of the
                                                largest connected group is written, uncut */
    PANOSTITCH_ERR_HOMOGRAPHY_EST_FAIL = 2,  /* camera estimation failed: nothing written */
    PANOSTITCH_ERR_CAMERA_PARAMS_ADJUST_FAIL = 3, /* bundle adjustment failed: nothing written */
    PANOSTITCH_ERR_CUT_IMAGE = 4,            /* stitched, but no region to keep: panoCols and
                                                panoRows set to 0, images not written */
    PANOSTITCH_ERR_INVALID_ARGUMENT = 5,     /* a count or size below 1, an image of more than
                                                INT_MAX pixels, a needed pointer null, or a
                                                panorama larger than nine input areas: nothing
                                                written */
    PANOSTITCH_ERR_INTERNAL = 6              /* the image library failed inside: nothing written */
};

/* planesA and panoA are used only when composeA is true, planesB and panoB only when composeB
 * is true; they may be null otherwise. */
PANOSTITCH_EXPORT int stitchIR(const unsigned char *images, const short *planesA, const short *planesB,
                               int width, int height, int imageCount, unsigned char *pano, short *panoA,
                               short *panoB, int *panoCols, int *panoRows, int pairMode, bool composeA,
                               bool composeB);

#ifdef __cplusplus
}
#endif
