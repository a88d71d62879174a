/*
 * Checks the drawing model's numeric and housekeeping routines. round_half_up and the platform
 * floor_of and round_half_up_to_int are compared bit for bit with std::floor and with a reference
 * rule that rounds up once the fraction reaches 500 thousandths. The entity routines work on the
 * global drawing, workDrawing and counters. Renumbering gives each point its 1-based entity and
 * point number, deleting removes one entity by number and renumbers the rest, and counting sets
 * the entity totals. The path reset clears drawing-related state but leaves the counters and work
 * entities in place, and drop_duplicate_points is checked on a drawing passed to it.
 */
#include "model_fixture.h"

#include "model/drawing.h"
#include "path/buffer.h"
#include "path/prepare.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {
using namespace model;
using modeltest::entity;

class DrawingModel : public modeltest::ModelTest {};

// Records a failure for each point whose entity_no or point_no differs from its 1-based position.
void expect_numbered(const Drawing& d) {
    for (size_t i = 0; i < d.size(); ++i)
        for (size_t j = 0; j < d[i].size(); ++j) {
            EXPECT_EQ(d[i][j].entity_no, static_cast<int>(i + 1)) << "entity " << i << " point " << j;
            EXPECT_EQ(d[i][j].point_no, static_cast<int>(j + 1)) << "entity " << i << " point " << j;
        }
}

