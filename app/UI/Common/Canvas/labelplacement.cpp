#include "UI/Common/Canvas/labelplacement.h"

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

} // namespace

QVector<QRectF> separate(const QVector<QRectF> &boxes)
{
    QVector<QRectF> out;
    QVector<QRectF> placed;
    out.reserve(boxes.size());
    for (const QRectF &box : boxes) {
        if (box.isNull() || !box.isValid() || !coversAny(box, placed)) {
            out.append(box);
            if (box.isValid())
                placed.append(box);
            continue;
        }
        // Candidate places: just above or just below each placed box, the box's own column.
        QRectF best = box;
        qreal shift = -1.0;
        for (const QRectF &p : qAsConst(placed)) {
            for (const qreal top : {p.top() - box.height(), p.bottom()}) {
                const QRectF moved(QPointF(box.left(), top), box.size());
                const qreal distance = std::abs(top - box.top());
                if (coversAny(moved, placed) || (shift >= 0.0 && distance >= shift))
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
