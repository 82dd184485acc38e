// ImageBlend through the shared library: pictures made here, whose fused
// result is known from how they were drawn.

#include "ImageBlend.h"
#include "pointsets.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

using Rgb = std::array<uint8_t, 3>;

// Pixels are stored row by row, three bytes each, with no padding between rows: in a picture 64
// wide, pixel (2, 1) starts at byte 3 x (1 x 64 + 2) = 198.
struct Picture
{
    int width;
    int height;
    std::vector<uint8_t> rgb;

    Picture(int w, int h, Rgb fill) : width(w), height(h)
    {
        for (int i = 0; i < w * h; ++i)
            rgb.insert(rgb.end(), fill.begin(), fill.end());
    }
    // Coordinates are not checked and must lie inside the picture. An x equal to the width would
    // land on the first pixel of the next row.
    void set(int x, int y, Rgb c) { std::copy(c.begin(), c.end(), rgb.begin() + 3 * (y * width + x)); }
    Rgb at(int x, int y) const
    {
        const uint8_t *p = &rgb[size_t(3 * (y * width + x))];
        return {p[0], p[1], p[2]};
    }
    // The far edges are exclusive: (40, 30, 20, 20) fills columns 40..59 and rows 30..49. The
    // rectangle must lie wholly inside the picture.
    void fillRect(int x0, int y0, int w, int h, Rgb c)
    {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                set(x, y, c);
    }
};

// Gives visible points from infrared ones, visible = infrared + (dx, dy). Picture content
// therefore moves the other way: with (20, 15), what the visible picture shows at (40, 30) belongs
// at infrared (20, 15).
RegistrationPointSet shifted(const RegistrationPointSet &set, double dx, double dy)
{
    return moved(set, 1.0, dx, dy);
}

// The result has the infrared picture's size and starts as (1, 2, 3), a colour that none of the
// expected results contain, so a pixel left unwritten shows up. ImageBlend takes height before
// width while Picture takes width first; both are ints here, so swapping them would still compile.
Picture fuse(const Picture &visible, const Picture &infrared, const RegistrationPointSet &visiblePoints,
             const RegistrationPointSet &infraredPoints, int blend)
{
    Picture out(infrared.width, infrared.height, {1, 2, 3});
    ImageBlend(out.rgb.data(), visible.rgb.data(), visible.height, visible.width, infrared.rgb.data(),
               infrared.height, infrared.width, visiblePoints, infraredPoints, blend);
    return out;
}

// A black and white checkerboard of 4-pixel squares.
Picture checkerboard(int w, int h)
{
    Picture p(w, h, {0, 0, 0});
    // Squares whose column and row numbers add up to an odd number are white: (4, 0) is white, (4,
    // 4) is black again.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x / 4 + y / 4) % 2)
                p.set(x, y, {255, 255, 255});
    return p;
}

// Greys have neutral chroma, so all three channels come back equal to Y, and toRgb does not
// stretch the limited range back to 0..255.
const Rgb kBlack {16, 16, 16};
const Rgb kWhite {235, 235, 235};

// Black becomes (16, 16, 16) and white (235, 235, 235) after both conversions.
void expectConvertedCheckerboard(const Picture &out)
{
    // A failing ASSERT_EQ leaves only this helper, so a wrong picture reports its first bad pixel
    // and the calling test goes on.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            ASSERT_EQ(out.at(x, y), (x / 4 + y / 4) % 2 ? kWhite : kBlack) << x << "," << y;
}

// The three points must not lie on one line, or they would fix no mapping. Seen from the first,
// the others are at (40, 3) and (20, 28), which point in clearly different directions.
const RegistrationPointSet kIr = pointSet({{10, 12}, {50, 15}, {30, 40}});

} // namespace

TEST(ImageBlend, BlendZeroGivesTheInfraredPictureAfterTheConversions)
{
    const Picture infrared = checkerboard(64, 48);
    Picture visible(100, 80, {200, 10, 90});
    // The white square gives the visible picture edges inside the registered area, at infrared
    // (10..29, 15..34), so detail added in spite of a zero blend would break the checkerboard.
    visible.fillRect(30, 30, 20, 20, {255, 255, 255});
    expectConvertedCheckerboard(fuse(visible, infrared, shifted(kIr, 20, 15), kIr, 0));
    // Only the low 8 bits of the blend count.
    expectConvertedCheckerboard(fuse(visible, infrared, shifted(kIr, 20, 15), kIr, 256));
}

