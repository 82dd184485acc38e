/*
 * Computes synthetic temperature pictures: one constant, a ramp from left to right, or that ramp
 * with a hot spot on it. The temperature of a single pixel is the base of it all, and rendering
 * evaluates it row by row. Negative spot settings stand for defaults derived from the frame size.
 */
#include "testdata/degreescene.h"

#include <algorithm>
#include <cmath>

namespace DegreeScene {

std::string check(const Scene &scene)
{
    if (scene.kind != "flat" && scene.kind != "gradient" && scene.kind != "hotspot")
        return "the scene is flat, gradient or hotspot";
    if (scene.width < 1 || scene.height < 1 || scene.width > 4096 || scene.height > 4096)
        return "the frame's sides lie in 1..4096";
    // Only an explicit radius of 0 fails here, because a negative one selects the default, which
    // is at least 1.
    if (scene.kind == "hotspot" && spotRadius(scene) < 1)
        return "the hot spot's radius is at least 1";
    return std::string();
}

int spotX(const Scene &scene)
{
    return scene.hotX >= 0 ? scene.hotX : scene.width / 2;
}

int spotY(const Scene &scene)
{
    return scene.hotY >= 0 ? scene.hotY : scene.height / 2;
}

int spotRadius(const Scene &scene)
{
    return scene.hotRadius >= 0 ? scene.hotRadius : std::max(1, std::min(scene.width, scene.height) / 4);
}

double at(const Scene &scene, int x, int y)
{
    if (scene.kind == "flat")
        return scene.low;
    double t = scene.low;
    // The last column reaches high exactly: from 20 to 35 over 4 columns, column 1 has 25. A
    // single column stays at low.
    if (scene.width > 1)
        t += (scene.high - scene.low) * x / (scene.width - 1);
    if (scene.kind == "hotspot") {
        const double d = std::hypot(x - spotX(scene), y - spotY(scene));
        const double r = spotRadius(scene);
        // Falls linearly from hot at the centre to the ramp at the rim; halfway between 60 and 20
        // it is 40. The maximum keeps a spot colder than the ramp from showing.
        if (d < r)
            t = std::max(t, scene.hot - (scene.hot - t) * d / r);
    }
    return t;
}

std::vector<float> render(const Scene &scene)
{
    std::vector<float> degrees(size_t(scene.width) * size_t(scene.height));
    for (int y = 0; y < scene.height; ++y)
        for (int x = 0; x < scene.width; ++x)
            degrees[size_t(y) * size_t(scene.width) + size_t(x)] = float(at(scene, x, y));
    return degrees;
}

Scene movingSpot(const Scene &scene, int frame, int frames)
{
    Scene moved = scene;
    // The first frame puts the spot on column 0 and the last on width - 1; a lone frame centres
    // it.
    moved.hotX = frames > 1 ? frame * (scene.width - 1) / (frames - 1) : scene.width / 2;
    moved.hotY = scene.height / 2;
    moved.hotRadius = std::max(1, std::min(scene.width, scene.height) / 6);
    return moved;
}

Extremes extremes(const std::vector<float> &degrees)
{
    Extremes e;
    if (degrees.empty())
        return e;
    double sum = 0.0;
    for (size_t i = 0; i < degrees.size(); ++i) {
        // The strict comparison keeps the first of several equal pixels.
        if (degrees[i] > degrees[size_t(e.maxIndex)])
            e.maxIndex = int(i);
        if (degrees[i] < degrees[size_t(e.minIndex)])
            e.minIndex = int(i);
        sum += degrees[i];
    }
    e.min = degrees[size_t(e.minIndex)];
    e.max = degrees[size_t(e.maxIndex)];
    e.average = sum / double(degrees.size());
    return e;
}

} // namespace DegreeScene
