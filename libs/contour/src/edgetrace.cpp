#include "EdgeTrace.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace {

constexpr uint8_t Foreground = 255;
constexpr uint8_t Reached = 127;

// A mask of (height + 2) x (width + 2) bytes with a zero border; image pixel
// (x, y) is padded pixel (x + 1, y + 1).
struct PaddedMask
{
    PaddedMask(int height, int width)
        : rows(size_t(height) + 2), cols(size_t(width) + 2), data(rows * cols, 0)
    {
    }

    uint8_t &at(size_t r, size_t c) { return data[r * cols + c]; }
    uint8_t at(size_t r, size_t c) const { return data[r * cols + c]; }

    // Foreground neighbours of a pixel at least one pixel inside the frame.
    int neighbours(size_t r, size_t c) const
    {
        const uint8_t *above = &data[(r - 1) * cols + c - 1];
        const uint8_t *row = &data[r * cols + c - 1];
        const uint8_t *below = &data[(r + 1) * cols + c - 1];
        return (above[0] == Foreground) + (above[1] == Foreground) + (above[2] == Foreground) +
               (row[0] == Foreground) + (row[2] == Foreground) + (below[0] == Foreground) +
               (below[1] == Foreground) + (below[2] == Foreground);
    }

    bool isBoundary(size_t r, size_t c) const
    {
        if (at(r, c) != Foreground)
            return false;
        const int n = neighbours(r, c);
        return n >= 1 && n <= 7;
    }

    size_t rows;
    size_t cols;
    std::vector<uint8_t> data;
};

struct Point64
{
    int64_t x;
    int64_t y;
};

int64_t clampTo(int64_t v, int64_t hi)
{
    return v < 0 ? 0 : (v > hi ? hi : v);
}

// Sets the pixels of the points, clamped onto the image.
void plot(PaddedMask &mask, const std::vector<Point64> &points, int height, int width)
{
    for (const Point64 &p : points) {
        const int64_t y = clampTo(p.y, height - 1);
        const int64_t x = clampTo(p.x, width - 1);
        mask.at(size_t(y) + 1, size_t(x) + 1) = Foreground;
    }
}

// Moves every seed point one pixel diagonally towards the inside of the
// outline, the quadrant given by its extreme points.
void shiftInwards(std::vector<Point64> &points)
{
    size_t l = 0, r = 0, t = 0, b = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        if (points[i].x < points[l].x)
            l = i;
        if (points[i].x > points[r].x)
            r = i;
        if (points[i].y < points[t].y)
            t = i;
        if (points[i].y > points[b].y)
            b = i;
    }
    const int64_t lx = points[l].x, ly = points[l].y;
    const int64_t rx = points[r].x, ry = points[r].y;
    const int64_t tx = points[t].x, ty = points[t].y;
    const int64_t bx = points[b].x, by = points[b].y;

    for (Point64 &p : points) {
        const int64_t x = p.x, y = p.y;
        if (lx <= x && x <= tx && ty <= y && y <= ly) {
            p.x = x + 1;
            p.y = y + 1;
        } else if (tx < x && x <= rx && ty < y && y <= ry) {
            p.x = x - 1;
            p.y = y + 1;
        } else if (lx < x && x <= bx && ly < y && y <= by) {
            p.x = x + 1;
            p.y = y - 1;
        } else if (bx < x && x < rx && ry < y && y < by) {
            p.x = x - 1;
            p.y = y - 1;
        }
    }
}

// Image rows and columns 1 .. size - 2 become foreground next to any plotted pixel.
PaddedMask ringDilation(const PaddedMask &plotted, int height, int width)
{
    PaddedMask dilated(height, width);
    for (size_t r = 2; r + 1 <= size_t(height); ++r) {
        for (size_t c = 2; c + 1 <= size_t(width); ++c)
            dilated.at(r, c) = plotted.neighbours(r, c) >= 1 ? Foreground : 0;
    }
    return dilated;
}

// Keeps the largest 4-connected component; on a tie the first in raster order.
void keepLargestComponent(PaddedMask &mask)
{
    std::vector<uint32_t> labels(mask.data.size(), 0);
    std::vector<size_t> sizes(1, 0); // sizes[label]
    std::vector<size_t> stack;
    const size_t cols = mask.cols;
    for (size_t start = 0; start < mask.data.size(); ++start) {
        if (mask.data[start] != Foreground || labels[start] != 0)
            continue;
        const uint32_t label = uint32_t(sizes.size());
        size_t count = 0;
        labels[start] = label;
        stack.push_back(start);
        while (!stack.empty()) {
            const size_t p = stack.back();
            stack.pop_back();
            ++count;
            // The border is always 0, so foreground pixels have all four neighbours.
            const size_t next[4] = {p - 1, p + 1, p - cols, p + cols};
            for (size_t q : next) {
                if (mask.data[q] == Foreground && labels[q] == 0) {
                    labels[q] = label;
                    stack.push_back(q);
                }
            }
        }
        sizes.push_back(count);
    }
    if (sizes.size() < 2)
        return;
    uint32_t winner = 1;
    for (uint32_t label = 2; label < sizes.size(); ++label) {
        if (sizes[label] > sizes[winner])
            winner = label;
    }
    for (size_t i = 0; i < mask.data.size(); ++i)
        mask.data[i] = labels[i] == winner ? Foreground : 0;
}

