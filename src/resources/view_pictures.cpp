// Places 14 to 17: the mirror-right, distance, zoom-to-block and pan faces.
// Their lettering is centred on x 97, the middle of the face right of the
// icon strip.
#include "resources/view_pictures.h"

#include "resources/faces.h"
#include "resources/lettering.h"
#include "resources/shapes.h"

#include <algorithm>
#include <string>

namespace resources {
namespace {

const Colour kBlack = hex(0x000000);
constexpr int kLetteringCentre = 97;

Canvas lettered(std::string_view text) {
    Canvas c = command_button_face(160);
    draw_button_lettering(c, text, centred_first_cell(static_cast<int>(text.size()),
                                                      kLetteringCentre));
    return c;
}

Canvas mirror_right_picture() {
    Canvas c = lettered("MIRROR RIGHT");
    // A shape with a twice-notched left edge, and its mirror image about x 22.
    const std::vector<Point> shape{{19, 6},  {10, 6},  {14, 11}, {10, 16},
                                   {14, 21}, {10, 27}, {19, 27}};
    std::vector<Point> mirrored;
    for (const Point& p : shape) mirrored.push_back({44 - p.x, p.y});
    const Stops shading{{7, hex(0xFFFFFF)}, {13, hex(0xEDEDED)}, {19, hex(0xDDDDDD)},
                        {26, hex(0xC8C8C8)}};
    crisp_polygon(c, shape, [&](int, int y) { return colour_at(shading, y); }, kBlack);
    dotted_vline(c, 22, 4, 30, kBlack);
    crisp_polygon(c, mirrored, flat(hex(0xFFEE05)), kBlack);
    return c;
}

// A 45-degree line rising to the right from (x0, y0) over n pixels: a dark
// grey core with a pale pixel either side of it.
void shaded_diagonal(Canvas& c, int x0, int y0, int n) {
    for (int i = 0; i < n; ++i) {
        put(c, x0 + i - 1, y0 - i, hex(0xCED0D4));
        put(c, x0 + i + 1, y0 - i, hex(0xCED0D4));
    }
    for (int i = 0; i < n; ++i) put(c, x0 + i, y0 - i, hex(0x464748));
}

Canvas distance_picture() {
    Canvas c = lettered("DISTANCE");
    shaded_diagonal(c, 7, 16, 8);
    put(c, 7, 17, hex(0xCED0D4));
    shaded_diagonal(c, 20, 29, 8);
    put(c, 20, 30, hex(0xCED0D4));
    square_marker(c, 15, 5, 4, kBlack, hex(0xF0FF24));
    square_marker(c, 28, 18, 4, kBlack, hex(0xF0FF24));
    // The measuring arrow at right angles to both, heads near-black.
    for (int i = 0; i < 10; ++i) {
        put(c, 10 + i + 1, 17 + i, hex(0xCED0D4));
        put(c, 10 + i, 17 + i + 1, hex(0xCED0D4));
    }
    for (int i = 0; i < 10; ++i) put(c, 10 + i, 17 + i, hex(0x464748));
    const Colour head = hex(0x0B0B0C);
    hline(c, 9, 11, 16, head);
    vline(c, 9, 16, 18, head);
    hline(c, 18, 20, 27, head);
    vline(c, 20, 25, 27, head);
    return c;
}

Canvas zoom_picture() {
    Canvas c = lettered("ZOOM TO BLOCK");
    const Point lens{17, 18};
    const Stops glass{{12, hex(0xF2F4F6)}, {18, hex(0xF0F1F4)}, {24, hex(0xECEEF1)}};
    smooth_disc(c, lens, 7.6, [&](int, int y) { return colour_at(glass, y); });
    dashed_rect(c, 13, 5, 33, 21, 2, 1, hex(0x3B75EB));
    // The rim, dark grey shading to black at the lower right, and the handle.
    for (int k = 0; k < 4; ++k) {
        double from = 90.0 * k, to = from + 90.0;
        Colour rim = mix(hex(0x505256), kBlack, k == 3 ? 1.0 : k * 0.3);
        smooth_polyline(c, ellipse_arc_points(lens, 7.5, 7.5, from, to, 16), 1.2, rim);
    }
    smooth_line(c, {11.5, 24.5}, {7.2, 28.8}, 3.0, kBlack);
    put(c, 6, 30, kBlack);
    return c;
}

Canvas pan_picture() {
    Canvas c = lettered("PAN");
    // The open hand: four fingers up, the thumb to the left, the palm.
    Mask hand = make_mask(c);
    const int fingerTop[4] = {8, 5, 5, 7};
    for (int i = 0; i < 4; ++i)
        mask_capsule(hand, {16.0 + 4 * i, fingerTop[i] + 1.0}, {16.0 + 4 * i, 16}, 1.2);
    mask_rect(hand, 15, 14, 29, 22);
    mask_capsule(hand, {18, 21.8}, {26, 21.8}, 3.3);
    mask_capsule(hand, {16, 20}, {12.6, 13}, 1.3);
    fill_mask(c, hand, [](int x, int y) {
        return mix(hex(0xFFFFFF), hex(0xD2D2D2), std::clamp(((x - 12) + (y - 5) - 14) / 24.0, 0.0, 1.0));
    });
    outline_mask(c, hand, kBlack);
    // The finger joints in dark grey.
    for (int x : {18, 22, 26}) vline(c, x, 14, 16, hex(0x505050));
    // The two double-headed arrows.
    vline(c, 34, 10, 25, kBlack);
    hline(c, 33, 35, 11, kBlack);
    hline(c, 33, 35, 24, kBlack);
    hline(c, 14, 29, 29, kBlack);
    vline(c, 15, 28, 30, kBlack);
    vline(c, 28, 28, 30, kBlack);
    return c;
}

}  // namespace

Canvas compose_view_picture(int place) {
    switch (place) {
        case 14: return mirror_right_picture();
        case 15: return distance_picture();
        case 16: return zoom_picture();
        case 17: return pan_picture();
        default: return {};
    }
}

}  // namespace resources
