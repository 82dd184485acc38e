#include "UI/VideoAnalyse/curveslot.h"

#include <algorithm>

void CurveSlot::clearData()
{
    sampleCount = 0;
    for (int type = 0; type < CurveTypes; ++type) {
        values[type].clear();
        points[type].clear();
        points[type].squeeze();
    }
    pts.clear();
    pts.squeeze();
    windowLo = 0;
    windowHi = 0;
}

int CurveSlot::addSample(const float celsius[CurveTypes], const float plotted[CurveTypes],
                         qint64 msecs, bool *dropped)
{
    const bool full = sampleCount >= kSampleCap;
    *dropped = false;
    const double x = double(msecs);
    int at = 0;
    for (int type = 0; type < CurveTypes; ++type) {
        if (full && !values[type].empty())
            values[type].pop_front();
        if (full && !points[type].isEmpty()) {
            points[type].removeFirst();
            *dropped = true;
        }
        values[type].push_back(CurveSample{celsius[type], msecs});
        QVector<QPointF> &list = points[type];
        // Samples by time come in order: the end is the usual place.
        if (list.isEmpty() || list.last().x() <= x) {
            at = list.size();
            list.append(QPointF(x, double(plotted[type])));
        } else {
            const auto place = std::upper_bound(list.begin(), list.end(), x,
                                                [](double value, const QPointF &p) { return value < p.x(); });
            at = int(place - list.begin());
            list.insert(at, QPointF(x, double(plotted[type])));
        }
    }
    ++sampleCount;
    return at;
}

void CurveSlot::windowSlice(const QVector<QPointF> &points, double from, double to, int *lo, int *hi)
{
    const auto first = std::lower_bound(points.begin(), points.end(), from,
                                        [](const QPointF &p, double value) { return p.x() < value; });
    const auto last = std::upper_bound(points.begin(), points.end(), to,
                                       [](double value, const QPointF &p) { return value < p.x(); });
    *lo = std::max(0, int(first - points.begin()) - 1);
    *hi = std::min(points.size(), int(last - points.begin()) + 1);
    if (*hi < *lo)
        *hi = *lo;
}
