#pragma once

// ImageBlend: registers a visible-light picture onto an infrared picture by
// point pairs and adds the visible picture's fine detail to the infrared
// brightness, keeping the infrared colours.

#include <cstddef>
#include <cstdint>

#if defined(IMAGEBLEND_BUILD)
#define IMAGEBLEND_EXPORT __attribute__((visibility("default")))
#else
#define IMAGEBLEND_EXPORT
#endif

extern "C" {

// Points of one picture, in its pixels; slot i of the visible set pairs with
// slot i of the infrared set. count is 3 to 10.
struct RegistrationPointSet
{
    int32_t count;
    double points[10][2]; // x, y
};

static_assert(offsetof(RegistrationPointSet, count) == 0, "RegistrationPointSet layout");
static_assert(offsetof(RegistrationPointSet, points) == 8, "RegistrationPointSet layout");
static_assert(sizeof(RegistrationPointSet) == 168, "RegistrationPointSet is 168 bytes");

// Writes infraredWidth x infraredHeight x 3 bytes of fused RGB into
// destination. Both pictures are RGB, three bytes a pixel, rows without gaps;
// only the low 8 bits of blend count (0 adds no detail). Point sets that fix
// no mapping (fewer than 3 or more than 10 points, points on one line or on
// one spot) add no detail: the destination gets the infrared picture after
// its colour conversions. Nothing is written when a pointer is null or a size
// is not positive.
IMAGEBLEND_EXPORT void ImageBlend(uint8_t *destination, const uint8_t *visible, int visibleHeight,
                                  int visibleWidth, const uint8_t *infrared, int infraredHeight,
                                  int infraredWidth, RegistrationPointSet visiblePoints,
                                  RegistrationPointSet infraredPoints, int blend);
}