// Halves round toward plus infinity on both sides of zero: -0.5 gives 0 and -2.5 gives -2, while
// -0.5001 gives -1. 0.4995 stays 0 because its fraction is 499.5 thousandths.
TEST(RoundHalfUp, HalvesGoUpAlsoBelowZero) {
    struct Case { double x, expected; };
    const Case cases[] = {
        {0.5, 1},   {-0.5, 0},   {7, 7},      {0.4995, 0}, {2.5, 3},      {2.4999, 2},
        {-2.5, -2}, {-2.6, -3},  {-7, -7},    {0, 0},      {-0.4995, 0},  {-0.5001, -1},
        {1e9 + 0.5, 1e9 + 1},    {-1e9 - 0.5, -1e9},       {2.5004, 3},   {0.9999, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(round_half_up(c.x), c.expected) << "x = " << c.x;
}

TEST(RoundHalfUp, FractionIsJudgedInThousandths) {
    // The largest double below one half: adding 0.5 and flooring would round
    // it up (the sum rounds to 1.0); its thousandfold stays below 500.
    EXPECT_EQ(round_half_up(0.49999999999999994), 0);
    // Whole numbers give themselves, also where x * 1000 is not exact.
    EXPECT_EQ(round_half_up(123456789.0), 123456789.0);
    EXPECT_EQ(round_half_up(-4096.0), -4096.0);
}

TEST(RoundHalfUp, FloorAndRoundingGiveTheLibraryFloorsResultsBitForBit) {
    // 4.5e15 and 9.1e15 lie where doubles are spaced 0.5 and 2 apart, so x * 1000 is not exact
    // there.
    const double big = 4.5e15;
    std::vector<double> xs = {0.0, -0.0, 0.5, -0.5, 1, -1, 1e-300, -1e-300, 2.9999999999999996,
                              -2.0000000000000004, big, -big, std::nextafter(big, 0), std::nextafter(-big, 0),
                              9.1e15 + 1, -9.1e15 - 1, 1e300, -1e300,
                              std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    // The fixed seed 11 keeps the 20000 random values the same on every run. Each value is a whole
    // number of thousandths in [-1000, 1000] times a power of ten from 1e-3 to 1e14.
    std::mt19937_64 rng(11);
    for (int i = 0; i < 20000; ++i) {
        const double scale = std::pow(10.0, static_cast<int>(rng() % 18) - 3);
        xs.push_back((static_cast<double>(rng() % 2000001) - 1000000) / 1000.0 * scale);
    }
    // Rounds up when the thousandfold of x minus the thousandfold of its floor reaches 500. For
    // example, -0.4995 has floor -1, giving -499.5 + 1000 = 500.5, so the result is 0.
    auto reference_round = [](double x) {
        const double f = std::floor(x);
        return x * 1000 - f * 1000 >= 500 ? f + 1 : f;
    };
    // The int form, wherever the rounded value is an int (the ends of the
    // range included).
    auto expect_int_form = [&](double x) {
        const double w = reference_round(x);
        // Only rounded values inside the range of int are compared in int form.
        if (w >= -2147483648.0 && w <= 2147483647.0) {
            EXPECT_EQ(platform::round_half_up_to_int(x), static_cast<int>(w)) << "x = " << x;
        }
    };
    // These values sit at the ends of the int range. -2147483648.5 has floor -2147483649 and a
    // fraction of exactly 500 thousandths, so it rounds up to the lowest int, while 2147483647.25
    // rounds down to the highest.
    for (double x : {2147483646.5, 2147483647.25, -2147483648.25, -2147483647.5, -2147483648.5})
        expect_int_form(x);
    for (double x : xs) {
        const double want = std::floor(x), got = platform::floor_of(x);
        // memcmp compares bits, so -0.0 must stay -0.0 rather than becoming 0.0.
        EXPECT_EQ(std::memcmp(&want, &got, sizeof want), 0) << "x = " << x;
        const double wantRound = reference_round(x), gotRound = round_half_up(x);
        EXPECT_EQ(std::memcmp(&wantRound, &gotRound, sizeof wantRound), 0) << "x = " << x;
        expect_int_form(x);
        const double half = platform::floor_of(x) + 0.5;  // the halves and their neighbours too
        for (double h : {half, std::nextafter(half, 0.0), std::nextafter(half, 1e300)}) {
            const double w = reference_round(h), g = round_half_up(h);
            EXPECT_EQ(std::memcmp(&w, &g, sizeof w), 0) << "x = " << h;
            expect_int_form(h);
        }
    }
}

// Only workDrawing is renumbered. Entities 7 and 9 become 1 and 2, and the stray point_no 42
// becomes 2, while coordinates, marks, direction and the closed flag are kept; drawing keeps its
// entity_no 5.
TEST_F(DrawingModel, RenumberNumbersWorkDrawingOnlyAndKeepsTheOtherFields) {
    workDrawing = {entity(7, {{1, 2}, {3, 4}}), entity(9, {{5, 6}, {7, 8}, {9, 10}})};
    workDrawing[1][2].selected = 1;
    workDrawing[1][2].direction_div10 = 4.5;
    workDrawing[1][0].closed_flag = 1;
    workDrawing[0][1].point_no = 42;
    drawing = {entity(5, {{0, 0}})};

    renumber_entities();

    expect_numbered(workDrawing);
    EXPECT_EQ(workDrawing[1][2].x, 9);
    EXPECT_EQ(workDrawing[1][2].y, 10);
    EXPECT_EQ(workDrawing[1][2].selected, 1);
    EXPECT_EQ(workDrawing[1][2].direction_div10, 4.5);
    EXPECT_EQ(workDrawing[1][0].closed_flag, 1);
    EXPECT_EQ(drawing[0][0].entity_no, 5) << "drawing itself is not renumbered";
}

// With one entity, any number, even 0, -3 or 99, empties the drawing. With three entities, by
// contrast, an out-of-range number changes nothing.
TEST_F(DrawingModel, DeletingFromOneEntityEmptiesTheDrawingForAnyNumber) {
    for (int n : {1, 2, 0, -3, 99}) {
        drawing = {entity(1, {{0, 0}, {1, 1}})};
        delete_entity(n);
        EXPECT_TRUE(drawing.empty()) << "n = " << n;
    }
}

// Each case deletes one of three entities by its 1-based number. The remaining two keep their
// order and are renumbered, workDrawing ends empty, and entityCount stays 3. The mark on entity
// 3's second point moves with that entity to position 2 unless entity 3 is the one deleted.
TEST_F(DrawingModel, DeletingKeepsTheOthersInOrderAndRenumbers) {
    struct Case { int n; std::vector<double> firstXs; };
    const Case cases[] = {{1, {20, 30}}, {2, {10, 30}}, {3, {10, 20}}};
    for (const Case& c : cases) {
        drawing = {entity(1, {{10, 0}, {11, 0}}), entity(2, {{20, 0}, {21, 0}, {22, 0}}),
                   entity(3, {{30, 0}, {31, 0}})};
        drawing[2][1].selected = 1;
        drawing[2][1].direction_div10 = 18;
        entityCount = 3;

        delete_entity(c.n);

        ASSERT_EQ(drawing.size(), 2u) << "n = " << c.n;
        EXPECT_EQ(drawing[0][0].x, c.firstXs[0]) << "n = " << c.n;
        EXPECT_EQ(drawing[1][0].x, c.firstXs[1]) << "n = " << c.n;
        expect_numbered(drawing);
        EXPECT_TRUE(workDrawing.empty());
        EXPECT_EQ(entityCount, 3) << "delete_entity leaves the count to its callers";
        if (c.n != 3) {
            EXPECT_EQ(drawing[1][1].selected, 1) << "marks travel with their entity";
            EXPECT_EQ(drawing[1][1].direction_div10, 18);
        }
    }
}

// Numbers below 1 or above the count leave all three entities in place, and an empty drawing stays
// empty when asked to delete number 1.
TEST_F(DrawingModel, DeletingANumberOutsideTheDrawingChangesNothing) {
    const Drawing before = {entity(1, {{10, 0}}), entity(2, {{20, 0}}), entity(3, {{30, 0}})};
    for (int n : {0, -1, 4, 1000}) {
        drawing = before;
        delete_entity(n);
        ASSERT_EQ(drawing.size(), 3u) << "n = " << n;
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(drawing[i][0].x, before[i][0].x);
    }
    drawing.clear();
    delete_entity(1);
    EXPECT_TRUE(drawing.empty());
}

// Both counters follow drawing.size(): 0 while the drawing is empty, then 3.
TEST_F(DrawingModel, CountEntities) {
    entityCount = 5;
    lastEntityIndex = 5;
    count_entities();
    EXPECT_EQ(entityCount, 0);
    EXPECT_EQ(lastEntityIndex, 0);

    drawing = {entity(1, {{0, 0}}), entity(2, {{0, 0}}), entity(3, {{0, 0}})};
    count_entities();
    EXPECT_EQ(entityCount, 3);
    EXPECT_EQ(lastEntityIndex, 3);
}

// Two undo snapshots are pushed so that a depth of 0 afterwards shows the reset removed them.
// Every other field gets a non-empty value so each check can tell whether the field was cleared or
// left alone.
TEST_F(DrawingModel, ResetEmptiesTheDrawingStateButNotTheCounters) {
    drawing = {entity(1, {{0, 0}, {5, 5}}), entity(2, {{1, 1}})};
    count_entities();
    model::push_undo();
    model::push_undo();
    cloneBuffer = entity(1, {{0, 0}});
    objectWidth = 12;
    objectHeight = 34;
    newEntityNo = 3;
    workEntity = entity(4, {{1, 2}});
    workDrawing = {entity(1, {{3, 4}})};
    polylineInProgress = {{1, 2, 0}};
    lastEditedEntity = entity(1, {{5, 6}});
    path::ncHeaderLine = "(old)";
    path::pathLastStepRight = 1;
    selectionActive = 1;  // entity 2, closed, picked
    selectedIndex = 2;
    selectedClosed = 1;

    path::reset_drawing_and_path_state();

    EXPECT_TRUE(drawing.empty());
    EXPECT_EQ(model::undo_depth(), 0u);
    EXPECT_TRUE(cloneBuffer.empty());
    EXPECT_EQ(objectWidth, 0);
    EXPECT_EQ(objectHeight, 0);
    EXPECT_EQ(newEntityNo, 0);
    EXPECT_TRUE(path::ncHeaderLine.empty());
    EXPECT_EQ(path::pathLastStepRight, 0);
    // The picked entity is gone: nothing is selected.
    EXPECT_EQ(selectionActive, 0);
    EXPECT_EQ(selectedClosed, 0);
    // Left for clear_drawing_area and the next count.
    EXPECT_EQ(entityCount, 2);
    EXPECT_EQ(lastEntityIndex, 2);
    EXPECT_EQ(workEntity.size(), 1u);
    EXPECT_EQ(workDrawing.size(), 1u);
    EXPECT_EQ(polylineInProgress.size(), 1u);
    EXPECT_EQ(lastEditedEntity.size(), 1u);
}

using XY = std::vector<std::pair<double, double>>;

// One table row: a label, the input entities as coordinate lists, and the entities expected after
// cleaning.
struct DuplicateCase {
    const char* what;
    std::vector<XY> in;
    std::vector<XY> out;
};

// A point is dropped only when its x and y both equal those of the point just before it in the
// same entity. The first point of an entity is never compared with the previous entity. A closing
// point equal to the first survives because other points lie between them.
TEST_F(DrawingModel, DropDuplicatePointsRemovesOnlyImmediateRepeats) {
    const std::vector<DuplicateCase> cases = {
        {"repeat at the start", {{{0, 0}, {0, 0}, {5, 0}}}, {{{0, 0}, {5, 0}}}},
        {"run of repeats", {{{1, 1}, {2, 2}, {2, 2}, {2, 2}, {3, 3}, {3, 3}}},
         {{{1, 1}, {2, 2}, {3, 3}}}},
        {"same x, other y kept", {{{0, 0}, {0, 1}, {1, 1}}}, {{{0, 0}, {0, 1}, {1, 1}}}},
        {"closing point kept", {{{0, 0}, {5, 0}, {5, 5}, {0, 0}}},
         {{{0, 0}, {5, 0}, {5, 5}, {0, 0}}}},
        {"first point not compared with the entity before",
         {{{0, 0}, {5, 0}}, {{5, 0}, {5, 5}}}, {{{0, 0}, {5, 0}}, {{5, 0}, {5, 5}}}},
        {"one point", {{{3, 4}}}, {{{3, 4}}}},
        {"all the same", {{{2, 2}, {2, 2}, {2, 2}}}, {{{2, 2}}}},
        {"first point at the search's start value is kept",
         {{{1999999, 1999999}, {1999999, 1999999}, {0, 0}}}, {{{1999999, 1999999}, {0, 0}}}},
    };
    // The drawing cleaned is the one passed; the program's drawing stays.
    model::drawing = {entity(1, {{7, 7}, {7, 7}})};
    for (const DuplicateCase& c : cases) {
        Drawing d;
        int no = 0;
        for (const XY& pts : c.in) d.push_back(entity(++no, pts));
        // Marks and flags of kept points survive.
        for (Entity& e : d)
            for (PointRow& r : e) {
                r.selected = 1;
                r.closed_flag = 1;
                r.direction_div10 = 4.5;
            }
        drop_duplicate_points(d);
        ASSERT_EQ(d.size(), c.out.size()) << c.what;
        for (std::size_t i = 0; i < c.out.size(); ++i) {
            ASSERT_EQ(d[i].size(), c.out[i].size()) << c.what;
            for (std::size_t j = 0; j < c.out[i].size(); ++j) {
                const PointRow& r = d[i][j];
                EXPECT_EQ(r.x, c.out[i][j].first) << c.what;
                EXPECT_EQ(r.y, c.out[i][j].second) << c.what;
                // Kept points are renumbered after removal; for example, the all-the-same case
                // keeps one point, numbered 1.
                EXPECT_EQ(r.point_no, static_cast<int>(j + 1)) << c.what;
                EXPECT_EQ(r.entity_no, static_cast<int>(i + 1)) << c.what;
                EXPECT_EQ(r.selected, 1);
                EXPECT_EQ(r.closed_flag, 1);
                EXPECT_EQ(r.direction_div10, 4.5);
            }
        }
    }
    // The global drawing still holds its repeated (7, 7) as two points.
    ASSERT_EQ(model::drawing.size(), 1u);
    EXPECT_EQ(model::drawing[0].size(), 2u);
}

}  // namespace
