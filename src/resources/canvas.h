// The drawing surface of the picture composer and its plain drawing steps:
// pixels, rows and columns, frames, crisp and smoothed lines, markers.
// Everything here is pure: a Canvas is a value, nothing touches a window.
// Coordinates are pixels from the top-left (0, 0), x right, y down, and
// every range names its first and last pixel (both drawn). Drawing outside
// the canvas is clipped.
#pragma once

#include "platform/platform.h"

#include <vector>

namespace resources {

using platform::Colour;

// A colour written as 0xRRGGBB (red, green, blue).
constexpr Colour hex(unsigned rrggbb) {
    return platform::rgb((rrggbb >> 16) & 0xFF, (rrggbb >> 8) & 0xFF, rrggbb & 0xFF);
}
// a + (b - a) * t per channel, rounded; t 0 gives a, 1 gives b.
Colour mix(Colour a, Colour b, double t);

struct Canvas {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;  // row by row
};

Canvas make_canvas(int w, int h, Colour fill);
inline bool inside(const Canvas& c, int x, int y) {
    return x >= 0 && y >= 0 && x < c.width && y < c.height;
}
// The pixel's colour; -1 outside.
inline Colour pixel(const Canvas& c, int x, int y) {
    return inside(c, x, y) ? c.pixels[static_cast<size_t>(y) * c.width + x] : -1;
}
inline void put(Canvas& c, int x, int y, Colour colour) {
    if (inside(c, x, y)) c.pixels[static_cast<size_t>(y) * c.width + x] = colour;
}
// Covers the pixel by `amount` (0..1) of `colour` over what is there.
void blend(Canvas& c, int x, int y, Colour colour, double amount);

void hline(Canvas& c, int x0, int x1, int y, Colour colour);
void vline(Canvas& c, int x, int y0, int y1, Colour colour);
void fill_rect(Canvas& c, int x0, int y0, int x1, int y1, Colour colour);
// A one-pixel outline of the box x0..x1, y0..y1.
void frame_rect(Canvas& c, int x0, int y0, int x1, int y1, Colour colour);
// Every second pixel from the first end on.
void dotted_hline(Canvas& c, int x0, int x1, int y, Colour colour);
void dotted_vline(Canvas& c, int x, int y0, int y1, Colour colour);
// A one-pixel outline walked clockwise from the top-left corner in dashes
// of `dash` pixels with gaps of `gap`.
void dashed_rect(Canvas& c, int x0, int y0, int x1, int y1, int dash, int gap, Colour colour);

// ------------------------------------------------------------ row tables
// A colour given at one row (or column); the rows between two stops run
// evenly from one to the other, rows outside the first and last stop take
// the nearest stop's colour.
struct Stop {
    int at;
    Colour colour;
};
using Stops = std::vector<Stop>;
Colour colour_at(const Stops& stops, int at);
// Every row y0..y1 over x0..x1 in its colour from `rows`.
void fill_rows(Canvas& c, int x0, int x1, int y0, int y1, const Stops& rows);
// Column x, rows y0..y1, each pixel its row's colour from `rows`.
void fill_column(Canvas& c, int x, int y0, int y1, const Stops& rows);

// ------------------------------------------------------------ lines
struct Point {
    double x, y;
};
// How far p lies from the segment a-b (from a when the two coincide).
double segment_distance(Point p, Point a, Point b);
// The smallest box around some points (of at least one point).
struct Bounds {
    double x0, y0, x1, y1;
};
Bounds bounds_of(const std::vector<Point>& points);
// A crisp line: pure colour, one pixel per step (Bresenham), both ends drawn.
void crisp_line(Canvas& c, int x0, int y0, int x1, int y1, Colour colour);
void crisp_polyline(Canvas& c, const std::vector<Point>& points, Colour colour);
// A smoothed line of `width` pixels through pixel centres: each pixel is
// covered by how near its centre lies to the line (fully within half the
// width, fading out over the next pixel), so level and upright stretches
// stay solid and slanted or curved ones are softened with blends towards
// what lies under them.
void smooth_polyline(Canvas& c, const std::vector<Point>& points, double width, Colour colour);
inline void smooth_line(Canvas& c, Point a, Point b, double width, Colour colour) {
    smooth_polyline(c, {a, b}, width, colour);
}
// Points along a circular arc (degrees, counter-clockwise on screen from
// the positive x axis, y down), `steps` segments.
std::vector<Point> ellipse_arc_points(Point centre, double rx, double ry, double fromDeg, double toDeg,
                              int steps);

// ------------------------------------------------------------ markers
// A square marker of `size` pixels at x0, y0: a one-pixel outline around a
// fill (4 gives the 12-pixel ring around 2 x 2, 6 a ring around 4 x 4).
void square_marker(Canvas& c, int x0, int y0, int size, Colour outline, Colour fill);
// The profile end dot: 5 x 5 at x0, y0, a 3 x 3 centre of `fill` in a black
// ring whose four corner pixels are `corner`.
void end_dot(Canvas& c, int x0, int y0, Colour fill, Colour corner);
// The profile end square: a black 4 x 5 outline at x0, y0 around 2 x 3 of `fill`.
void end_square(Canvas& c, int x0, int y0, Colour fill);

}  // namespace resources
