// The mapping exports: dispatch by model, the values this library passes to the shared
// mappings, the functions only it has, and the 16-bit enlargement.
#include <gtest/gtest.h>

#include <QModuleMeasure.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "detail_mapping.h"
#include "range_mapping.h"
#include "y16_enhancer.h"

namespace {

// The frame is deliberately not square, 768 pixels in 24 rows of 32. The mapping exports take
// width before height, while image_resize_dll takes height first.
constexpr int kW = 32;
constexpr int kH = 24;

// A gradient with a hot spot and some texture: every mapping path has work to do.
std::vector<short> y16Frame() {
  // Values run from 1000 at the top left to 4405 at the bottom right (1000 + 1240 + 575 + 90 +
  // 1500), so the cast to short never overflows. The hot spot covers columns 21 to 31 of rows 16
  // to 23.
  std::vector<short> f(kW * kH);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      int v = 1000 + 40 * x + 25 * y + ((x * 7 + y * 13) % 11) * 9;
      if (x > 20 && y > 15) v += 1500;
      f[y * kW + x] = static_cast<short>(v);
    }
  }
  return f;
}

// 37 and 101 share no factor, so 101 consecutive pixels take each step from 0 to 100 once. The
// frame therefore spans base to base + 100 x step with neighbours far apart, and tests choose
// their ranges from these two ends.
std::vector<float> temperatureFrame(float base, float step) {
  std::vector<float> t(kW * kH);
  for (int i = 0; i < kW * kH; ++i) t[static_cast<size_t>(i)] = base + step * static_cast<float>((i * 37) % 101);
  return t;
}

// Interior: clamp((v x 2048 - (sum of 8 neighbours >> 3) x 1024) >> 10); border copied.
std::vector<uint8_t> sharpened(const std::vector<uint8_t>& in, int w, int h) {
  // The copy supplies the border, and reading from `in` keeps pixels already sharpened out of
  // their neighbours' sums.
  std::vector<uint8_t> out = in;
  for (int y = 1; y + 1 < h; ++y) {
    for (int x = 1; x + 1 < w; ++x) {
      int s = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          if (dx != 0 || dy != 0) s += in[(y + dy) * w + x + dx];
        }
      }
      // In effect twice the pixel less the neighbour mean: 100 among neighbours of 90 gives 200 -
      // 90 = 110, and a flat area is unchanged. The sum is shifted before it is multiplied, so the
      // fraction of the mean is dropped first; another order could differ by one level.
      const int v = (in[y * w + x] * 2048 - (s >> 3) * 1024) >> 10;
      out[y * w + x] = static_cast<uint8_t>(std::clamp(v, 0, 255));
    }
  }
  return out;
}

std::vector<uint8_t> smoothedDetail(const std::vector<short>& f, int equalisedSpan, int equalisedCentre) {
  // A new state for each call keeps one mapping from influencing the next. Its detail layer is
  // filled from the same frame before the state is handed to the mapping.
  SmoothedDetailMappingState state(kW, kH);
  computeDetailLayer(state.detail.data(), f.data(), kW, kH);
  std::vector<uint8_t> work(f.size());
  mapY16SmoothedDetail(state, work.data(), f.data(), kW, kH, 255, 100, 128, equalisedSpan, equalisedCentre, 20, 5, 5,
                       true);
  return sharpened(work, kW, kH);
}

}  // namespace

