#include "model_fixture.h"

#include "model/spline.h"

#include <cmath>
#include <limits>

namespace {
using namespace model;

class Splines : public modeltest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        settings::curveAngle = 4;
    }
};

// Reference: the Bezier curve of the control points at t, by repeated linear
// interpolation (no binomials, no powers).
ControlPoint de_casteljau(ControlPoints p, double t) {
    for (size_t level = p.size() - 1; level > 0; --level)
        for (size_t i = 0; i < level; ++i) {
            p[i].x = (1 - t) * p[i].x + t * p[i + 1].x;
            p[i].y = (1 - t) * p[i].y + t * p[i + 1].y;
        }
    return p[0];
}

// A wavy, reproducible control polygon of n points in 0..100.
ControlPoints wavy(int n) {
    ControlPoints p;
    for (int i = 0; i < n; ++i)
        p.push_back({100.0 * i / (n - 1), 50 + 40 * std::sin(i * 0.7) * std::cos(i * 0.13), 0});
    return p;
}

TEST_F(Splines, FewerThanThreeControlPointsComeBackUnchanged) {
    const ControlPoints one = {{3, 4, 2}};
    const ControlPoints two = {{3, 4, 1}, {5, 6, 2}};
    for (const ControlPoints& p : {one, two}) {
        const ControlPoints r = spline_points(p, settings::curveAngle);
        ASSERT_EQ(r.size(), p.size());
        for (size_t i = 0; i < p.size(); ++i) {
            EXPECT_EQ(r[i].x, p[i].x);
            EXPECT_EQ(r[i].y, p[i].y);
            EXPECT_EQ(r[i].mark, p[i].mark);
        }
    }
    EXPECT_TRUE(spline_points({}, settings::curveAngle).empty());
}

TEST_F(Splines, CurvePointCountFollowsTheCurveAngle) {
    struct Case { double angle; size_t points; };
    const Case cases[] = {{4, 91}, {0.5, 721}, {135, 3}, {7, 52}, {90, 5}, {360, 2}};
    const ControlPoints three = {{0, 0, 0}, {10, 10, 0}, {20, 0, 0}};
    const ControlPoints four = {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}};
    const ControlPoints six = wavy(6);
    for (const Case& c : cases) {
        settings::curveAngle = c.angle;
        for (const ControlPoints* p : {&three, &four, &six}) {
            const ControlPoints r = spline_points(*p, settings::curveAngle);
            ASSERT_EQ(r.size(), c.points) << "angle " << c.angle << ", " << p->size() << " control points";
            EXPECT_EQ(r.front().x, p->front().x);
            EXPECT_EQ(r.front().y, p->front().y);
            EXPECT_EQ(r.back().x, p->back().x);
            EXPECT_EQ(r.back().y, p->back().y);
        }
        EXPECT_EQ(powerTable.size(), c.points);
    }
}

TEST_F(Splines, AtACurveAngleOf135TheMiddlePointIsTheOneAtAHalf) {
    // S = 2.666..., N = 2: the first control point, the point at t = 0.5 from
    // the table's middle row, the last control point.
    settings::curveAngle = 135;
    struct Case { const char* what; ControlPoints p; ControlPoint middle; };
    const Case cases[] = {
        {"three points", {{0, 0, 0}, {10, 10, 0}, {20, 0, 0}}, {10, 7.5, 0}},
        {"four points", {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}}, {5, 7.5, 0}},
    };
    for (const Case& c : cases) {
        const ControlPoints r = spline_points(c.p, settings::curveAngle);
        ASSERT_EQ(r.size(), 3u) << c.what;
        EXPECT_EQ(r[0].x, c.p.front().x) << c.what;
        EXPECT_EQ(r[0].y, c.p.front().y) << c.what;
        EXPECT_EQ(r[1].x, c.middle.x) << c.what;
        EXPECT_EQ(r[1].y, c.middle.y) << c.what;
        EXPECT_EQ(r[2].x, c.p.back().x) << c.what;
        EXPECT_EQ(r[2].y, c.p.back().y) << c.what;
    }
}

