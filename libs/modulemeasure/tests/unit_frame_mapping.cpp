// Sharpening and the plateau kernel of the module library's own mappings.
#include <gtest/gtest.h>

#include <vector>

#include "frame_mapping.h"

using namespace modulemeasure;

TEST(Sharpen, InteriorPixelsOnlyAndClamped) {
  // Centre 100 among eights of 80: (100 x 2048 - 80 x 1024) >> 10 = 120.
  std::vector<uint8_t> in = {80, 80, 80, 80, 100, 80, 80, 80, 80};
  std::vector<uint8_t> out(9, 0);
  sharpenFrame(in.data(), out.data(), 3, 3, 1.0f);
  EXPECT_EQ(out, (std::vector<uint8_t>{80, 80, 80, 80, 120, 80, 80, 80, 80}));

  // Strong contrast clamps at both ends; gain 0.5 gives k = 512.
  in = {0, 0, 0, 0, 250, 0, 0, 0, 0};
  sharpenFrame(in.data(), out.data(), 3, 3, 1.0f);
  EXPECT_EQ(out[4], 255);
  in = {200, 200, 200, 200, 10, 200, 200, 200, 200};
  sharpenFrame(in.data(), out.data(), 3, 3, 1.0f);
  EXPECT_EQ(out[4], 0);
  in = {80, 80, 80, 80, 100, 80, 80, 80, 80};
  sharpenFrame(in.data(), out.data(), 3, 3, 0.5f);
  EXPECT_EQ(out[4], (100 * 1536 - 80 * 512) >> 10);

  // Two rows: copied.
  in = {1, 200, 3, 4, 5, 250};
  out.assign(6, 0);
  sharpenFrame(in.data(), out.data(), 3, 2, 1.0f);
  EXPECT_EQ(out, in);
}

TEST(PlateauKernel, GaussianOfStrength5InQ12) {
  // exp(-d / 0.51): entries trunc(w x 4096 + 0.5) divided by the sum of the weights (1.6424).
  int32_t k[9];
  plateauKernel(k);
  EXPECT_EQ(std::vector<int32_t>(k, k + 9), (std::vector<int32_t>{49, 351, 49, 351, 2494, 351, 49, 351, 49}));
}