TEST(Y16Mapping, FixedRangeIsLinearForAnyModel) {
  struct Case {
    unsigned short high, low;
    short y;
    int expected;
  };
  // The gain is 255 x 512 / 1000 = 130 after truncation, so 500 gives (500 x 130) >> 9 = 126 and
  // the top of the range gives 253; only values beyond it reach 255. Pixels compare as signed: -5
  // is below the range, not 65531. With equal ends the end itself gives 255. In the inverted range
  // 650 is both below low and above high, and has to give 0.
  const Case cases[] = {
      {1000, 0, 500, 126},   {1000, 0, 1000, 253}, {1000, 0, -5, 0},    {1000, 0, 1001, 255},
      {700, 700, 699, 0},    {700, 700, 700, 255}, {700, 700, 701, 255}, {600, 700, 650, 0},
  };
  for (const char* model : {"KAW864", "SV652", "XK100"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << model << " [" << c.low << ", " << c.high << "] " << c.y);
      const std::vector<short> f(6, c.y);
      // The fill value 9 is none of the expected levels, so a call that writes nothing fails.
      std::vector<uint8_t> out(6, 9);
      Y16Mapping_dll(model, f.data(), out.data(), 3, 2, &c.high, &c.low, false);
      EXPECT_EQ(out, std::vector<uint8_t>(6, static_cast<uint8_t>(c.expected)));
    }
  }
}

TEST(Y16Mapping, AutomaticByModelGroup) {
  const std::vector<short> f = y16Frame();
  // One zero stands for both range ends. The comparisons below hold only if the automatic mapping
  // takes its range from the frame.
  const unsigned short unused = 0;

  // Wide-detail group: the detail mapping with 235 / 100 / 64 / 256 / 100 and 5 per mille.
  std::vector<uint8_t> expected(f.size());
  DetailMappingState detail(kW, kH);
  mapY16Detail(detail, expected.data(), f.data(), kW, kH, 235, 100, 64, 256, 100, 5, 5);
  std::vector<uint8_t> out(f.size(), 9);
  Y16Mapping_dll("SV1296-Z", f.data(), out.data(), kW, kH, &unused, &unused, true);
  EXPECT_EQ(out, expected);

  // Smoothed-detail group: equalised span 180 and centre 145 (the thermometry library's
  // mapping passes 190 and 155), then sharpened.
  const std::vector<uint8_t> mine = smoothedDetail(f, 180, 145);
  // Shows that this frame tells the two parameter sets apart; otherwise the equality below would
  // also pass with the other library's values.
  EXPECT_NE(mine, smoothedDetail(f, 190, 155));
  std::fill(out.begin(), out.end(), 9);
  Y16Mapping_dll("KAW663-Z", f.data(), out.data(), kW, kH, &unused, &unused, true);
  EXPECT_EQ(out, mine);
  // Every call starts a new context: a second call maps the same.
  Y16Mapping_dll("KAW663-Z", f.data(), out.data(), kW, kH, &unused, &unused, true);
  EXPECT_EQ(out, mine);

  // Any other model: the image is left as it was.
  std::fill(out.begin(), out.end(), 9);
  Y16Mapping_dll("KAW664", f.data(), out.data(), kW, kH, &unused, &unused, true);
  EXPECT_EQ(out, std::vector<uint8_t>(f.size(), 9));
}

TEST(Y16MappingAD, AnyNonZeroFlagIsAutomatic) {
  const std::vector<short> f = y16Frame();
  std::vector<uint8_t> expected(f.size());
  int16_t high = 0, low = 0;
  // The reference starts from 0 and 0 and the export from 5 and 4, so agreement also shows that
  // the automatic range does not depend on the incoming values.
  mapY16ContrastBrightness(f.data(), expected.data(), 180, 120, kW, kH, high, low, true);
  for (int flag : {1, 2, -1}) {
    SCOPED_TRACE(flag);
    std::vector<uint8_t> out(f.size(), 9);
    short maxY = 5, minY = 4;
    Y16MappingAD_dll(f.data(), out.data(), 180, 120, kW, kH, &maxY, &minY, flag);
    EXPECT_EQ(out, expected);
    EXPECT_EQ(maxY, high);
    EXPECT_EQ(minY, low);
  }
  // Manual: the two values are the range and stay as they were.
  short maxY = 2500, minY = 1500;
  int16_t h = 2500, l = 1500;
  std::vector<uint8_t> out(f.size());
  Y16MappingAD_dll(f.data(), out.data(), 180, 120, kW, kH, &maxY, &minY, 0);
  mapY16ContrastBrightness(f.data(), expected.data(), 180, 120, kW, kH, h, l, false);
  EXPECT_EQ(out, expected);
  EXPECT_EQ(maxY, 2500);
  EXPECT_EQ(minY, 1500);
}