TEST_F(Splines, PowerTableRunsFromZeroToOne) {
    power_table(51.43);
    ASSERT_EQ(powerTable.size(), 52u);
    EXPECT_EQ(powerTable.front()[0], 0);
    EXPECT_EQ(powerTable.front()[2], 0);
    EXPECT_EQ(powerTable.back()[0], 1);
    EXPECT_EQ(powerTable.back()[1], 1);
    EXPECT_EQ(powerTable.back()[2], 1);
    EXPECT_DOUBLE_EQ(powerTable[17][0], 17.0 / 51);
    EXPECT_DOUBLE_EQ(powerTable[17][2], std::pow(17.0 / 51, 3));
}

TEST_F(Splines, ThreePointsGiveTheCubicWithTheMiddlePointTwice) {
    const ControlPoints r = spline_points({{0, 0, 1}, {10, 10, 1}, {20, 0, 1}}, settings::curveAngle);
    ASSERT_EQ(r.size(), 91u);
    EXPECT_EQ(r[45].x, 10);
    EXPECT_EQ(r[45].y, 7.5) << "not the quadratic curve's 5";
    EXPECT_EQ(r.front().mark, 0) << "three and four points start on a new pair";
    for (int k : {10, 30, 70}) {
        const double t = k / 90.0;
        EXPECT_NEAR(r[k].y, 3 * t * (1 - t) * 10, 1e-12) << k;
    }
}

TEST_F(Splines, FourPointsGiveTheCubicBezier) {
    const ControlPoints p = {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}};
    const ControlPoints r = spline_points(p, settings::curveAngle);
    ASSERT_EQ(r.size(), 91u);
    EXPECT_EQ(r[45].x, 5);
    EXPECT_EQ(r[45].y, 7.5);
    for (int k : {1, 20, 89}) {
        const ControlPoint ref = de_casteljau(p, k / 90.0);
        EXPECT_NEAR(r[k].x, ref.x, 1e-12) << k;
        EXPECT_NEAR(r[k].y, ref.y, 1e-12) << k;
    }
}

TEST_F(Splines, FiveOrMorePointsGiveTheBezierOfTheirDegree) {
    ControlPoints line;
    for (int i = 0; i < 5; ++i) line.push_back({10.0 * i, 0, 0});
    line.front().mark = 2;
    const ControlPoints r = spline_points(line, settings::curveAngle);
    ASSERT_EQ(r.size(), 91u);
    for (const ControlPoint& c : r) EXPECT_EQ(c.y, 0);
    EXPECT_NEAR(r[45].x, 20, 1e-12);
    EXPECT_EQ(r.front().mark, 2) << "the first control point itself, mark and all";

    for (int n : {5, 6, 9, 20, 60, 120}) {
        const ControlPoints p = wavy(n);
        const ControlPoints curve = spline_points(p, settings::curveAngle);
        for (int k = 1; k < 90; k += 8) {
            const ControlPoint ref = de_casteljau(p, k / 90.0);
            EXPECT_NEAR(curve[k].x, ref.x, 1e-10) << n << " points, k " << k;
            EXPECT_NEAR(curve[k].y, ref.y, 1e-10) << n << " points, k " << k;
        }
    }
}

TEST_F(Splines, BelowTheFactorialLimitTheWeightsAreTheFactorialOnesBitForBit) {
    // The weights C(d, m) = d! / (m! (d - m)!) with the low powers from the
    // table, written out plainly; large control polygons take another route to
    // the same weights, small ones must not change at all.
    for (int n : {5, 8, 12, 30, 171}) {
        const ControlPoints p = wavy(n);
        const ControlPoints r = spline_points(p, settings::curveAngle);
        const int d = n - 1;
        for (int k = 2; k <= 90; k += 7) {
            const double t = (k - 1) / 90.0;
            double x = 0, y = 0;
            for (int m = 0; m <= d; ++m) {
                double w = factorial(d) / (factorial(m) * factorial(d - m));
                if (m > 0) w = w * (m > 3 ? std::pow(t, m) : powerTable[k - 1][m - 1]);
                if (m < d) w = w * (d - m > 3 ? std::pow(1 - t, d - m) : powerTable[90 - k + 1][d - m - 1]);
                x = x + w * p[m].x;
                y = y + w * p[m].y;
            }
            EXPECT_EQ(r[k - 1].x, x) << n << " points, k " << k;
            EXPECT_EQ(r[k - 1].y, y) << n << " points, k " << k;
        }
    }
}

