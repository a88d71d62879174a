// The two block calculators' generators: ANALYZE values, the generated point
// lists for the windows' start values and their variants, the refusals.
#include "model/drawing.h"
#include "path/calc_program.h"
#include "path/path_state.h"
#include "path/prepare.h"
#include "path/rect_maker.h"
#include "path/sheet_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <string>
#include <vector>

namespace {

using model::PointList;
using path::CalcProgram;
using path::RectEntries;
using path::RectMode;
using path::SheetEntries;
using path::StartField;

// Plain point used for the expected lists.
struct P {
    double x, y;
};

// 0.025 mm per step on both axes; the last test also uses 1 mm per step.
const path::StepScale kScale{0.025, 0.025};

// The start values of the two windows' fields.
SheetEntries sheet_defaults() {
    // Only the first thickness group is set, 20 mm by 10 pieces, which ANALYZE turns into a block
    // height of 200.
    SheetEntries e;
    e.xStart = 40;
    e.yStart = 5;
    e.xEnd = 2050;
    e.thickness[0] = 20;
    e.pieces[0] = 10;
    return e;
}

// In field order: X start 100, Y start 10, lengths 180 and 80, 5 pieces along X, 10 along Y,
// horizontal overrun 20, vertical overrun 4.
RectEntries rect_defaults() { return {100, 10, 180, 80, 5, 10, 20, 4}; }

// EXPECT_DOUBLE_EQ allows only a few units in the last place, so generated coordinates must match
// essentially exactly.
void expect_points(const PointList& got, const std::vector<P>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_DOUBLE_EQ(got[i].x, want[i].x) << "point " << i + 1;
        EXPECT_DOUBLE_EQ(got[i].y, want[i].y) << "point " << i + 1;
    }
}

// The program as the drawing holds it once path preparation has dropped the
// points that repeat the one before.
PointList prepared(const PointList& pts) {
    // The points pass through the global drawing, which is cleared afterwards, so a call leaves
    // model::drawing empty whatever it held before.
    model::drawing = {path::program_entity(pts)};
    model::drop_duplicate_points(model::drawing);
    PointList out;
    for (const auto& r : model::drawing.at(0)) out.push_back({r.x, r.y});
    model::drawing.clear();
    return out;
}

// The rows of the rectangle maker's start values, shared by both modes.
std::vector<P> default_rows() {
    // The first cut runs from (1, 10) along y = 10. Row r lies at y = 10 + 80r: odd rows run from
    // 1020 to 80 (r = 1 at y 90), even rows back from 80 to 1020, ending at y 810.
    std::vector<P> v{{1, 10}, {80, 10}, {1020, 10}};
    for (int r = 1; r <= 10; ++r) {
        const double y = 10 + 80 * r;
        if (r % 2) v.insert(v.end(), {{1020, y}, {80, y}});
        else v.insert(v.end(), {{80, y}, {1020, y}});
    }
    return v;
}

// ------------------------------------------------------------ sheet calculator

TEST(SheetCalc, AnalyzeAddsEveryGroup) {
    // 20 mm by 10 pieces gives 200; a second group of 2.5 mm by 4 adds 10, making 210, and group 3
    // has a thickness but no count.
    EXPECT_DOUBLE_EQ(path::sheet_block_height(sheet_defaults()), 200.0);
    SheetEntries e = sheet_defaults();
    e.thickness[1] = 2.5;
    e.pieces[1] = 4;
    e.thickness[2] = 30;  // no count: adds nothing
    EXPECT_DOUBLE_EQ(path::sheet_block_height(e), 210.0);
}

TEST(SheetCalc, DefaultsGiveTheZigZagWithTheRightEndExit) {
    CalcProgram p = path::make_sheet_program(sheet_defaults(), kScale);
    ASSERT_TRUE(p.made);
    // Levels at 5, then 20, then every 20 mm up to 200, alternately cut rightward and leftward;
    // the frame cuts and the exit at x 5 follow.
    expect_points(p.points, {{2, 2},      {40, 5},     {2050, 5},   {2050, 20},  {40, 20},
                             {40, 40},    {2050, 40},  {2050, 60},  {40, 60},    {40, 80},
                             {2050, 80},  {2050, 100}, {40, 100},   {40, 120},   {2050, 120},
                             {2050, 140}, {40, 140},   {40, 160},   {2050, 160}, {2050, 180},
                             {40, 180},   {40, 200},   {2050, 200}, {2050, 5},   {40, 5},
                             {40, 200},   {5, 200},    {5, 5}});
    // No point repeats the one before it, so preparation keeps all 28.
    EXPECT_EQ(prepared(p.points).size(), 28u);
}

