// The stated facts of places 49 to 83: the icons of the editing row and the
// right-hand column, the glossy EXIT, CLEAR BUFFER and CLOSE faces, the
// splash and the key-help sheet. (The blanks and where the lettering
// stands are in edit_row_test, the glossy faces in glossy_test, the large
// pictures' layout in large_pictures_test.)
#include "picture_facts.h"

#include "resources/row_blanks.h"

namespace resources_test {
namespace {

Picture olive() { return of(resources::olive_blank()); }
Picture column_shifted() { return of(resources::column_blank(true)); }
Picture column() { return of(resources::column_blank()); }

TEST(ThirdSetFacts, IconsStandInTheirBoxes) {
    expect_ink({
        {51, box(2, 44, 2, 33), box(12, 37, 5, 30), on_blank(olive)},   // MOVE: squares, the yellow's grips
        {52, box(2, 44, 2, 33), box(12, 38, 4, 30), on_blank(olive)},   // COPY: 11 x 11 with grips
        {53, box(1, 44, 1, 34), box(11, 40, 6, 30), plain(150)},         // the magnet
        {54, box(2, 44, 2, 33), box(11, 40, 6, 30), on_blank(olive)},
        {55, box(2, 44, 2, 33), box(10, 39, 2, 33), on_blank(olive)},    // the basket
        {56, box(2, 44, 2, 33), box(12, 37, 8, 27), on_blank(olive)},    // the arrow
        {57, box(2, 44, 12, 25), box(12, 38, 12, 25), on_blank(olive)},  // tip to tip
        {58, box(2, 44, 2, 33), box(12, 40, 5, 30), on_blank(olive)},
        {59, box(2, 44, 2, 33), box(11, 40, 2, 31), on_blank(olive)},    // ball and cross-hair
        {60, box(0, 45, 0, 35), box(10, 37, 6, 29), on_blank(column_shifted)},
        {61, box(0, 45, 0, 35), box(7, 37, 2, 28), on_blank(column)},
        {63, box(0, 45, 0, 35), box(7, 34, 2, 31), on_blank(column)},
        // Between the change-direction arrows, column 25 is ground.
        {57, box(25, 25, 2, 33), nothing, on_blank(olive)},
    });
}

TEST(ThirdSetFacts, OrthoMoveAndCopyIcons) {
    expect_areas({
        // ORTHO OFF and ORTHO ON: the vertex markers, black frames around #FAF20A.
        {49, 12, 15, 13, 13, "#000000"}, {49, 13, 14, 14, 15, "#FAF20A"}, {49, 27, 30, 7, 7, "#000000"},
        {49, 28, 29, 5, 6, "#FAF20A"}, {50, 24, 25, 6, 7, "#FAF20A"}, {50, 24, 25, 20, 21, "#FAF20A"},
        {50, 23, 23, 5, 8, "#000000"}, {50, 26, 26, 19, 22, "#000000"},
        // ORTHO ON: the rules' upper rows, the bracket's spine and legs.
        {50, 11, 22, 13, 13, "#BDBEC2"}, {50, 11, 22, 27, 27, "#BDBEC2"}, {50, 11, 22, 6, 6, "#BDBEC2"},
        {50, 24, 25, 9, 18, "#000000"}, {50, 27, 40, 6, 7, "#000000"}, {50, 27, 40, 20, 21, "#000000"},
        // MOVE and COPY: the squares' frames and the fills' ends left in view.
        {51, 15, 19, 29, 29, "#000000"}, {51, 13, 13, 23, 27, "#000000"}, {51, 30, 36, 5, 5, "#000000"},
        {51, 37, 37, 6, 12, "#000000"}, {52, 15, 19, 21, 21, "#000000"}, {52, 31, 35, 13, 13, "#000000"},
        px(51, 15, 22, "#F9FAAC"), px(51, 19, 28, "#FBFF12"), px(51, 31, 6, "#BBC8FC"), px(51, 35, 12, "#6884FC"),
        px(52, 15, 22, "#F9FAAC"), px(52, 19, 28, "#FBFF12"), px(52, 31, 6, "#BBC8FC"), px(52, 35, 12, "#6884FC"),
        // MOVE: the arrowhead's two strokes and the shaft's start.
        {51, 24, 28, 14, 14, "#000000"}, {51, 28, 28, 14, 18, "#000000"}, px(51, 23, 19, "#444546"),
    });
    expect_colour_sets({
        {49, box(12, 38, 5, 26), {"#0B0B0C"}},
        {50, box(11, 40, 6, 28), {"#ACAEB1", "#B4B5B8"}},
        {51, box(12, 22, 20, 30), {"#444546", "#2C2D2D"}},  // the grips' dark rings
        {51, box(23, 28, 14, 19), {"#CED0D4"}},
        {52, box(12, 22, 20, 30), {"#444546", "#2C2D2D", "#F9F9F9"}},
        {52, box(31, 35, 7, 11), {"#1C2032"}},  // the digit 2
        {52, box(15, 19, 23, 27), {"#000000"}},  // the digit 1
    });
}

TEST(ThirdSetFacts, MagnetDeleteUndoDirectionAndSelectIcons) {
    expect_areas({
        // The magnets: fills above and below row 17/18, the pole pieces'
        // outlines after a column of ground, the strokes on alternate rows.
        px(53, 20, 9, "#B88A8A"), px(53, 20, 27, "#B0B6D1"), px(54, 20, 9, "#FF0A0A"), px(54, 20, 27, "#6682FC"),
        px(53, 32, 9, "#B88A8A"), px(54, 32, 27, "#6682FC"), {53, 31, 31, 6, 12, "#000000"},
        {54, 34, 34, 24, 30, "#000000"}, px(53, 36, 6, "#000000"), px(54, 36, 30, "#000000"),
        // CHANGE DIR: the two fills, a straight edge black, a slanting one dark grey.
        px(57, 21, 18, "#E10000"), px(57, 29, 18, "#4B95D1"), px(57, 21, 15, "#000000"),
        px(57, 15, 15, "#323031"), {57, 18, 18, 12, 14, "#000000"}, {57, 32, 32, 23, 24, "#000000"},
    });
    std::vector<AreaFact> handles;
    for (auto [x, y] : {std::pair{21, 5}, {37, 10}, {27, 27}, {12, 21}, {29, 7}, {33, 18}, {19, 24}, {17, 12}, {25, 15}})
        for (const AreaFact& f : std::vector<AreaFact>{{58, x, x + 3, y, y, "#000000"}, {58, x, x, y, y + 3, "#000000"},
                                                        {58, x + 1, x + 2, y + 1, y + 2, "#FFFFFF"},
                                                        {58, x, x + 3, y + 3, y + 3, "#000000"}})
            handles.push_back(f);
    expect_areas(handles);
    expect_colour_sets({
        {53, box(31, 34, 6, 12), {"#B88A8A"}},
        {55, box(10, 39, 2, 12), {"#999999"}},
        {55, box(10, 30, 11, 33), {"#E7E7D6", "#F8F8F8", "#CCCCCC", "#C0C0C0"}},
        {55, box(13, 26, 13, 26), {"#008000", "#006600", "#99CC99", "#669966"}},
        {55, box(26, 39, 6, 33), {"#777777", "#666666", "#4D4D4D", "#292929"}},
        {56, box(12, 37, 8, 27), {"#C0FF72", "#49A824", "#000000"}},
        {57, box(12, 24, 12, 25), {"#A90000", "#CED0D4"}},
        {58, box(12, 40, 5, 30), {"#BCC8FC", "#6985FC"}},
    });
    // UNDO: the head's tip, its back, the flat end at the bottom.
    expect_areas({px(56, 12, 15, "#000000"), {56, 21, 21, 8, 11, "#000000"}, {56, 29, 37, 27, 27, "#000000"},
                  {56, 29, 29, 19, 27, "#000000"}});
}

TEST(ThirdSetFacts, StartPointBall) {
    expect_areas({{59, 25, 25, 2, 31, "#000000"}, {59, 11, 40, 17, 17, "#000000"}});
    expect_colour_sets({
        {59, box(14, 24, 5, 16), {"#B1CBFA", "#95B5F2", "#F5F8FE"}},
        {59, box(26, 37, 5, 16), {"#EEEEED", "#C7C6C5"}},
        {59, box(14, 24, 18, 28), {"#EAECF0"}},
        // Orange near the centre, red at the rim.
        {59, box(26, 28, 18, 20), {"#FF8100"}},
        {59, box(26, 37, 18, 28), {"#FF3400", "#E93914"}},
    });
    // The cross-hair reaches three pixels beyond the ball on every side:
    // the ball's ring lies on x 14 and 37, rows 5 and 28.
    Picture p = read_place(59);
    for (auto [x, y] : {std::pair{14, 17}, {37, 17}, {25, 5}, {25, 28}}) EXPECT_EQ(colour_name(p.at(x, y)), "#000000");
    for (auto [x, y] : {std::pair{13, 16}, {38, 16}, {24, 4}, {24, 29}, {26, 4}})
        EXPECT_EQ(p.at(x, y), olive().at(x, y)) << x << "," << y;
    EXPECT_NE(colour_name(p.at(25, 1)), "#000000");
    EXPECT_NE(colour_name(p.at(41, 17)), "#000000");
    EXPECT_NE(p.at(14, 16), olive().at(14, 16));
    EXPECT_NE(p.at(24, 5), olive().at(24, 5));
}

TEST(ThirdSetFacts, ColumnIcons) {
    // The cylinder: a light top, a body of greys, nothing of the cog's face.
    expect_areas({px(60, 23, 8, "#D0D0D0")});
    expect_ranges({{60, box(21, 26, 9, 18), "#B4B4B4", "#616161"}});
    Picture settings = read_place(60);
    for (int y = 7; y <= 19; ++y)
        for (int x = 20; x <= 27; ++x) EXPECT_NE(colour_name(settings.at(x, y)), "#FEDD75") << x << "," << y;
    expect_colour_sets({
        {60, box(10, 37, 6, 29), {"#FEDD75", "#B46410", "#000000"}},
        {60, box(21, 26, 9, 18), {"#B4B4B4", "#616161"}},
        {61, box(11, 29, 2, 20), {"#C39006", "#F0E5C5"}},
        {61, box(22, 37, 12, 27), {"#97D697", "#10A10F"}},
        {61, box(7, 28, 12, 28), {"#BC1111", "#DC8888"}},
        {62, box(8, 25, 6, 24), {"#FFFFFF", "#808080", "#000000"}},
        {62, box(15, 33, 2, 18), {"#FE6114", "#D19D41", "#F4DC4B"}},
        {63, box(7, 25, 2, 20), {"#63AA4B", "#BDFFAC", "#A9C59E"}},
        {63, box(20, 33, 11, 25), {"#CBC393", "#6B5501", "#A78B16", "#FCE96F", "#FFF3C9", "#C7C295"}},
        {63, box(14, 28, 17, 30), {"#610002", "#A13535", "#E07772", "#FFCCCE"}},
    });
    expect_areas({
        // SAVE CNC FILE: its tan ground's top rows, the sheet's outline.
        {62, 0, 159, 0, 0, "#CDCDCD"}, {62, 0, 159, 1, 1, "#F6DEBB"}, {62, 8, 8, 10, 24, "#000000"},
        {62, 12, 20, 6, 6, "#000000"},
        // IMPORT DXF: the triangle's base row, the square's rows.
        {63, 8, 13, 20, 20, "#A9C59E"}, px(63, 26, 12, "#CBC393"), px(63, 26, 13, "#6B5501"),
        px(63, 22, 16, "#A78B16"), px(63, 30, 24, "#FFF3C9"),
    });
    // SAVE CNC FILE's six text lines start at x 11.
    Picture cnc = read_place(62);
    for (int y : {9, 11, 14, 17, 19, 22}) {
        EXPECT_EQ(colour_name(cnc.at(11, y)), "#808080") << y;
        EXPECT_NE(colour_name(cnc.at(10, y)), "#808080") << y;
    }
}

TEST(ThirdSetFacts, GlossyIcons) {
    expect_colour_sets({
        {78, box(7, 26, 7, 26), {"#FFFF00", "#FF0000", "#FFFFFF"}},
        {81, box(7, 20, 9, 27), {"#EAB950", "#E9BD5D", "#C4963C", "#8F6B33", "#421E08", "#124C1D", "#382101",
                                 "#462B04", "#D5AC54", "#E8B148", "#71AC14", "#78B418"}},
        {80, box(9, 40, 8, 33), {"#98F201", "#D6EBD6", "#1AA600", "#CCA58C", "#D5380B", "#D85B08"}},
        {80, box(52, 93, 15, 24), {"#FEFEFE"}},
    });
}

TEST(ThirdSetFacts, SplashBandAndLines) {
    expect_ink({
        {82, box(0, 740, 0, 75), box(90, 539, 23, 70), flat("#FEFEFE")},
        {82, box(0, 740, 76, 110), box(229, 466, 82, 102), flat("#FEFEFE")},
        {82, box(0, 740, 180, 290), box(0, 740, 187, 277), flat("#FEFEFE")},
        // The notice: capitals from row 312, descenders to row 326 (the
        // layout table's row 311 disagrees with the notice's own rows).
        {82, box(0, 740, 300, 333), box(503, 729, 312, 326), flat("#FEFEFE")},
    });
    expect_colour_sets({
        {82, box(90, 539, 23, 70), {"#3A88FE"}},
        {82, box(229, 466, 82, 131), {"#434343"}},
        {82, box(503, 729, 312, 326), {"#000000"}},
        // The floor shows at both ends and in the left shape's gap.
        {82, box(0, 70, 187, 277), {"#72B4DB", "#3D7AB3"}},
        {82, box(595, 740, 187, 277), {"#72B4DB", "#3D7AB3"}},
        {82, box(0, 740, 187, 277), {"#85D1FA", "#81CBF5", "#82CCF8", "#80C6F0", "#7CC3EB"}},
        // The letters: light grey tops, the flat grey side face of the left
        // shape's straight stroke, the steel-blue walls and reflections.
        {82, box(72, 590, 187, 277), {"#D6D8D3", "#D3D5D1", "#C1C1C0", "#BBBCBB"}},
        {82, box(72, 140, 187, 277), {"#989A96"}},
        {82, box(72, 600, 187, 277), {"#548399", "#517D93", "#466C82", "#4A748A", "#3D6277", "#66A4C9", "#619DC2"}},
    });
    // The side face is flat: one run of #989A96 on every row it crosses.
    Picture p = read_place(82);
    for (int y = 190; y <= 270; y += 20) {
        int runs = 0;
        for (int x = 60; x <= 150; ++x) runs += p.at(x, y) == hex(0x989A96) && p.at(x - 1, y) != hex(0x989A96);
        EXPECT_EQ(runs, 1) << y;
    }
}

TEST(ThirdSetFacts, KeyHelpPointLabels) {
    // The point labels in the key face, capitals 13 pixels high, the digit
    // and the letter apart.
    const struct {
        Box at;
        const char* colour;
    } labels[] = {{box(56, 71, 763, 775), "#00FE00"}, {box(183, 200, 725, 737), "#FE0000"},
                  {box(188, 202, 680, 692), "#FFFFFF"}, {box(240, 256, 672, 684), "#00FE00"},
                  {box(242, 257, 692, 704), "#FFFFFF"}, {box(240, 257, 710, 722), "#FE0000"}};
    Picture p = read_place(83);
    for (const auto& l : labels) {
        const Box search = box(l.at.x0 - 3, l.at.x1 + 3, l.at.y0 - 3, l.at.y1 + 3);
        expect_ink({{83, search, l.at, flat("#000000")}});
        expect_colour_sets({{83, l.at, {l.colour}}});
        int gaps = 0;
        for (int x = l.at.x0 + 1; x < l.at.x1; ++x) {
            bool empty = true;
            for (int y = l.at.y0; y <= l.at.y1; ++y) empty = empty && p.at(x, y) == hex(0x000000);
            gaps += empty;
        }
        EXPECT_GE(gaps, 1) << l.at.x0 << "," << l.at.y0;
    }
}

}  // namespace
}  // namespace resources_test
