// The registration: point normalisation, the singular value decomposition,
// the fitted transform, the target box and the source positions.

#include "affine.h"
#include "fusion.h"
#include "pointsets.h"
#include "registration.h"
#include "svd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace imageblend;

namespace {

bool isZero(const Matrix3 &m)
{
    for (const auto &row : m)
        for (double v : row)
            if (v != 0.0)
                return false;
    return true;
}

const RegistrationPointSet kInfrared = pointSet({{10, 12}, {50, 15}, {30, 40}});

} // namespace

TEST(Normalise, CentredWithRootMeanSquareDistanceOfRootTwo)
{
    NormalisedSet n;
    ASSERT_TRUE(normalise(pointSet({{0, 0}, {4, 0}, {0, 4}, {4, 4}}), n));
    // Centroid (2, 2), every distance 2 x root 2: scale 1 / 2.
    EXPECT_DOUBLE_EQ(n.points[0][0], -1.0);
    EXPECT_DOUBLE_EQ(n.points[3][1], 1.0);
    EXPECT_DOUBLE_EQ(n.denormalise[0][0], 2.0);
    EXPECT_DOUBLE_EQ(n.denormalise[2][0], 2.0);
    EXPECT_DOUBLE_EQ(n.denormalise[2][1], 2.0);
    EXPECT_EQ(n.points[4][0], 0.0);

    for (int count : {0, 2, 11, -1}) {
        RegistrationPointSet bad = pointSet({{0, 0}, {4, 0}, {0, 4}});
        bad.count = count;
        EXPECT_FALSE(normalise(bad, n)) << count;
    }
    EXPECT_FALSE(normalise(pointSet({{7, 7}, {7, 7}, {7, 7}}), n));
}

TEST(Svd, SingularValuesAndRank)
{
    const Svd3 d = decompose({{3, 0, 0}, {0, 0, 2}, {0, 1, 0}, {0, 0, 0}});
    std::array<double, 3> s = d.singular;
    std::sort(s.begin(), s.end());
    EXPECT_NEAR(s[0], 1.0, 1e-12);
    EXPECT_NEAR(s[1], 2.0, 1e-12);
    EXPECT_NEAR(s[2], 3.0, 1e-12);
    EXPECT_EQ(numericalRank(d, 4), 3);

    // A V has orthogonal columns of the singular values' lengths.
    const Rows3 a = {{1, 2, 1}, {0.5, -1, 1}, {3, 0.25, 1}, {-2, 4, 1}, {0, 0, 1}};
    const Svd3 e = decompose(a);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double dot = 0.0;
            for (const auto &row : a) {
                double ci = 0.0, cj = 0.0;
                for (int k = 0; k < 3; ++k) {
                    ci += row[size_t(k)] * e.v[size_t(k)][size_t(i)];
                    cj += row[size_t(k)] * e.v[size_t(k)][size_t(j)];
                }
                dot += ci * cj;
            }
            EXPECT_NEAR(dot, i == j ? e.singular[size_t(i)] * e.singular[size_t(i)] : 0.0, 1e-9);
        }

    // Points on a slanted line through the centre, with two (0, 0, 1) rows.
    EXPECT_EQ(numericalRank(decompose({{-0.7, -1.3, 1},
                                       {0.1, 0.1857142857142857, 1},
                                       {0.6, 1.1142857142857143, 1},
                                       {0, 0, 1},
                                       {0, 0, 1}}),
                            5),
              2);
    // NaN ends the sweeps.
    const Svd3 nan = decompose({{NAN, 0, 1}, {0, 1, 1}, {1, 0, 1}});
    EXPECT_TRUE(std::isnan(nan.singular[0]) || std::isnan(nan.singular[1]) || std::isnan(nan.singular[2]));
}

TEST(VisibleToInfrared, ShiftAndScaleAreRecovered)
{
    struct Case
    {
        double scale, dx, dy;
    };
    for (const Case &c : {Case {1.0, 20.0, 15.0}, Case {2.0, -3.5, 7.25}, Case {0.75, 100.0, 0.0}}) {
        const Matrix3 h = visibleToInfrared(moved(kInfrared, c.scale, c.dx, c.dy), kInfrared);
        // visible = scale x infrared + d, so infrared = (visible - d) / scale.
        EXPECT_NEAR(h[0][0], 1.0 / c.scale, 1e-9);
        EXPECT_NEAR(h[1][1], 1.0 / c.scale, 1e-9);
        EXPECT_NEAR(h[0][1], 0.0, 1e-9);
        EXPECT_NEAR(h[1][0], 0.0, 1e-9);
        EXPECT_NEAR(h[2][0], -c.dx / c.scale, 1e-9);
        EXPECT_NEAR(h[2][1], -c.dy / c.scale, 1e-9);
        EXPECT_EQ(h[2][2], 1.0);
    }
}

TEST(VisibleToInfrared, OnlyTheFirstCountVisiblePointsCount)
{
    RegistrationPointSet visible = moved(kInfrared, 1.0, 5.0, 6.0);
    visible.points[3][0] = 9999.0;
    visible.points[9][1] = -9999.0;
    const Matrix3 h = visibleToInfrared(visible, kInfrared);
    EXPECT_NEAR(h[2][0], -5.0, 1e-9);
    EXPECT_NEAR(h[2][1], -6.0, 1e-9);
}