// Fills the background from the frame's border; what it does not reach (the
// region and its holes) becomes foreground.
void fillHoles(PaddedMask &mask)
{
    std::vector<uint8_t> work = mask.data;
    const size_t rows = mask.rows;
    const size_t cols = mask.cols;
    std::deque<size_t> queue;
    auto seed = [&](size_t p) {
        if (work[p] != 0)
            return;
        work[p] = Reached;
        queue.push_back(p);
        while (!queue.empty()) {
            const size_t q = queue.front();
            queue.pop_front();
            const size_t r = q / cols;
            const size_t c = q % cols;
            if (c > 0 && work[q - 1] == 0) {
                work[q - 1] = Reached;
                queue.push_back(q - 1);
            }
            if (c + 1 < cols && work[q + 1] == 0) {
                work[q + 1] = Reached;
                queue.push_back(q + 1);
            }
            if (r > 0 && work[q - cols] == 0) {
                work[q - cols] = Reached;
                queue.push_back(q - cols);
            }
            if (r + 1 < rows && work[q + cols] == 0) {
                work[q + cols] = Reached;
                queue.push_back(q + cols);
            }
        }
    };
    for (size_t r = 0; r < rows; ++r) {
        seed(r * cols);
        seed(r * cols + cols - 1);
    }
    for (size_t c = 0; c < cols; ++c) {
        seed(c);
        seed((rows - 1) * cols + c);
    }
    for (size_t i = 0; i < work.size(); ++i)
        mask.data[i] = work[i] == Reached ? 0 : Foreground;
}

// Clockwise on screen, starting upwards: (row change, column change).
constexpr int DirRow[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
constexpr int DirCol[8] = {0, 1, 1, 1, 0, -1, -1, -1};

void contour(const std::vector<cv::Point> &seeds, std::vector<cv::Point> &out, int height,
             int width)
{
    // Region extraction.
    std::vector<Point64> points;
    points.reserve(seeds.size());
    for (const cv::Point &p : seeds)
        points.push_back(Point64{p.x, p.y});
    shiftInwards(points);

    PaddedMask plotted(height, width);
    plot(plotted, points, height, width);
    PaddedMask region = ringDilation(plotted, height, width);
    keepLargestComponent(region);
    fillHoles(region);

    std::vector<Point64> boundary;
    for (size_t r = 1; r <= size_t(height); ++r) {
        for (size_t c = 1; c <= size_t(width); ++c) {
            if (region.isBoundary(r, c))
                boundary.push_back(Point64{int64_t(c) - 1, int64_t(r) - 1});
        }
    }
    if (boundary.empty())
        return;

    // Tracing.
    PaddedMask mask(height, width);
    plot(mask, boundary, height, width);

    size_t startRow = 0, startCol = 0;
    bool found = false;
    for (size_t r = 1; r <= size_t(height) && !found; ++r) {
        for (size_t c = 1; c <= size_t(width); ++c) {
            if (mask.at(r, c) == Foreground) {
                startRow = r;
                startCol = c;
                found = true;
                break;
            }
        }
    }
    if (!found)
        return;

    // The trace holds at most width x height / 2 pixels; a longer one never closed.
    const size_t capacity = size_t(width) * size_t(height) / 2;
    std::vector<cv::Point> trace;
    trace.push_back(cv::Point(int(startCol) - 1, int(startRow) - 1));
    size_t row = startRow, col = startCol;
    int d = 0;
    int failed = 0;
    for (;;) {
        const size_t cr = size_t(int64_t(row) + DirRow[d]);
        const size_t cc = size_t(int64_t(col) + DirCol[d]);
        if (cr == startRow && cc == startCol)
            break;
        if (mask.isBoundary(cr, cc)) {
            if (trace.size() >= capacity)
                return;
            trace.push_back(cv::Point(int(cc) - 1, int(cr) - 1));
            row = cr;
            col = cc;
            d = (d + 5) % 8;
            failed = 0;
        } else {
            d = (d + 1) % 8;
            // Only the start can have no acceptable neighbour: no closed chain.
            if (++failed == 8)
                return;
        }
    }
    out.insert(out.end(), trace.begin(), trace.end());
}

} // namespace

extern "C" void MyContours(std::vector<cv::Point> in, std::vector<cv::Point> *out, int height,
                           int width)
{
    if (!out || height <= 0 || width <= 0 || in.empty())
        return;
    try {
        contour(in, *out, height, width);
    } catch (...) {
        // Out of memory: nothing is appended, and nothing crosses the C boundary.
    }
}