TEST(TemperatureMappingPlateau, FixedRange) {
  // The frame extends 5 degrees past the range on both sides, which exercises both clipped ends as
  // well as the slope.
  const std::vector<float> t = temperatureFrame(20.0f, 0.2f);  // 20.0 .. 40.0
  std::vector<uint8_t> out(t.size(), 9);
  float maxT = 35.0f, minT = 25.0f;
  imageMapping_dll("HU268VA-Z", 0.0f, t.data(), out.data(), kW, kH, &maxT, &minT, false);
  EXPECT_EQ(maxT, 35.0f);
  EXPECT_EQ(minT, 25.0f);
  // Hundredths above 50 degrees: range -2500 .. -1500, 130560 / 1000 = 130 in Q9.
  for (size_t i = 0; i < t.size(); ++i) {
    const int code = static_cast<int>((t[i] - 50.0f) * 100.0f);
    // At 30.0 degrees the code is -2000 and the level (500 x 130) >> 9 = 126. The truncated gain
    // takes the top code only to 253, so 255 comes from the branch above the range.
    const int expected = code < -2500 ? 0 : code > -1500 ? 255 : std::min(((code + 2500) * 130) >> 9, 255);
    EXPECT_EQ(out[i], expected) << i;
  }

  // An empty range gives an all-zero image.
  maxT = minT = 30.0f;
  imageMapping_dll("ferrol", 0.0f, t.data(), out.data(), kW, kH, &maxT, &minT, false);
  EXPECT_EQ(out, std::vector<uint8_t>(t.size(), 0));
}

TEST(TemperatureMappingPlateau, AutomaticRangeCodesByTheFrameMaximum) {
  struct Case {
    float temp;
    float range;  // written back for a uniform frame
  };
  // 200.0 codes at tenths (1500, base layer 1499: 199.9); 120.0 at hundredths (7000, 6996).
  for (const Case c : {Case{200.0f, 199.9f}, Case{120.0f, 119.96f}}) {
    SCOPED_TRACE(c.temp);
    const std::vector<float> t(kW * kH, c.temp);
    std::vector<uint8_t> out(t.size(), 9);
    float maxT = 0.0f, minT = 0.0f;
    imageMapping_dll("KAO226", 0.0f, t.data(), out.data(), kW, kH, &maxT, &minT, true);
    EXPECT_FLOAT_EQ(maxT, c.range);
    EXPECT_FLOAT_EQ(minT, c.range);
    EXPECT_EQ(out, std::vector<uint8_t>(t.size(), 110));
  }

  // A frame with a range: hotter never maps darker, and the range ends bracket the frame.
  std::vector<float> t = temperatureFrame(30.0f, 0.05f);
  // The other pixels stay between 30.0 and 35.0, so this is the single hottest one. The range is
  // checked by bounds only, because its exact ends depend on the base layer.
  t[100] = 90.0f;
  std::vector<uint8_t> out(t.size());
  float maxT = 0.0f, minT = 0.0f;
  imageMapping_dll("HU268V", 0.0f, t.data(), out.data(), kW, kH, &maxT, &minT, true);
  EXPECT_GT(maxT, minT);
  EXPECT_GE(minT, 30.0f);
  EXPECT_LE(minT, 31.0f);
  EXPECT_LE(maxT, 90.0f);
  // Without this check a flat image would satisfy the next one.
  EXPECT_NE(*std::max_element(out.begin(), out.end()), *std::min_element(out.begin(), out.end()));
  EXPECT_EQ(out[100], *std::max_element(out.begin(), out.end()));
}

