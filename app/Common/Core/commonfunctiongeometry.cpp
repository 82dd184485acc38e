// Analysis-shape geometry and region statistics.

#include "Common/Core/commonfunction.h"

#include "Common/Core/commonfunction_p.h"
#include "Common/Core/numbers.h"
#include "Common/Core/pathrowscan.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QPolygonF>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>
#include <vector>

using commonfunction_p::fixedText;
using Numbers::truncSaturating;

namespace {

// The frame's rows and columns outside which an area of its type holds no pixel: a point's
// own pixel, a rectangle's corners, an ellipse's bounding box and one more pixel around it
// (its columns are measured in whole pixels less one). False: the whole frame is looked at.
bool candidateBox(const AnalyseParam &area, int width, int height, QRect &box)
{
    switch (area.type) {
    case ShapePoint: {
        const QPoint p = area.path.currentPosition().toPoint();
        const bool inside = p.x() >= 0 && p.x() < width && p.y() >= 0 && p.y() < height;
        // An empty box returned with true means that the area holds no pixel of this frame. With
        // false the box is not written at all, and forEachCoveredPixel relies on that.
        box = inside ? QRect(p, p) : QRect();
        return true;
    }
    case ShapeRect:
    case ShapeRect2:
    case ShapeEllipse: {
        if (area.points.size() < 2) {
            box = QRect();
            return true;
        }
        const QPoint &p0 = area.points.at(0);
        const QPoint &p1 = area.points.at(1);
        // Far beyond any frame the ellipse's float arithmetic is not whole pixels any more.
        const auto far = [](int v) { return v > (1 << 20) || v < -(1 << 20); };
        if (far(p0.x()) || far(p0.y()) || far(p1.x()) || far(p1.y()))
            return false;
        // An ellipse of odd width reaches one column past its corners. From 0 to 11, a and cx are
        // 5.5, so column 12 has a distance of 6.5, counted as 6 - 1 = 5; 25 / 30.25 is below 1 and
        // the column is covered near the middle row. A box without the margin would cut it off.
        const int margin = area.type == ShapeEllipse ? 2 : 0;
        const qint64 left = qint64(std::min(p0.x(), p1.x())) - margin;
        const qint64 right = qint64(std::max(p0.x(), p1.x())) + margin;
        const qint64 top = qint64(std::min(p0.y(), p1.y())) - margin;
        const qint64 bottom = qint64(std::max(p0.y(), p1.y())) + margin;
        const qint64 l = std::max<qint64>(left, 0);
        const qint64 r = std::min<qint64>(right, width - 1);
        const qint64 t = std::max<qint64>(top, 0);
        const qint64 b = std::min<qint64>(bottom, height - 1);
        // A shape wholly outside the frame ends with l > r or t > b. The two-point QRect
        // constructor includes both corners, which matches the <= loops that walk the box.
        box = l > r || t > b ? QRect() : QRect(QPoint(int(l), int(t)), QPoint(int(r), int(b)));
        return true;
    }
    default:
        return false;
    }
}

// For a point, a rectangle or an ellipse within a frame that int addresses: calls run(y,
// first, last) for each row's pixels the area covers, which lie side by side, in scan
// order, and returns true. False for other areas, which are looked at pixel by pixel.
template <typename Run>
bool forEachCoveredRun(uint width, uint height, const AnalyseParam &area, const Run &run)
{
    if (width > uint(INT_MAX) || height > uint(INT_MAX))
        return false;
    QRect box;
    if (!candidateBox(area, int(width), int(height), box))
        return false;
    if (box.isEmpty())
        return true;
    if (area.type != ShapeEllipse) {
        // The box is the shape itself.
        for (int y = box.top(); y <= box.bottom(); ++y)
            run(y, box.left(), box.right());
        return true;
    }
    // CommonFunction::isPointInEllipse with its constants taken out of the loop. The column
    // term does not grow towards the centre, so each row's pixels are one run.
    const QPoint &p0 = area.points.at(0);
    const QPoint &p1 = area.points.at(1);
    const int left = std::min(p0.x(), p1.x());
    const int right = std::max(p0.x(), p1.x());
    const int top = std::min(p0.y(), p1.y());
    const int bottom = std::max(p0.y(), p1.y());
    const double a = double(float(right - left) * 0.5f);
    const double b = double(float(bottom - top) * 0.5f);
    // A flat ellipse would divide by zero below. Returning false hands it to the pixel scan, where
    // isPointInEllipse treats it as a straight line, or as nothing when both half-axes are zero.
    if (a == 0.0 || b == 0.0)
        return false;
    const double cx = left + a;
    const double cy = top + b;
    const double aa = a * a;
    const double bb = b * b;
    // The column term is the same in every row, so it is worked out once and indexed from the
    // box's left edge, which clipping may have moved. The formula has to stay equal to the one in
    // isPointInEllipse, or this scan and a single hit test would disagree.
    std::vector<double> columnPart(size_t(box.width()));
    for (int x = box.left(); x <= box.right(); ++x) {
        const int dx = std::max(0, truncSaturating(std::fabs(x - cx)) - 1);
        columnPart[size_t(x - box.left())] = double(dx) * dx / aa;
    }
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const double ddy = y - cy;
        const double rowPart = ddy * ddy / bb;
        // The box is clipped to the frame, so no column is negative and -1 can mean that the row
        // has no covered pixel yet.
        int first = -1;
        int last = -1;
        for (int x = box.left(); x <= box.right(); ++x) {
            if (columnPart[size_t(x - box.left())] + rowPart < 1.0) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        if (first >= 0)
            run(y, first, last);
    }
    return true;
}

// Calls visit(pixel, index) for every pixel the area covers, in scan order.
template <typename Visit>
void forEachCoveredPixel(uint width, uint height, const AnalyseParam &area, const Visit &visit)
{
    const qint64 total = qint64(width) * qint64(height);
    // These two shapes are painted into an image rather than asked through AnalyseParam::contains.
    // calcRegionsY16Stats tests their outline instead, so the two ways need not agree on border
    // pixels.
    if (area.type == ShapePolygon || area.type == ShapeContour) {
        const QList<QPoint> pixels = CommonFunction::rasterizeShapePath(area.path, width, height);
        for (const QPoint &p : pixels) {
            const qint64 index = qint64(p.y()) * width + p.x();
            if (index >= 0 && index < total)
                visit(p, index);
        }
        return;
    }
    if (width > uint(INT_MAX) || height > uint(INT_MAX))
        return;
    const bool byRuns = forEachCoveredRun(width, height, area, [&](int y, int first, int last) {
        for (int x = first; x <= last; ++x)
            visit(QPoint(x, y), qint64(y) * width + x);
    });
    if (byRuns)
        return;
    // Reached by lines, polylines, unknown codes, flat ellipses and shapes with corners far
    // outside. The box starts as the whole frame because candidateBox leaves it alone when it
    // cannot narrow the search.
    QRect box(0, 0, int(width), int(height));
    if (candidateBox(area, int(width), int(height), box) && box.isEmpty())
        return;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QPoint p(x, y);
            if (area.contains(p))
                visit(p, qint64(y) * width + x);
        }
    }
}

