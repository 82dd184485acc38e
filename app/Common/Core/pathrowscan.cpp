/*
 * Turns a path into directed edges once, then answers point tests row by row. Check usable() after
 * construction, call setRow() for each row, then contains() with x not falling, because the
 * running winding number only moves forward. An empty path or one with curves stays unusable.
 */
#include "Common/Core/pathrowscan.h"

#include <QtGlobal>

#include <algorithm>

PathRowScan::PathRowScan(const QPainterPath &path)
{
    if (path.isEmpty())
        return;
    m_bounds = path.controlPointRect();
    m_winding = path.fillRule() == Qt::WindingFill;
    // Edges as the path closes them: each sub-path ends with a line back to its start.
    auto addEdge = [this](const QPointF &a, const QPointF &b) {
        double x1 = a.x(), y1 = a.y(), x2 = b.x(), y2 = b.y();
        if (qFuzzyCompare(y1, y2))
            return; // horizontal edges never count
        int dir = 1;
        if (y2 < y1) {
            std::swap(x1, x2);
            std::swap(y1, y2);
            dir = -1;
        }
        // Stored with y1 below y2; dir remembers the original direction for the winding rule.
        m_edges.push_back({x1, y1, x2, y2, dir});
    };
    QPointF last;
    QPointF start;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (i > 0)
                addEdge(last, start);
            start = last = QPointF(e.x, e.y);
        } else if (e.isLineTo()) {
            addEdge(last, QPointF(e.x, e.y));
            last = QPointF(e.x, e.y);
        } else {
            m_edges.clear();
            return; // curves: the caller asks the path itself
        }
    }
    if (last != start)
        addEdge(last, start);
    m_usable = true;
}

void PathRowScan::setRow(int y)
{
    m_y = y;
    m_row.clear();
    m_next = 0;
    m_windingNumber = 0;
    for (const Edge &e : m_edges) {
        // The upper end is excluded, so a corner shared by two edges of a rising outline counts
        // once. An edge from (0,0) to (10,5) crosses row 2 at 0 + 10 / 5 * 2 = 4.
        if (m_y >= e.y1 && m_y < e.y2)
            m_row.push_back({e.x1 + ((e.x2 - e.x1) / (e.y2 - e.y1)) * (m_y - e.y1), e.dir});
    }
    std::sort(m_row.begin(), m_row.end(),
              [](const Crossing &a, const Crossing &b) { return a.x < b.x; });
}

bool PathRowScan::contains(int x)
{
    const double px = x;
    // Runs before the bounds test, so that crossings left of the bounds are consumed too.
    while (m_next < m_row.size() && m_row[m_next].x <= px)
        m_windingNumber += m_row[m_next++].dir;
    if (!m_bounds.contains(QPointF(px, m_y)))
        return false;
    // Each crossing adds 1 or -1, so the parity equals that of the crossing count.
    return m_winding ? m_windingNumber != 0 : (m_windingNumber % 2) != 0;
}
