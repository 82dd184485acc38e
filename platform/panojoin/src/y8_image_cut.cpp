/*
 * Turns the content border that panostitch finds into a rectangle, clearing rect ahead of the
 * remaining checks so that a later failure leaves no old values in it.
 */
#include "PanoJoin.h"

#include "border_cut.h"

extern "C" PANOJOIN_EXPORT int Y8ImageCut(unsigned char *pano, CutRect *rect, int rows, int cols)
{
    if (!rect)
        return -1;
    *rect = CutRect{0, 0, 0, 0};
    if (!pano || rows < 1 || cols < 1)
        return -1;
    const panostitch::ContentBorder border = panostitch::findContentBorder(pano, rows, cols);
    if (!border.keepsRegion())
        return -1;
    *rect = CutRect{border.left, border.top, border.width(), border.height()};
    return 0;
}
