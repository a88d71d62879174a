#include "model_fixture.h"

#include "model/fillet.h"
#include "model/geometry.h"

#include <cmath>

namespace {
using namespace model;
using modeltest::step_of;

class Fillet : public modeltest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        settings::curveStepRad = step_of(4);
    }
    void corner(XY a, XY b, XY c, double radius) {
        filletPrev = a;
        filletCorner = b;
        filletNext = c;
        settings::filletRadius = radius;
        filletArc.clear();
    }
};

// Signed sweep (degrees) from one arc point to the next, seen from the centre.
double turn(XY o, XY p, XY q) {
    const double a = std::atan2(p.y - o.y, p.x - o.x), b = std::atan2(q.y - o.y, q.x - o.x);
    double d = (b - a) * 180 / M_PI;
    while (d > 180) d -= 360;
    while (d < -180) d += 360;
    return d;
}

TEST_F(Fillet, RightAngleCornerGivesTheQuarterArc) {
    corner({-10, 0}, {0, 0}, {0, 10}, 2);
    EXPECT_FALSE(make_fillet(settings::filletRadius, settings::curveStepRad));
    EXPECT_EQ(settings::filletRadius, 2);
    ASSERT_EQ(filletArc.size(), 24u) << "23 pieces of a 90 degree sweep at 4 degrees";
    EXPECT_EQ(filletArc.front().x, 0);
    EXPECT_EQ(filletArc.front().y, 2);
    EXPECT_EQ(filletArc.back().x, -2);
    EXPECT_EQ(filletArc.back().y, 0);
    for (const XY& p : filletArc) EXPECT_NEAR(std::hypot(p.x + 2, p.y - 2), 2, 0.01);
    // Half way (-45 degrees about the centre) falls between points 12 and 13.
    EXPECT_NEAR((filletArc[11].x + filletArc[12].x) / 2, -0.59, 0.01);
    EXPECT_NEAR((filletArc[11].y + filletArc[12].y) / 2, 0.59, 0.01);
}

TEST_F(Fillet, TheQuarterArcPassesTheWorkedExamplesPoint) {
    // At a 90 degree curve step the sweep of -90 degrees is cut in two, so the
    // middle point lies at -45 degrees about the centre (-2, 2):
    // (-2 + sqrt 2, 2 - sqrt 2) = (-0.5858, 0.5858), kept as (-0.59, 0.59).
    settings::curveStepRad = step_of(90);
    corner({-10, 0}, {0, 0}, {0, 10}, 2);
    make_fillet(settings::filletRadius, settings::curveStepRad);
    const PointList expected = {{0, 2}, {-0.59, 0.59}, {-2, 0}};
    ASSERT_EQ(filletArc.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(filletArc[i].x, expected[i].x) << "point " << i;
        EXPECT_EQ(filletArc[i].y, expected[i].y) << "point " << i;
    }
}

TEST_F(Fillet, ARadiusTooLargeForTheShorterSegmentIsLowered) {
    struct Case { const char* what; XY a, b, c; double radius, used; XY first, last, centre; };
    const Case cases[] = {
        {"both 10 long", {-10, 0}, {0, 0}, {0, 10}, 20, 10, {0, 10}, {-10, 0}, {-10, 10}},
        {"3 and 10 long", {-3, 0}, {0, 0}, {0, 10}, 5, 3, {0, 3}, {-3, 0}, {-3, 3}},
        {"fits", {-10, 0}, {0, 0}, {0, 10}, 10, 10, {0, 10}, {-10, 0}, {-10, 10}},
    };
    for (const Case& c : cases) {
        corner(c.a, c.b, c.c, c.radius);
        EXPECT_FALSE(make_fillet(settings::filletRadius, settings::curveStepRad)) << c.what;
        EXPECT_NEAR(settings::filletRadius, c.used, 1e-12) << c.what;
        ASSERT_FALSE(filletArc.empty()) << c.what;
        EXPECT_NEAR(filletArc.front().x, c.first.x, 0.005) << c.what;
        EXPECT_NEAR(filletArc.front().y, c.first.y, 0.005) << c.what;
        EXPECT_NEAR(filletArc.back().x, c.last.x, 0.005) << c.what;
        EXPECT_NEAR(filletArc.back().y, c.last.y, 0.005) << c.what;
        for (const XY& p : filletArc)
            EXPECT_NEAR(std::hypot(p.x - c.centre.x, p.y - c.centre.y), c.used, 0.01) << c.what;
    }
}

