// The icons of places 1 to 17 and the grey and logo faces of places 6 and 7.
#include "pictures_fixture.h"

namespace resources_test {
namespace {

std::string at(const Picture& p, int x, int y) { return colour_name(p.at(x, y)); }

// Every pixel of `colour` left of column `searchTo` lies inside `inside`,
// and there is one.
void expect_colour_only_in(const Picture& p, const char* colour, const Box& inside,
                           int searchTo = 1000) {
    int found = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < std::min(p.width, searchTo + 1); ++x)
            if (at(p, x, y) == colour) {
                ++found;
                EXPECT_TRUE(inside.holds(x, y)) << colour << " at " << x << "," << y;
            }
    EXPECT_GT(found, 0) << colour;
}

TEST(CloneIcons, BarsArrowAndBracketStandWhereTheyAre) {
    Picture p1 = read_place(1), p3 = read_place(3);
    for (const Picture* p : {&p1, &p3}) {
        // The first bar outlined solid black, its copies dotted grey over the green.
        for (int y = 6; y <= 27; ++y) {
            EXPECT_EQ(at(*p, 13, y), "#000000");
            EXPECT_EQ(at(*p, 17, y), "#000000");
        }
        for (int x = 13; x <= 17; ++x) EXPECT_EQ(at(*p, x, 6), "#000000");
        for (int i : {1, 2})
            for (int y = 6; y <= 27; ++y) {
                std::string edge = at(*p, 13 + 6 * i, y);
                EXPECT_TRUE(edge == "#B0B0B0" || edge == "#C6FF6B") << edge;
            }
        for (int x : {15, 21, 27}) EXPECT_EQ(at(*p, x, 16), "#C6FF6B");
        expect_colour_only_in(*p, "#537AED", box(31, 38, 12, 20));
        EXPECT_EQ(at(*p, 38, 16), "#537AED");  // the arrow's tip
    }
    expect_colour_only_in(p3, "#FF0000", box(13, 25, 28, 29));
    EXPECT_EQ(at(p3, 13, 29), "#FF0000");
    EXPECT_EQ(at(p3, 25, 29), "#FF0000");
}

TEST(CloneIcons, CloneUpMovesArrowAndBarsAndAddsTheBracket) {
    Picture p2 = read_place(2), p4 = read_place(4);
    expect_colour_only_in(p2, "#537AED", box(5, 10, 14, 26));
    expect_colour_only_in(p4, "#537AED", box(7, 12, 14, 26));
    for (int y = 14; y <= 26; ++y)
        for (int x = 5; x <= 10; ++x) EXPECT_EQ(p4.at(x + 2, y), p2.at(x, y));
    // The bars moved (their left edge, x 15, meets the bracket in place 4).
    for (int y = 10; y <= 26; ++y)
        for (int x = 16; x <= 36; ++x) EXPECT_EQ(p4.at(x + 6, y), p2.at(x, y)) << x << "," << y;
    for (int x = 15; x <= 36; ++x) EXPECT_EQ(at(p2, x, 26), "#000000");  // the lowest bar
    EXPECT_EQ(at(p2, 25, 24), "#F3FC68");
    EXPECT_EQ(at(p2, 25, 18), "#F3FC68");
    EXPECT_EQ(at(p2, 25, 12), "#F3FC68");
    expect_colour_only_in(p2, "#B0B0B0", box(15, 36, 10, 20));
    expect_colour_only_in(p4, "#FF0000", box(19, 21, 14, 22));
}

TEST(FinalNest, TrafficLightHousingAndThreeLamps) {
    Picture p = read_place(5);
    Box icon = ink_box(p, 2, 36, 2, 33, 136);
    EXPECT_TRUE(box_is(icon, 7, 21, 4, 31));
    auto near = [](Colour c, Colour want) {
        return std::abs(platform::red_of(c) - platform::red_of(want)) < 40 &&
               std::abs(platform::green_of(c) - platform::green_of(want)) < 40 &&
               std::abs(platform::blue_of(c) - platform::blue_of(want)) < 40;
    };
    EXPECT_TRUE(near(p.at(14, 10), hex(0xD01717))) << at(p, 14, 10);
    EXPECT_TRUE(near(p.at(14, 17), hex(0xFFD84D))) << at(p, 14, 17);
    EXPECT_TRUE(near(p.at(14, 25), hex(0x19AC21))) << at(p, 14, 25);
    EXPECT_EQ(at(p, 8, 15), "#FFFFFF");  // a white highlight in the housing
}

TEST(GridToggle, BothPicturesShareTheGridAndDifferInColourFaceAndWord) {
    Picture off = read_place(7), on = read_place(8);
    for (int y = 5; y <= 30; ++y)
        for (int x = 11; x <= 36; ++x) {
            bool lineOff = at(off, x, y) == "#ACAEB1", lineOn = at(on, x, y) == "#3385FF";
            EXPECT_EQ(lineOff, lineOn) << x << "," << y;
        }
    for (int x : {14, 23, 32})
        for (int y = 5; y <= 29; ++y) EXPECT_EQ(at(on, x, y), "#3385FF") << x << "," << y;
    for (int y : {8, 17, 26})
        for (int x = 14; x <= 32; ++x) EXPECT_EQ(at(off, x, y), "#ACAEB1");
    for (int x : {13, 22, 31})
        for (int y : {7, 16, 25}) {
            std::string c = at(on, x, y);
            EXPECT_TRUE(c == "#FFFFFF" || c == "#F4F5F7") << c;
            EXPECT_EQ(at(off, x, y), c);
        }
    Box ink = ink_box(off, 37, 136, 1, 34, 136);
    EXPECT_TRUE(box_is(ink, 53, 122, 12, 21));
}

TEST(GreyFace, SquareDarkFrameAroundCoolGreyRows) {
    Picture p = read_place(7);
    for (int x = 0; x < 140; ++x) {
        EXPECT_EQ(at(p, x, 0), "#2E2E2E");
        EXPECT_EQ(at(p, x, 35), "#343434");
    }
    for (int x : {0, 139}) {
        EXPECT_EQ(at(p, x, 1), "#343434");
        EXPECT_EQ(at(p, x, 34), "#343434");
        for (int y = 9; y <= 11; ++y) EXPECT_EQ(at(p, x, y), "#3D3D3D");
    }
    const std::pair<int, const char*> rows[] = {{1, "#C7D2D2"},  {2, "#D6E1E1"},  {3, "#D6E1E1"},
                                                {10, "#ECF6F8"}, {17, "#E1EAEB"}, {22, "#DAE2E3"},
                                                {28, "#D4D7D7"}, {33, "#D0D0D0"}, {34, "#D0D0D0"}};
    for (auto [row, colour] : rows) {
        EXPECT_EQ(at(p, 1, row), colour);
        EXPECT_EQ(at(p, 138, row), colour);
        EXPECT_EQ(at(p, 45, row), colour);
    }
}

TEST(Logo, BlueFaceLetteringAndPuzzle) {
    Picture p = read_place(6);
    EXPECT_EQ(at(p, 100, 1), "#4A91E6");
    EXPECT_EQ(at(p, 195, 3), "#3975BD");
    EXPECT_EQ(at(p, 195, 18), "#396DAC");
    EXPECT_EQ(at(p, 195, 33), "#315D94");
    EXPECT_NE(at(p, 0, 0), "#F0F0F0");  // square corners: the frame runs through them
    EXPECT_EQ(at(p, 0, 30), "#000000");
    Box ink = ink_box(p, 40, 197, 2, 34, 195);
    EXPECT_TRUE(box_is(ink, 53, 182, 10, 23));
    EXPECT_EQ(at(p, 12, 7), "#FFEF02");
    EXPECT_EQ(at(p, 30, 7), "#4CEE00");
    EXPECT_EQ(at(p, 12, 28), "#FF0000");
    EXPECT_EQ(at(p, 30, 28), "#698CE6");
    Box icon = ink_box(p, 2, 45, 2, 34, 195);
    EXPECT_TRUE(box_is(icon, 8, 34, 3, 32));
}

TEST(RotateAndScale, BlocksOutlinedAndFilledAsDrawn) {
    Picture r = read_place(9);
    for (int y = 6; y <= 25; ++y) {
        EXPECT_EQ(at(r, 9, y), "#000000");
        EXPECT_EQ(at(r, 16, y), "#000000");
    }
    EXPECT_EQ(at(r, 12, 7), "#9DA7EE");  // the lavender gradient starts at #9CA6EE
    EXPECT_EQ(at(r, 12, 24), "#B2BAF2");
    Picture s = read_place(10);
    for (int x = 10; x <= 32; ++x) {
        EXPECT_EQ(at(s, x, 8), "#000000");
        EXPECT_EQ(at(s, x, 27), "#000000");
    }
    for (int y = 8; y <= 27; ++y) EXPECT_EQ(at(s, 32, y), "#000000");
    EXPECT_EQ(at(s, 13, 24), "#BFBFBF");
    EXPECT_EQ(at(s, 11, 9), "#7EF460");
}

TEST(FlipPictures, SameBlockInBothOnlyTheArrowTellsThemApart) {
    Picture h = read_place(11), v = read_place(13);
    for (int y = 12; y <= 27; ++y)
        for (int x = 9; x <= 31; ++x) {
            bool faceH = h.at(x, y) == h.at(156, y), faceV = v.at(x + 3, y - 1) == v.at(156, y - 1);
            EXPECT_EQ(faceH, faceV) << x << "," << y;
            if (!faceH) {
                EXPECT_EQ(v.at(x + 3, y - 1), h.at(x, y)) << x << "," << y;
            }
        }
    // The notch: posts rise to row 12, the ledge at row 16, the floor at row 19.
    for (auto [x, y] : {std::pair{9, 12}, {13, 12}, {13, 16}, {18, 16}, {18, 19}, {27, 19},
                        {27, 12}, {31, 12}, {31, 27}, {9, 27}})
        EXPECT_EQ(at(h, x, y), "#000000") << x << "," << y;
    EXPECT_NE(at(h, 22, 17), "#FFE956");  // inside the notch: face
    EXPECT_EQ(at(h, 10, 20), "#FFE956");
    for (int x = 8; x <= 31; ++x) EXPECT_EQ(at(h, x, 5), "#000000");
    for (int y = 3; y <= 7; ++y) EXPECT_EQ(at(h, 10, y), "#000000");
    for (int y = 7; y <= 30; ++y) EXPECT_EQ(at(v, 8, y), "#000000");
    expect_colour_only_in(v, "#000000", box(6, 34, 7, 30), 39);
}

TEST(MirrorUp, ShapeDottedLineAndMirrorImage) {
    Picture p = read_place(12);
    for (int x = 8; x <= 34; ++x) EXPECT_EQ(at(p, x, 16) == "#000000", x % 2 == 0) << x;
    for (int y = 4; y <= 13; ++y)
        for (int x = 11; x <= 32; ++x) {
            std::string top = at(p, x, y), bottom = at(p, x, 32 - y);
            EXPECT_EQ(top == "#000000", bottom == "#000000") << x << "," << y;
            EXPECT_EQ(top == "#FFEE05", bottom == "#FFFFFF") << x << "," << y;
        }
    EXPECT_EQ(at(p, 20, 11), "#FFEE05");
    expect_colour_only_in(p, "#FFEE05", box(11, 32, 4, 13));
}

TEST(MirrorRight, ShadedShapeDottedLineAndYellowMirrorImage) {
    Picture p = read_place(14);
    for (int y = 4; y <= 30; ++y) EXPECT_EQ(at(p, 22, y) == "#000000", y % 2 == 0) << y;
    for (int y = 6; y <= 27; ++y)
        for (int x = 10; x <= 19; ++x) {
            bool black = at(p, x, y) == "#000000";
            EXPECT_EQ(black, at(p, 44 - x, y) == "#000000") << x << "," << y;
        }
    for (const char* shade : {"#FFFFFF", "#EDEDED", "#DDDDDD", "#C8C8C8"})
        expect_colour_only_in(p, shade, box(10, 19, 6, 27));
    expect_colour_only_in(p, "#FFEE05", box(25, 34, 6, 27));
}

TEST(Distance, SegmentsPointMarksAndArrowHeads) {
    Picture p = read_place(15);
    for (auto [x0, y0] : {std::pair{15, 5}, {28, 18}}) {
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(at(p, x0 + k, y0), "#000000");
            EXPECT_EQ(at(p, x0 + k, y0 + 3), "#000000");
            EXPECT_EQ(at(p, x0, y0 + k), "#000000");
            EXPECT_EQ(at(p, x0 + 3, y0 + k), "#000000");
        }
        for (int dx : {1, 2})
            for (int dy : {1, 2}) EXPECT_EQ(at(p, x0 + dx, y0 + dy), "#F0FF24");
    }
    EXPECT_EQ(at(p, 9, 16), "#0B0B0C");
    EXPECT_EQ(at(p, 20, 27), "#0B0B0C");
    int cores = 0;
    for (int y = 8; y <= 17; ++y)
        for (int x = 6; x <= 14; ++x) cores += at(p, x, y) == "#464748";
    EXPECT_GE(cores, 8);
    expect_colour_only_in(p, "#CED0D4", box(6, 28, 8, 31));
}

