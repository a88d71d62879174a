/*
 * Checks how circle_points and arc_points turn a centre, radius, angles and a step into runs of
 * points. The tests cover point counts for every combo-box curve angle, the direction of travel,
 * coordinate rounding, and refusal of steps that are zero, negative or NaN. The step is read from
 * settings::curveStepRad, which is set either through settings::set_curve_angle or directly from
 * step_of, which computes degrees * pi / 180. arc_point_count and circle_point_count forecast a
 * run's length, so a run longer than kMaxCurvePoints is refused before any point is made.
 * curve_run_refusal gives the message shown in that case.
 */
#include "model_fixture.h"

#include "model/curves.h"
#include "model/geometry.h"
#include "settings/settings.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {
using namespace model;
using modeltest::step_of;

// Adds nothing to ModelTest; each test sets settings::curveStepRad itself.
class CurveRuns : public modeltest::ModelTest {};

// Angle of p seen from the origin, in degrees [0, 360).
double degrees_of(XY p) {
    // atan2 yields (-180, 180] degrees, and negatives are moved up by 360.
    double a = std::atan2(p.y, p.x) * 180 / M_PI;
    return a < 0 ? a + 360 : a;
}

// Each case pairs a combo-box text with the expected run length and the angle of its last point.
// At 1 degree, 361 points end back at 360; at 4 degrees, 90 points stop at 356, one step short; at
// 135 degrees, 3 points lie at 0, 135 and 270.
TEST_F(CurveRuns, CirclePointCountsForEveryCurveAngleOfTheComboBox) {
    struct Case { const char* item; int points; double lastDegrees; };
    const Case cases[] = {
        {"0.5", 720, 359.5}, {"1", 361, 360}, {"2", 181, 360}, {"3", 120, 357}, {"4", 90, 356},
        {"5", 73, 360},      {"6", 61, 360},  {"7", 52, 357},  {"8", 45, 352},  {"9", 41, 360},
        {"10", 37, 360},     {"11", 33, 352}, {"12", 30, 348}, {"13", 28, 351}, {"14", 26, 350},
        {"15", 25, 360},     {"16", 23, 352}, {"17", 22, 357}, {"18", 21, 360}, {"20", 19, 360},
        {"45", 9, 360},      {"60", 7, 360},  {"72", 6, 360},  {"90", 5, 360},  {"135", 3, 270},
    };
    // The step comes out of degrees * pi / 180 when the settings apply it and
    // is also written degrees * pi * (1 / 180); for 3, 6 and 12 degrees the two
    // differ in the last bit, and the counts must not depend on that.
    enum Form { kSettingsRoutine, kDividedBy180, kTimesReciprocal };
    settings::configRecord.assign(settings::kRecordSize, 0);  // the routine stores element 50
    for (const Case& c : cases) {
        const double degrees = std::stod(c.item);
        for (Form form : {kSettingsRoutine, kDividedBy180, kTimesReciprocal}) {
            if (form == kSettingsRoutine)
                settings::set_curve_angle(degrees);
            else if (form == kDividedBy180)
                settings::curveStepRad = step_of(degrees);
            else
                settings::curveStepRad = degrees * piValue * (1.0 / 180);
            const PointList run = circle_points({0, 0}, 1000, settings::curveStepRad);
            ASSERT_EQ(static_cast<int>(run.size()), c.points) << "curve angle " << c.item << ", form " << form;
            EXPECT_EQ(run.front().x, 1000);
            EXPECT_EQ(run.front().y, 0);
            // fmod maps an expected 360 to 0. Adding 1e-6 to the measured angle makes a value a
            // hair below 360 wrap to about 0 as well; for example, 359.9999999 becomes about
            // 0.0000009, within the 1e-4 tolerance.
            const double last = std::fmod(c.lastDegrees, 360.0);
            EXPECT_NEAR(std::fmod(degrees_of(run.back()) + 1e-6, 360.0), last, 1e-4)
                << "curve angle " << c.item << ", form " << form;
        }
    }
}

// At 4 degrees with radius 10, the last of 90 points lies at 356 degrees, written with three
// decimals, and no later point repeats the start (10, 0).
TEST_F(CurveRuns, CircleAtFourDegrees) {
    settings::curveStepRad = step_of(4);
    const PointList run = circle_points({0, 0}, 10, settings::curveStepRad);
    ASSERT_EQ(run.size(), 90u);
    EXPECT_EQ(run.front().x, 10);
    EXPECT_EQ(run.front().y, 0);
    EXPECT_EQ(run.back().x, 9.976);
    EXPECT_EQ(run.back().y, -0.698);
    for (size_t i = 1; i < run.size(); ++i) EXPECT_FALSE(run[i].x == 10 && run[i].y == 0) << i;
}

