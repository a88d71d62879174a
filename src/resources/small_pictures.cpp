// Places 64 to 77: the wide DISTANCE face and the small icons (a cross, a
// gear, an undo sign, RUN, JOG, six arrows, STOP and ON), which no control
// shows.
#include "resources/small_pictures.h"

#include "resources/lettering.h"
#include "resources/picture_text.h"
#include "resources/shapes.h"
#include "resources/xpm.h"

#include <cmath>
#include <numbers>

namespace resources {
namespace {

const Colour kBlack = hex(0x000000);
const Colour kBlue = hex(0x0000C0);
const Colour kYellow = hex(0xFFFF00);
const Colour kGrey = hex(0xC0C0C0);

// Place 64 is 140 x 40. The make_canvas ground shows only on the one-pixel rim, because the row
// shading covers x 1-138 and y 1-38. The four corner pixels are then lightened.
Canvas distance_wide() {
    Canvas c = make_canvas(140, 40, hex(0x8090B0));
    fill_rows(c, 1, 138, 1, 38, {{1, hex(0xFFFFFF)}, {18, hex(0xE4E4EC)}, {30, hex(0xCBCCDA)}});
    for (int x : {0, 139})
        for (int y : {0, 39}) put(c, x, y, hex(0xF0F0F0));
    // Rules at rows 8 and 31 over x 8-30, a stem at x 19 over rows 10-29 between them, and square
    // markers near the rules' ends.
    hline(c, 8, 30, 8, kBlack);
    hline(c, 8, 30, 31, kBlack);
    vline(c, 19, 10, 29, kBlack);
    square_marker(c, 6, 7, 4, kBlack, kYellow);
    square_marker(c, 29, 30, 4, kBlack, kYellow);
    draw_lettering(c, "DISTANCE", 60, 15, button_lettering(), hex(0x0000FF));
    return c;
}

Canvas cross_icon() {
    // The transparent ground matters because store_picture gives place 65, this icon's place, the
    // transparent colour when writing it out.
    Canvas c = make_canvas(24, 24, xpmTransparentColour);
    smooth_line(c, {4, 4}, {19, 19}, 4.0, kBlack);
    smooth_line(c, {19, 4}, {4, 19}, 4.0, kBlack);
    crisp_line(c, 4, 4, 19, 19, hex(0xA02828));
    crisp_line(c, 19, 4, 4, 19, hex(0xA02828));
    // No blends: every pixel is the ground, the outline or the cross.
    for (Colour& p : c.pixels)
        if (p != xpmTransparentColour && p != hex(0xA02828)) p = kBlack;
    return c;
}

// The gear is a radius-10 disc plus eight teeth, each a capsule from radius 10 to 13 on a ray
// every 45 degrees; for k = 2 the tooth runs from (16.5, 26.5) to (16.5, 29.5).
Canvas gear_icon() {
    Canvas c = make_canvas(34, 34, kGrey);
    hline(c, 0, 33, 33, hex(0xFFFFFF));
    vline(c, 33, 0, 33, hex(0xFFFFFF));
    Mask gear = make_mask(c);
    mask_disc(gear, {16.5, 16.5}, 10);
    for (int k = 0; k < 8; ++k) {
        const double a = k * std::numbers::pi / 4;
        mask_capsule(gear, {16.5 + 10 * std::cos(a), 16.5 + 10 * std::sin(a)},
                     {16.5 + 13 * std::cos(a), 16.5 + 13 * std::sin(a)}, 1.6);
    }
    fill_mask(c, gear, flat(hex(0xC0B040)));
    outline_mask(c, gear, kBlack);
    // Drawn after the outline, the framed bar covers both the gear's fill and its outline where it
    // crosses them.
    fill_rect(c, 14, 8, 19, 25, hex(0x808080));
    frame_rect(c, 14, 8, 19, 25, kBlack);
    return c;
}

Canvas undo_icon() {
    Canvas c = make_canvas(32, 32, kGrey);
    hline(c, 0, 31, 0, kBlack);
    vline(c, 31, 0, 31, kBlack);
    hline(c, 0, 30, 31, hex(0x808080));
    vline(c, 0, 1, 31, hex(0x808080));
    crisp_polyline(c, ellipse_arc_points({16, 12}, 8, 8, 0, 360, 32), kYellow);
    crisp_polyline(c, ellipse_arc_points({16, 12}, 5, 5, 20, 200, 16), kBlue);
    crisp_polygon(c, {{8, 13}, {14, 13}, {11, 17}}, flat(kBlue), kBlue);
    crisp_line(c, 22, 18, 25, 21, kYellow);
    hard_letter(c, 'U', 6, 23, 4, 6, kBlue);
    hard_letter(c, 'N', 11, 23, 4, 6, kBlue);
    hard_letter(c, 'D', 16, 23, 4, 6, kBlue);
    hard_letter(c, 'O', 21, 23, 4, 6, kBlue);
    return c;
}

Canvas run_icon() {
    Canvas c = make_canvas(60, 34, hex(0xE0E040));
    const Colour red = hex(0xE00000);
    frame_rect(c, 0, 0, 59, 33, red);
    frame_rect(c, 1, 1, 58, 32, red);
    for (int y : {6, 8, 25, 27}) hline(c, 6, 53, y, red);
    for (int i = 0; i < 3; ++i) {
        // Each letter is drawn twice, one column apart, which thickens its strokes sideways;
        // letters start 12 columns apart, at x 14, 26 and 38.
        hard_letter(c, "RUN"[i], 14 + 12 * i, 11, 8, 11, red);
        hard_letter(c, "RUN"[i], 15 + 12 * i, 11, 8, 11, red);
    }
    return c;
}

Canvas jog_icon() {
    Canvas c = make_canvas(56, 42, kGrey);
    fill_rect(c, 14, 13, 41, 28, hex(0xC8F0C8));
    hline(c, 14, 41, 13, hex(0xFFFFFF));
    vline(c, 14, 13, 28, hex(0xFFFFFF));
    hline(c, 14, 41, 28, hex(0x608060));
    vline(c, 41, 13, 28, hex(0x608060));
    for (int i = 0; i < 3; ++i) hard_letter(c, "JOG"[i], 18 + 7 * i, 16, 5, 9, kBlue);
    // Each triangle has its tip at a canvas edge: up, down, left and right. The 20.5 tips fall
    // midway between the side arrows' base ends at rows 15 and 26.
    const std::vector<std::vector<Point>> arrows{{{28, 1}, {23, 7}, {33, 7}},
                                                 {{28, 40}, {23, 34}, {33, 34}},
                                                 {{1, 20.5}, {7, 15}, {7, 26}},
                                                 {{54, 20.5}, {48, 15}, {48, 26}}};
    for (const auto& a : arrows) crisp_polygon(c, a, flat(kYellow), kBlue);
    // Stems join each arrow's base to the panel; the up arrow's base is row 7 and the panel starts
    // at row 13, so its stem fills rows 8-12.
    vline(c, 28, 8, 12, kBlue);
    vline(c, 28, 29, 33, kBlue);
    hline(c, 8, 13, 20, kBlue);
    hline(c, 42, 47, 20, kBlue);
    return c;
}

// A yellow arrow outlined in blue, trailed by blue bars, pointing up in a
// w x h icon; turned afterwards for the other directions.
Canvas arrow_up_icon(int h, int bars) {
    // The second triangle lies one pixel inside the first and is also edged in blue, so its edge
    // adds a second blue line just inside the first.
    Canvas c = make_canvas(24, h, kGrey);
    crisp_polygon(c, {{11.5, 1}, {22, 12}, {1, 12}}, flat(kYellow), kBlue);
    crisp_polygon(c, {{11.5, 2}, {21, 12}, {2, 12}}, flat(kYellow), kBlue);
    // Bars are three rows tall with two-row gaps: with 2 bars, rows 14-16 and 19-21 of 24; with 4
    // bars, the last is rows 29-31 of 34.
    for (int i = 0; i < bars; ++i) fill_rect(c, 8, 14 + 5 * i, 15, 16 + 5 * i, kBlue);
    return c;
}

// Each pass maps (x, y) to (height - 1 - y, x), turning the picture a quarter clockwise and
// swapping width and height. The top row becomes the right column, and zero turns return a copy.
Canvas turned(const Canvas& up, int quarterTurns) {
    Canvas c = up;
    for (int t = 0; t < quarterTurns; ++t) {
        Canvas r = make_canvas(c.height, c.width, 0);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) put(r, c.height - 1 - y, x, pixel(c, x, y));
        c = r;
    }
    return c;
}

// The letter origins step 6 columns from 16 - 3n: STOP (n 4) at x 4, 10, 16 and 22; ON (n 2) at x
// 10 and 16.
Canvas disc_icon(Colour ground, Colour border, Colour disc, Colour ring, const char* word, Colour ink) {
    Canvas c = make_canvas(32, 32, ground);
    frame_rect(c, 0, 0, 31, 31, border);
    Mask m = make_mask(c);
    mask_disc(m, {15.5, 15.5}, 13.5);
    fill_mask(c, m, flat(disc));
    outline_mask(c, m, ring);
    const int n = static_cast<int>(std::string_view(word).size());
    for (int i = 0; i < n; ++i) hard_letter(c, word[i], 16 - 3 * n + 6 * i, 12, 5, 8, ink);
    return c;
}

}  // namespace

