// The imgops stand-in: the calls' contract and the properties of its enlargement model.

#include "imgops.h"

#include "testdata/texturedscene.h"

#include <gtest/gtest.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Output buffers are filled with these values before a call, so a write where none belongs shows
// up as a changed element.
constexpr int16_t kGuard16 = 0x5A5A;
constexpr uint8_t kGuard8 = 0xA5;

// offset moves the 0 to 255 pixels into the signed range: -100 gives -100 to 155, so rounding is
// exercised on both sides of zero.
std::vector<int16_t> toY16(const std::vector<uint8_t> &values, int offset = 0)
{
    std::vector<int16_t> out(values.size());
    for (size_t i = 0; i < values.size(); ++i)
        out[i] = int16_t(values[i] + offset);
    return out;
}

// The mean absolute difference between the 2 x 2 box averages of a 2w x 2h picture and a w x h source.
template <typename T>
double boxError(const std::vector<T> &big, const std::vector<T> &source, int w, int h)
{
    double sum = 0.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t ow = size_t(2 * w);
            // Source pixel (x, y) owns columns 2x and 2x + 1 of rows 2y and 2y + 1. With w = 4,
            // pixel (3, 1) averages the elements 22, 23, 30 and 31. The first operand is cast to
            // double, which makes the whole sum double.
            const double box = (double(big[size_t(2 * y) * ow + size_t(2 * x)]) + big[size_t(2 * y) * ow + size_t(2 * x + 1)]
                                + big[size_t(2 * y + 1) * ow + size_t(2 * x)]
                                + big[size_t(2 * y + 1) * ow + size_t(2 * x + 1)])
                               / 4.0;
            sum += std::fabs(box - double(source[size_t(y) * size_t(w) + size_t(x)]));
        }
    return sum / double(w * h);
}

} // namespace

TEST(ImgopsContractTest, RefusedCallsWriteNothing)
{
    // Twelve values are a 4 x 3 picture and the 48 below its 8 x 6 result, so every case differs
    // from a valid call only in what its name says.
    const std::vector<int16_t> in16(12, 100);
    const std::vector<uint8_t> in8(12, 100);
    // The scale is compared exactly, so even the next float above 2 is refused. The last case
    // fixes the order of the checks: a bad size is reported before a bad scale.
    const struct
    {
        const char *what;
        bool nullIn;
        bool nullOut;
        int width;
        int height;
        float scale;
        int expected;
    } cases[] = {
        {"null input", true, false, 4, 3, 2.0f, -1},
        {"null output", false, true, 4, 3, 2.0f, -1},
        {"width 0", false, false, 0, 3, 2.0f, -1},
        {"height -1", false, false, 4, -1, 2.0f, -1},
        {"scale 1.5", false, false, 4, 3, 1.5f, -2},
        {"scale a hair above 2", false, false, 4, 3, std::nextafter(2.0f, 3.0f), -2},
        {"scale 4", false, false, 4, 3, 4.0f, -2},
        {"bad size and bad scale", false, false, 0, 3, 3.0f, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int16_t> out16(48, kGuard16);
        std::vector<uint8_t> out8(48, kGuard8);
        EXPECT_EQ(ArithProcessFuncY16(c.nullIn ? nullptr : in16.data(), c.nullOut ? nullptr : out16.data(), c.width,
                                      c.height, c.scale, 1),
                  c.expected);
        EXPECT_EQ(ArithProcessFuncY8(c.nullIn ? nullptr : in8.data(), c.nullOut ? nullptr : out8.data(), c.width,
                                     c.height, c.scale, 0, nullptr),
                  c.expected);
        EXPECT_TRUE(std::all_of(out16.begin(), out16.end(), [](int16_t v) { return v == kGuard16; }));
        EXPECT_TRUE(std::all_of(out8.begin(), out8.end(), [](uint8_t v) { return v == kGuard8; }));
    }
}

TEST(ImgopsContractTest, WritesExactlyTwiceTheWidthAndHeight)
{
    // Sizes where the five-tap filter reaches past the border. Widths 1 and 2 are done by the
    // first border loop of enlargeLines alone, 5 leaves its inner loop one column (x = 2) and 31
    // leaves it 27.
    const struct
    {
        int width;
        int height;
    } sizes[] = {{1, 1}, {2, 1}, {1, 3}, {5, 4}, {31, 17}};
    for (const auto &s : sizes) {
        SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
        const size_t n = size_t(s.width) * size_t(s.height);
        std::vector<int16_t> in(n);
        // Spreads the values over -300 to 299, well away from the guard value.
        for (size_t i = 0; i < n; ++i)
            in[i] = int16_t(-300 + int(i * 37 % 600));
        const size_t written = 4 * n;
        // Sixteen guard elements follow the result and catch a write past its end.
        std::vector<int16_t> out(written + 16, kGuard16);
        ASSERT_EQ(ArithProcessFuncY16(in.data(), out.data(), s.width, s.height, 2.0f, 1), 0);
        EXPECT_TRUE(std::all_of(out.begin() + long(written), out.end(), [](int16_t v) { return v == kGuard16; }));
        std::vector<uint8_t> in8(n, 7);
        std::vector<uint8_t> out8(written + 16, kGuard8);
        // The path names no existing file, and the call must still succeed because the argument is
        // ignored.
        ASSERT_EQ(ArithProcessFuncY8(in8.data(), out8.data(), s.width, s.height, 2.0f, 0, "/no/such/model080.pb"), 0);
        // A flat 7 stays 7 and differs from the guard, so this also proves that each element of
        // the result was written.
        EXPECT_TRUE(std::all_of(out8.begin(), out8.begin() + long(written), [](uint8_t v) { return v == 7; }));
        EXPECT_TRUE(std::all_of(out8.begin() + long(written), out8.end(), [](uint8_t v) { return v == kGuard8; }));
    }
}

TEST(ImgopsModelTest, FlatStaysFlatAndTheFlagChangesNothing)
{
    const int w = 17, h = 9;
    // The weights add up to exactly 1, so a flat plane gets no correction. The two extremes test
    // the rounding: 32767 becomes 32767.5 and -32768 becomes -32768.5, and the cast cuts both back
    // into the int16_t range.
    for (int16_t level : {int16_t(-32768), int16_t(-1234), int16_t(0), int16_t(2537), int16_t(32767)}) {
        SCOPED_TRACE(level);
        const std::vector<int16_t> in(size_t(w * h), level);
        // The filler 1 is none of the levels, so an element left unwritten fails the comparison.
        std::vector<int16_t> out(size_t(4 * w * h), 1);
        ASSERT_EQ(ArithProcessFuncY16(in.data(), out.data(), w, h, 2.0f, 0), 0);
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [level](int16_t v) { return v == level; }));
    }
    const testdata::GrayPicture scene = testdata::texturedScene(64, 48, 11);
    const std::vector<int16_t> in = toY16(scene.pixels, -100);
    std::vector<int16_t> a(size_t(4 * 64 * 48)), b(a.size()), c(a.size());
    ASSERT_EQ(ArithProcessFuncY16(in.data(), a.data(), 64, 48, 2.0f, 0), 0);
    ASSERT_EQ(ArithProcessFuncY16(in.data(), b.data(), 64, 48, 2.0f, 1), 0);
    ASSERT_EQ(ArithProcessFuncY16(in.data(), c.data(), 64, 48, 2.0f, 77), 0);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, c);
}