// At 5 degrees, the 73rd point lands exactly on the first point, (3 + 10, -4), so the circle
// closes on itself.
TEST_F(CurveRuns, CircleAtFiveDegreesEndsOnItsFirstPoint) {
    settings::curveStepRad = step_of(5);
    const PointList run = circle_points({3, -4}, 10, settings::curveStepRad);
    ASSERT_EQ(run.size(), 73u);
    EXPECT_EQ(run.back().x, run.front().x);
    EXPECT_EQ(run.back().y, run.front().y);
    EXPECT_EQ(run.front().x, 13);
    EXPECT_EQ(run.front().y, -4);
}

// A radius of -2 about (5, 5) starts at (3, 5), on the 180 degree side, and the next points lie at
// 190 and 200 degrees.
TEST_F(CurveRuns, NegativeRadiusStartsOppositeAndStillTurnsCounterClockwise) {
    settings::curveStepRad = step_of(10);
    const PointList run = circle_points({5, 5}, -2, settings::curveStepRad);
    ASSERT_EQ(run.size(), 37u);
    EXPECT_EQ(run.front().x, 3);
    EXPECT_EQ(run.front().y, 5);
    // From 180 degrees on, the angle around the centre grows.
    const double a1 = degrees_of({run[1].x - 5, run[1].y - 5});
    const double a2 = degrees_of({run[2].x - 5, run[2].y - 5});
    EXPECT_NEAR(a1, 190, 0.1);
    EXPECT_NEAR(a2, 200, 0.1);
}

// With radius 0 every point is the centre, so only the rounding shows. Circles round 12.3456 to
// 12.346 and -7.0004 to -7.0, while arcs round 12.3456 to 12.35 and -7.0054 to -7.01.
TEST_F(CurveRuns, CirclesKeepThreeDecimalsArcsTwo) {
    settings::curveStepRad = step_of(90);
    for (const XY& p : circle_points({12.3456, -7.0004}, 0, settings::curveStepRad)) {
        EXPECT_EQ(p.x, 12.346);
        EXPECT_EQ(p.y, -7.0);
    }
    for (const XY& p : arc_points({12.3456, -7.0054}, 0, 0, 1, settings::curveStepRad)) {
        EXPECT_EQ(p.x, 12.35);
        EXPECT_EQ(p.y, -7.01);
    }
    // Every circle coordinate has at most three decimals.
    settings::curveStepRad = step_of(7);
    for (const XY& p : circle_points({0.1234, 0}, 33.3333, settings::curveStepRad)) {
        EXPECT_EQ(p.x, std::round(p.x * 1000) / 1000);
        EXPECT_EQ(p.y, std::round(p.y * 1000) / 1000);
    }
}

// All cases fit segments = floor(|sweep| / step) + 1 and points = segments + 1. A quarter at 10
// degrees gives 10 segments of 9 degrees and 11 points, and a zero sweep gives one segment and two
// points. The turn written with 3.1415926536, a little over two pi, gives 91 segments at 4
// degrees.
TEST_F(CurveRuns, ArcPointCounts) {
    struct Case { double curveDegrees, start, sweep; size_t points; };
    const double quarter = 90 * radPerDeg;
    const Case cases[] = {
        {10, 0, quarter, 11},          // 10 segments of 9 degrees
        {4, 0, quarter, 24},           // 23 segments
        {4, 0, -piValue / 2, 24},
        {4, 0, 0, 2},                  // n = 1
        {4, 2 * 3.1415926536, -2 * 3.1415926536, 92},
        {0.5, 0, twoPi, 722},
        {135, 1, 0.1, 2},
    };
    for (const Case& c : cases) {
        settings::curveStepRad = step_of(c.curveDegrees);
        EXPECT_EQ(arc_points({0, 0}, 10, c.start, c.sweep, settings::curveStepRad).size(), c.points)
            << c.curveDegrees << " deg, sweep " << c.sweep;
    }
}

