#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "radiance_table.h"

namespace {

struct Row {
  int32_t level;
  int16_t tenths;
};

// Rows the long table must hold exactly.
const Row kLongRows[] = {
    {0, -450},       {1811, -450},    {1812, -445},    {1896, 0},       {2000, 384},
    {2282, 1000},    {2939, 2000},    {5000, 4049},    {6123, 5000},    {10000, 7781},
    {13471, 10000},  {20000, 13684},  {22657, 15000},  {30000, 18086},  {35970, 20000},
    {40000, 20989},  {40049, 21000},  {40959, 21000},
};

int32_t firstAtOrAbove(const RadianceTable& table, int32_t v) {
  for (int32_t i = 0; i < table.size(); ++i) {
    if (table.at(i) >= v) return i;
  }
  return -1;
}

TEST(RadianceTableData, LongTableHoldsEveryRowAndBound) {
  const RadianceTable& t = longRadianceTable();
  ASSERT_EQ(t.size(), 40960);
  for (const Row& row : kLongRows) EXPECT_EQ(t.at(row.level), row.tenths) << "level " << row.level;
  for (int32_t i = 0; i <= 1811; ++i) ASSERT_EQ(t.at(i), -450) << i;
  for (int32_t i = 40049; i <= 40959; ++i) ASSERT_EQ(t.at(i), 21000) << i;
}

TEST(RadianceTableData, LongTableRisesInStepsOfZeroToSix) {
  const RadianceTable& t = longRadianceTable();
  for (int32_t i = 0; i + 1 < t.size(); ++i) {
    const int32_t step = t.at(i + 1) - t.at(i);
    ASSERT_GE(step, 0) << "level " << i;
    ASSERT_LE(step, 6) << "level " << i;
  }
}

TEST(RadianceTableData, LongTableRisesEverFasterInLevel) {
  // Tenths per level between neighbouring rows never grow with temperature.
  const RadianceTable& t = longRadianceTable();
  std::vector<Row> rows(std::begin(kLongRows) + 2, std::end(kLongRows) - 1);  // 1812 .. 40049
  double previous = 1e9;
  for (size_t k = 0; k + 1 < rows.size(); ++k) {
    const double slope = double(t.at(rows[k + 1].level) - t.at(rows[k].level)) / (rows[k + 1].level - rows[k].level);
    EXPECT_LE(slope, previous) << "segment from level " << rows[k].level;
    previous = slope;
  }
  // The same holds over the table itself in windows of 1024 levels, up to one tenth of rounding.
  int32_t previousRise = 1 << 30;
  for (int32_t i = 1812; i + 1024 <= 40049; i += 1024) {
    const int32_t rise = t.at(i + 1024) - t.at(i);
    EXPECT_LE(rise, previousRise + 1) << "window at level " << i;
    previousRise = rise;
  }
}

TEST(RadianceTableData, ShortTableHoldsEveryRowAndBound) {
  const RadianceTable& t = shortRadianceTable();
  ASSERT_EQ(t.size(), 16384);
  for (int32_t i = 0; i <= 1811; ++i) ASSERT_EQ(t.at(i), -450) << i;
  EXPECT_EQ(t.at(1812), -445);
  const struct {
    int32_t value, level;
  } firsts[] = {{0, 1896}, {1000, 2282}, {5000, 6123}, {8000, 10330}, {8500, 11094}};
  for (const auto& f : firsts) EXPECT_EQ(firstAtOrAbove(t, f.value), f.level) << "first at or above " << f.value;
  EXPECT_LT(t.at(11093), 8500);
  for (int32_t i = 11094; i <= 16383; ++i) ASSERT_EQ(t.at(i), 8500) << i;
  for (int32_t i = 0; i + 1 < t.size(); ++i) ASSERT_LE(t.at(i), t.at(i + 1)) << "level " << i;
}

// ---- Level search -------------------------------------------------------------------

TEST(RadianceLevel, BoundsAndRows) {
  const struct {
    int32_t t;
    uint16_t level;
  } cases[] = {
      {-450, 0}, {-1000, 0}, {-32768, 0}, {21000, 40959}, {21001, 40959}, {32767, 40959},
      {-445, 1812}, {0, 1896}, {384, 2000}, {1000, 2282}, {2000, 2939},
  };
  for (const auto& c : cases) EXPECT_EQ(levelOfTemp(c.t), c.level) << "t " << c.t;

  const RadianceTable& s = shortRadianceTable();
  EXPECT_EQ(s.levelOfTemp(-450), 0);
  EXPECT_EQ(s.levelOfTemp(-600), 0);
  EXPECT_EQ(s.levelOfTemp(8500), 16383);
  EXPECT_EQ(s.levelOfTemp(9000), 16383);
  EXPECT_EQ(s.levelOfTemp(1000), 2282);
}

TEST(RadianceLevel, ValueBetweenEntriesLandsNextToIt) {
  const RadianceTable& t = longRadianceTable();
  for (int32_t v = -449; v < 21000; v += 7) {
    const int32_t m = levelOfTemp(v);
    ASSERT_GT(m, 0);
    ASSERT_LT(m, 40959);
    if (t.at(m) == v) continue;
    const bool below = t.at(m) < v && v < t.at(m + 1);
    const bool above = t.at(m - 1) < v && v < t.at(m);
    EXPECT_TRUE(below || above) << "v " << v << " level " << m;
  }
}

// ---- Blend and unblend on the long table ---------------------------------------------

TEST(RadianceBlend, FullAndZeroEmissivity) {
  const RadianceTable& t = longRadianceTable();
  for (int32_t temp : {-450, -443, 0, 377, 5000, 12345, 21000, 25000}) {
    EXPECT_EQ(blendTemp(temp, 3000, 100), t.at(levelOfTemp(temp))) << temp;
    EXPECT_EQ(blendTemp(temp, 3000, 0), t.at(3000)) << temp;
  }
  // The level mixed from an out-of-table background is clamped to the table.
  EXPECT_EQ(blendTemp(1000, 50000, 0), 21000);
  EXPECT_EQ(blendTemp(1000, -5, 0), -450);
  // Temperatures beyond the table saturate at its top level.
  EXPECT_EQ(blendTempSmooth(30000, 2000, 100), 21000);
}

TEST(RadianceBlend, HandComputedLevels) {
  // 50 % of level 1896 (0.0) and level 2104 is level 2000 (38.4); 25 % of level 2939 (200.0)
  // and 75 % of level 2063 is level 2282 (100.0). Each row's level holds a unique value.
  const RadianceTable& t = longRadianceTable();
  for (int32_t level : {1896, 2000, 2282, 2939}) {
    ASSERT_LT(t.at(level - 1), t.at(level));
    ASSERT_LT(t.at(level), t.at(level + 1));
  }
  const struct {
    int32_t object, background, p, apparent;
  } cases[] = {{0, 2104, 50, 384}, {2000, 2063, 25, 1000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.object);
    EXPECT_EQ(blendTemp(c.object, c.background, c.p), c.apparent);
    EXPECT_EQ(blendTempSmooth(c.object, c.background, c.p), c.apparent);
    EXPECT_EQ(unblendTemp(c.apparent, c.background, c.p), c.object);
    EXPECT_EQ(unblendTempSmooth(c.apparent, c.background, c.p), c.object);
    EXPECT_EQ(unblendTempSmoothF(c.apparent, c.background, c.p), c.object);
  }
}

TEST(RadianceBlend, SmoothInterpolatesBetweenLevels) {
  // At 100 % the smooth blend reads back a value between entries, where the integer blend
  // snaps to the neighbouring entry.
  const RadianceTable& t = longRadianceTable();
  int32_t i = 1896;
  while (t.at(i + 1) - t.at(i) < 2) ++i;
  const int32_t v = t.at(i) + 1;
  const int32_t smooth = blendTempSmooth(v, 0, 100);
  EXPECT_GE(smooth, v - 1);
  EXPECT_LE(smooth, v);
  EXPECT_NE(blendTemp(v, 0, 100), v);
}

TEST(RadianceUnblend, EmissivityLimits) {
  const RadianceTable& t = longRadianceTable();
  for (int32_t p : {0, -5}) {
    EXPECT_EQ(unblendTemp(1234, 2000, p), 21000);
    EXPECT_EQ(unblendTempSmooth(1234, 2000, p), 21000);
    EXPECT_EQ(unblendTempSmoothF(1234, 2000, p), 21000);
  }
  EXPECT_EQ(unblendTemp(1234, 2000, 100), 1234);
  EXPECT_EQ(unblendTemp(1234, 2000, 150), 1234);
  EXPECT_EQ(unblendTempSmooth(1234, 2000, 100), 1234);

  // At 99 % the integer unblend snaps t to its level's entry, the smooth ones return t.
  const int32_t v = -443;
  ASSERT_NE(t.at(levelOfTemp(v)), v);
  EXPECT_EQ(unblendTemp(v, 2000, 99), t.at(levelOfTemp(v)));
  EXPECT_EQ(unblendTempSmooth(v, 2000, 99), v);
  EXPECT_EQ(unblendTempSmoothF(v, 2000, 99), v);
}

TEST(RadianceUnblend, UndoesBlend) {
  // Unblending the smooth blend gives the object temperature back. What is lost: a tenth to
  // truncation and a tenth to the table's own rounding, once at the object temperature and
  // once at the apparent one; the latter grows by 100/p when unblending (backgrounds below
  // the object, so the apparent level is never on a flatter part of the table).
  for (int32_t b : {0, 1896, 4000}) {
    for (int32_t p : {30, 60, 90}) {
      const int32_t tolerance = 2 * 100 / p + 2;
      for (int32_t v = -400; v <= 20900; v += 37) {
        if (levelOfTemp(v) < b) continue;
        const int32_t apparent = blendTempSmooth(v, b, p);
        if (apparent <= -450) continue;  // blended into the table's floor: nothing to undo
        const int32_t back = unblendTempSmooth(apparent, b, p);
        const int32_t backF = unblendTempSmoothF(apparent, b, p);
        ASSERT_NEAR(back, v, tolerance) << "b " << b << " p " << p;
        ASSERT_NEAR(backF, back, 1) << "b " << b << " p " << p << " v " << v;
      }
    }
  }
}

// ---- Re-correction on the long table -------------------------------------------------

float recorrect(float t, float e2, float e3, float d1, float d2, int32_t h, int32_t lensMode, int32_t lensA,
                int32_t lensB, float lensTemp, const int32_t q[6]) {
  return recorrectTemp(t, e2, e3, d1, d2, 20.0f, 20.0f, h, 1.0f, 20.0f, lensMode, lensA, lensB, lensTemp, q[0],
                       q[1], q[2], q[3], q[4], q[5]);
}

TEST(Recorrect, NeutralConditionsKeepTheTemperature) {
  // Emissivities of 1, no distance polynomial: the humidity factor and the lens correction
  // are undone by their own inverses; only truncation to tenths remains.
  const int32_t noDistance[6] = {0, 0, 0, 0, 0, 0};
  for (int32_t lensMode : {0, 1, 2}) {
    for (int32_t h : {60, 95}) {
      for (float t : {-20.0f, 25.3f, 100.0f, 480.7f, 1500.0f}) {
        const float r = recorrect(t, 1.0f, 1.0f, 2.0f, 7.0f, h, lensMode, 150, -30, 31.0f, noDistance);
        EXPECT_NEAR(r, t, 0.45f) << "lens " << lensMode << " h " << h << " t " << t;
      }
    }
  }
}

TEST(Recorrect, LinearDistancePolynomialShiftsByTheDistanceChange) {
  // P2 = 0, P1 = 10, P0 = -100 d: undoing at d1 adds 10 d1, applying at d2 subtracts 10 d2.
  const int32_t linear[6] = {0, 0, 0, 10000000, -100000, 0};
  EXPECT_NEAR(recorrect(500.0f, 1.0f, 1.0f, 2.0f, 5.0f, 60, 2, 0, 0, 0.0f, linear), 470.0f, 0.3f);
  EXPECT_NEAR(recorrect(500.0f, 1.0f, 1.0f, 5.0f, 2.0f, 60, 2, 0, 0, 0.0f, linear), 530.0f, 0.3f);
  // A distance not above 0 skips the undoing step.
  EXPECT_NEAR(recorrect(500.0f, 1.0f, 1.0f, 0.0f, 2.0f, 60, 2, 0, 0, 0.0f, linear), 480.0f, 0.3f);
}

TEST(Recorrect, ThereAndBackAgain) {
  const int32_t quadratic[6] = {100, 50, 10000, 9990000, -800, 2000};
  for (int32_t lensMode : {0, 1}) {
    for (float t : {10.0f, 36.5f, 250.0f, 700.0f}) {
      const float there = recorrectTemp(t, 0.95f, 0.7f, 3.0f, 20.0f, 25.0f, 10.0f, 70, 0.98f, 22.0f, lensMode,
                                        120, -40, 30.0f, quadratic[0], quadratic[1], quadratic[2], quadratic[3],
                                        quadratic[4], quadratic[5]);
      const float back = recorrectTemp(there, 0.7f, 0.95f, 20.0f, 3.0f, 10.0f, 25.0f, 70, 0.98f, 22.0f, lensMode,
                                       120, -40, 30.0f, quadratic[0], quadratic[1], quadratic[2], quadratic[3],
                                       quadratic[4], quadratic[5]);
      EXPECT_GT(std::fabs(there - t), 0.5f) << t;
      EXPECT_NEAR(back, t, 1.0f) << "lens " << lensMode << " t " << t;
    }
  }
}

// ---- Grid re-correction on the short table --------------------------------------------

TEST(GridDistance, OneAndAHalfMetresIsTheIdentity) {
  for (int32_t selector : {0, 1, 7}) {
    for (float t : {-40.0f, 0.0f, 36.6f, 500.0f}) {
      EXPECT_EQ(gridDistanceCorrect(t, 1.5f, selector), t);
      EXPECT_EQ(gridDistanceUncorrect(t, selector, 1.5f), t);
      EXPECT_NE(gridDistanceCorrect(t, 1.5000001f, selector), t);
    }
  }
}

TEST(GridDistance, PolynomialsAndTheirInverse) {
  const double at1m = (6.193768e-5 - 2.3364457e-5) * 1e4 + (0.94785833 + 0.030619258) * 100 + (0.77527165 - 0.4832527);
  EXPECT_NEAR(gridDistanceCorrect(100.0f, 1.0f, 0), at1m, 1e-3);
  const double at10m =
      (2.3225373e-4 - 4.6970283e-5) * 1e4 + (0.96914107 + 0.22720976) * 100 - (0.46497512 + 0.34558285);
  EXPECT_NEAR(gridDistanceCorrect(100.0f, 10.0f, 1), at10m, 1e-3);
  EXPECT_EQ(gridDistanceCorrect(100.0f, 10.0f, 1), gridDistanceCorrect(100.0f, 10.0f, 3));
  for (int32_t selector : {0, 1}) {
    for (float d : {0.5f, 3.0f, 10.0f, 30.0f}) {
      for (float t : {-40.0f, 20.0f, 150.0f, 800.0f}) {
        const float corrected = gridDistanceCorrect(t, d, selector);
        EXPECT_NEAR(gridDistanceUncorrect(corrected, selector, d), t, 2e-3f * std::max(1.0f, std::fabs(t)))
            << "selector " << selector << " d " << d << " t " << t;
      }
    }
  }
}

TEST(GridRecorrect, EqualConditionsReturnTheTemperatureUntouched) {
  for (float reflect : {-100.0f, 20.0f, 900.0f}) {
    for (float t : {36.6f, 2000.0f, -300.0f}) {
      float cell = 0.0f;
      EXPECT_EQ(recorrectTempShort(&cell, t, 0.9f, 0.9f, 4.0f, 4.0f, reflect, 0), t);
      EXPECT_EQ(cell, t);
    }
  }
}

TEST(GridRecorrect, DistanceOfOneAndAHalfOnBothSidesOnlyChangesEmissivity) {
  const RadianceTable& s = shortRadianceTable();
  const float t = 120.0f, reflect = 25.0f;
  const int32_t r = s.levelOfTemp(250);
  const int16_t apparent = s.blendTempSmooth(1200, r, 90);
  const float expected = static_cast<float>(s.unblendTempSmooth(int32_t(apparent / 10.0f * 10.0f), r, 80) / 10.0);
  float cell = 0.0f;
  EXPECT_EQ(recorrectTempShort(&cell, t, 0.9f, 0.8f, 1.5f, 1.5f, reflect, 0), expected);
  EXPECT_EQ(cell, expected);
  // Lower emissivity, hotter object behind the same apparent temperature.
  EXPECT_GT(expected, t);
}

TEST(GridRecorrect, NewEmissivityLimits) {
  const float t = 300.0f, reflect = 20.0f;
  float cell = 0.0f;
  // Above 98 % the last step keeps the apparent temperature.
  const float at99 = recorrectTempShort(&cell, t, 0.6f, 0.99f, 1.5f, 1.5f, reflect, 0);
  const float at100 = recorrectTempShort(&cell, t, 0.6f, 1.0f, 1.5f, 1.5f, reflect, 0);
  EXPECT_EQ(at99, at100);
  const RadianceTable& s = shortRadianceTable();
  EXPECT_NEAR(at99, s.blendTempSmooth(3000, s.levelOfTemp(200), 60) / 10.0f, 0.11f);
  EXPECT_LT(at99, t);
  // Below 1 % the result is the table's top.
  EXPECT_EQ(recorrectTempShort(&cell, t, 0.6f, 0.005f, 1.5f, 1.5f, reflect, 0), 850.0f);
  EXPECT_EQ(cell, 850.0f);
}

TEST(GridRecorrect, SaturatesAtTheTableEnds) {
  float cell = 0.0f;
  // Reflected temperatures beyond either end use the end level.
  EXPECT_EQ(recorrectTempShort(&cell, 300.0f, 0.7f, 0.8f, 2.0f, 5.0f, 900.0f, 0),
            recorrectTempShort(&cell, 300.0f, 0.7f, 0.8f, 2.0f, 5.0f, 860.0f, 0));
  EXPECT_EQ(recorrectTempShort(&cell, 300.0f, 0.7f, 0.8f, 2.0f, 5.0f, -50.0f, 1),
            recorrectTempShort(&cell, 300.0f, 0.7f, 0.8f, 2.0f, 5.0f, -60.0f, 1));
  // So do object temperatures.
  EXPECT_EQ(recorrectTempShort(&cell, 870.0f, 0.7f, 0.8f, 2.0f, 5.0f, 20.0f, 0),
            recorrectTempShort(&cell, 1200.0f, 0.7f, 0.8f, 2.0f, 5.0f, 20.0f, 0));
}

TEST(GridRecorrect, ThereAndBackAgain) {
  for (int32_t selector : {0, 1}) {
    for (float t : {-10.0f, 36.6f, 150.0f, 300.0f}) {
      float cell = 0.0f;
      const float there = recorrectTempShort(&cell, t, 0.95f, 0.75f, 2.0f, 8.0f, 23.0f, selector);
      const float back = recorrectTempShort(&cell, there, 0.75f, 0.95f, 8.0f, 2.0f, 23.0f, selector);
      EXPECT_GT(std::fabs(there - t), 0.2f) << t;
      EXPECT_NEAR(back, t, 0.6f) << "selector " << selector << " t " << t;
    }
  }
}

}  // namespace
