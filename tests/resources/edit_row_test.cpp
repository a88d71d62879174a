// The editing-row and right-hand-column pictures (places 49 to 63): their
// blanks, where their lettering stands and the fixed points of their icons.
#include "pictures_fixture.h"

#include "resources/row_blanks.h"

#include <cstdlib>

namespace resources_test {
namespace {

// Returns the pixel's colour_name, so expectations read as "#RRGGBB".
std::string at(const Picture& p, int x, int y) { return colour_name(p.at(x, y)); }
// Copies a Canvas's width, height and pixels into a Picture, so blanks can be compared with
// pictures from read_place.
Picture canvas_picture(const resources::Canvas& c) { return Picture{c.width, c.height, c.pixels}; }

// inkX0 and inkX1 are the first and last ink columns; top is the top row of the capitals, whose
// black strokes fill rows top to top + 9.
struct Line {
    int inkX0, inkX1, top;
};
struct Lettered {
    int place;
    Line lines[2];
    // Says how many entries of lines are used; for one-line pictures the second entry is
    // zero-initialised and never read.
    int lineCount;
};
// Ink columns and capitals' top rows, as the pictures give them.
const Lettered kOlive[] = {
    {50, {{63, 132, 12}}, 1},  {51, {{81, 114, 12}}, 1},  {52, {{76, 109, 12}}, 1},
    {54, {{58, 136, 3}, {67, 127, 21}}, 2},                {55, {{72, 123, 12}}, 1},
    {56, {{81, 114, 12}}, 1},  {57, {{54, 141, 12}}, 1},  {58, {{67, 118, 12}}, 1},
    {59, {{45, 150, 12}}, 1},
};
// These two pictures are checked against their own grey blanks rather than the olive one.
const Lettered kGrey[] = {
    {49, {{58, 136, 12}}, 1},
    {53, {{58, 136, 3}, {63, 132, 21}}, 2},
};
// Place 60 is compared with the one-row-shifted blank. Place 62 gets separate checks because of
// its tan face.
const Lettered kColumn[] = {
    {60, {{67, 127, 12}}, 1}, {61, {{60, 129, 11}}, 1}, {62, {{37, 151, 12}}, 1}, {63, {{54, 141, 11}}, 1},
};

// The box of the line's lettering with a pixel of smoothing all round.
Box letter_area(const Line& l) { return box(l.inkX0 - 1, l.inkX1 + 1, l.top - 1, l.top + 10); }

// Checks each line's ink against the blank: its columns exactly, its black
// level strokes exactly on the ten capital rows.
void expect_lettering(const Picture& p, const Picture& blank, const Lettered& l) {
    for (int i = 0; i < l.lineCount; ++i) {
        const Line& line = l.lines[i];
        Box ink, black;
        // The scan covers two rows above top to eleven below it, and six columns either side of
        // the ink. It never goes left of column 41, so icon pixels do not count as ink.
        for (int y = line.top - 2; y <= line.top + 11; ++y)
            for (int x = std::max(line.inkX0 - 6, 41); x <= line.inkX1 + 6; ++x) {
                // Any pixel that differs from the blank counts as ink, but only exact #000000
                // counts toward the black box.
                if (p.at(x, y) != blank.at(x, y)) ink.add(x, y);
                if (p.at(x, y) == hex(0x000000)) black.add(x, y);
            }
        // The ink columns must match exactly. The ink rows may spill one row either side, but the
        // black rows must be exactly top to top + 9.
        EXPECT_EQ(ink.x0, line.inkX0) << "line " << i;
        EXPECT_EQ(ink.x1, line.inkX1) << "line " << i;
        EXPECT_GE(ink.y0, line.top - 1) << "line " << i;
        EXPECT_LE(ink.y1, line.top + 10) << "line " << i;
        EXPECT_EQ(black.y0, line.top) << "line " << i;
        EXPECT_EQ(black.y1, line.top + 9) << "line " << i;
    }
}

TEST(OliveBlank, FrameCornersBevelAndGroundAreExact) {
    Picture b = canvas_picture(resources::olive_blank());
    for (int x : {0, 159})
        for (int y : {0, 35}) EXPECT_EQ(at(b, x, y), "#FFFFFF");
    // One step in from each corner the pixel takes the side colour #94A26B, while the outermost
    // corners are white.
    for (auto [x, y] : {std::pair{1, 1}, {158, 1}, {1, 34}, {158, 34}}) EXPECT_EQ(at(b, x, y), "#94A26B");
    for (auto [x, y] : {std::pair{0, 34}, {1, 35}, {159, 34}, {158, 35}}) EXPECT_EQ(at(b, x, y), "#BFC8A8");
    for (int x = 1; x <= 158; ++x) EXPECT_EQ(at(b, x, 0), "#B5BA8C") << x;
    for (int x : {0, 159}) {
        EXPECT_EQ(at(b, x, 1), "#ADBA84");
        EXPECT_EQ(at(b, x, 2), "#A5B67B");
        EXPECT_EQ(at(b, x, 3), "#A5B67B");
        EXPECT_EQ(at(b, x, 4), "#9BAA71");
        for (int y = 5; y <= 33; ++y) EXPECT_EQ(at(b, x, y), "#94A26B") << y;
    }
    // The bottom row has the same two runs as the command face, here 2-80 and 88-157, leaving
    // 81-87 unchecked.
    for (int x = 2; x <= 80; ++x) EXPECT_EQ(at(b, x, 35), "#959D66") << x;
    for (int x = 88; x <= 157; ++x) EXPECT_EQ(at(b, x, 35), "#94A26B") << x;
    EXPECT_EQ(at(b, 2, 1), "#F4F4D3");
    // Row 1 is flat #FFFFE7 from x 3 to x 149, with its own end pixels at x 2 and x 157.
    for (int x = 3; x <= 149; ++x) EXPECT_EQ(at(b, x, 1), "#FFFFE7") << x;
    EXPECT_EQ(at(b, 157, 1), "#F4F5D3");
    for (int x : {1, 158}) {
        for (int y = 2; y <= 10; ++y) EXPECT_EQ(at(b, x, y), "#F7F7D6") << y;
        EXPECT_EQ(at(b, x, 33), "#DCE5BD");
    }
    for (int x = 2; x <= 157; ++x) EXPECT_EQ(at(b, x, 34), "#B4B886") << x;
    const std::pair<int, const char*> ground[] = {
        {2, "#E7ECCD"},  {3, "#E7ECCD"},  {4, "#E3E9C6"},  {6, "#DFE6C0"},  {10, "#DBE3BC"},
        {14, "#D5DDB7"}, {17, "#D0D8B2"}, {21, "#C9D1AA"}, {24, "#C4CDA5"}, {28, "#C2CBA2"},
        {30, "#C3CDA0"}, {32, "#C4D09E"}, {33, "#C8D39C"}};
    for (auto [y, colour] : ground)
        for (int x = 2; x <= 157; ++x) ASSERT_EQ(at(b, x, y), colour) << x << "," << y;
}

TEST(OliveBlank, TheNinePicturesDifferFromItOnlyInIconAndLettering) {
    const Picture blank = canvas_picture(resources::olive_blank());
    for (const Lettered& l : kOlive) {
        SCOPED_TRACE("place " + std::to_string(l.place));
        Picture p = read_place(l.place);
        ASSERT_EQ(p.width, 160);
        ASSERT_EQ(p.height, 36);
        // For one-line pictures, a default Box{} fills the third slot of the exclusion list.
        Box areas[2] = {letter_area(l.lines[0]), l.lineCount > 1 ? letter_area(l.lines[1]) : Box{}};
        // box(10, 40, 2, 33) is the icon area; outside it and the letter areas, each picture must
        // equal the blank.
        EXPECT_EQ(differences_outside(p, blank, {box(10, 40, 2, 33), areas[0], areas[1]}), 0);
        expect_lettering(p, blank, l);
    }
}

TEST(GreyBlanks, OrthoOffAndOsnapOffHaveTheirOwnFlatGreyFaces) {
    Picture o = read_place(49), s = read_place(53);
    for (int x = 0; x < 160; ++x) {
        EXPECT_EQ(at(o, x, 0), "#2D2F2E");
        EXPECT_EQ(at(s, x, 0), "#2D2F2F");
        EXPECT_EQ(at(o, x, 35), "#333435");
        EXPECT_EQ(at(s, x, 35), "#333435");
    }
    // The side columns carry bands at different rows: rows 22-24 on place 49 and rows 9-11 on
    // place 53.
    for (int x : {0, 159}) {
        EXPECT_EQ(at(o, x, 1), "#2F3131");
        for (int y = 22; y <= 24; ++y) EXPECT_EQ(at(o, x, y), "#3A3D3E");
        EXPECT_EQ(at(o, x, 34), "#353636");
        EXPECT_EQ(at(s, x, 1), "#323535");
        for (int y = 9; y <= 11; ++y) EXPECT_EQ(at(s, x, y), "#3A3D3D");
        for (int y = 30; y <= 34; ++y) EXPECT_EQ(at(s, x, y), "#333435");
    }
    // Ground rows at a column nothing is drawn on.
    const std::pair<int, const char*> orthoRows[] = {
        {1, "#BEC9C8"},  {2, "#CCD7D7"},  {3, "#CCD7D7"},  {4, "#D0DBDB"},  {9, "#E5F0F1"},
        {10, "#E9F4F5"}, {13, "#E9F4F5"}, {15, "#E5EFF1"}, {18, "#E0E8EA"}, {21, "#DBE2E3"},
        {24, "#D6DCDD"}, {27, "#D0D6D7"}, {30, "#CCD1D2"}, {34, "#CCD1D2"}};
    // Columns 1 and 158 must agree on each listed row, so the ground is the same at both ends.
    for (auto [y, colour] : orthoRows) {
        EXPECT_EQ(at(o, 1, y), colour) << y;
        EXPECT_EQ(at(o, 158, y), colour) << y;
    }
    const std::pair<int, const char*> osnapRows[] = {
        {1, "#C7D2D2"},  {2, "#D6E1E1"},  {3, "#D6E1E1"},  {10, "#EBF6F8"}, {12, "#E8F2F4"},
        {15, "#E4EDEE"}, {18, "#DFE8E9"}, {21, "#DBE3E4"}, {24, "#D7DEDF"}, {27, "#D3D8D9"},
        {30, "#CED3D4"}, {32, "#CCD1D2"}, {34, "#CCD1D2"}};
    for (auto [y, colour] : osnapRows) {
        EXPECT_EQ(at(s, 1, y), colour) << y;
        EXPECT_EQ(at(s, 158, y), colour) << y;
    }
    const Picture orthoBlank = canvas_picture(resources::ortho_off_blank());
    const Picture osnapBlank = canvas_picture(resources::osnap_off_blank());
    // Each grey picture may differ from its own blank only in the icon area and its letter areas.
    EXPECT_EQ(differences_outside(o, orthoBlank, {box(10, 40, 2, 33), letter_area(kGrey[0].lines[0])}), 0);
    EXPECT_EQ(differences_outside(s, osnapBlank, {box(10, 40, 2, 33), letter_area(kGrey[1].lines[0]),
                                                  letter_area(kGrey[1].lines[1])}),
              0);
    expect_lettering(o, orthoBlank, kGrey[0]);
    expect_lettering(s, osnapBlank, kGrey[1]);
}

TEST(ColumnBlank, RowsEngravedLineAndTheOneRowShift) {
    Picture b = canvas_picture(resources::column_blank());
    const std::pair<int, const char*> rows[] = {
        {0, "#DCE9F1"},  {1, "#BDC8CE"},  {2, "#BDC8CE"},  {6, "#B9C5CB"},  {10, "#B1BDC3"},
        {14, "#A8B5BB"}, {18, "#A2AFB5"}, {21, "#9AA8AE"}, {24, "#95A3A9"}, {27, "#8F9EA4"},
        {29, "#8B9AA0"}, {30, "#819096"}, {31, "#7E8D92"}, {32, "#7A878D"}, {33, "#768389"},
        {34, "#728085"}, {35, "#F0F0F0"}};
    // Columns 0 to 157 are flat on every listed row; columns 158 and 159 are checked separately
    // below.
    for (auto [y, colour] : rows)
        for (int x = 0; x <= 157; ++x) ASSERT_EQ(at(b, x, y), colour) << x << "," << y;
    EXPECT_EQ(at(b, 158, 18), "#828D92");
    EXPECT_EQ(at(b, 159, 18), "#BDC7CB");
    // On rows 5 to 29, column 158 is darker in green than column 0 and column 159 is lighter,
    // forming the engraved line; on every other row both equal column 0.
    for (int y = 0; y < 36; ++y) {
        const bool engraved = y >= 5 && y <= 29;
        EXPECT_EQ(b.at(158, y) != b.at(0, y), engraved) << y;
        EXPECT_EQ(b.at(159, y) != b.at(0, y), engraved) << y;
        if (engraved) {
            EXPECT_LT(platform::green_of(b.at(158, y)), platform::green_of(b.at(0, y))) << y;
            EXPECT_GT(platform::green_of(b.at(159, y)), platform::green_of(b.at(0, y))) << y;
        }
    }
    // column_blank(true) moves everything down one row: row 1 takes row 0's #DCE9F1, row 30 takes
    // row 29's #8B9AA0, and a new #E2E2E2 fills row 0. The engraving moves to rows 6 to 30, so row
    // 18's #828D92 appears on row 19.
    Picture s = canvas_picture(resources::column_blank(true));
    EXPECT_EQ(at(s, 0, 0), "#E2E2E2");
    EXPECT_EQ(at(s, 0, 1), "#DCE9F1");
    EXPECT_EQ(at(s, 0, 2), "#BDC8CE");
    EXPECT_EQ(at(s, 0, 30), "#8B9AA0");
    EXPECT_EQ(at(s, 0, 35), "#728085");
    EXPECT_EQ(at(s, 158, 19), "#828D92");
    EXPECT_EQ(s.at(158, 5), s.at(0, 5));
    EXPECT_NE(s.at(158, 6), s.at(0, 6));
    EXPECT_NE(s.at(158, 30), s.at(0, 30));
    EXPECT_EQ(s.at(158, 31), s.at(0, 31));
}

TEST(ColumnBlank, SaveDxfImportAndSettingsKeepTheBlankOutsideIconAndLettering) {
    const Picture blank = canvas_picture(resources::column_blank());
    const Picture shifted = canvas_picture(resources::column_blank(true));
    for (const Lettered& l : kColumn) {
        SCOPED_TRACE("place " + std::to_string(l.place));
        Picture p = read_place(l.place);
        // Place 62 has no blank to compare against, so its ground is spot-checked and its
        // lettering is measured after the loop.
        if (l.place == 62) {
            // The tan ground: a light grey top row, a peach line, the engraved line.
            EXPECT_EQ(at(p, 80, 0), "#CDCDCD");
            EXPECT_EQ(at(p, 80, 1), "#F6DEBB");
            // On row 18, column 158's red is more than 20 below column 157's and column 159's is
            // more than 20 above, so the engraved line is there too.
            EXPECT_LT(platform::red_of(p.at(158, 18)), platform::red_of(p.at(157, 18)) - 20);
            EXPECT_GT(platform::red_of(p.at(159, 18)), platform::red_of(p.at(157, 18)) + 20);
            continue;
        }
        const Picture& ground = l.place == 60 ? shifted : blank;
        // For column pictures the icon area is box(4, 37, 1, 31), not the olive pictures' box(10,
        // 40, 2, 33).
        EXPECT_EQ(differences_outside(p, ground, {box(4, 37, 1, 31), letter_area(l.lines[0])}), 0);
        expect_lettering(p, ground, l);
    }
    // The tan face's grain differs by a few levels only; its lettering
    // stands out from it at its own columns.
    Picture cnc = read_place(62);
    Box ink, black;
    for (int y = 9; y <= 24; ++y)
        for (int x = 35; x <= 155; ++x) {
            // Each pixel is compared with column 156 on its own row. Only red and blue are tested,
            // and a gap of more than 12 marks ink, which leaves room for the grain.
            const Colour c = cnc.at(x, y), g = cnc.at(156, y);
            if (std::abs(platform::red_of(c) - platform::red_of(g)) > 12 ||
                std::abs(platform::blue_of(c) - platform::blue_of(g)) > 12)
                ink.add(x, y);
            if (c == hex(0x000000)) black.add(x, y);
        }
    // The ink columns 37 to 151 and black rows 12 to 21 match place 62's entry in kColumn: top 12,
    // with black strokes on top to top + 9.
    EXPECT_EQ(ink.x0, 37);
    EXPECT_EQ(ink.x1, 151);
    EXPECT_EQ(black.y0, 12);
    EXPECT_EQ(black.y1, 21);
}

}  // namespace
}  // namespace resources_test
