// The NC line reader: single lines against the line rule, every NC fixture
// against the independent description beside it, and programs written by our
// own NC writer read back to the cutting path they came from.
#include "import/nc_reader.h"
#include "model/curves.h"
#include "model/drawing.h"
#include "path/buffer.h"
#include "path/nc_output.h"
#include "path/prepare.h"
#include "path/path_state.h"
#include "settings/settings_state.h"

#include "support/drawing_builders.h"
#include "import/import_fixture.h"
#include "import/json_min.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using model::Entity;

struct Pt {
    double x, y;
    bool operator==(const Pt&) const = default;
};

std::vector<Pt> points_of(const Entity& e) {
    std::vector<Pt> out;
    for (const auto& p : e) out.push_back({p.x, p.y});
    return out;
}

std::ostream& operator<<(std::ostream& os, const Pt& p) { return os << "(" << p.x << ", " << p.y << ")"; }

// ------------------------------------------------------------ one line
using import::NcLine;

struct LineCase {
    std::string line;
    NcLine kind;
    Pt point;  // for a Point
};

TEST(NcLineRule, LinesGiveThePointsOfTheirFirstXAndY) {
    const LineCase cases[] = {
        {"G01 X10.5 Y20.25", NcLine::Point, {10.5, 20.25}},
        {"G01 X10.5 Y20.25 F1000", NcLine::Point, {10.5, 20.25}},
        {"N10 G01 X1.0000 Y2.0000 Z2.000", NcLine::Point, {1, 2}},
        {"G02 X30 Y40 I5 J0", NcLine::Point, {30, 40}},           // an arc: its end point only
        {"G00 X0 Y0", NcLine::Point, {0, 0}},                      // rapid moves count too
        {" (G01 X5 Y6)", NcLine::Point, {5, 6}},                   // a blank before "(": not a comment
        {"G01 X 10 Y 20", NcLine::Point, {10, 20}},                // blanks after the letter are passed over
        {"G01 X  -30.5 Y\t45", NcLine::Point, {-30.5, 45}},
        {"G01 X10 Y20 (X99 Y99)", NcLine::Point, {10, 20}},        // only the first X and Y count
        {"G0X-5Y0Z0F200", NcLine::Point, {-5, 0}},                 // words without blanks
        {"N8 G1 X3.0 Y3.0*30 ; checksum", NcLine::Point, {3, 3}},  // the number ends where digits end
        {"G01 Y7 X8", NcLine::Point, {8, 7}},                      // order of the words does not matter
        {"X1 Y2 (G)", NcLine::Point, {1, 2}},                      // any capital G counts
        {"X10 Y20 ;G01", NcLine::Point, {10, 20}},                 // also after ';'
        {"N5) G91 G01 X5 Y5", NcLine::Point, {5, 5}},              // a stray ')' hides nothing
        {"G01 (X5) X10 Y20", NcLine::Point, {5, 20}},              // the first X, in a comment
        {"G01 X.5 Y-2.5e1", NcLine::Point, {0.5, -25}},            // exponent read
        {"G01 X10 Y-.25", NcLine::Point, {10, -0.25}},
        {"G01 X1e308 Y-1e308", NcLine::Point, {1e308, -1e308}},    // large, but a number
        // Beyond a double: no number at all, and the line gives no point.
        {"G01 X1e400 Y20", NcLine::LeftOut, {}},
        {"G01 X10 Y-5E999", NcLine::LeftOut, {}},
        {"G01 X" + std::string(400, '9') + " Y20", NcLine::LeftOut, {}},
        // No number after the X or the Y: no point, rather than a move to 0.
        {"G01 Xnan Y20", NcLine::NoNumber, {}},
        {"G01 X10 Yinf", NcLine::NoNumber, {}},
        {"G01 X-INF Y20", NcLine::NoNumber, {}},
        {"G01 X Y20", NcLine::NoNumber, {}},                       // the Y word is not the X's number
        {"G01 X10 Y", NcLine::NoNumber, {}},                       // a letter at the line's end
        {"G01 X10 Y   ", NcLine::NoNumber, {}},
        {"G01 Xabc Y20", NcLine::NoNumber, {}},
        {"G01 X- Y20", NcLine::NoNumber, {}},
        {"G01 X. Y20", NcLine::NoNumber, {}},
        {"G01 X10 Y(20)", NcLine::NoNumber, {}},
        {"G01 X\t 5 Y20", NcLine::NoNumber, {}},                  // the word ends at the blank after the tab
        // A number that runs into text that begins no word and no comment
        // is no number the line could be read by: no point.
        {"G01 X100,75 Y0", NcLine::TextAfter, {}},                 // a decimal comma
        {"G01 X1.2.3 Y60", NcLine::TextAfter, {}},                 // a second point
        {"G01 X10 Y20,5", NcLine::TextAfter, {}},
        {"G01 X1,000.5 Y0", NcLine::TextAfter, {}},                // a thousands separator
        {"G01 X 100,75 Y0", NcLine::TextAfter, {}},                // blanks after the letter
        {"G01X100,75Y0", NcLine::TextAfter, {}},
        {"G01 X10-5 Y0", NcLine::TextAfter, {}},
        {"G01 X10/2 Y0", NcLine::TextAfter, {}},
        {"G01 X12# Y0", NcLine::TextAfter, {}},
        {"G01 X10\xC2\xB0 Y0", NcLine::TextAfter, {}},            // a degree sign
        {"G01 X1.5E+01.5 Y0", NcLine::TextAfter, {}},              // a point after the exponent
        {"G01 X10 Y20:", NcLine::TextAfter, {}},
        // What may follow a number: a blank, a tab, the line end, the next
        // word's letter, a comment, a checksum.
        {"G01X10Y20", NcLine::Point, {10, 20}},
        {"G01 X10(c) Y20(c)", NcLine::Point, {10, 20}},
        {"G01 Y20 X10;c", NcLine::Point, {10, 20}},
        {"G1 X3.0 Y3.0*30", NcLine::Point, {3, 3}},
        {"G01 X10\tY20\tF100", NcLine::Point, {10, 20}},
        {"G01 X10 y5 Y20e", NcLine::Point, {10, 20}},              // a letter after the number: another word
        {"G01 X60. Y.5", NcLine::Point, {60, 0.5}},
        {"G01 X1.5E+01 Y-2.5e-1", NcLine::Point, {15, -0.25}},
        {"(G01 X5 Y6)", NcLine::Skipped, {}},                      // a comment line
        // Axis words on a line without the capital G, X and Y: no point, but
        // counted.
        {"g01 x1 y1", NcLine::WithoutGXY, {}},                     // lower case does not count
        {"G01 X5", NcLine::WithoutGXY, {}},                        // no Y
        {"X5 Y6", NcLine::WithoutGXY, {}},                         // no G (modal moves are not read)
        {"N7 X-0.5 Y0. I0.5", NcLine::WithoutGXY, {}},
        {"Y .25", NcLine::WithoutGXY, {}},
        {"G40 X5", NcLine::WithoutGXY, {}},                        // G40, G41: no dwell
        {"G41 X5", NcLine::WithoutGXY, {}},
        {"G4.1 X5", NcLine::WithoutGXY, {}},
        {"X1.5 (G04)", NcLine::WithoutGXY, {}},                    // a dwell only inside a comment
        // A dwell (G4, G04) waits and moves nothing: not counted.
        {"G04 X1.5", NcLine::Skipped, {}},
        {"N20 G4 X2", NcLine::Skipped, {}},
        {"g04 x0.5", NcLine::Skipped, {}},
        {"G 4 X1", NcLine::Skipped, {}},
        {"G004 X1", NcLine::Skipped, {}},
        {"G4 P500", NcLine::Skipped, {}},
        {"G04 X1.5 Y2", NcLine::Point, {1.5, 2}},                  // G, X and Y: the line rule holds
        // Nothing of an axis: skipped without a count.
        {"M03 (X1 Y1)", NcLine::Skipped, {}},                      // only inside parentheses
        {"M30 ; back to x0 y0", NcLine::Skipped, {}},              // only after ';'
        {"; G01 x1 y1", NcLine::Skipped, {}},
        {"(set up) G04 P3000", NcLine::Skipped, {}},
        {"O100 EXIT", NcLine::Skipped, {}},                        // an X before a letter is no axis word
        {"Z5", NcLine::Skipped, {}},
        {"", NcLine::Skipped, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.substr(0, 40));
        double x = 111, y = 222;
        import::NcModes modes;
        EXPECT_EQ(import::nc_line_point(c.line, x, y, modes), c.kind);
        if (c.kind == NcLine::Point) {
            EXPECT_EQ((Pt{x, y}), c.point);
        } else {
            EXPECT_EQ((Pt{x, y}), (Pt{111, 222}));
        }
    }
}

