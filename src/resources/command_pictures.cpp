// Places 1 to 13: the clone, final-nest, grid, rotate, scale, flip and
// mirror-up faces and the logo.
#include "resources/command_pictures.h"

#include "resources/faces.h"
#include "resources/lettering.h"
#include "resources/shapes.h"

#include <algorithm>

namespace resources {
namespace {

const Colour kBlack = hex(0x000000);
const Colour kCloneBlue = hex(0x537AED);
const Colour kCopyGrey = hex(0xB0B0B0);
const Colour kRed = hex(0xFF0000);

// Three upright bars 5 x 22 from x0 (rows 6-27): the first outlined solid,
// its two copies dotted; and the arrow pointing right after them.
void clone_right_icon(Canvas& c) {
    const Colour green = hex(0xC6FF6B);
    for (int i = 0; i < 3; ++i) {
        int x0 = 13 + 6 * i;
        fill_rect(c, x0, 6, x0 + 4, 27, green);
        Mask bar = make_mask(c);
        mask_rect(bar, x0, 6, x0 + 4, 27);
        if (i == 0)
            outline_mask(c, bar, kBlack);
        else
            dotted_outline_mask(c, bar, kCopyGrey);
    }
    hline(c, 31, 34, 15, kCloneBlue);  // shaft
    hline(c, 31, 34, 16, kCloneBlue);
    hline(c, 31, 34, 17, kCloneBlue);
    for (int k = 0; k < 4; ++k) vline(c, 35 + k, 12 + k, 20 - k, kCloneBlue);  // head
}

// The up arrow at ax and three lying bars 22 x 5 from bx (rows 10-26), the
// lowest outlined solid, the two above dotted.
void clone_up_icon(Canvas& c, int ax, int bx) {
    const Colour yellow = hex(0xF3FC68);
    for (int k = 0; k < 3; ++k) hline(c, ax + 2 - k, ax + 3 + k, 14 + k, kCloneBlue);  // head
    fill_rect(c, ax + 2, 17, ax + 3, 26, kCloneBlue);
    for (int i = 0; i < 3; ++i) {
        int y0 = 22 - 6 * i;
        fill_rect(c, bx, y0, bx + 21, y0 + 4, yellow);
        Mask bar = make_mask(c);
        mask_rect(bar, bx, y0, bx + 21, y0 + 4);
        if (i == 0)
            outline_mask(c, bar, kBlack);
        else
            dotted_outline_mask(c, bar, kCopyGrey);
    }
}

Canvas clone_picture(bool up, bool nc) {
    Canvas c = command_button_face(160);
    if (!up) {
        clone_right_icon(c);
        if (!nc) {  // the bracket joining the first bar to its copy
            hline(c, 13, 25, 29, kRed);
            put(c, 13, 28, kRed);
            put(c, 25, 28, kRed);
        }
    } else if (nc) {
        clone_up_icon(c, 5, 15);
    } else {
        clone_up_icon(c, 7, 21);
        vline(c, 19, 14, 22, kRed);
        hline(c, 19, 21, 14, kRed);
        hline(c, 19, 21, 22, kRed);
    }
    if (up && nc) {
        // Spread so that the line ends where CLONE RGT NC's does.
        draw_button_lettering(c, "CLONE", 45);
        draw_button_lettering(c, "UP", 103);
        draw_button_lettering(c, "NC", 135);
    } else {
        draw_button_lettering(c, up ? "CLONE UP" : nc ? "CLONE RGT NC" : "CLONE RIGHT",
                            up ? 63 : 45);
    }
    return c;
}

Canvas final_nest_picture() {
    Canvas c = command_button_face(140);
    // The traffic light's housing, light grey with a white highlight.
    Mask housing = make_mask(c);
    mask_rect(housing, 8, 4, 20, 31);
    mask_rect(housing, 7, 5, 21, 30);
    fill_mask(c, housing, [](int x, int) {
        return x <= 9 ? hex(0xFFFFFF) : x >= 19 ? hex(0xB4B6B8) : hex(0xD4D6D8);
    });
    outline_mask(c, housing, hex(0x6E7074));
    auto lamp = [&c](double cy, Colour colour) {
        Colour light = mix(colour, hex(0xFFFFFF), 0.45), dark = mix(colour, kBlack, 0.3);
        smooth_disc(c, {14, cy}, 2.7, [=](int x, int y) {
            double t = ((x - 14) + (y - cy)) / 6.0 + 0.5;  // lit from the upper left
            return t < 0.5 ? mix(light, colour, t * 2) : mix(colour, dark, (t - 0.5) * 2);
        });
    };
    lamp(9.5, hex(0xD01717));
    lamp(17.0, hex(0xFFD84D));
    lamp(24.5, hex(0x19AC21));
    draw_button_lettering(c, "FINAL NEST", 37);
    return c;
}

Canvas logo_picture() {
    Canvas c = logo_face(200, 36);
    // Four interlocking puzzle pieces in a 27 x 30 square, each quadrant
    // with a round knob into its neighbour.
    const Colour yellow = hex(0xFFEF02), green = hex(0x4CEE00), red = hex(0xFF0000),
                 blue = hex(0x698CE6);
    fill_rect(c, 8, 3, 21, 17, yellow);
    fill_rect(c, 22, 3, 34, 17, green);
    fill_rect(c, 8, 18, 21, 32, red);
    fill_rect(c, 22, 18, 34, 32, blue);
    smooth_disc(c, {22.5, 10}, 2.6, flat(yellow));
    smooth_disc(c, {28, 18.5}, 2.6, flat(green));
    smooth_disc(c, {14.5, 17}, 2.6, flat(red));
    smooth_disc(c, {21, 25}, 2.6, flat(blue));
    frame_rect(c, 8, 3, 34, 32, hex(0x1D001D));
    LetterFace large = button_lettering();
    large.advance = 11;
    large.scaleX = 1.5;
    large.scaleY = 13.0 / 9.0;
    draw_lettering(c, "KELVOR v3.02", 53, 10, large, hex(0xFFFFFF));
    return c;
}

// The 3 x 3 grid of the grid toggle in one line colour.
void grid_icon(Canvas& c, Colour line) {
    vline(c, 14, 5, 30, line);
    vline(c, 23, 5, 29, line);
    vline(c, 32, 5, 30, line);
    hline(c, 11, 36, 8, line);
    hline(c, 12, 34, 17, line);
    hline(c, 11, 33, 26, line);
    for (int x : {13, 22, 31})
        for (int y : {7, 16, 25}) put(c, x, y, y == 7 ? hex(0xFFFFFF) : hex(0xF4F5F7));
}

Canvas grid_picture(bool on) {
    Canvas c = on ? command_button_face(140) : grey_face(140, 36);
    grid_icon(c, on ? hex(0x3385FF) : hex(0xACAEB1));
    draw_button_lettering(c, on ? "GRID ON" : "GRID OFF", on ? 57 : 53);
    return c;
}

Canvas rotate_picture() {
    Canvas c = command_button_face(160);
    // The gradients run from their first colour to their last inside the
    // outlines.
    crisp_polygon(c, {{9, 6}, {16, 6}, {16, 25}, {9, 25}},
                  [](int, int y) { return mix(hex(0x9CA6EE), hex(0xB3BBF2), (y - 7) / 17.0); },
                  kBlack);
    // The arrow from the upright block's upper right round to the turned one.
    smooth_polyline(c, ellipse_arc_points({17, 17}, 9, 9, 90, 25, 12), 1.0, hex(0x303030));
    crisp_polygon(c, {{28, 12}, {28, 17}, {24, 16}}, flat(kBlack), kBlack);
    // The same block turned by 45 degrees.
    const Point centre{27.6, 21.6};
    auto corner = [&](double u, double v) {
        const double k = 0.70710678;
        return Point{centre.x + (u - v) * k, centre.y + (u + v) * k};
    };
    std::vector<Point> turned{corner(-9.4, -3.5), corner(9.4, -3.5), corner(9.4, 3.5),
                              corner(-9.4, 3.5)};
    Mask block = make_mask(c);
    mask_polygon(block, turned);
    fill_mask(c, block, [](int x, int) {
        return mix(hex(0xFFDE8C), hex(0xFFEBB9), std::clamp((x - 22) / 11.0, 0.0, 1.0));
    });
    turned.push_back(turned.front());
    smooth_polyline(c, turned, 1.0, hex(0x3A3020));
    draw_button_lettering(c, "ROTATE", 72);
    return c;
}

Canvas scale_picture() {
    Canvas c = command_button_face(140);
    fill_rect(c, 11, 9, 31, 26, hex(0xFFFFFF));
    for (int y = 9; y <= 26; ++y)
        for (int x = 11; x <= 31; ++x) {
            double t = ((x - 11) / 20.0) * 0.8 + ((y - 9) / 17.0) * 0.2;
            put(c, x, y, mix(hex(0x7EF460), hex(0xFFFFFF), t));
        }
    frame_rect(c, 10, 8, 32, 27, kBlack);
    square_marker(c, 10, 20, 8, kBlack, hex(0xBFBFBF));
    smooth_line(c, {18, 19}, {29, 11}, 1.0, kBlack);
    crisp_polygon(c, {{30, 10}, {25, 11}, {29, 14}}, flat(kBlack), kBlack);
    draw_button_lettering(c, "SCALE", 66);
    return c;
}

// The notched block of the flip pictures, moved by dx, dy.
void flip_block(Canvas& c, int dx, int dy) {
    auto at = [dx, dy](double x, double y) { return Point{x + dx, y + dy}; };
    const std::vector<Point> outline{at(9, 12),  at(13, 12), at(13, 16), at(18, 16), at(18, 19),
                                     at(27, 19), at(27, 12), at(31, 12), at(31, 27), at(9, 27)};
    crisp_polygon(c, outline,
                  [dx](int x, int) {
                      double t = (x - dx - 10) / 20.0;
                      return t < 0.5 ? mix(hex(0xFFE956), hex(0xFFF39A), t * 2)
                                     : mix(hex(0xFFF39A), hex(0xFFFFFF), (t - 0.5) * 2);
                  },
                  kBlack);
    // The thin green line along the inner right edges.
    vline(c, 30 + dx, 13 + dy, 26 + dy, hex(0x7FC241));
    vline(c, 26 + dx, 13 + dy, 18 + dy, hex(0x7FC241));
}

Canvas flip_picture(bool vertical) {
    Canvas c = command_button_face(160);
    if (vertical) {
        flip_block(c, 3, -1);
        vline(c, 8, 7, 30, kBlack);
        for (int y : {9, 28}) {
            put(c, 7, y, kBlack);
            put(c, 9, y, kBlack);
        }
        for (int y : {10, 27}) {
            put(c, 6, y, kBlack);
            put(c, 10, y, kBlack);
        }
        draw_button_lettering(c, "FLIP VERTICAL", 40);
    } else {
        flip_block(c, 0, 0);
        hline(c, 8, 31, 5, kBlack);
        for (int k = 1; k <= 2; ++k) {
            vline(c, 8 + k, 5 - k, 5 + k, kBlack);
            vline(c, 31 - k, 5 - k, 5 + k, kBlack);
        }
        draw_button_lettering(c, "FLIP HORIZON", 45);
    }
    return c;
}

Canvas mirror_up_picture() {
    Canvas c = command_button_face(160);
    const std::vector<Point> shape{{11, 13}, {11, 8}, {16, 4}, {21, 9}, {26, 4}, {32, 9}, {32, 13}};
    std::vector<Point> mirrored;
    for (const Point& p : shape) mirrored.push_back({p.x, 32 - p.y});
    crisp_polygon(c, shape, flat(hex(0xFFEE05)), kBlack);
    dotted_hline(c, 8, 34, 16, kBlack);
    crisp_polygon(c, mirrored, flat(hex(0xFFFFFF)), kBlack);
    draw_button_lettering(c, "MIRROR UP", 58);
    return c;
}

}  // namespace

Canvas compose_command_picture(int place) {
    switch (place) {
        case 1: return clone_picture(false, true);
        case 2: return clone_picture(true, true);
        case 3: return clone_picture(false, false);
        case 4: return clone_picture(true, false);
        case 5: return final_nest_picture();
        case 6: return logo_picture();
        case 7: return grid_picture(false);
        case 8: return grid_picture(true);
        case 9: return rotate_picture();
        case 10: return scale_picture();
        case 11: return flip_picture(false);
        case 12: return mirror_up_picture();
        case 13: return flip_picture(true);
        default: return {};
    }
}

}  // namespace resources
