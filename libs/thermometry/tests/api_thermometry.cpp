// The exported functions, called through the shared library as its callers do.
#include <gtest/gtest.h>

#include <QivraThermometry.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "api_record_builder.h"

namespace {

// These tests drive the exported functions through handles: one is opened, fed a parameter record,
// queried for points or whole frames, and closed. The fixture supplies one camera model with a
// known curve and frame, and most expectations compare one query form with another instead of
// fixed temperatures. Return codes are part of the contract: single values report -1000 when there
// is nothing to convert, while matrix calls return 1 for success, 0 before parameters arrive and
// -1 for a refused handle.
constexpr int kW = 8, kH = 4;

// A VX412 object with a linear curve (entry i = -20.0 + 0.2 i degrees), emissivity 0.95,
// distance 2.0 m, reflected temperature 25.0, no distance coefficients.
struct Vx412 : ::testing::Test {
  ThermometryHandle h = 0;
  std::vector<int16_t> curve, frame;
  ParamRecord rec;

  void SetUp() override {
    for (int i = 0; i < 2000; ++i) curve.push_back(static_cast<int16_t>(-200 + 2 * i));
    for (int i = 0; i < kW * kH; ++i) frame.push_back(static_cast<int16_t>(100 * i - 1000));
    // Offsets are in bytes and the values are scaled integers: 95 is emissivity 0.95, 20 is 2.0 m
    // and 250 is 25.0 degrees, while 70 is passed as it is. The explicit queries below repeat
    // these four values, so both places must change together.
    rec.i32(0, kW).i32(4, kH).i32(536, 95).i32(548, 20).i32(556, 70).i32(560, 250).i32(976, 1000).i32(708, -150);
    // The record holds only the address and count, so the vectors must not grow after this point.
    // Changing an element in place before set() still works.
    rec.array(image_param::kCurve, curve.data(), static_cast<int32_t>(curve.size()));
    rec.array(image_param::kY16Frame, frame.data(), static_cast<int32_t>(frame.size()));
    h = OpenThermometry("VX412", ImageFormatExif);
    ASSERT_NE(h, 0u);
  }
  // Runs even when the assertion in SetUp fails, and closing handle 0 is allowed.
  void TearDown() override { CloseThermometry(h); }
  // SetUp only fills the record, so a test can alter it, or query the object without parameters,
  // before calling this.
  void set() { SetThermometryInfo(h, rec.image()); }
};

TEST_F(Vx412, QueriesBeforeTheFirstSet) {
  EXPECT_EQ(GetTemperatureByPoint(h, 1, 1), -1000.0f);
  EXPECT_EQ(GetAdvancedTemperatureByPoint(h, 1, 1, 0.9f, 1.0f, 50, 20.0f), -1000.0f);
  EXPECT_EQ(GetTemperatureWithY16Value(h, 100), -1000.0f);
  std::vector<float> out(kW * kH, 7.0f);
  EXPECT_EQ(GetTemperatureMatrix(h, out.data()), 0);
  EXPECT_EQ(GetAdvancedTemperatureMatrix(h, out.data(), 0.9f, 1.0f, 50, 20.0f), 0);
  EXPECT_EQ(GetTemperatureMatrixFast(h, out.data()), 0);
  // The prefilled 7.0 shows that a return of 0 leaves the caller's buffer untouched.
  for (float v : out) EXPECT_EQ(v, 7.0f);
}

TEST_F(Vx412, PointQueriesAndTheFrameEdge) {
  set();
  const float inside = GetTemperatureByPoint(h, 3, 2);
  EXPECT_EQ(inside, GetAdvancedTemperatureWithY16Value(h, frame[2 * kW + 3], 0.95f, 2.0f, 70, 25.0f));
  // One past the edge converts -32768 with the same values and does not read the frame.
  const float outside = GetAdvancedTemperatureWithY16Value(h, -32768, 0.95f, 2.0f, 70, 25.0f);
  // Each coordinate needs its own check: x = 8, y = 0 gives flat index 8, which is a real sample
  // of the next row.
  EXPECT_EQ(GetTemperatureByPoint(h, kW, 0), outside);
  EXPECT_EQ(GetTemperatureByPoint(h, 0, kH), outside);
  EXPECT_EQ(GetTemperatureByPoint(h, -1, 0), outside);
}

TEST_F(Vx412, AdvancedQueryWithNegativeValuesUsesStoredOnes) {
  set();
  for (int i = 0; i < kW * kH; ++i) {
    // A negative emissivity, distance or humidity selects the stored value. The reflected
    // temperature can itself be below zero, so its marker is far lower, here -2000.
    EXPECT_EQ(GetAdvancedTemperatureByPoint(h, i % kW, i / kW, -1.0f, -1.0f, -1, -2000.0f),
              GetTemperatureByPoint(h, i % kW, i / kW));
  }
  // Guards against the loop above passing merely because the arguments are ignored.
  EXPECT_NE(GetAdvancedTemperatureByPoint(h, 3, 2, 0.5f, -1.0f, -1, -2000.0f), GetTemperatureByPoint(h, 3, 2));
}

TEST_F(Vx412, StoredInvalidValueGivesMinus1000Everywhere) {
  // Must come before set(). Index 5 is below the width of 8, so this is the pixel x = 5, y = 0.
  frame[5] = -32768;
  set();
  EXPECT_EQ(GetTemperatureByPoint(h, 5, 0), -1000.0f);
  EXPECT_EQ(GetAdvancedTemperatureByPoint(h, 5, 0, 0.5f, 1.0f, 40, 10.0f), -1000.0f);
  std::vector<float> plain(kW * kH), advanced(kW * kH), fast(kW * kH);
  ASSERT_EQ(GetTemperatureMatrix(h, plain.data()), 1);
  ASSERT_EQ(GetAdvancedTemperatureMatrix(h, advanced.data(), 0.5f, 1.0f, 40, 10.0f), 1);
  ASSERT_EQ(GetTemperatureMatrixFast(h, fast.data()), 1);
  EXPECT_EQ(plain[5], -1000.0f);
  EXPECT_EQ(advanced[5], -1000.0f);
  EXPECT_EQ(fast[5], -1000.0f);
}

TEST_F(Vx412, MatricesEqualThePointQueries) {
  set();
  std::vector<float> plain(kW * kH), advanced(kW * kH), fast(kW * kH, 99.0f);
  ASSERT_EQ(GetTemperatureMatrix(h, plain.data()), 1);
  ASSERT_EQ(GetAdvancedTemperatureMatrix(h, advanced.data(), 0.6f, -1.0f, 40, 5.0f), 1);
  // The fast form writes its output for every class (it used to report success without writing).
  ASSERT_EQ(GetTemperatureMatrixFast(h, fast.data()), 1);
  // Frames are stored row by row: i = 20 is x = 4, y = 2.
  for (int i = 0; i < kW * kH; ++i) {
    EXPECT_EQ(plain[i], GetTemperatureByPoint(h, i % kW, i / kW)) << i;
    EXPECT_EQ(advanced[i], GetAdvancedTemperatureByPoint(h, i % kW, i / kW, 0.6f, -1.0f, 40, 5.0f)) << i;
    EXPECT_EQ(fast[i], plain[i]) << i;
  }
  // A new emissivity in the record changes the matrix (no stale table).
  rec.i32(536, 60);
  set();
  std::vector<float> again(kW * kH);
  ASSERT_EQ(GetTemperatureMatrix(h, again.data()), 1);
  EXPECT_NE(again[20], plain[20]);
  EXPECT_EQ(again[20], GetTemperatureByPoint(h, 4, 2));
}

TEST_F(Vx412, ShortFrameConvertsTheInvalidValue) {
  // One sample short, 31 for 32 pixels, makes the whole frame unusable: even pixel (0, 0), which
  // the data does cover, gives the converted -32768.
  rec.array(image_param::kY16Frame, frame.data(), kW * kH - 1);
  set();
  const float v = GetAdvancedTemperatureWithY16Value(h, -32768, 0.95f, 2.0f, 70, 25.0f);
  EXPECT_EQ(GetTemperatureByPoint(h, 0, 0), v);
  std::vector<float> out(kW * kH);
  ASSERT_EQ(GetTemperatureMatrix(h, out.data()), 1);
  for (float t : out) EXPECT_EQ(t, v);
}

TEST_F(Vx412, NegativeCountRefusesTheWholeSet) {
  set();
  const float before = GetTemperatureByPoint(h, 3, 2);
  // A valid emissivity change travels with the bad count, so an unchanged reading proves that
  // nothing from a refused record is applied.
  rec.i32(536, 50);
  rec.array(image_param::kCurve, curve.data(), -5);
  set();
  EXPECT_EQ(GetTemperatureByPoint(h, 3, 2), before);
  rec.array(image_param::kCurve, nullptr, 10);  // a count without data
  set();
  EXPECT_EQ(GetTemperatureByPoint(h, 3, 2), before);
}

TEST_F(Vx412, OnlyGridObjectsCorrectFinishedTemperatures) {
  set();
  // An open object that cannot do this correction answers 0.0, unlike the -1000 of a refused
  // handle.
  EXPECT_EQ(GetTemperatureWithTempValue(h, 36.6f, 0.5f, 1.0f, 50, 20.0f), 0.0f);
}

TEST(Handles, UnknownAndClosedHandlesAreRefused) {
  const ThermometryHandle bogus = 0x1234560;
  std::vector<float> out(4, 3.0f);
  ThermometryHandle closed = OpenThermometry("VX412", ImageFormatExif);
  ASSERT_NE(closed, 0u);
  CloseThermometry(closed);
  // Covers the null handle, a number that was not issued here and one already closed.
  for (ThermometryHandle h : {ThermometryHandle(0), bogus, closed}) {
    EXPECT_EQ(GetTemperatureByPoint(h, 0, 0), -1000.0f);
    EXPECT_EQ(GetAdvancedTemperatureByPoint(h, 0, 0, 1, 1, 1, 1), -1000.0f);
    EXPECT_EQ(GetTemperatureWithY16Value(h, 0), -1000.0f);
    EXPECT_EQ(GetAdvancedTemperatureWithY16Value(h, 0, 1, 1, 1, 1), -1000.0f);
    EXPECT_EQ(GetTemperatureWithTempValue(h, 20, 1, 1, 1, 1), -1000.0f);
    EXPECT_EQ(GetTemperatureMatrix(h, out.data()), -1);
    EXPECT_EQ(GetAdvancedTemperatureMatrix(h, out.data(), 1, 1, 1, 1), -1);
    EXPECT_EQ(GetTemperatureMatrixFast(h, out.data()), -1);
    TcoreSceneData scene{};
    EXPECT_EQ(GetTcoreScene(h, scene), -1);
    // These calls return nothing, so the check is simply that they come back.
    SetThermometryInfo(h, nullptr);
    SetThermometryInfoEx(h, nullptr);
    CloseThermometry(h);  // closing twice or closing garbage is harmless
  }
  for (float v : out) EXPECT_EQ(v, 3.0f);
}

TEST(Handles, OpenServesEveryName) {
  EXPECT_EQ(OpenThermometry(nullptr, ImageFormatExif), 0u);
  // Unlisted names fall back to the offline temperature-core converter.
  for (const char* name : {"no such camera", "", "KAW864"}) {
    const ThermometryHandle h = OpenThermometry(name, ImageFormatStream);
    EXPECT_NE(h, 0u) << name;
    CloseThermometry(h);
  }
  const ThermometryHandle grid = OpenThermometry("", ImageFormatGrid);
  EXPECT_NE(grid, 0u);
  CloseThermometry(grid);
}

TEST(TcoreScene, StoredBlobsAreCopiedAndEmptyOnesKept) {
  ThermometryHandle h = OpenThermometry("VX412", ImageFormatStream);
  ASSERT_NE(h, 0u);
  std::vector<int16_t> curve(100, 0);
  for (int i = 0; i < 100; ++i) curve[i] = static_cast<int16_t>(i * 10);
  ParamRecord rec;
  rec.i32(0, 2).i32(4, 2).array(video_param::kCurve, curve.data(), 100);

  // No blobs yet: the caller's record is left as it was.
  unsigned char marker = 42;
  TcoreSceneData untouched{&marker, 1, nullptr, 0, nullptr, 0};
  // Success does not mean that blobs were delivered. Callers should initialise the record and look
  // at the lengths before using or freeing a pointer.
  EXPECT_EQ(GetTcoreScene(h, untouched), 1);
  EXPECT_EQ(untouched.blob0, &marker);
  EXPECT_EQ(untouched.blob0Length, 1);

  unsigned char a[3] = {1, 2, 3}, b[2] = {9, 8}, c[1] = {5};
  rec.scene(video_param::kTcoreScene, TcoreSceneData{a, 3, b, 2, nullptr, 0});
  SetThermometryInfoEx(h, rec.video());
  // A later set with an empty blob 0 keeps the stored one; blob 2 arrives.
  rec.scene(video_param::kTcoreScene, TcoreSceneData{nullptr, 0, b, 0, c, 1});
  // Blob 1 now has a pointer but length 0, which also counts as empty, so its two stored bytes
  // survive.
  SetThermometryInfoEx(h, rec.video());

  TcoreSceneData out{};
  EXPECT_EQ(GetTcoreScene(h, out), 1);
  // Lengths are asserted first so that the comparisons below cannot read past a shorter copy.
  ASSERT_EQ(out.blob0Length, 3);
  ASSERT_EQ(out.blob1Length, 2);
  ASSERT_EQ(out.blob2Length, 1);
  EXPECT_EQ(0, std::memcmp(out.blob0, a, 3));
  EXPECT_EQ(0, std::memcmp(out.blob1, b, 2));
  EXPECT_EQ(out.blob2[0], 5);
  EXPECT_NE(out.blob0, a);  // copies, owned by the caller
  // Each returned blob is released separately with free, so the library has to allocate them with
  // the matching allocator.
  std::free(out.blob0);
  std::free(out.blob1);
  std::free(out.blob2);
  CloseThermometry(h);
}

}  // namespace