// Both calls run the same float arithmetic and differ only in the type read and written. Pixels of
// 0 to 255 fit int16_t unshifted, so the results can be compared value by value.
TEST(ImgopsModelTest, EqualInputsGiveEqualY8AndY16Results)
{
    const testdata::GrayPicture scene = testdata::texturedScene(96, 72, 5);
    std::vector<uint8_t> out8(size_t(4 * 96 * 72));
    std::vector<int16_t> out16(out8.size());
    ASSERT_EQ(ArithProcessFuncY8(scene.pixels.data(), out8.data(), 96, 72, 2.0f, 0, nullptr), 0);
    const std::vector<int16_t> in16 = toY16(scene.pixels);
    ASSERT_EQ(ArithProcessFuncY16(in16.data(), out16.data(), 96, 72, 2.0f, 1), 0);
    for (size_t i = 0; i < out8.size(); ++i)
        ASSERT_EQ(int(out8[i]), int(out16[i])) << "at " << i;
}

TEST(ImgopsModelTest, NoValueLeavesItsSourceNeighbourhood)
{
    // Texture, and a 400-degree spot (40000 hundredths does not fit; tenths: 4000) on 20 degrees.
    const int w = 40, h = 30;
    std::vector<int16_t> spot(size_t(w * h), 200);
    // Column 20 of row 15; its 2 x 2 output block is looked at again at the end of the test.
    spot[size_t(15 * w + 20)] = 4000;
    const testdata::GrayPicture scene = testdata::texturedScene(w, h, 3);
    for (const std::vector<int16_t> &in : {spot, toY16(scene.pixels, -128)}) {
        std::vector<int16_t> out(size_t(4 * w * h));
        ASSERT_EQ(ArithProcessFuncY16(in.data(), out.data(), w, h, 2.0f, 1), 0);
        for (int y = 0; y < 2 * h; ++y)
            for (int x = 0; x < 2 * w; ++x) {
                // The limits start at the opposite ends of the int16_t range, so the first
                // neighbour read replaces both.
                int lo = 32767, hi = -32768;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        // Output pixel (41, 31) belongs to source pixel (20, 15) by integer
                        // division. Skipping neighbours outside the picture gives the same range
                        // as the model's repeated edge, since a repeated value adds no new minimum
                        // or maximum.
                        const int sx = x / 2 + dx, sy = y / 2 + dy;
                        if (sx < 0 || sy < 0 || sx >= w || sy >= h)
                            continue;
                        lo = std::min(lo, int(in[size_t(sy * w + sx)]));
                        hi = std::max(hi, int(in[size_t(sy * w + sx)]));
                    }
                const int v = out[size_t(y * 2 * w + x)];
                ASSERT_TRUE(v >= lo && v <= hi) << v << " at (" << x << ", " << y << ") outside " << lo << ".." << hi;
            }
    }
    // The spot survives: the four pixels over it carry its heat (their average is the source's).
    std::vector<int16_t> out(size_t(4 * w * h));
    ASSERT_EQ(ArithProcessFuncY16(spot.data(), out.data(), w, h, 2.0f, 1), 0);
    EXPECT_LE(*std::max_element(out.begin(), out.end()), 4000);
    // Rows 30 and 31, columns 40 and 41 lie over source pixel (20, 15).
    const double over = (out[size_t(30 * 2 * w + 40)] + out[size_t(30 * 2 * w + 41)] + out[size_t(31 * 2 * w + 40)]
                         + out[size_t(31 * 2 * w + 41)]) / 4.0;
    // The bicubic step alone would give about 3135 here: 200 + 3800 x 0.8789 x 0.8789. The bound
    // therefore fails unless the back-projection passes bring the heat back.
    EXPECT_GT(over, 3500.0);
}