TEST_F(Fillet, TheSweepIsClockwiseAndTheShorterWay) {
    struct Case { const char* what; XY a, b, c; double sweep; };
    const double s3 = std::sqrt(3.0);
    const Case cases[] = {
        {"90 degree corner", {-10, 0}, {0, 0}, {0, 10}, -90},
        {"the same corner cut the other way", {0, 10}, {0, 0}, {-10, 0}, -90},
        {"120 degree corner", {-10, 0}, {0, 0}, {5, 5 * s3}, -60},
        {"60 degree corner", {-10, 0}, {0, 0}, {-5, 5 * s3}, -120},
        {"corner pointing down", {10, 10}, {0, 0}, {-10, 10}, -90},
    };
    for (const Case& c : cases) {
        corner(c.a, c.b, c.c, 5);
        make_fillet(settings::filletRadius, settings::curveStepRad);
        ASSERT_GE(filletArc.size(), 3u) << c.what;
        // Recover the centre from three arc points and add up the turns.
        const XY p = filletArc.front(), q = filletArc[filletArc.size() / 2], r = filletArc.back();
        const double d = 2 * (p.x * (q.y - r.y) + q.x * (r.y - p.y) + r.x * (p.y - q.y));
        const double ux = ((p.x * p.x + p.y * p.y) * (q.y - r.y) + (q.x * q.x + q.y * q.y) * (r.y - p.y) +
                           (r.x * r.x + r.y * r.y) * (p.y - q.y)) / d;
        const double uy = ((p.x * p.x + p.y * p.y) * (r.x - q.x) + (q.x * q.x + q.y * q.y) * (p.x - r.x) +
                           (r.x * r.x + r.y * r.y) * (q.x - p.x)) / d;
        double total = 0;
        for (size_t i = 1; i < filletArc.size(); ++i) {
            const double step = turn({ux, uy}, filletArc[i - 1], filletArc[i]);
            EXPECT_LT(step, 0) << c.what << ", piece " << i;
            total += step;
        }
        EXPECT_NEAR(total, c.sweep, 0.5) << c.what;
    }
}

TEST_F(Fillet, RefusalsGiveTheirBoxInOrderAndLeaveTheArcAlone) {
    struct Case { const char* what; XY a, b, c; double radius, radiusAfter; };
    const Case cases[] = {
        {"radius 0", {-10, 0}, {0, 0}, {0, 10}, 0, 0},
        {"folded back (k = 0)", {-10, 0}, {0, 0}, {-5, 0}, 5, 5},
        {"corner on its previous point: clamped to 0, then t = 0", {0, 0}, {0, 0}, {0, 10}, 5, 0},
        {"corner on its next point: clamped to 0, then t = 0", {0, -10}, {0, 0}, {0, 0}, 5, 0},
        {"negative radius, first segment empty (L1 = 0)", {0, 0}, {0, 0}, {0, 10}, -5, -5},
        {"negative radius, second segment empty (L2 = 0)", {0, -10}, {0, 0}, {0, 0}, -5, -5},
        {"collinear (|w| = 0)", {-10, 0}, {0, 0}, {10, 0}, 5, 5},
    };
    for (const Case& c : cases) {
        corner(c.a, c.b, c.c, c.radius);
        filletArc = {{123, 456}};
        const auto refusal = make_fillet(settings::filletRadius, settings::curveStepRad);
        ASSERT_TRUE(refusal) << c.what;
        EXPECT_EQ(refusal->text, "IT IS NOT POSSIBLE TO CREATE FILLET AT THE GIVEN POSITION");
        EXPECT_EQ(refusal->title, "FAULT ACTION");
        EXPECT_EQ(refusal->style, 0x2010);
        ASSERT_EQ(filletArc.size(), 1u) << c.what;
        EXPECT_EQ(filletArc[0].x, 123) << c.what;
        EXPECT_EQ(settings::filletRadius, c.radiusAfter) << c.what;
    }
}

}  // namespace
