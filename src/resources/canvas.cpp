// The composer's drawing steps.
#include "resources/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace resources {

Colour mix(Colour a, Colour b, double t) {
    auto channel = [t](int p, int q) {
        int v = static_cast<int>(std::lround(p + (q - p) * t));
        return std::clamp(v, 0, 255);
    };
    return platform::rgb(channel(platform::red_of(a), platform::red_of(b)),
                         channel(platform::green_of(a), platform::green_of(b)),
                         channel(platform::blue_of(a), platform::blue_of(b)));
}

Canvas make_canvas(int w, int h, Colour fill) {
    // The size is multiplied as size_t, so the product is not computed in int.
    return Canvas{w, h, std::vector<Colour>(static_cast<size_t>(w) * h, fill)};
}

void blend(Canvas& c, int x, int y, Colour colour, double amount) {
    // Off-canvas pixels and zero or negative amounts leave the canvas untouched, and an amount
    // above 1 is capped so the result never overshoots past `colour`.
    if (!inside(c, x, y) || amount <= 0.0) return;
    Colour& p = c.pixels[static_cast<size_t>(y) * c.width + x];
    p = mix(p, colour, std::min(amount, 1.0));
}

void hline(Canvas& c, int x0, int x1, int y, Colour colour) {
    // The two ends may come in either order; both are drawn, and pixels off the canvas are dropped
    // by put.
    for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) put(c, x, y, colour);
}

void vline(Canvas& c, int x, int y0, int y1, Colour colour) {
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y) put(c, x, y, colour);
}

void fill_rect(Canvas& c, int x0, int y0, int x1, int y1, Colour colour) {
    // Rows run upward from y0 only, so y0 > y1 draws nothing, while the x ends may be swapped
    // because hline orders them.
    for (int y = y0; y <= y1; ++y) hline(c, x0, x1, y, colour);
}

void frame_rect(Canvas& c, int x0, int y0, int x1, int y1, Colour colour) {
    hline(c, x0, x1, y0, colour);
    hline(c, x0, x1, y1, colour);
    vline(c, x0, y0, y1, colour);
    vline(c, x1, y0, y1, colour);
}

void dotted_hline(Canvas& c, int x0, int x1, int y, Colour colour) {
    // Steps of two from x0, so x1 itself is drawn only when x1 - x0 is even.
    for (int x = x0; x <= x1; x += 2) put(c, x, y, colour);
}

void dotted_vline(Canvas& c, int x, int y0, int y1, Colour colour) {
    for (int y = y0; y <= y1; y += 2) put(c, x, y, colour);
}

void dashed_rect(Canvas& c, int x0, int y0, int x1, int y1, int dash, int gap, Colour colour) {
    // The outline as one clockwise walk, each pixel once.
    std::vector<std::pair<int, int>> walk;
    // Each side stops one short of its far corner, where the next side starts, so every corner is
    // listed once and the dash count carries on round the corners; a one-pixel box gives an empty
    // walk and draws nothing.
    for (int x = x0; x < x1; ++x) walk.push_back({x, y0});
    for (int y = y0; y < y1; ++y) walk.push_back({x1, y});
    for (int x = x1; x > x0; --x) walk.push_back({x, y1});
    for (int y = y1; y > y0; --y) walk.push_back({x0, y});
    for (size_t i = 0; i < walk.size(); ++i)
        if (static_cast<int>(i % (dash + gap)) < dash) put(c, walk[i].first, walk[i].second, colour);
}

// ---------------------------------------------------------------- row tables
Colour colour_at(const Stops& stops, int at) {
    // Without stops the result is Colour 0.
    if (stops.empty()) return 0;
    if (at <= stops.front().at) return stops.front().colour;
    // Stops are searched in order for the first at or after `at`, so they must be sorted by row;
    // with stops at 6 and 8, row 7 gets the halfway mix.
    for (size_t i = 1; i < stops.size(); ++i) {
        if (at <= stops[i].at) {
            const Stop& a = stops[i - 1];
            const Stop& b = stops[i];
            // Two stops on the same row give the later one's colour and avoid dividing by zero.
            if (b.at == a.at) return b.colour;
            return mix(a.colour, b.colour, static_cast<double>(at - a.at) / (b.at - a.at));
        }
    }
    return stops.back().colour;
}

