// The glossy EXIT, CLEAR BUFFER and CLOSE faces (places 78, 81, 80), the
// copy of place 44 at place 79 and the form of the small icons.
#include "pictures_fixture.h"

namespace resources_test {
namespace {

std::string at(const Picture& p, int x, int y) { return colour_name(p.at(x, y)); }

// The box of pixels brighter than `level` in every channel.
Box light_box(const Picture& p, int x0, int x1, int y0, int y1, int level) {
    Box b;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Colour c = p.at(x, y);
            if (platform::red_of(c) > level && platform::green_of(c) > level && platform::blue_of(c) > level)
                b.add(x, y);
        }
    return b;
}

struct RowColours {
    int y;
    const char* side;
    const char* middle;
};

void expect_face(const Picture& p, std::initializer_list<RowColours> rows) {
    const int mid = p.width / 2;
    for (const RowColours& r : rows) {
        EXPECT_EQ(at(p, 1, r.y), r.side) << r.y;
        EXPECT_EQ(at(p, p.width - 2, r.y), r.side) << r.y;
        EXPECT_EQ(at(p, mid, r.y), r.middle) << r.y;
    }
}

int lightness(Colour c) { return platform::red_of(c) + platform::green_of(c) + platform::blue_of(c); }

// Black frame, lighter corners; the face rows above and below icon and
// lettering alike on both sides and lightening towards the middle.
void expect_gloss(const Picture& p, const char* topCorner, const char* bottomCorner, int freeTop,
                  int freeBottom) {
    const int r = p.width - 1, b = p.height - 1;
    EXPECT_EQ(at(p, 0, 0), topCorner);
    EXPECT_EQ(at(p, r, 0), topCorner);
    EXPECT_EQ(at(p, 0, b), bottomCorner);
    EXPECT_EQ(at(p, r, b), bottomCorner);
    for (int x = 1; x < r; ++x) {
        EXPECT_EQ(at(p, x, 0), "#000000") << x;
        EXPECT_EQ(at(p, x, b), "#000000") << x;
    }
    for (int y = 1; y < b; ++y) {
        EXPECT_EQ(at(p, 0, y), "#000000") << y;
        EXPECT_EQ(at(p, r, y), "#000000") << y;
        if (y > freeTop && y < freeBottom) continue;
        for (int x = 1; x < r; ++x) ASSERT_EQ(p.at(x, y), p.at(r - x, y)) << x << "," << y;
        for (int x = 1; x < r / 2; ++x) ASSERT_LE(lightness(p.at(x, y)), lightness(p.at(x + 1, y))) << x << "," << y;
    }
}

TEST(GlossyFaces, ExitIsRedWithAYellowAndRedCrossAndWhiteLettering) {
    Picture p = read_place(78);
    ASSERT_EQ(p.width, 101);
    ASSERT_EQ(p.height, 35);
    expect_gloss(p, "#1E1E1E", "#0D0909", 6, 27);
    for (int x = 1; x <= 99; ++x) EXPECT_EQ(at(p, x, 1), "#9A9393") << x;
    // Rows 16 to 18 have lettering on their middle column.
    expect_face(p, {{33, "#F10101", "#F72121"}});
    for (auto [y, side] : {std::pair{16, "#9D4343"}, {17, "#912020"}, {18, "#890101"}})
        EXPECT_EQ(at(p, 1, y), side) << y;
    EXPECT_TRUE(box_is(light_box(p, 44, 99, 2, 32, 250), 50, 82, 12, 22));
    // The lettering: E 7 wide, X 8, I one stroke, T 8, three pixels apart.
    for (int x : {57, 58, 59, 68, 69, 70, 72, 73, 74})
        for (int y = 12; y <= 22; ++y) EXPECT_NE(at(p, x, y), "#FFFFFF") << x << "," << y;
    for (int y = 12; y <= 22; ++y) EXPECT_EQ(at(p, 71, y), "#FFFFFF") << y;
    // The cross keeps to its 20 x 20 box.
    Box cross;
    for (int y = 1; y <= 33; ++y)
        for (int x = 1; x <= 45; ++x)
            if (at(p, x, y) == "#FFFF00" || at(p, x, y) == "#FFFFFF" || at(p, x, y) == "#FF0000") cross.add(x, y);
    EXPECT_TRUE(box_is(cross, 7, 26, 7, 26));
    // Across each bar: white, red, the yellow centre line, red, white, and
    // the centre line unbroken (no yellow pixel without a yellow neighbour
    // beside, above or below it).
    for (int y = 9; y <= 13; ++y) {
        std::string runs;
        for (int x = 7; x <= y + 4; ++x) {
            const char c = at(p, x, y) == "#FFFF00" ? 'Y' : at(p, x, y) == "#FF0000" ? 'R'
                         : at(p, x, y) == "#FFFFFF" ? 'W' : '.';
            if (c != '.' && (runs.empty() || runs.back() != c)) runs += c;
        }
        EXPECT_EQ(runs, "WRYRW") << y;
    }
    for (int y = 8; y <= 26; ++y)
        for (int x = 7; x <= 26; ++x)
            if (at(p, x, y) == "#FFFF00") {
                EXPECT_TRUE(at(p, x - 1, y) == "#FFFF00" || at(p, x + 1, y) == "#FFFF00" ||
                            at(p, x, y - 1) == "#FFFF00" || at(p, x, y + 1) == "#FFFF00")
                    << x << "," << y;
            }
    // The bar's end at the upper left: the centre line's last two pixels,
    // then two red ones, then two white ones.
    EXPECT_EQ(at(p, 9, 9) + at(p, 10, 9), "#FFFF00#FFFF00");
    EXPECT_EQ(at(p, 8, 8) + at(p, 9, 8), "#FF0000#FF0000");
    EXPECT_EQ(at(p, 7, 7) + at(p, 8, 7), "#FFFFFF#FFFFFF");
}

TEST(GlossyFaces, ClearBufferIsYellowWithTwoLinesOfLettering) {
    Picture p = read_place(81);
    ASSERT_EQ(p.width, 101);
    ASSERT_EQ(p.height, 35);
    expect_gloss(p, "#121212", "#000000", 5, 29);
    for (int y : {1, 2})
        for (int x = 1; x <= 99; ++x) EXPECT_EQ(at(p, x, y), "#8E8E85") << x;
    expect_face(p, {{16, "#8B8A3D", "#A1A04D"},
                    {17, "#7C7B1E", "#949332"},
                    {18, "#706F02", "#8E8D1A"},
                    {33, "#D8D604", "#F5F321"}});
    EXPECT_TRUE(box_is(light_box(p, 30, 99, 2, 16, 250), 42, 79, 6, 14));
    EXPECT_TRUE(box_is(light_box(p, 30, 99, 17, 32, 250), 39, 84, 20, 28));
    // The bin: amber at its left, dark brown at its right, a green line beside.
}

TEST(GlossyFaces, CloseIsOrangeWithAnInnerLightEdge) {
    Picture p = read_place(80);
    ASSERT_EQ(p.width, 113);
    ASSERT_EQ(p.height, 41);
    EXPECT_EQ(at(p, 0, 0), "#2A261E");
    EXPECT_EQ(at(p, 112, 40), "#110C06");
    EXPECT_EQ(at(p, 1, 1), "#F7F0EB");
    EXPECT_EQ(at(p, 111, 1), "#F7F0EB");
    for (int x = 2; x <= 110; ++x) {
        EXPECT_EQ(at(p, x, 1), "#D5D1CF") << x;
        EXPECT_EQ(at(p, x, 39), "#FF7401") << x;
        EXPECT_EQ(at(p, x, 38), "#F46302") << x;
        for (int y = 2; y <= 4; ++y) EXPECT_EQ(at(p, x, y), "#B7ADA8") << x;
    }
    EXPECT_EQ(at(p, 1, 39), "#FF8502");
    EXPECT_EQ(at(p, 111, 39), "#FF8502");
    for (auto [y, side, middle] : {std::tuple{19, "#B9815C", "#D08656"},
                                   {20, "#AB6334", "#C86A2B"},
                                   {21, "#9F4B11", "#C8560B"}}) {
        EXPECT_EQ(at(p, 2, y), side) << y;
        EXPECT_EQ(at(p, 110, y), side) << y;
        // The middle column is lettered there: the face just left of the
        // word is on its way from the side colour to the middle one.
        const int l = lightness(p.at(50, y));
        EXPECT_GT(l, lightness(p.at(2, y))) << y;
        EXPECT_LT(l, lightness(hex(std::stoul(std::string(middle).substr(1), nullptr, 16))) + 1) << y;
    }
    EXPECT_TRUE(box_is(light_box(p, 45, 110, 2, 37, 200), 52, 93, 15, 24));
    // The tick's lime body stands within its box.
    Box lime;
    for (int y = 1; y <= 39; ++y)
        for (int x = 1; x <= 111; ++x)
            if (at(p, x, y) == "#98F201") lime.add(x, y);
    EXPECT_FALSE(lime.empty());
    EXPECT_GE(lime.x0, 9);
    EXPECT_LE(lime.x1, 40);
    EXPECT_GE(lime.y0, 8);
    EXPECT_LE(lime.y1, 33);
}

TEST(PictureStore, PlaceSeventyNineIsRowForRowPlaceFortyFour) {
    EXPECT_EQ(built_store()[78], built_store()[43]);
}

TEST(SmallIcons, KeepTheirFormAndOnePixelKeys) {
    for (int place = 64; place <= 77; ++place) {
        SCOPED_TRACE(place);
        const resources::PlaceInfo& info = resources::place_info(place);
        resources::XpmPixels pixels;
        ASSERT_EQ(resources::parseXpm(built_store()[place - 1], pixels), resources::xpmAccepted);
        EXPECT_EQ(pixels.width, info.width);
        EXPECT_EQ(pixels.height, info.height);
        if (place >= 65) {
            EXPECT_LE(pixels.palette.size(), 91u);
        }
    }
    // The arrows point their ways: the yellow head is at the named side.
    auto yellow_at = [](int place, int x, int y) { return read_place(place).at(x, y) == hex(0xFFFF00); };
    EXPECT_TRUE(yellow_at(72, 11, 6));
    EXPECT_TRUE(yellow_at(73, 11, 17));
    EXPECT_TRUE(yellow_at(70, 6, 12));
    EXPECT_TRUE(yellow_at(71, 17, 12));
}

}  // namespace
}  // namespace resources_test
