// The eleven groove profile tables: their size, ends, extents and row form,
// named points, step lengths, which of them mirror exactly and which do not,
// and the two arc spacings they are built from.
#include "profiles/construct.h"
#include "profiles/profiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using model::Entity;

struct P {
    double x, y;
};

const Entity& table(int number) {
    static std::vector<model::Drawing> tables = [] {
        std::vector<model::Drawing> t;
        for (int k = 1; k <= profiles::strokeProfileCount; ++k) t.push_back(profiles::make_stroke_profile(k));
        return t;
    }();
    return tables.at(number - 1).front();
}

const model::PointRow& point(int profile, int no) { return table(profile).at(no - 1); }

double step(const Entity& e, int from) {  // from point `from` to the next one
    return std::hypot(e[from].x - e[from - 1].x, e[from].y - e[from - 1].y);
}

std::string where(int profile, int no = 0) {
    return "profile " + std::to_string(profile) + (no ? " point " + std::to_string(no) : std::string());
}

// ------------------------------------------------------------- the summary
struct Summary {
    int profile;
    int points;
    P first, last;
    double minX, maxX, minY, maxY;
    int decimals;
    double shortestStep;  // to the nearest 0.005 mm
};

const Summary kSummary[] = {
    {1, 33, {5.001, 45}, {50.001, 45}, 5.001, 50.001, 5, 45, 3, 0.559},
    {2, 28, {5, 24.927}, {45, 24.927}, 5, 45, 5, 24.927, 3, 2.239},
    {3, 57, {25, 45}, {75, 45}, 25, 75, 5, 45, 3, 0.345},
    {4, 55, {25, 30}, {60, 30}, 25, 60, 5, 30, 2, 0.30},
    {5, 131, {50, 5}, {95, 5}, 50, 95, 5, 45, 2, 0.11},
    {6, 145, {25, 5}, {125, 5}, 25, 125, 5, 45, 2, 0.095},
    {7, 66, {50, 50}, {75, 50}, 50, 75, 5.02, 50, 2, 0.78},
    {8, 35, {50, 50}, {100, 50}, 50, 100, 35, 50, 2, 1.36},
    {9, 56, {50, 50}, {74.36, 50}, 50, 74.36, 35.02, 50, 2, 0.63},
    {10, 205, {50, 50}, {255, 50}, 50, 255, 50, 90.02, 2, 0.24},
    {11, 271, {50, 50}, {265, 50}, 50, 265, 13.4, 53.42, 2, 0.24},
};

TEST(StrokeProfiles, EachHasItsPointCountEndsExtentsAndShortestStep) {
    int total = 0;
    for (const Summary& s : kSummary) {
        SCOPED_TRACE(where(s.profile));
        const Entity& e = table(s.profile);
        ASSERT_EQ(static_cast<int>(e.size()), s.points);
        total += s.points;
        EXPECT_DOUBLE_EQ(e.front().x, s.first.x);
        EXPECT_DOUBLE_EQ(e.front().y, s.first.y);
        EXPECT_DOUBLE_EQ(e.back().x, s.last.x);
        EXPECT_DOUBLE_EQ(e.back().y, s.last.y);
        auto [lx, hx] = std::minmax_element(e.begin(), e.end(), [](auto& a, auto& b) { return a.x < b.x; });
        auto [ly, hy] = std::minmax_element(e.begin(), e.end(), [](auto& a, auto& b) { return a.y < b.y; });
        EXPECT_DOUBLE_EQ(lx->x, s.minX);
        EXPECT_DOUBLE_EQ(hx->x, s.maxX);
        EXPECT_DOUBLE_EQ(ly->y, s.minY);
        EXPECT_DOUBLE_EQ(hy->y, s.maxY);
        double shortest = 1e9;
        for (int i = 1; i < s.points; ++i) shortest = std::min(shortest, step(e, i));
        EXPECT_NEAR(shortest, s.shortestStep, 0.005);
    }
    EXPECT_EQ(total, 1082);
}

