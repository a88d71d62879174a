/*
 * Tests that mirror_points reflects each point across the line through two given points, and that
 * rotate_points turns points about a centre by an angle in radians, counter-clockwise when
 * positive. Table-driven cases cover axis-parallel, diagonal and falling lines, coinciding points,
 * empty lists and a point on the line. A shared helper compares the returned list with the
 * expected one point by point within each case's tolerance. The last test pins the small error
 * that the short pi constant leaves in a rotated point.
 */
#include "model/transform.h"

#include "model/geometry.h"

#include <gtest/gtest.h>

namespace {
using namespace model;

// The size is checked with ASSERT so that a length mismatch leaves the helper before it indexes
// past the shorter list; each failure names the case and the point's index.
void expect_points(const PointList& got, const PointList& expected, double tolerance, const char* what) {
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, expected[i].x, tolerance) << what << ", point " << i;
        EXPECT_NEAR(got[i].y, expected[i].y, tolerance) << what << ", point " << i;
    }
}

TEST(Mirror, InLinesThroughTwoPoints) {
    struct Case { const char* what; XY p1, p2; PointList in, out; double tolerance; };
    // A tolerance of 0 demands exact results. Across y = x, (1, 0) goes to (0, 1); across x + y =
    // 10, (0, 0) and (10, 10) swap; coinciding points define no line and leave every point where
    // it was.
    const Case cases[] = {
        {"vertical line", {5, 0}, {5, 10}, {{7, 3}}, {{3, 3}}, 0},
        {"horizontal line", {0, 2}, {9, 2}, {{1, 5}}, {{1, -1}}, 0},
        {"diagonal", {0, 0}, {10, 10}, {{1, 0}}, {{0, 1}}, 1e-9},
        {"diagonal, point on the line", {0, 0}, {10, 10}, {{4, 4}}, {{4, 4}}, 1e-9},
        {"falling line", {0, 10}, {10, 0}, {{0, 0}, {10, 10}}, {{10, 10}, {0, 0}}, 1e-8},
        {"coinciding points", {3, 3}, {3, 3}, {{1, 2}, {7, 8}}, {{1, 2}, {7, 8}}, 0},
        {"empty list", {0, 0}, {1, 2}, {}, {}, 0},
    };
    for (const Case& c : cases) expect_points(mirror_points(c.p1, c.p2, c.in), c.out, c.tolerance, c.what);
}

TEST(Mirror, AxisParallelLinesAreExact) {
    // The line is x = 0.1, so the image of x 0.3 must be bit-equal to 2 * 0.1 - 0.3 as double
    // arithmetic computes it, and y must be unchanged.
    const PointList got = mirror_points({0.1, 0}, {0.1, 7}, {{0.3, 0.7}});
    EXPECT_EQ(got[0].x, 2 * 0.1 - 0.3);
    EXPECT_EQ(got[0].y, 0.7);
}

TEST(Rotate, AboutACentre) {
    struct Case { const char* what; XY centre; double angle; PointList in, out; };
    // Half turn about (1, 1): (3, 1) lies 2 right of the centre and goes to (-1, 1); (1, 4) lies 3
    // above it and goes to (1, -2). A negative angle turns clockwise, taking (0, 5) to (5, 0).
    const Case cases[] = {
        {"quarter turn", {0, 0}, halfPi, {{10, 0}}, {{0, 10}}},
        {"centre stays", {2, 3}, 1.234, {{2, 3}}, {{2, 3}}},
        {"half turn about a point", {1, 1}, piValue, {{3, 1}, {1, 4}}, {{-1, 1}, {1, -2}}},
        {"clockwise", {0, 0}, -halfPi, {{0, 5}}, {{5, 0}}},
        {"empty list", {0, 0}, 1, {}, {}},
    };
    for (const Case& c : cases) expect_points(rotate_points(c.centre, c.angle, c.in), c.out, 1e-9, c.what);
}

TEST(Rotate, NegativeXInheritsTheShortPi) {
    // (-10, 0) has the polar angle piShort, so a turn by -piValue leaves it a
    // few 1e-10 mm off the X axis instead of on it.
    const PointList got = rotate_points({0, 0}, -piValue, {{-10, 0}});
    EXPECT_NEAR(got[0].x, 10, 1e-12);
    // The y result must be the residue itself, 10 times the difference of the two constants within
    // 1e-15, and the next check proves it is not rounded to zero.
    EXPECT_NEAR(got[0].y, 10 * (piShort - piValue), 1e-15);
    EXPECT_NE(got[0].y, 0);
}

}  // namespace