TEST(NcLineRule, LinesLeftOutAreCountedAndTheirNumbersDoNotCarryOver) {
    import::NcLeftOut leftOut{-1, -1, -1, -1, -1};
    // The left-out lines' numbers do not become the next point's.
    const Entity e = import::nc_entity(
        "G01 X4 Y5\nG01 X1e400 Y6\nX9 Y9\nG01 Y7 X\nG01 X8 Ynan\nG01 X100,75 Y3\nG01 X3 Y1.2.3\nG01 X 1 Y 2",
        &leftOut);
    EXPECT_EQ(points_of(e), (std::vector<Pt>{{4, 5}, {1, 2}}));
    EXPECT_EQ(e[1].point_no, 2);
    EXPECT_EQ(leftOut.tooLarge, 1);
    EXPECT_EQ(leftOut.withoutGXY, 1);
    EXPECT_EQ(leftOut.noNumber, 2);
    EXPECT_EQ(leftOut.textAfter, 2);
    EXPECT_EQ(leftOut.tooLong, 0);
    import::nc_entity("G01 X1 Y1\n(G01 X1e400 Y1)\n(G01 X Y)\n(G01 X1,5 Y1)\nG01 X2 Y2\n", &leftOut);
    EXPECT_EQ(leftOut.tooLarge, 0);  // a comment is not left out, it is no move
    EXPECT_EQ(leftOut.withoutGXY, 0);
    EXPECT_EQ(leftOut.noNumber, 0);
    EXPECT_EQ(leftOut.textAfter, 0);
}