// Running extremes and sum of one area of a raw frame.
struct Y16Accumulator
{
    AnalyseParam area;
    // Lets the first value set both extremes, so the zero defaults never compete with real data.
    // An area without pixels keeps the defaults and reports zeros at (0, 0).
    bool first = true;
    qint64 sum = 0;
    qint64 count = 0;
    short maxY16 = 0;
    short minY16 = 0;
    QPoint maxPos;
    QPoint minPos;

    void add(short value, const QPoint &p)
    {
        if (first) {
            first = false;
            maxY16 = minY16 = value;
            maxPos = minPos = p;
        } else {
            // The strict comparison keeps the earliest pixel in scan order when values are equal.
            if (value > maxY16) {
                maxY16 = value;
                maxPos = p;
            }
            if (value < minY16) {
                minY16 = value;
                minPos = p;
            }
        }
        sum += value;
        ++count;
    }

    AreaY16Stats result() const
    {
        AreaY16Stats stats;
        stats.maxY16 = maxY16;
        stats.minY16 = minY16;
        // Integer division drops the fraction towards zero: a sum of -7 over 2 pixels gives -3.
        // The mean of short values fits a short again.
        stats.avgY16 = count ? static_cast<short>(sum / count) : 0;
        stats.maxPos = maxPos;
        stats.minPos = minPos;
        return stats;
    }
};