TEST(ImageBlend, PointSetsThatFixNoMappingAddNoDetail)
{
    const Picture infrared = checkerboard(64, 48);
    Picture visible(100, 80, {40, 40, 40});
    visible.fillRect(30, 30, 20, 20, {255, 255, 255});
    // Only the count drops to 2; the third point stays in the array, so the case depends on count
    // being respected.
    RegistrationPointSet two = kIr;
    two.count = 2;
    // The slanted points rise 7 rows for every 10 columns, (10, 10) to (20, 17) to (40, 31). Each
    // degenerate shape must be refused whichever of the two sets it appears in.
    const struct
    {
        const char *name;
        RegistrationPointSet visible, infrared;
    } cases[] = {
        {"slanted infrared line", shifted(kIr, 5, 5), pointSet({{10, 10}, {20, 17}, {40, 31}})},
        {"slanted visible line", pointSet({{10, 10}, {20, 17}, {40, 31}}), kIr},
        {"one column", shifted(kIr, 5, 5), pointSet({{10, 10}, {10, 20}, {10, 30}})},
        {"one spot", pointSet({{3, 3}, {3, 3}, {3, 3}}), kIr},
        {"two points", two, two},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The blend is well above zero, so a mapping wrongly accepted would show as detail on the
        // checkerboard.
        expectConvertedCheckerboard(fuse(visible, infrared, c.visible, c.infrared, 5));
    }
}

TEST(ImageBlend, PureShiftPutsTheVisibleEdgesWhereExpected)
{
    // Grey infrared; a visible picture with a white square at (40..59, 30..49)
    // shifted by (20, 15): the square lands on infrared (20..39, 15..34). Its
    // edges add detail just inside (brighter) and just outside (darker); flat
    // areas keep the grey.
    const Picture infrared(64, 48, {128, 128, 128});
    // Shifted by (20, 15), this picture covers infrared (-20..79, -15..64), which is the whole
    // grid. No border of the registered area falls inside the result, and the square's edges are
    // the only source of detail.
    Picture visible(100, 80, {60, 60, 60});
    visible.fillRect(40, 30, 20, 20, {255, 255, 255});
    const Picture out = fuse(visible, infrared, shifted(kIr, 20, 15), kIr, 2);
    // The reference comes from a run with blend 0, so the comparisons do not depend on which value
    // 128 takes after the conversions.
    const Rgb grey = fuse(visible, infrared, shifted(kIr, 20, 15), kIr, 0).at(30, 25);
    ASSERT_EQ(grey[0], grey[1]);

    // (21, 25) and (38, 33) lie one pixel in from the square's outermost pixels, and (18, 25) lies
    // two pixels outside. Their staying grey shows that detail reaches just one pixel to either
    // side of an edge.
    for (const auto &flat : {std::array<int, 2> {30, 25}, {5, 5}, {21, 25}, {38, 33}, {50, 40}, {18, 25}})
        EXPECT_EQ(out.at(flat[0], flat[1]), grey) << flat[0] << "," << flat[1];
    for (const auto &edge : {std::array<int, 2> {20, 25}, {39, 25}, {30, 15}, {30, 34}})
        EXPECT_GT(out.at(edge[0], edge[1])[0], grey[0]) << edge[0] << "," << edge[1];
    for (const auto &edge : {std::array<int, 2> {19, 25}, {40, 25}, {30, 14}, {30, 35}})
        EXPECT_LT(out.at(edge[0], edge[1])[0], grey[0]) << edge[0] << "," << edge[1];
    // The grey stays grey: U and V are the infrared's.
    const Rgb bright = out.at(20, 25);
    EXPECT_EQ(bright[0], bright[1]);
    EXPECT_EQ(bright[1], bright[2]);
}