void fill_rows(Canvas& c, int x0, int x1, int y0, int y1, const Stops& rows) {
    for (int y = y0; y <= y1; ++y) hline(c, x0, x1, y, colour_at(rows, y));
}

void fill_column(Canvas& c, int x, int y0, int y1, const Stops& rows) {
    for (int y = y0; y <= y1; ++y) put(c, x, y, colour_at(rows, y));
}

// ---------------------------------------------------------------- lines
void crisp_line(Canvas& c, int x0, int y0, int x1, int y1, Colour colour) {
    // Bresenham with dy kept negative: e2 decides a step in x, in y or in both; from (0,0) to
    // (3,1) err starts at 2 and the pixels drawn are (0,0), (1,0), (2,1), (3,1).
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        put(c, x0, y0, colour);
        if (x0 == x1 && y0 == y1) return;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void crisp_polyline(Canvas& c, const std::vector<Point>& points, Colour colour) {
    // Ends are rounded to the nearest pixel; each inner vertex is drawn by both its segments, and
    // an empty list draws nothing.
    for (size_t i = 1; i < points.size(); ++i)
        crisp_line(c, static_cast<int>(std::lround(points[i - 1].x)),
                   static_cast<int>(std::lround(points[i - 1].y)),
                   static_cast<int>(std::lround(points[i].x)),
                   static_cast<int>(std::lround(points[i].y)), colour);
    if (points.size() == 1)
        put(c, static_cast<int>(std::lround(points[0].x)),
            static_cast<int>(std::lround(points[0].y)), colour);
}

double segment_distance(Point p, Point a, Point b) {
    double vx = b.x - a.x, vy = b.y - a.y;
    double len2 = vx * vx + vy * vy;
    // t is the projection of p onto a-b, clamped so the nearest point stays on the segment; p
    // (2,1), a (0,0), b (4,0) gives t 0.5, nearest (2,0), distance 1.
    double t = len2 > 0 ? ((p.x - a.x) * vx + (p.y - a.y) * vy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    double ex = a.x + t * vx - p.x, ey = a.y + t * vy - p.y;
    return std::sqrt(ex * ex + ey * ey);
}

Bounds bounds_of(const std::vector<Point>& points) {
    // Reads points[0], so the list must hold at least one point; smooth_polyline returns on an
    // empty list before calling this.
    Bounds b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point& p : points) {
        b.x0 = std::min(b.x0, p.x);
        b.x1 = std::max(b.x1, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

void smooth_polyline(Canvas& c, const std::vector<Point>& points, double width, Colour colour) {
    if (points.empty()) return;
    // Cover falls to zero at this distance; with width 1 the reach is 1.0, full ink up to 0.2 from
    // the line and half ink at 0.6.
    const double reach = width / 2.0 + 0.5;
    const Bounds b = bounds_of(points);
    const int x0 = std::max(static_cast<int>(std::floor(b.x0 - reach)), 0);
    const int x1 = std::min(static_cast<int>(std::ceil(b.x1 + reach)), c.width - 1);
    const int y0 = std::max(static_cast<int>(std::floor(b.y0 - reach)), 0);
    const int y1 = std::min(static_cast<int>(std::ceil(b.y1 + reach)), c.height - 1);
    // The widened box lies wholly off the canvas, so nothing can be drawn.
    if (x0 > x1 || y0 > y1) return;
    // Each pixel's distance to the line: only the segments whose box,
    // widened by the reach, holds the pixel can come within the reach, and
    // a pixel no segment reaches takes no ink.
    const int w = x1 - x0 + 1;
    // The large start distance leaves an unreached pixel with cover clamped to 0, which blend then
    // skips.
    std::vector<double> nearest(static_cast<size_t>(w) * (y1 - y0 + 1), 1e9);
    const auto measure = [&](Point a, Point e) {
        const int sx0 = std::max(static_cast<int>(std::floor(std::min(a.x, e.x) - reach)), x0);
        const int sx1 = std::min(static_cast<int>(std::ceil(std::max(a.x, e.x) + reach)), x1);
        const int sy0 = std::max(static_cast<int>(std::floor(std::min(a.y, e.y) - reach)), y0);
        const int sy1 = std::min(static_cast<int>(std::ceil(std::max(a.y, e.y) + reach)), y1);
        for (int y = sy0; y <= sy1; ++y) {
            double* row = nearest.data() + static_cast<size_t>(y - y0) * w;
            for (int x = sx0; x <= sx1; ++x)
                row[x - x0] = std::min(row[x - x0], segment_distance({double(x), double(y)}, a, e));
        }
    };
    // One point is measured as a zero-length segment, giving a round dot of the width.
    if (points.size() == 1) measure(points[0], points[0]);
    for (size_t i = 1; i < points.size(); ++i) measure(points[i - 1], points[i]);
    for (int y = y0; y <= y1; ++y) {
        const double* row = nearest.data() + static_cast<size_t>(y - y0) * w;
        for (int x = x0; x <= x1; ++x) {
            // A little steeper than the distance alone, so that a curve
            // passing close to a pixel's centre still gives it full ink.
            const double cover = std::clamp((reach - row[x - x0]) * 1.25, 0.0, 1.0);
            // Near-full cover is written directly so the pixel takes the exact colour rather than
            // a rounded mix.
            if (cover >= 0.999)
                put(c, x, y, colour);
            else
                blend(c, x, y, colour, cover);
        }
    }
}

std::vector<Point> ellipse_arc_points(Point centre, double rx, double ry, double fromDeg, double toDeg,
                              int steps) {
    std::vector<Point> points;
    for (int i = 0; i <= steps; ++i) {
        // y is subtracted so that growing angles turn upward on screen; fromDeg 90 lands straight
        // above the centre at distance ry.
        double a = (fromDeg + (toDeg - fromDeg) * i / steps) * std::numbers::pi / 180.0;
        points.push_back({centre.x + rx * std::cos(a), centre.y - ry * std::sin(a)});
    }
    return points;
}

// ---------------------------------------------------------------- markers
void square_marker(Canvas& c, int x0, int y0, int size, Colour outline, Colour fill) {
    // The fill is drawn first and the outline over it; size 4 fills x0+1..x0+2 inside a ring of 12
    // pixels.
    fill_rect(c, x0 + 1, y0 + 1, x0 + size - 2, y0 + size - 2, fill);
    frame_rect(c, x0, y0, x0 + size - 1, y0 + size - 1, outline);
}

void end_dot(Canvas& c, int x0, int y0, Colour fill, Colour corner) {
    const Colour black = hex(0x000000);
    fill_rect(c, x0 + 1, y0 + 1, x0 + 3, y0 + 3, fill);
    hline(c, x0 + 1, x0 + 3, y0, black);
    hline(c, x0 + 1, x0 + 3, y0 + 4, black);
    vline(c, x0, y0 + 1, y0 + 3, black);
    vline(c, x0 + 4, y0 + 1, y0 + 3, black);
    // The corner pixels are set last so that they override the black ring.
    put(c, x0, y0, corner);
    put(c, x0 + 4, y0, corner);
    put(c, x0, y0 + 4, corner);
    put(c, x0 + 4, y0 + 4, corner);
}

void end_square(Canvas& c, int x0, int y0, Colour fill) {
    // The fill covers 2 x 3 inside the 4 x 5 black frame drawn after it.
    fill_rect(c, x0 + 1, y0 + 1, x0 + 2, y0 + 3, fill);
    frame_rect(c, x0, y0, x0 + 3, y0 + 4, hex(0x000000));
}

}  // namespace resources