// Smallest step k (2 <= k < size) with size / k <= n - 2, else 2.
int thinningStep(int size, int n)
{
    // The limit n - 2 leaves room for the first and last entries, which callers keep in any case.
    // For size 100 and n 20, k = 5 gives 20, which is over 18, and k = 6 gives 16, so the step is
    // 6. With n of 2 or less no k qualifies and the step is 2, so more than n entries can remain.
    for (int k = 2; k < size; ++k) {
        if (size / k <= n - 2)
            return k;
    }
    return 2;
}

} // namespace

int CommonFunction::analyserTypeToItemType(int analyserType)
{
    // Entry 0 only fills the index. For codes 1 to 7 this table and the one in
    // itemTypeToAnalyserType are inverses, for example 3 to 5 and 5 to 3, so they must be changed
    // together.
    static const int table[] = {0, 1, 4, 5, 2, 6, 3, 7, 0};
    if (analyserType < 1 || analyserType > 8)
        return 0;
    return table[analyserType];
}

int CommonFunction::itemTypeToAnalyserType(int itemType)
{
    // Both rectangle codes, 4 and 8, become 2, and 2 goes back to 4, so code 8 does not survive a
    // round trip.
    static const int table[] = {0, 1, 4, 6, 2, 3, 5, 7, 2};
    if (itemType < 1 || itemType > 8)
        return 0;
    return table[itemType];
}

QPainterPath CommonFunction::createShapePath(int type, const QList<QPoint> &points)
{
    QPainterPath path;
    switch (type) {
    case ShapePoint:
        // A lone moveTo draws nothing, but it sets currentPosition(), which is where
        // AnalyseParam::contains and candidateBox read the pixel of a point.
        if (!points.isEmpty())
            path.moveTo(points.first());
        break;
    case ShapePolyline:
        // The path stays open: the hit test walks its elements in pairs, so a closing line would
        // become one more segment that can be hit.
        if (!points.isEmpty())
            path.addPolygon(QPolygonF(QPolygon(points.toVector())));
        break;
    case ShapeLine:
        if (points.size() >= 2) {
            path.moveTo(points.at(0));
            path.lineTo(points.at(1));
        }
        break;
    case ShapeRect:
    case ShapeRect2:
        // QRect counts both corners as inside, so (0, 0) and (9, 9) give an outline 10 wide and 10
        // high. The hit tests for rectangles and ellipses use the two points, not this outline.
        if (points.size() >= 2)
            path.addRect(QRectF(QRect(points.at(0), points.at(1))));
        break;
    case ShapeEllipse:
        if (points.size() >= 2)
            path.addEllipse(QRectF(QRect(points.at(0), points.at(1))));
        break;
    case ShapePolygon:
    case ShapeContour:
        if (!points.isEmpty()) {
            path.addPolygon(QPolygonF(QPolygon(points.toVector())));
            path.closeSubpath();
        }
        break;
    default:
        break;
    }
    return path;
}

QList<QPoint> CommonFunction::rasterizeShapePath(QPainterPath path, uint width, uint height)
{
    QList<QPoint> covered;
    if (width == 0 || height == 0 || width > uint(INT_MAX) || height > uint(INT_MAX))
        return covered;
    QImage image(int(width), int(height), QImage::Format_RGB888);
    // An image that cannot be allocated gives an empty list, the same answer as a shape that
    // covers nothing.
    if (image.isNull())
        return covered;
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read. Without antialiasing a
        // pixel is either pure white or pure black, so the first of its three bytes is enough to
        // tell them apart.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
        // The painter's default pen draws the outline in black as well, so border pixels count
        // along with the filled inside.
        painter.drawPath(path);
    }
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (line[x * 3] == 0)
                covered.append(QPoint(x, y));
        }
    }
    return covered;
}

