// Places 28 and 37 to 48: profile icon 11, the beige-green editing faces and
// SNAP ON, and the lettering of the grey tool faces.
#include "pictures_fixture.h"

#include "resources/faces.h"
#include "resources/editing_pictures.h"

#include <cstdlib>
#include <sstream>

namespace resources_test {
namespace {

// Returns the pixel's colour as a hex name, so that checks compare against literals like "#000000"
// and failures print a readable colour.
std::string at(const Picture& p, int x, int y) { return colour_name(p.at(x, y)); }

// ------------------------------------------------------------ the whole set
TEST(SecondSet, EveryPlaceIsAnOpaqueTwoCharacterPictureOfItsSize) {
    // Places are one-based, so place 28 is element 27 of the built store.
    for (int place = 28; place <= 48; ++place) {
        SCOPED_TRACE(place);
        const resources::BuiltinImage& image = built_store()[place - 1];
        ASSERT_FALSE(image.empty());
        std::istringstream header(image.front());
        // Zeroed first, so a header too short to read leaves zeros that fail the size checks
        // below.
        int w = 0, h = 0, n = 0, cpp = 0;
        header >> w >> h >> n >> cpp;
        // Only place 28, profile icon 11, is 46 x 46; every other place in 29-48 is a 160 x 36
        // face.
        EXPECT_EQ(w, place == 28 ? 46 : 160);
        EXPECT_EQ(h, place == 28 ? 46 : 36);
        EXPECT_EQ(cpp, 2);
        // The image holds one header line, then n colour lines, then h pixel rows. For example, a
        // 160 x 36 face with n colours has 1 + n + 36 lines.
        EXPECT_EQ(image.size(), static_cast<size_t>(1 + n + h));
        // No colour line may name "None", so no pixel of the picture can be left see-through.
        for (int r = 1; r <= n; ++r) EXPECT_EQ(image[r].find("None"), std::string::npos);
        // Each pixel takes cpp = 2 characters, so a 160-wide row is 320 characters long.
        for (int r = 1 + n; r < 1 + n + h; ++r) EXPECT_EQ(image[r].size(), static_cast<size_t>(2 * w));
        Picture p = read_place(place);
        EXPECT_EQ(p.width, w);
    }
}

// ------------------------------------------------------------ profile icon 11
TEST(ProfileIcon11, FrameAndField) {
    Picture p = read_place(28);
    ASSERT_EQ(p.width, 46);
    // The four outermost corners take #F0F0F0, and the pixels beside them a blend between that and
    // the frame.
    for (auto [x, y] : {std::pair{0, 0}, {45, 0}, {0, 45}, {45, 45}}) EXPECT_EQ(at(p, x, y), "#F0F0F0");
    for (auto [x, y] : {std::pair{1, 0}, {0, 1}, {44, 0}, {45, 1}, {0, 44}, {1, 45}, {45, 44}, {44, 45}})
        EXPECT_EQ(at(p, x, y), "#75895B") << x << "," << y;
    // The frame's straight run on each side covers 4-41. Positions 2-3 and 42-43 are left
    // unchecked.
    for (int i = 4; i <= 41; ++i)
        for (auto [x, y] : {std::pair{i, 0}, {i, 45}, {0, i}, {45, i}}) EXPECT_EQ(at(p, x, y), "#376206");
    EXPECT_EQ(at(p, 1, 1), "#6D8A4D");
    EXPECT_EQ(at(p, 44, 1), "#6D8A4D");
    EXPECT_EQ(at(p, 1, 44), "#637D44");
    EXPECT_EQ(at(p, 44, 44), "#617C42");
    EXPECT_EQ(at(p, 2, 1), "#E5DEB4");
    for (auto [x, y] : {std::pair{1, 2}, {1, 3}, {44, 2}, {44, 3}}) EXPECT_EQ(at(p, x, y), "#E4DDB4");
    // Column 30, rows 1-11, yellows slightly from the top down. From row 12 the field is flat
    // #FAF8E6.
    const char* const band[] = {"#FFFFF6", "#FFFFF5", "#FFFFF5", "#FFFFF4", "#FEFFF3", "#FEFFF2",
                                "#FEFEF1", "#FEFDEF", "#FEFDEE", "#FDFCED", "#FCFBEC"};
    for (int y = 1; y <= 11; ++y) EXPECT_EQ(at(p, 30, y), band[y - 1]) << y;
    for (int y = 12; y <= 21; ++y) EXPECT_EQ(at(p, 30, y), "#FAF8E6") << y;
    for (int y = 12; y <= 41; ++y) EXPECT_EQ(at(p, 2, y), "#FAF8E6") << y;
    EXPECT_EQ(at(p, 20, 42), "#F4F0DD");
    EXPECT_EQ(at(p, 20, 43), "#ECE1C9");
    EXPECT_EQ(at(p, 20, 44), "#E3D1B8");
    EXPECT_EQ(at(p, 44, 11), "#F4EDDB");
    EXPECT_EQ(at(p, 44, 41), "#EDE3CB");
    EXPECT_EQ(at(p, 43, 11), "#F8F4E3");
    EXPECT_EQ(at(p, 43, 41), "#F1E9D4");
}

// The four colours the drawing is made of. Any other pixel counts as field or frame and is skipped
// by the mirror check.
bool drawing_colour(const std::string& c) {
    return c == "#000000" || c == "#FFFF00" || c == "#D4D2D2" || c == "#3E3E39";
}

TEST(ProfileIcon11, TheDrawingIsItsOwnMirrorImageAboutColumn23) {
    Picture p = read_place(28);
    Box drawing;
    for (int y = 1; y <= 44; ++y)
        for (int x = 1; x <= 44; ++x) {
            const std::string c = at(p, x, y);
            if (!drawing_colour(c)) continue;
            drawing.add(x, y);
            // Mirroring about column 23 sends x to 46 - x. For example, x 5 pairs with 41, and x
            // 23 with itself.
            EXPECT_EQ(at(p, 46 - x, y), c) << x << "," << y;
        }
    // 5 + 41 = 46, so the drawing's extent is itself symmetric about column 23.
    EXPECT_TRUE(box_is(drawing, 5, 41, 22, 38));
}

TEST(ProfileIcon11, MarkersGroovesAndArches) {
    Picture p = read_place(28);
    // The markers: 5 x 5 with softened corners around 3 x 3 yellow, centred on row 24.
    for (int x0 : {5, 37}) {
        for (int dy = 0; dy < 5; ++dy)
            for (int dx = 0; dx < 5; ++dx) {
                // In the 5 x 5 cell, dx = 0 and dy = 0 gives a grey corner, dx = 2 and dy = 2
                // gives the yellow core, and dx = 0 and dy = 2 gives the black ring.
                bool corner = (dx == 0 || dx == 4) && (dy == 0 || dy == 4);
                bool core = dx >= 1 && dx <= 3 && dy >= 1 && dy <= 3;
                EXPECT_EQ(at(p, x0 + dx, 22 + dy), corner ? "#D4D2D2" : core ? "#FFFF00" : "#000000");
            }
    }
    // The end grooves' floors lie on row 38, the inner grooves' on row 34.
    for (int x = 8; x <= 10; ++x) EXPECT_EQ(at(p, x, 38), "#000000");
    for (int x = 36; x <= 38; ++x) EXPECT_EQ(at(p, x, 38), "#000000");
    for (int x : {15, 16, 17, 29, 30, 31}) EXPECT_EQ(at(p, x, 34), "#000000");
    // Column 8 is the groove's left wall, and column 9 stays field colour down to row 37.
    for (int y = 27; y <= 37; ++y) {
        EXPECT_EQ(at(p, 8, y), "#000000");
        EXPECT_EQ(at(p, 9, y), "#FAF8E6") << "a slot one pixel wide, row " << y;
    }
    // The inner grooves' walls at 15 and 17 mirror those at 31 and 29.
    for (int y = 24; y <= 33; ++y)
        for (int x : {15, 17, 29, 31}) EXPECT_EQ(at(p, x, y), "#000000") << x << "," << y;
    // The level top: one pixel thick on row 23, soft grey under it.
    for (int x = 18; x <= 28; ++x)
        EXPECT_EQ(at(p, x, 23), x == 20 || x == 26 ? "#3E3E39" : "#000000") << x;
    for (int x = 19; x <= 27; ++x) EXPECT_EQ(at(p, x, 24), "#D4D2D2");
    EXPECT_EQ(at(p, 17, 23), "#D4D2D2");
    EXPECT_EQ(at(p, 29, 23), "#D4D2D2");
    // The black staircase leading from the left marker up to the inner groove's top, followed by
    // the grey pixels that soften its steps.
    for (auto [x, y] : {std::pair{11, 28}, {11, 27}, {12, 27}, {12, 26}, {13, 26}, {13, 25},
                        {14, 25}, {15, 25}, {14, 24}, {15, 24}})
        EXPECT_EQ(at(p, x, y), "#000000") << x << "," << y;
    for (auto [x, y] : {std::pair{10, 27}, {11, 26}, {12, 25}, {13, 27}, {12, 28}})
        EXPECT_EQ(at(p, x, y), "#D4D2D2") << x << "," << y;
}

// ------------------------------------------------------------ beige-green faces
struct Editing {
    int place;
    const char* name;
    // The column where the name's first letter cell starts.
    int firstCell;
    // The bounding box of the pixels where the glyph differs from the blank face.
    Box glyph;
};
const Editing kEditing[] = {
    {37, "FILLET", 72, box(14, 39, 6, 30)},
    {38, "INSERT POINT", 40, box(13, 35, 5, 27)},
    {39, "JOIN", 76, box(9, 36, 4, 31)},
    {40, "REORDER", 67, box(11, 34, 5, 28)},
    {41, "SEGM. SELECT", 45, box(9, 35, 4, 30)},
    {48, "SNAP ON", 67, box(14, 35, 6, 27)},
};

TEST(EditingFaces, FrameHighlightsAndGroundRows) {
    // The blank beige-green face that every editing place is compared against.
    Picture face = of(resources::editing_button_face());
    EXPECT_EQ(at(face, 0, 0), "#F0F0F0");
    for (int x = 1; x <= 158; ++x) EXPECT_EQ(at(face, x, 0), "#B5BA8C");
    // Each pair gives the colour that both side columns, x 0 and x 159, take on that row.
    const std::pair<int, const char*> sides[] = {{1, "#ADBA84"}, {2, "#A5B67B"}, {3, "#A5B67B"},
                                                 {4, "#9BAB72"}, {5, "#94A26B"}, {33, "#94A26B"},
                                                 {34, "#BFC8A8"}};
    for (auto [y, c] : sides) {
        EXPECT_EQ(at(face, 0, y), c);
        EXPECT_EQ(at(face, 159, y), c);
    }
    EXPECT_EQ(at(face, 1, 35), "#BFC8A8");
    EXPECT_EQ(at(face, 158, 35), "#BFC8A8");
    // The bottom row changes colour between x 80 and 87. Columns 81-86 are not checked.
    for (int x = 2; x <= 80; ++x) EXPECT_EQ(at(face, x, 35), "#959D66");
    for (int x = 87; x <= 157; ++x) EXPECT_EQ(at(face, x, 35), "#94A26B");
    EXPECT_EQ(at(face, 2, 1), "#F4F4D3");
    for (int x = 3; x <= 149; ++x) EXPECT_EQ(at(face, x, 1), "#FFFFE7");
    EXPECT_EQ(at(face, 157, 1), "#F4F5D3");
    for (int y = 2; y <= 10; ++y) EXPECT_EQ(at(face, 1, y), "#F7F7D6");
    EXPECT_EQ(at(face, 158, 33), "#DCE5BD");
    for (int x = 2; x <= 157; ++x) EXPECT_EQ(at(face, x, 34), "#B4B886");
    for (auto [x, y] : {std::pair{1, 1}, {158, 1}, {1, 34}, {158, 34}}) EXPECT_EQ(at(face, x, y), "#94A26B");
    const std::pair<int, const char*> ground[] = {{2, "#E7ECCD"},  {3, "#E7ECCD"},  {5, "#E0E7C2"},
                                                  {10, "#DCE3BD"}, {17, "#D0D8B2"}, {24, "#C4CDA5"},
                                                  {28, "#C2CBA3"}, {33, "#C8D39C"}};
    for (auto [y, c] : ground) EXPECT_EQ(at(face, 80, y), c) << y;
    // The ground varies only by row, so any pixel that differs from the face later counts as glyph
    // or lettering. ASSERT stops at the first mismatch rather than reporting thousands.
    for (int y = 2; y <= 33; ++y)
        for (int x = 2; x <= 157; ++x) ASSERT_EQ(face.at(x, y), face.at(2, y));
}

TEST(EditingFaces, EachDiffersFromTheFaceOnlyInItsGlyphAndLettering) {
    Picture face = of(resources::editing_button_face());
    for (const Editing& e : kEditing) {
        SCOPED_TRACE(e.name);
        Picture p = read_place(e.place);
        // The name's length counts its spaces and period, so "SEGM. SELECT" gives 12.
        const int n = static_cast<int>(std::string(e.name).size());
        // INSERT POINT and JOIN sit 5 columns left of the centred start. For example, JOIN's 76
        // means editing_first_cell(4) returns 81.
        EXPECT_EQ(resources::editing_first_cell(n) - (e.place == 38 || e.place == 39 ? 5 : 0),
                  e.firstCell);
        Box glyph = differing(p, face, 2, 39, 2, 33);
        Box ink = differing(p, face, 40, 157, 2, 33);
        // Outside the glyph area and the lettering band on rows 11-22, a face may not differ from
        // the blank face at all.
        int outside = differences_outside(p, face, {box(9, 39, 4, 31), box(0, 159, 11, 22)});
        if (e.place == 48) {
            // SNAP ON: only its four white corner pixels besides.
            EXPECT_EQ(outside, 4);
            for (auto [x, y] : {std::pair{0, 0}, {159, 0}, {0, 35}, {159, 35}})
                EXPECT_EQ(at(p, x, y), "#FFFFFF");
        } else {
            EXPECT_EQ(outside, 0);
        }
        EXPECT_TRUE(box_is(glyph, e.glyph.x0, e.glyph.x1, e.glyph.y0, e.glyph.y1));
        // n characters cover 9n - 2 columns (INSERT POINT's box one more),
        // capitals on rows 12-21; curved letters (C, G, O, S) reach faintly
        // into rows 11 and 22.
        const bool curved = std::string(e.name).find_first_of("CGOS") != std::string::npos;
        // n cells of 9 columns, with the last letter ending 2 short of its cell's end. For
        // example, FILLET gives 72 + 54 - 3 = 123, and INSERT POINT gives 40 + 108 - 3 + 1 = 146.
        EXPECT_TRUE(box_is(ink, e.firstCell, e.firstCell + 9 * n - 3 + (e.place == 38 ? 1 : 0),
                           curved ? 11 : 12, curved ? 22 : 21));
    }
}

TEST(SnapFaces, TheGlyphsDifferOnlyInTheNodeOutlines) {
    Picture off = read_place(47), on = read_place(48);
    int differing = 0;
    for (int y = 6; y <= 27; ++y)
        for (int x = 14; x <= 35; ++x) {
            // The snap grid repeats every 9 pixels from (14, 6). Each node takes the first 4
            // columns and rows of its period, and the links run along offset 2.
            const int col = (x - 14) % 9, row = (y - 6) % 9;
            const bool node = col < 4 && row < 4;
            const bool outline = node && (col == 0 || col == 3 || row == 0 || row == 3);
            if (outline) {
                EXPECT_EQ(at(off, x, y), "#E0E0E0");
                EXPECT_EQ(at(on, x, y), "#000000");
                ++differing;
            } else if (node || (col >= 4 && row == 2) || (row >= 4 && col == 2)) {
                EXPECT_EQ(off.at(x, y), on.at(x, y)) << x << "," << y;
            }
        }
    // The 22 x 22 area holds 3 x 3 nodes, each with a 12-pixel outline, so 9 x 12 = 108.
    EXPECT_EQ(differing, 108);
    // SNAP ON's rows 2 and 3 are the same across the full width.
    for (int x = 0; x < 160; ++x) EXPECT_EQ(on.at(x, 2), on.at(x, 3));
    // SNAP ON: letters from x 67, 76, 85, 94, an empty cell, 112 and 121.
    EXPECT_TRUE(ink_box(on, 103, 111, 11, 22, 150).empty());
}

// ------------------------------------------------------------ grey tool lettering
TEST(ToolLettering, FaintRowsAboveTheBarsAndUnderCurvedBottoms) {
    // LINE: row 11 only over the I and the E; nothing on row 22.
    Picture line = read_place(36);
    // True when the 9-column letter cell starting at cell has any ink on row y.
    const auto marked = [](const Picture& p, int cell, int y) {
        return !ink_box(p, cell, cell + 8, y, y, 150).empty();
    };
    // LINE's cells start at 80 (L), 89 (I), 98 (N) and 107 (E).
    EXPECT_FALSE(marked(line, 80, 11));
    EXPECT_TRUE(marked(line, 89, 11));
    EXPECT_FALSE(marked(line, 98, 11));
    EXPECT_TRUE(marked(line, 107, 11));
    EXPECT_TRUE(ink_box(line, 80, 115, 22, 22, 150).empty());
    // The E's bars darken the row above each: rows 11, 15 and 20.
    for (int y : {11, 15, 20}) EXPECT_NE(line.at(111, y), line.at(150, y)) << y;
    // CIRCLE: faint pixels under the C's but not under the I, R, L or E.
    Picture circle = read_place(34);
    // CIRCLE's cells start at 71 (C), 80 (I), 89 (R), 98 (C), 107 (L) and 116 (E).
    for (int cell : {71, 98}) EXPECT_TRUE(marked(circle, cell, 22)) << cell;
    for (int cell : {80, 89, 107, 116}) EXPECT_FALSE(marked(circle, cell, 22)) << cell;
}

TEST(ToolLettering, BarsMeetUprightsInPureBlack) {
    // The E of LINE: its upright at x 108, bars on rows 12, 16 and 21.
    Picture line = read_place(36);
    for (int y : {12, 21}) EXPECT_EQ(at(line, 108, y), "#000000") << y;
    EXPECT_EQ(at(line, 110, 12), "#000000");
    // Between the bars the upright is dark purple: no green left.
    const Colour mid = line.at(108, 14);
    // A zero green channel with red above 0x40 is what makes this pixel purple rather than black.
    EXPECT_EQ(platform::green_of(mid), 0);
    EXPECT_GT(platform::red_of(mid), 0x40);
    // The beige-green lettering follows the same rule: the F of FILLET.
    Picture fillet = read_place(37);
    EXPECT_EQ(at(fillet, 73, 12), "#000000");
}

}  // namespace
}  // namespace resources_test
