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
    windowLo = 0;
    windowHi = 0;
}

bool CurveSlot::hasPointAt(double x) const
{
    const QVector<QPointF> &list = points[Maximum];
    const auto place = std::lower_bound(list.begin(), list.end(), x,
                                        [](const QPointF &p, double value) { return p.x() < value; });
    return place != list.end() && place->x() == x;
}

int CurveSlot::addSample(const float celsius[CurveTypes], const float plotted[CurveTypes],
                         qint64 msecs, bool *dropped, int cap)
{
    cap = std::max(cap, 1);
    // The count goes on past the cap; what is stored never exceeds it. A full slot drops its
    // oldest 1/64 at once: taking the first point off a list moves all the others, and one
    // such move per 1/64 of the cap keeps a sample's cost from growing with the cap.
    const int stored = int(values[Maximum].size());
    const int excess = stored >= cap ? stored - cap + std::max(1, cap / 64) : 0;
    const bool full = excess > 0;
    *dropped = false;
    const double x = double(msecs);
    int at = 0;
    for (int type = 0; type < CurveTypes; ++type) {
        if (full) {
            const int drop = std::min(excess, int(values[type].size()));
            values[type].erase(values[type].begin(), values[type].begin() + drop);
            const int dropPoints = std::min(excess, points[type].size());
            if (dropPoints > 0) {
                points[type].remove(0, dropPoints);
                *dropped = true;
            }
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
