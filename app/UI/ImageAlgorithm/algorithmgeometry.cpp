/*
 * Places a source rectangle inside a target with its proportions kept, enlarging small ones, and
 * passes point scaling on to CommonFunction.
 */
#include "UI/ImageAlgorithm/algorithmgeometry.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/numbers.h"

QRect fitRect(const QRect &source, const QRect &target)
{
    if (source.isEmpty() || target.isEmpty())
        return QRect();
    const int sw = source.width();
    const int sh = source.height();
    const int tw = target.width();
    const int th = target.height();
    const auto heightForWidth = [&](int w) { return Numbers::truncSaturating(double(sh) / sw * w); };
    const auto widthForHeight = [&](int h) { return Numbers::truncSaturating(double(sw) / sh * h); };
    int width = 0;
    int height = 0;
    // Full width is tried first here, with full height as the fallback: a 200 x 200 source in 800
    // x 400 would be 800 high, so it becomes 400 x 400 at (200, 0).
    if ((sw < tw && sh < th) || sw >= tw) {
        width = tw;
        height = heightForWidth(tw);
        if (height > th) {
            height = th;
            width = widthForHeight(th);
        }
    } else {
        height = th;
        width = widthForHeight(th);
        if (width > tw) {
            width = tw;
            height = heightForWidth(tw);
        }
    }
    // The centring offsets count from the target's own corner; its position is not added.
    return QRect((tw - width) / 2, (th - height) / 2, width, height);
}

QPoint scalePoint(const QPoint &point, const QSize &from, const QSize &to)
{
    return CommonFunction::mapPointToSize(point, from, to);
}
