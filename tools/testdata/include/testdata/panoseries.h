#pragma once

// Panorama series: overlapping windows of one textured scene, or views of a camera turning in
// front of it, as a stitcher takes them (all images of one size, concatenated image after
// image), with 16-bit planes derived from them.

#include "testdata/texturedscene.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace testdata {

struct WindowOrigin {
    int x = 0;
    int y = 0;
};

struct PanoSeries {
    GrayPicture scene;
    int width = 0;                       // columns of every window
    int height = 0;                      // rows of every window
    std::vector<WindowOrigin> origins;   // top-left corner of window k in the scene
    std::vector<uint8_t> images;         // window k at offset k * width * height
    double focal = 0.0;                  // 0 for flat windows, else the turning camera's

    int count() const { return int(origins.size()); }
    std::size_t area() const { return std::size_t(width) * std::size_t(height); }
    const uint8_t *image(int k) const { return images.data() + std::size_t(k) * area(); }
};

// A rectangle in scene coordinates.
struct SceneRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Cuts the windows out of the scene in the given order; every window must lie inside.
PanoSeries panoSeries(const GrayPicture &scene, int width, int height,
                      const std::vector<WindowOrigin> &origins);

// The same windows in another order: window k of the result is window order[k] of the input.
PanoSeries reordered(const PanoSeries &series, const std::vector<int> &order);

// Origins of count windows in one row, step columns apart, starting at (x, y).
std::vector<WindowOrigin> rowOrigins(int count, int x, int y, int step);

// The bounding box of all windows in the scene; for a turning camera, the columns from the left
// edge of the first view to the right edge of the last and the rows of a view's middle column.
SceneRect unionOf(const PanoSeries &series);

// One plane per image: sample = gain * grey + offset, saturated to signed 16 bits.
std::vector<int16_t> linearPlanes(const PanoSeries &series, int gain, int offset);

// count planes of area samples, every sample value.
std::vector<int16_t> constantPlanes(int count, std::size_t area, int16_t value);

// A horizontal series of count width x height windows step columns apart, on a scene that
// leaves margin pixels around their union.
PanoSeries rowSeries(int count, int width, int height, int step, int margin, uint32_t seed);

// Views of a camera of focal length focal (pixels) that turns about its vertical axis by step
// columns of the scene between shots. The scene is a spherical map, focal pixels per radian:
// column = middle + focal * longitude, row = middle + focal * latitude, so a stitcher's spherical
// panorama at the same scale shows it undistorted. View k is sampled bilinearly; its origin is
// the scene position of its centre minus half the image size. The scene leaves margin pixels
// around the views' union.
PanoSeries turningCameraSeries(int count, int width, int height, double focal, int step, int margin,
                               uint32_t seed);

} // namespace testdata
