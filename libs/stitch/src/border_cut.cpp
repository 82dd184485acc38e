/*
 * Starts from the whole image and moves each edge inward to the deepest first content pixel met by
 * the scans from that side. Top and bottom are settled first, because the left and right scans
 * visit only the rows between them.
 */
#include "border_cut.h"

#include <algorithm>
#include <cstddef>

namespace panostitch {

ContentBorder findContentBorder(const uint8_t *y8, int rows, int cols)
{
    ContentBorder b;
    b.top = 0;
    b.bottom = rows - 1;
    b.left = 0;
    b.right = cols - 1;
    const auto at = [&](int y, int x) { return y8[size_t(y) * size_t(cols) + size_t(x)]; };

    if (cols > 20) {
        for (int x = 10; x <= cols - 11; ++x) {
            for (int y = 0; y < rows / 3; ++y) {
                if (at(y, x) > 0) {
                    b.top = std::max(b.top, y);
                    break;
                }
            }
            for (int y = rows - 1; y >= (2 * rows) / 3; --y) {
                if (at(y, x) > 0) {
                    b.bottom = std::min(b.bottom, y);
                    break;
                }
            }
        }
    }
    // The edges cannot cross: top stays below rows / 3 and bottom at or above 2 * rows / 3, for
    // example at most 9 and at least 20 for 30 rows. The test fails only without rows.
    if (b.top <= b.bottom) {
        for (int y = b.top; y <= b.bottom; ++y) {
            for (int x = 0; x < cols / 4; ++x) {
                if (at(y, x) > 0) {
                    b.left = std::max(b.left, x);
                    break;
                }
            }
            for (int x = cols - 1; x >= (2 * cols) / 3; --x) {
                if (at(y, x) > 0) {
                    b.right = std::min(b.right, x);
                    break;
                }
            }
        }
    }
    return b;
}

} // namespace panostitch
