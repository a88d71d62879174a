// Bulged polyline segments as runs of points: the side, the centre, the
// segment count search and the closing arc.
#include "import/bulge.h"

#include "import/import_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using import::BulgeVertex;
using namespace importtest;

// The piece of one polyline's vertices, written out flat.
testsupport::FlatPiece bulge_piece(const std::vector<BulgeVertex>& vertices, double stepThreshold) {
    model::ImportPieces list;
    import::bulge_to_points(vertices, stepThreshold, list);
    EXPECT_EQ(list.pieces.size(), 1u);
    return flat(list).at(0);
}

double rad(double deg) { return deg * 3.141592653589793 / 180; }

void expect_point(Pt p, double x, double y, const char* what) {
    EXPECT_DOUBLE_EQ(p.x, x) << what;
    EXPECT_DOUBLE_EQ(p.y, y) << what;
}

TEST(BulgeToPoints, StraightSegmentsGiveTheVerticesAlone) {
    const auto pts = points_of(bulge_piece({{0, 0, 0}, {100, 0, 0}, {100, 50, 0}}, rad(4)));
    ASSERT_EQ(pts.size(), 3u);
    expect_point(pts[2], 100, 50, "last vertex");
    EXPECT_EQ(bulge_piece({}, rad(4)), (testsupport::FlatPiece{0, 1}));
}

// One bulged segment from (0, 0) to (100, 0): the piece holds the start, the
// N arc points, the end again and the last vertex, so N = points - 3.
struct CountCase {
    double bulge, curveDeg;
    int segments;
};

TEST(BulgeToPoints, SegmentCountIsTheMostThatKeepsEachStepAboveTheCurveAngle) {
    const CountCase cases[] = {
        {0.41421356, 4, 22},  // quarter circle, 4.09 degrees a step
        {-0.41421356, 4, 22},
        {1, 7, 25},           // half circle, 7.2 degrees a step
        {2, 4, 63},           // major arc of 253.74 degrees
        {0.000001, 4, 3},     // the fewest
        {0.41421356, 0.5, 120},  // the most
        {0.41421356, 135, 3},
    };
    for (const CountCase& c : cases) {
        const auto pts = points_of(bulge_piece({{0, 0, c.bulge}, {100, 0, 0}}, rad(c.curveDeg)));
        EXPECT_EQ(static_cast<int>(pts.size()) - 3, c.segments) << "bulge " << c.bulge << " at " << c.curveDeg;
    }
}

TEST(BulgeToPoints, PositiveBulgeRunsCounterClockwiseBelowTheChord) {
    const auto pts = points_of(bulge_piece({{0, 0, 0.41421356}, {100, 0, 0}}, rad(4)));
    ASSERT_EQ(pts.size(), 25u);
    expect_point(pts[0], 0, 0, "start");
    expect_point(pts[1], 3.69, -3.44, "first arc point");
    expect_point(pts[2], 7.62, -6.61, "second arc point");
    expect_point(pts[21], 96.31, -3.44, "last but one arc point");
    expect_point(pts[22], 100, 0, "arc end");
    expect_point(pts[23], 100, 0, "segment end");
    // Every arc point lies on the circle of radius 70.71 about (50, 50).
    for (int i = 1; i <= 22; ++i) EXPECT_NEAR(std::hypot(pts[i].x - 50, pts[i].y - 50), 70.71, 0.01);
}

TEST(BulgeToPoints, NegativeBulgeRunsClockwiseAboveTheChordFromTheStartItself) {
    const auto pts = points_of(bulge_piece({{0, 0, -0.41421356}, {100, 0, 0}}, rad(4)));
    ASSERT_EQ(pts.size(), 25u);
    expect_point(pts[1], 0, 0, "arc starts at the start point");
    expect_point(pts[2], 3.69, 3.44, "then above the chord");
    expect_point(pts[22], 96.31, 3.44, "one step before the end");
    expect_point(pts[23], 100, 0, "segment end");
    for (int i = 1; i <= 22; ++i) EXPECT_NEAR(std::hypot(pts[i].x - 50, pts[i].y + 50), 70.71, 0.01);
}