TEST(NcLineRule, ALetterWithoutANumberLeavesItsLineOutWhereverTheLineEnds) {
    // X or Y as the file's very last character, or before a line end: no
    // number, no point, counted.
    for (const char* text : {"G01 X4 Y5\nG01 Y6 X", "G01 X4 Y5\nG01 Y6 X\n", "G01 X4 Y5\r\nG01 X3 Y\r\n",
                             "G01 X4 Y5\rG01 X3 Y\r"}) {
        SCOPED_TRACE(text);
        import::NcLeftOut leftOut;
        EXPECT_EQ(points_of(import::nc_entity(text, &leftOut)), (std::vector<Pt>{{4, 5}}));
        EXPECT_EQ(leftOut.noNumber, 1);
    }
    // The numbers of CR LF, LF and CR lines read alike.
    const std::vector<Pt> want{{1.5, 2}, {3, -4.25}};
    for (const char* text : {"G1 X1.5 Y2\nG1 X3 Y-4.25\n", "G1 X1.5 Y2\r\nG1 X3 Y-4.25\r\n",
                             "G1 X1.5 Y2\rG1 X3 Y-4.25\r", "G1 X1.5 Y2\nG1 X3 Y-4.25"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(points_of(import::nc_entity(text)), want);
    }
}

TEST(NcLineRule, EntityIsNumberedFromOneAndKeepsRepeatedPoints) {
    Entity e = import::nc_entity("(head X1 Y1 G1)\nM03\nG01 X1 Y2\nG01 X1 Y2\n\nG00 X-3 Y4.5\nM30\n");
    ASSERT_EQ(e.size(), 3u);
    for (size_t k = 0; k < e.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(e[k].entity_no, 1);
        EXPECT_EQ(e[k].point_no, int(k + 1));
        EXPECT_EQ(e[k].closed_flag, 0);
        EXPECT_EQ(e[k].direction_div10, 0.0);
        EXPECT_EQ(e[k].selected, 0);
    }
    EXPECT_EQ(points_of(e), (std::vector<Pt>{{1, 2}, {1, 2}, {-3, 4.5}}));
    // A closed path is not marked closed.
    Entity square = import::nc_entity("G0 X0 Y0\nG1 X5 Y0\nG1 X5 Y5\nG1 X0 Y0\n");
    EXPECT_EQ(square.front().closed_flag, 0);
    // Nothing that holds G, X and Y: no points.
    EXPECT_TRUE(import::nc_entity("(only comments X Y G)\nM03\nM30\n").empty());
    EXPECT_TRUE(import::nc_entity("").empty());
}

TEST(NcLineRule, EveryLineIsCountedTheLastOneAlsoWithoutALineEnd) {
    struct { const char* text; int lines; } cases[] = {
        {"", 0},          {"\n", 1},         {"a", 1},        {"a\n", 1},     {"a\nb", 2},
        {"a\r\nb\r\n", 2}, {"a\r\n\r\n", 2}, {"a\rb\r", 2},   {"\n\n\n", 3},  {"(x)\n\nM30", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(import::count_lines(c.text), c.lines);
    }
}

// The points read from lines under a G word that the reading does not follow
// (an arc, incremental moves, inches), counted by hand: the points load as
// they stand, and only the count tells.
TEST(NcLineRule, PointsUnderWordsTheReadingDoesNotFollowAreCounted) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<Pt> points;
        import::NcNotFollowed want;  // points, arc, incremental, inches
    };
    const Case cases[] = {
        {"G02", "G00 X0 Y0\nG02 X10 Y0 I5 J0\nG01 X20 Y0\n", {{0, 0}, {10, 0}, {20, 0}}, {1, 1, 0, 0}},
        {"G03", "G03 X10 Y10 I0 J5\n", {{10, 10}}, {1, 1, 0, 0}},
        {"G2 and G3", "G2 X1 Y1 I1 J0\nG3 X2 Y2 I1 J0\nG002 X3 Y3\n", {{1, 1}, {2, 2}, {3, 3}}, {3, 3, 0, 0}},
        {"an arc's mode on the next line, until G01", "G02 X10 Y0 I5 J0\nG17 X20 Y0 I5 J0\nG01 X30 Y0\n",
         {{10, 0}, {20, 0}, {30, 0}}, {2, 2, 0, 0}},
        {"G80 ends an arc's mode", "G03 X1 Y1 I1 J0\nG80\nG17 X2 Y2\n", {{1, 1}, {2, 2}}, {1, 1, 0, 0}},
        {"G91 then G90", "G91\nG01 X1 Y1\nG01 X1 Y1\nG90\nG01 X5 Y5\n", {{1, 1}, {1, 1}, {5, 5}}, {2, 0, 2, 0}},
        {"G91 and G90 on the move's line", "G91 G01 X1 Y1\nG90 G01 X2 Y2\n", {{1, 1}, {2, 2}}, {1, 0, 1, 0}},
        {"G20 then G21", "G20\nG01 X1 Y1\nG21\nG01 X2 Y2\n", {{1, 1}, {2, 2}}, {1, 0, 0, 1}},
        {"all three on one line", "G20 G91\nG02 X1 Y1 I1 J0\n", {{1, 1}}, {1, 1, 1, 1}},
        {"written in lower case, compact, with a blank", "g91\nG01 X1 Y1\nG90G20G1X2Y2\nG 21 G01 X3 Y3\n",
         {{1, 1}, {2, 2}, {3, 3}}, {2, 0, 1, 1}},
        {"G90.1 does not end G91", "G91\nG90.1\nG01 X1 Y1\n", {{1, 1}}, {1, 0, 1, 0}},
        {"G91.0 is G91", "G91.0\nG01 X1 Y1\n", {{1, 1}}, {1, 0, 1, 0}},
        {"a stray ) before the words", "N5) G91 G01 X5 Y5\n", {{5, 5}}, {1, 0, 1, 0}},
        // Not counted.
        {"G91.1 only says how arc centres are written", "G91.1\nG01 X1 Y1\n", {{1, 1}}, {}},
        {"the words in comments", "(G91)\nG01 X1 Y1 (G02 G20)\nG01 X2 Y2 ; G91 G03\nN1 (G91) G01 X3 Y3\n",
         {{1, 1}, {2, 2}, {3, 3}}, {}},
        {"a line that begins with a comment", "(set up) G91 G20\nG01 X1 Y1\n", {{1, 1}}, {}},
        {"codes that only begin like them", "G910 G200 G2.5 G201 X1 Y1\n", {{1, 1}}, {}},
        {"lines without X or Y", "G91\nG02 Z5\nG01 Z-1 F300\nM30\n", {}, {}},
        {"lines not loaded", "G91\nG01 X1,5 Y0\nG02 X Y1\nX5 Y5\n", {}, {}},
        {"straight moves in absolute millimetres", "G21 G90 G17\nG00 X1 Y1\nG01 X2 Y2 F900\nG04 P600\nG1 X3 Y3\n",
         {{1, 1}, {2, 2}, {3, 3}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        import::NcNotFollowed got{-1, -1, -1, -1};
        EXPECT_EQ(points_of(import::nc_entity(c.text, nullptr, &got)), c.points);
        EXPECT_EQ(got.points, c.want.points);
        EXPECT_EQ(got.arc, c.want.arc);
        EXPECT_EQ(got.incremental, c.want.incremental);
        EXPECT_EQ(got.inches, c.want.inches);
    }
}

// The points read from lines whose X and Y the program does not go to,
// counted by hand from what the G words mean: G92 sets the position and
// G10 an offset, neither moves; G28 and G30 pass through the point on the
// way home; G53's point is in machine coordinates; and a line whose capital
// G, or the X or Y read, stands in a comment is read from the comment. The
// points load as they stand; only the count tells.
TEST(NcLineRule, PointsFromLinesThatDoNotGoThereAreCountedKindByKind) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<Pt> points;
        import::NcNotGoneTo want;  // points, setPosition, home, machine, offset, comment
    };
    const Case cases[] = {
        {"G92 in a real program", "G00 X0 Y0\nG92X42.2Y49.95\nG01 X50 Y50\n", {{0, 0}, {42.2, 49.95}, {50, 50}},
         {1, 1, 0, 0, 0, 0}},
        {"G92 with a decimal part, in lower case", "G92.1 X0 Y0\nG0 g92.2 X1 Y1\n", {{0, 0}, {1, 1}},
         {2, 2, 0, 0, 0, 0}},
        {"G28 and G30", "G28 X5 Y5\nG30 X6 Y6\nG28.1 X7 Y7\nG0 g030 X8 Y8\n", {{5, 5}, {6, 6}, {7, 7}, {8, 8}},
         {4, 0, 4, 0, 0, 0}},
        {"G53", "G53 G00 X5 Y5\n", {{5, 5}}, {1, 0, 0, 1, 0, 0}},
        {"G10", "G10 L2 P1 X5 Y5\nG10L20P1X0Y0\n", {{5, 5}, {0, 0}}, {2, 0, 0, 0, 2, 0}},
        {"G, X and Y after ';'", "; G00 X200 Y200 old move\n", {{200, 200}}, {1, 0, 0, 0, 0, 1}},
        {"G, X and Y in parentheses after a blank", " (G01 X5 Y6)\n", {{5, 6}}, {1, 0, 0, 0, 0, 1}},
        {"only the G in a comment", "X1 Y2 (G)\nX3 Y4 ;G01\n", {{1, 2}, {3, 4}}, {2, 0, 0, 0, 0, 2}},
        {"the first X or Y in a comment", "G01 (X5) X10 Y20\nG01 X10 (Y7) Y20\nG01 X1 ; Y9\n",
         {{5, 20}, {10, 7}, {1, 9}}, {3, 0, 0, 0, 0, 3}},
        {"a line of more than one kind", "G10 G92 X1 Y1 (G53)\n(G28 X9 Y9)\nG53 X2 ;Y3\n", {{1, 1}, {2, 3}},
         {2, 1, 0, 1, 1, 1}},
        {"each word on its own line only", "G92 X1 Y1\nG01 X2 Y2\nG28 X0 Y0\nG00 X3 Y3\n",
         {{1, 1}, {2, 2}, {0, 0}, {3, 3}}, {2, 1, 1, 0, 0, 0}},
        // Not counted.
        {"the words in comments", "G01 X1 Y1 (G92 G28)\nG01 X2 Y2 ; G53 G10 G30\n", {{1, 1}, {2, 2}}, {}},
        {"codes that only begin or end like them", "G920 G280 G9.2 G2.8 G100 G5.3 G530 G0092.5 X1 Y1\n",
         {{1, 1}}, {1, 1, 0, 0, 0, 0}},  // G0092.5 is G92 with a decimal part
        {"first X and Y outside, more in a comment", "G01 X10 Y20 (X99 Y99 G92)\n", {{10, 20}}, {}},
        {"lines without a point", "G92 E0\nG28\nG92 X1\nG10 L2 P1 X1,5 Y0\nG28 X Y\n(G92 X1 Y1)\ng92 x1 y1\n",
         {}, {}},
        {"the program's own output", "G21 G90 G17\n( PCS - 1 )\nG00 X1 Y1\nG01 X2 Y2 F900\nG04 P600\nG1 X3 Y3\n"
                                     "M5\nM30\n",
         {{1, 1}, {2, 2}, {3, 3}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        import::NcNotGoneTo got{-1, -1, -1, -1, -1, -1};
        EXPECT_EQ(points_of(import::nc_entity(c.text, nullptr, nullptr, &got)), c.points);
        EXPECT_EQ(got.points, c.want.points);
        EXPECT_EQ(got.setPosition, c.want.setPosition);
        EXPECT_EQ(got.home, c.want.home);
        EXPECT_EQ(got.machine, c.want.machine);
        EXPECT_EQ(got.offset, c.want.offset);
        EXPECT_EQ(got.comment, c.want.comment);
    }
    // A point the machine cannot reach is left out, and counts under no kind.
    import::NcReading r;
    r.reachable = [](double x, double) { return x < 100; };
    import::nc_read_part(r, "G92 X1 Y1\nG92 X500 Y1\n; G01 X600 Y0\n");
    import::nc_read_end(r);
    EXPECT_EQ(points_of(r.entity), (std::vector<Pt>{{1, 1}}));
    EXPECT_EQ(r.leftOut.unreachable, 2);
    EXPECT_EQ(r.notGoneTo.points, 1);
    EXPECT_EQ(r.notGoneTo.setPosition, 1);
    EXPECT_EQ(r.notGoneTo.comment, 0);
}

// A program read in two parts, split at every place, reads as it does
// whole: a line, a CR LF or a number that the split cuts in two is joined.
TEST(NcLineRule, AProgramReadInPartsGivesItsPointsAndLinesWhereverThePartsSplit) {
    struct Case {
        std::string text;
        std::vector<Pt> points;
        int lines;
        int noNumber;
        int incremental;  // points read under G91
        int notGoneTo;    // points read from lines that do not go there
    };
    const Case cases[] = {
        {"G1 X1.5 Y2\r\nG1 X-30 Y 4.25\r\n", {{1.5, 2}, {-30, 4.25}}, 2, 0, 0, 0},
        {"G1 X1.5 Y2\nG1 X-30 Y4.25", {{1.5, 2}, {-30, 4.25}}, 2, 0, 0, 0},
        {"G1 X1.5 Y2\rG1 X-30 Y4.25\r\r\n", {{1.5, 2}, {-30, 4.25}}, 3, 0, 0, 0},  // lone CR, then an empty line
        {"(a)\r\n\r\nG0 X12345.678 Y-0.5\r\nG1 X Y3\r\nM30", {{12345.678, -0.5}}, 5, 1, 0, 0},
        // A mode set on one line holds on the next, whichever part it is in.
        {"G91\r\nG1 X1 Y2\r\nG90\r\nG1 X3 Y4", {{1, 2}, {3, 4}}, 4, 0, 1, 0},
        // A G92 or a comment counts for its own line alone.
        {"G92 X1 Y2\r\nG1 X3 Y4 ;G\r\nG1 X5 Y6", {{1, 2}, {3, 4}, {5, 6}}, 3, 0, 0, 1},
        {"G1 X1 Y2 ; G\nG1 X3 Y4\nG92 X5 Y6", {{1, 2}, {3, 4}, {5, 6}}, 3, 0, 0, 1},
    };
    for (const Case& c : cases)
        for (std::size_t split = 0; split <= c.text.size(); ++split) {
            SCOPED_TRACE(c.text + " split at " + std::to_string(split));
            import::NcReading r;
            import::nc_read_part(r, std::string_view(c.text).substr(0, split));
            import::nc_read_part(r, std::string_view(c.text).substr(split));
            import::nc_read_end(r);
            EXPECT_EQ(points_of(r.entity), c.points);
            EXPECT_EQ(r.lines, c.lines);
            EXPECT_EQ(r.leftOut.noNumber, c.noNumber);
            EXPECT_EQ(r.notFollowed.incremental, c.incremental);
            EXPECT_EQ(r.notFollowed.points, c.incremental);
            EXPECT_EQ(r.notGoneTo.points, c.notGoneTo);
            for (std::size_t k = 0; k < r.entity.size(); ++k) EXPECT_EQ(r.entity[k].point_no, int(k + 1));
        }
}

// A line longer than the longest NC line gives no point and is counted, and
// one of exactly that length is read, wherever the parts split them; of a
// line too long, no more than the longest line is ever held.
TEST(NcLineRule, ALineTooLongIsCountedAndNeverHeldWhereverThePartsSplit) {
    const std::size_t longest = import::kMaxNcLineBytes;
    auto line_of = [](const std::string& words, std::size_t bytes) {
        return words + std::string(bytes - words.size(), ' ') + "\n";
    };
    const std::string tooLong = line_of("G1 X5 Y5", longest + 1), exact = line_of("G1 X3 Y3", longest);
    const std::string text = "G1 X1 Y1\n" + tooLong + exact + "G1 X4 Y4";
    const std::size_t first = 9, second = first + tooLong.size(), third = second + exact.size();
    for (const std::size_t split : {std::size_t(0), first, first + 1, first + longest, first + longest + 1,
                                    second - 1, second, second + longest, third - 1, third, text.size()}) {
        SCOPED_TRACE(split);
        import::NcReading r;
        import::nc_read_part(r, std::string_view(text).substr(0, split));
        import::nc_read_part(r, std::string_view(text).substr(split));
        import::nc_read_end(r);
        EXPECT_EQ(points_of(r.entity), (std::vector<Pt>{{1, 1}, {3, 3}, {4, 4}}));
        EXPECT_EQ(r.lines, 4);
        EXPECT_EQ(r.leftOut.tooLong, 1);
    }
    // A line of 4 MB read in parts of 4 KB, then one without a line end.
    import::NcReading r;
    const std::string part(4096, 'M');
    for (int k = 0; k < 1024; ++k) {
        import::nc_read_part(r, part);
        ASSERT_LE(r.carry.size(), longest);
    }
    import::nc_read_part(r, "\nG1 X2 Y2\n");
    for (int k = 0; k < 1024; ++k) import::nc_read_part(r, part);
    EXPECT_LE(r.carry.capacity(), 2 * longest);
    import::nc_read_end(r);
    EXPECT_EQ(points_of(r.entity), (std::vector<Pt>{{2, 2}}));
    EXPECT_EQ(r.lines, 3);
    EXPECT_EQ(r.leftOut.tooLong, 2);
}

// ------------------------------------------------------------ the fixtures
std::string nc_fixture(const std::string& name) { return importtest::fixtures_dir() + "/nc/" + name; }
using importtest::read_bytes;

TEST(NcFixtures, EveryFixtureGivesOnePointPerLineThatHoldsGXAndY) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(nc_fixture(""))) {
        const auto file = entry.path();
        if (!testsupport::is_fixture_file(file.filename().string())) continue;
        ++files;
        SCOPED_TRACE(file.filename().string());
        const std::string text = read_bytes(file.string());
        const jsonmin::Value facts = jsonmin::parse(read_bytes(file.string() + ".json"));

        EXPECT_EQ(double(text.size()), facts["bytes"].num);
        EXPECT_EQ(double(import::count_lines(text)), facts["line_count"].num);

        // The description gives each line that holds G, X and Y; the value
        // is the number after the first X and Y, blanks after the letter
        // passed over ("X -5" is -5). Every such line in the fixtures has one.
        std::vector<Pt> want;
        for (const auto& line : facts["lines_with_G_X_Y"].items) {
            const std::string& t = line["text"].str;
            auto number_after = [&t](char letter) {
                const char* from = t.c_str() + t.find(letter) + 1;
                char* end = nullptr;
                const double v = std::strtod(from, &end);
                EXPECT_NE(end, from) << t;
                return v;
            };
            want.push_back({number_after('X'), number_after('Y')});
        }
        EXPECT_EQ(points_of(import::nc_entity(text)), want);
        // Read in parts of a few bytes, as a file is read, it gives the same
        // points and lines.
        for (std::size_t size : {1, 2, 3, 7, 64}) {
            SCOPED_TRACE(size);
            import::NcReading r;
            for (std::size_t at = 0; at < text.size(); at += size)
                import::nc_read_part(r, std::string_view(text).substr(at, size));
            import::nc_read_end(r);
            EXPECT_EQ(points_of(r.entity), want);
            EXPECT_EQ(double(r.lines), facts["line_count"].num);
        }
    }
    EXPECT_EQ(files, 12);
}