// What an insert relies on: one open entity numbered 1 with points 1..n,
// starting at its leftmost point and ending at its rightmost on the same Y,
// no repeated point, no marks, clean decimal coordinates.
TEST(StrokeProfiles, EveryTableHasTheRowFormAnInsertReliesOn) {
    for (const Summary& s : kSummary) {
        SCOPED_TRACE(where(s.profile));
        const model::Drawing d = profiles::make_stroke_profile(s.profile);
        ASSERT_EQ(d.size(), 1u);
        const Entity& e = d.front();
        EXPECT_EQ(e.front().y, e.back().y);
        EXPECT_FALSE(e.front().x == e.back().x && e.front().y == e.back().y);
        for (int i = 0; i < static_cast<int>(e.size()); ++i) {
            const model::PointRow& r = e[i];
            SCOPED_TRACE("point " + std::to_string(i + 1));
            EXPECT_EQ(r.entity_no, 1);
            EXPECT_EQ(r.point_no, i + 1);
            EXPECT_EQ(r.closed_flag, 0);
            EXPECT_EQ(r.selected, 0);
            EXPECT_EQ(r.direction_div10, 0);
            EXPECT_GE(r.x, e.front().x);
            EXPECT_LE(r.x, e.back().x);
            EXPECT_DOUBLE_EQ(r.x, profiles::round_to_decimals(r.x, s.decimals));
            EXPECT_DOUBLE_EQ(r.y, profiles::round_to_decimals(r.y, s.decimals));
            if (i > 0) {
                EXPECT_FALSE(r.x == e[i - 1].x && r.y == e[i - 1].y);
            }
        }
    }
}

// ------------------------------------------------------------ named points
struct Named {
    int profile, no;
    P at;
};

