#pragma once

#include <IsoContour.h>

#include <cstddef>
#include <cstdint>
#include <vector>

class InfraredImage;

// The input and the choice of the automatic contour.
namespace ImageContour {

// Degrees Celsius x 100 truncated toward zero and held within int16: a region
// hotter than 327.67 degrees (or colder than -327.68) reads as a plateau at
// that value, so its outline is still found but not its inner structure.
int16_t centiDegrees(float celsius);

// The frame the contour search reads: the temperatures x 100 of a float-block
// picture, the raw values of every other kind. False when the image cannot
// deliver them.
bool frameOf(InfraredImage *image, std::vector<int16_t> &frame);

// The outline whose record has the greatest first field; the earlier one on a
// tie, 0 when no record is above -32768 or there are no records.
size_t chooseOutline(const std::vector<ContourRegionStats> &stats, size_t outlineCount);

} // namespace ImageContour