TEST(SheetCalc, FirstCutAtTheThicknessLaterLevelsWholeMillimetres) {
    struct Case {
        double t1, p1;
        std::vector<P> points;
    } cases[] = {
        // One sheet: the cutter is at the left end and leaves from there.
        {20.7, 1, {{2, 2}, {40, 5}, {2050, 5}, {2050, 20.7}, {40, 20.7}, {30, 20},
                   {2050, 20}, {2050, 5}, {40, 5}, {40, 20}, {5, 20}, {5, 5}}},
        // Levels 20.5, 40 (20 + 20.5 cut down) and 60 (40 + 20.5 cut down).
        {20.5, 3, {{2, 2}, {40, 5}, {2050, 5}, {2050, 20.5}, {40, 20.5}, {40, 40},
                   {2050, 40}, {2050, 60}, {40, 60}, {30, 60}, {2050, 60},
                   {2050, 5}, {40, 5}, {40, 60}, {5, 60}, {5, 5}}},
    };
    for (const Case& c : cases) {
        // Tags any failure with the case's first thickness.
        SCOPED_TRACE(c.t1);
        SheetEntries e = sheet_defaults();
        e.thickness[0] = c.t1;
        e.pieces[0] = c.p1;
        CalcProgram p = path::make_sheet_program(e, kScale);
        ASSERT_TRUE(p.made);
        expect_points(p.points, c.points);
    }
}

TEST(SheetCalc, LaterGroupsContinueTheZigZag) {
    // Group 1 ends at the right end (level 40); group 2 goes on from there.
    SheetEntries e = sheet_defaults();
    e.pieces[0] = 2;
    e.thickness[1] = 7.5;
    e.pieces[1] = 2;
    e.thickness[2] = 30;
    e.pieces[2] = 1;
    CalcProgram p = path::make_sheet_program(e, kScale);
    ASSERT_TRUE(p.made);
    expect_points(p.points, {{2, 2},      {40, 5},    {2050, 5},   {2050, 20}, {40, 20},
                             {40, 40},    {2050, 40}, {2050, 47},  {40, 47},   {40, 54},
                             {2050, 54},  {2050, 84}, {40, 84},    {30, 84},   {2050, 84},
                             {2050, 5},   {40, 5},    {40, 84},    {5, 84},    {5, 5}});
}

TEST(SheetCalc, GroupWithoutThicknessOrCountIsLeftOut) {
    // The points made from the defaults alone; each case must give the same number of points.
    const CalcProgram base = path::make_sheet_program(sheet_defaults(), kScale);
    struct Case {
        double t2, p2, t3, p3;
    } cases[] = {{5, 0, 0, 0}, {0, 3, 0, 0}, {-5, 3, 0, 0}, {0, 0, 4, 0}};
    for (const Case& c : cases) {
        SheetEntries e = sheet_defaults();
        e.thickness[1] = c.t2;
        e.pieces[1] = c.p2;
        e.thickness[2] = c.t3;
        e.pieces[2] = c.p3;
        CalcProgram p = path::make_sheet_program(e, kScale);
        ASSERT_TRUE(p.made);
        EXPECT_EQ(p.points.size(), base.points.size()) << c.t2 << " " << c.p2;
    }
}

// ------------------------------------------------------------ piece counts

// A count the operator typed, and what both calculators make of it: refused
// with the count named (not a whole number of 0 or more), refused as too
// many points (whole, but more than the cutting path can ever hold; far
// beyond the int range too), or taken.
struct CountCase {
    double count;
    const char* refusal;  // the start of the refusal's text; nullptr: taken
};
// Non-whole, negative and NaN counts are refused with the field named; counts far beyond what the
// path can hold are refused as too many points; 3 is taken.
const CountCase kCountCases[] = {
    {3.5, "holds 3.5\n\nThe number of pieces must be a whole number, 0 or more."},
    {10.9, "holds 10.9\n"},
    {-1, "holds -1\n"},
    {-3e9, "holds -3e+09\n"},  // below the int range
    {NAN, "holds nan\n"},
    {3e9, "THE PROGRAM WOULD HAVE MORE POINTS"},  // beyond the int range
    {1e300, "THE PROGRAM WOULD HAVE MORE POINTS"},
    {INFINITY, "THE PROGRAM WOULD HAVE MORE POINTS"},
    {3, nullptr},
};

