// Places 42 and 43: the faces of the two block-calculator buttons, PLATES
// and 2D/3D GRID, on a dark glossy face (a light grey band over a dark navy
// band) with white lettering.
#include "resources/calculator_pictures.h"

#include "resources/lettering.h"
#include "resources/tool_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace resources {
namespace {

const Colour kBlack = hex(0x000000);
const Colour kWhite = hex(0xFFFFFF);

// The face's colour stops by row: at the ends (x 6), at x 60 and 100, and
// in the middle (x 80).
struct GlossRows {
    Stops ends, near, middle;
};
const GlossRows& gloss_rows() {
    static const GlossRows rows = [] {
        struct Row { int y; unsigned e, n, m; };
        const Row table[] = {
            {3, 0xAAAAAA, 0xA8B3B7, 0xA8B3B8},  {4, 0xA5A5A6, 0xA1AEB3, 0xA1AFB5},
            {5, 0xA5A5A6, 0xA1AEB3, 0xA1AFB5},  {6, 0x9DA1A3, 0x9BAAB0, 0x9BACB3},
            {8, 0x8F979B, 0x8FA3AB, 0x8FA3AC},  {10, 0x818D93, 0x819BA6, 0x819DAA},
            {12, 0x74838B, 0x7494A2, 0x7497A7}, {16, 0x607782, 0x5F8DA4, 0x5F91AB},
            {17, 0x536D7A, 0x5285A0, 0x528AA7}, {18, 0x395768, 0x397392, 0x39799B},
            {19, 0x122C3C, 0x124561, 0x124A69}, {20, 0x00192A, 0x00324E, 0x003655},
            {23, 0x011A2D, 0x003554, 0x00395C}, {24, 0x011B30, 0x003758, 0x003C60},
            {26, 0x041F38, 0x063D63, 0x06436C}, {28, 0x0B2743, 0x0F4872, 0x0F4C7A},
            {30, 0x153354, 0x1F5785, 0x1F5C8C}, {31, 0x28466C, 0x386E9E, 0x3872A6},
            {32, 0x34537C, 0x477CAE, 0x4780B5}, {33, 0x55779D, 0x59BBD7, 0x4ED5E0},
        };
        GlossRows r;
        for (const Row& row : table) {
            r.ends.push_back({row.y, hex(row.e)});
            r.near.push_back({row.y, hex(row.n)});
            r.middle.push_back({row.y, hex(row.m)});
        }
        return r;
    }();
    return rows;
}

// The face at (x, y), x 3-156, y 3-33: symmetric about x 80, flat near the
// middle, falling off evenly to the ends; the outermost two columns on each
// side shade on towards the bevel.
Colour gloss(int x, int y) {
    const GlossRows& rows = gloss_rows();
    const int d = std::min(std::abs(x - 80), 74);
    Colour colour = d <= 20 ? mix(colour_at(rows.middle, y), colour_at(rows.near, y), d / 20.0)
                            : mix(colour_at(rows.near, y), colour_at(rows.ends, y), (d - 20) / 54.0);
    const int edge = std::min(x - 3, 156 - x);  // 0 or 1 on the outermost two
    if (edge < 2) {
        const double k = edge == 0 ? 0.4 : 0.2;
        colour = mix(colour, y <= 18 ? hex(0x8C8C8C) : kBlack, k);
    }
    return colour;
}

Colour bilinear(Colour tl, Colour tr, Colour bl, Colour br, double u, double v) {
    return mix(mix(tl, tr, u), mix(bl, br, u), v);
}

// The sheets' fill: the bilinear blend of the four inner corners, bent so
// that it passes exactly through `centre` at (u0, v0) (u, v 0..1 across
// and down); the bend fades out towards the four sides.
Colour bent_bilinear(const Colour corners[4], Colour centre, double u0, double v0, double u,
                     double v) {
    const auto channel = [&](int (*of)(Colour)) {
        const auto plain = [&](double a, double b) {
            const double top = of(corners[0]) + (of(corners[1]) - of(corners[0])) * a;
            const double bottom = of(corners[2]) + (of(corners[3]) - of(corners[2])) * a;
            return top + (bottom - top) * b;
        };
        const double bend = u * (1 - u) * v * (1 - v) / (u0 * (1 - u0) * v0 * (1 - v0));
        const double value = plain(u, v) + (of(centre) - plain(u0, v0)) * bend;
        return std::clamp(static_cast<int>(std::lround(value)), 0, 255);
    };
    return platform::rgb(channel(platform::red_of), channel(platform::green_of),
                         channel(platform::blue_of));
}

// The white lettering of the glossy faces: faint rows over the letters'
// tops and under the S; its slash reaches a row further up and down.
void glossy_lettering(Canvas& c, std::string_view text) {
    static const GlyphTable glyphs = [] {
        GlyphTable t = plain_capitals();
        const GlyphText slash[] = {{'/', "0,9.6 4,-0.6"}};
        enter_glyphs(t, slash);
        return t;
    }();
    LetterFace face = button_lettering();
    face.glyphs = &glyphs;
    face.above = face.below = 0.14;
    face.curvedBottoms = "S";
    draw_lettering(c, text, tool_first_cell(static_cast<int>(text.size())), 13, face, kWhite);
}

}  // namespace