bool CommonFunction::isPointOnSegment(const QPointF &a, const QPointF &b, const QPointF &pixel)
{
    const qint16 x1 = qint16(truncSaturating(a.x()));
    const qint16 y1 = qint16(truncSaturating(a.y()));
    const qint16 x2 = qint16(truncSaturating(b.x()));
    const qint16 y2 = qint16(truncSaturating(b.y()));
    const qint16 px = qint16(truncSaturating(pixel.x()));
    const qint16 py = qint16(truncSaturating(pixel.y()));

    const qint16 dx = qint16(x2 - x1);
    // A vertical segment has no slope to divide by. Two equal end points also come here and match
    // just their own pixel.
    if (dx == 0) {
        return px == x1 && py >= std::min(y1, y2) && py <= std::max(y1, y2);
    }
    const qint16 dy = qint16(y2 - y1);
    const float k = float(dy) / float(dx);
    // Of the columns x1 .. x2 only px can match.
    if (px < std::min(x1, x2) || px > std::max(x1, x2))
        return false;
    // Each column matches a single row, so steep lines have gaps. From (0, 0) to (2, 10) the slope
    // is 5 and only (0, 0), (1, 5) and (2, 10) are hit; (1, 4) is not.
    const float y = float(px - x1) * k + float(y1);
    return py == truncSaturating(y);
}

bool CommonFunction::isPointInRect(const QList<QPoint> &points, const QPoint &pixel)
{
    if (points.size() < 2)
        return false;
    const QPoint &p0 = points.at(0);
    const QPoint &p1 = points.at(1);
    // The corners may come in either order and both edges count: (2, 2) and (4, 4) hold nine
    // pixels, the same set that candidateBox yields.
    return pixel.x() >= std::min(p0.x(), p1.x()) && pixel.x() <= std::max(p0.x(), p1.x())
           && pixel.y() >= std::min(p0.y(), p1.y()) && pixel.y() <= std::max(p0.y(), p1.y());
}

bool CommonFunction::isPointInEllipse(const QList<QPoint> &points, const QPoint &pixel)
{
    if (points.size() < 2)
        return false;
    const QPoint &p0 = points.at(0);
    const QPoint &p1 = points.at(1);
    const int left = std::min(p0.x(), p1.x());
    const int right = std::max(p0.x(), p1.x());
    const int top = std::min(p0.y(), p1.y());
    const int bottom = std::max(p0.y(), p1.y());
    const double a = double(float(right - left) * 0.5f);
    const double b = double(float(bottom - top) * 0.5f);

    // This test has to come before the next two, which would otherwise accept the single pixel of
    // an ellipse without any extent.
    if (a == 0.0 && b == 0.0)
        return false;
    if (a == 0.0)
        return pixel.x() == left && pixel.y() >= top && pixel.y() <= bottom;
    if (b == 0.0)
        return pixel.y() == top && pixel.x() >= left && pixel.x() <= right;

    const double cx = left + a;
    const double cy = top + b;
    // Horizontal distance in whole pixels less one; the centre column counts as 0.
    const int dx = std::max(0, truncSaturating(std::fabs(pixel.x() - cx)) - 1);
    const double ddy = pixel.y() - cy;
    // With corners (0, 0) and (10, 10), pixel (0, 5) has dx = 5 - 1 = 4 and 16 / 25 is below 1, so
    // the leftmost column is covered. Pixel (5, 0) gives 25 / 25, which is not below 1, so the top
    // row is left out.
    return double(dx) * dx / (a * a) + ddy * ddy / (b * b) < 1.0;
}

bool CommonFunction::isPointInPolygon(const QList<QPoint> &points, const QPoint &pixel)
{
    bool inside = false;
    const int n = points.size();
    for (int i = 0; i < n; ++i) {
        const QPoint &pi = points.at(i);
        // The modulo joins the last point to the first, so the list need not repeat its start.
        // With no points the loop does not run and the answer is false.
        const QPoint &pj = points.at((i + 1) % n);
        if (pixel == pi || pixel == pj)
            return true;
        // Only edges with exactly one end above the pixel's row are crossed. Horizontal edges drop
        // out, which keeps the division below from a zero divisor, and a corner shared by two
        // edges is not counted twice as the outline passes through the row.
        if ((pi.y() < pixel.y()) != (pj.y() < pixel.y())) {
            const qint64 xc = qint64(pi.x())
                              + (qint64(pixel.y()) - pi.y()) * (qint64(pj.x()) - pi.x())
                                    / (qint64(pj.y()) - pi.y());
            if (xc == pixel.x())
                return true;
            // Counts crossings to the right of the pixel; an odd number means inside. In a square
            // from (0, 0) to (10, 10), pixel (5, 5) sees the right edge at 10 but not the left one
            // at 0, so it toggles once.
            if (xc > pixel.x())
                inside = !inside;
        }
    }
    return inside;
}