// The refusal's text may start either with the quoted caption followed by start, or with start
// alone, as the too-many-points refusals do.
void expect_refusal(const path::CalcMessage& m, const char* caption, const char* start) {
    EXPECT_EQ(m.title, "ATTENTION");
    EXPECT_EQ(m.style, 0x2030);
    // GCC 12 at -O3 warns (-Wrestrict) inside its own inlined string code
    // when a literal is put before a temporary string: nothing overlaps here.
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
    const std::string named = "\"" + std::string(caption) + "\" " + start;
#pragma GCC diagnostic pop
    // rfind(x, 0) == 0 tests only whether the text begins with x.
    EXPECT_TRUE(m.text.rfind(named, 0) == 0 || m.text.rfind(start, 0) == 0) << m.text;
}

TEST(PieceCounts, SheetCountsMustBeWholeNumbersForAnalyzeAndMake) {
    for (int g = 0; g < 3; ++g)
        for (const CountCase& c : kCountCases) {
            // std::to_string prints NaN as "nan"; the label only tags failures.
            SCOPED_TRACE("group " + std::to_string(g + 1) + ": " + std::to_string(c.count));
            SheetEntries e = sheet_defaults();
            e.thickness[g] = 10;
            e.pieces[g] = c.count;
            const auto refusal = path::sheet_count_refusal(e);
            const CalcProgram p = path::make_sheet_program(e, kScale);
            if (!c.refusal) {
                EXPECT_FALSE(refusal);
                EXPECT_TRUE(p.made);
                continue;
            }
            EXPECT_FALSE(p.made);
            EXPECT_TRUE(p.points.empty());
            const std::string caption = "Pcs (Thicknes - " + std::to_string(g + 1) + ")";
            // In group 1 a count that is not above 0 (-1, -3e9 or NaN, since every comparison with
            // NaN is false) leaves no first group, so the missing-group refusal comes first.
            if (g == 0 && !(c.count > 0))
                EXPECT_EQ(p.refusal.title, "Caution ");  // no first group: " No input data !  "
            else
                expect_refusal(p.refusal, caption.c_str(), c.refusal);
            // ANALYZE refuses what MAKE refuses for the count itself, and
            // reports no height for it.
            const bool named = std::string(c.refusal).rfind("holds", 0) == 0;
            EXPECT_EQ(refusal.has_value(), named);
            if (named) expect_refusal(*refusal, caption.c_str(), c.refusal);
        }
}

TEST(PieceCounts, RectangleCountsMustBeWholeNumbersForAnalyzeAndMake) {
    // The same table is applied to each count, in both modes; a refused program never asks for a
    // start field to be corrected.
    for (RectMode mode : {RectMode::Grid, RectMode::VerticalCycle})
        for (bool alongX : {true, false})
            for (const CountCase& c : kCountCases) {
                SCOPED_TRACE(std::string(alongX ? "X " : "Y ") + std::to_string(c.count));
                RectEntries e = rect_defaults();
                (alongX ? e.countX : e.countY) = c.count;
                const char* caption = alongX ? "Pcs along X" : "Pcs along Y";
                const path::RectAnalysis a = path::analyze_rectangles(e);
                const CalcProgram p = path::make_rect_program(e, mode, kScale);
                if (!c.refusal) {
                    EXPECT_FALSE(a.refusal);
                    EXPECT_TRUE(p.made);
                    continue;
                }
                EXPECT_FALSE(p.made);
                expect_refusal(p.refusal, caption, c.refusal);
                EXPECT_EQ(p.correct, StartField::None);
                const bool named = std::string(c.refusal).rfind("holds", 0) == 0;
                EXPECT_EQ(a.refusal.has_value(), named);
                if (named) expect_refusal(*a.refusal, caption, c.refusal);
            }
}

TEST(PieceCounts, AnalyzeAndMakeAgreeOnTheGridTheyCut) {
    // Xs 100, Ys 10, Lx 180, Ly 80, nX 2, nY 3, hO 20, vO 4: the rows reach
    // H = 250 and the vertical cuts overrun it by vO, to 254.
    const RectEntries e{100, 10, 180, 80, 2, 3, 20, 4};
    const path::RectAnalysis a = path::analyze_rectangles(e);
    // Width 100 + 2 * 180 = 460 and height 10 + 3 * 80 = 250; the grid's rightmost point must
    // equal width2 from the analysis.
    EXPECT_DOUBLE_EQ(a.width, 460);
    EXPECT_DOUBLE_EQ(a.height, 250);
    const CalcProgram p = path::make_rect_program(e, RectMode::Grid, kScale);
    ASSERT_TRUE(p.made);
    double top = 0, right = 0;
    for (const model::XY& q : p.points) {
        top = std::max(top, q.y);
        right = std::max(right, q.x);
    }
    EXPECT_DOUBLE_EQ(top, 254);
    EXPECT_DOUBLE_EQ(right, a.width2);
}

