// Places 49 to 59: the editing-row pictures. All but the two "off"
// pictures stand on the olive-green blank; each has its icon at the left
// (within x 10-40) and one or two lines of lettering to its right.
#include "resources/edit_row_pictures.h"

#include "resources/lettering.h"
#include "resources/picture_text.h"
#include "resources/row_blanks.h"
#include "resources/shapes.h"

#include <algorithm>
#include <cmath>

namespace resources {
namespace {

const Colour kBlack = hex(0x000000);
const Colour kVertexYellow = hex(0xFAF20A);

// Places one line of button lettering so that its ink, not its cell, begins at column inkX; top 12
// is the single-line row, and the two-line osnap pictures pass 3 and 21.
void letter(Canvas& c, const char* text, int inkX, int top = 12) {
    draw_lettering_from(c, text, inkX, top, button_lettering(), kBlack);
}

// A diagonal shading from `from` at (x0, y0) to `to` at (x1, y1); `inset`
// diagonals at either end keep the end colours (where grips cover the
// corners, the first and last pixels left in view).
Shading diagonal(Colour from, Colour to, int x0, int y0, int x1, int y1, int inset = 0) {
    // Position runs along x + y: t = (x - x0 + y - y0 - inset) / (x1 - x0 + y1 - y0 - 2 * inset),
    // clamped to 0..1. For shaded_square at (13, 21), the box is 14..20 by 22..28 with inset 1, so
    // the span is 10; (14, 22) and (15, 22) both give 0, and (20, 28) gives 1.1, clamped to 1.
    return [=](int x, int y) {
        const double span = x1 - x0 + y1 - y0 - 2 * inset;
        return mix(from, to, std::clamp(double(x - x0 + y - y0 - inset) / span, 0.0, 1.0));
    };
}

// A 3 x 3 grip centred on (x, y): a ring around one centre pixel.
void grip(Canvas& c, int x, int y, Colour ring, Colour centre) {
    // The ring goes down first, so the fixed dark grey bottom-right pixel and then the centre
    // overwrite it.
    frame_rect(c, x - 1, y - 1, x + 1, y + 1, ring);
    put(c, x + 1, y + 1, hex(0x2C2D2D));
    put(c, x, y, centre);
}

// A 9 x 9 framed square at x0, y0 with a diagonally shaded 7 x 7 fill.
void shaded_square(Canvas& c, int x0, int y0, Colour from, Colour to) {
    // The frame covers x0..x0+8, leaving x0+1..x0+7 inside; the mask is built by a lambda called
    // on the spot.
    frame_rect(c, x0, y0, x0 + 8, y0 + 8, kBlack);
    fill_mask(c, [&] {
        Mask m = make_mask(c);
        mask_rect(m, x0 + 1, y0 + 1, x0 + 7, y0 + 7);
        return m;
    }(), diagonal(from, to, x0 + 1, y0 + 1, x0 + 7, y0 + 7, 1));
}

const Colour kYellowFrom = hex(0xF9FAAC), kYellowTo = hex(0xFBFF12);
const Colour kBlueFrom = hex(0xBBC8FC), kBlueTo = hex(0x6884FC);

Canvas ortho_off() {
    // Each marker is centred on a polyline vertex: the one at (12, 13) spans x 12-15 and y 13-16,
    // centring on (13.5, 14.5); the one at (27, 4) centres on (28.5, 5.5).
    Canvas c = ortho_off_blank();
    smooth_polyline(c, {{21, 26}, {13.5, 14.5}, {28.5, 5.5}, {38, 15}}, 2.0, hex(0x0B0B0C));
    square_marker(c, 12, 13, 4, kBlack, kVertexYellow);
    square_marker(c, 27, 4, 4, kBlack, kVertexYellow);
    letter(c, "ORTHO OFF", 58);
    return c;
}

Canvas ortho_on() {
    Canvas c = olive_blank();
    // Four light grid rows, each with a row beneath whose tone ramps with t = (x - 11) / 29, from
    // 0 at x 11 to 1 at x 40.
    for (int y : {6, 13, 20, 27}) {
        hline(c, 11, 40, y, hex(0xBDBEC2));
        for (int x = 11; x <= 40; ++x) put(c, x, y + 1, mix(hex(0xACAEB1), hex(0xB4B5B8), (x - 11) / 29.0));
    }
    // A two-pixel black bracket: upright at x 24-25, bars on rows 6-7 and 20-21; the markers at x
    // 23 span 23-26, so each centres on a joint, (24.5, 6.5) and (24.5, 20.5).
    fill_rect(c, 24, 6, 25, 21, kBlack);
    fill_rect(c, 24, 6, 40, 7, kBlack);
    fill_rect(c, 24, 20, 40, 21, kBlack);
    square_marker(c, 23, 5, 4, kBlack, kVertexYellow);
    square_marker(c, 23, 19, 4, kBlack, kVertexYellow);
    letter(c, "ORTHO ON", 63);
    return c;
}

Canvas move() {
    Canvas c = olive_blank();
    // The yellow square spans x 13-21 and y 21-29, so the four grips sit on its frame corners.
    shaded_square(c, 13, 21, kYellowFrom, kYellowTo);
    for (int x : {13, 21})
        for (int y : {21, 29}) grip(c, x, y, hex(0x444546), hex(0xF4F4F4));
    shaded_square(c, 29, 5, kBlueFrom, kBlueTo);
    // The shaft climbs from (23, 19) to (27, 15), one dark pixel per row with pale pixels to its
    // right and above; the strokes after it form the head at (28, 14).
    for (int i = 0; i <= 4; ++i) {
        put(c, 23 + i, 19 - i, hex(0x444546));
        put(c, 24 + i, 19 - i, hex(0xCED0D4));
        put(c, 23 + i, 18 - i, hex(0xCED0D4));
    }
    hline(c, 24, 28, 14, kBlack);
    vline(c, 28, 14, 18, kBlack);
    letter(c, "MOVE", 81);
    return c;
}

Canvas copy() {
    Canvas c = olive_blank();
    shaded_square(c, 13, 21, kYellowFrom, kYellowTo);
    for (int x : {13, 21})
        for (int y : {21, 29}) grip(c, x, y, hex(0x444546), hex(0xF9F9F9));
    hard_letter(c, '1', 16, 23, 3, 5, kBlack);
    shaded_square(c, 29, 5, kBlueFrom, kBlueTo);
    // These grips copy their centre from column 20 of the same row, which at rows 5 and 13 still
    // holds the blank's ground.
    for (int x : {29, 37})
        for (int y : {5, 13}) grip(c, x, y, kBlack, pixel(c, 20, y));
    hard_letter(c, '2', 32, 7, 3, 5, hex(0x1C2032));
    letter(c, "COPY", 76);
    return c;
}

// The horseshoe magnet, opening to the right, with its pole pieces and
// the short field strokes beyond them.
void magnet(Canvas& c, Colour upper, Colour lower) {
    // The back is the left half (x 11-22) of the ring between two ellipses about (22, 18), radii
    // 11.5 by 12.5 and 4.5 by 5.5: (11, 18) gives 0.96 and 2.44, so it is kept; (22, 18) falls in
    // the hole.
    Mask m = make_mask(c);
    for (int y = 6; y <= 30; ++y)
        for (int x = 11; x <= 22; ++x) {
            double outer = std::hypot((x - 22) / 11.5, (y - 18) / 12.5);
            double inner = std::hypot((x - 22) / 4.5, (y - 18) / 5.5);
            if (outer <= 1.0 && inner > 1.0) mask_rect(m, x, y, x, y);
        }
    mask_rect(m, 22, 6, 29, 12);
    mask_rect(m, 22, 24, 29, 30);
    // Rows up to 17 take the upper colour, splitting the magnet just above its centre row 18.
    auto halves = [=](int, int y) { return y <= 17 ? upper : lower; };
    fill_mask(c, m, halves);
    outline_mask(c, m, kBlack);
    // Each pole piece is a 4 x 7 frame at x 31-34 filled with its arm's colour; the four strokes
    // beyond it alternate between solid and broken at x 38.
    for (int y0 : {6, 24}) {
        fill_rect(c, 32, y0 + 1, 33, y0 + 5, y0 == 6 ? upper : lower);
        frame_rect(c, 31, y0, 34, y0 + 6, kBlack);
        for (int k = 0; k < 4; ++k) {
            const int y = y0 + 2 * k;
            if (k % 2 == 0) {
                hline(c, 36, 40, y, kBlack);
            } else {
                hline(c, 36, 37, y, kBlack);
                hline(c, 39, 40, y, kBlack);
            }
        }
    }
}

Canvas osnap_disabled() {
    Canvas c = osnap_off_blank();
    magnet(c, hex(0xB88A8A), hex(0xB0B6D1));
    letter(c, "OSNAP END", 58, 3);
    letter(c, "DISABLED", 63, 21);
    return c;
}

Canvas osnap_enabled() {
    Canvas c = olive_blank();
    magnet(c, hex(0xFF0A0A), hex(0x6682FC));
    letter(c, "OSNAP END", 58, 3);
    letter(c, "ENABLED", 67, 21);
    return c;
}

Canvas delete_picture() {
    Canvas c = olive_blank();
    // The right-hand side, shaded darker downward.
    crisp_polygon(c, {{28, 11}, {39, 7}, {37, 29}, {27, 33}},
                  [](int x, int y) {
                      static const Stops shades{{10, hex(0x777777)}, {17, hex(0x666666)}, {25, hex(0x4D4D4D)},
                                                {32, hex(0x292929)}};
                      // Stops are indexed by x + y measured from (28, 8): (28, 11) gives 3 and
                      // (39, 29) gives 32, the last stop.
                      return colour_at(shades, y - 8 + x - 28);
                  },
                  hex(0x292929));
    // The front face with its upright streaks.
    crisp_polygon(c, {{10, 11}, {28, 11}, {27, 33}, {13, 33}},
                  [](int x, int) {
                      // Columns divisible by 5 win over those divisible by 7; elsewhere the face
                      // is near-white left of x 19.
                      if (x % 5 == 0) return hex(0xCCCCCC);
                      if (x % 7 == 0) return hex(0xC0C0C0);
                      return x < 19 ? hex(0xF8F8F8) : hex(0xE7E7D6);
                  },
                  hex(0x999999));
    // The open top: a grey rim around crumpled paper.
    Mask top = make_mask(c);
    // The ellipse is drawn after both faces, so it covers their upper edges; pixels where (3x +
    // 5y) % 7 is 0 take the darker paper tone.
    for (int y = 2; y <= 12; ++y)
        for (int x = 10; x <= 39; ++x)
            if (std::hypot((x - 24.5) / 14.5, (y - 7.0) / 5.2) <= 1.0) mask_rect(top, x, y, x, y);
    fill_mask(c, top, [](int x, int y) { return (x * 3 + y * 5) % 7 == 0 ? hex(0xD8D8D8) : hex(0xFFFFFF); });
    outline_mask(c, top, hex(0x999999));
    // The chasing arrows on the front.
    smooth_polyline(c, ellipse_arc_points({19.5, 19.5}, 5.5, 5.5, 100, 420, 40), 2.0, hex(0x008000));
    crisp_polygon(c, {{18, 13}, {22, 15}, {18, 17}}, flat(hex(0x006600)), hex(0x669966));
    put(c, 13, 19, hex(0x99CC99));
    put(c, 26, 20, hex(0x99CC99));
    letter(c, "DELETE", 72);
    return c;
}

Canvas undo() {
    Canvas c = olive_blank();
    // The outline runs from the tip (12, 15) over the head to (21, 11), along a quarter of the
    // ellipse about (22, 25), then in steps to (21, 22); the polygon closes back to the tip.
    std::vector<Point> outline{{12, 15}, {21, 8}, {21, 11}};
    for (Point p : ellipse_arc_points({22, 25}, 15, 14, 90, 0, 16)) outline.push_back(p);
    for (Point p : std::vector<Point>{{37, 27}, {29, 27}, {29, 19}, {21, 19}, {21, 22}})
        outline.push_back(p);
    crisp_polygon(c, outline,
                  [](int x, int y) {
                      // Right of x 22, beyond normalised distance 0.8, the green darkens with
                      // weight (d - 0.8) * 6.5, full near d 0.95; d 0.9 gives 0.65.
                      double d = std::hypot((x - 22) / 15.0, (y - 25) / 14.0);
                      return d > 0.8 && x > 22 ? mix(hex(0xC0FF72), hex(0x49A824), std::min(1.0, (d - 0.8) * 6.5))
                                               : hex(0xC0FF72);
                  },
                  kBlack);
    letter(c, "UNDO", 81);
    return c;
}

void block_arrow(Canvas& c, const std::vector<Point>& corners, Colour fill, Colour dark) {
    Mask m = make_mask(c);
    mask_polygon(m, corners);
    fill_mask(c, m, flat(fill));
    // Edge i runs to corner i + 1, the last wrapping to the first; only slanted edges get grey and
    // the extra pixels.
    for (size_t i = 0; i < corners.size(); ++i) {
        const Point a = corners[i], b = corners[(i + 1) % corners.size()];
        const bool slanted = a.x != b.x && a.y != b.y;
        crisp_line(c, int(a.x), int(a.y), int(b.x), int(b.y), slanted ? hex(0x323031) : kBlack);
        if (slanted) {
            // Smoothing outside the slanting edge, shading just inside it.
            const int side = (a.x + b.x) / 2 < 25 ? -1 : 1;
            for (int t = 0; t <= std::abs(int(b.x - a.x)); ++t) {
                const double f = t / std::abs(b.x - a.x);
                const int x = int(std::lround(a.x + (b.x - a.x) * f));
                const int y = int(std::lround(a.y + (b.y - a.y) * f));
                const int out = (y < 18.5) ? -1 : 1;
                // Pixels already holding the fill are kept, so smoothing never covers the body;
                // the blue arrow passes dark equal to fill and so gets no shade.
                if (pixel(c, x, y + out) != fill) put(c, x, y + out, hex(0xCED0D4));
                if (dark != fill && pixel(c, x - side, y) == fill) put(c, x - side, y, dark);
            }
        }
    }
}

Canvas change_dir() {
    Canvas c = olive_blank();
    block_arrow(c, {{12, 18}, {18, 12}, {18, 15}, {24, 15}, {24, 22}, {18, 22}, {18, 25}, {12, 19}},
                hex(0xE10000), hex(0xA90000));
    block_arrow(c, {{38, 18}, {32, 12}, {32, 15}, {26, 15}, {26, 22}, {32, 22}, {32, 25}, {38, 19}},
                hex(0x4B95D1), hex(0x4B95D1));
    letter(c, "CHANGE DIR", 54);
    return c;
}

Canvas select() {
    Canvas c = olive_blank();
    const Point tl{22.5, 6.5}, tr{38.5, 11.5}, br{28.5, 28.5}, bl{13.5, 22.5};
    auto lerp = [](Point a, Point b, double t) { return Point{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; };
    // The quadrilateral is split at its edge midpoints and its centre: top midpoint (30.5, 9) and
    // bottom midpoint (21, 25.5) give (25.75, 17.25).
    const Point centre = lerp(lerp(tl, tr, 0.5), lerp(bl, br, 0.5), 0.5);
    const Point quads[4][4] = {
        {tl, lerp(tl, tr, 0.5), centre, lerp(tl, bl, 0.5)},
        {lerp(tl, tr, 0.5), tr, lerp(tr, br, 0.5), centre},
        {centre, lerp(tr, br, 0.5), br, lerp(bl, br, 0.5)},
        {lerp(tl, bl, 0.5), centre, lerp(bl, br, 0.5), bl},
    };
    for (const auto& q : quads) {
        // Each cell's fill runs from its light colour to its dark one over
        // the diagonals that its inside (its edge left out) covers.
        Mask cell = make_mask(c);
        mask_polygon(cell, {q[0], q[1], q[2], q[3]});
        // first and last are the least and greatest x + y over pixels whose four neighbours are
        // all in the cell; with both y set to 0, diagonal gives t = (x + y - first) / (last -
        // first).
        int first = 1 << 20, last = -1;
        for (int y = 1; y + 1 < c.height; ++y)
            for (int x = 1; x + 1 < c.width; ++x)
                if (in_mask(cell, x - 1, y) && in_mask(cell, x + 1, y) && in_mask(cell, x, y - 1) &&
                    in_mask(cell, x, y + 1)) {
                    first = std::min(first, x + y);
                    last = std::max(last, x + y);
                }
        crisp_polygon(c, {q[0], q[1], q[2], q[3]}, diagonal(hex(0xBCC8FC), hex(0x6985FC), first, 0, last, 0),
                      hex(0x3A52C8));
    }
    // The first four markers centre on the corners: (21, 5) spans 21-24 and 5-8, centring on tl
    // (22.5, 6.5).
    const int handles[9][2] = {{21, 5}, {37, 10}, {27, 27}, {12, 21}, {29, 7},
                               {33, 18}, {19, 24}, {17, 12}, {25, 15}};
    for (const auto& h : handles) square_marker(c, h[0], h[1], 4, kBlack, hex(0xFFFFFF));
    letter(c, "SELECT", 67);
    return c;
}

Canvas start_point() {
    Canvas c = olive_blank();
    // The ball: 24 pixels across in a crisp one-pixel ring, each quarter
    // shaded from its colour near the centre to its colour at the rim.
    const double cx = 25.5, cy = 16.5, r = 12.0;
    Mask ball = make_mask(c);
    mask_disc(ball, {cx, cy}, r);
    fill_mask(c, ball, [=](int x, int y) {
        const double d = std::hypot(x - cx, y - cy);
        const double t = std::clamp((d - 2.2) / (9.0 - 2.2), 0.0, 1.0);
        if (y < 17 && x < 25)
            return (x == 19 || x == 20) && (y == 9 || y == 10) ? hex(0xF5F8FE)
                                                               : mix(hex(0xB1CBFA), hex(0x95B5F2), t);
        if (y < 17) return mix(hex(0xEEEEED), hex(0xC7C6C5), t);
        if (x < 25) return hex(0xEAECF0);
        return d > 10.3 ? hex(0xE93914) : mix(hex(0xFF8100), hex(0xFF3400), t);
    });
    outline_mask(c, ball, hex(0x505050));
    // The crosshair is drawn after the outline, so it crosses the ring and runs beyond it.
    vline(c, 25, 2, 31, kBlack);
    hline(c, 11, 40, 17, kBlack);
    letter(c, "SET START PT", 45);
    return c;
}

}  // namespace

Canvas compose_edit_row_picture(int place) {
    switch (place) {
        case 49: return ortho_off();
        case 50: return ortho_on();
        case 51: return move();
        case 52: return copy();
        case 53: return osnap_disabled();
        case 54: return osnap_enabled();
        case 55: return delete_picture();
        case 56: return undo();
        case 57: return change_dir();
        case 58: return select();
        case 59: return start_point();
        default: return {};
    }
}

}  // namespace resources
