// The splash (place 82) and the key-help sheet (place 83).
#include "pictures_fixture.h"

#include "settings/web_help.h"

#include <cstring>

namespace resources_test {
namespace {

std::string at(const Picture& p, int x, int y) { return colour_name(p.at(x, y)); }
// The near-white ground shared by the splash and the key-help sheet; every ink test below counts
// any other colour as ink.
const Colour kGround = hex(0xFEFEFE);

// Adds each pixel of the inclusive rectangle that differs from ground to a Box, so the result is
// the bounding box of the ink. If nothing differs, the Box stays empty.
Box ink_in(const Picture& p, int x0, int x1, int y0, int y1, Colour ground) {
    Box b;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (p.at(x, y) != ground) b.add(x, y);
    return b;
}

const Picture& splash() {
    // The function-local static reads the place once per test binary. Every test then shares the
    // same picture through a const reference.
    static const Picture p = read_place(82);
    return p;
}
const Picture& sheet() {
    static const Picture p = read_place(83);
    return p;
}

TEST(Splash, HeaderGroundRowsAndBand) {
    // Index 81 is place 82, since store indices run one below places, and element 0 is its values
    // line. rfind with position 0 is a starts-with test. XPM's last value gives characters per
    // pixel, so the splash uses two-character keys.
    const std::string& header = built_store()[81][0];
    EXPECT_EQ(header.rfind("741 334 ", 0), 0u) << header;
    EXPECT_EQ(header.substr(header.size() - 2), " 2");
    const Picture& p = splash();
    ASSERT_EQ(p.width, 741);
    ASSERT_EQ(p.height, 334);
    // Each listed row range must be ground across the full 741 columns. The ASSERT stops at the
    // first stray pixel instead of flooding the log.
    for (auto [y0, y1] : {std::pair{0, 22}, {71, 81}, {103, 115}, {132, 186}, {278, 310}, {327, 333}})
        for (int y = y0; y <= y1; ++y)
            for (int x = 0; x < 741; ++x) ASSERT_EQ(p.at(x, y), kGround) << x << "," << y;
    // The band: sharp edges, no ground left in it, the floor at both ends.
    for (int y = 187; y <= 277; ++y)
        for (int x = 0; x < 741; ++x) ASSERT_NE(p.at(x, y), kGround) << x << "," << y;
    // Sample points near both ends and both edges of the band must have blue exceeding red by more
    // than 40.
    for (auto [x, y] : {std::pair{30, 230}, {700, 230}, {20, 190}, {720, 270}}) {
        const Colour c = p.at(x, y);
        EXPECT_GT(platform::blue_of(c), platform::red_of(c) + 40) << x << "," << y;
    }
    // The first ink row at or below 132 must be exactly 187, and the last ink row up to 310
    // exactly 277. Together with the ground rows checked above, this gives the band sharp top and
    // bottom edges.
    EXPECT_EQ(ink_in(p, 0, 740, 132, 333, kGround).y0, 187);
    EXPECT_EQ(ink_in(p, 0, 740, 132, 310, kGround).y1, 277);
}

TEST(Splash, TheLinesStandWhereTheyShould) {
    const Picture& p = splash();
    // Inside these three row slices the ink must fill exactly the stated boxes: the title, the
    // tagline, and the bottom line.
    EXPECT_TRUE(box_is(ink_in(p, 0, 740, 0, 75, kGround), 90, 539, 23, 70));
    EXPECT_TRUE(box_is(ink_in(p, 0, 740, 76, 110, kGround), 229, 466, 82, 102));
    EXPECT_TRUE(box_is(ink_in(p, 0, 740, 300, 333, kGround), 503, 729, 312, 326));
    // The title's ink is its blue; the tagline's and web line's a dark grey.
    EXPECT_EQ(at(p, 91, 40), "#3A88FE");
    // Every #434343 pixel in rows 76 to 135 is collected. It must all fall within rows 82 to 131,
    // the tagline and the web line.
    Box grey;
    for (int y = 76; y <= 135; ++y)
        for (int x = 0; x < 741; ++x)
            if (p.at(x, y) == hex(0x434343)) grey.add(x, y);
    EXPECT_EQ(grey.y0 >= 82 && grey.y1 <= 131, true);
    // The web line, centred on the tagline's middle, one 13-pixel cell a
    // character of the web help address.
    Box web = ink_in(p, 0, 740, 112, 135, kGround);
    EXPECT_EQ(web.y0, 116);
    EXPECT_EQ(web.y1, 131);
    EXPECT_NEAR((web.x0 + web.x1) / 2.0, 345, 1.0);
    // Each character takes a 13-pixel cell, with 4 pixels trimmed from the span. An address of 20
    // characters, for instance, would need ink exactly 13*20-4 = 256 pixels wide.
    EXPECT_EQ(web.x1 - web.x0 + 1, 13 * static_cast<int>(std::strlen(settings::kWebHelpAddress)) - 4);
    // Everything lettered lies inside the popup's 739 x 330.
    for (int x = 739; x <= 740; ++x)
        for (int y = 0; y < 334; ++y)
            if (y < 187 || y > 277) {
                EXPECT_EQ(p.at(x, y), kGround) << x << "," << y;
            }
}

TEST(KeyHelp, HeaderFrameAndTitle) {
    // Index 82 is place 83. Its values line must start with the sheet's width and height.
    const std::string& header = built_store()[82][0];
    EXPECT_EQ(header.rfind("938 802 ", 0), 0u) << header;
    const Picture& p = sheet();
    ASSERT_EQ(p.width, 938);
    ASSERT_EQ(p.height, 802);
    // The frame's shading is sampled at the middle of each side: one row on top, two columns at
    // the left, three at the right (935 to 937) and four rows at the bottom (798 to 801).
    EXPECT_EQ(at(p, 400, 0), "#8B8B8B");
    EXPECT_EQ(at(p, 0, 400), "#767676");
    EXPECT_EQ(at(p, 1, 400), "#969696");
    const char* right[] = {"#A19C95", "#767676", "#323232"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(at(p, 935 + i, 400), right[i]);
    const char* bottom[] = {"#A2A2A2", "#767676", "#454545", "#000000"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(at(p, 400, 798 + i), bottom[i]);
    EXPECT_EQ(at(p, 400, 5), "#F8E9E8");
    EXPECT_EQ(p.at(400, 7), kGround);
    EXPECT_TRUE(box_is(ink_in(p, 150, 780, 8, 36, kGround), 228, 660, 15, 31));
    // The lone F4, in its own blue.
    EXPECT_TRUE(box_is(ink_in(p, 20, 60, 220, 245, kGround), 28, 45, 228, 238));
    // Any single #022EF4 pixel inside the F4's box is enough to pass.
    bool blue = false;
    for (int x = 28; x <= 45; ++x)
        for (int y = 228; y <= 238; ++y) blue = blue || at(p, x, y) == "#022EF4";
    EXPECT_TRUE(blue);
}

// One framed text box. x0 and y0 are its outer top-left. ground is its fill. light1 and light2 are
// the highlight columns at x0+3 and x0+4. textX is the first ink column and capTop the top row of
// the first text line.
struct TextBox {
    int x0, y0;
    const char* ground;
    const char* light1;
    const char* light2;  // nullptr: none
    int textX, capTop;
};
const TextBox kBoxes[] = {
    {230, 42, "#FFCC08", "#F7F900", nullptr, 250, 54},   {231, 141, "#FFCC08", "#F7F900", nullptr, 251, 153},
    {231, 250, "#B4E914", "#F7F900", "#C6FD00", 250, 262}, {231, 307, "#B4E914", "#F7F900", "#C6FD00", 250, 319},
    {231, 419, "#FFFE80", "#FFFC55", "#FFFE72", 249, 431}, {204, 570, "#FFFE80", "#FFFC55", "#FFFE72", 222, 582},
};

TEST(KeyHelp, TextBoxesTheirFramesAndTheirLines) {
    const Picture& p = sheet();
    for (const TextBox& b : kBoxes) {
        SCOPED_TRACE(std::to_string(b.x0) + "," + std::to_string(b.y0));
        // All boxes are taken to be 420 pixels wide. The row y0+8 crosses both side frames.
        const int x1 = b.x0 + 420, y = b.y0 + 8;
        EXPECT_EQ(at(p, b.x0, y), "#0003B7");
        EXPECT_EQ(at(p, b.x0 + 1, y), "#060BD4");
        EXPECT_EQ(at(p, b.x0 + 2, y), "#0309F5");
        EXPECT_EQ(at(p, x1, y), "#0003B7");
        EXPECT_EQ(at(p, b.x0 + 3, y), b.light1);
        // A point on the bottom frame line, 54 rows below the top.
        EXPECT_EQ(at(p, b.x0 + 100, b.y0 + 54), "#0003B7");
        // The pixel just left of the frame and the one just above it must be ground, so the frame
        // has no outer shading.
        EXPECT_EQ(p.at(b.x0 - 1, y), kGround);
        EXPECT_EQ(p.at(b.x0 + 100, b.y0 - 1), kGround);
        if (b.light2) {
            EXPECT_EQ(at(p, b.x0 + 4, y), b.light2);
        }
        // b.ground + 1 skips the '#', so "#FFCC08" parses as 0xFFCC08, the fill the text ink is
        // measured against.
        const Colour ground = hex(std::stoul(b.ground + 1, nullptr, 16));
        EXPECT_EQ(at(p, x1 - 6, y), b.ground);
        // Two lines of text, the second 19 rows below the first.
        for (int line = 0; line < 2; ++line) {
            const int top = b.capTop + 19 * line;
            Box ink = ink_in(p, b.x0 + 6, b.x0 + 100, top - 1, top + 11, ground);
            EXPECT_EQ(ink.x0, b.textX) << "line " << line;
            EXPECT_EQ(ink.y0, top) << "line " << line;
            EXPECT_EQ(ink.y1, top + 10) << "line " << line;
        }
    }
    // The snap arrows: their cells in the second lines are free of text but
    // for the orange arrow, and the tips stop short of the snap fields.
    EXPECT_EQ(at(p, 448, 80), "#FF7F27");
    // The orange arrow pixels in the second lines of the first, second and fifth boxes.
    EXPECT_EQ(at(p, 449, 179), "#FF7F27");
    EXPECT_EQ(at(p, 369, 458), "#FF7F27");
    // Each tip pixel is drawn and the three pixels below it are ground, which keeps the arrow
    // short of the snap field's top at rows 112 and 211.
    EXPECT_NE(p.at(449, 108), kGround);
    for (int y = 109; y <= 111; ++y) EXPECT_EQ(p.at(449, y), kGround) << y;
    EXPECT_NE(p.at(450, 207), kGround);
    for (int y = 208; y <= 210; ++y) EXPECT_EQ(p.at(450, y), kGround) << y;
    EXPECT_EQ(at(p, 420, 91), "#FFCC08");  // cell 17 of the second line holds no text
    EXPECT_NE(p.at(370, 486), kGround);  // the move box's point
    EXPECT_EQ(p.at(370, 489), kGround);
}

TEST(KeyHelp, SnapFields) {
    const Picture& p = sheet();
    // Each tuple gives a snap field's top-left (x0,y0) and its small box's top-left (bx0,by0). The
    // field's grey border is sampled at the left, at the right (x0+216) and at the bottom (y0+22).
    for (auto [x0, y0, bx0, by0] : {std::tuple{346, 112, 520, 115}, {347, 211, 521, 214}, {269, 495, 443, 498}}) {
        SCOPED_TRACE(x0);
        EXPECT_EQ(at(p, x0, y0 + 11), "#969696");
        EXPECT_EQ(at(p, x0 + 216, y0 + 11), "#969696");
        EXPECT_EQ(at(p, x0 + 100, y0 + 22), "#969696");
        EXPECT_EQ(at(p, x0 + 2, y0 + 2), "#FFFFFF");
        // The small box has black corners at +0 and +38/+15 and a yellow inside. Column bx0+39 on
        // its second row is white again.
        EXPECT_EQ(at(p, bx0, by0), "#000000");
        EXPECT_EQ(at(p, bx0 + 38, by0 + 15), "#000000");
        EXPECT_EQ(at(p, bx0 + 1, by0 + 1), "#F7F900");
        EXPECT_EQ(at(p, bx0 + 39, by0 + 1), "#FFFFFF");
        // The field's text ink must start 10 pixels in. The small box must hold something besides
        // its yellow.
        EXPECT_EQ(ink_in(p, x0 + 1, bx0 - 2, y0 + 1, y0 + 21, hex(0xFFFFFF)).x0, x0 + 10);
        EXPECT_FALSE(ink_in(p, bx0 + 2, bx0 + 36, by0 + 2, by0 + 13, hex(0xF7F900)).empty());
    }
}

TEST(KeyHelp, KeyCapsAndTheirMarkings) {
    const Picture& p = sheet();
    struct Cap {
        int x0, y0, x1, y1;
        bool white;
    };
    const Cap caps[] = {{776, 152, 858, 237, true},  {778, 243, 860, 328, true},  {780, 341, 862, 426, false},
                        {715, 434, 800, 516, false}, {842, 434, 927, 516, false}, {778, 525, 860, 610, false},
                        {57, 411, 181, 474, false},  {57, 485, 181, 548, false}};
    for (const Cap& c : caps) {
        SCOPED_TRACE(std::to_string(c.x0) + "," + std::to_string(c.y0));
        // The sampling row is 25 below the middle if that stays more than 15 rows above the
        // bottom, else 20 below the top. For 776..858 by 152..237 that is 194+25 = 219 < 222,
        // giving 219. For 411..474 it is 467, not below 459, so 431 is used.
        const int y = (c.y0 + c.y1) / 2 + 25 < c.y1 - 15 ? (c.y0 + c.y1) / 2 + 25 : c.y0 + 20;
        // The five frame columns are listed from the edge inwards. The last two differ for white
        // caps, and the same list is read inwards from the right edge.
        const char* frame[] = {"#3666A4", "#5981B4", "#698DBC", c.white ? "#5981B4" : "#698DBC",
                               c.white ? "#3666A4" : "#4D7CB7"};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(at(p, c.x0 + i, y), frame[i]) << i;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(at(p, c.x1 - i, y), frame[i]) << i;
        if (c.white) {
            EXPECT_EQ(at(p, c.x0 + 5, y), "#FFFFFF");
        } else {
            EXPECT_EQ(at(p, c.x0 + 5, y), "#E4D6C5");
            EXPECT_EQ(at(p, c.x0 + 6, y), "#D4CDC4");
            EXPECT_EQ(at(p, c.x0 + 7, y), "#C5C5C4");
        }
        // Rounded corners: the corner pixel is the sheet's ground.
        EXPECT_EQ(p.at(c.x0, c.y0), kGround);
        EXPECT_EQ(p.at(c.x1, c.y1), kGround);
        EXPECT_EQ(at(p, c.x0 + 14, c.y0), "#3666A4");
    }
    // Counts a pixel as dark when red and blue are both below 100, whatever its green.
    auto dark = [&](int x0, int x1, int y0, int y1) {
        Box b;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (platform::red_of(p.at(x, y)) < 100 && platform::blue_of(p.at(x, y)) < 100) b.add(x, y);
        return b;
    };
    // The key face's ink: what is neither face nor halo.
    auto ink = [&](int x0, int x1, int y0, int y1, Colour face) {
        Box b;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (p.at(x, y) != face && p.at(x, y) != hex(0xEEEEEE)) b.add(x, y);
        return b;
    };
    EXPECT_TRUE(box_is(ink(72, 140, 428, 460, hex(0xC5C5C4)), 76, 133, 433, 447));  // SHIFT
    EXPECT_TRUE(box_is(ink(72, 140, 498, 536, hex(0xC5C5C4)), 75, 126, 509, 523));  // CTRL
    Box up = dark(141, 174, 420, 467);                                 // SHIFT's small arrow
    EXPECT_TRUE(box_is(up, 146, 168, 430, 455));
    // PgUp and PgDn labels, measured on their white faces. Each spans 17 rows, and PgUp is centred
    // on x 817 within a pixel.
    Box pgUp = ink(790, 844, 170, 225, hex(0xFFFFFF)), pgDn = ink(792, 846, 260, 315, hex(0xFFFFFF));
    EXPECT_EQ(pgUp.y0, 188);
    EXPECT_EQ(pgUp.y1, 204);
    EXPECT_NEAR((pgUp.x0 + pgUp.x1) / 2.0, 817, 1.0);
    EXPECT_EQ(pgDn.y0, 279);
    EXPECT_EQ(pgDn.y1, 295);
    // The arrow symbols: 58 x 54 (54 x 58 turned), centred in their caps.
    struct Sym {
        int x0, y0, x1, y1, w, h;
    };
    for (const Sym& s : {Sym{780, 341, 862, 426, 58, 54}, Sym{715, 434, 800, 516, 54, 58},
                         Sym{842, 434, 927, 516, 54, 58}, Sym{778, 525, 860, 610, 58, 54}}) {
        // Dark pixels are searched 7 pixels inside each cap edge, keeping the blue frame out. The
        // box must match the symbol's size and the cap's centre within a pixel.
        Box b = dark(s.x0 + 7, s.x1 - 7, s.y0 + 7, s.y1 - 7);
        EXPECT_NEAR(b.x1 - b.x0 + 1, s.w, 1) << s.x0 << "," << s.y0;
        EXPECT_NEAR(b.y1 - b.y0 + 1, s.h, 1) << s.x0 << "," << s.y0;
        EXPECT_NEAR((b.x0 + b.x1) / 2.0, (s.x0 + s.x1) / 2.0, 1.0);
        EXPECT_NEAR((b.y0 + b.y1) / 2.0, (s.y0 + s.y1) / 2.0, 1.0);
        // The cap's centre pixel itself must be white.
        EXPECT_EQ(at(p, (s.x0 + s.x1) / 2, (s.y0 + s.y1) / 2), "#FFFFFF");
    }
}

TEST(KeyHelp, LinesRunThreePixelsWideAndEndInArrowsShortOfTheCaps) {
    const Picture& p = sheet();
    // Points on centre lines, across a level (true) or an upright run.
    const std::tuple<int, int, bool> onLines[] = {
        {180, 68, true},  {126, 250, false}, {170, 167, true},  {204, 300, false}, {100, 333, true},
        {13, 420, false}, {223, 445, true},  {160, 596, true},  {680, 69, true},   {701, 130, false},
        {722, 240, false}, {679, 220, false}, {700, 334, true}, {665, 446, true},  {659, 550, false},
    };
    for (auto [x, y, level] : onLines) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        // For a level run, rows y-1 to y+1 in column x must be line blue and rows y±2 not, so the
        // line is exactly three pixels thick. An upright run is checked across columns instead.
        for (int d = -1; d <= 1; ++d) EXPECT_EQ(at(p, level ? x : x + d, level ? y + d : y), "#0003B7");
        EXPECT_NE(at(p, level ? x : x + 2, level ? y + 2 : y), "#0003B7");
        EXPECT_NE(at(p, level ? x : x - 2, level ? y - 2 : y), "#0003B7");
    }
    // Each arrow's tip is drawn; the next pixel on and the gap up to the cap
    // are the sheet's ground.
    struct Tip {
        int x, y, dx, dy, capGap;
    };
    for (const Tip& t : {Tip{126, 405, 0, 1, 6}, Tip{52, 515, 1, 0, 5}, Tip{187, 445, -1, 0, 6},
                         Tip{116, 553, 0, -1, 5}, Tip{765, 198, 1, 0, 11}, Tip{766, 287, 1, 0, 12},
                         Tip{704, 446, 1, 0, 11}, Tip{705, 502, 1, 0, 10}}) {
        SCOPED_TRACE(std::to_string(t.x) + "," + std::to_string(t.y));
        EXPECT_NE(p.at(t.x, t.y), kGround);
        // Pixels 1 to capGap-1 beyond the tip are ground. Tip{126,405,0,1,6} checks (126,406) to
        // (126,410), and 14 pixels back, at (126,391), must be #FFFE80.
        for (int k = 1; k < t.capGap; ++k) EXPECT_EQ(p.at(t.x + k * t.dx, t.y + k * t.dy), kGround) << k;
        EXPECT_EQ(at(p, t.x - 14 * t.dx, t.y - 14 * t.dy), "#FFFE80");
    }
}

TEST(KeyHelp, SignsLegendAndFunctionKeys) {
    const Picture& p = sheet();
    EXPECT_TRUE(box_is(ink_in(p, 10, 200, 636, 658, kGround), 16, 184, 643, 653));
    EXPECT_TRUE(box_is(ink_in(p, 530, 820, 640, 660, kGround), 546, 794, 647, 657));
    // The sample drawing: black, its marks and its coloured path.
    for (auto [x, y] : {std::pair{15, 662}, {226, 780}, {100, 700}}) EXPECT_EQ(at(p, x, y), "#000000");
    EXPECT_EQ(at(p, 37, 756), "#90FCFE");
    EXPECT_EQ(at(p, 33, 752), "#FE0000");
    EXPECT_EQ(at(p, 100, 759), "#FE0000");
    EXPECT_EQ(at(p, 216, 720), "#F7F900");
    EXPECT_EQ(at(p, 150, 675), "#F7F900");
    EXPECT_EQ(at(p, 170, 725), "#FE0000");
    EXPECT_EQ(at(p, 168, 723), "#90FCFE");
    EXPECT_EQ(at(p, 166, 696), "#FFFFFF");
    EXPECT_EQ(at(p, 159, 715), "#90FCFE");
    EXPECT_TRUE(box_is(ink_in(p, 50, 80, 762, 779, hex(0x000000)), 56, 71, 763, 775));  // 1S
    // The legend panel: frame, black strip, marks, texts from x 286.
    EXPECT_EQ(at(p, 400, 663), "#000000");
    EXPECT_EQ(at(p, 519, 700), "#000000");
    EXPECT_EQ(at(p, 260, 765), "#000000");
    EXPECT_EQ(at(p, 264, 674), "#FF3241");
    EXPECT_EQ(at(p, 264, 694), "#FFFFFF");
    EXPECT_EQ(at(p, 268, 717), "#FE0000");
    EXPECT_EQ(at(p, 250, 751), "#FE0000");
    // Five legend lines, their tops spaced 19, 18, 17 and 17 rows apart. Each must start its ink
    // at x 286 and stand 11 rows tall.
    for (int top : {674, 693, 711, 728, 745}) {
        Box ink = ink_in(p, 283, 516, top - 1, top + 11, hex(0xFFFFFF));
        EXPECT_EQ(ink.x0, 286) << top;
        EXPECT_EQ(ink.y0, top) << top;
        EXPECT_EQ(ink.y1, top + 10) << top;
    }
    // The function keys: two columns, five rows, in their blue.
    EXPECT_EQ(at(p, 542, 700), "#000000");
    EXPECT_EQ(at(p, 913, 782), "#000000");
    for (int row = 0; row < 5; ++row) {
        // Rows start at 670, 689, 708, 727 and 746. The two columns are split at x 735/736, with
        // ink starting at 548 and 738.
        const int top = 670 + 19 * row;
        Box left = ink_in(p, 545, 735, top - 1, top + 11, hex(0xFFFFFF));
        Box right = ink_in(p, 736, 910, top - 1, top + 11, hex(0xFFFFFF));
        EXPECT_EQ(left.x0, 548) << row;
        EXPECT_EQ(right.x0, 738) << row;
        EXPECT_EQ(left.y0, top) << row;
        EXPECT_EQ(right.y1, top + 10) << row;
    }
    // Nothing but the frame's outer shading lies beyond the popup's inside.
    EXPECT_EQ(ink_in(p, 7, 930, 6, 793, kGround).x1, 927);
    EXPECT_EQ(ink_in(p, 7, 930, 6, 793, kGround).y1, 782);
}

}  // namespace
}  // namespace resources_test
