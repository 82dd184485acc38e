// The image mapping exports, called through the shared library as its callers do.
#include <gtest/gtest.h>

#include <QivraThermometry.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "api_record_builder.h"

namespace {

// Fills output buffers before a call. A mapping may produce this value too, so the tests compare
// whole buffers or bytes past the image instead of looking for a single changed pixel.
constexpr uint8_t kGuard = 0xAB;

using Frame16 = std::vector<int16_t>;
using Frame8 = std::vector<uint8_t>;

// Expands (value, count) pairs in the order given, so a list with rising values yields a frame
// sorted from cold to hot. ManualRangeLeavesTheTemperatures relies on that order.
Frame16 runs(std::initializer_list<std::pair<int16_t, int>> list) {
  Frame16 f;
  for (const auto& [v, n] : list) f.insert(f.end(), static_cast<size_t>(n), v);
  return f;
}

// An object of the given model with a linear curve (entry i = -20.0 + 0.2 i degrees),
// emissivity 0.95, distance 2.0 m, humidity 70, reflected temperature 25.0 and a stored frame.
struct Opened {
  ThermometryHandle h = 0;
  // The record is given the addresses of curve and frame, so both live in the object beside the
  // handle and are destroyed only after the destructor body has closed it.
  std::vector<int16_t> curve;
  Frame16 frame;
  ParamRecord rec;

