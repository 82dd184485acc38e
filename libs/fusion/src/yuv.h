#pragma once

// YUV 4:2:0 planar pictures (integer, limited range) and the conversions to
// and from packed RGB.

#include <cstdint>
#include <vector>

namespace imageblend {

struct Yuv420
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> y;
    std::vector<uint8_t> u; // chromaWidth() x chromaHeight()
    std::vector<uint8_t> v;

    // Chroma planes of odd sizes round up: the last column or row of blocks
    // covers one pixel.
    int chromaWidth() const { return (width + 1) / 2; }
    int chromaHeight() const { return (height + 1) / 2; }
};

// Y of every pixel; U from the pixel at the even row and column of each 2 x 2
// block, V from the odd row (the block's even row where the picture has no
// odd one) at the even column.
Yuv420 toYuv420(const uint8_t *rgb, int width, int height);

// Luminance only.
std::vector<uint8_t> toLuminance(const uint8_t *rgb, int width, int height);

// Full-range coefficients on the limited-range Y, each channel truncated and
// clamped to 0..255.
void toRgb(const Yuv420 &picture, uint8_t *rgb);

} // namespace imageblend
