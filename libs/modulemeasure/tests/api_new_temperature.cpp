// getNewTemperature_dll by model group, and the whole-frame form against it.
#include <gtest/gtest.h>

#include <QModuleMeasure.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "radiance_table.h"

namespace {

// Fields not set here stay zero through the value initialisation. The fixed values are repeated as
// literals in the expected recorrectTemp calls below, so a change here must be made there too.
TempCorrectionParam correction(int32_t lensMode = 0, std::vector<int32_t> q = {0, 0, 0, 0, 0, 0}) {
  TempCorrectionParam c{};
  c.humidity = 70;
  c.outerEmissivity = 0.9f;
  c.outerBackgroundTemp = 22.0f;
  c.lensTemp = 31.0f;
  c.lensMode = lensMode;
  c.lensA = 120;
  c.lensB = -45;
  // The index is unchecked, so a caller's q must hold at least six entries; the default of six
  // zeros means no distance polynomial.
  for (int i = 0; i < 6; ++i) c.distanceCoef[i] = q[static_cast<size_t>(i)];
  return c;
}

// Six different values, in the order of the last six arguments of recorrectTemp, so two swapped
// coefficients would change the result.
const std::vector<int32_t> kDistanceCoefficients = {-1200, 5600, 900, 998000, -300, 4000};

float converted(const char* model, float t, float e1, float e2, float d1, float d2, float r1, float r2,
                const TempCorrectionParam* c) {
  // The start value marks a result that was not written: a test that gets -12345 back knows the
  // call returned without storing anything.
  float result = -12345.0f;
  getNewTemperature_dll(model, &result, t, e1, e2, d1, d2, r1, r2, c);
  return result;
}

// Comparing the bytes tells -0.0 from 0.0 and lets a NaN equal itself when its bits agree; the ==
// operator does the opposite in both cases.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

// The output must equal the input bit for bit, which rules out a correction that is computed and
// merely cancels out to within rounding.
TEST(NewTemperature, CasesThatKeepTheTemperature) {
  const TempCorrectionParam plain = correction();
  const TempCorrectionParam lensed = correction(1);
  struct Case {
    const char* name;
    const char* model;
    float e1, e2, d1, d2, r1, r2;
    const TempCorrectionParam* c;
  };
  // The first row changes just the background, 20 to 80, and the second just the distance, 1 to 9,
  // with all six coefficients zero. The XK100 and lower-case rows change emissivity, distance and
  // background together and still return the input, because the name selects no correction.
  const Case cases[] = {
      {"short-table group, same emissivity and distance, other background", "HU268V", 0.9f, 0.9f, 2.0f, 2.0f, 20.0f,
       80.0f, &lensed},
      {"long-table group, no distance coefficients, other distance", "KAW864", 0.9f, 0.9f, 1.0f, 9.0f, 25.0f, 25.0f,
       &plain},
      {"parameter-line model", "MZ8", 0.8f, 0.8f, 1.0f, 4.0f, 25.0f, 25.0f, &plain},
      {"DRC model", "QN-YR507", 0.8f, 0.8f, 1.0f, 4.0f, 25.0f, 25.0f, &plain},
      {"model in neither group", "XK100", 0.5f, 0.9f, 1.0f, 9.0f, 0.0f, 80.0f, &plain},
      {"model in neither group, no correction record", "XK100", 0.5f, 0.9f, 1.0f, 9.0f, 0.0f, 80.0f, nullptr},
      {"names compare exactly", "hu268v", 0.5f, 0.9f, 1.0f, 9.0f, 0.0f, 80.0f, &plain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (float t : {-30.0f, 36.6f, 412.25f}) {
      // Since converted starts from -12345, equality with t also proves that the value was written
      // and not left alone.
      EXPECT_TRUE(sameBits(converted(c.model, t, c.e1, c.e2, c.d1, c.d2, c.r1, c.r2, c.c), t)) << t;
    }
  }
}

TEST(NewTemperature, ShortTableGroupUsesASinglePrecisionInverse) {
  // The inverse distance polynomial in single precision: 52.9 here, where the double-precision
  // square root of the thermometry library gives 52.8.
  const TempCorrectionParam c = correction(0);
  // The second background is -100, yet the expected call below has just one background argument,
  // 25. A result that used the second one would not match.
  const float result = converted("KAO243-Z", 48.2f, 0.95f, 0.8f, 2.0f, 3.0f, 25.0f, -100.0f, &c);
  float cell;
  // Exact equality is intended: both sides must run the same arithmetic in the same precision. The
  // value stored in cell is not looked at.
  EXPECT_EQ(result, recorrectTempShort(&cell, 48.2f, 0.95f, 0.8f, 2.0f, 3.0f, 25.0f, 0, GridRootPrecision::Single));
  EXPECT_FLOAT_EQ(result, 52.9f);
  // Without this inequality the test could pass on inputs where both precisions agree, and would
  // then say nothing about which one is used.
  EXPECT_NE(result, recorrectTempShort(&cell, 48.2f, 0.95f, 0.8f, 2.0f, 3.0f, 25.0f, 0, GridRootPrecision::Double));

  // The lens mode of the record chooses the polynomial set.
  const TempCorrectionParam second = correction(1);
  // The lens mode 1 of the record must arrive as the argument before the precision; the test above
  // passes 0 in that place.
  EXPECT_EQ(converted("SVP-268", 120.0f, 0.95f, 0.7f, 1.0f, 6.0f, 30.0f, 0.0f, &second),
            recorrectTempShort(&cell, 120.0f, 0.95f, 0.7f, 1.0f, 6.0f, 30.0f, 1, GridRootPrecision::Single));
}

// Each result is compared with a direct recorrectTemp call whose arguments are written out, so the
// test fixes how the record is unpacked: humidity, outer emissivity, outer background, lens mode,
// lens A, lens B, lens temperature, then the six coefficients.
TEST(NewTemperature, LongTableGroupsHandTheValuesOnInOrder) {
  const TempCorrectionParam c = correction(0, kDistanceCoefficients);
  for (const char* model : {"UBRO652M-V3", "SV652-Z", "KAN445EA", "MZ7+"}) {
    SCOPED_TRACE(model);
    EXPECT_EQ(converted(model, 85.5f, 0.95f, 0.8f, 1.5f, 4.0f, 20.0f, 35.0f, &c),
              recorrectTemp(85.5f, 0.95f, 0.8f, 1.5f, 4.0f, 20.0f, 35.0f, 70, 0.9f, 22.0f, 0, 120, -45, 31.0f, -1200,
                            5600, 900, 998000, -300, 4000));
  }
  // The DRC group takes 1.0 as the outer emissivity.
  const float drc = converted("KAY627-Z", 85.5f, 0.95f, 0.8f, 1.5f, 4.0f, 20.0f, 35.0f, &c);
  // The record still holds 0.9, so the 1.0 in this expected call must come from the model group
  // and not from the caller.
  EXPECT_EQ(drc, recorrectTemp(85.5f, 0.95f, 0.8f, 1.5f, 4.0f, 20.0f, 35.0f, 70, 1.0f, 22.0f, 0, 120, -45, 31.0f,
                               -1200, 5600, 900, 998000, -300, 4000));
  // KAW883 receives identical inputs but uses the 0.9 of the record. The difference shows that the
  // outer emissivity matters for these values.
  EXPECT_NE(drc, converted("KAW883", 85.5f, 0.95f, 0.8f, 1.5f, 4.0f, 20.0f, 35.0f, &c));
}

TEST(NewTemperature, LensMode2SkipsBothLensSteps) {
  // This record keeps lens A at 120 and lens B at -45. It can match the mode 0 record with both
  // set to zero only if mode 2 ignores them.
  const TempCorrectionParam mode2 = correction(2, kDistanceCoefficients);
  TempCorrectionParam noLens = correction(0, kDistanceCoefficients);
  noLens.lensA = 0;
  noLens.lensB = 0;
  for (float t : {-10.0f, 40.0f, 300.0f}) {
    EXPECT_EQ(converted("KAW864", t, 0.95f, 0.8f, 1.0f, 3.0f, 20.0f, 30.0f, &mode2),
              converted("KAW864", t, 0.95f, 0.8f, 1.0f, 3.0f, 20.0f, 30.0f, &noLens))
        << t;
  }
}

TEST(NewTemperature, MissingPointersLeaveTheResult) {
  const TempCorrectionParam c = correction();
  float result = -12345.0f;
  getNewTemperature_dll(nullptr, &result, 50.0f, 0.9f, 0.8f, 1.0f, 2.0f, 20.0f, 20.0f, &c);
  EXPECT_EQ(result, -12345.0f);
  // There is no output to inspect, so the check is simply that the call returns.
  getNewTemperature_dll("KAW864", nullptr, 50.0f, 0.9f, 0.8f, 1.0f, 2.0f, 20.0f, 20.0f, &c);
  // A model that needs the correction record gets none: nothing is written.
  for (const char* model : {"HU268V", "KAW864", "KAY423"}) {
    // Contrast XK100 in the first test: it needs no record and writes the input back even when the
    // record pointer is null.
    EXPECT_EQ(converted(model, 50.0f, 0.9f, 0.8f, 1.0f, 2.0f, 20.0f, 30.0f, nullptr), -12345.0f) << model;
  }
}

TEST(NewTemperatureFrame, BitIdenticalToThePerPixelCall) {
  std::vector<float> temps;
  // A coarse sweep of roughly 30,000 values from -320 to 2400; the odd step keeps most of them off
  // round temperatures.
  for (float t = -320.0f; t < 2400.0f; t += 0.0913f) temps.push_back(t);
  // Steps through every float from 30 up to 30.5. The spacing there is 2^-19, which gives 262,144
  // neighbouring values and exposes differences in rounding that a coarse sweep could miss.
  for (float t = 30.0f; t < 30.5f; t = std::nextafter(t, 100.0f)) temps.push_back(t);
  // NaN, the infinities and 3.0e9 cannot be converted to a 32-bit integer, and the rest includes
  // values close to 850, 2100 and -45. The frame form must treat them exactly as the single call
  // does.
  const float specials[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(), 3.0e9f, -3.0e9f, -0.0f, 1e-30f, 849.99f,
                            850.0f, 2099.99f, 2100.05f, -45.0f, -45.05f};
  temps.insert(temps.end(), std::begin(specials), std::end(specials));

  const TempCorrectionParam c0 = correction(0, kDistanceCoefficients);
  const TempCorrectionParam c1 = correction(1);
  struct Case {
    const char* model;
    float e1, e2, d1, d2, r1, r2;
    const TempCorrectionParam* c;
  };
  // The rows mix equal and changed emissivity and distance, both records, and XK100, which returns
  // its input.
  const Case cases[] = {
      {"HU268V", 0.95f, 0.8f, 2.0f, 3.0f, 25.0f, 0.0f, &c1},   {"ELQO-268", 0.9f, 0.9f, 1.0f, 7.0f, 25.0f, 0.0f, &c0},
      {"ferrol", 0.9f, 0.9f, 2.0f, 2.0f, 5.0f, 9.0f, &c0},     {"KAW663", 0.95f, 0.7f, 1.0f, 5.0f, 20.0f, 40.0f, &c0},
      {"OWa268G", 0.9f, 0.9f, 1.0f, 1.0f, 20.0f, 20.0f, &c1},  {"YR396-Z", 0.6f, 0.98f, 3.0f, 1.0f, -5.0f, 60.0f, &c0},
      {"EL652EA", 0.9f, 0.9f, 1.0f, 1.0f, 20.0f, 20.0f, &c0},  {"XK100", 0.5f, 0.9f, 1.0f, 9.0f, 0.0f, 80.0f, &c0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    std::vector<float> frame(temps.size(), -1.0f);
    getNewTemperatureFrame_dll(c.model, frame.data(), temps.data(), static_cast<int>(temps.size()), c.e1, c.e2, c.d1,
                               c.d2, c.r1, c.r2, c.c);
    size_t mismatches = 0;
    for (size_t i = 0; i < temps.size(); ++i) {
      float single = -1.0f;
      getNewTemperature_dll(c.model, &single, temps[i], c.e1, c.e2, c.d1, c.d2, c.r1, c.r2, c.c);
      // The counter rises on each mismatch but only the first four are printed, so a broken
      // conversion does not flood the output with hundreds of thousands of lines. The total is
      // checked after the loop.
      if (!sameBits(single, frame[i]) && ++mismatches < 5) ADD_FAILURE() << "t " << temps[i] << " pixel " << single
                                                                          << " frame " << frame[i];
    }
    EXPECT_EQ(mismatches, 0u);

    // In place, over the input.
    std::vector<float> inPlace = temps;
    // Source and destination are the same buffer, so an input must be read before its place is
    // overwritten. The bytes must equal those of the run with separate buffers.
    getNewTemperatureFrame_dll(c.model, inPlace.data(), inPlace.data(), static_cast<int>(inPlace.size()), c.e1, c.e2,
                               c.d1, c.d2, c.r1, c.r2, c.c);
    EXPECT_EQ(std::memcmp(inPlace.data(), frame.data(), frame.size() * sizeof(float)), 0);
  }
}

TEST(NewTemperatureFrame, RefusedCallsWriteNothing) {
  const TempCorrectionParam c = correction();
  // Neither input is -1, so copying the input through would show up just as a conversion would.
  const std::vector<float> temps = {10.0f, 20.0f};
  std::vector<float> out = {-1.0f, -1.0f};
  getNewTemperatureFrame_dll(nullptr, out.data(), temps.data(), 2, 0.9f, 0.8f, 1, 2, 20, 20, &c);
  getNewTemperatureFrame_dll("KAW864", out.data(), temps.data(), 0, 0.9f, 0.8f, 1, 2, 20, 20, &c);
  getNewTemperatureFrame_dll("KAW864", out.data(), temps.data(), -2, 0.9f, 0.8f, 1, 2, 20, 20, &c);
  getNewTemperatureFrame_dll("KAW864", out.data(), temps.data(), 2, 0.9f, 0.8f, 1, 2, 20, 20, nullptr);
  getNewTemperatureFrame_dll("KAW864", out.data(), nullptr, 2, 0.9f, 0.8f, 1, 2, 20, 20, &c);
  // One check covers all five calls, since none of them may touch the buffer: null model, zero
  // count, negative count, null record and null input.
  EXPECT_EQ(out, (std::vector<float>{-1.0f, -1.0f}));
}
