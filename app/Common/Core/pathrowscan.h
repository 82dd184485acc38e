#pragma once

#include <QPainterPath>
#include <QRectF>

#include <vector>

// Answers QPainterPath::contains for the pixels of one row after another, from the
// crossings of the row with the path's edges, instead of walking every edge for every
// pixel. Only paths of straight edges qualify (see usable()); the answer for each
// pixel is the same as QPainterPath::contains(QPointF(x, y)).
class PathRowScan
{
public:
    explicit PathRowScan(const QPainterPath &path);

    bool usable() const { return m_usable; }

    // Starts row y; contains() then takes the row's x in rising order.
    void setRow(int y);
    bool contains(int x);

private:
    struct Edge
    {
        double x1, y1, x2, y2;
        int dir;
    };
    struct Crossing
    {
        double x;
        int dir;
    };

    bool m_usable = false;
    bool m_winding = false;
    QRectF m_bounds;
    std::vector<Edge> m_edges;
    std::vector<Crossing> m_row;
    double m_y = 0;
    size_t m_next = 0;
    int m_windingNumber = 0;
};