TEST(VisibleToInfrared, SetsThatFixNoMappingGiveZero)
{
    const RegistrationPointSet line = pointSet({{10, 10}, {20, 17}, {40, 31}}); // slope 0.7
    const RegistrationPointSet flat = pointSet({{10, 10}, {20, 10}, {40, 10}});
    const RegistrationPointSet spot = pointSet({{12, 9}, {12, 9}, {12, 9}});
    RegistrationPointSet two = kInfrared;
    two.count = 2;
    RegistrationPointSet eleven = kInfrared;
    eleven.count = 11;
    const RegistrationPointSet good = moved(kInfrared, 1.0, 3.0, 4.0);
    struct Case
    {
        const char *name;
        RegistrationPointSet visible, infrared;
    };
    const Case cases[] = {
        {"slanted infrared line", good, line}, {"slanted visible line", line, kInfrared},
        {"flat infrared line", good, flat},    {"one infrared spot", good, spot},
        {"one visible spot", spot, kInfrared}, {"two points", two, kInfrared},
        {"eleven points", good, eleven},
    };
    for (const Case &c : cases)
        EXPECT_TRUE(isZero(visibleToInfrared(c.visible, c.infrared))) << c.name;
}

TEST(TargetBox, NearestOfCornersPlusHalfWithinTheGrid)
{
    // Zero transform: every corner at (0, 0), box 1..1, empty.
    const Box none = targetBox(Matrix3 {}, 100, 80, 64, 48);
    EXPECT_EQ(none.xFrom, 1);
    EXPECT_EQ(none.xTo, 1);
    EXPECT_EQ(none.yFrom, 1);
    EXPECT_EQ(none.yTo, 1);

    // Shift by (-20, -15): corners x -20..79, y -15..64 -> from nearest(-19.5)
    // = -20 -> 0, to nearest(79.5) = 80 -> 64 (halves away from zero).
    const Matrix3 shift {{{1, 0, 0}, {0, 1, 0}, {-20, -15, 1}}};
    Box b = targetBox(shift, 100, 80, 64, 48);
    EXPECT_EQ(b.xFrom, 0);
    EXPECT_EQ(b.xTo, 64);
    EXPECT_EQ(b.yFrom, 0);
    EXPECT_EQ(b.yTo, 48);

    // A small visible picture inside: corners 10..39 by 12..31 -> 11..40 by 13..32.
    const Matrix3 inside {{{1, 0, 0}, {0, 1, 0}, {10, 12, 1}}};
    b = targetBox(inside, 30, 20, 64, 48);
    EXPECT_EQ(b.xFrom, 11);
    EXPECT_EQ(b.xTo, 40);
    EXPECT_EQ(b.yFrom, 13);
    EXPECT_EQ(b.yTo, 32);

    // Far off the grid: limits applied before the conversion.
    const Matrix3 far {{{1e12, 0, 0}, {0, 1e12, 0}, {-5e15, 3e15, 1}}};
    b = targetBox(far, 100, 80, 64, 48);
    EXPECT_GE(b.xFrom, b.xTo);
}

TEST(SourceMap, TranslationSnapsLinearPartDoesNot)
{
    // visible = 1.5 x infrared + (10.4, 5.6): translation of the inverse
    // mapping is (10.4, 5.6), snapped to (10, 6).
    const Matrix3 h = visibleToInfrared(moved(kInfrared, 1.5, 10.4, 5.6), kInfrared);
    const SourceMap map(h);
    EXPECT_NEAR(map.snapX, 10.0, 0.0);
    EXPECT_NEAR(map.snapY, 6.0, 0.0);
    EXPECT_NEAR(map.xs(7, 3), 1.5 * 7 + 10.0, 1e-9);
    EXPECT_NEAR(map.ys(7, 3), 1.5 * 3 + 6.0, 1e-9);
}

TEST(RegisteredLuminance, BilinearWithTheLastColumnAndRowRepeated)
{
    // visible = 1.51 x infrared + 0.6 on a 100 x 82 picture of Y = x + y whose
    // last column is 250. The translation snaps to 1, so infrared column 65
    // samples visible column 99.15 and row 53 samples row 81.03: their right
    // and lower neighbours are the last column and row themselves (not the
    // next row's first pixels, nor pixels beyond the picture).
    std::vector<uint8_t> visibleY(100 * 82);
    for (int y = 0; y < 82; ++y)
        for (int x = 0; x < 100; ++x)
            visibleY[size_t(y * 100 + x)] = uint8_t(x == 99 ? 250 : x + y);
    const Matrix3 h = visibleToInfrared(moved(kInfrared, 1.51, 0.6, 0.6), kInfrared);
    const std::vector<uint8_t> layer = registeredLuminance(visibleY, 100, 82, h, 67, 60);
    const auto at = [&](int x, int y) { return int(layer[size_t(y * 67 + x)]); };
    EXPECT_GE(at(65, 40), 249);
    EXPECT_GE(at(65, 53), 249);
    EXPECT_EQ(at(30, 53), 127); // (46.3, 81.03): 46 + 81 + 0.3
    EXPECT_EQ(at(66, 40), 0); // beyond the box
    // Inside: (2.51, 2.51) -> 5.02, (5.53, 2.51) -> 8.04, truncated.
    EXPECT_EQ(at(1, 1), 5);
    EXPECT_EQ(at(3, 1), 8);
}
