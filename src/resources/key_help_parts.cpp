// The drawing steps of the key-help sheet.
#include "resources/key_help_parts.h"

#include "resources/lettering.h"
#include "resources/picture_text.h"
#include "resources/shapes.h"

#include <algorithm>
#include <cmath>

namespace resources {
namespace {

const Colour kBlack = hex(0x000000);
const Colour kWhite = hex(0xFFFFFF);
// kLineBlue colours the joining lines; kOutlineBlue inks the text of the rotation and green boxes
// and outlines the arrows at the ends of the joining lines.
const Colour kLineBlue = hex(0x0003B7);
const Colour kOutlineBlue = hex(0x0309F5);
const Colour kCyan = hex(0x90FCFE);
const Colour kRed = hex(0xFE0000);

// The 10.0 / 9 stretches grid rows 0..9 of a capital to pixel rows 0..10, which gives the
// eleven-row capitals of the sheet face.
LetterFace sheet_face() { return LetterFace{&sheet_glyphs(), 10, 1.0, 1.5, 10.0 / 9, 1.0}; }

// The pixels of a mask that lie within `r` pixels of it from outside.
Mask grown(const Mask& m, int r) {
    // The result starts as a copy, so it keeps every pixel of `m` as well as the ring added around
    // it.
    Mask out = m;
    // Only pixels inside the mask's bounds are visited, because only set pixels spread outward.
    const MaskBounds b = mask_bounds(m);
    for (int y = b.y0; y <= b.y1; ++y)
        for (int x = b.x0; x <= b.x1; ++x) {
            if (!in_mask(m, x, y)) continue;
            // The disc test uses r*r + r instead of r*r so that the disc is rounder. For r = 2 the
            // limit is 6, so offsets (2,1) (sum 5) are included and (2,2) (sum 8) is not.
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx)
                    if (dx * dx + dy * dy <= r * r + r) mask_rect(out, x + dx, y + dy, x + dx, y + dy);
        }
    return out;
}

// The pixels of a mask whose neighbours within `r` all belong to it.
Mask shrunk(const Mask& m, int r) {
    // The result starts empty at the same size. Pixels are added only when their whole disc of
    // neighbours is set, so the mask is thinned by `r` on every side.
    Mask out{m.width, m.height};
    const MaskBounds b = mask_bounds(m);
    for (int y = b.y0; y <= b.y1; ++y)
        for (int x = b.x0; x <= b.x1; ++x) {
            if (!in_mask(m, x, y)) continue;
            bool all = true;
            // The `&& all` in both loop conditions stops the scan at the first neighbour that is
            // missing.
            for (int dy = -r; dy <= r && all; ++dy)
                for (int dx = -r; dx <= r && all; ++dx)
                    if (dx * dx + dy * dy <= r * r + r && !in_mask(m, x + dx, y + dy)) all = false;
            if (all) mask_rect(out, x, y, x, y);
        }
    return out;
}

// Sets every pixel of `m` that is not in `except` and lies on `ground`.
void paint_on(Canvas& c, const Mask& m, const Mask* except, Colour ground, Colour colour) {
    // A pixel is painted only if it still shows exactly `ground`. Pixels that earlier steps
    // coloured differently are left alone, which keeps halos off other marks.
    const MaskBounds b = mask_bounds(m);
    for (int y = b.y0; y <= b.y1; ++y)
        for (int x = b.x0; x <= b.x1; ++x)
            if (in_mask(m, x, y) && !(except && in_mask(*except, x, y)) && pixel(c, x, y) == ground)
                put(c, x, y, colour);
}

// The polygon of a block arrow from `base` to `tip`.
std::vector<Point> arrow_polygon(Point base, Point tip, double shaftHalf, double headHalf,
                                 double headLength) {
    // u is the unit vector from base to tip and n is u turned a quarter turn. The neck lies
    // headLength back from the tip. For an up key arrow the base is (cx, cy+26.5) and the tip is
    // (cx, cy-26.5), so u = (0,-1), n = (1,0), and the neck is at cy+1.5.
    const double len = std::hypot(tip.x - base.x, tip.y - base.y);
    const double ux = (tip.x - base.x) / len, uy = (tip.y - base.y) / len;
    const double nx = -uy, ny = ux;
    const Point neck{tip.x - ux * headLength, tip.y - uy * headLength};
    // There are seven corners: the two shaft sides at ±shaftHalf, the two barbs at ±headHalf at
    // the neck, and the tip between them.
    return {{base.x + nx * shaftHalf, base.y + ny * shaftHalf},
            {neck.x + nx * shaftHalf, neck.y + ny * shaftHalf},
            {neck.x + nx * headHalf, neck.y + ny * headHalf},
            tip,
            {neck.x - nx * headHalf, neck.y - ny * headHalf},
            {neck.x - nx * shaftHalf, neck.y - ny * shaftHalf},
            {base.x - nx * shaftHalf, base.y - ny * shaftHalf}};
}

Mask polygon_mask(const Canvas& c, const std::vector<Point>& corners) {
    // The mask has the canvas's size, so it can be used directly with fill_mask and outline_mask
    // on `c`.
    Mask m = make_mask(c);
    mask_polygon(m, corners);
    return m;
}

// How deep a pixel lies inside a rounded box (0 on its outermost ring,
// negative outside).
double rounded_depth(int x, int y, int x0, int y0, int x1, int y1, double r) {
    // dx and dy measure how far the pixel lies inside the corner squares of radius r. If both are
    // positive, the pixel is in a corner and its depth is r minus its distance from that corner's
    // circle centre. Otherwise the depth is its distance to the nearest straight edge. For r = 14
    // at (x0, y0+20), dx = 14 and dy = 0, so the depth is 0. At (x0, y0), hypot(14,14) ≈ 19.8, so
    // the depth is ≈ -5.8.
    const double dx = std::max({x0 + r - x, 0.0, x - (x1 - r)});
    const double dy = std::max({y0 + r - y, 0.0, y - (y1 - r)});
    if (dx > 0 && dy > 0) return r - std::hypot(dx, dy);
    return std::min({double(x - x0), double(x1 - x), double(y - y0), double(y1 - y)});
}

// A point label of the sample drawing and the legend: a digit and a
// letter in the key face, capitals filling the rows y0..y1, each glyph in
// its own part of the columns x0..x1 with a gap between them, the digit
// six columns wide.
void point_label(Canvas& c, std::string_view text, int x0, int y0, int x1, int y1, Colour ink) {
    // Only a leading '1' is recognised, and `text` must hold two characters. "1S" puts the digit
    // at x0..x0+5 and the letter from x0+8 with a gap of 2. "R1" puts the digit at x1-5..x1 and
    // ends the letter at x1-9 with a gap of 3.
    const bool digitFirst = text[0] == '1';
    const int digitW = 6, gap = digitFirst ? 2 : 3;
    const int digitX0 = digitFirst ? x0 : x1 - digitW + 1;
    const int letterX0 = digitFirst ? x0 + digitW + gap : x0;
    const int letterX1 = digitFirst ? x1 : x1 - digitW - gap;
    const char letter = digitFirst ? text[1] : text[0];
    // The digit drawn is always "1"; only the letter is taken from `text`.
    fit_smooth_text(c, {"1", 9, 1.6}, digitX0, y0, digitX0 + digitW - 1, y1, ink);
    fit_smooth_text(c, {std::string_view(&letter, 1), 9, 1.6}, letterX0, y0, letterX1, y1, ink);
}

}  // namespace