namespace {

// Manual stretch of the enhancement engine (Q11 gain) with wide (128, 8) or narrow (64, 16)
// padding.
std::vector<uint8_t> manualStretch(const std::vector<int16_t>& y, int16_t high, int16_t low, bool narrow) {
  const int r = high - low + 1;
  const int m = narrow ? 64 : 128;
  const int k = narrow ? 16 : 8;
  // Ranges shorter than m codes are widened to limit the contrast. For 420 to 491, r is 72: the
  // wide form gives 72 + 56 x 8 = 520 and a gain of 1004, while the narrow form adds nothing and
  // its gain of 7253 is cut to 4096, four levels a code.
  const int den = std::max(r + (r < m ? (m - r) * k : 0), 1);
  const int gain = std::min(522240 / den, 4096);
  std::vector<uint8_t> out(y.size());
  for (size_t i = 0; i < y.size(); ++i) {
    // Both products are divided separately, and merging them would change levels. With gain 1004,
    // low 420 and y 491 this gives 481 - 411 = 70, whereas (71 x 1004) / 1024 gives 69.
    out[i] = static_cast<uint8_t>(std::clamp((y[i] * gain) / 1024 - (gain * low) / 1024, 0, 255));
  }
  return out;
}

std::vector<int16_t> twentieths(const std::vector<float>& t) {
  std::vector<int16_t> y(t.size());
  // Codes are twentieths of a degree, truncated toward zero: 24.57 becomes 491, which reads back
  // as 24.55.
  for (size_t i = 0; i < t.size(); ++i) y[i] = static_cast<int16_t>(t[i] * 20.0f);
  return y;
}

}  // namespace

TEST(TemperatureMappingEnhancer, FixedRangeBySceneValue) {
  const std::vector<float> t = temperatureFrame(20.0f, 0.07f);
  const std::vector<int16_t> y = twentieths(t);
  // The upper end is not a multiple of 0.05 degrees, so the write-back checks below can tell the
  // coded range (24.55) from the value passed in.
  const float maxIn = 24.57f, minIn = 21.0f;
  const int16_t high = static_cast<int16_t>(maxIn * 20.0f), low = static_cast<int16_t>(minIn * 20.0f);

  // Scene value 150.0: no denoise and the wide padding.
  std::vector<uint8_t> out(t.size(), 9);
  float maxT = maxIn, minT = minIn;
  imageMapping_dll("OWa396G", 150.0f, t.data(), out.data(), kW, kH, &maxT, &minT, false);
  EXPECT_EQ(out, manualStretch(y, high, low, false));
  EXPECT_EQ(maxT, high / 20.0f);
  EXPECT_EQ(minT, low / 20.0f);

  // Any other scene value: 3 x 3 Gaussian denoise (sigma 0.5 px), then the narrow padding.
  int32_t kernel[9];
  gaussianKernel(kernel, 3, 5);
  std::vector<int16_t> denoised(y.size()), padded;
  // Only the pixels are denoised, and before the stretch; the range ends stay those coded from the
  // caller's limits.
  gaussianFilter3(y.data(), kW, kH, kernel, padded, denoised.data());
  maxT = maxIn;
  minT = minIn;
  imageMapping_dll("OWa268G", 149.0f, t.data(), out.data(), kW, kH, &maxT, &minT, false);
  EXPECT_EQ(out, manualStretch(denoised, high, low, true));
}