TEST(ZoomToBlock, LensDashedRectangleAndHandle) {
    Picture p = read_place(16);
    std::string glass = at(p, 17, 18);
    EXPECT_TRUE(glass == "#F0F1F4" || glass == "#F2F4F6" || glass == "#ECEEF1") << glass;
    // The dashed rectangle: two on, one off, along its top edge and its
    // right side, which stand clear of the lens.
    std::string dashes;
    for (int x = 13; x <= 33; ++x) dashes += at(p, x, 5) == "#3B75EB" ? '#' : '.';
    EXPECT_EQ(dashes, "##.##.##.##.##.##.##.");
    int onRight = 0;
    for (int y = 5; y <= 21; ++y) onRight += at(p, 33, y) == "#3B75EB";
    EXPECT_GE(onRight, 10);
    EXPECT_EQ(at(p, 6, 30), "#000000");
    expect_colour_only_in(p, "#3B75EB", box(13, 33, 5, 21));
}

TEST(Pan, HandAndTwoDoubleHeadedArrows) {
    Picture p = read_place(17);
    for (int y = 10; y <= 25; ++y) EXPECT_EQ(at(p, 34, y), "#000000");
    for (int x = 14; x <= 29; ++x) EXPECT_EQ(at(p, x, 29), "#000000");
    Box hand = ink_box(p, 4, 31, 4, 26, 156);
    EXPECT_TRUE(box_is(hand, 12, 29, 5, 25));
    EXPECT_EQ(at(p, 20, 10), "#FFFFFF");
}

}  // namespace
}  // namespace resources_test
