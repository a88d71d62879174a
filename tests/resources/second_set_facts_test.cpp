// The stated facts of places 29 to 48: the drawing-tool, editing-tool,
// calculator, file, output, simulation and snap faces. (The faces' frames
// and row tables are in tool_pictures_test, second_set_test and
// button_faces_test, profile icon 11 in second_set_test.)
#include "picture_facts.h"

#include "resources/faces.h"
#include "resources/calculator_pictures.h"
#include "resources/file_pictures.h"

namespace resources_test {
namespace {

Picture glossy() { return of(resources::glossy_face()); }
Picture steel() { return of(resources::steel_face()); }

// ------------------------------------------------------------ drawing tools
TEST(SecondSetFacts, DrawingToolLetteringAndGlyphBoxes) {
    expect_ink({
        // The names: first cells and last columns, rows 11-22 where a letter
        // has a curved bottom (C, G, O, S), else 11-21.
        {29, box(41, 157, 2, 33), box(75, 118, 11, 22), plain(155)},
        {30, box(41, 157, 2, 33), box(66, 127, 11, 22), plain(155)},
        {31, box(41, 157, 2, 33), box(75, 118, 11, 22), plain(155)},
        {32, box(41, 157, 2, 33), box(75, 117, 11, 22), plain(155)},
        {33, box(41, 157, 2, 33), box(57, 136, 11, 22), plain(155)},
        {34, box(41, 157, 2, 33), box(71, 123, 11, 22), plain(155)},
        {35, box(41, 157, 2, 33), box(71, 123, 11, 22), plain(155)},
        {36, box(41, 157, 2, 33), box(80, 114, 11, 21), plain(155)},
        {47, box(41, 157, 2, 33), box(62, 133, 11, 22), plain(150)},
        // The digits of ARC 2 and ARC 1 in their cell x 111-119; the space
        // before them empty.
        {31, box(111, 119, 2, 33), box(111, 118, 11, 21), plain(155)},
        {32, box(102, 110, 2, 33), nothing, plain(155)},
        {31, box(102, 110, 2, 33), nothing, plain(155)},
        // The glyphs.
        {29, box(2, 50, 2, 33), box(24, 29, 15, 20), plain(155)},
        {30, box(2, 50, 2, 33), box(14, 40, 9, 28), plain(155)},
        {31, box(2, 50, 2, 33), box(14, 39, 4, 29), plain(155)},
        {32, box(2, 50, 2, 33), box(15, 38, 5, 30), plain(155)},
        {33, box(2, 50, 2, 33), box(14, 39, 7, 24), plain(155)},
        {34, box(2, 50, 2, 33), box(15, 39, 6, 30), plain(155)},
        {35, box(2, 50, 2, 33), box(15, 39, 6, 30), plain(155)},
        {36, box(2, 50, 2, 33), box(15, 38, 7, 28), plain(155)},
        {47, box(1, 50, 1, 34), box(14, 35, 6, 27), plain(150)},
        {48, box(2, 50, 2, 33), box(14, 35, 6, 27), plain(150)},
    });
    // ARC 1's digit in x 114-117 of its cell.
    Box one = ink_box(read_place(32), 111, 119, 2, 33, 155);
    EXPECT_EQ(one.x0, 114);
    EXPECT_EQ(one.x1, 117);
}

// The 4 x 4 vertex markers: a black ring around a 2 x 2 centre.
std::vector<AreaFact> marker(int place, int x0, int y0, const char* centre) {
    return {{place, x0, x0 + 3, y0, y0, "#000000"},
            {place, x0, x0 + 3, y0 + 3, y0 + 3, "#000000"},
            {place, x0, x0, y0, y0 + 3, "#000000"},
            {place, x0 + 3, x0 + 3, y0, y0 + 3, "#000000"},
            {place, x0 + 1, x0 + 2, y0 + 1, y0 + 2, centre}};
}

std::vector<AreaFact> markers(int place, const char* centre, std::initializer_list<std::pair<int, int>> at) {
    std::vector<AreaFact> all;
    for (auto [x, y] : at)
        for (const AreaFact& f : marker(place, x, y, centre)) all.push_back(f);
    return all;
}

TEST(SecondSetFacts, DrawingToolMarkers) {
    expect_areas(markers(30, "#FFF41A", {{25, 17}, {37, 17}, {25, 25}}));
    expect_areas(markers(31, "#FFD608", {{14, 26}, {26, 23}, {36, 4}}));
    expect_areas(markers(32, "#FFF30D", {{35, 5}, {15, 16}, {35, 27}}));
    expect_areas(markers(34, "#FFE91F", {{26, 17}, {34, 25}}));
    expect_areas(markers(35, "#EAFF00", {{15, 6}, {15, 27}, {36, 24}}));
    expect_areas(markers(36, "#FFF700", {{15, 7}, {35, 11}, {22, 25}}));
    // RECTANGLE: each marker's yellow centre holds its corner pixel.
    expect_areas({{33, 14, 14, 7, 10, "#000000"}, {33, 14, 17, 7, 7, "#000000"}, {33, 15, 16, 8, 9, "#FFF200"},
                  {33, 39, 39, 21, 24, "#000000"}, {33, 36, 39, 24, 24, "#000000"}, {33, 37, 38, 22, 23, "#FFF200"}});
}

TEST(SecondSetFacts, DrawingToolFigures) {
    expect_areas({
        // POINT: the dot, its rim and the box's corners.
        {29, 26, 27, 16, 16, "#FFD505"}, {29, 25, 28, 17, 18, "#FFD505"}, {29, 26, 27, 19, 19, "#FFD505"},
        {29, 26, 27, 15, 15, "#404041"}, px(29, 26, 20, "#3B3C3D"), px(29, 27, 20, "#404041"),
        {29, 29, 29, 17, 18, "#404041"}, px(29, 24, 17, "#1E1E1F"), px(29, 24, 18, "#0C0C0D"),
        px(29, 25, 16, "#434344"), px(29, 28, 16, "#4D4D4E"), px(29, 28, 19, "#4D4D4E"),
        px(29, 25, 19, "#595A5A"), px(29, 24, 15, "#E8EAEE"), px(29, 29, 15, "#E8EAEE"),
        px(29, 24, 20, "#E6E8EC"), px(29, 29, 20, "#E6E8EC"),
        // ELLIPSE: top and leftmost pixels, the crisp semi-axes.
        px(30, 26, 9, "#000000"), px(30, 27, 9, "#000000"), px(30, 14, 17, "#19191A"),
        {30, 29, 36, 18, 18, "#000000"}, {30, 26, 26, 21, 24, "#000000"},
        // ARC 2: the three darkest pixels of the arc.
        px(31, 22, 27, "#3E3F40"), px(31, 34, 18, "#4A4A4C"), px(31, 37, 12, "#4A4A4C"),
        // ARC 1: the upright radius.
        {32, 37, 37, 9, 26, "#ACAEB1"},
        // RECTANGLE: the crisp outline between the markers.
        {33, 18, 38, 8, 8, "#000000"}, {33, 15, 35, 23, 23, "#000000"}, {33, 15, 15, 11, 23, "#000000"},
        {33, 38, 38, 8, 20, "#000000"},
        // CIRCLE: its four outermost pixels, the centre inside its marker,
        // the radius's cores.
        px(34, 27, 6, "#000000"), px(34, 27, 30, "#000000"), px(34, 15, 18, "#262627"),
        px(34, 39, 18, "#19191A"), px(34, 27, 18, "#FFE91F"), px(34, 30, 21, "#B0B2B5"),
        px(34, 31, 22, "#B0B2B5"), px(34, 32, 23, "#B0B2B5"), px(34, 33, 24, "#B0B2B5"),
        // SPLINE: the control leg, the foot of the curve.
        {35, 16, 16, 10, 18, "#ACAEB1"}, px(35, 16, 26, "#000000"),
    });
    expect_colour_sets({
        {35, box(20, 23, 14, 14), {"#3E3F40", "#444546"}},  // the spline's crest
        {36, box(15, 38, 7, 28), {"#3A3A3B"}},              // LINE's darkest shade
    });
    expect_ranges({{29, box(25, 25, 15, 15), "#A1A2A5", "#E9EBEE"}});  // pale outside the rim's diagonals
    // The figures pass through the pixels their paths name: inked, not face.
    const struct {
        int place;
        std::vector<std::pair<int, int>> through;
    } paths[] = {
        {31, {{18, 28}, {21, 27}, {22, 27}, {24, 26}, {30, 22}, {32, 20}, {34, 18}, {35, 16}, {36, 14}, {37, 12}, {38, 8}}},
        {32, {{18, 20}, {20, 22}, {22, 24}, {25, 26}, {27, 27}, {30, 28}, {34, 29}}},
        {35, {{17, 17}, {20, 14}, {23, 14}, {25, 15}, {27, 16}, {30, 18}, {32, 20}, {34, 22}}},
        {36, {{17, 11}, {18, 11}, {22, 24}, {34, 15}, {35, 15}, {26, 24}}},
    };
    for (const auto& path : paths) {
        Picture p = read_place(path.place);
        for (auto [x, y] : path.through) EXPECT_NE(p.at(x, y), p.at(155, y)) << path.place << " " << x << "," << y;
    }
}

// The slanted and curved figure lines are dark greys, their cores no darker
// than the shades the figures give, near-black only where they name it.
// ARC 2 is lighter than the family: its darkest pixels are the three named,
// every other pixel of its path no darker than #606162. LINE is anti-aliased
// grey with no pure black outside its markers.
TEST(SecondSetFacts, FigureLinesKeepTheirCoreShades) {
    Picture arc = read_place(31);
    const auto markerAt = [](int x, int y) {
        return (x >= 14 && x <= 17 && y >= 26 && y <= 29) || (x >= 26 && x <= 29 && y >= 23 && y <= 26) ||
               (x >= 36 && x <= 39 && y >= 4 && y <= 7);
    };
    for (int y = 4; y <= 29; ++y)
        for (int x = 14; x <= 39; ++x) {
            if (markerAt(x, y) || (x == 22 && y == 27) || (x == 34 && y == 18) || (x == 37 && y == 12)) continue;
            const Colour c = arc.at(x, y);
            EXPECT_GE(platform::red_of(c), 0x60) << colour_name(c) << " at " << x << "," << y;
            EXPECT_GE(platform::green_of(c), 0x61) << colour_name(c) << " at " << x << "," << y;
        }
    // Its cores: along every row the arc crosses, the darkest pixel is
    // within #606162-#A3A5A8 (the three named excepted).
    for (int y = 9; y <= 22; ++y) {
        if (y == 12 || y == 18) continue;
        Colour darkest = hex(0xFFFFFF);
        for (int x = 29; x <= 39; ++x)
            if (!markerAt(x, y) && platform::green_of(arc.at(x, y)) < platform::green_of(darkest)) darkest = arc.at(x, y);
        EXPECT_LE(platform::green_of(darkest), 0xA5) << y << ": " << colour_name(darkest);
    }
    // The other curves: no pixel darker than their cores' darkest shade
    // but the near-black ones the figures name, markers and crisp lines
    // left out.
    const struct {
        int place;
        int darkest;  // the green of the darkest core
        std::vector<std::pair<int, int>> nearBlack;
        Box glyph;
        std::vector<Box> left;
    } curves[] = {
        {30, 0x4A, {{26, 9}, {27, 9}, {14, 17}}, box(14, 40, 9, 28),
         {box(25, 28, 17, 20), box(37, 40, 17, 20), box(25, 28, 25, 28), box(29, 36, 18, 18), box(26, 26, 21, 24)}},
        {32, 0x45, {}, box(15, 38, 5, 30), {box(35, 38, 5, 8), box(15, 18, 16, 19), box(35, 38, 27, 30)}},
        {34, 0x4F, {{27, 6}, {27, 30}, {15, 18}, {39, 18}}, box(15, 39, 6, 30), {box(26, 29, 17, 20), box(34, 37, 25, 28)}},
        {35, 0x3F, {{16, 26}}, box(15, 39, 6, 30), {box(15, 18, 6, 9), box(15, 18, 27, 30), box(36, 39, 24, 27)}},
    };
    for (const auto& curve : curves) {
        Picture p = read_place(curve.place);
        for (int y = curve.glyph.y0; y <= curve.glyph.y1; ++y)
            for (int x = curve.glyph.x0; x <= curve.glyph.x1; ++x) {
                bool skip = false;
                for (const Box& b : curve.left) skip = skip || b.holds(x, y);
                for (auto [nx, ny] : curve.nearBlack) skip = skip || (nx == x && ny == y);
                if (!skip) {
                    EXPECT_GE(platform::green_of(p.at(x, y)), curve.darkest)
                        << curve.place << " " << x << "," << y << " " << colour_name(p.at(x, y));
                }
            }
    }
    Picture line = read_place(36);
    for (int y = 11; y <= 24; ++y)
        for (int x = 16; x <= 36; ++x) {
            const bool inMarker = (x >= 15 && x <= 18 && y <= 10) || (x >= 35 && y >= 11 && y <= 14) ||
                                  (x >= 22 && x <= 25 && y >= 25);
            if (!inMarker) {
                EXPECT_NE(colour_name(line.at(x, y)), "#000000") << x << "," << y;
            }
        }
}

// ------------------------------------------------------------ editing tools
TEST(SecondSetFacts, EditingToolLetteringAndGlyphBoxes) {
    expect_ink({
        // FILLET 72-123; INSERT POINT from x 40 to x 146, its box; JOIN
        // 76-109; REORDER 67-127; SEGM. SELECT 45-150. Capitals on rows
        // 12-21, the curved letters (O, S, C, G) into rows 11 and 22, the
        // J's hook into row 22.
        {37, box(41, 157, 2, 33), box(72, 123, 12, 21), plain(155)},
        {38, box(36, 157, 2, 33), box(40, 146, 11, 22), plain(155)},
        {39, box(41, 157, 2, 33), box(76, 109, 11, 22), plain(155)},
        {40, box(41, 157, 2, 33), box(67, 127, 11, 22), plain(155)},
        {41, box(41, 157, 2, 33), box(45, 150, 11, 22), plain(155)},
        {48, box(41, 157, 2, 33), box(67, 127, 11, 22), plain(150)},  // SNAP ON
        // The J's top bar has nothing above it; its hook reaches row 22.
        {39, box(76, 84, 11, 11), nothing, plain(155)},
        // SNAP ON's empty cell between its words.
        {48, box(103, 111, 2, 33), nothing, plain(150)},
        // The glyphs.
        {37, box(2, 50, 2, 33), box(14, 39, 6, 30), plain(155)},
        {38, box(2, 39, 2, 33), box(13, 35, 5, 27), plain(155)},
        {39, box(2, 60, 2, 33), box(9, 36, 4, 31), plain(155)},
        {40, box(2, 60, 2, 33), box(11, 34, 5, 28), plain(155)},
        {41, box(2, 44, 2, 33), box(9, 35, 4, 30), plain(155)},
    });
    Box hook = ink_box(read_place(39), 76, 84, 22, 22, 155);
    EXPECT_FALSE(hook.empty());
    expect_areas({px(41, 84, 21, "#000000")});  // the period, on the capitals' bottom row
}

TEST(SecondSetFacts, FilletInsertPointAndSegmentSelectGlyphs) {
    expect_areas(markers(37, "#EBF700", {{14, 6}, {36, 27}}));
    expect_areas(markers(38, "#FFFFFF", {{13, 24}, {32, 5}}));
    expect_areas(markers(41, "#FFFFFF", {{9, 27}, {32, 4}}));
    expect_areas(markers(41, "#FFF200", {{26, 10}}));
    expect_areas({
        // FILLET: the 2-pixel path's straight parts, the blue corner.
        {37, 18, 25, 7, 8, "#0B0B0C"}, {37, 37, 38, 21, 26, "#0B0B0C"},
        {37, 32, 38, 7, 7, "#1B65F7"}, {37, 38, 38, 7, 13, "#1B65F7"},
        px(37, 31, 7, "#4A84C3"), px(37, 38, 14, "#3475D9"),
        // INSERT POINT: the inserted point's ring and fill.
        {38, 23, 26, 13, 13, "#404AD9"}, {38, 23, 26, 18, 18, "#404AD9"}, {38, 22, 22, 14, 17, "#404AD9"},
        {38, 27, 27, 14, 17, "#404AD9"}, {38, 23, 26, 14, 17, "#F9FC45"},
        px(38, 17, 24, "#CED0D4"), px(38, 21, 18, "#CED0D4"), px(38, 28, 13, "#CED0D4"), px(38, 31, 8, "#CED0D4"),
        // SEGM. SELECT: the lower yellow marker, whose upper-right ring
        // pixel the segment ends on.
        {41, 15, 18, 24, 24, "#000000"}, {41, 15, 15, 21, 24, "#000000"}, {41, 15, 17, 21, 21, "#000000"},
        {41, 18, 18, 22, 24, "#000000"}, {41, 16, 17, 22, 23, "#FFF200"}, px(41, 18, 21, "#3942A5"),
        px(41, 25, 14, "#4E56A7"),
    });
    std::vector<AreaFact> diagonal;
    for (int x : {17, 18, 19, 20, 21, 28, 29, 30, 31})  // INSERT POINT's segment and its pale sides
        for (const AreaFact& f : {px(38, x, 40 - x, "#464748"), px(38, x - 1, 40 - x, "#CED0D4"),
                                  px(38, x + 1, 40 - x, "#CED0D4")})
            diagonal.push_back(f);
    for (int i = 1; i <= 6; ++i) {  // SEGM. SELECT's segment and its lavender twin
        diagonal.push_back(px(41, 25 - i, 14 + i, "#515BC7"));
        diagonal.push_back(px(41, 25 - i, 15 + i, "#B7BAD9"));
    }
    diagonal.push_back(px(41, 25, 15, "#B7BAD9"));
    expect_areas(diagonal);
    expect_colour_sets({{38, box(22, 27, 13, 18), {"#424DD9", "#4855DD"}}});  // the ring's lighter corners
    // Between the white end markers and their yellow neighbours: face.
    expect_ink({{41, box(13, 14, 25, 26), nothing, plain(155)}, {41, box(30, 31, 8, 9), nothing, plain(155)}});
}

TEST(SecondSetFacts, JoinAndReorderGlyphs) {
    expect_colour_sets({
        {39, box(9, 27, 4, 21), {"#BCD186"}},
        {39, box(17, 36, 13, 31), {"#B5E7E8", "#9CC6C7", "#C38800", "#C17500", "#CC9300", "#6A4C00", "#8E5E1A"}},
        // Top-left #BCC9FC with two pixels of #B9C6FC; the shaded fills.
        {40, box(12, 15, 6, 9), {"#BCC9FC", "#B9C6FC"}},
        {40, box(21, 24, 6, 9), {"#B7C4FC", "#ACBBFC"}},
        {40, box(12, 15, 15, 18), {"#B7C4FC", "#A9B9FC"}},
        {40, box(30, 33, 6, 9), {"#B1C0FC", "#A9B9FC"}},
        {40, box(30, 33, 15, 18), {"#8AA0FC", "#7D95FC"}},
        {40, box(21, 24, 24, 27), {"#8198FC", "#7690FC"}},
        {40, box(30, 33, 24, 27), {"#6C87FC", "#6582FC"}},
    });
    // JOIN's fills reach as far as the lobes and knobs let them: the first
    // piece from its left knob (x 9-11) to its right knob (x 23-27), from
    // its top lobe (y 4-8) to its bottom lobes (rows 18-21); the second
    // from its left knob (x 17-21) to its right knob (x 33-36), from its top
    // lobes (y 13-16) to its bottom lobe (y 27-31), each inside its outline.
    const auto fill_box = [](const Picture& p, const char* colour) {
        Box b;
        for (int y = 0; y < 36; ++y)
            for (int x = 0; x < 45; ++x)
                if (colour_name(p.at(x, y)) == colour) b.add(x, y);
        return b;
    };
    Picture join = read_place(39);
    EXPECT_TRUE(box_is(fill_box(join, "#BCD186"), 10, 26, 5, 20));
    EXPECT_TRUE(box_is(fill_box(join, "#B5E7E8"), 18, 35, 14, 30));
    expect_ranges({{39, box(16, 16, 14, 18), "#313131", "#5D5E60"}});  // the outline's grey
    expect_areas({
        // REORDER: the squares' black outlines, the yellow fills.
        {40, 11, 16, 5, 5, "#000000"}, {40, 11, 11, 5, 10, "#000000"}, {40, 29, 34, 28, 28, "#000000"},
        {40, 34, 34, 23, 28, "#000000"}, {40, 20, 25, 14, 14, "#000000"},
        {40, 21, 24, 15, 18, "#FFEE00"}, {40, 12, 15, 24, 27, "#FFEE00"},
        // The connectors: black, their first pixel in chain order dark grey
        // except on the top-left to top-middle one.
        {40, 13, 13, 11, 12, "#000000"}, {40, 17, 19, 7, 7, "#000000"}, {40, 27, 28, 7, 7, "#000000"},
        {40, 31, 31, 12, 13, "#000000"}, {40, 31, 31, 21, 22, "#000000"}, {40, 26, 27, 26, 26, "#000000"},
        {40, 23, 23, 20, 21, "#000000"},
        // The grey diagonal joining the two yellow squares.
        px(40, 19, 20, "#666769"), px(40, 18, 21, "#3A3B3C"), px(40, 17, 22, "#494A4B"),
    });
    Picture reorder = read_place(40);
    for (auto [x, y] : {std::pair{13, 13}, {26, 7}, {31, 11}, {31, 20}, {28, 26}, {23, 22}}) {
        const std::string c = colour_name(reorder.at(x, y));
        EXPECT_TRUE(c == "#1D1D1E" || c == "#3A3B3C" || c == "#58585A") << x << "," << y << " " << c;
    }
}

// ------------------------------------------------------------ calculators
TEST(SecondSetFacts, PlatesAndGridGlyphsAndLettering) {
    expect_ink({
        {42, box(40, 156, 3, 33), box(71, 122, 12, 23), on_blank(glossy)},
        {43, box(40, 156, 3, 33), box(53, 140, 12, 23), on_blank(glossy)},
        {42, box(3, 45, 3, 33), box(11, 38, 5, 30), on_blank(glossy)},
        {43, box(3, 45, 3, 33), box(11, 37, 8, 26), on_blank(glossy)},
        // 2D/3D GRID's sixth cell is the space.
        {43, box(98, 106, 3, 33), nothing, on_blank(glossy)},
    });
    expect_areas({
        // PLATES: the outline and dividers, the cut corners, the fill's
        // named colours.
        {42, 12, 37, 5, 5, "#000000"}, {42, 12, 37, 30, 30, "#000000"}, {42, 11, 11, 6, 11, "#000000"},
        {42, 38, 38, 6, 11, "#000000"}, {42, 12, 37, 12, 12, "#000000"}, {42, 12, 37, 18, 18, "#000000"},
        {42, 12, 37, 24, 24, "#000000"}, {42, 12, 37, 27, 27, "#000000"},
        px(42, 11, 5, "#D9D7D7"), px(42, 11, 12, "#D9D7D7"), px(42, 11, 18, "#D9D7D7"),
        px(42, 11, 24, "#D9D7D7"), px(42, 11, 27, "#D9D7D7"),
        px(42, 12, 6, "#86BCC8"), px(42, 24, 17, "#C0DCE3"), px(42, 37, 29, "#FEFEFE"),
        px(42, 37, 6, "#C5DEE5"), px(42, 12, 29, "#C2DDE4"),
        // 2D/3D GRID: the outline, the division's ends and crossing, the handles.
        {43, 12, 34, 9, 9, "#000000"}, {43, 12, 12, 9, 23, "#000000"}, {43, 36, 36, 11, 25, "#000000"},
        {43, 14, 36, 25, 25, "#000000"}, px(43, 13, 10, "#BDC9FC"), px(43, 35, 24, "#6985FC"),
        px(43, 13, 17, "#59607E"), px(43, 35, 17, "#3B487E"), px(43, 24, 10, "#51597E"),
        px(43, 24, 24, "#444F7E"), px(43, 24, 17, "#252A3F"),
        {43, 35, 36, 9, 10, "#FFFFFF"}, {43, 12, 13, 24, 25, "#FFFFFF"}, {43, 34, 37, 8, 8, "#000000"},
        {43, 11, 14, 26, 26, "#000000"},
    });
    // The background shows at the right side's six cut corners.
    Picture plates = read_place(42), face = glossy();
    for (int y : {5, 12, 18, 24, 27, 30}) EXPECT_EQ(plates.at(38, y), face.at(38, y)) << y;
    EXPECT_EQ(plates.at(11, 30), face.at(11, 30));
    // The grid's fill keeps its blue at FC.
    Picture grid = read_place(43);
    for (int y = 10; y <= 24; ++y)
        for (int x = 13; x <= 35; ++x)
            if (x != 24 && y != 17 && !(x >= 34 && y <= 11) && !(x <= 14 && y >= 23)) {  // lines, handles
                EXPECT_EQ(platform::blue_of(grid.at(x, y)), 0xFC) << x << "," << y;
            }
    expect_colour_sets({{42, box(71, 122, 12, 23), {"#FFFFFF"}}, {43, box(53, 140, 12, 23), {"#FFFFFF"}}});
}

// ------------------------------------------------------------ file, output, simulate
TEST(SecondSetFacts, LoadCncFileGlyph) {
    expect_ink({{44, box(0, 39, 1, 34), box(5, 36, 5, 29), on_blank(steel)}});
    expect_areas({
        px(44, 6, 6, "#488DD8"), px(44, 6, 24, "#53B1DE"), px(44, 19, 6, "#3B8EF8"),
        px(44, 19, 24, "#63B4DA"), px(44, 26, 16, "#EB86D4"), px(44, 26, 20, "#958B9E"),
        px(44, 30, 6, "#E9C6A2"), px(44, 30, 16, "#C0917C"),
    });
    expect_ranges({
        {44, box(7, 18, 6, 6), "#84B4E8", "#83BEF9"},      // the front sheet's top row
        {44, box(7, 18, 24, 24), "#89C8E7", "#93CEE9"},    // its bottom row
        {44, box(5, 30, 5, 5), "#BFCACE", "#CDD1D2"},      // the halo over the stack
        {44, box(6, 19, 25, 25), "#9FABB1", "#9FABB1"},    // the lighter row under the front sheet
        {44, box(20, 25, 6, 6), "#EF90CE", "#F98BD3"},     // the middle sheet's top row
        {44, box(27, 29, 6, 6), "#FCE4D8", "#FEE4D9"},     // the back sheet's top row
        {44, box(27, 30, 17, 17), "#AFA8A5", "#9D9998"},   // its bottom row
        {44, box(31, 35, 17, 17), "#0948A2", "#114C96"},   // the arrow's dark stroke
        {44, box(28, 33, 20, 20), "#156ECA", "#2E8ED8"},   // its mid-blue bar, to the bend
        {44, box(26, 32, 26, 26), "#7C8E9C", "#848F93"},   // the shaft's shadow
    });
}

TEST(SecondSetFacts, SimulateGlyph) {
    expect_ink({
        // SIMULATE's ink x 63-132 (the faint fringe the description puts
        // on x 62, left of the S's lower stroke, is not drawn).
        {46, box(41, 157, 1, 34), box(63, 132, 10, 21), on_blank(steel)},
        {46, box(0, 45, 1, 34), box(12, 40, 3, 27), on_blank(steel)},
        {46, box(12, 40, 15, 17), nothing, on_blank(steel)},  // between the pennant and the basin
    });
    expect_areas({
        // The pennant: its staff and fill, the tip.
        {46, 16, 16, 4, 13, "#000000"}, px(46, 16, 3, "#242424"), px(46, 16, 14, "#08080A"),
        {46, 17, 18, 5, 5, "#FFFF0D"}, {46, 17, 20, 6, 6, "#FFFF0D"}, {46, 17, 22, 7, 7, "#FFFF0D"},
        {46, 17, 23, 8, 8, "#FFFF0D"}, {46, 17, 24, 9, 9, "#FFFF0D"}, {46, 17, 22, 10, 10, "#FFFF0D"},
        {46, 17, 20, 11, 11, "#FFFF0D"}, {46, 17, 18, 12, 12, "#FFFF0D"}, px(46, 17, 13, "#FFFF0D"),
        px(46, 25, 9, "#686868"),
        // The basin's walls and floor, the surface's crests, the water rows.
        {46, 12, 12, 18, 27, "#000000"}, {46, 40, 40, 18, 27, "#000000"}, {46, 12, 40, 27, 27, "#000000"},
        px(46, 19, 18, "#000000"), px(46, 26, 18, "#000000"), px(46, 33, 18, "#000000"),
        {46, 13, 39, 22, 22, "#9EADEC"}, {46, 13, 39, 23, 23, "#91A1E6"}, {46, 13, 39, 24, 24, "#8495DF"},
        {46, 13, 39, 25, 25, "#7689D9"}, {46, 13, 39, 26, 26, "#697ED2"},
        {46, 15, 16, 21, 21, "#333435"}, {46, 36, 37, 21, 21, "#333435"},
        {46, 22, 23, 21, 21, "#14151A"}, {46, 29, 30, 21, 21, "#14151A"},
    });
    expect_ranges({
        // The pennant's slanted sides, dark grey staircases.
        {46, box(17, 17, 4, 4), "#202020", "#7F7F7F"}, {46, box(19, 19, 5, 5), "#202020", "#7F7F7F"},
        {46, box(21, 21, 6, 6), "#202020", "#7F7F7F"}, {46, box(23, 23, 7, 7), "#202020", "#7F7F7F"},
        {46, box(24, 24, 8, 8), "#202020", "#7F7F7F"}, {46, box(24, 24, 10, 10), "#202020", "#7F7F7F"},
        {46, box(21, 21, 11, 11), "#202020", "#7F7F7F"}, {46, box(19, 19, 12, 12), "#202020", "#7F7F7F"},
        {46, box(18, 18, 13, 13), "#202020", "#7F7F7F"}, {46, box(17, 17, 14, 14), "#202020", "#7F7F7F"},
    });
    expect_colour_sets({{46, box(13, 39, 19, 21), {"#B1BCEA", "#B9C5FA", "#A8B2E2", "#ACB9F3"}}});
}

TEST(SecondSetFacts, OutputLocationLettersAndGlyph) {
    // The letters' boxes, white on the face's change from grey to black.
    const struct {
        int x0, x1;
    } letters[] = {{50, 56}, {58, 63}, {64, 70}, {71, 75},   {77, 82},   {83, 89},   {93, 97},
                   {98, 104}, {106, 111}, {113, 118}, {119, 125}, {126, 128}, {130, 136}, {138, 143}};
    Picture p = read_place(45);
    std::string columns;
    for (int x = 48; x <= 146; ++x) {
        bool ink = false;
        for (int y = 13; y <= 22; ++y) ink = ink || p.at(x, y) != p.at(150, y);
        columns += ink ? '#' : '.';
    }
    std::string stated(columns.size(), '.');
    for (const auto& l : letters)
        for (int x = l.x0; x <= l.x1; ++x) stated[x - 48] = '#';
    EXPECT_EQ(columns, stated);
    expect_ink({{45, box(46, 150, 3, 31), box(50, 143, 14, 21), plain(150)}});
    expect_colour_sets({{45, box(50, 143, 14, 21), {"#FFFFFF"}}});
    // A vertical stroke: a yellow-tinted white column, blue-tinted on its
    // left, reddish on its right. The L's upright, on the black.
    const Colour stroke = p.at(94, 20), left = p.at(93, 20), right = p.at(95, 20);
    EXPECT_GT(platform::red_of(stroke), platform::blue_of(stroke) + 30) << colour_name(stroke);
    EXPECT_GT(platform::green_of(stroke), platform::blue_of(stroke) + 30) << colour_name(stroke);
    EXPECT_GT(platform::blue_of(left), platform::red_of(left) + 30) << colour_name(left);
    EXPECT_GT(platform::red_of(right), platform::blue_of(right) + 20) << colour_name(right);
    expect_areas({
        // The sheet's left edge, its fill, the base bar's row.
        px(45, 11, 3, "#97AFC0"), {45, 16, 22, 8, 14, "#0071BC"},
    });
    expect_ranges({
        {45, box(13, 24, 3, 3), "#7CB3D6", "#97BFD8"},  // the sheet's top edge
        {45, box(13, 23, 4, 4), "#F8F8F8", "#FDFDFD"},
        {45, box(14, 24, 5, 5), "#4D98CA", "#73A9CE"},
        {45, box(25, 30, 11, 11), "#428DC1", "#609BC3"},  // the row closing the fold
        {45, box(14, 28, 28, 28), "#84A2B5", "#98B7CB"},  // the bottom edge
        {45, box(13, 29, 29, 29), "#DCDCDC", "#F7F7F7"},
        {45, box(12, 39, 31, 31), "#0570B8", "#307DB1"},  // the base bar
    });
}

}  // namespace
}  // namespace resources_test