TEST(TemperatureMappingEnhancer, AutomaticBlendWeighsTheLinearMap08) {
  const std::vector<float> t = temperatureFrame(20.0f, 0.07f);
  const std::vector<int16_t> y = twentieths(t);
  const int n = static_cast<int>(y.size());
  struct Case {
    float sceneValue;
    int equalisedSpan, equalisedCentre;
  };
  // Narrow range: the context's equalised values (230, 80); otherwise the fixed blend's (180, 60).
  for (const Case c : {Case{100.0f, 230, 80}, Case{150.0f, 180, 60}}) {
    SCOPED_TRACE(c.sceneValue);
    Y16Enhancer e;
    e.init(kW, kH, 1.0f);
    // These fields are set after init and before the stretches, so the values under test are the
    // ones in force when the two maps are made.
    e.mapping.linearCentre = 60;
    e.mapping.equalisedMaxSpan = c.equalisedSpan;
    e.mapping.equalisedCentre = c.equalisedCentre;
    std::vector<uint8_t> linear(y.size()), equalised(y.size()), expected(y.size());
    e.linearStretch(y.data(), linear.data(), n);
    e.equaliseStretch(y.data(), equalised.data(), n);
    e.release();
    for (size_t i = 0; i < y.size(); ++i) {
      // The weight is written 1.0f - 0.8f because it is slightly below 0.2f and the cast
      // truncates: levels 0 and 5 give 0 here, but would give 1 with 0.2f.
      expected[i] = static_cast<uint8_t>(static_cast<float>(linear[i]) * 0.8f +
                                         static_cast<float>(equalised[i]) * (1.0f - 0.8f));
    }

    std::vector<uint8_t> out(t.size(), 9);
    float maxT = 0.0f, minT = 0.0f;
    imageMapping_dll("OWa396G", c.sceneValue, t.data(), out.data(), kW, kH, &maxT, &minT, true);
    EXPECT_EQ(out, expected);
    const float hottest = *std::max_element(t.begin(), t.end());
    const float coldest = *std::min_element(t.begin(), t.end());
    EXPECT_EQ(maxT, static_cast<int16_t>(hottest * 20.0f) / 20.0f);
    EXPECT_EQ(minT, static_cast<int16_t>(coldest * 20.0f) / 20.0f);
  }
}

TEST(TemperatureMappingCodes, ManualRangeCentresOn128WithoutAGainLimit) {
  // Codes are hundredths of a kelvin from 273.15, centred on 128, with the gain limit off. The
  // `capped` call below leaves the options out and so uses the defaults.
  const TemperatureFrameOptions module{273.15f, 100.0f, 128, false};

  // Every pixel strictly inside the range lands on the centre.
  const std::vector<float> uniform(kW * kH, 30.0f);
  std::vector<uint8_t> out(uniform.size(), 9);
  float maxT = 40.0f, minT = 20.0f;
  imageMapping_dll("XK100", 0.0f, uniform.data(), out.data(), kW, kH, &maxT, &minT, false);
  EXPECT_EQ(out, std::vector<uint8_t>(uniform.size(), 128));
  EXPECT_FLOAT_EQ(maxT, 40.0f);
  EXPECT_FLOAT_EQ(minT, 20.0f);

  // A narrow manual range: the gain (261120 / 6) is above the thermometry library's 8192.
  const std::vector<float> t = temperatureFrame(29.98f, 0.001f);
  std::vector<uint8_t> expected(t.size()), capped(t.size());
  // Each mapping gets its own pair of range ends because they are passed by reference; the
  // export's ends are later compared with what the reference call left in eMax and eMin.
  float eMax = 30.03f, eMin = 29.98f, cMax = 30.03f, cMin = 29.98f;
  mapTemperatureFrame(t.data(), expected.data(), kW, kH, eMax, eMin, false, module);
  mapTemperatureFrame(t.data(), capped.data(), kW, kH, cMax, cMin, false);
  maxT = 30.03f;
  minT = 29.98f;
  imageMapping_dll("KAW864", 0.0f, t.data(), out.data(), kW, kH, &maxT, &minT, false);
  EXPECT_EQ(out, expected);
  // Confirms that the gain limit matters for this range, so the equality above really tests that
  // it is off.
  EXPECT_NE(out, capped);
  EXPECT_EQ(maxT, eMax);
  EXPECT_EQ(minT, eMin);
}

