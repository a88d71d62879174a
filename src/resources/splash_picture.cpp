// Place 82: the splash. The product name and version, the tagline and the
// web help address on a plain near-white ground, a rendered band of two
// metal letter shapes lying on a floor of light-blue tiles, and a one-line
// notice aligned to the right.
#include "resources/third_set.h"

#include "resources/picture_text.h"
#include "resources/shapes.h"
#include "settings/web_help.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace resources {
namespace {

constexpr int kW = 741, kH = 334;
const Colour kGround = hex(0xFEFEFE);
const Colour kGrey = hex(0x434343);
constexpr int kBandTop = 187, kBandBottom = 277;

// The floor: long tiles laid slanting, their long joints falling to the
// right (steeper further down), their short joints rising to the right.
Colour floor_colour(int x, int y) {
    const double v = y - kBandTop;
    const double slope = 0.33 + 0.004 * v;  // 18 degrees at the top, 25 at the foot
    const double along = std::fmod(v - slope * x + 4000.0, 47.0);
    const double across = std::fmod(x * 0.45 + v + 4000.0, 150.0);
    const double edge = std::min({along, 47.0 - along, across * 0.5, (150.0 - across) * 0.5});
    static const Colour faces[5] = {hex(0x85D1FA), hex(0x81CBF5), hex(0x82CCF8), hex(0x80C6F0),
                                    hex(0x7CC3EB)};
    if (edge < 1.0) return hex(0x3D7AB3);
    if (edge < 2.0) return hex(0x5A95C8);
    if (edge < 3.0) return hex(0x72B4DB);
    const int tile = static_cast<int>((v - slope * x + 4000.0) / 47.0) + static_cast<int>((x * 0.45 + v + 4000.0) / 150.0);
    return faces[tile % 5];
}

// The walls mirror the floor in steel blue.
Colour wall_colour(int x, int y) {
    static const Colour walls[5] = {hex(0x548399), hex(0x517D93), hex(0x466C82), hex(0x4A748A),
                                    hex(0x3D6277)};
    const int k = ((x / 9) + (y / 7)) % 7;
    if (k == 5) return hex(0x66A4C9);
    if (k == 6) return hex(0x619DC2);
    return walls[k];
}

void draw_band(Canvas& c) {
    for (int y = kBandTop; y <= kBandBottom; ++y)
        for (int x = 0; x < kW; ++x) put(c, x, y, floor_colour(x, y));
    const Colour tops[4] = {hex(0xD6D8D3), hex(0xD3D5D1), hex(0xC1C1C0), hex(0xBBBCBB)};
    auto top_shade = [&](int x, int y) { return tops[((x / 23) + (y / 17)) % 4]; };
    // The left shape: a straight stroke from the upper left and a curved one
    // from the upper right meeting in a broad stroke at the foot; the floor
    // shows between them.
    const int wall = 16;  // rows of wall below each upper face
    Mask left = make_mask(c), leftGap = make_mask(c);
    mask_polygon(left, {{72, 187}, {150, 187}, {215, 277}, {120, 277}});
    mask_polygon(left, {{230, 187}, {330, 187}, {290, 240}, {235, 277}, {160, 277}});
    mask_polygon(leftGap, {{160, 187}, {220, 187}, {196, 225}});
    Mask leftWall = shifted(left, 0, wall);
    fill_mask(c, leftWall, wall_colour);
    // The outer side face of the straight stroke is flat grey.
    Mask side = make_mask(c);
    mask_polygon(side, {{72, 187}, {84, 187}, {134, 277}, {120, 277}});
    fill_mask(c, side, flat(hex(0x989A96)));
    fill_mask(c, left, top_shade);
    for (int y = kBandTop; y <= kBandBottom; ++y)
        for (int x = 150; x <= 230; ++x)
            if (in_mask(leftGap, x, y)) put(c, x, y, floor_colour(x, y));
    // The right shape: the broad lower curve of a letter, open to the top.
    Mask right = make_mask(c), rightWall = make_mask(c);
    for (int y = kBandTop; y <= kBandBottom; ++y)
        for (int x = 300; x <= 590; ++x) {
            const double outer = std::hypot((x - 445) / 145.0, (y - 170) / 80.0);
            const double inner = std::hypot((x - 445) / 85.0, (y - 170) / 45.0);
            if (outer <= 1.0 && inner > 1.0) mask_rect(right, x, y, x, y);
            if (outer > 1.0 && std::hypot((x - 445) / 145.0, (y - 170 - wall * 1.6) / 80.0) <= 1.0)
                mask_rect(rightWall, x, y, x, y);
        }
    fill_mask(c, rightWall, wall_colour);
    fill_mask(c, right, top_shade);
}

}  // namespace

Canvas splash_picture() {
    Canvas c = make_canvas(kW, kH, kGround);
    draw_band(c);
    // The walls run out at the band's foot: nothing of them below it.
    fill_rect(c, 0, kBandBottom + 1, kW - 1, kH - 1, kGround);
    // The title's period stands lower than the capitals' foot: it is drawn
    // on its own in the cell left free for it.
    const Colour blue = hex(0x3A88FE);
    fit_smooth_text(c, {"KELVor v3 03", 38, 5}, 90, 23, 539, 67, blue);
    smooth_disc(c, {90 + 9 * 38 + 14.0, 67.5}, 3.0, flat(blue));
    fit_smooth_text(c, {"PU FOAM CAD/CAD", 16, 2}, 229, 82, 466, 102, kGrey);
    // The web line, centred on the tagline's middle.
    const std::string_view web = settings::kWebHelpAddress;
    const int webWidth = 13 * static_cast<int>(web.size()) - 4;
    const int webX = 345 - webWidth / 2;
    fit_smooth_text(c, {web, 13, 1.6}, webX, 116, webX + webWidth - 1, 131, kGrey);
    fit_smooth_text(c, {"CAD/CAM for CNC foam cutting", 6, 1.1, true, true}, 503, 312,
                    729, 326, hex(0x000000));
    return c;
}

}  // namespace resources
