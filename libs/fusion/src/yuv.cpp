/*
 * Converts between packed RGB and a picture with full-size Y and one U and V sample for each 2 x 2
 * block. The forward direction uses integer weights, the way back floating point with a clamp.
 * Both directions must index the chroma planes with the same chromaWidth.
 */
#include "yuv.h"

#include <cstddef>

namespace imageblend {

namespace {

inline uint8_t luma(const uint8_t *p)
{
    // White gives (220 * 255 + 128) >> 8 = 219, plus 16 = 235, and black gives 16, so Y stays
    // within 16..235.
    return uint8_t(((66 * p[0] + 129 * p[1] + 25 * p[2] + 128) >> 8) + 16);
}

inline uint8_t chromaU(const uint8_t *p)
{
    return uint8_t(((-38 * p[0] - 74 * p[1] + 112 * p[2] + 128) >> 8) + 128);
}

inline uint8_t chromaV(const uint8_t *p)
{
    return uint8_t(((112 * p[0] - 94 * p[1] - 18 * p[2] + 128) >> 8) + 128);
}

inline uint8_t channel(double v)
{
    const int t = int(v); // toward zero; |v| stays far inside int
    return uint8_t(t < 0 ? 0 : (t > 255 ? 255 : t));
}

} // namespace

std::vector<uint8_t> toLuminance(const uint8_t *rgb, int width, int height)
{
    const size_t n = size_t(width) * size_t(height);
    std::vector<uint8_t> y(n);
    for (size_t i = 0; i < n; ++i)
        y[i] = luma(rgb + 3 * i);
    return y;
}

Yuv420 toYuv420(const uint8_t *rgb, int width, int height)
{
    Yuv420 out;
    out.width = width;
    out.height = height;
    out.y = toLuminance(rgb, width, height);
    const int cw = out.chromaWidth(), ch = out.chromaHeight();
    out.u.resize(size_t(cw) * size_t(ch));
    out.v.resize(size_t(cw) * size_t(ch));
    const size_t stride = size_t(width) * 3;
    for (int by = 0; by < ch; ++by) {
        const uint8_t *even = rgb + size_t(2 * by) * stride;
        // With an odd height the last block has no second row, so its first row is used again
        // instead of reading past the picture.
        const int oddRow = 2 * by + 1 < height ? 2 * by + 1 : 2 * by;
        const uint8_t *odd = rgb + size_t(oddRow) * stride;
        for (int bx = 0; bx < cw; ++bx) {
            // Nothing is averaged: U comes from the left pixel of the block's upper row and V from
            // the left pixel of its lower row.
            out.u[size_t(by) * size_t(cw) + size_t(bx)] = chromaU(even + size_t(2 * bx) * 3);
            out.v[size_t(by) * size_t(cw) + size_t(bx)] = chromaV(odd + size_t(2 * bx) * 3);
        }
    }
    return out;
}

void toRgb(const Yuv420 &picture, uint8_t *rgb)
{
    const int cw = picture.chromaWidth();
    for (int y = 0; y < picture.height; ++y) {
        const uint8_t *yRow = &picture.y[size_t(y) * size_t(picture.width)];
        const uint8_t *uRow = &picture.u[size_t(y / 2) * size_t(cw)];
        const uint8_t *vRow = &picture.v[size_t(y / 2) * size_t(cw)];
        uint8_t *out = rgb + size_t(y) * size_t(picture.width) * 3;
        for (int x = 0; x < picture.width; ++x) {
            const double Y = yRow[x];
            const double U = double(uRow[x / 2]) - 128.0;
            const double V = double(vRow[x / 2]) - 128.0;
            // Y 200 with a stored V of 228 gives 200 + 140.2 = 340.2, which channel limits to 255.
            out[3 * x] = channel(Y + 1.402 * V);
            out[3 * x + 1] = channel(Y - 0.34413 * U - 0.71414 * V);
            out[3 * x + 2] = channel(Y + 1.772 * U);
        }
    }
}

} // namespace imageblend