TEST(NcFixtures, MovesWithoutTheirGWordAreCounted) {
    // Counted from the files: the modal circle's 36 lines of X and Y alone;
    // in circle-inch N3 and N7 to N9 (X and Y, no G). The others carry G,
    // X and Y on every line with an axis word.
    const std::pair<const char*, int> cases[] = {{"gen_modal_g_lf.nc", 36},
                                                 {"gen_modal_g_crlf.nc", 36},
                                                 {"cncjs-gcode-parser_circle-inch.gcode", 4},
                                                 {"cncjs-gcode-parser_spaces.gcode", 0},
                                                 {"cncjs-gcode-parser_unusual-fields.gcode", 0},
                                                 {"gen_comments_lf.nc", 0},
                                                 {"gen_n_numbers_crlf.nc", 0}};
    for (const auto& [name, count] : cases) {
        SCOPED_TRACE(name);
        import::NcLeftOut leftOut;
        import::nc_entity(read_bytes(nc_fixture(name)), &leftOut);
        EXPECT_EQ(leftOut.withoutGXY, count);
        EXPECT_EQ(leftOut.tooLarge, 0);
        EXPECT_EQ(leftOut.noNumber, 0);
    }
}

TEST(NcFixtures, PointsUnderArcsAndInchesAreCountedAndNoneUnderWordsThatGoNowhere) {
    // Counted from the files: circle-inch is in inches from N1 (G20), and of
    // its two lines with G, X and Y, N6 is an arc (G02); circle's four arcs
    // (G2, then three G02) all hold G, X and Y; unusual-fields is in inches
    // from N1, with G, X and Y on N7 and N8; gen_n_numbers' N70 is a G03.
    // None of them is incremental, and none has a line with G, X and Y under
    // G92, G28, G30, G53 or G10 (unusual-fields' N4 G92 and N5 G28 have no X
    // or Y) or with one of the three only in a comment.
    struct Case {
        const char* name;
        import::NcNotFollowed want;  // points, arc, incremental, inches
    };
    const Case cases[] = {
        {"cncjs-gcode-parser_circle-inch.gcode", {2, 1, 0, 2}},
        {"cncjs-gcode-parser_circle.gcode", {4, 4, 0, 0}},
        {"cncjs-gcode-parser_unusual-fields.gcode", {2, 0, 0, 2}},
        {"cncjs-gcode-parser_spaces.gcode", {}},
        {"gen_n_numbers_lf.nc", {1, 1, 0, 0}},
        {"gen_n_numbers_crlf.nc", {1, 1, 0, 0}},
        {"gen_comments_lf.nc", {}},
        {"gen_comments_crlf.nc", {}},
        {"gen_every_line_g_lf.nc", {}},
        {"gen_every_line_g_crlf.nc", {}},
        {"gen_modal_g_lf.nc", {}},
        {"gen_modal_g_crlf.nc", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        import::NcNotFollowed got;
        import::NcLeftOut leftOut;
        import::NcNotGoneTo notGoneTo;
        import::nc_entity(read_bytes(nc_fixture(c.name)), &leftOut, &got, &notGoneTo);
        EXPECT_EQ(notGoneTo.points, 0);
        EXPECT_EQ(got.points, c.want.points);
        EXPECT_EQ(got.arc, c.want.arc);
        EXPECT_EQ(got.incremental, c.want.incremental);
        EXPECT_EQ(got.inches, c.want.inches);
        EXPECT_EQ(leftOut.textAfter, 0);  // every number stands on its own
    }
}

TEST(NcFixtures, LfAndCrLfTwinsReadAlike) {
    for (const char* name : {"gen_comments", "gen_every_line_g", "gen_modal_g", "gen_n_numbers"}) {
        SCOPED_TRACE(name);
        const std::string base = name;
        Entity lf = import::nc_entity(read_bytes(nc_fixture(base + "_lf.nc")));
        Entity crlf = import::nc_entity(read_bytes(nc_fixture(base + "_crlf.nc")));
        EXPECT_FALSE(lf.empty());
        EXPECT_EQ(points_of(lf), points_of(crlf));
    }
}

TEST(NcFixtures, FilesWhoseEveryMoveCarriesItsGWordGiveTheIntendedPath) {
    // Where every move line carries G, X and Y the line rule reads the path
    // the generator meant. (The description of gen_every_line_g lists the
    // path of another shape, so it is left out here.)
    for (const char* name : {"gen_comments_lf.nc", "gen_comments_crlf.nc", "gen_n_numbers_lf.nc",
                             "gen_n_numbers_crlf.nc"}) {
        SCOPED_TRACE(name);
        const std::string description = read_bytes(nc_fixture(std::string(name) + ".json"));
        const jsonmin::Value facts = jsonmin::parse(description);
        std::vector<Pt> want;
        for (const auto& p : facts["generator_path_xy"].items) want.push_back({p[0].num, p[1].num});
        ASSERT_FALSE(want.empty());
        EXPECT_EQ(points_of(import::nc_entity(read_bytes(nc_fixture(name)))), want);
    }
}

// ------------------------------------------------------------ round trip
class NcRoundTrip : public kelvortest::ProgramTest {
protected:
    void SetUp() override {
        kelvortest::ProgramTest::SetUp();
        settings::resolutionX = settings::resolutionY = settings::resolutionZ = 0.025;
        settings::machineType = 1;
    }
    static std::vector<path::PathRecord> rebuild(const model::Drawing& d) {
        model::drawing = d;
        path::prepare_path();
        path::rebuild_buffer();
        return {path::masterBufferAddr, path::masterBufferAddr + path::masterRecordCount};
    }
    static std::string program(const std::vector<path::PathRecord>& r, const path::NcSettings& s) {
        return path::nc_program_text(r.data(), int(r.size()), s, path::kNcHeaderText);
    }
    static path::NcSettings cutting_settings(bool pauses) {
        path::NcSettings s;
        s.straightSpeed = 2700;
        s.curvedSpeed = 1700;
        s.straightThreshold = 70;
        s.pauseEnabled = pauses;
        s.pauseMs = 600;
        s.pauseTriggerAngle = 30;
        return s;
    }
};

// Snapped to the 0.025 mm grid of machine steps.
double on_grid(double mm) { return std::round(mm / 0.025) * 0.025; }

TEST_F(NcRoundTrip, ContourOnTheStepGridReadsBackToTheSamePathRecords) {
    // A closed contour of straight edges and an arc run on the grid of
    // steps, with negative coordinates.
    std::vector<testsupport::XY> pts{{-12.35, -7.025}, {140.025, -7.025}, {140.025, 60}};
    for (const auto& p : model::arc_points({100, 60}, 40.025, 0.0, 3.14159265358979, 0.0698132))
        pts.push_back({on_grid(p.x), on_grid(p.y)});
    pts.push_back({-12.35, 20.5});
    pts.push_back({-12.35, -7.025});
    const auto original = rebuild({testsupport::entity(1, pts)});
    ASSERT_GT(original.size(), 40u);

    for (bool pauses : {false, true}) {
        SCOPED_TRACE(pauses);
        const std::string text = program(original, cutting_settings(pauses));
        import::NcLeftOut leftOut;
        import::NcNotFollowed notFollowed{-1, -1, -1, -1};
        import::NcNotGoneTo notGoneTo{-1, -1, -1, -1, -1, -1};
        const auto back = rebuild({import::nc_entity(text, &leftOut, &notFollowed, &notGoneTo)});
        // The program's own words are all read as they mean.
        EXPECT_EQ(notFollowed.points, 0);
        EXPECT_EQ(notGoneTo.points, 0);
        EXPECT_EQ(leftOut.textAfter + leftOut.noNumber + leftOut.tooLarge + leftOut.withoutGXY, 0);
        ASSERT_EQ(back.size(), original.size());
        for (size_t k = 0; k < back.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(back[k].entity_no, original[k].entity_no);
            EXPECT_EQ(back[k].point_no, original[k].point_no);
            EXPECT_EQ(back[k].x_steps, original[k].x_steps);
            EXPECT_EQ(back[k].y_steps, original[k].y_steps);
            EXPECT_EQ(back[k].z_steps, original[k].z_steps);
            EXPECT_EQ(back[k].direction, original[k].direction);
            EXPECT_EQ(back[k].flag, original[k].flag);
        }
    }
}

TEST_F(NcRoundTrip, SeveralContoursReadBackAsOneContourThroughTheSamePositions) {
    // The import makes one contour of the whole program. Points between the
    // steps (the program's own circles, arbitrary corners) come back at the
    // steps the path held; two points that shared a step become one.
    model::Drawing d;
    d.push_back(testsupport::entity(1, std::vector<testsupport::XY>{{0, 0}, {100.01, 0}, {100.01, 50}, {0, 50}, {0, 0}}));
    std::vector<testsupport::XY> circle;
    for (const auto& p : model::circle_points({200.003, 100.017}, 25, 0.0698132)) circle.push_back({p.x, p.y});
    circle.push_back(circle.front());
    d.push_back(testsupport::entity(2, circle));
    d.push_back(testsupport::entity(3, std::vector<testsupport::XY>{{-30.5, 10.25}}));
    d.push_back(testsupport::entity(4, std::vector<testsupport::XY>{{300, 0}, {300.004, 0.003}, {310.175, 0.025}}));
    const auto original = rebuild(d);

    std::vector<std::pair<int, int>> want;
    for (const auto& r : original)
        if (want.empty() || want.back() != std::pair{r.x_steps, r.y_steps}) want.push_back({r.x_steps, r.y_steps});
    ASSERT_LT(want.size(), original.size());  // the drawing holds such a pair

    const auto back = rebuild({import::nc_entity(program(original, cutting_settings(true)))});
    std::vector<std::pair<int, int>> got;
    for (const auto& r : back) got.push_back({r.x_steps, r.y_steps});
    EXPECT_EQ(got, want);
    for (size_t k = 0; k < back.size(); ++k) EXPECT_EQ(back[k].point_no, int(k + 1));
}

}  // namespace