const Named kNamed[] = {
    // profile 1: the round bottom
    {1, 17, {27.501, 5}},
    // profile 2: the two lowest points either side of the bottom
    {2, 14, {23.795, 5}}, {2, 15, {26.205, 5}},
    // profile 3: the ends of the leaning walls, the bulb's bottom, the lands
    {3, 2, {44.849, 45}}, {3, 15, {47.283, 41.931}}, {3, 16, {41.236, 16.047}}, {3, 29, {50, 5}},
    {3, 42, {58.764, 16.047}}, {3, 43, {52.717, 41.931}}, {3, 56, {55.151, 45}},
    // profile 4: flank ends, the bottom and the four pairs off the mirror
    {4, 14, {28.33, 27.97}}, {4, 15, {39.17, 7.02}}, {4, 28, {42.5, 5}}, {4, 41, {45.83, 7.02}},
    {4, 42, {56.67, 27.97}}, {4, 2, {25.32, 29.98}}, {4, 54, {59.69, 29.98}}, {4, 10, {27.58, 28.97}},
    {4, 46, {57.43, 28.97}}, {4, 19, {39.93, 6.02}}, {4, 37, {45.08, 6.02}}, {4, 27, {42.19, 5.01}},
    {4, 29, {42.82, 5.01}},
    // profile 5: the top and the feet on the base line
    {5, 33, {52.5, 7.5}}, {5, 34, {52.5, 25}}, {5, 66, {72.5, 45}}, {5, 98, {92.5, 25}},
    {5, 99, {92.5, 7.5}},
    // profile 6: the posts, the parabola's ends and top, the feet
    {6, 2, {25.13, 5}}, {6, 32, {27.5, 7.5}}, {6, 33, {27.5, 37.46}}, {6, 65, {29.46, 39.9}},
    {6, 73, {75, 45}}, {6, 81, {120.55, 39.9}}, {6, 113, {122.5, 37.46}}, {6, 144, {124.88, 5}},
    // profile 7: the neck, the tangent point, the raised points, the bulb's lowest points
    {7, 13, {56, 44}}, {7, 14, {56, 30.26}}, {7, 17, {53.5, 19.36}}, {7, 24, {53.32, 11.05}},
    {7, 26, {54.55, 8.94}}, {7, 33, {61.89, 5.02}}, {7, 34, {63.11, 5.02}}, {7, 41, {70.45, 8.94}},
    {7, 43, {71.68, 11.05}}, {7, 53, {69, 30.26}}, {7, 54, {69, 44}},
    // profile 8: the flanks, the raised points, the bottom
    {8, 9, {59.72, 45.63}}, {8, 10, {65.28, 39.37}}, {8, 11, {66.24, 38.4}}, {8, 12, {67.3, 37.53}},
    {8, 18, {75, 35}}, {8, 24, {82.7, 37.53}}, {8, 25, {83.76, 38.4}}, {8, 26, {84.72, 39.37}},
    {8, 27, {90.28, 45.63}},
    // profile 9: the flanks, the raised points, the two lowest points
    {9, 14, {55.63, 44.8}}, {9, 15, {56.23, 40.23}}, {9, 18, {56.78, 38.4}}, {9, 19, {57.09, 37.84}},
    {9, 22, {58.35, 36.4}}, {9, 28, {61.86, 35.02}}, {9, 29, {62.5, 35.02}}, {9, 35, {66.01, 36.4}},
    {9, 38, {67.27, 37.84}}, {9, 39, {67.58, 38.4}}, {9, 42, {68.13, 40.23}}, {9, 43, {68.73, 44.8}},
    // profile 10: side wall, the first groove, the crown points
    {10, 17, {52.5, 52.5}}, {10, 18, {52.5, 70.36}}, {10, 35, {80.68, 81.86}}, {10, 53, {109.5, 83.66}},
    {10, 54, {109.5, 59.5}}, {10, 70, {112.5, 56.5}}, {10, 86, {115.5, 59.5}}, {10, 87, {115.5, 85.19}},
    {10, 102, {135.3, 89.56}}, {10, 103, {152.5, 90.02}}, {10, 104, {169.7, 89.56}},
    {10, 136, {192.5, 56.5}}, {10, 188, {252.5, 70.36}}, {10, 189, {252.5, 52.5}},
    // profile 11: the end grooves, the moved ridge's ends and top
    {11, 17, {52.5, 47.5}}, {11, 18, {52.5, 15.9}}, {11, 34, {55, 13.4}}, {11, 50, {57.5, 15.9}},
    {11, 51, {57.5, 33.76}}, {11, 136, {157.5, 53.42}}, {11, 221, {257.5, 33.76}},
    {11, 222, {257.5, 15.9}}, {11, 238, {260, 13.4}}, {11, 254, {262.5, 15.9}}, {11, 255, {262.5, 47.5}},
};

TEST(StrokeProfiles, NamedPointsHoldTheirValues) {
    for (const Named& n : kNamed) {
        SCOPED_TRACE(where(n.profile, n.no));
        EXPECT_DOUBLE_EQ(point(n.profile, n.no).x, n.at.x);
        EXPECT_DOUBLE_EQ(point(n.profile, n.no).y, n.at.y);
    }
}

// The arches' foot fillets leave the base line only after their second point.
TEST(StrokeProfiles, ArchesKeepTwoPointsOnTheBaseLineAtEachEnd) {
    for (int profile : {5, 6}) {
        const Entity& e = table(profile);
        const size_t n = e.size();
        SCOPED_TRACE(where(profile));
        EXPECT_EQ(e[1].y, 5);
        EXPECT_EQ(e[n - 2].y, 5);
        EXPECT_GT(e[2].y, 5);
        EXPECT_GT(e[n - 3].y, 5);
    }
}