TEST(ImageBlend, EdgesOfTheRegisteredBoxShowAsDetail)
{
    // A small flat visible picture covering infrared (10..39, 12..31): the
    // layer is 0 around it, so its border reads as detail.
    const Picture infrared(64, 48, {128, 128, 128});
    const Picture visible(30, 20, {128, 128, 128});
    const Picture out = fuse(visible, infrared, shifted(kIr, -10, -12), kIr, 1);
    const Rgb grey = fuse(visible, infrared, shifted(kIr, -10, -12), kIr, 0).at(0, 0);
    EXPECT_EQ(out.at(25, 20), grey);
    EXPECT_EQ(out.at(3, 3), grey);
    // The box begins at column 11, not 10: the corner plus a half, 10.5, rounds up, as the
    // TargetBox test works out for the same shift and sizes. Column 11 is thus the first one
    // inside and brightens, while column 10 is the last one outside and darkens.
    EXPECT_GT(out.at(11, 20)[0], grey[0]);
    EXPECT_LT(out.at(10, 20)[0], grey[0]);
}

TEST(ImageBlend, DetailIsClampedTo16And235)
{
    const Picture infrared(64, 48, {250, 250, 250});
    Picture visible(100, 80, {0, 0, 0});
    visible.fillRect(40, 30, 20, 20, {255, 255, 255});
    // The visible step from black to white is the largest there is, and the blend of 5 carries
    // both sides of the edge past the limits. The results must stop at 235 and 16 instead of
    // wrapping around.
    const Picture out = fuse(visible, infrared, shifted(kIr, 20, 15), kIr, 5);
    EXPECT_EQ(out.at(20, 25), kWhite);
    EXPECT_EQ(out.at(19, 25), kBlack);
}

TEST(ImageBlend, OddSizesAndTheLastSourceColumn)
{
    // Odd widths and heights on both sides; visible = 1.5 x infrared puts
    // infrared (66, 50) on the visible picture's last pixel (99, 75).
    Picture infrared = checkerboard(67, 51);
    Picture visible(100, 76, {90, 90, 90});
    // The ramps stay within a byte: 2 x 99 = 198 and 3 x 75 = 225.
    for (int y = 0; y < 76; ++y)
        for (int x = 0; x < 100; ++x)
            visible.set(x, y, {uint8_t(x * 2), uint8_t(y * 3), 7});
    RegistrationPointSet vis = kIr;
    for (int i = 0; i < 3; ++i) {
        vis.points[i][0] *= 1.5;
        vis.points[i][1] *= 1.5;
    }
    const Picture out = fuse(visible, infrared, vis, kIr, 3);
    EXPECT_EQ(out.rgb.size(), size_t(67 * 51 * 3));
    // With 67 x 51 pixels the last column and row fall into chroma blocks only one pixel wide or
    // high, which this comparison covers too.
    expectConvertedCheckerboard(fuse(visible, infrared, vis, kIr, 0));
    // The last row and column keep the infrared values (border).
    EXPECT_EQ(out.at(66, 50), (66 / 4 + 50 / 4) % 2 ? kWhite : kBlack);
}

TEST(ImageBlend, NothingWrittenForBadArguments)
{
    const Picture infrared = checkerboard(16, 12);
    const Picture visible(16, 12, {9, 9, 9});
    Picture out(16, 12, {1, 2, 3});
    // ImageBlend's outcome is judged only by the output bytes, so a copy is kept to compare with
    // after the calls that receive out.
    const Picture untouched = out;
    // Each call spoils a single argument and keeps the others valid. With a null output there is
    // nothing to compare; the call only has to return.
    ImageBlend(nullptr, visible.rgb.data(), 12, 16, infrared.rgb.data(), 12, 16, kIr, kIr, 1);
    ImageBlend(out.rgb.data(), nullptr, 12, 16, infrared.rgb.data(), 12, 16, kIr, kIr, 1);
    ImageBlend(out.rgb.data(), visible.rgb.data(), 12, 16, nullptr, 12, 16, kIr, kIr, 1);
    ImageBlend(out.rgb.data(), visible.rgb.data(), 0, 16, infrared.rgb.data(), 12, 16, kIr, kIr, 1);
    ImageBlend(out.rgb.data(), visible.rgb.data(), 12, 16, infrared.rgb.data(), 12, -4, kIr, kIr, 1);
    EXPECT_EQ(out.rgb, untouched.rgb);
}
