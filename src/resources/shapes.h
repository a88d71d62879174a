// Filled shapes for icons: a mask of pixels built from boxes, discs,
// capsules and polygons (a pixel belongs when its centre lies inside), then
// filled with a colour rule and outlined.
#pragma once

#include "resources/canvas.h"

#include <functional>
#include <vector>

namespace resources {

// A mask of a canvas's pixels. It holds only the box around the pixels set
// so far (grown as more are set), so that a small shape on a large canvas
// takes only its own area.
struct Mask {
    int width = 0;   // of the canvas: pixels outside it are never in the mask
    int height = 0;
    int boxX = 0, boxY = 0, boxW = 0, boxH = 0;  // the box `on` covers, within the canvas
    std::vector<char> on{};  // row by row over the box
};

// The colour of a filled pixel, by its position.
using Shading = std::function<Colour(int x, int y)>;
inline Shading flat(Colour c) {
    return [c](int, int) { return c; };
}

// An empty mask of the canvas's size.
Mask make_mask(const Canvas& c);
inline bool in_mask(const Mask& m, int x, int y) {
    x -= m.boxX;
    y -= m.boxY;
    return x >= 0 && y >= 0 && x < m.boxW && y < m.boxH && m.on[static_cast<size_t>(y) * m.boxW + x];
}
// Adds the pixel (outside the canvas: nothing).
void mask_pixel(Mask& m, int x, int y);
// The smallest box holding every pixel of the mask (x0 > x1 when empty):
// the steps that visit a mask's pixels visit only it.
struct MaskBounds {
    int x0, y0, x1, y1;
};
MaskBounds mask_bounds(const Mask& m);
void mask_rect(Mask& m, int x0, int y0, int x1, int y1);
void mask_disc(Mask& m, Point centre, double radius);
void mask_capsule(Mask& m, Point a, Point b, double radius);
void mask_polygon(Mask& m, const std::vector<Point>& corners);
// Moves every pixel of the mask by dx, dy.
Mask shifted(const Mask& m, int dx, int dy);

void fill_mask(Canvas& c, const Mask& m, const Shading& shading);
// Paints the mask's edge: its pixels with a side neighbour outside it.
void outline_mask(Canvas& c, const Mask& m, Colour colour);
// The same edge as every second pixel along x + y (a dotted outline).
void dotted_outline_mask(Canvas& c, const Mask& m, Colour colour);

// A disc whose rim is softened by how much of each pixel it covers.
void smooth_disc(Canvas& c, Point centre, double radius, const Shading& shading);

// Fills every pixel of the polygon (by centre) and draws its edges as crisp
// lines: a stepped, hard-edged shape.
void crisp_polygon(Canvas& c, const std::vector<Point>& corners, const Shading& fill,
                   Colour outline);

}  // namespace resources