void sheet_frame(Canvas& c) {
    // Ring i counts in from the outside, so index 0 is the outermost and darkest shade of each
    // side. The top has six rings, the sides seven, and the bottom eight.
    const int w = c.width, h = c.height;
    const Colour top[] = {hex(0x8B8B8B), hex(0xB9B9B9), hex(0xCFD1CF), hex(0xDCDCDC), hex(0xE6E6E6),
                          hex(0xF8E9E8)};
    const Colour left[] = {hex(0x767676), hex(0x969696), hex(0xB9B9B9), hex(0xCFD1CF),
                           hex(0xDCDCDC), hex(0xE6E6E6), hex(0xF8E9E8)};
    const Colour right[] = {hex(0x323232), hex(0x767676), hex(0xA19C95), hex(0xB9B9B9),
                            hex(0xCFD1CF), hex(0xDCDCDC), hex(0xF8E9E8)};
    const Colour bottom[] = {hex(0x000000), hex(0x454545), hex(0x767676), hex(0xA2A2A2),
                             hex(0xB9B9B9), hex(0xCFD1CF), hex(0xDCDCDC), hex(0xF8E9E8)};
    // Innermost first, so that the outer shades win at the corners.
    for (int i = 5; i >= 0; --i) hline(c, i, w - 1 - i, i, top[i]);
    // The sides start at row i and are drawn after the top, so they cover the top ring's ends. The
    // bottom spans to w-1 and is drawn last, so it covers the lower ends of both sides.
    for (int i = 6; i >= 0; --i) vline(c, i, i, h - 1, left[i]);
    for (int i = 6; i >= 0; --i) vline(c, w - 1 - i, i, h - 1, right[i]);
    for (int i = 7; i >= 0; --i) hline(c, i, w - 1, h - 1 - i, bottom[i]);
}

