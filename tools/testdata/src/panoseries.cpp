/*
 * Builds rows of overlapping test pictures from one textured scene and keeps the place where each
 * was taken. The pixels lie back to back in images, one area of bytes per window in the order of
 * origins, so code that changes one list must change the other in step. Flat windows are plain
 * cut-outs; turningCameraSeries projects the scene through a rotating camera instead and records
 * its focal length. unionOf chooses its geometry by that field.
 */
#include "testdata/panoseries.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace testdata {

PanoSeries panoSeries(const GrayPicture &scene, int width, int height,
                      const std::vector<WindowOrigin> &origins)
{
    PanoSeries series;
    series.scene = scene;
    series.width = width;
    series.height = height;
    series.origins = origins;
    series.images.reserve(series.area() * origins.size());
    for (const WindowOrigin &o : origins) {
        const GrayPicture w = window(scene, o.x, o.y, width, height);
        series.images.insert(series.images.end(), w.pixels.begin(), w.pixels.end());
    }
    return series;
}

PanoSeries reordered(const PanoSeries &series, const std::vector<int> &order)
{
    // The copy carries over the scene, size and focal length; only the two per-window lists are
    // rebuilt. Order {2, 0} gives two windows, and a repeated index repeats its window.
    PanoSeries out = series;
    out.origins.clear();
    out.images.clear();
    for (int k : order) {
        // Tested before the conversion to size_t, which would turn -1 into a huge index.
        if (k < 0 || k >= series.count())
            throw std::out_of_range("reordered: no such window");
        out.origins.push_back(series.origins[size_t(k)]);
        out.images.insert(out.images.end(), series.image(k), series.image(k) + series.area());
    }
    return out;
}

std::vector<WindowOrigin> rowOrigins(int count, int x, int y, int step)
{
    std::vector<WindowOrigin> origins;
    for (int k = 0; k < count; ++k)
        origins.push_back({x + k * step, y});
    return origins;
}

SceneRect unionOf(const PanoSeries &series)
{
    if (series.origins.empty())
        return {};
    // A turned camera covers fewer scene columns than it has pixels, as angles go through atan:
    // width 64 and focal 64 give 64 * atan(0.5) = 29.7, so halfWidth is 30 and one window spans 60
    // columns.
    if (series.focal > 0) {
        const int halfWidth = int(std::lround(series.focal * std::atan(series.width / (2 * series.focal))));
        const int halfHeight = int(std::lround(series.focal * std::atan(series.height / (2 * series.focal))));
        int first = INT_MAX, last = INT_MIN;
        for (const WindowOrigin &o : series.origins) {
            first = std::min(first, o.x);
            last = std::max(last, o.x);
        }
        const int left = first + series.width / 2 - halfWidth;
        // The first origin speaks for the whole row, since turningCameraSeries gives its windows
        // one common y.
        const int top = series.origins.front().y + series.height / 2 - halfHeight;
        return {left, top, last + series.width / 2 + halfWidth - left, 2 * halfHeight};
    }
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const WindowOrigin &o : series.origins) {
        left = std::min(left, o.x);
        top = std::min(top, o.y);
        right = std::max(right, o.x + series.width);
        bottom = std::max(bottom, o.y + series.height);
    }
    return {left, top, right - left, bottom - top};
}

std::vector<int16_t> linearPlanes(const PanoSeries &series, int gain, int offset)
{
    std::vector<int16_t> planes(series.images.size());
    // Computed in int and clamped before narrowing: gain 200 and offset 0 turn 255 into 51000,
    // stored as 32767 instead of wrapping.
    for (size_t i = 0; i < planes.size(); ++i)
        planes[i] = int16_t(std::clamp(gain * int(series.images[i]) + offset, int(INT16_MIN), int(INT16_MAX)));
    return planes;
}

std::vector<int16_t> constantPlanes(int count, size_t area, int16_t value)
{
    return std::vector<int16_t>(size_t(std::max(count, 0)) * area, value);
}

PanoSeries rowSeries(int count, int width, int height, int step, int margin, uint32_t seed)
{
    // Three windows of width 64 with step 20 and margin 8 need 64 + 40 + 16 = 120 columns; the
    // last one starts at 48 and ends at 111, which leaves the margin on the right.
    const GrayPicture scene = texturedScene(width + (count - 1) * step + 2 * margin, height + 2 * margin, seed);
    return panoSeries(scene, width, height, rowOrigins(count, margin, margin, step));
}

namespace {

double bilinear(const GrayPicture &scene, double x, double y)
{
    x = std::clamp(x, 0.0, double(scene.width - 1));
    y = std::clamp(y, 0.0, double(scene.height - 1));
    // Stopping at width - 2 keeps x0 + 1 inside the scene. On the last column fx becomes 1, so
    // that pixel gets the full weight. The scene must be at least 2 x 2.
    const int x0 = std::min(int(x), scene.width - 2);
    const int y0 = std::min(int(y), scene.height - 2);
    const double fx = x - x0, fy = y - y0;
    return (scene.at(x0, y0) * (1 - fx) + scene.at(x0 + 1, y0) * fx) * (1 - fy)
        + (scene.at(x0, y0 + 1) * (1 - fx) + scene.at(x0 + 1, y0 + 1) * fx) * fy;
}

} // namespace

PanoSeries turningCameraSeries(int count, int width, int height, double focal, int step, int margin,
                               uint32_t seed)
{
    // Written as !(focal > 0) so that NaN is refused too.
    if (count < 1 || width < 2 || height < 2 || !(focal > 0) || margin < 1)
        throw std::invalid_argument("turningCameraSeries: bad arguments");
    const double halfWidth = focal * std::atan(width / (2 * focal));
    const double halfHeight = focal * std::atan(height / (2 * focal));
    const int sceneWidth = int(std::ceil(2 * halfWidth)) + (count - 1) * step + 2 * margin;
    const int sceneHeight = int(std::ceil(2 * halfHeight)) + 2 * margin;

    PanoSeries series;
    series.scene = texturedScene(sceneWidth, sceneHeight, seed);
    series.width = width;
    series.height = height;
    series.focal = focal;
    const double middleX = sceneWidth / 2.0;
    const double middleY = sceneHeight / 2.0;
    series.images.resize(size_t(count) * series.area());
    for (int k = 0; k < count; ++k) {
        const double centreX = margin + halfWidth + k * step;
        // The scene is a sphere unrolled at focal pixels per radian, with longitude 0 in its
        // middle column.
        const double longitude = (centreX - middleX) / focal;
        const double c = std::cos(longitude), s = std::sin(longitude);
        // Adding width / 2 back gives the rounded centre column, which is how unionOf reads these
        // origins.
        series.origins.push_back({int(std::lround(centreX)) - width / 2, int(std::lround(middleY)) - height / 2});
        uint8_t *image = series.images.data() + size_t(k) * series.area();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const double dx = x - width / 2.0, dy = y - height / 2.0;
                // Turns the ray (dx, dy, focal) about the vertical axis. At dx = 0 it points along
                // longitude, so u is centreX - middleX and the sample falls on centreX.
                const double rx = dx * c + focal * s;
                const double rz = -dx * s + focal * c;
                const double u = focal * std::atan2(rx, rz);
                const double v = focal * std::asin(dy / std::sqrt(rx * rx + dy * dy + rz * rz));
                image[size_t(y) * size_t(width) + size_t(x)] =
                    uint8_t(std::lround(bilinear(series.scene, middleX + u, middleY + v)));
            }
        }
    }
    return series;
}

} // namespace testdata
