// Places 60 to 63: the pictures of the right-hand column, square-cornered
// faces of flat rows with an engraved line at the right edge.
#include "resources/column_pictures.h"

#include "resources/lettering.h"
#include "resources/picture_text.h"
#include "resources/row_blanks.h"
#include "resources/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace resources {
namespace {

const Colour kBlack = hex(0x000000);

void letter(Canvas& c, const char* text, int inkX, int top) {
    draw_lettering_from(c, text, inkX, top, button_lettering(), kBlack);
}

Canvas settings_picture() {
    Canvas c = column_blank(true);
    // The cog: a round body with eight teeth, two pointing up (clear of the
    // cylinder between them), two down and two to each side; the lower
    // flank of every tooth shaded orange-brown.
    const double cx = 23.5, cy = 17.5, rx = 14.6, ry = 13.3;
    const double teeth[] = {20, 60, 120, 160, 200, 240, 300, 340};
    const auto radius = [&](double x, double y) { return std::hypot((x - cx) / rx, (y - cy) / ry); };
    // A tooth: the pixels within 2.3 of its axis, on the axis's outer side.
    const auto in_tooth = [&](double x, double y) {
        for (double t : teeth) {
            const double ux = rx * std::cos(t * std::numbers::pi / 180),
                         uy = -ry * std::sin(t * std::numbers::pi / 180);
            const double len = std::hypot(ux, uy);
            const double along = ((x - cx) * ux + (y - cy) * uy) / len;
            const double across = std::abs((x - cx) * uy - (y - cy) * ux) / len;
            if (along > 0 && across <= 2.3) return true;
        }
        return false;
    };
    Mask cog = make_mask(c);
    for (int y = 5; y <= 30; ++y)
        for (int x = 9; x <= 38; ++x)
            if (radius(x, y) <= (in_tooth(x, y) ? 1.0 : 0.65)) mask_rect(cog, x, y, x, y);
    fill_mask(c, cog, [&](int x, int y) {
        const bool flank = radius(x, y) > 0.65 && (!in_mask(cog, x, y + 1) || !in_mask(cog, x, y + 2));
        return flank ? hex(0xB46410) : hex(0xFEDD75);
    });
    outline_mask(c, cog, kBlack);
    // The cylinder standing in the hub between the upper teeth: a light
    // top, a body in upright stripes from light to dark, a dark outline.
    for (int x = 21; x <= 26; ++x) vline(c, x, 9, 18, mix(hex(0xB4B4B4), hex(0x616161), (x - 21) / 5.0));
    hline(c, 21, 26, 8, hex(0xD0D0D0));
    frame_rect(c, 20, 7, 27, 19, hex(0x303030));
    letter(c, "SETINGS", 67, 12);
    return c;
}

Canvas save_dxf_picture() {
    Canvas c = column_blank();
    // The amber ball behind, lighter downward, a cream crescent at its upper left.
    smooth_disc(c, {20, 11.5}, 9.4, [](int x, int y) {
        if (std::hypot(x - 17.0, y - 8.0) < 4.0 && std::hypot(x - 19.0, y - 10.0) > 4.0) return hex(0xF0E5C5);
        return mix(hex(0xC39006), hex(0xE3A61F), std::clamp((y - 3) / 17.0, 0.0, 1.0));
    });
    // The green square, glossy over its top rows.
    Mask square = make_mask(c);
    mask_rect(square, 22, 12, 37, 27);
    fill_mask(c, square, [](int x, int y) {
        if (y <= 14 || (y <= 17 && x <= 26 - (y - 14))) return hex(0x97D697);
        if (y == 27) return hex(0xB8C8B8);
        return mix(hex(0x10A10F), hex(0x6DEA4B), (y - 15) / 11.0);
    });
    // The red triangle in front, its left flank and base edge pale.
    crisp_polygon(c, {{18, 12}, {28, 28}, {7, 28}},
                  [](int, int y) { return mix(hex(0xBC1111), hex(0xEA4848), std::clamp((y - 14) / 13.0, 0.0, 1.0)); },
                  hex(0xDC8888));
    crisp_line(c, 18, 12, 7, 28, hex(0xDE9191));
    letter(c, "SAVE DXF", 60, 11);
    return c;
}

// The warm tan ground of the SAVE CNC FILE picture, with a fine grain.
Canvas tan_ground() {
    Canvas c = make_canvas(160, 36, hex(0xCDCDCD));
    hline(c, 0, 159, 1, hex(0xF6DEBB));
    const Stops rows{{2, hex(0xC1B195)}, {30, hex(0xAB9671)}, {31, hex(0xA28E6A)}, {35, hex(0x8D7D5E)}};
    for (int y = 2; y <= 35; ++y)
        for (int x = 0; x <= 159; ++x) {
            const int grain = static_cast<int>((x * 7919u + y * 104729u) % 5) - 2;
            Colour g = colour_at(rows, y);
            put(c, x, y, platform::rgb(std::clamp(platform::red_of(g) + grain, 0, 255),
                                       std::clamp(platform::green_of(g) + grain, 0, 255),
                                       std::clamp(platform::blue_of(g) + grain, 0, 255)));
        }
    for (int y = 6; y <= 30; ++y) {
        const double k = y <= 18 ? (y - 5) / 13.0 : (31 - y) / 13.0;
        put(c, 158, y, mix(pixel(c, 157, y), hex(0x000000), 0.22 * k));
        put(c, 159, y, mix(pixel(c, 157, y), hex(0xFFFFFF), 0.3 * k));
    }
    return c;
}

Canvas save_cnc_picture() {
    Canvas c = tan_ground();
    // The sheet, its foot rolled into a scroll, a grey shade outside it.
    frame_rect(c, 9, 7, 26, 26, hex(0x9A9080));
    fill_rect(c, 8, 6, 25, 25, kBlack);
    fill_rect(c, 9, 7, 24, 24, hex(0xFFFFFF));
    for (int y = 7; y <= 24; ++y) hline(c, 9, 24, y, mix(hex(0xFFFFFF), hex(0xDBDBDB), (y - 7) / 17.0));
    const int lines[6][2] = {{9, 22}, {11, 20}, {14, 22}, {17, 18}, {19, 21}, {22, 16}};
    for (const auto& l : lines) hline(c, 11, l[1], l[0], hex(0x808080));
    Mask scroll = make_mask(c);
    mask_capsule(scroll, {7, 27.5}, {23, 27.5}, 2.6);
    fill_mask(c, scroll, flat(hex(0xE8E8E8)));
    outline_mask(c, scroll, kBlack);
    // The pencil at 45 degrees, its point on the sheet.
    Mask pencil = make_mask(c);
    mask_capsule(pencil, {30, 4}, {21, 13}, 2.4);
    fill_mask(c, pencil, [](int x, int y) {
        const int across = (x + y) - 34;  // upper side negative
        if (across <= -2) return hex(0xD19D41);
        if (across >= 2) return hex(0xBB0300);
        return hex(0xFE6114);
    });
    crisp_polygon(c, {{23, 10}, {19, 17}, {16, 17}}, flat(hex(0xF4DC4B)), hex(0x660200));
    fill_rect(c, 15, 16, 17, 18, hex(0x1A1A1A));
    letter(c, "SAVE CNC FILE", 37, 12);
    return c;
}

Canvas import_dxf_picture() {
    Canvas c = column_blank();
    // The green right triangle, dark at its apex, pale at its base.
    crisp_polygon(c, {{25, 2}, {25, 20}, {7, 20}},
                  [](int, int y) {
                      if (y == 20) return hex(0xA9C59E);
                      if (y <= 10) return mix(hex(0x2B7012), hex(0x63AA4B), (y - 2) / 8.0);
                      if (y <= 16) return mix(hex(0x63AA4B), hex(0xBDFFAC), (y - 10) / 6.0);
                      return mix(hex(0xBDFFAC), hex(0xDBFDCC), (y - 16) / 3.0);
                  },
                  hex(0x75BB75));
    vline(c, 25, 2, 20, hex(0x3D5A3A));
    hline(c, 8, 24, 20, hex(0xA9C59E));  // the base row, greyish green
    // The gold square.
    const Stops gold{{11, hex(0xE0DCC0)}, {12, hex(0xCBC393)}, {13, hex(0x6B5501)}, {16, hex(0xA78B16)},
                     {20, hex(0xFCE96F)}, {24, hex(0xFFF3C9)}, {25, hex(0xC7C295)}};
    fill_rows(c, 20, 32, 11, 25, gold);
    vline(c, 33, 11, 25, hex(0xC9A800));
    vline(c, 34, 11, 25, hex(0xCCCCCC));
    // The red ball in front, a faint row under it.
    hline(c, 17, 25, 31, hex(0xB7A9AB));
    smooth_disc(c, {21, 23.5}, 7.0, [](int, int y) {
        const Stops red{{17, hex(0x610002)}, {18, hex(0x610002)}, {22, hex(0xA13535)},
                        {25, hex(0xE07772)}, {30, hex(0xFFCCCE)}};
        return colour_at(red, y);
    });
    letter(c, "IMPORT DXF", 54, 11);
    return c;
}

}  // namespace

Canvas compose_column_picture(int place) {
    switch (place) {
        case 60: return settings_picture();
        case 61: return save_dxf_picture();
        case 62: return save_cnc_picture();
        case 63: return import_dxf_picture();
        default: return {};
    }
}

}  // namespace resources