TEST(SheetCalc, MissingFirstGroupIsRefused) {
    struct Case {
        double t1, p1;
    } cases[] = {{0, 10}, {20, 0}, {-20, 10}, {20, -1}, {0, 0}};
    // Zero or negative thickness, a zero or negative count, or both zero each leave no first
    // group.
    for (const Case& c : cases) {
        SheetEntries e = sheet_defaults();
        e.thickness[0] = c.t1;
        e.pieces[0] = c.p1;
        e.thickness[1] = 10;  // a second group does not stand in for the first
        e.pieces[1] = 5;
        CalcProgram p = path::make_sheet_program(e, kScale);
        EXPECT_FALSE(p.made) << c.t1 << " " << c.p1;
        EXPECT_TRUE(p.points.empty());
        EXPECT_EQ(p.refusal.text,
                  " No input data !  \n EditBox of first |Ticknes| and |Pcs| must be entered");
        EXPECT_EQ(p.refusal.title, "Caution ");
        EXPECT_EQ(p.refusal.style, 0x2030);
        EXPECT_EQ(p.correct, StartField::None);
    }
}

// ------------------------------------------------------------ rectangle maker

TEST(RectMaker, AnalyzeDefaults) {
    path::RectAnalysis a = path::analyze_rectangles(rect_defaults());
    // Width 100 + 5 * 180 = 1000, height 10 + 10 * 80 = 810, and width2 adds the horizontal
    // overrun: 1020.
    EXPECT_DOUBLE_EQ(a.width, 1000.0);
    EXPECT_DOUBLE_EQ(a.height, 810.0);
    EXPECT_DOUBLE_EQ(a.width2, 1020.0);
    EXPECT_FALSE(a.notice.has_value());
}

TEST(RectMaker, AnalyzeWarnsOfAnOverrunBelowTheYStart) {
    RectEntries e = rect_defaults();
    // A vertical overrun of 12 is more than the Y start of 10, so the notice is given and the
    // analysis reports 12 as the raised Y start.
    e.overrunV = 12;
    path::RectAnalysis a = path::analyze_rectangles(e);
    EXPECT_DOUBLE_EQ(a.width, 1000.0);  // the results are given all the same
    EXPECT_DOUBLE_EQ(a.height, 810.0);
    ASSERT_TRUE(a.notice.has_value());
    EXPECT_EQ(a.notice->text,
              "Parameter Y-START POSITION, must be greater than or equal to the OVERRUN "
              "parameter\n\n Parameter Y start will be increased");
    EXPECT_EQ(a.notice->title, "ATTENTION");
    EXPECT_EQ(a.notice->style, 0x2030);
    EXPECT_DOUBLE_EQ(a.yStart, 12.0);
    e.overrunV = 10;  // equal is allowed
    EXPECT_FALSE(path::analyze_rectangles(e).notice.has_value());
}

TEST(RectMaker, GridModeDefaults) {
    CalcProgram p = path::make_rect_program(rect_defaults(), RectMode::Grid, kScale);
    ASSERT_TRUE(p.made);
    std::vector<P> want = default_rows();
    // After the rows the frame runs at 814 = 810 + 4 and at 6 = 10 - 4, the vertical overrun above
    // and below; the vertical cuts at x = 100 + 180k alternate up and down, and the exit is at (3,
    // 6).
    want.insert(want.end(), {{1020, 814}, {100, 814}, {100, 6}, {280, 6},  {280, 814},
                             {460, 814},  {460, 6},   {640, 6},  {640, 814}, {820, 814},
                             {820, 6},    {1000, 6},  {1000, 814}, {1020, 814}, {1020, 6},
                             {3, 6}});
    expect_points(p.points, want);
    // 23 row points plus 16 make 39, and none repeats the point before it.
    EXPECT_EQ(prepared(p.points).size(), 39u);
}