TEST(TemperatureMappingCodes, FramesAbove200DegreesCodeAtTenths) {
  // 250.07 degrees: tenths of a kelvin from 273.1 give 5231, written back as 250.0.
  const std::vector<float> hot(kW * kH, 250.07f);
  std::vector<uint8_t> out(hot.size());
  float maxT = 0.0f, minT = 0.0f;
  imageMapping_dll("XK100", 0.0f, hot.data(), out.data(), kW, kH, &maxT, &minT, true);
  EXPECT_FLOAT_EQ(maxT, 250.0f);
  EXPECT_FLOAT_EQ(minT, 250.0f);

  // A frame whose maximum is exactly 200.0 keeps hundredths.
  std::vector<float> t = temperatureFrame(150.0f, 0.3f);
  // The remaining pixels span 150.0 to 180.0, so this pixel alone decides how the whole frame is
  // coded.
  t[5] = 200.0f;
  std::vector<uint8_t> expected(t.size());
  float eMax = 0.0f, eMin = 0.0f;
  mapTemperatureFrame(t.data(), expected.data(), kW, kH, eMax, eMin, true,
                      TemperatureFrameOptions{273.15f, 100.0f, 128, false});
  // maxT and minT still hold 250.0 from the first call; an automatic range replaces them, so they
  // need no reset.
  imageMapping_dll("XK100", 0.0f, t.data(), out.data(), kW, kH, &maxT, &minT, true);
  EXPECT_EQ(out, expected);
  EXPECT_EQ(maxT, eMax);
  EXPECT_EQ(minT, eMin);

  // Above 200.0 the coding changes (tenths from 273.1).
  t[5] = 200.5f;
  mapTemperatureFrame(t.data(), expected.data(), kW, kH, eMax, eMin, true,
                      TemperatureFrameOptions{273.1f, 10.0f, 128, false});
  imageMapping_dll("XK100", 0.0f, t.data(), out.data(), kW, kH, &maxT, &minT, true);
  EXPECT_EQ(out, expected);
  EXPECT_EQ(maxT, eMax);
  EXPECT_EQ(minT, eMin);
}

TEST(ImageResize, BilinearQ11) {
  // Output index i reads source position i / scale, with no half-pixel shift. Column 1 is
  // therefore the mean of 0 and 2048, and column 3, at 1.5, repeats the last source column.
  const std::vector<short> src = {0, 2048, 4096, -2048};  // 2 x 2
  std::vector<unsigned short> out(16, 7);
  image_resize_dll(out.data(), src.data(), 2, 2, 2);
  const std::vector<short> expected = {0,    1024, 2048,  2048,   // row 0
                                       2048, 1024, 0,     0,      // row 1 (halfway to row 1)
                                       4096, 1024, -2048, -2048,  // row 2 = the last source row
                                       4096, 1024, -2048, -2048};
  // The destination is unsigned but carries signed levels bit for bit: -2048 is stored as 63488,
  // hence the cast back.
  for (size_t i = 0; i < out.size(); ++i) EXPECT_EQ(static_cast<short>(out[i]), expected[i]) << i;

  // Scale 1 copies the frame.
  const std::vector<short> f = y16Frame();
  std::vector<unsigned short> copy(f.size());
  image_resize_dll(copy.data(), f.data(), kH, kW, 1);
  for (size_t i = 0; i < f.size(); ++i) EXPECT_EQ(static_cast<short>(copy[i]), f[i]) << i;
}

TEST(ImageResize, TooSmallOrMissingLeavesTheDestination) {
  const std::vector<short> src(8, 100);
  struct Case {
    const char* name;
    int height, width, scale;
  };
  // Interpolation needs two rows and two columns, and the scale has to be positive; the 2 x 2
  // source above is the smallest accepted. Each shape matches the 8 source values, so only the
  // refused argument differs from a valid call.
  for (const Case& c : {Case{"one column", 8, 1, 4}, Case{"one row", 1, 8, 4}, Case{"scale 0", 2, 4, 0},
                        Case{"negative scale", 2, 4, -2}}) {
    SCOPED_TRACE(c.name);
    std::vector<unsigned short> out(64, 7);
    image_resize_dll(out.data(), src.data(), c.height, c.width, c.scale);
    EXPECT_EQ(out, std::vector<unsigned short>(64, 7));
  }
  std::vector<unsigned short> out(64, 7);
  image_resize_dll(out.data(), nullptr, 2, 4, 2);
  image_resize_dll(nullptr, src.data(), 2, 4, 2);
  EXPECT_EQ(out, std::vector<unsigned short>(64, 7));
}
