// Places 42 to 46: the glossy calculator faces, the steel-grey file and
// simulation faces and the output-location face.
#include "pictures_fixture.h"

#include "resources/calculator_pictures.h"
#include "resources/file_pictures.h"

#include <cstdlib>

namespace resources_test {
namespace {

// Returns the pixel's colour_name, so expectations compare against "#RRGGBB" strings and a failure
// prints a readable colour.
std::string at(const Picture& p, int x, int y) { return colour_name(p.at(x, y)); }

// ------------------------------------------------------------ glossy faces
TEST(GlossyFaces, RingFrameBevelAndFaceStops) {
    // Places 42 and 43 must match pixel for pixel outside box(11, 140, 5, 30), so the frame and
    // ground checks made on p alone also hold for q.
    Picture p = read_place(42), q = read_place(43);
    EXPECT_EQ(differences_outside(p, q, {box(11, 140, 5, 30)}), 0);
    for (int x = 0; x < 160; ++x) {
        EXPECT_EQ(at(p, x, 0), "#FFFFFF");
        EXPECT_EQ(at(p, x, 35), "#FFFFFF");
    }
    for (int y = 0; y < 36; ++y) EXPECT_EQ(at(p, 159, y), "#FFFFFF");
    // The pixel one step in from each corner is white as well, so the dark ring starts one pixel
    // further in at the corners.
    for (auto [x, y] : {std::pair{1, 1}, {158, 1}, {1, 34}, {158, 34}}) EXPECT_EQ(at(p, x, y), "#FFFFFF");
    // Mid-edge ring colours: the top and left read #333333, while the bottom is darker at #000000.
    EXPECT_EQ(at(p, 80, 1), "#333333");
    EXPECT_EQ(at(p, 1, 20), "#333333");
    EXPECT_EQ(at(p, 80, 34), "#000000");
    // Pixels next to the corners take their own shades, so each one is checked singly rather than
    // as a run.
    EXPECT_EQ(at(p, 2, 1), "#525252");
    EXPECT_EQ(at(p, 156, 1), "#3A3A3A");
    EXPECT_EQ(at(p, 158, 2), "#515151");
    EXPECT_EQ(at(p, 157, 34), "#1D1D1D");
    EXPECT_EQ(at(p, 3, 34), "#060606");
    EXPECT_EQ(at(p, 1, 33), "#1E1E1E");
    EXPECT_EQ(at(p, 158, 33), "#1D1D1D");
    // Row 2 rises from #BFBFBF at x 4 to #C6C6C6 at x 150 and drops again at x 156.
    EXPECT_EQ(at(p, 4, 2), "#BFBFBF");
    EXPECT_EQ(at(p, 50, 2), "#C4C4C4");
    EXPECT_EQ(at(p, 85, 2), "#C5C5C5");
    EXPECT_EQ(at(p, 150, 2), "#C6C6C6");
    EXPECT_EQ(at(p, 156, 2), "#A2A2A2");
    EXPECT_EQ(at(p, 2, 2), "#797970");
    // Each listed row must give the same colour at column 2 and at column 157, so both edges of
    // the bevel match; "<< y" names the failing row.
    for (auto [y, c] : {std::pair{3, "#9E9E9E"}, {5, "#B6B6B6"}, {18, "#5A666F"}, {19, "#38424B"},
                        {22, "#27313C"}, {32, "#323D56"}, {33, "#212838"}}) {
        EXPECT_EQ(at(p, 2, y), c) << y;
        EXPECT_EQ(at(p, 157, y), c) << y;
    }
    // For each stop row: ends is the colour at x 6, near is the colour at both x 60 and x 100, and
    // middle is the colour at x 80.
    struct Stop { int y; const char *ends, *near, *middle; };
    const Stop stops[] = {{3, "#AAAAAA", "#A8B3B7", "#A8B3B8"},  {5, "#A5A5A6", "#A1AEB3", "#A1AFB5"},
                          {10, "#818D93", "#819BA6", "#819DAA"}, {18, "#395768", "#397392", "#39799B"},
                          {20, "#00192A", "#00324E", "#003655"}, {28, "#0B2743", "#0F4872", "#0F4C7A"},
                          {33, "#55779D", "#59BBD7", "#4ED5E0"}};
    for (const Stop& s : stops) {
        // Rows outside the lettering rows, and x 153 only near x 6.
        EXPECT_EQ(at(p, 6, s.y), s.ends) << s.y;
        // Column 153 is only required to name a colour here; the channel tolerance below checks
        // its value.
        EXPECT_EQ(at(p, 153, s.y).substr(0, 1), "#");
        // Rows 12 to 23 hold the lettering (the next test bounds its ink to them), so on stops 18
        // and 20 only column 6 is compared exactly.
        if (s.y < 12 || s.y > 23) {
            EXPECT_EQ(at(p, 60, s.y), s.near) << s.y;
            EXPECT_EQ(at(p, 100, s.y), s.near) << s.y;
            EXPECT_EQ(at(p, 80, s.y), s.middle) << s.y;
        }
        // Shifting by 8 * k and masking with 0xFF takes byte k of the Colour. Each of the three
        // bytes at x 153 may differ from the same byte at x 6 by at most 4, e.g. 0x39 against 0x3C
        // passes.
        for (int k = 0; k < 3; ++k) {
            const int a = (p.at(6, s.y) >> (8 * k)) & 0xFF, b = (p.at(153, s.y) >> (8 * k)) & 0xFF;
            EXPECT_LE(std::abs(a - b), 4) << s.y;
        }
    }
}

TEST(GlossyFaces, WhiteLetteringOnBothBands) {
    // first is the expected leftmost ink column of the name's lettering.
    struct L { int place; const char* name; int first; };
    for (const L& l : {L{42, "PLATES", 71}, L{43, "2D/3D GRID", 53}}) {
        SCOPED_TRACE(l.name);
        Picture p = read_place(l.place), face = of(resources::glossy_face());
        // n counts every character of the name, including spaces and the slash.
        const int n = static_cast<int>(std::string(l.name).size());
        // Ink is every pixel that differs from the bare glossy face inside columns 41 to 157 and
        // rows 3 to 33.
        Box ink = differing(p, face, 41, 157, 3, 33);
        EXPECT_EQ(ink.x0, l.first);
        // The right edge is first + 9n - 3: PLATES gives 71 + 54 - 3 = 122, and "2D/3D GRID" gives
        // 53 + 90 - 3 = 140.
        EXPECT_EQ(ink.x1, l.first + 9 * n - 3);
        EXPECT_GE(ink.y0, 12);
        EXPECT_LE(ink.y1, 23);
        // White over the light band and over the dark one.
        for (int y : {14, 21}) {
            // One white pixel anywhere in the ink's columns on that row is enough; the row is not
            // required to be all white.
            bool white = false;
            for (int x = ink.x0; x <= ink.x1; ++x) white = white || at(p, x, y) == "#FFFFFF";
            EXPECT_TRUE(white) << y;
        }
    }
}

// ------------------------------------------------------------ steel-grey faces
TEST(SteelFaces, RowsEdgesAndLettering) {
    // Places 44 and 46 share one steel face, so outside box(5, 154, 3, 29) they must be identical.
    Picture load = read_place(44), sim = read_place(46);
    EXPECT_EQ(differences_outside(load, sim, {box(5, 154, 3, 29)}), 0);
    // rows[y - 1] is the ground colour of row y, for rows 1 to 34.
    const char* const rows[] = {
        "#BDC8CE", "#BDC8CE", "#BCC7CD", "#BCC7CD", "#BAC5CB", "#B9C5CB", "#B6C1C7", "#B5C0C6",
        "#B2BEC4", "#B1BDC3", "#AFBBC1", "#ACB8BE", "#ABB8BE", "#A8B5BB", "#A7B4BA", "#A4B1B7",
        "#A3B0B6", "#A2AFB5", "#9EACB2", "#9DABB1", "#9AA8AE", "#99A7AD", "#96A5AB", "#95A3A9",
        "#94A2A8", "#909FA5", "#8F9EA4", "#8C9BA1", "#8B9AA0", "#819096", "#7E8D92", "#7A878D",
        "#768389", "#728085"};
    for (int y = 1; y <= 34; ++y) {
        for (int x : {0, 4, 157}) EXPECT_EQ(at(load, x, y), rows[y - 1]) << x << "," << y;
        if (y <= 4 || y >= 30) {
            EXPECT_EQ(at(load, 159, y), rows[y - 1]) << y;
        }
    }
    // Rows 0 and 35 are flat. Rows 1 and 2, and rows 3 and 4, are equal in every column, matching
    // the repeated pairs at the head of rows.
    for (int x = 0; x < 160; ++x) {
        EXPECT_EQ(at(load, x, 0), "#DCE9F1");
        EXPECT_EQ(at(load, x, 35), "#F0F0F0");
        EXPECT_EQ(load.at(x, 1), load.at(x, 2));
        EXPECT_EQ(load.at(x, 3), load.at(x, 4));
    }
    EXPECT_EQ(at(load, 158, 5), "#B9C4CA");
    EXPECT_EQ(at(load, 158, 18), "#828D92");
    // At row 29, column 158 is darker than the row's ground (#8B9AA0) and column 159 is lighter.
    EXPECT_EQ(at(load, 158, 29), "#88969C");
    EXPECT_EQ(at(load, 159, 29), "#8F9DA3");
    struct L { const Picture* p; const char* name; int first, last; };
    for (const L& l : {L{&load, "LOAD CNC FILE", 40, 154}, L{&sim, "SIMULATE", 63, 132}}) {
        SCOPED_TRACE(l.name);
        // steel_first_cell maps a character count to the first lettering column: 13 gives 40 and 8
        // gives 63. Both spans are 9n - 3 wide (114 and 69), and their middles come to 97 and
        // 97.5.
        EXPECT_EQ(resources::steel_first_cell(static_cast<int>(std::string(l.name).size())), l.first);
        Picture face = of(resources::steel_face());
        // The search starts three columns left of the first cell, so any ink just before it would
        // widen the box and fail box_is.
        Box ink = differing(*l.p, face, l.first - 3, 157, 1, 34);
        EXPECT_TRUE(box_is(ink, l.first, l.last, 10, 21));
    }
    // The faint rows of SIMULATE: row 10 over the S's top but not over the
    // L or the U, row 21 under the S and the U but not under the L; there
    // the ground keeps about 86 % of its value.
    const auto marked = [&](int cell, int y) { return !ink_box(sim, cell, cell + 8, y, y, 150).empty(); };
    // Cells lie at 63 + 9 × index in SIMULATE, so 63 is the S, 90 the U and 99 the L.
    EXPECT_TRUE(marked(63, 10));
    EXPECT_FALSE(marked(90, 10));
    EXPECT_FALSE(marked(99, 10));
    EXPECT_TRUE(marked(63, 21));
    EXPECT_TRUE(marked(90, 21));
    EXPECT_FALSE(marked(99, 21));
    // For example, a ground green of 200 requires the faint pixel's green to fall between 169.5
    // and 174.5.
    const Colour faint = sim.at(66, 10), ground = sim.at(150, 10);
    EXPECT_NEAR(platform::green_of(faint), 0.86 * platform::green_of(ground), 2.5);
}

TEST(OutputLocation, GlassFaceAndWhiteLetters) {
    // Place 45 is checked on its own; no sibling face is compared with it.
    Picture p = read_place(45);
    for (int x = 0; x < 160; ++x) {
        EXPECT_EQ(at(p, x, 0), "#626262");
        EXPECT_EQ(at(p, x, 1), "#C2C2C2");
        EXPECT_EQ(at(p, x, 35), "#131313");
    }
    const char* const face[] = {"#B9B9B9", "#B2B2B2", "#B2B2B2", "#AEAEAE", "#AAAAAA", "#A5A5A5",
                                "#9F9F9F", "#9A9A9A", "#959595", "#8F8F8F", "#8A8A8A", "#858585",
                                "#808080", "#7D7D7D", "#787878", "#696969", "#191919"};
    for (int y = 3; y <= 19; ++y) EXPECT_EQ(at(p, 148, y), face[y - 3]) << y;
    for (int y = 20; y <= 31; ++y) EXPECT_EQ(at(p, 148, y), "#000000") << y;
    EXPECT_EQ(at(p, 80, 2), "#333333");
    EXPECT_EQ(at(p, 2, 20), "#333333");
    EXPECT_EQ(at(p, 157, 20), "#333333");
    EXPECT_EQ(at(p, 3, 7), "#D3D3D3");
    EXPECT_EQ(at(p, 2, 2), "#B6B6B6");
    EXPECT_EQ(at(p, 80, 34), "#373737");
    // On rows 3 to 34, column x equals column 159 - x for x 0 to 2, so the side edges mirror each
    // other; rows 0 to 2 are left out.
    for (int y = 3; y <= 34; ++y)
        for (int x = 0; x <= 2; ++x) EXPECT_EQ(p.at(x, y), p.at(159 - x, y)) << x << "," << y;
    // The lettering keeps to its box and is white on the black half too.
    EXPECT_TRUE(box_is(ink_box(p, 44, 155, 3, 31, 148), 50, 143, 14, 21));
    // Only the green channel is tested, and either of x 51 or x 52 on black row 20 may carry the
    // light stroke.
    EXPECT_EQ(platform::green_of(p.at(52, 20)) > 0xC0 || platform::green_of(p.at(51, 20)) > 0xC0, true);
}

}  // namespace
}  // namespace resources_test