  // The curve is filled before set() runs, because set() passes on its address and length. Entries
  // are tenths of a degree: entry 100 is -200 + 200 = 0, and the last one, 3798, is 379.8 degrees
  // and still fits int16_t.
  Opened(const char* model, int32_t w, int32_t h0, Frame16 stored) : frame(std::move(stored)) {
    for (int i = 0; i < 2000; ++i) curve.push_back(static_cast<int16_t>(-200 + 2 * i));
    h = OpenThermometry(model, ImageFormatExif);
    set(w, h0);
  }
  ~Opened() { CloseThermometry(h); }
  // Sends the whole record again. Call it after replacing frame as well as for a new size, since
  // the vector may have moved its buffer. The frame length comes from the vector and not from w
  // and h0, which lets tests store a frame longer or shorter than the image.
  void set(int32_t w, int32_t h0) {
    rec.i32(0, w).i32(4, h0).i32(536, 95).i32(548, 20).i32(556, 70).i32(560, 250).i32(976, 1000).i32(708, -150);
    rec.array(image_param::kCurve, curve.data(), static_cast<int32_t>(curve.size()));
    rec.array(image_param::kY16Frame, frame.data(), static_cast<int32_t>(frame.size()));
    SetThermometryInfo(h, rec.image());
  }
  // The expected temperature comes from another export with the same emissivity, distance and
  // humidity that set() stores, so a change there must be repeated here or the exact comparisons
  // fail.
  float temp(int16_t y16) const { return GetAdvancedTemperatureWithY16Value(h, y16, 0.95f, 2.0f, 70, -1000.0f); }
};

// 256 pixels: tails of 65 pixels land on 0 and 255, so the VX mapping is the identity there.
const Frame16 kVxFrame = runs({{-1000, 64}, {0, 64}, {100, 10}, {255, 64}, {1500, 54}});
// Two values in equal numbers: mean 500, r = 1001, g = 156.5: 0 -> 25, 1000 -> 177.
const Frame16 kTwoValues = runs({{0, 128}, {1000, 128}});

struct AutoCase {
  const char* model;
  Frame16 frame;
  // Pairs of a pixel value and the output byte it must map to. The high and low below are Y16
  // values whose temperatures the call must report.
  std::vector<std::pair<int16_t, uint8_t>> levels;
  int16_t high, low;
};

TEST(ImageMappingExports, AutomaticRangeByModel) {
  const std::vector<AutoCase> cases = {
      {"VX412", kVxFrame, {{-1000, 0}, {0, 0}, {100, 100}, {255, 255}, {1500, 255}}, 255, 0},
      {"VX652", kVxFrame, {{-1000, 0}, {0, 0}, {100, 100}, {255, 255}, {1500, 255}}, 255, 0},
      {"WN412", kTwoValues, {{0, 25}, {1000, 177}}, 1000, 0},
  };
  for (const AutoCase& c : cases) {
    Opened o(c.model, 16, 16, c.frame);
    ASSERT_NE(o.h, 0u) << c.model;
    // One byte more than the 256 pixels, to catch a write past the image.
    Frame8 stored(257, kGuard), given(257, kGuard);
    float maxA = 0.0f, minA = 0.0f, maxB = 0.0f, minB = 0.0f;
    Frame16 copy = c.frame;
    ASSERT_EQ(ImageMapping(o.h, stored.data(), &maxA, &minA, true), 1) << c.model;
    ASSERT_EQ(ImageMappingByY16(o.h, copy.data(), given.data(), &maxB, &minB, true), 1) << c.model;
    // This also covers the last byte of given, so the guard has to be checked in stored alone.
    EXPECT_EQ(stored, given) << c.model;
    EXPECT_EQ(stored[256], kGuard);
    for (size_t i = 0; i < c.frame.size(); ++i) {
      for (const auto& [value, level] : c.levels) {
        if (c.frame[i] == value) {
          ASSERT_EQ(stored[i], level) << c.model << " value " << value;
        }
      }
    }
    // The reported range is the clipped one. In kVxFrame the 65th pixel from the bottom lies past
    // the 64 at -1000 and is 0; from the top, the 54 at 1500 and 11 more end in the run of 255.
    EXPECT_EQ(maxA, o.temp(c.high)) << c.model;
    EXPECT_EQ(minA, o.temp(c.low)) << c.model;
    EXPECT_EQ(maxB, maxA);
    EXPECT_EQ(minB, minA);
  }
}

TEST(ImageMappingExports, ManualRangeLeavesTheTemperatures) {
  Opened o("VX412", 16, 16, kVxFrame);
  Frame8 out(256);
  Frame16 copy = kVxFrame;
  float maxTemp = 60.0f, minTemp = -10.0f;
  ASSERT_EQ(ImageMapping(o.h, out.data(), &maxTemp, &minTemp, false), 1);
  ASSERT_EQ(ImageMappingByY16(o.h, copy.data(), out.data(), &maxTemp, &minTemp, false), 1);
  // The last of three calls into the same buffer, so the ordering check below looks at this
  // result. The stored frame equals copy, so the indices match.
  ASSERT_EQ(ImageMappingEx(o.h, out.data(), 200, 100, &maxTemp, &minTemp, false), 1);
  EXPECT_EQ(maxTemp, 60.0f);
  EXPECT_EQ(minTemp, -10.0f);
  // Hotter pixels never map darker.
  for (size_t i = 1; i < copy.size(); ++i) {
    // The frame rises in five runs, so only the four steps between runs are compared.
    if (copy[i] > copy[i - 1]) {
      EXPECT_GE(out[i], out[i - 1]);
    }
  }
}

TEST(ImageMappingExports, ByTempRewritesTheRangeInBothModes) {
  // The stored frame only supplies a matching size here; the pixels come from the temperatures
  // passed in.
  Opened o("VX412", 20, 10, Frame16(200, 0));
  std::vector<float> copy;
  for (int i = 0; i < 200; ++i) copy.push_back(20.0f + static_cast<float>(i % 15));
  Frame8 out(201, kGuard);
  // Codes count hundredths of a kelvin: (35.004 + 273.15) * 100 = 30815.4 becomes 30815, which
  // reads back as 35.00. The manual range therefore returns rounded to 0.01 degrees.
  float maxTemp = 35.004f, minTemp = 20.004f;  // codes 30815 and 29315
  ASSERT_EQ(ImageMappingByTemp(o.h, copy.data(), out.data(), &maxTemp, &minTemp, false), 1);
  EXPECT_EQ(maxTemp, 35.0f);
  EXPECT_EQ(minTemp, 20.0f);
  EXPECT_EQ(out[200], kGuard);
  ASSERT_EQ(ImageMappingByTemp(o.h, copy.data(), out.data(), &maxTemp, &minTemp, true), 1);
  // The inputs span 20 to 34 degrees, with 0.01 allowed for the code step. The 35.0 left by the
  // manual call would fail here, so the maximum must have been rewritten.
  EXPECT_LE(maxTemp, 34.01f);
  EXPECT_GE(minTemp, 19.99f);
}

TEST(ImageMappingExports, ExMapsExactlyTheBlockFrame) {
  // The stored frame is longer than width x height; only width x height bytes are written.
  Frame16 stored = kVxFrame;
  stored.insert(stored.end(), 40, 7000);
  Opened o("VX412", 16, 16, stored);
  for (const auto& [contrast, brightness] : std::vector<std::pair<int, int>>{{200, 100}, {0, 0}, {-50, 300}}) {
    // As long as the stored frame, 256 + 40, so mapping all of it would overwrite the guard bytes
    // and stay inside the buffer.
    Frame8 out(296, kGuard);
    float maxTemp = 0.0f, minTemp = 0.0f;
    ASSERT_EQ(ImageMappingEx(o.h, out.data(), contrast, brightness, &maxTemp, &minTemp, true), 1);
    EXPECT_EQ(Frame8(out.begin() + 256, out.end()), Frame8(40, kGuard)) << contrast;
  }
  // 655-pixel tails do not fit 256 pixels: both ends stay at the largest value.
  float maxTemp = 0.0f, minTemp = 0.0f;
  Frame8 out(256);
  ASSERT_EQ(ImageMappingEx(o.h, out.data(), 200, 100, &maxTemp, &minTemp, true), 1);
  EXPECT_EQ(maxTemp, o.temp(32767));
  EXPECT_EQ(minTemp, o.temp(32767));
}

TEST(ImageMappingExports, RgbIsRefusedForModelsWithoutColour) {
  Opened o("VX412", 16, 16, kVxFrame);
  Frame16 copy = kVxFrame;
  // Three bytes for each of the 256 pixels.
  Frame8 out(768, kGuard);
  float maxTemp = 3.0f, minTemp = 2.0f;
  EXPECT_EQ(ImageMappingByY16ToRgb(o.h, copy.data(), 0, out.data(), &maxTemp, &minTemp), -1);
  EXPECT_EQ(out, Frame8(768, kGuard));
  EXPECT_EQ(maxTemp, 3.0f);
  EXPECT_EQ(minTemp, 2.0f);
}

TEST(ImageMappingExports, RefusedCallsWriteNothing) {
  Frame16 frame = kVxFrame;
  std::vector<float> temps(256, 20.0f);
  Frame8 out(256, kGuard);
  float maxTemp = 3.0f, minTemp = 2.0f;
  // Captures by reference, so each call checks the state left by all calls so far; out and the two
  // temperatures are never reset in between.
  auto untouched = [&] {
    EXPECT_EQ(out, Frame8(256, kGuard));
    EXPECT_EQ(maxTemp, 3.0f);
    EXPECT_EQ(minTemp, 2.0f);
  };

  // A handle this library did not open, and one already closed.
  ThermometryHandle closed = OpenThermometry("VX412", ImageFormatExif);
  CloseThermometry(closed);
  for (const ThermometryHandle bad : {ThermometryHandle{0}, ThermometryHandle{12345}, closed}) {
    EXPECT_EQ(ImageMapping(bad, out.data(), &maxTemp, &minTemp, true), -1);
    EXPECT_EQ(ImageMappingByTemp(bad, temps.data(), out.data(), &maxTemp, &minTemp, true), -1);
    EXPECT_EQ(ImageMappingByY16(bad, frame.data(), out.data(), &maxTemp, &minTemp, true), -1);
    // The buffer holds 256 bytes where a colour image of this size needs 768, so this call belongs
    // here only while it is refused before writing.
    EXPECT_EQ(ImageMappingByY16ToRgb(bad, frame.data(), 0, out.data(), &maxTemp, &minTemp), -1);
    EXPECT_EQ(ImageMappingEx(bad, out.data(), 200, 100, &maxTemp, &minTemp, true), -1);
  }
  untouched();

  // Before the first parameter set: no stored frame (-1), no frame size (0).
  ThermometryHandle fresh = OpenThermometry("VX412", ImageFormatExif);
  EXPECT_EQ(ImageMapping(fresh, out.data(), &maxTemp, &minTemp, true), -1);
  EXPECT_EQ(ImageMappingEx(fresh, out.data(), 200, 100, &maxTemp, &minTemp, true), -1);
  EXPECT_EQ(ImageMappingByY16(fresh, frame.data(), out.data(), &maxTemp, &minTemp, true), 0);
  EXPECT_EQ(ImageMappingByTemp(fresh, temps.data(), out.data(), &maxTemp, &minTemp, true), 0);
  CloseThermometry(fresh);
  untouched();

  // Null frame, output or temperature pointers.
  Opened o("VX412", 16, 16, kVxFrame);
  // Each call has one null pointer and otherwise usable arguments, so a refusal can be traced to
  // that pointer.
  EXPECT_EQ(ImageMappingByY16(o.h, nullptr, out.data(), &maxTemp, &minTemp, true), -1);
  EXPECT_EQ(ImageMappingByY16(o.h, frame.data(), nullptr, &maxTemp, &minTemp, true), -1);
  EXPECT_EQ(ImageMappingByY16(o.h, frame.data(), out.data(), nullptr, &minTemp, true), -1);
  EXPECT_EQ(ImageMappingByY16ToRgb(o.h, nullptr, 0, out.data(), &maxTemp, &minTemp), -1);
  EXPECT_EQ(ImageMapping(o.h, nullptr, &maxTemp, &minTemp, true), -1);
  EXPECT_EQ(ImageMapping(o.h, out.data(), &maxTemp, nullptr, true), -1);
  EXPECT_EQ(ImageMappingByTemp(o.h, nullptr, out.data(), &maxTemp, &minTemp, true), -1);
  EXPECT_EQ(ImageMappingEx(o.h, out.data(), 200, 100, nullptr, &minTemp, true), -1);
  untouched();

  // A stored frame shorter than the block's width x height.
  o.set(16, 17);
  EXPECT_EQ(ImageMapping(o.h, out.data(), &maxTemp, &minTemp, true), -1);
  EXPECT_EQ(ImageMappingEx(o.h, out.data(), 200, 100, &maxTemp, &minTemp, true), -1);
  untouched();
}

// Frames without a valid pixel, and flat ones: every mapping still maps and reports a range.
TEST(ImageMappingExports, NoValidPixelAndCollapsedRange) {
  for (const char* model : {"VX412", "WN412"}) {
    // The first value marks an invalid pixel, the second is an ordinary one that leaves the range
    // without width.
    for (const int16_t value : {int16_t{-32768}, int16_t{700}}) {
      Opened o(model, 16, 16, Frame16(256, value));
      Frame16 copy = o.frame;
      Frame8 out(256, kGuard);
      float maxTemp = 0.0f, minTemp = 0.0f;
      EXPECT_EQ(ImageMapping(o.h, out.data(), &maxTemp, &minTemp, true), 1) << model;
      EXPECT_EQ(ImageMappingByY16(o.h, copy.data(), out.data(), &maxTemp, &minTemp, true), 1) << model;
      EXPECT_EQ(ImageMappingEx(o.h, out.data(), 200, 100, &maxTemp, &minTemp, true), 1) << model;
      // All pixels share one level.
      EXPECT_EQ(out, Frame8(256, out[0])) << model << " " << value;
    }
  }
}

// One handle, a second parameter set with another frame size between two calls.
TEST(ImageMappingExports, SizeChangeBetweenTwoCalls) {
  Frame16 large;
  // 53 and 3000 share no factor, so the 1200 pixels are all different and spread over -500 to
  // 2499.
  for (int i = 0; i < 40 * 30; ++i) large.push_back(static_cast<int16_t>(-500 + (i * 53) % 3000));
  Opened o("VX412", 16, 16, kVxFrame);
  Frame8 first(256);
  float maxTemp = 0.0f, minTemp = 0.0f;
  // Makes the object work at 256 pixels first, so that anything it keeps for that size exists
  // before the change.
  ASSERT_EQ(ImageMapping(o.h, first.data(), &maxTemp, &minTemp, true), 1);

  o.frame = large;
  // Must follow the new frame, because the record still has the address and length of the old one.
  o.set(40, 30);
  Frame8 again(1200, kGuard), given(1200, kGuard), reference(1200, kGuard);
  float refMax = 0.0f, refMin = 0.0f;
  ASSERT_EQ(ImageMapping(o.h, again.data(), &maxTemp, &minTemp, true), 1);
  ASSERT_EQ(ImageMappingByY16(o.h, large.data(), given.data(), &maxTemp, &minTemp, true), 1);
  // A handle that has only known 40 x 30 gives the reference; equal bytes and temperatures show
  // that the first size left no trace in the reused one.
  Opened fresh("VX412", 40, 30, large);
  ASSERT_EQ(ImageMapping(fresh.h, reference.data(), &refMax, &refMin, true), 1);
  EXPECT_EQ(again, reference);
  EXPECT_EQ(given, reference);
  EXPECT_EQ(maxTemp, refMax);
  EXPECT_EQ(minTemp, refMin);
}

}  // namespace