void sheet_text(Canvas& c, std::string_view text, int inkX, int top, Colour ink) {
    draw_lettering_from(c, text, inkX, top, sheet_face(), ink);
}

void title_text(Canvas& c, std::string_view text, int inkX, int top) {
    // The title face uses a 14-pixel advance and a vertical scale of 16.0 / 9, which takes grid
    // row 9 to pixel row 16 and gives seventeen rows of capitals.
    draw_lettering_from(c, text, inkX, top, LetterFace{&sheet_glyphs(), 14, 1.0, 2.5, 16.0 / 9, 1.0},
                        kBlack);
}

void draw_text_box(Canvas& c, const KeyHelpBox& b) {
    // x1 and y1 are inclusive, so a box at x0 = 230 spans columns 230..650.
    const int x1 = b.x0 + kBoxWidth - 1, y1 = b.y0 + kBoxHeight - 1;
    const Colour frame[] = {hex(0x0003B7), hex(0x060BD4), hex(0x0309F5)};
    // Three nested one-pixel frames are drawn, and the outermost is the darkest blue.
    for (int i = 0; i < 3; ++i) frame_rect(c, b.x0 + i, b.y0 + i, x1 - i, y1 - i, frame[i]);
    const bool move = b.kind == BoxKind::Move;
    frame_rect(c, b.x0 + 3, b.y0 + 3, x1 - 3, y1 - 3, move ? hex(0xFFFC55) : hex(0xF7F900));
    int inside = 4;
    // Rotation boxes have one light ring and the others have two, so the ground starts at ring 4
    // or ring 5.
    if (b.kind != BoxKind::Rotation) {
        frame_rect(c, b.x0 + 4, b.y0 + 4, x1 - 4, y1 - 4, move ? hex(0xFFFE72) : hex(0xC6FD00));
        inside = 5;
    }
    fill_rect(c, b.x0 + inside, b.y0 + inside, x1 - inside, y1 - inside, b.ground);
    const Colour ink = move ? kBlack : kOutlineBlue;
    // The two text lines sit at rows 12 and 31 from the box top. Move boxes use black ink and the
    // others blue.
    sheet_text(c, b.line1, b.textX, b.y0 + 12, ink);
    sheet_text(c, b.line2, b.textX, b.y0 + 31, ink);
}

void draw_box_point(Canvas& c, int xLeft, int xRight, int edgeY, Point tip, Colour ground) {
    // The point's sides are the frame's three blue lines and its light line.
    const Colour frame[] = {hex(0x0003B7), hex(0x060BD4), hex(0x0309F5), hex(0xFFFC55)};
    // The triangle starts at edgeY - 4, above the frame rows. Filling it with the box ground
    // erases the bottom frame between xLeft and xRight before the frame is redrawn as the point.
    fill_mask(c, polygon_mask(c, {{double(xLeft), double(edgeY - 4)}, {double(xRight), double(edgeY - 4)}, tip}),
              flat(ground));
    for (int i = 0; i < 4; ++i) {
        // Line i starts on frame ring i at (xLeft+i, edgeY-i) and ends i rows above the tip, so
        // each ring runs on diagonally into the point. For the move box, ring 0 runs from
        // (353,473) to (370,487).
        crisp_line(c, xLeft + i, edgeY - i, int(tip.x), int(tip.y) - i, frame[i]);
        crisp_line(c, xRight - i, edgeY - i, int(tip.x), int(tip.y) - i, frame[i]);
    }
}

