// Drawing into surfaces: the pixel rules that the painters rely on.
#include "platform/platform.h"
#include "platform/test_api.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace platform;

namespace {

constexpr Colour kBack = rgb(1, 1, 1);
constexpr Colour kRed = rgb(255, 0, 0);

class Drawing : public ::testing::Test {
protected:
    void SetUp() override {
        test::reset();
        pix = create(Kind::Pixmap, "", 0, 0, 0, 40, 30);
        set_pen_color(pix, kBack);
        draw_rectangle(pix, true, 0, 0, 40, 30);
        set_pen_color(pix, kRed);
    }

    // The pixels that differ from the background.
    std::set<std::pair<int, int>> painted(Control s) const {
        std::set<std::pair<int, int>> out;
        int w, h;
        surface_size(s, w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (get_pixel(s, x, y) != kBack) out.insert({x, y});
        return out;
    }

    std::vector<Colour> snapshot(Control s) const {
        std::vector<Colour> out;
        int w, h;
        surface_size(s, w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) out.push_back(get_pixel(s, x, y));
        return out;
    }

    Control pix = 0;
};

TEST_F(Drawing, FilledRectangleLeavesOutRightAndBottomEdge) {
    struct Case { int x1, y1, x2, y2; int count; };
    const Case cases[] = {
        {2, 3, 6, 5, 4 * 2},    // 2..5 x 3..4
        {6, 5, 2, 3, 4 * 2},    // corners given the other way round
        {4, 4, 5, 5, 1},        // one pixel
        {4, 4, 4, 9, 0},        // no width
        {-5, -5, 2, 2, 2 * 2},  // cut at the surface's edge
        {38, 28, 50, 50, 2 * 2},
    };
    for (const auto& c : cases) {
        SetUp();
        draw_rectangle(pix, true, c.x1, c.y1, c.x2, c.y2);
        auto px = painted(pix);
        EXPECT_EQ(int(px.size()), c.count) << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2;
        for (auto [x, y] : px) {
            EXPECT_GE(x, std::min(c.x1, c.x2));
            EXPECT_LT(x, std::max(c.x1, c.x2));
            EXPECT_GE(y, std::min(c.y1, c.y2));
            EXPECT_LT(y, std::max(c.y1, c.y2));
        }
    }
}

TEST_F(Drawing, RectangleOutlineIsTheBorderOfTheFilledArea) {
    draw_rectangle(pix, false, 2, 3, 8, 7);
    std::set<std::pair<int, int>> want;
    for (int x = 2; x <= 7; ++x) want.insert({x, 3}), want.insert({x, 6});
    for (int y = 3; y <= 6; ++y) want.insert({2, y}), want.insert({7, y});
    EXPECT_EQ(painted(pix), want);
}

TEST_F(Drawing, LineLeavesOutItsLastPixel) {
    struct Case { int x1, y1, x2, y2; std::set<std::pair<int, int>> want; };
    const Case cases[] = {
        {1, 1, 5, 1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        {5, 1, 1, 1, {{5, 1}, {4, 1}, {3, 1}, {2, 1}}},
        {2, 2, 2, 5, {{2, 2}, {2, 3}, {2, 4}}},
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
        {3, 3, 3, 3, {}},  // no length, no pixel
    };
    for (const auto& c : cases) {
        SetUp();
        draw_line(pix, c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(painted(pix), c.want) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
    }
}

TEST_F(Drawing, LineFarOutsideIsClippedWithoutShiftingItsPixels) {
    // A long line whose visible part must lie exactly where the short one lies.
    draw_line(pix, 0, 0, 20, 10);
    auto shortLine = painted(pix);
    SetUp();
    draw_line(pix, -2000000, -1000000, 2000000, 1000000);
    auto longLine = painted(pix);
    for (auto p : shortLine) EXPECT_TRUE(longLine.count(p)) << p.first << "," << p.second;
    EXPECT_FALSE(longLine.empty());
}

TEST_F(Drawing, XorPenTwiceRestoresEveryPixel) {
    // A busy background, so the XOR of the pen colour is visible everywhere.
    for (int y = 0; y < 30; ++y) {
        set_pen_color(pix, rgb(y * 8, 255 - y * 8, 77));
        draw_line(pix, 0, y, 40, y);
    }
    auto before = snapshot(pix);
    set_pen_color(pix, rgb(255, 0, 0));
    set_pen_mix_mode(pix, R2_XORPEN);
    const int xy[] = {3, 3, 30, 10, 12, 25, 3, 3};
    for (int pass = 0; pass < 2; ++pass) {
        draw_line(pix, 1, 1, 37, 20);
        draw_rectangle(pix, false, 5, 5, 20, 15);
        draw_rectangle(pix, true, 10, 2, 14, 28);
        draw_round_rect(pix, false, 2, 2, 30, 25, 10, 10);
        draw_ellipse(pix, true, 8, 8, 22, 18);
        draw_polyline(pix, xy, 4);
        set_pen_width(pix, 3);
        draw_line(pix, 0, 29, 39, 0);
        draw_rectangle(pix, false, 4, 4, 30, 24);
        set_pen_width(pix, 1);
        if (pass == 0) {
            EXPECT_NE(snapshot(pix), before);
        }
    }
    EXPECT_EQ(snapshot(pix), before);
}

TEST_F(Drawing, XorIsTheRasterXorOfThePenColour) {
    set_pen_color(pix, rgb(0x12, 0x34, 0x56));
    draw_rectangle(pix, true, 0, 0, 1, 1);
    set_pen_mix_mode(pix, R2_XORPEN);
    set_pen_color(pix, rgb(0xF0, 0x0F, 0xFF));
    draw_line(pix, 0, 0, 2, 0);
    EXPECT_EQ(get_pixel(pix, 0, 0), rgb(0x12 ^ 0xF0, 0x34 ^ 0x0F, 0x56 ^ 0xFF));
    EXPECT_EQ(get_pixel(pix, 1, 0), rgb(1 ^ 0xF0, 1 ^ 0x0F, 1 ^ 0xFF));
    EXPECT_EQ(pen_mix_mode(pix), R2_XORPEN);
}

TEST_F(Drawing, PolylineGivesTheSamePixelsAsItsSegments) {
    const int xy[] = {1, 1, 30, 4, 30, 20, 5, 28, 1, 1, 15, 15};
    set_pen_mix_mode(pix, R2_XORPEN);
    draw_polyline(pix, xy, 6);
    auto poly = snapshot(pix);
    SetUp();
    set_pen_mix_mode(pix, R2_XORPEN);
    for (int i = 1; i < 6; ++i) draw_line(pix, xy[2 * i - 2], xy[2 * i - 1], xy[2 * i], xy[2 * i + 1]);
    EXPECT_EQ(snapshot(pix), poly);
}

TEST_F(Drawing, RunsOfLinesGiveThePixelsOfTheirSegmentsInBothModesAndWidths) {
    // Random runs over a busy background: short steps inside, steps across the
    // edges, points just outside and points millions of pixels away, repeated
    // and degenerate points; each run drawn once as a polyline and once
    // segment by segment.
    std::mt19937 rng(2024);
    auto coordinate = [&](int size) {
        switch (rng() % 8) {
            case 0: return static_cast<int>(rng() % 9) - 4;                        // at the near edge
            case 1: return size - 4 + static_cast<int>(rng() % 9);                 // at the far edge
            case 2: return static_cast<int>(rng() % 4000001) - 2000000;            // far away
            case 3: return (rng() % 2 ? 1 : -1) * (2000000000 - static_cast<int>(rng() % 1000));
            default: return static_cast<int>(rng() % (size + 20)) - 10;
        }
    };
    const Control a = create(Kind::Pixmap, "", 0, 0, 0, 61, 47);
    const Control b = create(Kind::Pixmap, "", 0, 0, 0, 61, 47);
    auto background = [&](Control s, unsigned seed) {
        set_pen_mix_mode(s, R2_COPYPEN);
        set_pen_width(s, 1);
        for (int y = 0; y < 47; ++y) {
            set_pen_color(s, rgb((y * 37 + seed) & 255, (y * 11) & 255, seed & 255));
            draw_rectangle(s, true, 0, y, 61, y + 1);
        }
    };
    for (int round = 0; round < 400; ++round) {
        const int mode = round % 2 ? R2_XORPEN : R2_COPYPEN;
        const int width = (round / 2) % 2 ? 3 : 1;
        const Colour colour = rgb(rng() % 256, rng() % 256, rng() % 256);
        std::vector<int> xy;
        const int points = 1 + static_cast<int>(rng() % 12);
        const bool local = round % 5 != 0;  // mostly steps of a few pixels, as a drawn contour
        for (int i = 0; i < points; ++i) {
            if (local && i > 0 && rng() % 4 != 0) {
                xy.push_back(xy[xy.size() - 2] + static_cast<int>(rng() % 7) - 3);
                xy.push_back(xy[xy.size() - 2] + static_cast<int>(rng() % 7) - 3);
            } else {
                xy.push_back(coordinate(61));
                xy.push_back(coordinate(47));
            }
        }
        for (Control s : {a, b}) {
            background(s, static_cast<unsigned>(round));
            set_pen_color(s, colour);
            set_pen_width(s, width);
            set_pen_mix_mode(s, mode);
        }
        draw_polyline(a, xy.data(), points);
        for (int i = 1; i < points; ++i) draw_line(b, xy[2 * i - 2], xy[2 * i - 1], xy[2 * i], xy[2 * i + 1]);
        ASSERT_EQ(snapshot(a), snapshot(b)) << "round " << round << " width " << width << " mode " << mode;
    }
}

TEST_F(Drawing, ShortStepsOfARunGiveThePixelsOfTheirSegmentsAtEveryEdge) {
    // Every step of up to two pixels either way, from points inside, on and
    // just outside each edge of a small surface, in both modes: a run of a
    // step out and a step back, drawn as a polyline and as two lines.
    const Control a = create(Kind::Pixmap, "", 0, 0, 0, 9, 7);
    const Control b = create(Kind::Pixmap, "", 0, 0, 0, 9, 7);
    const int starts[][2] = {{4, 3}, {0, 3}, {-1, 3}, {8, 3}, {9, 3}, {4, 0}, {4, -1},
                             {4, 6}, {4, 7}, {0, 0}, {-1, -1}, {8, 6}, {9, 7}, {-2, 8}};
    for (const int mode : {R2_COPYPEN, R2_XORPEN})
        for (const auto& start : starts)
            for (int dx = -2; dx <= 2; ++dx)
                for (int dy = -2; dy <= 2; ++dy) {
                    const int x = start[0], y = start[1];
                    const int xy[] = {x, y, x + dx, y + dy, x + dx - dy, y + dy + dx};
                    for (Control s : {a, b}) {
                        set_pen_mix_mode(s, R2_COPYPEN);
                        set_pen_color(s, rgb(20, 40, 60));
                        draw_rectangle(s, true, 0, 0, 9, 7);
                        set_pen_color(s, rgb(200, 100, 50));
                        set_pen_mix_mode(s, mode);
                    }
                    draw_polyline(a, xy, 3);
                    draw_line(b, xy[0], xy[1], xy[2], xy[3]);
                    draw_line(b, xy[2], xy[3], xy[4], xy[5]);
                    ASSERT_EQ(snapshot(a), snapshot(b))
                        << "from " << x << "," << y << " by " << dx << "," << dy << " mode " << mode;
                }
}

TEST_F(Drawing, ShapesUseOnlyThePenColour) {
    // No anti-aliasing: every pixel is either the background or the pen.
    draw_line(pix, 0, 0, 39, 13);
    draw_ellipse(pix, false, 3, 3, 35, 27);
    draw_round_rect(pix, true, 10, 10, 30, 20, 8, 8);
    set_pen_width(pix, 4);
    draw_line(pix, 0, 29, 39, 7);
    for (auto [x, y] : painted(pix)) EXPECT_EQ(get_pixel(pix, x, y), kRed) << x << "," << y;
}

TEST_F(Drawing, RoundRectAndEllipseStayInsideTheirRectangle) {
    draw_round_rect(pix, true, 5, 6, 25, 20, 6, 6);
    draw_ellipse(pix, false, 2, 2, 12, 9);
    for (auto [x, y] : painted(pix)) {
        bool inRound = x >= 5 && x < 25 && y >= 6 && y < 20;
        bool inEllipse = x >= 2 && x < 12 && y >= 2 && y < 9;
        EXPECT_TRUE(inRound || inEllipse) << x << "," << y;
    }
    EXPECT_EQ(get_pixel(pix, 15, 6), kRed);   // top edge
    EXPECT_EQ(get_pixel(pix, 15, 19), kRed);  // bottom edge
    EXPECT_EQ(get_pixel(pix, 5, 6), kBack);   // a rounded corner
}

TEST_F(Drawing, DashedPenLeavesGaps) {
    set_pen_style(pix, PS_DOT);
    draw_line(pix, 0, 0, 12, 0);
    std::set<std::pair<int, int>> want{{0, 0}, {1, 0}, {2, 0}, {6, 0}, {7, 0}, {8, 0}};
    EXPECT_EQ(painted(pix), want);
}

TEST_F(Drawing, TextIsPlacedByItsTopLeftAndIgnoresTheMixMode) {
    set_font(pix, "Anka/coder", 12);
    set_text_color(pix, rgb(255, 255, 0));
    set_pen_mix_mode(pix, R2_XORPEN);
    set_pen_pos(pix, 10, 8);
    draw_text(pix, "H");
    auto px = painted(pix);
    ASSERT_FALSE(px.empty());
    int w, h;
    text_extent(pix, "H", w, h);
    int minY = 99;
    for (auto [x, y] : px) {
        EXPECT_EQ(get_pixel(pix, x, y), rgb(255, 255, 0));  // not XORed with the background
        EXPECT_GE(x, 10);
        EXPECT_LT(x, 10 + w);
        EXPECT_GE(y, 8);
        EXPECT_LT(y, 8 + h);
        minY = std::min(minY, y);
    }
    EXPECT_LE(minY, 8 + h / 2);  // the capital reaches the upper half, not above the pen
}

TEST_F(Drawing, TextFromRenderedGlyphsHasThePixelsOfTheToolkitsText) {
    // Every printable character in the faces the program uses, at sizes,
    // weights and positions partly off the surface, with the XOR pen set
    // (text ignores it), on surfaces of two widths in turn (their lines lie
    // apart by different strides): written once from rendered glyphs, once
    // laid out by the toolkit.
    std::mt19937 rng(7);
    const int widths[] = {300, 173};
    const Control surfaces[2][2] = {
        {create(Kind::Pixmap, "", 0, 0, 0, widths[0], 60), create(Kind::Pixmap, "", 0, 0, 0, widths[0], 60)},
        {create(Kind::Pixmap, "", 0, 0, 0, widths[1], 60), create(Kind::Pixmap, "", 0, 0, 0, widths[1], 60)}};
    struct FontCase {
        const char* face;
        int points, attrs;
    };
    const std::vector<FontCase> fonts = {{"Anka/coder", 14, 0}, {"Anka/coder", 30, 0}, {"Anka/coder", 9, 1},
                                         {"Anka/coder", 11, 2}, {"Anka/coder", 14, 4}, {"DejaVu Sans", 12, 0}};
    for (int round = 0; round < 240; ++round) {
        const FontCase& f = fonts[round % fonts.size()];
        const size_t which = (round / fonts.size()) % 2;  // each face on both widths in turn
        const int width = widths[which];
        const Control a = surfaces[which][0], b = surfaces[which][1];
        std::string text;
        const int len = 1 + static_cast<int>(rng() % 14);
        for (int k = 0; k < len; ++k) text += static_cast<char>(32 + rng() % 95);
        const int x = static_cast<int>(rng() % (width + 40)) - 30, y = static_cast<int>(rng() % 90) - 30;
        const Colour colour = rgb(rng() % 256, rng() % 256, rng() % 256);
        for (Control s : {a, b}) {
            set_pen_mix_mode(s, R2_COPYPEN);
            set_pen_color(s, rgb(20, 40, 60));
            draw_rectangle(s, true, 0, 0, width, 60);
            set_pen_mix_mode(s, R2_XORPEN);
            set_font(s, f.face, f.points, f.attrs);
            set_text_color(s, colour);
            set_pen_pos(s, x, y);
        }
        draw_text(a, text);
        test::use_glyph_text(false);
        draw_text(b, text);
        test::use_glyph_text(true);
        ASSERT_EQ(snapshot(a), snapshot(b)) << "round " << round << " \"" << text << "\" " << f.face << " "
                                            << f.points << " " << f.attrs;
    }
}

// The drawing area writes thousands of labels at every repaint, fast only
// while the program's own face at the sizes it writes is copied from
// rendered glyphs; a face that is not of fixed pitch, or a decorated one, is
// laid out by the toolkit.
TEST_F(Drawing, TheProgramsTextFaceIsCopiedFromRenderedGlyphs) {
    struct Case {
        const char* face;
        int points, attrs;
        bool fromGlyphs;
    };
    const Case cases[] = {
        {"Anka/coder", 14, 0, true},   // labels of the drawing area, the strips
        {"Anka/coder", 12, 0, true},   // the first paint, the machine type
        {"Anka/coder", 20, 0, true},   // the run window
        {"Anka/coder", 30, 0, true},   // the long-path notice, the run window
        {"Anka/coder", 14, 4, false},  // underlined
        {"DejaVu Sans", 12, 0, false}, // proportional
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.face << " " << c.points << " " << c.attrs);
        const Control s = create(Kind::Pixmap, "", 0, 0, 0, 200, 40);
        set_font(s, c.face, c.points, c.attrs);
        EXPECT_EQ(test::text_from_glyphs(s), c.fromGlyphs);
    }
}

TEST_F(Drawing, FloodFillStopsAtTheBorderColour) {
    const Colour black = rgb(0, 0, 0);
    set_pen_color(pix, black);
    draw_rectangle(pix, false, 5, 5, 20, 15);          // a closed frame
    draw_line(pix, 10, 7, 10, 12);                     // a black mark inside
    set_pen_color(pix, rgb(224, 224, 224));
    flood_fill(pix, 1, 1, black);
    EXPECT_EQ(get_pixel(pix, 0, 0), rgb(224, 224, 224));
    EXPECT_EQ(get_pixel(pix, 39, 29), rgb(224, 224, 224));
    EXPECT_EQ(get_pixel(pix, 6, 6), kBack);             // inside the frame: untouched
    EXPECT_EQ(get_pixel(pix, 5, 5), black);
    // Filling inside reaches around the mark but not through the frame.
    set_pen_color(pix, rgb(0, 0, 200));
    flood_fill(pix, 6, 6, black);
    EXPECT_EQ(get_pixel(pix, 12, 10), rgb(0, 0, 200));
    EXPECT_EQ(get_pixel(pix, 10, 9), black);
    EXPECT_EQ(get_pixel(pix, 2, 2), rgb(224, 224, 224));
    // Starting on the border colour fills nothing.
    flood_fill(pix, 5, 5, black);
    EXPECT_EQ(get_pixel(pix, 5, 5), black);
}

TEST_F(Drawing, FloodFillOfALargeAreaDoesNotRecurse) {
    // A maze of one-pixel corridors would overflow a recursive fill; a serpentine
    // of walls makes the fill run through every row.
    Control big = create(Kind::Pixmap, "", 0, 0, 0, 1700, 825);
    set_pen_color(big, rgb(50, 50, 50));
    draw_rectangle(big, true, 0, 0, 1700, 825);
    set_pen_color(big, rgb(0, 0, 0));
    for (int y = 1; y < 825; y += 2) {
        if (y % 4 == 1) draw_line(big, 0, y, 1699, y);
        else draw_line(big, 1, y, 1700, y);
    }
    set_pen_color(big, rgb(9, 9, 9));
    flood_fill(big, 850, 0, rgb(0, 0, 0));
    EXPECT_EQ(get_pixel(big, 0, 0), rgb(9, 9, 9));
    EXPECT_EQ(get_pixel(big, 1699, 824), rgb(9, 9, 9));
    EXPECT_EQ(get_pixel(big, 1699, 1), rgb(9, 9, 9));   // the gap at the right
    EXPECT_EQ(get_pixel(big, 0, 3), rgb(9, 9, 9));      // the gap at the left
    EXPECT_EQ(get_pixel(big, 5, 1), rgb(0, 0, 0));
}

TEST_F(Drawing, CopyPixmapCopiesTheWholeSourceClipped) {
    Control src = create(Kind::Pixmap, "", 0, 0, 0, 10, 10);
    set_pen_color(src, rgb(0, 200, 0));
    draw_rectangle(src, true, 0, 0, 10, 10);
    set_pen_mix_mode(pix, R2_XORPEN);  // the copy ignores the mix mode
    copy_pixmap(pix, 35, -3, src);
    EXPECT_EQ(get_pixel(pix, 35, 0), rgb(0, 200, 0));
    EXPECT_EQ(get_pixel(pix, 39, 6), rgb(0, 200, 0));
    EXPECT_EQ(get_pixel(pix, 34, 0), kBack);
    EXPECT_EQ(get_pixel(pix, 35, 7), kBack);
    EXPECT_EQ(painted(pix).size(), 5u * 7u);
}

TEST_F(Drawing, BitmapsHoldTheirPixelsAndSkipTheTransparentColour) {
    std::vector<Colour> px = {rgb(1, 2, 3), rgb(255, 0, 255), rgb(4, 5, 6), rgb(7, 8, 9), rgb(10, 11, 12), rgb(13, 14, 15)};
    Control bm = create_bitmap(3, 2, px);
    int w, h;
    bitmap_size(bm, w, h);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(get_pixel(bm, 2, 1), rgb(13, 14, 15));
    draw_bitmap(pix, 0, 0, bm);
    EXPECT_EQ(get_pixel(pix, 0, 0), rgb(1, 2, 3));
    EXPECT_EQ(get_pixel(pix, 1, 0), kBack);
    // A pixmap given a bitmap holds it and takes its size.
    Control holder = create(Kind::Pixmap, "", 0, 0, 0, 0, 0);
    set_bitmap(holder, bm);
    surface_size(holder, w, h);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(get_pixel(holder, 1, 1), rgb(10, 11, 12));
}

// A pixmap that takes a whole copy, or is given a bitmap, keeps those pixels
// whichever of the two is drawn into afterwards.
TEST_F(Drawing, CopiesKeepTheirPixelsWhenEitherSideIsDrawnIntoLater) {
    const Colour green = rgb(0, 200, 0), blue = rgb(0, 0, 200);
    const std::vector<Colour> picture(size_t(40) * 30, green);
    struct Case { const char* name; bool drawSource; };
    for (Case c : {Case{"source drawn", true}, Case{"copy drawn", false}}) {
        for (bool byBitmap : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (byBitmap ? ", set_bitmap" : ", copy_pixmap"));
            Control source = create_bitmap(40, 30, picture);
            Control copy = create(Kind::Pixmap, "", 0, 0, 0, 40, 30);
            if (byBitmap) set_bitmap(copy, source);
            else copy_pixmap(copy, 0, 0, source);
            Control drawn = c.drawSource ? source : copy, kept = c.drawSource ? copy : source;
            set_pen_color(drawn, blue);
            draw_rectangle(drawn, true, 0, 0, 10, 10);
            EXPECT_EQ(get_pixel(drawn, 5, 5), blue);
            EXPECT_EQ(get_pixel(kept, 5, 5), green);
            EXPECT_EQ(snapshot(kept), picture);
        }
    }
}

// A freed bitmap is gone; a pixmap that took its pixels keeps them, and
// freeing anything that is not a bitmap leaves it alone.
TEST_F(Drawing, AFreedBitmapIsGoneAndWhatTookItsPixelsKeepsThem) {
    const Colour green = rgb(0, 200, 0);
    const std::vector<Colour> picture(size_t(40) * 30, green);
    Control bitmap = create_bitmap(40, 30, picture);
    Control holder = create(Kind::Pixmap, "", 0, 0, 0, 40, 30);
    copy_pixmap(holder, 0, 0, bitmap);
    free_bitmap(bitmap);
    EXPECT_FALSE(exists(bitmap));
    EXPECT_EQ(snapshot(holder), picture);
    free_bitmap(holder);
    EXPECT_TRUE(exists(holder));
    set_pen_color(holder, kRed);
    draw_rectangle(holder, true, 0, 0, 10, 10);
    EXPECT_EQ(get_pixel(holder, 5, 5), kRed);
    EXPECT_EQ(get_pixel(holder, 20, 20), green);
}

// A window's image is made when it is first drawn into: what was drawn while
// it was hidden is on the screen when it opens, and a window nothing has drawn
// into shows the background it was given, on the screen and to get_pixel.
TEST_F(Drawing, WindowsShowWhatWasDrawnBeforeTheyOpenedAndTheirBackgroundElsewhere) {
    const Colour blue = rgb(0, 0, 200), green = rgb(0, 160, 0);
    Control drawnWin = create(Kind::Window, "", 0, 0, 0, 120, 80, WS_POPUP);
    Control blankWin = create(Kind::Window, "", 0, 200, 0, 120, 80, WS_POPUP);
    set_background(drawnWin, blue);
    set_background(blankWin, green);
    set_pen_color(drawnWin, kRed);
    draw_rectangle(drawnWin, true, 10, 20, 30, 40);
    EXPECT_EQ(get_pixel(blankWin, 119, 79), green);
    open_window(drawnWin, 0);
    open_window(blankWin, 0);
    do_events();
    int w = 0, h = 0;
    std::vector<Colour> shown = test::grab(drawnWin, w, h);
    ASSERT_EQ(w, 120);
    ASSERT_EQ(h, 80);
    for (auto [x, y, colour] : {std::tuple{10, 20, kRed}, {29, 39, kRed}, {30, 39, blue}, {0, 0, blue},
                                {119, 79, blue}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        EXPECT_EQ(shown[size_t(y) * w + x], colour);
        EXPECT_EQ(get_pixel(drawnWin, x, y), colour);
    }
    shown = test::grab(blankWin, w, h);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), green), long(w) * h);
    EXPECT_EQ(get_pixel(blankWin, 0, 0), green);
}

TEST_F(Drawing, PixelsOutsideTheSurfaceAreInvalid) {
    EXPECT_EQ(get_pixel(pix, -1, 0), -1);
    EXPECT_EQ(get_pixel(pix, 40, 0), -1);
    EXPECT_EQ(get_pixel(0, 0, 0), -1);
}

TEST_F(Drawing, WindowsDrawIntoTheirClientArea) {
    // A bordered child window's surface is its client area, inside the border.
    Control win = create(Kind::Window, "w", 0, 0, 0, 300, 200, WS_POPUP);
    Control area = create(Kind::ChildWindow, "", win, 5, 5, 100, 50, WS_CHILD | WS_BORDER);
    int w, h;
    surface_size(area, w, h);
    EXPECT_EQ(w, 98);
    EXPECT_EQ(h, 48);
    set_pen_color(area, kRed);
    draw_line(area, 0, 0, 10, 0);
    EXPECT_EQ(get_pixel(area, 0, 0), kRed);
    EXPECT_TRUE(save_png(area, ::testing::TempDir() + "/area.png"));
}

}  // namespace
