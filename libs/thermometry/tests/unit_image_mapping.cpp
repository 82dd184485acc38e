// Image mappings behind the exports: the model groups, the range conversions both ways and the
// per-object state, on a real curve converter given the model names of each group.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "curve_converters.h"
#include "image_mapping.h"
#include "range_mapping.h"
#include "y16_enhancer.h"

namespace {

// Fill byte for output buffers. It shows a write past the end of an image, and that a failed call
// left the image alone.
constexpr uint8_t kGuard = 0xAB;
// Marks a pixel without a value. As the lowest int16_t it would win any search for the minimum, so
// an automatic range has to skip it.
constexpr int16_t kInvalid = -32768;

using Frame16 = std::vector<int16_t>;
using Frame8 = std::vector<uint8_t>;

// A VX412 converter (curve entry i = 5 i - 100 tenths, emissivity 0.95, distance 2.0 m,
// humidity 70, reflected temperature 25.0) under the given model name.
std::unique_ptr<VX412Measure> measure(const std::string& model, int32_t width, int32_t height,
                                      int32_t rangeFlag = 0) {
  // The class is VX412Measure whatever name is given, so a test can reach another group's mapping
  // without that group's own converter.
  auto m = std::make_unique<VX412Measure>();
  m->setModelName(model.c_str());
  MeasureParamBlock b;
  std::memset(&b, 0, sizeof b);
  b.w[kWordWidth] = width;
  b.w[kWordHeight] = height;
  b.w[kWordEmissivity] = 95;
  b.w[kWordDistance] = 20;
  b.w[kWordHumidity] = 70;
  b.w[kWordReflectTemp] = 250;
  b.w[kWordCurveStepCoeff] = 78;
  b.w[kWordDistB0] = 10000;
  b.w[kWordDistC1] = 1000;
  // Word 27 is the range flag that the engine group hands to the enhancer; EngineGroup sets it to
  // 0 and 1.
  b.w[27] = rangeFlag;
  b.w[155] = b.w[156] = b.w[157] = 2300;
  b.w[162] = 100;
  b.w[179] = 8;
  m->setParamBlock(b);
  std::vector<int16_t> curve;
  for (int i = 0; i < 400; ++i) curve.push_back(static_cast<int16_t>(5 * i - 100));
  m->setCurve(curve.data(), static_cast<int32_t>(curve.size()));
  // Comes last because it works on the block and the curve, which must both be in place.
  m->applyParameters();
  return m;
}

// Values stay within 200 to 1099. With seed 0 the step is 37, so pixel 25 holds 200 + 925 % 900 =
// 225. Another seed changes the step and so the pattern.
Frame16 testFrame(int32_t w, int32_t h, int seed = 0) {
  Frame16 f(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < f.size(); ++i) f[i] = static_cast<int16_t>(200 + (i * (37 + seed)) % 900);
  return f;
}

// Reported automatic limits are compared with this conversion, which passes -1000 as the reflected
// temperature. Manual limits are converted with an explicit 25.0 instead.
float temp(baseMeasure& m, int16_t y16) { return m.y16ToTemp(y16, 0.95f, 2.0f, 70, -1000.0f); }

TEST(MappingGroups, ModelNames) {
  const std::vector<std::pair<std::string, MappingGroup>> cases = {
      {"VX412", MappingGroup::VxSeries},         {"VX652AS", MappingGroup::VxSeries},
      {"VX", MappingGroup::VxSeries},            {"vx412", MappingGroup::Other},
      {"KAE616", MappingGroup::FixedTail},       {"640*480-KAPZ", MappingGroup::FixedTail},
      {"KAE818-Z", MappingGroup::FixedTail},     {"OWa396G", MappingGroup::Engine},
      {"OWa268G", MappingGroup::Engine},         {"KAW864", MappingGroup::Detail},
      {"SV1296-Z", MappingGroup::Detail},        {"KAW663", MappingGroup::SmoothedDetail},
      {"SV652-Z", MappingGroup::SmoothedDetail}, {"KAN627", MappingGroup::TcoreY8},
      {"MZ7-336-Z", MappingGroup::TcoreY8},      {"MZ9", MappingGroup::TcoreY8},
      {"MZ7+396-Z", MappingGroup::TcoreY8},        {"KAY423", MappingGroup::Colour},
      {"QN-YR767-Z", MappingGroup::Colour},      {"WN412", MappingGroup::Other},
      {"", MappingGroup::Other},
  };
  // Case counts, and the bare letters VX are enough for VxSeries, as are longer names that begin
  // with them.
  for (const auto& [name, group] : cases) EXPECT_EQ(mappingGroupFor(name), group) << name;
}

// The Y16 mappings of each group against the mapping they stand for.
TEST(ImageMappingByY16, GroupsTakeTheirMappings) {
  enum class Expect { Percentile, FixedTail, MeanCentred };
  const std::vector<std::pair<std::string, Expect>> cases = {
      {"VX412", Expect::Percentile}, {"KAE616", Expect::FixedTail},
      {"WN412", Expect::MeanCentred}, {"KAY627", Expect::MeanCentred}};
  const int32_t w = 20, h = 15;
  Frame16 frame = testFrame(w, h);
  frame[3] = kInvalid;
  for (const auto& [model, expect] : cases) {
    auto m = measure(model, w, h);
    for (const bool automatic : {true, false}) {
      // One byte more than the image: 20 x 15 gives 300 pixels and 301 bytes. The last must still
      // be the guard after the call, and is then dropped so that the two vectors compare at equal
      // size.
      Frame8 out(frame.size() + 1, kGuard), expected(frame.size(), 0);
      float maxTemp = 60.0f, minTemp = 30.0f;
      ASSERT_EQ(imageMappingByY16(*m, frame.data(), out.data(), &maxTemp, &minTemp, automatic), 1) << model;
      EXPECT_EQ(out.back(), kGuard);
      out.pop_back();

      // Manual: the reverse conversions with the stored reflected temperature.
      int16_t high = automatic ? 0 : m->tempToY16Reverse(60.0f, 0.95f, 2.0f, 70, 25.0f);
      // The two limits use different conversions, tempToY16Reverse for the upper and tempToY16 for
      // the lower. Swapping them could shift a limit and with it the image. The automatic zeros
      // are only starting values.
      int16_t low = automatic ? 0 : m->tempToY16(30.0f, 0.95f, 2.0f, 70, 25.0f);
      RangeHistogram histogram;
      switch (expect) {
        case Expect::Percentile:
          mapY16PercentileLinear(histogram, frame.data(), expected.data(), w, h, high, low, automatic);
          break;
        case Expect::FixedTail:
          mapY16FixedTailLinear(histogram, frame.data(), expected.data(), w, h, high, low, automatic);
          break;
        case Expect::MeanCentred:
          mapY16MeanCentred(histogram, frame.data(), expected.data(), w, h, high, low, automatic);
          break;
      }
      EXPECT_EQ(out, expected) << model << (automatic ? " auto" : " manual");
      if (automatic) {
        // In automatic mode the temperatures are outputs, so the initial 60 and 30 must be
        // replaced by the limits the mapping chose. In manual mode they are inputs and must come
        // back unchanged.
        EXPECT_EQ(maxTemp, temp(*m, high)) << model;
        EXPECT_EQ(minTemp, temp(*m, low)) << model;
      } else {
        EXPECT_EQ(maxTemp, 60.0f);
        EXPECT_EQ(minTemp, 30.0f);
      }
    }
  }
}

// Engine group: automatic range from the frame's extremes (invalid pixels left out), then the
// enhancement engine with the block's range flag.
TEST(ImageMappingByY16, EngineGroup) {
  const int32_t w = 16, h = 10;
  Frame16 frame = testFrame(w, h);
  frame[0] = kInvalid;
  // testFrame gives only 200 to 1099, so 1500 and 150 are the sole extremes of the valid pixels,
  // and the expected temperatures below can name them directly.
  frame[7] = 1500;
  frame[8] = 150;
  for (const int32_t narrow : {0, 1}) {
    auto m = measure("OWa396G", w, h, narrow);
    Frame8 out(frame.size()), expected(frame.size());
    float maxTemp = 0.0f, minTemp = 0.0f;
    ASSERT_EQ(imageMappingByY16(*m, frame.data(), out.data(), &maxTemp, &minTemp, true), 1);
    // The limits passed here are 0 because the enhancer finds its own range in automatic mode. The
    // reported temperatures are therefore checked against the planted extremes, not against
    // anything this call returns.
    ASSERT_TRUE(runY16Enhancer(frame.data(), expected.data(), w, h, 0, 0, narrow, true));
    EXPECT_EQ(out, expected);
    EXPECT_EQ(maxTemp, temp(*m, 1500));
    EXPECT_EQ(minTemp, temp(*m, 150));  // not the invalid pixel

    // Manual: the narrow flag chooses the padding of the manual stretch.
    maxTemp = 41.0f;
    minTemp = 40.0f;
    const int16_t high = m->tempToY16Reverse(41.0f, 0.95f, 2.0f, 70, 25.0f);
    const int16_t low = m->tempToY16(40.0f, 0.95f, 2.0f, 70, 25.0f);
    ASSERT_EQ(imageMappingByY16(*m, frame.data(), out.data(), &maxTemp, &minTemp, false), 1);
    ASSERT_TRUE(runY16Enhancer(frame.data(), expected.data(), w, h, high, low, narrow, false));
    EXPECT_EQ(out, expected) << narrow;
    // The same limits with the opposite flag must give a different image. Without this check, an
    // enhancer that ignored the flag would pass the equality above for both values of narrow.
    Frame8 otherPadding(frame.size());
    ASSERT_TRUE(runY16Enhancer(frame.data(), otherPadding.data(), w, h, high, low, 1 - narrow, false));
    EXPECT_NE(out, otherPadding);
    EXPECT_EQ(maxTemp, 41.0f);
    EXPECT_EQ(minTemp, 40.0f);
  }
}

TEST(ImageMappingByY16, FrameWithoutValidPixelReportsInvalidTemperatures) {
  // With no valid pixel the mapping still returns 1, and both temperatures become -1000, so a
  // caller cannot tell this case from the return value alone.
  auto m = measure("OWa268G", 4, 2);
  const Frame16 frame(8, kInvalid);
  Frame8 out(8, kGuard);
  float maxTemp = 1.0f, minTemp = 1.0f;
  ASSERT_EQ(imageMappingByY16(*m, frame.data(), out.data(), &maxTemp, &minTemp, true), 1);
  EXPECT_EQ(maxTemp, -1000.0f);
  EXPECT_EQ(minTemp, -1000.0f);
}

// One object, two frame sizes: the pooled engine context and the mapping follow the block.
TEST(ImageMappingByY16, SizeChangeBetweenTwoCalls) {
  auto m = measure("OWa396G", 8, 4);
  const Frame16 small = testFrame(8, 4);
  Frame8 out(small.size());
  float maxTemp = 0.0f, minTemp = 0.0f;
  ASSERT_EQ(imageMappingByY16(*m, small.data(), out.data(), &maxTemp, &minTemp, true), 1);

  // Only width and height change in a copy of the current block. applyParameters is not called
  // again, so the mapping has to take the size from the block at the time of the call.
  MeasureParamBlock b = *m->paramBlock();
  b.w[kWordWidth] = 40;
  b.w[kWordHeight] = 30;
  m->setParamBlock(b);
  const Frame16 large = testFrame(40, 30, 5);
  Frame8 big(large.size()), expected(large.size());
  ASSERT_EQ(imageMappingByY16(*m, large.data(), big.data(), &maxTemp, &minTemp, true), 1);
  // The flag is 0 here because measure was called with its default range flag.
  ASSERT_TRUE(runY16Enhancer(large.data(), expected.data(), 40, 30, 0, 0, 0, true));
  EXPECT_EQ(big, expected);
  // The enhancer context belongs to the converter and is kept between calls; its width must have
  // followed the block from 8 to 40.
  EXPECT_EQ(m->mappingEnhancer().width, 40);

  // And back to the small size.
  b.w[kWordWidth] = 8;
  b.w[kWordHeight] = 4;
  m->setParamBlock(b);
  Frame8 again(small.size());
  ASSERT_EQ(imageMappingByY16(*m, small.data(), again.data(), &maxTemp, &minTemp, true), 1);
  // Returning to 8 x 4 must reproduce the first image exactly, so nothing of the larger frame may
  // remain in the reused context.
  EXPECT_EQ(again, out);
}

// The core 8-bit and colour groups need a converter that maps through the temperature core;
// a plain converter gives no image and says so. A model without colour output is refused.
TEST(ImageMappingByY16, GroupsWithoutTheirConvertersFail) {
  const Frame16 frame = testFrame(4, 4);
  {
    auto m = measure("EL396", 4, 4);
    for (const bool automatic : {true, false}) {
      Frame8 out(16, kGuard);
      float maxTemp = 50.0f, minTemp = 20.0f;
      EXPECT_EQ(imageMappingByY16(*m, frame.data(), out.data(), &maxTemp, &minTemp, automatic), 0);
      // A return of 0 leaves the image and both temperatures as they were, in automatic mode too,
      // where they would otherwise be overwritten.
      EXPECT_EQ(out, Frame8(16, kGuard));
      EXPECT_EQ(maxTemp, 50.0f);
      EXPECT_EQ(minTemp, 20.0f);
    }
  }
  // The two failures have different codes: 0 when the model belongs to the colour group but this
  // converter yields no image, -1 when the model has no colour output.
  const std::pair<const char*, int> rgbCases[] = {{"KAY423", 0}, {"VX412", -1}};
  for (const auto& [model, result] : rgbCases) {
    auto m = measure(model, 4, 4);
    // Three bytes for each of the 16 pixels.
    Frame8 out(48, kGuard);
    float maxTemp = 50.0f, minTemp = 20.0f;
    EXPECT_EQ(imageMappingByY16ToRgb(*m, frame.data(), 0, out.data(), &maxTemp, &minTemp), result) << model;
    EXPECT_EQ(out, Frame8(48, kGuard)) << model;
  }
}

TEST(ImageMapping, RefusalsAndMissingParameters) {
  // Has a name but no parameter block. The mappings that use the stored frame then return -1,
  // while those handed a frame or temperatures return 0.
  VX412Measure bare;
  bare.setModelName("VX412");
  const Frame16 frame = testFrame(4, 4);
  Frame8 out(16, kGuard);
  float maxTemp = 50.0f, minTemp = 20.0f;
  EXPECT_EQ(imageMapping(bare, out.data(), &maxTemp, &minTemp, true), -1);
  EXPECT_EQ(imageMappingEx(bare, out.data(), 200, 100, &maxTemp, &minTemp, true), -1);
  EXPECT_EQ(imageMappingByY16(bare, frame.data(), out.data(), &maxTemp, &minTemp, true), 0);
  // The temporary vector lives until the end of the full expression, so its data pointer stays
  // valid throughout the call.
  EXPECT_EQ(imageMappingByTemp(bare, std::vector<float>(16, 20.0f).data(), out.data(), &maxTemp, &minTemp, true),
            0);

  auto m = measure("VX412", 4, 4);
  EXPECT_EQ(imageMappingByY16(*m, nullptr, out.data(), &maxTemp, &minTemp, true), -1);
  EXPECT_EQ(imageMappingByY16(*m, frame.data(), nullptr, &maxTemp, &minTemp, true), -1);
  EXPECT_EQ(imageMappingByY16(*m, frame.data(), out.data(), nullptr, &minTemp, true), -1);
  EXPECT_EQ(imageMapping(*m, out.data(), &maxTemp, nullptr, false), -1);
  EXPECT_EQ(imageMapping(*m, out.data(), &maxTemp, &minTemp, false), -1);  // no stored frame
  // The block says 4 x 4, so 16 values are needed. A stored frame of 15 is refused instead of
  // being read past its end.
  m->setY16Frame(frame.data(), 15);                                         // one value short
  EXPECT_EQ(imageMapping(*m, out.data(), &maxTemp, &minTemp, false), -1);
  EXPECT_EQ(imageMappingEx(*m, out.data(), 200, 100, &maxTemp, &minTemp, false), -1);
  // Checked once after the whole series: none of the refused calls above may have touched the
  // image or the temperatures.
  EXPECT_EQ(out, Frame8(16, kGuard));
  EXPECT_EQ(maxTemp, 50.0f);
  EXPECT_EQ(minTemp, 20.0f);

  MeasureParamBlock b = *m->paramBlock();
  // A zero width counts as missing parameters, giving 0 and not the -1 of a null pointer.
  b.w[kWordWidth] = 0;
  m->setParamBlock(b);
  EXPECT_EQ(imageMappingByY16(*m, frame.data(), out.data(), &maxTemp, &minTemp, true), 0);
  EXPECT_EQ(out, Frame8(16, kGuard));
}

}  // namespace