TEST(ImgopsModelTest, ARampComesOutAsTheRampAtTheNewPositions)
{
    // v(x) = 8x: bicubic interpolation reproduces a straight line and the back-projection
    // finds nothing to correct, so away from the borders output column X holds 8 ((X + 0.5) / 2 - 0.5).
    const int w = 20, h = 6;
    std::vector<int16_t> in(size_t(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            in[size_t(y * w + x)] = int16_t(8 * x);
    std::vector<int16_t> out(size_t(4 * w * h));
    ASSERT_EQ(ArithProcessFuncY16(in.data(), out.data(), w, h, 2.0f, 1), 0);
    // All rows are equal, so the top and bottom need no margin. Six columns at each side are left
    // out, because the repeated edge bends the line there and the passes carry the bend inwards.
    // Column 10 must hold 8 x 4.75 = 38, which is 4 x 10 - 2.
    for (int y = 0; y < 2 * h; ++y)
        for (int x = 6; x < 2 * w - 6; ++x)
            ASSERT_EQ(out[size_t(y * 2 * w + x)], 4 * x - 2) << "at (" << x << ", " << y << ")";
}

TEST(ImgopsModelTest, BoxAverageIsNearerTheSourceThanPlainBicubic)
{
    const int w = 160, h = 120;
    const testdata::GrayPicture scene = testdata::texturedScene(w, h, 21);
    std::vector<uint8_t> ours(size_t(4 * w * h));
    ASSERT_EQ(ArithProcessFuncY8(scene.pixels.data(), ours.data(), w, h, 2.0f, 0, nullptr), 0);
    // OpenCV's bicubic enlargement (a = -0.75, the same pixel centres) as the plain reference.
    const cv::Mat source(h, w, CV_8UC1, const_cast<uint8_t *>(scene.pixels.data()));
    cv::Mat plain;
    // source only wraps the scene's pixels without copying them, so scene has to outlive this
    // call, which reads them and allocates plain itself.
    cv::resize(source, plain, cv::Size(2 * w, 2 * h), 0, 0, cv::INTER_CUBIC);
    // A matrix freshly allocated by resize has no gaps between its rows, so this range is exactly
    // the 320 x 240 pixels.
    const std::vector<uint8_t> bicubic(plain.datastart, plain.dataend);
    const double ourError = boxError(ours, scene.pixels, w, h);
    const double plainError = boxError(bicubic, scene.pixels, w, h);
    // Makes sure the scene has enough detail for plain bicubic to lose some of it; with an error
    // near zero the ratio below would say nothing.
    EXPECT_GT(plainError, 0.5);
    // Asks for an error at least a quarter smaller, not just any improvement.
    EXPECT_LT(ourError, 0.75 * plainError) << ourError << " against " << plainError;
}
