#pragma once

// The two passes of the fusion on the infrared grid: the registered visible
// luminance, and its detail added to the infrared luminance.

#include "affine.h"
#include "yuv.h"

#include <cstdint>
#include <vector>

namespace imageblend {

// The visible luminance sampled bilinearly at each box pixel's source
// position; 0 elsewhere. Neighbours beyond the picture's last column or row
// are the last column or row.
std::vector<uint8_t> registeredLuminance(const std::vector<uint8_t> &visibleY, int visibleWidth,
                                         int visibleHeight, const Matrix3 &visibleToInfrared,
                                         int infraredWidth, int infraredHeight);

// Y of every pixel with all eight neighbours on the grid becomes Y + blend x
// (layer - mean of the eight neighbours' layer values, >> 3), as a signed
// 16-bit value clamped to 16..235; the border keeps its Y.
void addDetail(Yuv420 &infrared, const std::vector<uint8_t> &layer, uint8_t blend);

} // namespace imageblend
