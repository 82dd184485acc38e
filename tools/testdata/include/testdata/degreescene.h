// Scenes given in degrees Celsius: what a test-data picture shows, and what reading it back
// must give.
#pragma once

#include <string>
#include <vector>

namespace DegreeScene {

struct Scene
{
    std::string kind = "hotspot"; // flat | gradient | hotspot
    int width = 64;
    int height = 48;
    double low = 20.0; // the background at the left edge (the whole flat scene)
    double high = 35.0; // the background at the right edge (gradient and hotspot)
    double hot = 65.0; // the hot spot's centre (hotspot)
    // The hot spot's centre and radius in pixels; -1: the frame's centre and a quarter of
    // its smaller side. The spot falls off linearly to the background at its radius.
    int hotX = -1;
    int hotY = -1;
    int hotRadius = -1;
};

// Checks the kind and the sizes; an empty text when the scene can be drawn.
std::string check(const Scene &scene);

// The hot spot's centre and radius as drawn.
int spotX(const Scene &scene);
int spotY(const Scene &scene);
int spotRadius(const Scene &scene);

// Degrees of one pixel and of the whole frame, row-major.
double at(const Scene &scene, int x, int y);
std::vector<float> render(const Scene &scene);

// Frame f of n frames of a record: the hot spot on the middle row moves from the left edge
// (first frame) to the right one (last frame); its radius is a sixth of the smaller side.
Scene movingSpot(const Scene &scene, int frame, int frames);

struct Extremes
{
    float min = 0.0f;
    float max = 0.0f;
    int minIndex = 0; // first pixel holding the minimum
    int maxIndex = 0; // first pixel holding the maximum
    double average = 0.0;
};
Extremes extremes(const std::vector<float> &degrees);

} // namespace DegreeScene
