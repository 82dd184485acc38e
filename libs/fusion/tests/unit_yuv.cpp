// Colour conversions: limited-range YUV 4:2:0 and back with full-range
// coefficients.

#include "yuv.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

using namespace imageblend;

namespace {

using Rgb = std::array<uint8_t, 3>;

std::vector<uint8_t> picture(int w, int h, const std::vector<Rgb> &pixels)
{
    std::vector<uint8_t> out;
    for (int i = 0; i < w * h; ++i)
        out.insert(out.end(), pixels[size_t(i) % pixels.size()].begin(),
                   pixels[size_t(i) % pixels.size()].end());
    return out;
}

Rgb roundTrip(const Rgb &colour)
{
    const std::vector<uint8_t> in = picture(2, 2, {colour});
    std::vector<uint8_t> out(in.size());
    toRgb(toYuv420(in.data(), 2, 2), out.data());
    return {out[0], out[1], out[2]};
}

} // namespace

TEST(Yuv, KnownColours)
{
    struct Case
    {
        Rgb rgb;
        uint8_t y, u, v;
        Rgb back;
    };
    // Worked by hand from the integer formulas and the full-range inverse.
    const Case cases[] = {
        {{0, 0, 0}, 16, 128, 128, {16, 16, 16}},
        {{255, 255, 255}, 235, 128, 128, {235, 235, 235}},
        // Y = (16958 >> 8) + 16 = 82, U = (-9562 >> 8) + 128 = 90 (arithmetic
        // shift), V = (28688 >> 8) + 128 = 240; R = 82 + 1.402 x 112 = 239.0,
        // G = 82 + 0.34413 x 38 - 0.71414 x 112 = 15.1, B = 82 - 1.772 x 38 = 14.7.
        {{255, 0, 0}, 82, 90, 240, {239, 15, 14}},
        // Y = (33023 >> 8) + 16 = 144, U = (-18742 >> 8) + 128 = 54,
        // V = (-23842 >> 8) + 128 = 34; R = 144 - 131.8 = 12.2,
        // G = 144 + 25.5 + 67.1 = 236.6, B = 144 - 131.1 = 12.9.
        {{0, 255, 0}, 144, 54, 34, {12, 236, 12}},
    };
    for (const Case &c : cases) {
        const std::vector<uint8_t> in = picture(2, 2, {c.rgb});
        const Yuv420 yuv = toYuv420(in.data(), 2, 2);
        EXPECT_EQ(yuv.y[0], c.y);
        EXPECT_EQ(yuv.u[0], c.u);
        EXPECT_EQ(yuv.v[0], c.v);
        EXPECT_EQ(roundTrip(c.rgb), c.back) << int(c.rgb[0]) << "," << int(c.rgb[1]) << "," << int(c.rgb[2]);
    }
}

TEST(Yuv, ChromaComesFromEvenColumnsOfEvenAndOddRows)
{
    // Block of 2 x 2: U from (0, 0) (blue), V from (0, 1) (red); the other
    // two pixels are not read for chroma.
    const std::vector<uint8_t> in = {0, 0, 255, /**/ 255, 255, 255, /**/ 255, 0, 0, /**/ 0, 0, 0};
    const Yuv420 yuv = toYuv420(in.data(), 2, 2);
    EXPECT_EQ(yuv.u[0], ((112 * 255 + 128) >> 8) + 128);
    EXPECT_EQ(yuv.v[0], ((112 * 255 + 128) >> 8) + 128);
    EXPECT_EQ(yuv.y[1], 235);
    EXPECT_EQ(yuv.y[3], 16);
}

TEST(Yuv, OddSizesRoundTheChromaPlanesUp)
{
    // 3 x 3: chroma planes of 2 x 2; the last block row has no odd row, so its
    // V comes from its even row.
    const Rgb white {255, 255, 255}, red {255, 0, 0};
    std::vector<uint8_t> in = picture(3, 3, {white});
    in[3 * (2 * 3 + 0)] = 255; // (0, 2) red
    in[3 * (2 * 3 + 0) + 1] = 0;
    in[3 * (2 * 3 + 0) + 2] = 0;
    const Yuv420 yuv = toYuv420(in.data(), 3, 3);
    ASSERT_EQ(yuv.chromaWidth(), 2);
    ASSERT_EQ(yuv.chromaHeight(), 2);
    ASSERT_EQ(yuv.u.size(), 4u);
    EXPECT_EQ(yuv.v[2], 240); // block (0, 1): red's V from row 2
    EXPECT_EQ(yuv.u[2], 90);
    EXPECT_EQ(yuv.v[3], 128); // block (1, 1): column 2, row 2, white

    std::vector<uint8_t> out(in.size());
    toRgb(yuv, out.data());
    // The last column and row use their own block's chroma.
    EXPECT_EQ(out[3 * 8], 235);
    EXPECT_EQ(out[3 * 6], 239);
    (void)red;
}
