/*
 * Tests whether a frame pixel belongs to an analysis object, picking the geometry by shape code:
 * points and lines are read from the path, rectangles and ellipses from the frame points. Static
 * initialisation also registers two structs as metatypes under their names.
 */
#include "Common/Core/analyseparam.h"

#include "Common/Core/commonfunction.h"

namespace {

const int s_registered = [] {
    qRegisterMetaType<AnalyseParam>("AnalyseParam");
    qRegisterMetaType<AnalysePointTemp>("AnalysePointTemp");
    return 0;
}();

} // namespace

bool AnalyseParam::contains(const QPoint &pixel) const
{
    switch (type) {
    case ShapePoint:
        return pixel == path.currentPosition().toPoint();
    case ShapePolyline:
    case ShapeLine:
        for (int i = 0; i < path.elementCount() - 1; ++i) {
            const QPointF a = path.elementAt(i);
            const QPointF b = path.elementAt(i + 1);
            if (CommonFunction::isPointOnSegment(a, b, pixel))
                return true;
        }
        return false;
    case ShapeEllipse:
        return CommonFunction::isPointInEllipse(points, pixel);
    case ShapeRect:
    case ShapeRect2:
        return CommonFunction::isPointInRect(points, pixel);
    default:
        // With up to six points either test may accept the pixel; with more, the path alone
        // decides.
        if (points.size() <= 6 && CommonFunction::isPointInPolygon(points, pixel))
            return true;
        return path.contains(QPointF(pixel));
    }
}