Canvas compose_small_picture(int place) {
    switch (place) {
        case 64: return distance_wide();
        case 65: return cross_icon();
        case 66: return gear_icon();
        case 67: return undo_icon();
        case 68: {
            Canvas c = run_icon();
            return c;
        }
        case 69: return jog_icon();
        // From the up arrow, 3 quarter turns point left, 1 right and 2 down; two turns keep the 24
        // x 34 size of the long arrows.
        case 70: return turned(arrow_up_icon(24, 2), 3);
        case 71: return turned(arrow_up_icon(24, 2), 1);
        case 72: return arrow_up_icon(24, 2);
        case 73: return turned(arrow_up_icon(24, 2), 2);
        case 74: return turned(arrow_up_icon(34, 4), 2);
        case 75: return arrow_up_icon(34, 4);
        case 76: {
            Canvas c = disc_icon(hex(0xBDBDBD), hex(0xF4F4F4), hex(0xDE0000), hex(0xFFFFFF), "STOP",
                                 hex(0xFFFFFF));
            // White rules at rows 10 and 21 over x 6-25 bracket the word set at row 12.
            hline(c, 6, 25, 10, hex(0xFFFFFF));
            hline(c, 6, 25, 21, hex(0xFFFFFF));
            return c;
        }
        case 77: return disc_icon(kGrey, hex(0xC0FFC0), hex(0x00C000), hex(0x006000), "ON", kYellow);
        default: return {};
    }
}

}  // namespace resources
