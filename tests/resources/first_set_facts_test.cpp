// The stated facts of places 1 to 17: the icons of the command faces, the
// grey face of GRID OFF and the logo. (The face, its frame and the
// lettering columns are in command_face_test; the profile icons in
// profile_icons_test.)
#include "picture_facts.h"

namespace resources_test {
namespace {

// Ink boxes of the icons, measured against the row colour right of the
// lettering. Where an icon's box in the pictures' table and the sizes of
// its elements disagree (places 1 to 4), the elements are taken.
TEST(FirstSetFacts, IconsStandInTheirBoxes) {
    expect_ink({
        {1, box(2, 44, 2, 33), box(13, 38, 6, 27), plain(156)},   // bars 13-29, arrow 31-38
        {2, box(2, 44, 2, 33), box(5, 36, 10, 26), plain(156)},   // arrow 5-10, bars 15-36
        {3, box(2, 44, 2, 33), box(13, 38, 6, 29), plain(156)},   // and the bracket on 28-29
        {4, box(2, 44, 2, 33), box(7, 42, 10, 26), plain(156)},   // arrow 7-12, bars 21-42
        {5, box(2, 36, 2, 33), box(7, 21, 4, 31), plain(136)},
        {6, box(2, 45, 2, 33), box(8, 34, 3, 32), plain(195)},
        {7, box(1, 50, 1, 34), box(11, 36, 5, 30), plain(136)},
        {8, box(2, 50, 2, 33), box(11, 36, 5, 30), plain(136)},
        {9, box(2, 60, 2, 33), box(9, 37, 6, 31), plain(156)},
        {10, box(2, 60, 2, 33), box(10, 32, 8, 27), plain(136)},
        {11, box(2, 44, 2, 33), box(8, 31, 3, 27), plain(156)},
        {12, box(2, 44, 2, 33), box(8, 34, 4, 28), plain(156)},
        {13, box(2, 39, 2, 33), box(6, 34, 7, 30), plain(156)},
        {14, box(2, 44, 2, 33), box(10, 34, 4, 30), plain(156)},  // shapes 10-19 and 25-34, line x 22
        {17, box(4, 31, 4, 26), box(12, 29, 5, 25), plain(156)},  // the hand, clear of the arrows
    });
    // The logo's and GRID OFF's lettering (the command faces' are in
    // command_face_test).
    expect_ink({
        {6, box(40, 197, 2, 33), box(53, 182, 10, 23), plain(195)},
        {7, box(37, 136, 1, 34), box(53, 122, 12, 21), plain(136)},
    });
}

TEST(FirstSetFacts, CloneIcons) {
    expect_areas({
        // CLONE RGT NC and CLONE RIGHT: the first bar outlined in solid black.
        {1, 13, 17, 6, 6, "#000000"}, {1, 13, 17, 27, 27, "#000000"}, {1, 13, 13, 6, 27, "#000000"},
        {1, 17, 17, 6, 27, "#000000"}, {3, 13, 17, 6, 6, "#000000"}, {3, 13, 13, 6, 27, "#000000"},
        // ...filled light green, as are its copies.
        {1, 14, 16, 7, 26, "#C6FF6B"}, {1, 21, 21, 8, 25, "#C6FF6B"}, {1, 27, 27, 8, 25, "#C6FF6B"},
        {3, 14, 16, 7, 26, "#C6FF6B"},
        // CLONE UP NC: the lowest bar outlined solid, filled yellow.
        {2, 15, 36, 26, 26, "#000000"}, {2, 15, 36, 22, 22, "#000000"}, {2, 16, 35, 23, 25, "#F3FC68"},
        {4, 21, 42, 26, 26, "#000000"}, {4, 22, 41, 23, 25, "#F3FC68"},
    });
    expect_colour_sets({
        {1, box(19, 29, 6, 27), {"#B0B0B0"}},  // the copies' dotted outlines
        {1, box(31, 38, 12, 20), {"#537AED"}},
        {3, box(13, 25, 28, 29), {"#FF0000"}},
        {2, box(15, 36, 10, 20), {"#B0B0B0", "#F3FC68"}},
        {2, box(5, 10, 14, 26), {"#537AED"}},
        {4, box(7, 12, 14, 26), {"#537AED"}},
        {4, box(19, 21, 14, 22), {"#FF0000"}},
    });
    // Each blue arrow and red bracket keeps to its box.
    const struct {
        int place;
        const char* colour;
        Box in;
    } only[] = {{1, "#537AED", box(31, 38, 12, 20)}, {3, "#537AED", box(31, 38, 12, 20)},
                {3, "#FF0000", box(13, 25, 28, 29)}, {2, "#537AED", box(5, 10, 14, 26)},
                {4, "#537AED", box(7, 12, 14, 26)},  {4, "#FF0000", box(19, 21, 14, 22)}};
    for (const auto& o : only) {
        Picture p = read_place(o.place);
        for (int y = 0; y < 36; ++y)
            for (int x = 0; x < 44; ++x)
                if (colour_name(p.at(x, y)) == o.colour) {
                    EXPECT_TRUE(o.in.holds(x, y)) << o.place << " " << x << "," << y;
                }
    }
}

TEST(FirstSetFacts, FinalNestGridRotateAndScale) {
    expect_areas({
        // GRID OFF and GRID ON: three upright lines (x 14, 23, 32) and
        // three level ones (rows 8, 17, 26), grey in one, blue in the other.
        {7, 14, 14, 5, 29, "#ACAEB1"}, {7, 23, 23, 5, 29, "#ACAEB1"}, {7, 32, 32, 5, 29, "#ACAEB1"},
        {7, 12, 33, 8, 8, "#ACAEB1"}, {7, 12, 33, 17, 17, "#ACAEB1"}, {7, 12, 33, 26, 26, "#ACAEB1"},
        {8, 14, 14, 5, 29, "#3385FF"}, {8, 23, 23, 5, 29, "#3385FF"}, {8, 32, 32, 5, 29, "#3385FF"},
        {8, 12, 33, 8, 8, "#3385FF"}, {8, 12, 33, 17, 17, "#3385FF"}, {8, 12, 33, 26, 26, "#3385FF"},
        // ROTATE: the upright rectangle outlined in black.
        {9, 9, 9, 6, 25, "#000000"}, {9, 16, 16, 6, 25, "#000000"}, {9, 9, 16, 6, 6, "#000000"},
        // SCALE: the square outlined in black.
        {10, 10, 32, 8, 8, "#000000"}, {10, 10, 32, 27, 27, "#000000"}, {10, 32, 32, 8, 27, "#000000"},
    });
    expect_colour_sets({
        // FINAL NEST: the housing's white highlights and the three lamps.
        {5, box(7, 21, 4, 31), {"#FFFFFF"}},
        {7, box(13, 31, 7, 25), {"#FFFFFF"}},
        {8, box(13, 31, 7, 25), {"#FFFFFF"}},
        // ROTATE's gradients; SCALE's green, white and grey.
        {9, box(10, 15, 7, 24), {"#9CA6EE", "#B3BBF2"}},
        {9, box(17, 37, 15, 31), {"#FFDE8C", "#FFEBB9"}},
        {10, box(11, 31, 9, 26), {"#7EF460", "#FFFFFF", "#BFBFBF"}},
    });
    // The lamps, centred near x 14: red on rows 7-12, amber on 15-19,
    // green on 22-27, each near its colour.
    Picture p = read_place(5);
    const auto near = [](Colour c, unsigned rrggbb) {
        const Colour w = hex(rrggbb);
        return std::abs(platform::red_of(c) - platform::red_of(w)) < 40 &&
               std::abs(platform::green_of(c) - platform::green_of(w)) < 40 &&
               std::abs(platform::blue_of(c) - platform::blue_of(w)) < 40;
    };
    EXPECT_TRUE(near(p.at(14, 10), 0xD01717)) << colour_name(p.at(14, 10));
    EXPECT_TRUE(near(p.at(14, 17), 0xFFD84D)) << colour_name(p.at(14, 17));
    EXPECT_TRUE(near(p.at(14, 25), 0x19AC21)) << colour_name(p.at(14, 25));
}

TEST(FirstSetFacts, FlipAndMirrorIcons) {
    expect_areas({
        // FLIP HORIZON: the double-headed arrow across the top, row 5.
        {11, 8, 31, 5, 5, "#000000"},
        // The block's outline: posts rising to row 12, the ledge at row
        // 16, the notch's floor at row 19.
        {11, 9, 13, 12, 12, "#000000"}, {11, 13, 18, 16, 16, "#000000"}, {11, 18, 27, 19, 19, "#000000"},
        {11, 27, 31, 12, 12, "#000000"}, {11, 9, 31, 27, 27, "#000000"}, {11, 9, 9, 12, 27, "#000000"},
        {11, 31, 31, 12, 27, "#000000"},
        // FLIP VERTICAL: the same block at x 12-34, rows 11-26, and the
        // double-headed upright arrow on x 8.
        {13, 12, 16, 11, 11, "#000000"}, {13, 21, 30, 18, 18, "#000000"}, {13, 12, 34, 26, 26, "#000000"},
        {13, 8, 8, 7, 30, "#000000"},
        // MIRROR UP: the dotted line, every second pixel from x 8.
        {12, 8, 8, 16, 16, "#000000"}, {12, 20, 20, 16, 16, "#000000"}, {12, 34, 34, 16, 16, "#000000"},
        // MIRROR RIGHT: the dotted line at x 22, every second pixel from row 4.
        {14, 22, 22, 4, 4, "#000000"}, {14, 22, 22, 16, 16, "#000000"}, {14, 22, 22, 30, 30, "#000000"},
    });
    expect_colour_sets({
        {11, box(9, 31, 12, 27), {"#FFE956"}},
        {13, box(12, 34, 11, 26), {"#FFE956"}},
        {12, box(11, 32, 4, 13), {"#FFEE05"}},
        {12, box(11, 32, 19, 28), {"#FFFFFF"}},
        {14, box(10, 19, 6, 27), {"#FFFFFF", "#EDEDED", "#DDDDDD", "#C8C8C8"}},
        {14, box(25, 34, 6, 27), {"#FFEE05"}},
    });
    // The dotted lines leave every other pixel to the face.
    Picture up = read_place(12), right = read_place(14);
    for (int x = 8; x <= 34; ++x) EXPECT_EQ(up.at(x, 16) == hex(0x000000), x % 2 == 0) << x;
    for (int y = 4; y <= 30; ++y) EXPECT_EQ(right.at(22, y) == hex(0x000000), y % 2 == 0) << y;
}

TEST(FirstSetFacts, DistanceZoomAndPanIcons) {
    expect_areas({
        // DISTANCE: the two point marks, black rings around #F0FF24.
        {15, 15, 18, 5, 5, "#000000"}, {15, 15, 18, 8, 8, "#000000"}, {15, 15, 15, 5, 8, "#000000"},
        {15, 18, 18, 5, 8, "#000000"}, {15, 16, 17, 6, 7, "#F0FF24"},
        {15, 28, 31, 18, 18, "#000000"}, {15, 28, 31, 21, 21, "#000000"}, {15, 28, 28, 18, 21, "#000000"},
        {15, 31, 31, 18, 21, "#000000"}, {15, 29, 30, 19, 20, "#F0FF24"},
        // The arrow heads' corners.
        px(15, 9, 16, "#0B0B0C"), px(15, 20, 27, "#0B0B0C"),
        // ZOOM TO BLOCK: the handle ends at (6, 30).
        px(16, 6, 30, "#000000"),
        // PAN: the two double-headed arrows.
        {17, 34, 34, 10, 25, "#000000"}, {17, 14, 29, 29, 29, "#000000"},
    });
    expect_colour_sets({
        {15, box(6, 14, 8, 17), {"#464748", "#CED0D4"}},
        {15, box(19, 28, 22, 30), {"#464748", "#CED0D4"}},
        {16, box(9, 25, 10, 26), {"#F0F1F4", "#F2F4F6", "#ECEEF1"}},
        {16, box(13, 33, 5, 21), {"#3B75EB"}},
        {17, box(12, 29, 5, 25), {"#FFFFFF"}},
    });
    // The dashed rectangle: dashes of two pixels with gaps of one, along
    // its top edge.
    Picture zoom = read_place(16);
    std::string dashes;
    for (int x = 13; x <= 33; ++x) dashes += zoom.at(x, 5) == hex(0x3B75EB) ? '#' : '.';
    EXPECT_EQ(dashes, "##.##.##.##.##.##.##.");
    EXPECT_TRUE(box_is(ink_box(read_place(16), 2, 39, 2, 33, 156), 6, 33, 5, 30));  // lens, handle, dashes
}

TEST(FirstSetFacts, GreyAndLogoFaces) {
    expect_areas({
        // GRID OFF's grey face: square corners in a dark frame.
        {7, 0, 139, 0, 0, "#2E2E2E"}, {7, 0, 139, 35, 35, "#343434"}, {7, 0, 0, 1, 1, "#343434"},
        {7, 0, 0, 34, 34, "#343434"}, {7, 0, 0, 9, 11, "#3D3D3D"}, {7, 139, 139, 9, 11, "#3D3D3D"},
        {7, 1, 138, 1, 1, "#C7D2D2"}, {7, 40, 138, 2, 3, "#D6E1E1"}, {7, 40, 50, 10, 10, "#ECF6F8"},
        {7, 40, 50, 17, 17, "#E1EAEB"}, {7, 40, 50, 22, 22, "#DAE2E3"}, {7, 40, 138, 28, 28, "#D4D7D7"},
        {7, 1, 138, 33, 34, "#D0D0D0"},
        // The logo's blue face and its frame.
        {6, 1, 198, 1, 1, "#4A91E6"}, {6, 190, 198, 2, 5, "#3975BD"}, {6, 190, 198, 8, 10, "#3971B4"},
        {6, 190, 198, 16, 20, "#396DAC"}, {6, 190, 198, 28, 28, "#3165A4"}, {6, 190, 198, 32, 32, "#31639C"},
        {6, 190, 198, 33, 34, "#315D94"}, {6, 0, 0, 20, 34, "#000000"}, {6, 199, 199, 20, 34, "#000000"},
    });
    expect_colour_sets({
        {6, box(0, 199, 0, 0), {"#1D001D", "#0A000A"}},
        {6, box(0, 199, 35, 35), {"#1D001D", "#0A000A"}},
        {6, box(8, 34, 3, 32), {"#FFEF02", "#4CEE00", "#FF0000", "#698CE6"}},
    });
}

}  // namespace
}  // namespace resources_test
