#pragma once

// A deterministic gray scene with texture that feature detectors lock onto: a smooth
// background with blobs, bars, rings and checkered patches of many sizes and levels.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace testdata {

// An 8-bit picture, row-major, rows packed.
struct GrayPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    uint8_t at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

// Every value of the scene lies in [kSceneMinLevel, kSceneMaxLevel], so 0 and the top of the
// range stay free for "no content" marks of the code under test.
constexpr int kSceneMinLevel = 16;
constexpr int kSceneMaxLevel = 239;

// The same seed and size always give the same scene, on every machine.
GrayPicture texturedScene(int width, int height, uint32_t seed);

// The width x height window whose top-left corner sits at (x, y); the window must lie inside.
GrayPicture window(const GrayPicture &scene, int x, int y, int width, int height);

} // namespace testdata
