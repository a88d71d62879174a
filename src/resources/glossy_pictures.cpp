// Places 78, 80 and 81: the glossy EXIT, CLOSE and CLEAR BUFFER faces. A
// one-pixel black frame with lighter corners around a face split at
// mid-height: a greyish sheen above, the button's colour below, every row
// lightest at its middle column and darkening evenly towards both sides.
#include "resources/glossy_pictures.h"

#include "resources/picture_text.h"
#include "resources/shapes.h"

#include <algorithm>
#include <cmath>

namespace resources {
namespace {

const Colour kBlack = hex(0x000000);
const Colour kWhite = hex(0xFFFFFF);

struct Gloss {
    int w, h;
    Colour topCorner, bottomCorner;
    Stops sides;   // by row, at the face's outer columns
    Stops middle;  // by row, at the middle column
    int flatRows;  // rows under the top frame of one colour across
    int faceX0 = 1;  // the face's outermost column (inside any light edge)
};

Canvas glossy_face(const Gloss& g) {
    Canvas c = make_canvas(g.w, g.h, kBlack);
    const double mid = (g.w - 1) / 2.0, half = mid - g.faceX0;
    for (int y = 1; y <= g.h - 2; ++y) {
        const Colour side = colour_at(g.sides, y), centre = colour_at(g.middle, y);
        for (int x = 1; x <= g.w - 2; ++x)
            put(c, x, y, y <= g.flatRows ? side : mix(centre, side, std::abs(x - mid) / half));
    }
    put(c, 0, 0, g.topCorner);
    put(c, g.w - 1, 0, g.topCorner);
    put(c, 0, g.h - 1, g.bottomCorner);
    put(c, g.w - 1, g.h - 1, g.bottomCorner);
    return c;
}

Canvas exit_picture() {
    Canvas c = glossy_face({101, 35, hex(0x1E1E1E), hex(0x0D0909),
                            {{1, hex(0x9A9393)}, {16, hex(0x9D4343)}, {17, hex(0x912020)},
                             {18, hex(0x890101)}, {33, hex(0xF10101)}},
                            {{1, hex(0x9A9393)}, {16, hex(0xB04F4F)}, {17, hex(0xA82F2F)},
                             {18, hex(0xA21212)}, {33, hex(0xF72121)}},
                            1});
    // The X: two hard-edged bars across columns and rows 7-26, each a
    // yellow centre line two pixels wide between red sides inside a white
    // outline; at each end the centre line is closed by two red pixels and
    // capped by two white ones.
    const auto bar = [&](auto across, auto along) {
        for (int y = 7; y <= 26; ++y)
            for (int x = 7; x <= 26; ++x) {
                const int a = across(x, y), end = std::min(along(x, y) + 19, 19 - along(x, y));
                if (a < -2 || a > 3) continue;
                Colour col = kWhite;
                if (a == 0 || a == 1)
                    col = end <= 1 ? kWhite : end <= 3 ? hex(0xFF0000) : hex(0xFFFF00);
                else if (a == -1 || a == 2)
                    col = end <= 1 ? kWhite : hex(0xFF0000);
                put(c, x, y, col);
            }
    };
    bar([](int x, int y) { return x - y; }, [](int x, int y) { return x + y - 33; });
    bar([](int x, int y) { return x + y - 33; }, [](int x, int y) { return x - y; });
    // "EXIT": E 7 wide, X 8, I one stroke, T 8, three pixels apart.
    hard_letter(c, 'E', 50, 12, 7, 11, kWhite);
    hard_letter(c, 'X', 60, 12, 8, 11, kWhite);
    vline(c, 71, 12, 22, kWhite);
    hard_letter(c, 'T', 75, 12, 8, 11, kWhite);
    return c;
}

Canvas clear_buffer_picture() {
    Canvas c = glossy_face({101, 35, hex(0x121212), kBlack,
                            {{1, hex(0x8E8E85)}, {2, hex(0x8E8E85)}, {16, hex(0x8B8A3D)},
                             {17, hex(0x7C7B1E)}, {18, hex(0x706F02)}, {33, hex(0xD8D604)}},
                            {{1, hex(0x8E8E85)}, {2, hex(0x8E8E85)}, {16, hex(0xA1A04D)},
                             {17, hex(0x949332)}, {18, hex(0x8E8D1A)}, {33, hex(0xF5F321)}},
                            2});
    // The waste bin: an upright cylinder shaded in stripes, its open top
    // dark at the left and light at the right, a green rim under its foot.
    const Stops body{{7, hex(0xEAB950)}, {9, hex(0xE9BD5D)}, {12, hex(0xC4963C)},
                     {15, hex(0x8F6B33)}, {19, hex(0x421E08)}};
    for (int x = 7; x <= 19; ++x) vline(c, x, 12, 26, colour_at(body, x));
    vline(c, 20, 10, 26, hex(0x124C1D));
    for (int y = 9; y <= 13; ++y)
        for (int x = 8; x <= 19; ++x)
            if (std::hypot((x - 13.5) / 6.5, (y - 11.0) / 2.5) <= 1.0)
                put(c, x, y, x < 14 ? (y < 11 ? hex(0x382101) : hex(0x462B04))
                                    : (y < 11 ? hex(0xD5AC54) : hex(0xE8B148)));
    for (int x = 8; x <= 19; ++x) put(c, x, 27, mix(hex(0x71AC14), hex(0x78B418), (x - 8) / 11.0));
    // "CLEAR" over "BUFFER": 9-pixel capitals, 6 wide (the A 7).
    const int clear[5] = {42, 50, 58, 66, 74};
    const char* word = "CLEAR";
    for (int i = 0; i < 5; ++i) hard_letter(c, word[i], clear[i], 6, word[i] == 'A' ? 7 : 6, 9, kWhite);
    const char* buffer = "BUFFER";
    for (int i = 0; i < 6; ++i) hard_letter(c, buffer[i], 39 + 8 * i, 20, 6, 9, kWhite);
    return c;
}

Canvas close_picture() {
    Canvas c = glossy_face({113, 41, hex(0x2A261E), hex(0x110C06),
                            {{2, hex(0xB7ADA8)}, {4, hex(0xB7ADA8)}, {19, hex(0xB9815C)},
                             {20, hex(0xAB6334)}, {21, hex(0x9F4B11)}, {38, hex(0xF46302)}},
                            {{2, hex(0xB7ADA8)}, {4, hex(0xB7ADA8)}, {19, hex(0xD08656)},
                             {20, hex(0xC86A2B)}, {21, hex(0xC8560B)}, {38, hex(0xF46302)}},
                            4, 2});
    // The inner light edge just inside the frame.
    hline(c, 1, 111, 1, hex(0xD5D1CF));
    put(c, 1, 1, hex(0xF7F0EB));
    put(c, 111, 1, hex(0xF7F0EB));
    hline(c, 1, 111, 39, hex(0xFF7401));
    put(c, 1, 39, hex(0xFF8502));
    put(c, 111, 39, hex(0xFF8502));
    for (int y = 2; y <= 38; ++y) {
        const Colour tint = mix(pixel(c, 2, y), hex(0xFFFFFF), 0.25);
        put(c, 1, y, y < 20 ? mix(hex(0xCFC3BC), tint, 0.5) : mix(tint, hex(0xFF7401), (y - 20) / 18.0));
        put(c, 111, y, pixel(c, 1, y));
    }
    // The tick: a short arm down to the low point, a long arm up, a shadow
    // on the face below and right of it, rims outside its outline.
    const std::vector<Point> tick{{13, 19}, {17.5, 28.5}, {36.5, 11.5}};
    smooth_polyline(c, {{15, 21}, {19.5, 30.5}, {38.5, 13.5}}, 6.0, hex(0xD85B08));
    smooth_polyline(c, tick, 8.5, hex(0xCCA58C));
    smooth_polyline(c, {{13.8, 19.8}, {18.3, 29.3}, {37.3, 12.3}}, 7.0, hex(0xD5380B));
    smooth_polyline(c, tick, 6.5, hex(0x4A2A10));
    smooth_polyline(c, tick, 4.5, hex(0x98F201));
    smooth_polyline(c, {{13.3, 18.3}, {17.5, 27.2}, {36, 10.8}}, 1.5, hex(0xD6EBD6));
    smooth_polyline(c, {{14.2, 20.6}, {17.8, 29.4}, {37, 12.6}}, 1.2, hex(0x1AA600));
    // "CLOSE": white two-pixel strokes, 7 wide (the L 6), 2 apart; the
    // strokes' centre lines half a pixel inside each letter's box.
    const int at[5] = {52, 61, 69, 78, 87};
    const char* word = "CLOSE";
    for (int i = 0; i < 5; ++i) {
        const int w = word[i] == 'L' ? 6 : 7;
        draw_smooth_text(c, {std::string_view(word + i, 1), 0, 2.0}, at[i] + 0.5, 15.5, (w - 2) / 4.0,
                         8.0 / 9, hex(0xFEFEFE));
    }
    return c;
}

}  // namespace

Canvas compose_glossy_picture(int place) {
    switch (place) {
        case 78: return exit_picture();
        case 80: return close_picture();
        case 81: return clear_buffer_picture();
        default: return {};
    }
}

}  // namespace resources
