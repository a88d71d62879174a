// The command-button face and its lettering on places 1 to 5 and 8 to 17.
#include "pictures_fixture.h"

namespace resources_test {
namespace {

// Each picture on the command face with its icon box and lettering columns.
struct Lettered {
    // The place number handed to read_place.
    int place;
    const char* text;
    // The first and last lettering ink columns; the tests fix the ink rows at 12 to 21.
    int letterFrom, letterTo;
    // Pixels in this box are skipped by the gradient test and are the only place the gap check
    // lets ink stand.
    Box icon;
};

// Places 6 and 7 are absent, so places 1-5 sit at index place - 1 and places 8-17 at index place -
// 3; the view-tool test relies on this and guards it with ASSERT_EQ.
const Lettered kCommandPictures[] = {
    {1, "CLONE RGT NC", 45, 150, box(13, 40, 6, 27)},
    {2, "CLONE UP NC", 45, 150, box(3, 36, 10, 26)},
    {3, "CLONE RIGHT", 45, 141, box(13, 40, 6, 29)},
    {4, "CLONE UP", 63, 132, box(5, 42, 10, 26)},
    {5, "FINAL NEST", 37, 124, box(7, 21, 4, 31)},
    {8, "GRID ON", 57, 117, box(11, 36, 5, 30)},
    {9, "ROTATE", 72, 123, box(9, 37, 6, 31)},
    {10, "SCALE", 66, 108, box(10, 32, 8, 27)},
    {11, "FLIP HORIZON", 45, 150, box(8, 31, 3, 27)},
    {12, "MIRROR UP", 58, 136, box(8, 34, 4, 28)},
    {13, "FLIP VERTICAL", 40, 154, box(6, 34, 7, 30)},
    {14, "MIRROR RIGHT", 45, 150, box(4, 36, 4, 30)},
    {15, "DISTANCE", 63, 132, box(4, 36, 4, 30)},
    {16, "ZOOM TO BLOCK", 40, 154, box(4, 36, 4, 30)},
    {17, "PAN", 85, 109, box(4, 36, 4, 30)},
};

std::string at(const Picture& p, int x, int y) { return colour_name(p.at(x, y)); }

// Every column here is set relative to r or to width / 2, so the same checks fit the 140-wide and
// 160-wide pictures.
TEST(CommandFace, FrameCornersHighlightAndShadeAreTheFacesOwn) {
    for (const Lettered& l : kCommandPictures) {
        SCOPED_TRACE("place " + std::to_string(l.place));
        Picture p = read_place(l.place);
        const int r = p.width - 1;
        for (int x : {0, r}) {
            EXPECT_EQ(at(p, x, 0), "#F0F0F0");
            EXPECT_EQ(at(p, x, 35), "#F0F0F0");
            EXPECT_EQ(at(p, x, 1), "#ADBA84");
            EXPECT_EQ(at(p, x, 2), "#A5B67B");
            EXPECT_EQ(at(p, x, 3), "#A5B67B");
            EXPECT_EQ(at(p, x, 4), "#9BAB72");
            for (int y = 5; y <= 33; ++y) EXPECT_EQ(at(p, x, y), "#94A26B") << y;
            EXPECT_EQ(at(p, x, 34), "#BFC8A8");
        }
        EXPECT_EQ(at(p, 1, 35), "#BFC8A8");
        EXPECT_EQ(at(p, r - 1, 35), "#BFC8A8");
        for (int x = 1; x < r; ++x) EXPECT_EQ(at(p, x, 0), "#B5BA8C") << x;
        // The bottom row has two runs: columns 2 to width/2, and width/2+7 to r-2. The six columns
        // between them are not checked; for width 160 the runs are 2-80 and 87-157.
        for (int x = 2; x <= p.width / 2; ++x) EXPECT_EQ(at(p, x, 35), "#959D66") << x;
        for (int x = p.width / 2 + 7; x <= r - 2; ++x) EXPECT_EQ(at(p, x, 35), "#94A26B") << x;
        EXPECT_EQ(at(p, 2, 1), "#F4F4D3");
        // The highlight on row 1 is lighter at the middle than at columns 2 and r - 2.
        EXPECT_EQ(at(p, p.width / 2, 1), "#FFFFE7");
        EXPECT_EQ(at(p, r - 2, 1), "#F4F5D3");
        for (int x : {1, r - 1}) {
            for (int y = 2; y <= 10; ++y) EXPECT_EQ(at(p, x, y), "#F7F7D6") << y;
            EXPECT_EQ(at(p, x, 33), "#DCE5BD");
        }
        for (int x = 2; x <= r - 2; ++x) EXPECT_EQ(at(p, x, 34), "#B4B886") << x;
    }
}

TEST(CommandFace, RowColoursOutsideIconAndLetteringFollowTheGradient) {
    const std::pair<int, const char*> stops[] = {{2, "#E7ECCD"},  {3, "#E7ECCD"},  {7, "#DEE6C0"},
                                                 {12, "#D9E0BA"}, {17, "#D0D8B2"}, {22, "#C8D0A9"},
                                                 {28, "#C2CBA3"}, {33, "#C8D39C"}};
    for (const Lettered& l : kCommandPictures) {
        Picture p = read_place(l.place);
        for (auto [row, colour] : stops)
            for (int x = 2; x <= p.width - 3; ++x) {
                bool inIcon = l.icon.holds(x, row);
                // The lettering exclusion covers rows 11 to 22, one row beyond the 12 to 21 that
                // the ink test allows on each side.
                bool inLettering = x >= l.letterFrom && x <= l.letterTo && row >= 11 && row <= 22;
                if (!inIcon && !inLettering) {
                    EXPECT_EQ(at(p, x, row), colour) << "place " << l.place << " x " << x;
                }
            }
        // The darkest row is 28.
        EXPECT_LT(p.at(p.width - 4, 28) & 0xFF, p.at(p.width - 4, 22) & 0xFF);
        // "& 0xFF" compares only the lowest byte of each colour. Column width - 4 lies right of
        // every letterTo, so it shows plain ground.
        EXPECT_LT(p.at(p.width - 4, 28) & 0xFF, p.at(p.width - 4, 33) & 0xFF);
    }
}

TEST(CommandFace, LetteringInkCoversItsColumnsOnRowsTwelveToTwentyOne) {
    for (const Lettered& l : kCommandPictures) {
        Picture p = read_place(l.place);
        // The window starts one column right of the icon box, so icon ink cannot widen the
        // lettering box.
        Box ink = ink_box(p, l.icon.x1 + 1, p.width - 4, 2, 33, p.width - 4);
        EXPECT_TRUE(box_is(ink, l.letterFrom, l.letterTo, 12, 21)) << "place " << l.place;
        // Between the icon and the lettering there is only face.
        Box gap = ink_box(p, 2, l.letterFrom - 1, 2, 33, p.width - 4);
        if (!gap.empty()) {
            EXPECT_TRUE(l.icon.holds(gap.x0, gap.y0) && l.icon.holds(gap.x1, gap.y1))
                << "place " << l.place << ": " << gap.x0 << "-" << gap.x1 << ", " << gap.y0
                << "-" << gap.y1;
        }
    }
}

// The middles work out to (45+150)/2 = 97.5, (63+132)/2 = 97.5, (40+154)/2 = 97 and (85+109)/2 =
// 97.
TEST(CommandFace, ViewToolLetteringIsCentredRightOfTheIconStrip) {
    for (int place : {14, 15, 16, 17}) {
        const Lettered& l = kCommandPictures[place - 3];
        ASSERT_EQ(l.place, place);
        double middle = (l.letterFrom + l.letterTo) / 2.0;
        EXPECT_GE(middle, 97.0) << l.text;
        EXPECT_LE(middle, 98.0) << l.text;
    }
}

TEST(CommandFace, CloneUpNcSpreadsItsWordsSoItsLineEndsWithCloneRgtNcs) {
    Picture p = read_place(2);
    // CLONE spans 45 to 87 (9×5 - 3 = 42 columns past 45); UP and NC each span 15 columns. NC ends
    // at 150, the same column as CLONE RGT NC's letterTo.
    const Box words[] = {box(45, 87, 12, 21), box(103, 118, 12, 21), box(135, 150, 12, 21)};
    for (const Box& w : words) {
        // Widening the window by 4 on each side makes the exact x0/x1 match prove that no ink lies
        // just outside each word.
        Box ink = ink_box(p, w.x0 - 4, w.x1 + 4, 2, 33, 156);
        EXPECT_EQ(ink.x0, w.x0);
        EXPECT_EQ(ink.x1, w.x1);
    }
    EXPECT_TRUE(ink_box(p, 88, 102, 2, 33, 156).empty());
    EXPECT_TRUE(ink_box(p, 119, 134, 2, 33, 156).empty());
}

TEST(CommandFace, UprightStrokesAreDarkPurpleWithYellowAndCyanFringes) {
    // The C of CLONE: its upright stroke is the second column of its cell.
    Picture p = read_place(1);
    for (int y = 14; y <= 19; ++y) {
        // Column 156 is past letterTo 150, so it gives the plain ground colour of row y.
        Colour row = p.at(156, y);
        Colour stroke = p.at(46, y), left = p.at(45, y), right = p.at(47, y);
        auto r = [](Colour c) { return platform::red_of(c); };
        auto g = [](Colour c) { return platform::green_of(c); };
        auto b = [](Colour c) { return platform::blue_of(c); };
        EXPECT_LT(g(stroke), 16) << y;
        EXPECT_GT(r(stroke), 0x40) << y;
        EXPECT_GT(b(stroke), 0x30) << y;
        EXPECT_LT(r(stroke), 0x60) << y;
        // The left fringe keeps the ground's red and green while losing more than 40 of its blue.
        // The right fringe keeps green and blue while losing more than 40 of its red.
        EXPECT_EQ(r(left), r(row));
        EXPECT_EQ(g(left), g(row));
        EXPECT_LT(b(left), b(row) - 40);
        EXPECT_LT(r(right), r(row) - 40);
        EXPECT_EQ(g(right), g(row));
        EXPECT_EQ(b(right), b(row));
    }
    // Level strokes are near-black: the foot of the L (cell 54).
    for (int x = 56; x <= 58; ++x) {
        // The L is CLONE's second cell, 45 + 9 = 54, and row 21 is the last ink row.
        Colour c = p.at(x, 21);
        EXPECT_LT(std::max({platform::red_of(c), platform::green_of(c), platform::blue_of(c)}), 0x40);
    }
}

TEST(CommandFace, SiblingsDifferOnlyInsideTheirStatedBoxes) {
    struct Pair {
        int a, b;
        Box first, second;
    };
    // Each pair must be pixel-identical outside its two boxes.
    const Pair pairs[] = {
        {1, 3, box(13, 25, 28, 29), box(45, 150, 11, 22)},  // the red bracket, the lettering
        {2, 4, box(3, 42, 10, 26), box(45, 150, 11, 22)},   // the moved icon, the lettering
        {5, 10, box(3, 42, 3, 31), box(37, 124, 11, 22)},   // 140 wide: icon strip, lettering
        {8, 10, box(3, 42, 3, 31), box(57, 117, 11, 22)},
    };
    for (const Pair& pair : pairs)
        EXPECT_EQ(differences_outside(read_place(pair.a), read_place(pair.b), {pair.first, pair.second}), 0)
            << pair.a << " and " << pair.b;
    // Every 160-wide command picture against place 1, outside icon strip and lettering.
    Picture first = read_place(1);
    for (const Lettered& l : kCommandPictures) {
        Picture p = read_place(l.place);
        // Only 160-wide pictures are compared with place 1 here; the 140-wide ones are covered by
        // the pairs above.
        if (p.width != 160) continue;
        EXPECT_EQ(differences_outside(first, p, {box(3, 42, 3, 31), box(40, 155, 11, 22)}), 0)
            << "place " << l.place;
    }
}

}  // namespace
}  // namespace resources_test
