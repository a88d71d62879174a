// Place 82: the splash. The product name and version, the tagline and the
// web help address on a plain near-white ground, a rendered band of two
// metal letter shapes lying on a floor of light-blue tiles, and a one-line
// notice aligned to the right.
#include "resources/splash_picture.h"

#include "resources/picture_text.h"
#include "resources/shapes.h"
#include "settings/web_help.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

namespace resources {
namespace {

constexpr int kW = 741, kH = 334;
const Colour kGround = hex(0xFEFEFE);
const Colour kGrey = hex(0x434343);
constexpr int kBandTop = 187, kBandBottom = 277;

// The floor: long tiles laid slanting across the strip. Their long joints
// fall to the right, each a straight line a little steeper than the one
// above it (15 degrees at the top, 25 at the foot), 50 rows apart; their
// short joints rise to the right at 25 degrees, 165 rows apart along a
// column (150 pixels square to them).
constexpr int kLongJoints = 14;
constexpr double kLongPitch = 50.0, kShortPitch = 165.0;
const double kShortSlope = std::tan(25.0 * std::numbers::pi / 180);

struct LongJoint {
    double y0, slope;  // the joint's row at x 0, and its fall per column
};
const std::array<LongJoint, kLongJoints>& long_joints() {
    static const std::array<LongJoint, kLongJoints> joints = [] {
        std::array<LongJoint, kLongJoints> j{};
        for (int k = 0; k < kLongJoints; ++k) {
            // Numbered from the joint that crosses the strip's top-right
            // corner; its steepness follows the row at which it crosses
            // the strip's middle.
            const double mid = kBandTop - 420.0 + k * kLongPitch;
            const double t = std::clamp((mid - kBandTop) / (kBandBottom - kBandTop), 0.0, 1.0);
            const double slope = std::tan((15.0 + 10.0 * t) * std::numbers::pi / 180);
            j[k] = {mid - slope * kW / 2.0, slope};
        }
        return j;
    }();
    return joints;
}

// Where a point of the floor lies among the tiles: the tile's number and
// how far the point is from the nearest joint, in pixels.
struct FloorPlace {
    int tile;
    double joint;
};
FloorPlace floor_place(double x, double y) {
    const auto& joints = long_joints();
    int k = 0;
    while (k + 1 < kLongJoints && y >= joints[k + 1].y0 + joints[k + 1].slope * x) ++k;
    const double above = y - (joints[k].y0 + joints[k].slope * x);
    const double below =
        k + 1 < kLongJoints ? joints[k + 1].y0 + joints[k + 1].slope * x - y : 1e9;
    const double q = y + kShortSlope * x;
    const int j = static_cast<int>(std::floor(q / kShortPitch));
    const double along = q - j * kShortPitch;
    const double cosShort = std::cos(std::atan(kShortSlope));
    const double longDistance = std::min(above, below) * std::cos(std::atan(joints[k].slope));
    const double shortDistance = std::min(along, kShortPitch - along) * cosShort;
    return {2 * k + j + 1000, std::min(longDistance, shortDistance)};
}

const Colour kTileFaces[5] = {hex(0x85D1FA), hex(0x81CBF5), hex(0x82CCF8), hex(0x80C6F0),
                              hex(0x7CC3EB)};

// The tiles' faces, their bevelled edges and the darker joints between.
Colour floor_colour(int x, int y) {
    const FloorPlace f = floor_place(x, y);
    if (f.joint < 1.0) return hex(0x3D7AB3);
    if (f.joint < 2.0) return hex(0x5A95C8);
    if (f.joint < 3.0) return hex(0x72B4DB);
    return kTileFaces[f.tile % 5];
}

// The walls are polished steel that mirrors the floor in front of them:
// each tile face in its own steel blue, the joints as lighter blue
// reflections.
Colour wall_colour(int x, int y) {
    static const Colour steel[5] = {hex(0x548399), hex(0x517D93), hex(0x466C82), hex(0x4A748A),
                                    hex(0x3D6277)};
    const FloorPlace f = floor_place(x, y + 24.0);
    if (f.joint < 1.5) return hex(0x66A4C9);
    if (f.joint < 3.0) return hex(0x619DC2);
    return steel[f.tile % 5];
}

// The upper faces are brushed light grey, lit from the upper left.
Colour top_colour(int x, int y) {
    static const Stops shades{{150, hex(0xD6D8D3)}, {300, hex(0xD3D5D1)}, {450, hex(0xC1C1C0)},
                              {600, hex(0xBBBCBB)}};
    return colour_at(shades, static_cast<int>(std::lround(0.8 * x + 1.5 * (kBandBottom - y))));
}

void draw_band(Canvas& c) {
    for (int y = kBandTop; y <= kBandBottom; ++y)
        for (int x = 0; x < kW; ++x) put(c, x, y, floor_colour(x, y));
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
    fill_mask(c, left, top_colour);
    // The outer side face of the straight stroke, turned to the left and
    // towards the viewer, is flat grey.
    Mask side = make_mask(c);
    mask_polygon(side, {{72, 187}, {84, 187}, {134, 277}, {120, 277}});
    fill_mask(c, side, flat(hex(0x989A96)));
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
    fill_mask(c, right, top_colour);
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
