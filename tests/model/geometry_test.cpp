#include "model/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
using namespace model;

TEST(AngleConstants, TwoPisKeptApart) {
    EXPECT_EQ(piValue, 3.141592653589793);
    EXPECT_EQ(piValue, M_PI);
    EXPECT_EQ(piShort, 3.1415926536);
    EXPECT_NE(piShort, piValue);
    EXPECT_NEAR(piShort - piValue, 1.02e-11, 1e-13);
    EXPECT_EQ(halfPi, piValue / 2);
    EXPECT_EQ(twoPi, 6.283185307179586);
    EXPECT_EQ(radPerDeg, 0.017453292519943295);
}

TEST(AngleConstants, EachRoutineUsesItsOwnPi) {
    // The arc tangent and segment angles use the nearest double ...
    EXPECT_EQ(atan2_seq(0, -1), piValue);
    EXPECT_EQ(segment_angle(0, 0, -1, 0), 180.0);
    // ... the polar conversion the ten-decimal value.
    EXPECT_EQ(xy_to_polar({-2, 0}).a, piShort);
    EXPECT_EQ(xy_to_polar({-1, -1}).a, std::atan(1.0) - piShort);
}

TEST(Geometry, MagnitudeAndSign) {
    struct Case { double x, magnitude, sign; };
    const Case cases[] = {{0, 0, 1}, {-0.5, 0.5, -1}, {3, 3, 1}, {-0.0, 0, 1}, {-1e-300, 1e-300, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(magnitude_of(c.x), c.magnitude) << c.x;
        EXPECT_EQ(sign_of(c.x), c.sign) << c.x;
    }
}

TEST(Geometry, Atan2SeqByQuadrant) {
    struct Case { double y, x, expected; };
    const Case cases[] = {
        {0, 0, 0},
        {1, 0, halfPi},
        {-1, 0, -halfPi},
        {0, -1, piValue},           // y = 0 counts as y >= 0
        {-1, -1, -3 * piValue / 4},
        {1, -1, 3 * piValue / 4},
        {1, 1, piValue / 4},
        {-1, 1, -piValue / 4},
        {0, 5, 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(atan2_seq(c.y, c.x), c.expected) << c.y << ", " << c.x;
}

TEST(Geometry, PolarConversions) {
    struct ToPolar { XY p; double r, a; };
    const ToPolar toPolar[] = {
        {{0, 0}, 0, halfPi},  // no direction gets +halfPi
        {{-2, 0}, 2, piShort},
        {{0, -3}, 3, -halfPi},
        {{3, 4}, 5, std::atan(4.0 / 3.0)},
    };
    for (const ToPolar& c : toPolar) {
        const Polar q = xy_to_polar(c.p);
        EXPECT_EQ(q.r, c.r) << c.p.x << ", " << c.p.y;
        EXPECT_EQ(q.a, c.a) << c.p.x << ", " << c.p.y;
    }

    struct ToXY { Polar q; XY expected; };
    const ToXY toXY[] = {{{2, 0}, {2, 0}}, {{-2, 0}, {-2, 0}}, {{2, halfPi}, {0, 2}}, {{1, piValue}, {-1, 0}}};
    for (const ToXY& c : toXY) {
        const XY p = polar_to_xy(c.q);
        EXPECT_NEAR(p.x, c.expected.x, 1e-15) << c.q.r << ", " << c.q.a;
        EXPECT_NEAR(p.y, c.expected.y, 1e-15) << c.q.r << ", " << c.q.a;
    }
}

TEST(Geometry, Hypot) {
    EXPECT_EQ(model::hypot(3, 4), 5);
    EXPECT_EQ(model::hypot(0, 0), 0);
    EXPECT_EQ(model::hypot(-6, 8), 10);
}

TEST(Geometry, SegmentAngleInDegrees) {
    struct Case { double x1, y1, x2, y2, expected; };
    const Case cases[] = {
        {0, 0, 0, 0, 0},   {0, 0, -1, 0, 180}, {0, 0, 0, -1, 270}, {0, 0, 1, -1, 315},
        {0, 0, 1, 1, 45},  {0, 0, 0, 1, 90},   {5, 5, 6, 5, 0},    {10, 10, 9, 11, 135},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(segment_angle(c.x1, c.y1, c.x2, c.y2), c.expected)
            << "(" << c.x1 << ", " << c.y1 << ") to (" << c.x2 << ", " << c.y2 << ")";
}

TEST(Geometry, SegmentAngleAHairBelowTheXAxisIs360) {
    const double a = segment_angle(0, 0, 1, -1e-20);
    EXPECT_EQ(a, 360.0);
    EXPECT_GE(segment_angle(0, 0, 1, -1e-10), 359.99);
    EXPECT_LT(segment_angle(0, 0, 1, -1e-10), 360.0);
}

}  // namespace