// Profile 3's Y values here sit within 0.00001 of a rounding boundary; the
// mouth is narrowest just inside the top roundings.
TEST(StrokeProfiles, KeyholeValuesNearRoundingBoundariesAndItsMouth) {
    EXPECT_DOUBLE_EQ(point(3, 8).y, 44.186);
    EXPECT_DOUBLE_EQ(point(3, 9).y, 43.914);
    EXPECT_DOUBLE_EQ(point(3, 49).y, 43.914);
    EXPECT_DOUBLE_EQ(point(3, 50).y, 44.186);
    EXPECT_DOUBLE_EQ(point(3, 13).y, 42.619);
    EXPECT_DOUBLE_EQ(point(3, 45).y, 42.619);
    EXPECT_NEAR(point(3, 45).x - point(3, 13).x, 5.308, 1e-9);
    EXPECT_NEAR(point(3, 43).x - point(3, 15).x, 5.434, 1e-9);
}

// Straight runs join their ends directly, with no points between.
struct Span {
    int profile, from;
    double length;  // to the nearest 0.005 mm
};

const Span kSpans[] = {
    {4, 14, 23.59}, {4, 41, 23.59}, {5, 33, 17.5}, {6, 32, 29.96}, {6, 113, 29.96},
    {7, 13, 13.74}, {8, 9, 8.37}, {9, 14, 4.61},
    // and the named shortest steps
    {7, 4, 0.78}, {7, 62, 0.78}, {8, 10, 1.36}, {8, 25, 1.36}, {9, 13, 0.63}, {9, 43, 0.63},
};

TEST(StrokeProfiles, NamedStepsHaveTheirLengths) {
    for (const Span& s : kSpans) {
        SCOPED_TRACE(where(s.profile, s.from));
        EXPECT_NEAR(step(table(s.profile), s.from), s.length, 0.005);
    }
    // The longest steps of 7 to 9 are their straight walls.
    for (const Span& s : {kSpans[5], kSpans[6], kSpans[7]}) {
        const Entity& e = table(s.profile);
        for (int i = 1; i < static_cast<int>(e.size()); ++i) EXPECT_LE(step(e, i), step(e, s.from) + 1e-9);
    }
}

// ------------------------------------------------------------------ mirrors
struct Axis {
    int profile;
    double x;
};

const Axis kExactMirrors[] = {{1, 27.501}, {2, 25}, {3, 50}, {5, 72.5}, {7, 62.5},
                              {8, 75},     {9, 62.18}, {10, 152.5}, {11, 157.5}};

TEST(StrokeProfiles, SymmetricProfilesMirrorExactly) {
    for (const Axis& a : kExactMirrors) {
        const Entity& e = table(a.profile);
        const int n = static_cast<int>(e.size());
        for (int i = 1; i <= n; ++i) {
            SCOPED_TRACE(where(a.profile, i));
            EXPECT_EQ(e[i - 1].y, e[n - i].y);
            EXPECT_NEAR(e[i - 1].x + e[n - i].x, 2 * a.x, 1e-9);
        }
    }
}

// Pairs (i, n + 1 - i) whose X do not add up to 2 * axis, with the excess.
std::vector<int> pairs_off_the_mirror(int profile, double axis) {
    const Entity& e = table(profile);
    const int n = static_cast<int>(e.size());
    std::vector<int> off;
    for (int i = 1; i <= n / 2; ++i) {
        EXPECT_EQ(e[i - 1].y, e[n - i].y) << where(profile, i);
        const double excess = e[i - 1].x + e[n - i].x - 2 * axis;
        if (std::abs(excess) < 1e-9) continue;
        EXPECT_NEAR(excess, 0.01, 1e-9) << where(profile, i);
        off.push_back(i);
    }
    return off;
}

TEST(StrokeProfiles, VGrooveRightHalfIsItsOwnNotAMirror) {
    EXPECT_EQ(pairs_off_the_mirror(4, 42.5), (std::vector<int>{2, 10, 19, 27}));
}

TEST(StrokeProfiles, FlatArchRightHalfIsItsOwnNotAMirror) {
    const std::vector<int> off = pairs_off_the_mirror(6, 75);
    EXPECT_EQ(off.size(), 35u);
    EXPECT_NE(std::find(off.begin(), off.end(), 2), off.end());
    EXPECT_NE(std::find(off.begin(), off.end(), 65), off.end());
}

