/*
 * Spreads boxes vertically so that they stop covering each other. A first pass shifts each box
 * into the bounds; a second takes them in input order, keeps a box that is already clear and
 * otherwise tries the edges of those placed before it. The result holds one entry per input at the
 * same index, so a caller can match them by position.
 */
#include "UI/Common/Canvas/labelplacement.h"

#include <algorithm>
#include <cmath>

namespace LabelPlacement {

namespace {

bool coversAny(const QRectF &box, const QVector<QRectF> &placed)
{
    for (const QRectF &p : placed) {
        if (box.intersects(p))
            return true;
    }
    return false;
}

qreal inside(qreal at, qreal length, qreal low, qreal high)
{
    // From 0 to 100, a length of 30 at 90 gives min(90, 70) = 70, while a length of 120 gives 0.
    if (length >= high - low)
        return low;
    return std::min(std::max(at, low), high - length);
}

QRectF moveInside(const QRectF &box, const QRectF &bounds)
{
    if (!bounds.isValid() || box.isNull() || !box.isValid())
        return box;
    return QRectF(QPointF(inside(box.left(), box.width(), bounds.left(), bounds.right()),
                          inside(box.top(), box.height(), bounds.top(), bounds.bottom())),
                  box.size());
}

// Tests the vertical range alone, because candidates keep their column.
bool outside(const QRectF &box, const QRectF &bounds)
{
    return bounds.isValid() && box.height() <= bounds.height()
           && (box.top() < bounds.top() - 1e-6 || box.bottom() > bounds.bottom() + 1e-6);
}

} // namespace

QVector<QRectF> separate(const QVector<QRectF> &given, const QRectF &bounds)
{
    QVector<QRectF> boxes;
    boxes.reserve(given.size());
    for (const QRectF &box : given)
        boxes.append(moveInside(box, bounds));
    QVector<QRectF> out;
    QVector<QRectF> placed;
    out.reserve(boxes.size());
    for (const QRectF &box : qAsConst(boxes)) {
        if (box.isNull() || !box.isValid() || !coversAny(box, placed)) {
            out.append(box);
            if (box.isValid())
                placed.append(box);
            continue;
        }
        // Candidate places: just above or just below each placed box, the box's own column.
        QRectF best = box;
        // Negative means no candidate has been accepted; if that lasts, the box stays where it is,
        // overlap included.
        qreal shift = -1.0;
        for (const QRectF &p : qAsConst(placed)) {
            for (const qreal top : {p.top() - box.height(), p.bottom()}) {
                const QRectF moved(QPointF(box.left(), top), box.size());
                const qreal distance = std::abs(top - box.top());
                // With a box placed from 10 to 20, one of height 10 at 12 first accepts top 0
                // (distance 12), then top 20 (distance 8). On a tie the earlier candidate stays.
                if (coversAny(moved, placed) || outside(moved, bounds) || (shift >= 0.0 && distance >= shift))
                    continue;
                best = moved;
                shift = distance;
            }
        }
        out.append(best);
        placed.append(best);
    }
    return out;
}

} // namespace LabelPlacement
