#pragma once

// The two-phase level set that separates a rectangle of the rendering into a
// region and its surroundings.

#include <cstdint>
#include <vector>

namespace isocontour {

// 2 I - (sum of the eight neighbours / 8) for pixels with all eight neighbours
// in the w x h image, clamped to 0..255; border pixels are copied. The values
// are whole numbers, kept as bytes.
std::vector<uint8_t> sharpen(const std::vector<uint8_t> &image, int w, int h);

// The starting level set: +2 on the rectangle inset 4 pixels from the left and
// top and 5 from the right and bottom, -2 elsewhere.
std::vector<float> initialLevelSet(int w, int h);

// Row buffers of one evolution, kept from step to step.
struct LevelSetWork
{
    std::vector<float> nx; // three rows, by row modulo 3
    std::vector<float> ny; // three rows, by row modulo 3
    std::vector<float> held; // two new rows waiting to be written back
};

// One step of the evolution of phi (w x h, in place) on the image; every term
// is taken from phi as it was at the start of the step.
void evolveStep(const std::vector<uint8_t> &image, int w, int h, std::vector<float> &phi, LevelSetWork &work);

// 255 where phi >= 0, else 0, after the 20 steps from the starting level set.
std::vector<uint8_t> segment(const std::vector<uint8_t> &image, int w, int h);

} // namespace isocontour
