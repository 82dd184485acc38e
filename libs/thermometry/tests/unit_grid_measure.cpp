/*
 * Checks which temperature correction GridMeasure::correctTemp applies to a grid that already
 * holds temperatures. makeGrid stores a model name, a parameter block and, if asked, an auxiliary
 * record. The name then selects recorrectTempShort, recorrectTemp or no change, and without the
 * record the temperature comes back as it was. Expected values come from calling those two
 * functions directly with the stored conditions already scaled to real units, so the tests cover
 * the selection, the scaling and the argument order, not the formulas.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "grid_measure.h"
#include "radiance_table.h"

namespace {

// Names must match whole. OtherModelsKeepTheTemperature shows that lower case, a trailing space or
// a longer suffix falls through to no correction.
const char* const kShortTableModels[] = {"HU268V",  "KAO226",    "HU268V-Z", "KAO226-Z", "HU268VA",
                                         "KAO243",  "HU268VA-Z", "KAO243-Z", "ferrol"};

// A grid image taken at emissivity 0.95, 1.5 m and a reflected temperature of 25.0 degrees.
MeasureParamBlock storedBlock() {
  MeasureParamBlock block{};
  // Emissivity is stored in hundredths, distance and reflected temperature in tenths: 95 / 100, 15
  // / 10 and 250 / 10. Humidity is a plain 60.
  block.w[kWordEmissivity] = 95;
  block.w[kWordDistance] = 15;
  block.w[kWordReflectTemp] = 250;
  block.w[kWordHumidity] = 60;
  return block;
}

// Only the range flag varies between tests. The other fields are fixed, so a test can rebuild the
// same record and pass its fields to the long chain itself.
AuxRecord storedAux(int32_t rangeFlag) {
  AuxRecord aux{};
  aux.i0 = 70;
  aux.f4 = 0.98f;
  aux.f8 = 22.0f;
  aux.f12 = 30.0f;
  aux.rangeFlag = rangeFlag;
  aux.i20 = 120;
  aux.i24 = -40;
  const int32_t dist[6] = {100, 50, 10000, 9990000, -800, 2000};
  for (int k = 0; k < 6; ++k) aux.dist[k] = dist[k];
  return aux;
}

std::unique_ptr<GridMeasure> makeGrid(const std::string& model, bool withAux, int32_t rangeFlag = 0) {
  std::unique_ptr<GridMeasure> grid(new GridMeasure);
  grid->setModelName(model.c_str());
  grid->setParamBlock(storedBlock());
  if (withAux) grid->setAuxRecord(storedAux(rangeFlag));
  return grid;
}

TEST(GridMeasure, ConvertsNoY16Values) {
  std::unique_ptr<GridMeasure> grid = makeGrid("HU268V", true);
  EXPECT_EQ(grid->tempToY16(36.6f, 0.95f, 2.0f, 60, 25.0f), 0);
  EXPECT_EQ(grid->tempToY16Reverse(36.6f, 0.95f, 2.0f, 60, 25.0f), 0);
  EXPECT_EQ(grid->y16ToTemp(1234, 0.95f, 2.0f, 60, 25.0f), 0.0f);
  EXPECT_EQ(grid->y16ToCurveTemp(1234, 0.95f, 2.0f, 60, 25.0f), 0.0f);
  EXPECT_TRUE(grid->keepsNoPixelState());

  const int16_t frame[4] = {100, -5, 32767, -32768};
  // Prefilled with 7 so that a written 0 can be told from an untouched entry. Y16 value -32768
  // still becomes -1000, although the value conversions give 0.
  float out[4] = {7.0f, 7.0f, 7.0f, 7.0f};
  EXPECT_EQ(grid->tempMatrix(frame, 2, 2, 2.0f, out), 0);
  EXPECT_EQ(out[0], 0.0f);
  EXPECT_EQ(out[1], 0.0f);
  EXPECT_EQ(out[2], 0.0f);
  EXPECT_EQ(out[3], -1000.0f);
}

TEST(GridMeasure, WithoutAuxRecordTheTemperatureIsKept) {
  for (const char* model : {"HU268V", "ferrol", "UBRO652M-V3", "VX412"}) {
    std::unique_ptr<GridMeasure> grid = makeGrid(model, false);
    EXPECT_EQ(grid->correctTemp(36.6f, 0.7f, 9.0f, 60, 10.0f), 36.6f) << model;
  }
  // Nothing stored at all.
  GridMeasure empty;
  empty.setModelName("HU268V");
  EXPECT_EQ(empty.correctTemp(36.6f, 0.7f, 9.0f, 60, 10.0f), 36.6f);
}

TEST(GridMeasure, ShortTableModelsUseTheShortChainWithScaledStoredValues) {
  for (const char* model : kShortTableModels) {
    for (int32_t rangeFlag : {0, 1}) {
      SCOPED_TRACE(std::string(model) + " selector " + std::to_string(rangeFlag));
      std::unique_ptr<GridMeasure> grid = makeGrid(model, true, rangeFlag);
      float cell = 0.0f;
      const float expected = recorrectTempShort(&cell, 120.0f, 0.95f, 0.7f, 1.5f, 9.0f, 25.0f, rangeFlag);
      const float result = grid->correctTemp(120.0f, 0.7f, 9.0f, 60, -80.0f);
      EXPECT_EQ(result, expected);
      // Guards against both sides returning the input unchanged, which would satisfy the equality
      // above without any correction.
      EXPECT_GT(std::fabs(result - 120.0f), 1.0f);
      // Humidity and the call's reflected temperature play no part.
      EXPECT_EQ(grid->correctTemp(120.0f, 0.7f, 9.0f, 10, 300.0f), result);
    }
  }
  // The range flag picks the distance polynomial.
  EXPECT_NE(makeGrid("KAO243", true, 0)->correctTemp(120.0f, 0.7f, 9.0f, 60, 0.0f),
            makeGrid("KAO243", true, 1)->correctTemp(120.0f, 0.7f, 9.0f, 60, 0.0f));
}

TEST(GridMeasure, StoredValuesAreScaledBeforeTheChain) {
  // Stored emissivity 95 is 0.95 and stored distance 15 is 1.5 m: the same conditions give
  // the temperature back untouched, even one outside the table.
  for (const char* model : {"HU268V", "ferrol"}) {
    std::unique_ptr<GridMeasure> grid = makeGrid(model, true);
    for (float t : {36.6f, 2000.0f}) {
      EXPECT_EQ(grid->correctTemp(t, 0.95f, 1.5f, 60, 25.0f), t) << model;
      EXPECT_EQ(grid->correctTemp(t, 0.95f, 1.5f, 60, 400.0f), t) << model;
    }
  }
}

TEST(GridMeasure, Ubro652mV3UsesTheLongChain) {
  std::unique_ptr<GridMeasure> grid = makeGrid("UBRO652M-V3", true, 1);
  const AuxRecord aux = storedAux(1);
  for (float t : {36.6f, 250.0f}) {
    // Conditions go in as stored and new pairs: emissivity, distance, reflected temperature. The
    // record's fields do not follow in member order: f12 comes after i24, and the range flag sits
    // between f8 and i20.
    const float expected = recorrectTemp(t, 0.95f, 0.7f, 1.5f, 9.0f, 25.0f, 10.0f, aux.i0, aux.f4, aux.f8,
                                         aux.rangeFlag, aux.i20, aux.i24, aux.f12, aux.dist[0], aux.dist[1],
                                         aux.dist[2], aux.dist[3], aux.dist[4], aux.dist[5]);
    const float result = grid->correctTemp(t, 0.7f, 9.0f, 60, 10.0f);
    EXPECT_EQ(result, expected) << t;
    EXPECT_GT(std::fabs(result - t), 1.0f) << t;
    // The call's reflected temperature is the new background here.
    EXPECT_NE(grid->correctTemp(t, 0.7f, 9.0f, 60, 200.0f), result) << t;
  }
  // Stored conditions again: only the chain's rounding to tenths remains.
  EXPECT_NEAR(grid->correctTemp(36.6f, 0.95f, 1.5f, 60, 25.0f), 36.6f, 0.5f);
}

TEST(GridMeasure, OtherModelsKeepTheTemperature) {
  for (const char* model : {"VX412", "", "hu268v", "HU268V ", "UBRO652M", "KAO226-Z2"}) {
    std::unique_ptr<GridMeasure> grid = makeGrid(model, true);
    EXPECT_EQ(grid->correctTemp(36.6f, 0.7f, 9.0f, 60, 10.0f), 36.6f) << '"' << model << '"';
  }
}

}  // namespace