// A clockwise quarter of radius 10 about (1, 2) runs from (11, 2) to (1, -8) in 23 steps of about
// 3.9 degrees, each checked to lie between 3 and 4.5 degrees.
TEST_F(CurveRuns, ArcRunsFromStartToEndInTheSweepDirection) {
    settings::curveStepRad = step_of(4);
    const PointList cw = arc_points({1, 2}, 10, 0, -piValue / 2, settings::curveStepRad);
    ASSERT_EQ(cw.size(), 24u);
    EXPECT_EQ(cw.front().x, 11);
    EXPECT_EQ(cw.front().y, 2);
    EXPECT_EQ(cw.back().x, 1);
    EXPECT_EQ(cw.back().y, -8);
    for (size_t i = 1; i < cw.size(); ++i) {
        const double before = degrees_of({cw[i - 1].x - 1, cw[i - 1].y - 2});
        const double now = degrees_of({cw[i].x - 1, cw[i].y - 2});
        EXPECT_TRUE(std::fmod(before - now + 360, 360) > 3 && std::fmod(before - now + 360, 360) < 4.5)
            << "clockwise at point " << i;
    }

    // A zero sweep still gives a start and an end, and both are the same point.
    const PointList zero = arc_points({1, 2}, 10, halfPi, 0, settings::curveStepRad);
    ASSERT_EQ(zero.size(), 2u);
    EXPECT_EQ(zero[0].x, zero[1].x);
    EXPECT_EQ(zero[0].y, zero[1].y);

    const PointList turn = arc_points({0, 0}, 5, 2 * 3.1415926536, -2 * 3.1415926536, settings::curveStepRad);
    EXPECT_EQ(turn.front().x, turn.back().x);
    EXPECT_EQ(turn.front().y, turn.back().y);
}

// A half turn at 30 degrees makes 7 segments and 8 points, all on the centre because the radius is
// 0.
TEST_F(CurveRuns, ZeroRadiusGivesTheCentreRepeated) {
    settings::curveStepRad = step_of(30);
    const PointList run = arc_points({4, 5}, 0, 0, piValue, settings::curveStepRad);
    ASSERT_EQ(run.size(), 8u);
    for (const XY& p : run) {
        EXPECT_EQ(p.x, 4);
        EXPECT_EQ(p.y, 5);
    }
}

// NaN fails every comparison, so it is refused along with 0, -0 and negative steps; the last two
// checks refuse a NaN or infinite sweep even with a valid step.
TEST_F(CurveRuns, ACurveStepThatIsNotPositiveGivesNoPoints) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double step : {0.0, -0.0, -step_of(4), nan}) {
        settings::curveStepRad = step;
        EXPECT_TRUE(circle_points({0, 0}, 10, settings::curveStepRad).empty()) << step;
        EXPECT_TRUE(arc_points({0, 0}, 10, 0, halfPi, settings::curveStepRad).empty()) << step;
    }
    settings::curveStepRad = step_of(4);
    EXPECT_TRUE(arc_points({0, 0}, 10, 0, nan, settings::curveStepRad).empty());
    EXPECT_TRUE(arc_points({0, 0}, 10, 0, std::numeric_limits<double>::infinity(), settings::curveStepRad).empty());
}

TEST_F(CurveRuns, RunsLongerThanTheCuttingPathAreRefusedWithoutMakingThem) {
    struct Case { const char* what; double sweep, step; bool made; };
    const double limitStep = twoPi / (kMaxCurvePoints - 2);  // a circle just inside the capacity
    const Case cases[] = {
        {"a sweep of a million turns", 1e6 * twoPi, step_of(0.5), false},
        {"a sweep of 1e300", 1e300, step_of(4), false},
        {"a step below the angle's precision", halfPi, 1e-300, false},
        {"a turn just inside the capacity", twoPi, limitStep, true},
        {"a quarter at half a degree", halfPi, step_of(0.5), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The forecast must agree with generation: a run is made exactly when the count is within
        // capacity, and it then holds that many points.
        const long long n = arc_point_count(c.sweep, c.step);
        EXPECT_EQ(n <= kMaxCurvePoints, c.made);
        const PointList run = arc_points({0, 0}, 10, 0, c.sweep, c.step);
        EXPECT_EQ(run.empty(), !c.made);
        if (c.made) {
            EXPECT_EQ(static_cast<long long>(run.size()), n);
        }
    }
    // Circles: the count foretells the run.
    for (double step : {step_of(4), step_of(0.5), limitStep}) {
        SCOPED_TRACE(step);
        const PointList run = circle_points({0, 0}, 10, step);
        EXPECT_LE(std::llabs(static_cast<long long>(run.size()) - circle_point_count(step)), 1);
    }
    // A step of 1e-300, a step needing about twice the capacity, and the smallest subnormal double
    // all forecast more than the capacity.
    for (double step : {1e-300, twoPi / (2.0 * kMaxCurvePoints), 5e-324}) {
        SCOPED_TRACE(step);
        EXPECT_GT(circle_point_count(step), kMaxCurvePoints);
        EXPECT_TRUE(circle_points({0, 0}, 10, step).empty());  // at once, not after a billion steps
    }
    // The refusal text is compared whole, line breaks included.
    EXPECT_EQ(curve_run_refusal(kMaxCurvePoints + 1),
              "CURVE TOO FINE OR TOO LONG\n\nThe curve would need more than 1142857 points; the cutting "
              "path holds at most 1142857.\nIncrease the 'Curve angle' or shorten the curve.");
}

}  // namespace