void orange_arrow(Canvas& c, int shaftX, int shaftTop, int headX, int headTop, Point tip,
                  Colour outline, bool glow) {
    // The right edges mirror shaftX and headX about tip.x, and they are one column nearer when the
    // outline is black. For shaftX 441 and tip x 449 this gives 898 - 441 - 1 = 456.
    const double shaftRight = 2 * tip.x - shaftX - (outline == kBlack ? 1 : 0);
    const double headRight = 2 * tip.x - headX - (outline == kBlack ? 1 : 0);
    const std::vector<Point> corners{{double(shaftX), double(shaftTop)}, {shaftRight, double(shaftTop)},
                                     {shaftRight, double(headTop)},     {headRight, double(headTop)},
                                     tip,
                                     {double(headX), double(headTop)},  {double(shaftX), double(headTop)}};
    Mask arrow = polygon_mask(c, corners);
    if (glow) {
        // The glow shows on the box's ground only.
        Mask halo = grown(arrow, 2);
        // The ground is sampled three columns left of the shaft and two rows below its top. That
        // point lies outside the arrow, on whatever the box shows there.
        const Colour ground = pixel(c, shaftX - 3, shaftTop + 2);
        // The halo is the arrow grown by 2 with the arrow itself excluded, painted only where that
        // sampled ground still shows.
        paint_on(c, halo, &arrow, ground, hex(0xF7F900));
    }
    fill_mask(c, arrow, flat(hex(0xFF7F27)));
    // The outline is drawn after the fill, so the fill does not cover it.
    outline_mask(c, arrow, outline);
}

void snap_field(Canvas& c, int x0, int y0) {
    // The field spans 217 x 23 inclusive.
    const int x1 = x0 + 216, y1 = y0 + 22;
    fill_rect(c, x0, y0, x1, y1, kWhite);
    frame_rect(c, x0, y0, x1, y1, hex(0x969696));
    sheet_text(c, "ACTUAL SNAP SIZE", x0 + 10, y0 + 6, kBlack);
    // The yellow box is 39 x 16, sits 4 columns in from the field's right edge, and starts 3 rows
    // down.
    const int bx1 = x1 - 4, bx0 = bx1 - 38, by0 = y0 + 3, by1 = by0 + 15;
    fill_rect(c, bx0, by0, bx1, by1, hex(0xF7F900));
    frame_rect(c, bx0, by0, bx1, by1, kBlack);
    // The text is fitted into the box's middle 19 columns and rows 5..10.
    fit_smooth_text(c, {"xx.x", 5, 1.0}, bx0 + 10, by0 + 5, bx1 - 10, by0 + 10, hex(0x202020));
}

void key_cap(Canvas& c, int x0, int y0, int x1, int y1, bool white) {
    // Each pixel takes the colour of its ring by depth: seven shades for a grey cap and five for a
    // white cap, then the face colour.
    const Colour grey[] = {hex(0x3666A4), hex(0x5981B4), hex(0x698DBC), hex(0x698DBC), hex(0x4D7CB7),
                           hex(0xE4D6C5), hex(0xD4CDC4)};
    const Colour light[] = {hex(0x3666A4), hex(0x5981B4), hex(0x698DBC), hex(0x5981B4), hex(0x3666A4)};
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double d = rounded_depth(x, y, x0, y0, x1, y1, 14.0);
            // Pixels more than half a pixel outside the rounded corners keep the canvas colour.
            if (d < -0.5) continue;
            // The depth is rounded to the nearest ring and clamped at 0, so the -0.5..0 fringe
            // joins ring 0. A depth of 4.6 gives floor(5.1) = 5, which is the beige 0xE4D6C5 on a
            // grey cap and white on a white cap.
            const int ring = std::max(0, static_cast<int>(std::floor(d + 0.5)));
            if (white)
                put(c, x, y, ring < 5 ? light[ring] : kWhite);
            else
                put(c, x, y, ring < 7 ? grey[ring] : hex(0xC5C5C4));
        }
}