TEST(RectMaker, VerticalCycleDefaults) {
    CalcProgram p = path::make_rect_program(rect_defaults(), RectMode::VerticalCycle, kScale);
    ASSERT_TRUE(p.made);
    std::vector<P> want = default_rows();
    want.insert(want.end(), {{1020, 814}, {80, 814}, {100, 814}, {100, 6}});
    for (double x : {280, 460, 640, 820, 1000})
        want.insert(want.end(), {{79.5, 6}, {80, 6}, {80, 814}, {x, 814}, {x, 6}});
    want.push_back({5, 6});
    expect_points(prepared(p.points), want);
    EXPECT_EQ(want.size(), 53u);
    // Preparation drops two points that repeat the ones before them, giving 53.
    EXPECT_EQ(p.points.size(), 55u);  // before the repeated points are dropped
}

TEST(RectMaker, OddRowCountEndsAtTheGridsLeftEdge) {
    RectEntries e = rect_defaults();
    e.countY = 3;
    e.countX = 1;
    // W = 280, H = 250, XL = 80, XR = 300, YT = 254, YB = 6.
    const std::vector<P> rows{{1, 10},   {80, 10},  {300, 10},  {300, 90}, {80, 90},
                              {80, 170}, {300, 170}, {300, 250}, {100, 250}};
    std::vector<P> grid = rows;
    grid.insert(grid.end(), {{100, 6}, {280, 6}, {280, 254}, {300, 254}, {300, 6}, {3, 6}});
    std::vector<P> cycle = rows;
    cycle.insert(cycle.end(), {{80, 250}, {80, 254}, {100, 254}, {100, 6}, {79.5, 6}, {80, 6},
                               {80, 254}, {280, 254}, {280, 6}, {280, 6}, {5, 6}});
    expect_points(path::make_rect_program(e, RectMode::Grid, kScale).points, grid);
    expect_points(path::make_rect_program(e, RectMode::VerticalCycle, kScale).points, cycle);
}

TEST(RectMaker, EvenColumnCountLeavesFromBelow) {
    RectEntries e = rect_defaults();
    e.countX = 2;
    CalcProgram p = path::make_rect_program(e, RectMode::Grid, kScale);
    ASSERT_TRUE(p.made);
    ASSERT_GE(p.points.size(), 6u);
    // W = 460, XR = 480: the last column is cut downwards.
    expect_points(PointList(p.points.end() - 6, p.points.end()),
                  {{280, 6}, {280, 814}, {460, 814}, {460, 6}, {480, 6}, {5, 6}});
}

TEST(RectMaker, NoPiecesGiveTheFrameCutsOnly) {
    RectEntries e = rect_defaults();
    e.countX = 0;
    e.countY = 0;
    // W = 100, H = 10: XL 80, XR 120, YT 14, YB 6.
    expect_points(path::make_rect_program(e, RectMode::Grid, kScale).points,
                  {{1, 10}, {80, 10}, {120, 10}, {120, 14}, {100, 14}, {100, 6}, {120, 6}, {5, 6}});
}

TEST(RectMaker, OverrunsBeyondTheStartAreRefused) {
    const std::string yGrid =
        "Parameter Y-START POSITION, must be greater than or equal to the OVERRUN parameter\n\n"
        " Parameter Y start will be increased";
    const std::string yCycle =
        "Parameter Y-START POSITION, must be greater than or equal to the OVERRUN Y "
        "parameter\n\n Parameter Y start will be increased";
    const std::string xCycle =
        "Parameter X-START POSITION, must be greater than or equal to the OVERRUN X "
        "parameter\n\n Parameter X start will be increased";
    struct Case {
        RectMode mode;
        double overrunH, overrunV;
        bool made;
        std::string text;
        StartField field;
        double value;
    } cases[] = {
        {RectMode::Grid, 20, 12, false, yGrid, StartField::Y, 12},
        {RectMode::VerticalCycle, 20, 12, false, yCycle, StartField::Y, 12},
        {RectMode::VerticalCycle, 130, 12, false, yCycle, StartField::Y, 12},  // Y is checked first
        {RectMode::VerticalCycle, 130, 4, false, xCycle, StartField::X, 130},
        {RectMode::Grid, 130, 4, true, "", StartField::None, 0},  // the grid allows it
        {RectMode::VerticalCycle, 100, 10, true, "", StartField::None, 0},
    };
    for (const Case& c : cases) {
        RectEntries e = rect_defaults();
        e.overrunH = c.overrunH;
        e.overrunV = c.overrunV;
        CalcProgram p = path::make_rect_program(e, c.mode, kScale);
        EXPECT_EQ(p.made, c.made) << c.overrunH << " " << c.overrunV;
        EXPECT_EQ(p.correct, c.field);
        if (c.made) continue;
        EXPECT_TRUE(p.points.empty());
        EXPECT_EQ(p.refusal.text, c.text);
        EXPECT_EQ(p.refusal.title, "ATTENTION");
        EXPECT_EQ(p.refusal.style, 0x2030);
        // The refusal also carries the value the start field is to be raised to.
        EXPECT_DOUBLE_EQ(p.correctedValue, c.value);
    }
}