void CommonFunction::getRegionPointTemps(const float *temps, uint width, uint height,
                                         const AnalyseParam &area, QList<AnalysePointTemp> &out)
{
    if (!temps || width == 0 || height == 0)
        return;
    // Old entries go only once the input is known to be usable; with a null or empty frame the
    // caller's list stays as it was.
    out.clear();
    forEachCoveredPixel(width, height, area, [&](const QPoint &p, qint64 index) {
        out.append(AnalysePointTemp{p, temps[index]});
    });
}

bool CommonFunction::calcRegionTempStats(const float *temps, uint width, uint height,
                                         const AnalyseParam &area, RegionTempStats &out)
{
    if (!temps || width == 0 || height == 0)
        return false;
    // The first covered pixel overwrites both start values. They remain only when nothing is
    // covered, and then the function returns false, so out must be read only after true.
    out.maxTemp = FLT_MIN;
    out.minTemp = FLT_MAX;
    bool first = true;
    // Summing in double keeps small differences that a float total would lose over many pixels.
    double sum = 0.0;
    qint64 count = 0;
    forEachCoveredPixel(width, height, area, [&](const QPoint &p, qint64 index) {
        const float value = temps[index];
        if (first) {
            first = false;
            out.maxTemp = out.minTemp = value;
            out.maxPos = out.minPos = p;
        } else {
            if (value > out.maxTemp) {
                out.maxTemp = value;
                out.maxPos = p;
            }
            if (value < out.minTemp) {
                out.minTemp = value;
                out.minPos = p;
            }
        }
        sum += value;
        ++count;
    });
    if (count == 0)
        return false;
    out.avgTemp = float(sum / double(count));
    return true;
}

void CommonFunction::getRegionPointY16(const short *frame, uint width, uint height,
                                       const AnalyseParam &area, QList<AnalysePointY16> &out)
{
    if (!frame || width == 0 || height == 0)
        return;
    out.clear();
    forEachCoveredPixel(width, height, area, [&](const QPoint &p, qint64 index) {
        out.append(AnalysePointY16{p, frame[index]});
    });
}

bool CommonFunction::calcRegionY16Stats(const short *frame, uint width, uint height,
                                        const AnalyseParam &area, RegionY16Stats &out)
{
    if (!frame || width == 0 || height == 0)
        return false;
    out.maxY16 = -32768;
    out.minY16 = 32767;
    qint64 sum = 0;
    qint64 count = 0;
    // Row by row: where a run's extreme beats the one so far, its first place in the run is
    // where the pixel-by-pixel scan would have put it.
    const bool byRuns = forEachCoveredRun(width, height, area, [&](int y, int first, int last) {
        const short *row = frame + qint64(y) * width;
        const short *begin = row + first;
        const short *end = row + last + 1;
        short runMax = -32768;
        short runMin = 32767;
        qint64 runSum = 0;
        // This loop collects values only. The position is looked up afterwards, and just for a run
        // that sets a new extreme.
        for (const short *v = begin; v != end; ++v) {
            runMax = std::max(runMax, *v);
            runMin = std::min(runMin, *v);
            runSum += *v;
        }
        sum += runSum;
        count += end - begin;
        // A later row with an equal value does not replace the earlier one, and std::find returns
        // the leftmost match. Subtracting row, not begin, turns the pointer into a frame column.
        if (runMax > out.maxY16) {
            out.maxY16 = runMax;
            out.maxPos = QPoint(int(std::find(begin, end, runMax) - row), y);
        }
        if (runMin < out.minY16) {
            out.minY16 = runMin;
            out.minPos = QPoint(int(std::find(begin, end, runMin) - row), y);
        }
    });
    // forEachCoveredRun returns false only before its first call to run, so the sum, count and
    // extremes are still untouched here and no pixel is counted twice.
    if (!byRuns) {
        forEachCoveredPixel(width, height, area, [&](const QPoint &p, qint64 index) {
            const short value = frame[index];
            if (value > out.maxY16) {
                out.maxY16 = value;
                out.maxPos = p;
            }
            if (value < out.minY16) {
                out.minY16 = value;
                out.minPos = p;
            }
            sum += value;
            ++count;
        });
    }
    if (count == 0)
        return false;
    out.avgY16 = static_cast<short>(sum / count);
    return true;
}