void key_label(Canvas& c, std::string_view text, int centreX, int capTop, int bottom) {
    // The ink is as wide as the capitals are high, three times over.
    const int half = static_cast<int>(text.size()) * 5;
    fit_smooth_text(c, {text, 11, 1.6, true}, centreX - half, capTop, centreX + half - 1, bottom, kBlack);
}

void key_text(Canvas& c, std::string_view text, int x0, int y0, int x1, int y1) {
    // The face colour is read at the box's top-left corner before drawing. Every pixel that
    // differs from it afterwards counts as ink, including any mark that was already there.
    const Colour face = pixel(c, x0, y0);
    fit_smooth_text(c, {text, 13, 2.0, true}, x0, y0, x1, y1, kBlack);
    // A light halo on the face around the letters.
    Mask ink = make_mask(c);
    for (int y = y0 - 1; y <= y1 + 1; ++y)
        for (int x = x0 - 1; x <= x1 + 1; ++x)
            if (pixel(c, x, y) != face) mask_rect(ink, x, y, x, y);
    // Growing by 1 (limit 2) covers the eight neighbours, so the halo is a one-pixel ring of
    // 0xEEEEEE drawn only on bare face.
    paint_on(c, grown(ink, 1), &ink, face, hex(0xEEEEEE));
}

void key_arrow(Canvas& c, int x0, int y0, int x1, int y1, Direction d) {
    const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0;
    // 58 across and 54 long for up and down, 54 x 58 for left and right.
    const double halfLong = 26.5;
    Point base{cx, cy}, tip{cx, cy};
    switch (d) {
        case Direction::Up: base = {cx, cy + halfLong}; tip = {cx, cy - halfLong}; break;
        case Direction::Down: base = {cx, cy - halfLong}; tip = {cx, cy + halfLong}; break;
        case Direction::Left: base = {cx + halfLong, cy}; tip = {cx - halfLong, cy}; break;
        case Direction::Right: base = {cx - halfLong, cy}; tip = {cx + halfLong, cy}; break;
    }
    const Mask arrow = polygon_mask(c, arrow_polygon(base, tip, 14.0, 28.5, 28.0));
    // This is the face colour of a grey key_cap, so the halo shows only if the cap is drawn first.
    const Colour face = hex(0xC5C5C4);
    paint_on(c, grown(arrow, 2), &arrow, face, hex(0xEEEEEE));
    fill_mask(c, arrow, flat(kBlack));
    // The white fill covers the arrow shrunk by 6, which leaves a black border about six pixels
    // thick.
    fill_mask(c, shrunk(arrow, 6), flat(kWhite));
}

void small_up_arrow(Canvas& c, int x0, int y0, int x1, int y1) {
    // The head spans the full width for the first 12 rows, then a 10-column shaft (cx±5) runs down
    // to y1.
    const double cx = (x0 + x1) / 2.0;
    crisp_polygon(c,
                  {{cx, double(y0)}, {double(x1), y0 + 12.0}, {cx + 5, y0 + 12.0}, {cx + 5, double(y1)},
                   {cx - 5, double(y1)}, {cx - 5, y0 + 12.0}, {double(x0), y0 + 12.0}},
                  flat(kWhite), kBlack);
}

