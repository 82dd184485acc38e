// The DRC client's colour image against a pixel-by-pixel reference of its documented formula,
// over sizes, ranges and modes that take each of its paths.
#include <gtest/gtest.h>

#include <tcore.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

// y <= low gives 0, y >= high 255, between (y - low) 255 / (high - low) truncated; mode below
// 0 grey, else (v, v^2/255, 255 - v) turned by mode % 3 places.
std::vector<uint8_t> reference(const std::vector<int16_t>& frame, int16_t high, int16_t low, int32_t mode) {
  std::vector<uint8_t> rgb;
  for (const int16_t y : frame) {
    int v;
    if (y <= low)
      v = 0;
    else if (y >= high)
      v = 255;
    else
      v = static_cast<int>((static_cast<int64_t>(y) - low) * 255 / (static_cast<int64_t>(high) - low));
    const int colour[3] = {v, v * v / 255, 255 - v};
    for (int k = 0; k < 3; ++k) rgb.push_back(static_cast<uint8_t>(mode < 0 ? v : colour[(k + mode % 3) % 3]));
  }
  return rgb;
}

// Random values with each range end, its neighbours and the 16-bit extremes mixed in.
std::vector<int16_t> frameFor(int64_t pixels, int16_t high, int16_t low, uint32_t seed) {
  std::mt19937 gen(seed);
  std::uniform_int_distribution<int> any(std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
  const int lo = std::min(low, high), hi = std::max(low, high);
  std::uniform_int_distribution<int> near(std::max(lo - 40, -32768), std::min(hi + 40, 32767));
  const int ends[] = {low - 1, low, low + 1, high - 1, high, high + 1, -32768, 32767};
  std::vector<int16_t> frame(static_cast<size_t>(pixels));
  for (size_t i = 0; i < frame.size(); ++i) {
    int y = i % 3 == 0 ? ends[(i / 3) % 8] : (i % 3 == 1 ? near(gen) : any(gen));
    frame[i] = static_cast<int16_t>(std::min(std::max(y, -32768), 32767));
  }
  return frame;
}

}  // namespace

TEST(TcoreDrcColour, MatchesThePixelFormulaOnEveryPath) {
  struct Size {
    int32_t w, h;
  } sizes[] = {{1, 1}, {3, 5}, {7, 13}, {257, 255}, {256, 256}, {641, 103}};
  struct Range {
    int16_t high, low;
  } ranges[] = {{600, 100},   {-10, -1000},   {101, 100},     {32767, -32768}, {32767, 32766},
                {-32767, -32768}, {500, 500}, {300, 600},     {20000, -20000}, {4, -3}};
  const int32_t modes[] = {-1, 0, 1, 2, 3, 5, 7, -7, std::numeric_limits<int32_t>::max(),
                           std::numeric_limits<int32_t>::min()};
  uint32_t seed = 1;
  for (const Size& s : sizes) {
    const TCORE_HANDLE client = TCORE_FireDRCInit(s.w, s.h, 0);
    ASSERT_NE(client, 0u);
    const int64_t pixels = int64_t(s.w) * s.h;
    // The same client throughout, the first range again at the end: a colour kept from an
    // earlier call must not leak into a later one.
    std::vector<Range> order(std::begin(ranges), std::end(ranges));
    order.push_back(ranges[0]);
    for (const Range& r : order) {
      const std::vector<int16_t> frame = frameFor(pixels, r.high, r.low, seed++);
      for (const int32_t mode : modes) {
        std::vector<uint8_t> rgb(static_cast<size_t>(3 * pixels), 0xA5);
        ASSERT_EQ(TCORE_DrcFireAdaptive2DifferentMode(client, frame.data(), rgb.data(), s.w, s.h, r.high, r.low, mode,
                                                      0, TCORE_DRC_EXTRA{}),
                  TCORE_OK);
        ASSERT_EQ(rgb, reference(frame, r.high, r.low, mode))
            << s.w << "x" << s.h << " high " << r.high << " low " << r.low << " mode " << mode;
      }
    }
  }
}

TEST(TcoreDrcColour, WorkedPixels) {
  // 640 x 103 pixels, range 100..600: 350 is level 127 (127.5 truncated), colours (127, 63, 128).
  const int32_t w = 640, h = 103;
  const TCORE_HANDLE client = TCORE_FireDRCInit(w, h, 0);
  ASSERT_NE(client, 0u);
  std::vector<int16_t> frame(size_t(w) * h, 350);
  frame[1] = 99;
  frame[2] = 600;
  frame.back() = 101;  // level 0 (255/500 truncated)
  std::vector<uint8_t> rgb(3 * frame.size());
  ASSERT_EQ(TCORE_DrcFireAdaptive2DifferentMode(client, frame.data(), rgb.data(), w, h, 600, 100, 1, 0,
                                                TCORE_DRC_EXTRA{}),
            TCORE_OK);
  EXPECT_EQ(std::vector<uint8_t>(rgb.begin(), rgb.begin() + 9), (std::vector<uint8_t>{63, 128, 127, 0, 255, 0,
                                                                                       255, 0, 255}));
  EXPECT_EQ(std::vector<uint8_t>(rgb.end() - 3, rgb.end()), (std::vector<uint8_t>{0, 255, 0}));
  ASSERT_EQ(TCORE_DrcFireAdaptive2DifferentMode(client, frame.data(), rgb.data(), w, h, 600, 100, 2, 0,
                                                TCORE_DRC_EXTRA{}),
            TCORE_OK);
  EXPECT_EQ(std::vector<uint8_t>(rgb.begin(), rgb.begin() + 3), (std::vector<uint8_t>{128, 127, 63}));
}