// Profile 11's middle is profile 10's points 18 to 188 moved by (+5, -36.6).
TEST(StrokeProfiles, ElevenCarriesTensRidgeMoved) {
    for (int k = 51; k <= 221; ++k) {
        SCOPED_TRACE(where(11, k));
        EXPECT_NEAR(point(11, k).x, point(10, k - 33).x + 5, 1e-9);
        EXPECT_NEAR(point(11, k).y, point(10, k - 33).y - 36.6, 1e-9);
    }
}

// ------------------------------------------------------------ arc spacings
struct SpacingCase {
    const char* what;
    profiles::ArcRun run;
    double endStep, middleStep;  // degrees, to the nearest 0.0005
};

const SpacingCase kSpacings[] = {
    {"quarter circle, 32 steps", {{0, 0}, 1, -90, 0, 32, profiles::Spacing::EqualParameter}, 2.555, 2.966},
    {"shoulder of 77.38, 32 steps", {{0, 0}, 1, 180, 102.62, 32, profiles::Spacing::EqualParameter}, 2.254, 2.514},
    {"profile 10's wall fillet", {{57.505, 70.356}, 5.005, 180, 107.58, 16, profiles::Spacing::EqualParameter},
     4.281, 4.681},
    {"equal angles", {{50, 52.5}, 2.5, 270, 360, 16, profiles::Spacing::EqualAngle}, 5.625, 5.625},
};

TEST(StrokeProfiles, ArcRunsAreSpacedByAngleOrByParameter) {
    for (const SpacingCase& c : kSpacings) {
        SCOPED_TRACE(c.what);
        const profiles::ArcRun& r = c.run;
        const int mid = r.steps / 2;
        EXPECT_DOUBLE_EQ(profiles::arc_angle(r, 0), r.fromDeg);
        EXPECT_NEAR(profiles::arc_angle(r, r.steps), r.toDeg, 1e-9);
        EXPECT_NEAR(profiles::arc_angle(r, mid), (r.fromDeg + r.toDeg) / 2, 1e-9);
        const auto stepAt = [&](int j) { return std::abs(profiles::arc_angle(r, j + 1) - profiles::arc_angle(r, j)); };
        EXPECT_NEAR(stepAt(0), c.endStep, 0.0005);
        EXPECT_NEAR(stepAt(r.steps - 1), c.endStep, 0.0005);
        EXPECT_NEAR(stepAt(mid), c.middleStep, 0.0005);
        EXPECT_NEAR(stepAt(mid - 1), c.middleStep, 0.0005);
    }
    // Profile 10's fillet: its middle point, point 26, lies at 143.79 degrees.
    EXPECT_NEAR(profiles::arc_angle(kSpacings[2].run, 8), 143.79, 1e-9);
}

// -------------------------------------------------------- start-up tables
TEST(StrokeProfiles, BuildFillsEveryTableUnderItsButtonsNumber) {
    const model::Drawing* named[] = {
        &profiles::strokeProfile1, &profiles::strokeProfile2, &profiles::strokeProfile3,
        &profiles::strokeProfile4, &profiles::strokeProfile5, &profiles::strokeProfile6,
        &profiles::strokeProfile7, &profiles::strokeProfile8, &profiles::strokeProfile9,
        &profiles::strokeProfile10, &profiles::strokeProfile11};
    profiles::build_stroke_profiles();
    profiles::build_stroke_profiles();  // building again gives the same tables
    for (int k = 0; k < profiles::strokeProfileCount; ++k) {
        SCOPED_TRACE(where(k + 1));
        EXPECT_EQ(profiles::strokeProfiles[k], named[k]);
        ASSERT_EQ(named[k]->size(), 1u);
        EXPECT_EQ(named[k]->front().size(), table(k + 1).size());
        EXPECT_EQ(named[k]->front().back().x, table(k + 1).back().x);
    }
    EXPECT_TRUE(profiles::make_stroke_profile(0).empty());
    EXPECT_TRUE(profiles::make_stroke_profile(12).empty());
}

}  // namespace