// ------------------------------------------------------------ buffer limits

TEST(CalcLimits, SheetProgramUpToTheBufferIsMadeOneMoreIsRefused) {
    // 5 + 2 * levels + 5 points when the last level ends at the right end.
    const int levels = (path::kMaxRecords - 10) / 2;
    // The case relies on this count being odd; the made program has 10 + 2 * levels points, no
    // more than the buffer holds.
    ASSERT_EQ(levels % 2, 1);
    SheetEntries e = sheet_defaults();
    e.thickness[0] = 0.001;  // every later level repeats the first: the count alone decides
    e.pieces[0] = levels + 1;
    CalcProgram p = path::make_sheet_program(e, kScale);
    ASSERT_TRUE(p.made);
    EXPECT_EQ(p.points.size(), static_cast<size_t>(10 + 2 * levels));
    EXPECT_LE(p.points.size(), static_cast<size_t>(path::kMaxRecords));
    // One more piece would exceed the buffer, so the whole program is refused and no points are
    // returned.
    e.pieces[0] = levels + 2;
    p = path::make_sheet_program(e, kScale);
    EXPECT_FALSE(p.made);
    EXPECT_TRUE(p.points.empty());
    EXPECT_EQ(p.refusal.title, "ATTENTION");
    EXPECT_NE(p.refusal.text.find("MORE POINTS THAN THE CUTTING PATH CAN HOLD"), std::string::npos);
}

TEST(CalcLimits, HugeCountsAreRefusedWithoutBuildingThemAll) {
    SheetEntries s = sheet_defaults();
    // 1e15 pieces of 1 mm in group 2 must be refused.
    s.pieces[1] = 1e15;
    s.thickness[1] = 1;
    EXPECT_FALSE(path::make_sheet_program(s, kScale).made);
    for (RectMode mode : {RectMode::Grid, RectMode::VerticalCycle}) {
        for (auto counts : {std::pair{1e15, 10.0}, std::pair{5.0, 1e15}}) {
            RectEntries e = rect_defaults();
            // With both lengths 0 every piece lies at the same place, so the coordinates stay
            // small and the refusal must come from the counts alone.
            e.lengthX = e.lengthY = 0;
            e.countX = counts.first;
            e.countY = counts.second;
            CalcProgram p = path::make_rect_program(e, mode, kScale);
            EXPECT_FALSE(p.made);
            EXPECT_NE(p.refusal.text.find("MORE POINTS"), std::string::npos);
        }
    }
}

TEST(CalcLimits, SizesBeyondTheStepRangeAreRefused) {
    // 0.025 mm per step: 53,687 m is the last position a signed 32-bit count reaches.
    SheetEntries s = sheet_defaults();
    // 53,000,000 mm / 0.025 is 2.12e9 steps, below 2147483647; 54,000,000 mm is 2.16e9 steps,
    // beyond it.
    s.xEnd = 53000000;
    EXPECT_TRUE(path::make_sheet_program(s, kScale).made);
    s.xEnd = 54000000;
    CalcProgram p = path::make_sheet_program(s, kScale);
    EXPECT_FALSE(p.made);
    EXPECT_TRUE(p.points.empty());
    EXPECT_NE(p.refusal.text.find("BEYOND THE MACHINE'S RANGE"), std::string::npos);
    s = sheet_defaults();
    s.thickness[0] = 1e300;
    EXPECT_FALSE(path::make_sheet_program(s, kScale).made);
    RectEntries e = rect_defaults();
    e.lengthY = 1e7;  // 10 rows reach 1e8 mm
    EXPECT_FALSE(path::make_rect_program(e, RectMode::Grid, kScale).made);
    // At 1 mm per step, 1e8 mm is 1e8 steps and fits.
    EXPECT_TRUE(path::make_rect_program(e, RectMode::Grid, {1, 1}).made);  // a coarser machine
}

}  // namespace