void CommonFunction::calcRegionsY16Stats(const short *frame, uint width, uint height,
                                         QMap<qint64, AnalyseParam> areas, AreaY16Stats &whole,
                                         QMap<qint64, AreaY16Stats> &perArea, bool wholeFrame)
{
    // Each of these early returns leaves whole and perArea as the caller passed them, so older
    // results stay in place.
    if (!frame || width == 0 || height == 0)
        return;
    if (!wholeFrame && width <= 20 && height <= 20)
        return;
    if (width > uint(INT_MAX) || height > uint(INT_MAX))
        return;

    const qint64 w = width;
    const qint64 h = height;
    // Unless the whole frame is asked for, ten pixels on each side are left out of the frame's
    // figures and of the areas' too. A frame of 100 x 80 then counts 80 x 60 = 4800 pixels.
    const qint64 border = wholeFrame ? 0 : 10;
    // The whole frame in one tight pass: the first extreme in row order wins, as for the areas.
    Y16Accumulator all;
    // A frame too narrow or too low for both borders has no inner pixel to start from; the
    // whole-frame result then stays at zero.
    if (h - border > border && w - border > border) {
        qint64 maxIndex = border * w + border;
        qint64 minIndex = maxIndex;
        short maxValue = frame[maxIndex];
        short minValue = maxValue;
        qint64 sum = 0;
        for (qint64 y = border; y < h - border; ++y) {
            const short *row = frame + y * w;
            for (qint64 x = border; x < w - border; ++x) {
                const short value = row[x];
                // Both extremes start from the same pixel, so the maximum is never below the
                // minimum and a value above the one cannot be below the other; that is what
                // permits the else.
                if (value > maxValue) {
                    maxValue = value;
                    maxIndex = y * w + x;
                } else if (value < minValue) {
                    minValue = value;
                    minIndex = y * w + x;
                }
                sum += value;
            }
        }
        all.first = false;
        all.maxY16 = maxValue;
        all.minY16 = minValue;
        // Turns the linear index back into a position: with w = 100, index 1234 is column 34 of
        // row 12.
        all.maxPos = QPoint(int(maxIndex % w), int(maxIndex / w));
        all.minPos = QPoint(int(minIndex % w), int(minIndex / w));
        all.sum = sum;
        all.count = (h - 2 * border) * (w - 2 * border);
    }

    // Each area is visited only over the pixels that can hold it (its outline's and its
    // points' bounds with a margin), in the same row order as the whole frame.
    const QRect inner{int(border), int(border), int(w - 2 * border), int(h - 2 * border)};
    QMap<qint64, Y16Accumulator> work;
    for (auto it = areas.cbegin(); it != areas.cend(); ++it) {
        // The lookup creates the entry, so an area that covers no pixel still appears in perArea,
        // with zeros.
        Y16Accumulator &acc = work[it.key()];
        acc.area = it.value();
        QRect bounds = acc.area.path.boundingRect().toAlignedRect();
        if (!acc.area.points.isEmpty()) {
            const QPolygon points(acc.area.points.toVector());
            // The outline of a lone point has no size and counts as null, so the points' bounds
            // take its place when there are points.
            bounds = bounds.isNull() ? points.boundingRect() : bounds.united(points.boundingRect());
        }
        // The margin holds the extra column of an ellipse and widens the sizeless box of a lone
        // point until it contains its pixel. Cutting to inner afterwards applies the border.
        bounds = bounds.adjusted(-2, -2, 2, 2).intersected(inner);
        // Polygons and contours: the outline's test runs row by row (same answers).
        const bool outlined = acc.area.type == ShapePolygon || acc.area.type == ShapeContour
                              || acc.area.type < ShapePoint || acc.area.type > ShapeRect2;
        // The codes called outlined are those that reach the default branch of
        // AnalyseParam::contains. A new shape code has to be sorted the same way in both places.
        PathRowScan scan(outlined ? acc.area.path : QPainterPath());
        // The limit of six has to match the one in AnalyseParam::contains, or the region figures
        // and the hit test would differ.
        const bool fastPolygon = acc.area.points.size() <= 6;
        for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
            // The row is set before any column of it is asked, since contains(x) is given no row
            // of its own.
            if (scan.usable())
                scan.setRow(y);
            for (int x = bounds.left(); x <= bounds.right(); ++x) {
                const QPoint p{x, y};
                const bool inside =
                    scan.usable()
                        ? scan.contains(x)
                              || (fastPolygon && CommonFunction::isPointInPolygon(acc.area.points, p))
                        : acc.area.contains(p);
                if (inside)
                    acc.add(frame[qint64(y) * w + x], p);
            }
        }
    }

    whole = all.result();
    // Results of areas that are no longer in the map disappear here.
    perArea.clear();
    for (auto it = work.cbegin(); it != work.cend(); ++it)
        perArea.insert(it.key(), it->result());
}