void draw_help_line(Canvas& c, const KeyHelpLine& l) {
    for (size_t i = 1; i < l.points.size(); ++i) {
        const Point a = l.points[i - 1], b = l.points[i];
        // Each segment is drawn as its bounding box widened by one pixel, so axis-aligned segments
        // come out three pixels thick.
        fill_rect(c, int(std::min(a.x, b.x)) - 1, int(std::min(a.y, b.y)) - 1, int(std::max(a.x, b.x)) + 1,
                  int(std::max(a.y, b.y)) + 1, kLineBlue);
    }
    // At each bend, the outer corner pixel is a lighter blue.
    for (size_t i = 1; i + 1 < l.points.size(); ++i) {
        const Point p = l.points[i], before = l.points[i - 1], after = l.points[i + 1];
        // The corner pixel lies on the side away from both neighbours. For points (230,68),
        // (126,68), (126,376), sx and sy are both -1, so (125,67) is coloured.
        const int sx = (before.x < p.x || after.x < p.x) ? 1 : -1;
        const int sy = (before.y < p.y || after.y < p.y) ? 1 : -1;
        put(c, int(p.x) + sx, int(p.y) + sy, hex(0x242CC7));
    }
    // A default tip has x = 0, which means the line has no arrow.
    if (l.tip.x == 0) return;
    // The arrow runs from the last point to the tip, with a 16-wide shaft, a 30-wide head and a
    // 14-long head. From (126,376) to (126,405) the neck is at row 391.
    const Mask arrow = polygon_mask(c, arrow_polygon(l.points.back(), l.tip, 8.0, 15.0, 14.0));
    fill_mask(c, arrow, flat(hex(0xFFFE80)));
    outline_mask(c, shrunk(arrow, 1), hex(0xFFFC55));
    // The lighter yellow goes on the mask shrunk by 1 and the blue on the full mask, so the blue
    // edge lies outside the yellow one.
    outline_mask(c, arrow, kOutlineBlue);
}

void sample_drawing(Canvas& c) {
    // The black panel holds a small cutting path. Its marks match the rows of the legend panel
    // beside it.
    fill_rect(c, 15, 662, 226, 780, kBlack);
    const Colour yellow = hex(0xF7F900);
    hline(c, 40, 216, 759, kRed);
    crisp_polyline(c, {{216, 759}, {216, 675}, {123, 675}, {123, 726}, {171, 726}, {171, 700}}, yellow);
    // Each 6 x 6 cyan square ends three pixels past a path corner. For example, (213,756) ends at
    // the start point (216,759).
    for (auto [x, y] : {std::pair{213, 756}, {213, 672}, {120, 672}, {120, 723}, {37, 756}, {159, 715}})
        frame_rect(c, x, y, x + 5, y + 5, kCyan);
    frame_rect(c, 33, 752, 46, 765, kRed);
    // A red square with a cyan frame marks the path point (171,726). A black square with a white
    // frame marks the path's end (171,700).
    fill_rect(c, 167, 722, 174, 729, kRed);
    frame_rect(c, 168, 723, 173, 728, kCyan);
    fill_rect(c, 167, 697, 174, 704, kBlack);
    frame_rect(c, 166, 696, 175, 705, kWhite);
    point_label(c, "1S", 56, 763, 71, 775, hex(0x00FE00));
    point_label(c, "R1", 183, 725, 200, 737, kRed);
    point_label(c, "1E", 188, 680, 202, 692, kWhite);
}

void legend_panel(Canvas& c) {
    // A white panel with a black strip at columns 234..281. The marks are drawn in the strip, and
    // their descriptions start at column 286.
    fill_rect(c, 234, 663, 519, 781, kWhite);
    fill_rect(c, 234, 663, 281, 781, kBlack);
    frame_rect(c, 234, 663, 519, 781, kBlack);
    point_label(c, "1S", 240, 672, 256, 684, hex(0x00FE00));
    frame_rect(c, 264, 674, 272, 682, hex(0xFF3241));
    point_label(c, "1E", 242, 692, 257, 704, kWhite);
    frame_rect(c, 264, 694, 272, 702, kWhite);
    point_label(c, "R1", 240, 710, 257, 722, kRed);
    fill_rect(c, 266, 714, 271, 720, kRed);
    vline(c, 246, 729, 737, hex(0xF7F900));
    hline(c, 246, 254, 737, hex(0xF7F900));
    frame_rect(c, 243, 734, 248, 739, kCyan);
    hline(c, 241, 260, 751, kRed);
    // Each text top sits on the row of its mark in the black strip.
    const std::pair<const char*, int> lines[] = {{"ENTITY STARTING POINT", 674},
                                                 {"ENTITY ENDING POINT", 693},
                                                 {"BLADE RE-ROTATE POINT", 711},
                                                 {"STOP-ROTATE-CONTINUE PT", 728},
                                                 {"CUTTING DIRECTION", 745}};
    for (const auto& [text, top] : lines) sheet_text(c, text, 286, top, kBlack);
}

}  // namespace resources
