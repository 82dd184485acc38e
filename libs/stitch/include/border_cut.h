#pragma once

// The border cut of a stitched 8-bit panorama: the rectangle inside the border that the
// spherical projection leaves empty. Shared by panostitch and the PanoJoin stand-in.

#include <cstdint>

namespace panostitch {

// Edges of the kept region, both ends included.
struct ContentBorder {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;

    // A region of at least two rows and two columns.
    bool keepsRegion() const { return left < right && top < bottom; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

// A pixel above 0 is content. Top and bottom (only for more than 20 columns): over the columns
// 10 ... cols - 11, the lowest first content row found in the upper third and the highest last
// content row found in the lower third. Left and right: over the rows between them, the
// right-most first content column found in the first quarter and the left-most last content
// column found in the last third. A column or row without content in its scanned stretch moves
// nothing. y8 holds rows x cols bytes, row-major.
ContentBorder findContentBorder(const uint8_t *y8, int rows, int cols);

} // namespace panostitch