void CommonFunction::thinOutTempPoints(const QList<AnalysePointTemp> &in,
                                       QList<AnalysePointTemp> &out, int n, float maxTemp,
                                       float minTemp)
{
    const int size = in.size();
    // A list that is short enough replaces out. The thinned result below is appended, so entries
    // already in out would stay in front of it.
    if (size <= n) {
        out = in;
        return;
    }
    const int step = thinningStep(size, n);
    const int high = truncSaturating(maxTemp * 10.0f);
    const int low = truncSaturating(minTemp * 10.0f);
    out.append(in.at(0));
    for (int j = 1; j < size; ++j) {
        // The temperature is rounded to one decimal before it is compared in tenths: 36.46 becomes
        // 36.5 and then 365, which reaches a maxTemp of 36.5. Points at or beyond the limits stay
        // whatever the step, so peaks survive and the result can hold more than n entries.
        const int tenths = truncSaturating(fixedText(in.at(j).temp, 1).toFloat() * 10.0f);
        if (j % step == 0 || j == size - 1 || tenths >= high || tenths <= low)
            out.append(in.at(j));
    }
}

void CommonFunction::samplePoints(const QList<QPointF> &in, QList<QPointF> &out, int n)
{
    const int size = in.size();
    if (size <= n) {
        out = in;
        return;
    }
    const int step = thinningStep(size, n);
    out.append(in.at(0));
    for (int j = 1; j < size; ++j) {
        // The last point is kept even when the step misses it. For 100 points and n 20 the step is
        // 6, which leaves 0, 6 and so on to 96, and then 99: 18 points.
        if (j % step == 0 || j == size - 1)
            out.append(in.at(j));
    }
}

QPoint CommonFunction::mapPointToSize(const QPoint &point, const QSize &from, const QSize &to)
{
    // Sizes below 1 would divide by zero or scale to nothing. The (0, 0) returned for them looks
    // the same as a mapped origin.
    if (from.width() < 1 || from.height() < 1 || to.width() < 1 || to.height() < 1)
        return QPoint(0, 0);
    // Multiplying in double before dividing avoids integer overflow and keeps the fraction for
    // rounding: x = 100 from a width of 160 to 640 gives 400.
    return QPoint(roundToInt(double(to.width()) * point.x() / from.width()),
                  roundToInt(double(to.height()) * point.y() / from.height()));
}

QRect CommonFunction::mapRectToSize(const QRect &rect, const QSize &from, const QSize &to)
{
    if (from.width() < 1 || from.height() < 1 || to.width() < 1 || to.height() < 1)
        return QRect();
    // A rectangle with negative width or height gets its corners swapped first, so the sizes
    // scaled below are not negative.
    const QRect r = rect.normalized();
    // Position and size are rounded separately, so the far edge can differ from a mapped corner.
    // From 10 to 14 pixels wide, x = 1 and width 1 each become 1.4 and round to 1, ending at 2,
    // while the edge at 2 alone would map to 2.8.
    return QRect(roundToInt(double(to.width()) * r.x() / from.width()),
                 roundToInt(double(to.height()) * r.y() / from.height()),
                 roundToInt(double(to.width()) * r.width() / from.width()),
                 roundToInt(double(to.height()) * r.height() / from.height()));
}