TEST(BulgeToPoints, HalfAndMajorArcs) {
    auto half = points_of(bulge_piece({{0, 0, 1}, {100, 0, 0}}, rad(7)));
    expect_point(half[1], 0.39, -6.27, "half circle below");
    auto above = points_of(bulge_piece({{0, 0, -1}, {100, 0, 0}}, rad(7)));
    EXPECT_GT(above[5].y, 0) << "bulge -1 runs above";

    auto major = points_of(bulge_piece({{0, 0, 2}, {100, 0, 0}}, rad(4)));
    expect_point(major[1], -2.51, -3.6, "beyond the chord's start");
    for (std::size_t i = 1; i + 2 < major.size(); ++i)
        EXPECT_NEAR(std::hypot(major[i].x - 50, major[i].y + 37.5), 62.5, 0.01);

    auto flat = points_of(bulge_piece({{0, 0, 0.000001}, {100, 0, 0}}, rad(4)));
    expect_point(flat[1], 33.33, 0, "a third");
    expect_point(flat[2], 66.67, 0, "two thirds");
    expect_point(flat[3], 100, 0, "end");
}

TEST(BulgeToPoints, ARepeatedArcIsDrawnWhereItLiesAndATurnedOneTurnsWithIt) {
    // A square with all four sides bulged out by quarter circles: one circle
    // of radius 5 * sqrt(2) about the centre, each arc outside its own side.
    // The same square drawn far away must give the same points moved there.
    const double b = 0.41421356237309503;  // tan(22.5 degrees)
    auto square = [&](double x, double y) {
        return points_of(bulge_piece({{x, y, b}, {x + 10, y, b}, {x + 10, y + 10, b}, {x, y + 10, b}, {x, y, 0}},
                                     rad(4)));
    };
    const auto here = square(0, 0);
    const auto there = square(1000, -300);
    ASSERT_EQ(here.size(), there.size());
    int below = 0, right = 0, above = 0, left = 0;
    for (std::size_t i = 0; i < here.size(); ++i) {
        const Pt p = here[i];
        EXPECT_NEAR(std::hypot(p.x - 5, p.y - 5), 5 * std::sqrt(2.0), 0.01) << i;
        below += p.y < -0.5;
        right += p.x > 10.5;
        above += p.y > 10.5;
        left += p.x < -0.5;
        EXPECT_NEAR(there[i].x, p.x + 1000, 0.011) << i;
        EXPECT_NEAR(there[i].y, p.y - 300, 0.011) << i;
    }
    EXPECT_TRUE(below > 0 && below == right && right == above && above == left)
        << below << " " << right << " " << above << " " << left;
}

TEST(BulgeToPoints, TwoHalfCirclesOfAClosedPolylineMakeAFullCircle) {
    // The reader appends the first vertex with bulge 0 for a closed polyline.
    const auto pts = points_of(bulge_piece({{0, 0, 1}, {100, 0, 1}, {0, 0, 0}}, rad(4)));
    expect_point(pts.back(), 0, 0, "ends at the start");
    bool below = false, above = false;
    for (Pt p : pts) {
        EXPECT_NEAR(std::hypot(p.x - 50, p.y), 50, 0.01);
        below |= p.y < -49.9;
        above |= p.y > 49.9;
    }
    EXPECT_TRUE(below && above);
}

TEST(BulgeToPoints, ABulgedLastVertexClosesThePieceWithTwoDegreeSteps) {
    const auto open = points_of(bulge_piece({{0, 0, 0.5}, {100, 0, 0}, {100, 50, 0.3}}, rad(4)));
    // 1 + 26 + 1 (first segment), 1 (second vertex), 1 + 33 + 1 (closing arc).
    ASSERT_EQ(open.size(), 64u);
    expect_point(open.back(), 0, 0, "closed back to the first vertex");

    const auto atFirst = points_of(bulge_piece({{0, 0, 0.5}, {100, 0, 0}, {0, 0, 0.3}}, rad(4)));
    EXPECT_EQ(atFirst.size(), 30u) << "no closing arc from a vertex on the first one";

    // Flagged closed: the closing segment is an ordinary one, divided by the curve angle.
    const auto closed = points_of(
        bulge_piece({{0, 0, 0.5}, {100, 0, 0}, {100, 50, 0.3}, {0, 0, 0}}, rad(4)));
    // 28 + 1 + (1 + 16 + 1) + 1: 66.8 degrees in 16 steps of 4.18.
    EXPECT_EQ(closed.size(), 48u);
}

TEST(BulgeToPoints, BulgeTowardsAVertexAtTheSamePlaceMakesNoArc) {
    const auto pts = points_of(bulge_piece({{0, 0, 0.5}, {0, 0, 0}, {10, 0, 0}}, rad(4)));
    EXPECT_EQ(pts.size(), 3u);
}

TEST(BulgeToPoints, EveryValueIsRoundedToTwoDecimals) {
    const auto pts = points_of(bulge_piece({{12.3456, 7.891, 0}}, rad(4)));
    expect_point(pts[0], 12.35, 7.89, "rounded");
}

}  // namespace