TEST_F(Splines, AFractionalStepCountUsesTheComputedParameter) {
    settings::curveAngle = 135;  // S = 2.666..., N = 2
    const ControlPoints p = wavy(6);
    const ControlPoints r = spline_points(p, settings::curveAngle);
    ASSERT_EQ(r.size(), 3u);
    // The middle point lies at t = 1 / S, with the table's 1 - t taken from
    // row trunc(S - 2 + 2) = 2, i.e. 0.5, for the low powers.
    const double t = 1 / (360.0 / 135);
    double x = 0;
    const double C[] = {1, 5, 10, 10, 5, 1};
    for (int m = 0; m <= 5; ++m) {
        const int e = 5 - m;
        double w = C[m];
        if (m > 0) w *= m > 3 ? std::pow(t, m) : std::pow(0.5, m);
        if (e > 0) w *= e > 3 ? std::pow(1 - t, e) : std::pow(0.5, e);
        x += w * p[m].x;
    }
    EXPECT_NEAR(r[1].x, x, 1e-12);
}

TEST_F(Splines, ManyControlPointsStayFiniteAndOnTheCurve) {
    // 170 is the last degree whose factorial fits in a double.
    for (int n : {171, 172, 200, 400, 1200}) {
        const ControlPoints p = wavy(n);
        const ControlPoints curve = spline_points(p, settings::curveAngle);
        ASSERT_EQ(curve.size(), 91u) << n;
        for (const ControlPoint& c : curve) {
            ASSERT_TRUE(std::isfinite(c.x) && std::isfinite(c.y)) << n << " control points";
        }
        for (int k = 1; k < 90; k += 11) {
            const ControlPoint ref = de_casteljau(p, k / 90.0);
            EXPECT_NEAR(curve[k].x, ref.x, 1e-9) << n << " points, k " << k;
            EXPECT_NEAR(curve[k].y, ref.y, 1e-9) << n << " points, k " << k;
        }
    }
    // Evenly spaced points on a line give the line, point for point.
    ControlPoints line;
    for (int i = 0; i < 200; ++i) line.push_back({0.5 * i, 3, 0});
    const ControlPoints r = spline_points(line, settings::curveAngle);
    for (int k = 1; k < 91; ++k) {
        EXPECT_NEAR(r[k - 1].x, 0.5 * 199 * (k - 1) / 90.0, 1e-9) << k;
        EXPECT_NEAR(r[k - 1].y, 3, 1e-12) << k;
    }
}

TEST_F(Splines, ACurveAngleThatIsNotPositiveGivesNoCurve) {
    const ControlPoints three = {{0, 0, 0}, {10, 10, 0}, {20, 0, 0}};
    for (double angle : {0.0, -4.0, std::numeric_limits<double>::quiet_NaN(), 400.0}) {
        settings::curveAngle = angle;
        EXPECT_TRUE(spline_points(three, settings::curveAngle).empty()) << angle;
        EXPECT_EQ(spline_points({{1, 2, 0}}, settings::curveAngle).size(), 1u) << angle;
    }
}

TEST(Factorial, WholePartOnly) {
    struct Case { double n, expected; };
    const Case cases[] = {{0, 1}, {1, 1}, {-3, 1}, {5, 120}, {5.9, 120}, {20, 2432902008176640000.0},
                          {170, 7.257415615307994e306}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(factorial(c.n), c.expected) << c.n;
    EXPECT_TRUE(std::isinf(factorial(171)));
}

}  // namespace
