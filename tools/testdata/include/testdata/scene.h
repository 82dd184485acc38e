// Synthetic Y16 scenes and the curve that turns their levels into degrees.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct HotSpot {
    int x = 0;
    int y = 0;
    int radius = 1;
    int peak = 0; // Y16 at the centre
};

struct SceneSpec {
    std::string kind = "hotspot"; // flat | gradient | hotspot
    int width = 64;
    int height = 48;
    int base = 8000; // Y16 of the coolest background
    int span = 2000; // rise of the gradient from the left to the right edge
    std::vector<HotSpot> spots;
};

// Row-major Y16 values; hot spots fall off linearly to their radius.
std::vector<uint16_t> renderScene(const SceneSpec& spec);

// Curve: one level per 0.1 degree from kCurveStart; level = kCurveLevel0 + kCurveStep x i.
constexpr double kCurveStart = -20.0;
constexpr int kCurveLevel0 = 6000;
constexpr int kCurveStep = 4;
constexpr int kCurveLength = 2000;

std::vector<uint16_t> makeCurve();
// Degrees of a level on that curve, clamped to its ends.
double levelToDegrees(int level);

struct SceneStats {
    int maxIndex = 0;
    int minIndex = 0;
    double average = 0.0; // mean level
};
SceneStats sceneStats(const std::vector<uint16_t>& y16);