Canvas glossy_face() {
    Canvas c = make_canvas(160, 36, kWhite);
    for (int y = 3; y <= 33; ++y)
        for (int x = 3; x <= 156; ++x) put(c, x, y, gloss(x, y));
    const Stops bevel{{3, hex(0x9E9E9E)},  {4, hex(0xB6B6B6)},  {5, hex(0xB6B6B6)},
                      {8, hex(0xAAAAAA)},  {12, hex(0x8E9698)}, {16, hex(0x7B848A)},
                      {18, hex(0x5A666F)}, {19, hex(0x38424B)}, {20, hex(0x28323B)},
                      {21, hex(0x27313C)}, {23, hex(0x27313C)}, {28, hex(0x283346)},
                      {31, hex(0x323D56)}, {32, hex(0x323D56)}, {33, hex(0x212838)}};
    fill_column(c, 2, 3, 33, bevel);
    fill_column(c, 157, 3, 33, bevel);
    // The top highlight.
    for (int x = 4; x <= 155; ++x)
        put(c, x, 2, x <= 82 ? hex(0xC4C4C4) : x <= 87 ? hex(0xC5C5C5) : hex(0xC6C6C6));
    put(c, 4, 2, hex(0xBFBFBF));
    for (int x : {3, 156}) put(c, x, 2, hex(0xA2A2A2));
    for (int x : {2, 157}) put(c, x, 2, hex(0x797970));
    // The frame with its rounded corners.
    hline(c, 1, 158, 1, hex(0x333333));
    vline(c, 1, 1, 34, hex(0x333333));
    vline(c, 158, 1, 34, hex(0x333333));
    hline(c, 1, 158, 34, kBlack);
    for (int x : {1, 158})
        for (int y : {1, 34}) put(c, x, y, kWhite);
    const auto mirrored = [&](int x, int y, unsigned rrggbb) {
        put(c, x, y, hex(rrggbb));
        put(c, 159 - x, y, hex(rrggbb));
    };
    mirrored(2, 1, 0x525252);
    mirrored(3, 1, 0x3A3A3A);
    mirrored(1, 2, 0x515151);
    mirrored(1, 3, 0x383838);
    mirrored(2, 34, 0x1D1D1D);
    mirrored(3, 34, 0x060606);
    put(c, 1, 33, hex(0x1E1E1E));
    put(c, 158, 33, hex(0x1D1D1D));
    return c;
}

Canvas plates_picture() {
    Canvas c = glossy_face();
    // One diagonal gradient under all five sheets, through its colour at
    // the centre (24, 17).
    const Colour corners[4] = {hex(0x86BCC8), hex(0xC5DEE5), hex(0xC2DDE4), hex(0xFEFEFE)};
    for (int y = 6; y <= 29; ++y)
        for (int x = 12; x <= 37; ++x)
            put(c, x, y, bent_bilinear(corners, hex(0xC0DCE3), 12 / 25.0, 11 / 23.0, (x - 12) / 25.0,
                                       (y - 6) / 23.0));
    const int lines[] = {5, 12, 18, 24, 27, 30};
    for (int y : lines) hline(c, 12, 37, y, kBlack);
    for (int y = 6; y <= 29; ++y) {
        bool cut = y == 12 || y == 18 || y == 24 || y == 27;
        if (cut) {
            put(c, 11, y, hex(0xD9D7D7));
            continue;
        }
        put(c, 11, y, kBlack);
        put(c, 38, y, kBlack);
    }
    put(c, 11, 5, hex(0xD9D7D7));
    glossy_lettering(c, "PLATES");
    return c;
}

Canvas grid2d3d_picture() {
    Canvas c = glossy_face();
    const auto fill = [](int x, int y) {
        return bilinear(hex(0xBDC9FC), hex(0x889EFC), hex(0xA7B8FC), hex(0x6985FC), (x - 13) / 22.0,
                        (y - 10) / 14.0);
    };
    for (int y = 10; y <= 24; ++y)
        for (int x = 13; x <= 35; ++x) put(c, x, y, fill(x, y));
    // The division into four cells, each line the fill at half brightness,
    // running evenly between the halves of the fill at its two ends.
    for (int y = 10; y <= 24; ++y) put(c, 24, y, mix(hex(0x51597E), hex(0x444F7E), (y - 10) / 14.0));
    for (int x = 13; x <= 35; ++x) put(c, x, 17, mix(hex(0x59607E), hex(0x3B487E), (x - 13) / 22.0));
    put(c, 24, 17, hex(0x252A3F));
    hline(c, 12, 34, 9, kBlack);
    vline(c, 12, 9, 23, kBlack);
    vline(c, 36, 11, 25, kBlack);
    hline(c, 14, 36, 25, kBlack);
    square_marker(c, 34, 8, 4, kBlack, kWhite);
    square_marker(c, 11, 23, 4, kBlack, kWhite);
    glossy_lettering(c, "2D/3D GRID");
    return c;
}

}  // namespace resources
