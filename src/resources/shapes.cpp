// Masks and filled shapes.
#include "resources/shapes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace resources {
namespace {

// Inside the polygon (even-odd) or on its edge.
bool in_polygon(const std::vector<Point>& poly, Point p) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point& a = poly[i];
        const Point& b = poly[j];
        if (p.x >= std::min(a.x, b.x) - 1e-6 && p.x <= std::max(a.x, b.x) + 1e-6 &&
            p.y >= std::min(a.y, b.y) - 1e-6 && p.y <= std::max(a.y, b.y) + 1e-6 &&
            segment_distance(p, a, b) < 1e-6)
            return true;
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

void set(Mask& m, int x, int y) {
    if (x >= 0 && y >= 0 && x < m.width && y < m.height) m.on[static_cast<size_t>(y) * m.width + x] = 1;
}

// True for a mask pixel with a left, right, upper or lower neighbour outside.
bool on_edge(const Mask& m, int x, int y) {
    return in_mask(m, x, y) && (!in_mask(m, x - 1, y) || !in_mask(m, x + 1, y) ||
                                !in_mask(m, x, y - 1) || !in_mask(m, x, y + 1));
}

}  // namespace

Mask make_mask(const Canvas& c) {
    return Mask{c.width, c.height, std::vector<char>(static_cast<size_t>(c.width) * c.height, 0)};
}

MaskBounds mask_bounds(const Mask& m) {
    MaskBounds b{m.width, m.height, -1, -1};
    for (int y = 0; y < m.height; ++y) {
        const char* row = &m.on[static_cast<size_t>(y) * m.width];
        const char* first = static_cast<const char*>(std::memchr(row, 1, static_cast<size_t>(m.width)));
        if (!first) continue;
        int last = m.width - 1;
        while (!row[last]) --last;
        b.x0 = std::min(b.x0, static_cast<int>(first - row));
        b.x1 = std::max(b.x1, last);
        b.y0 = std::min(b.y0, y);
        b.y1 = y;
    }
    return b;
}

void mask_rect(Mask& m, int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) set(m, x, y);
}

void mask_disc(Mask& m, Point centre, double radius) {
    mask_capsule(m, centre, centre, radius);
}

void mask_capsule(Mask& m, Point a, Point b, double radius) {
    int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) - radius));
    int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + radius));
    int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - radius));
    int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + radius));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (segment_distance({double(x), double(y)}, a, b) <= radius + 1e-9) set(m, x, y);
}

void mask_polygon(Mask& m, const std::vector<Point>& corners) {
    if (corners.size() < 3) return;
    const Bounds b = bounds_of(corners);
    for (int y = static_cast<int>(std::floor(b.y0)); y <= static_cast<int>(std::ceil(b.y1)); ++y)
        for (int x = static_cast<int>(std::floor(b.x0)); x <= static_cast<int>(std::ceil(b.x1)); ++x)
            if (in_polygon(corners, {double(x), double(y)})) set(m, x, y);
}

Mask shifted(const Mask& m, int dx, int dy) {
    Mask out{m.width, m.height, std::vector<char>(m.on.size(), 0)};
    const MaskBounds b = mask_bounds(m);
    for (int y = b.y0; y <= b.y1; ++y)
        for (int x = b.x0; x <= b.x1; ++x)
            if (in_mask(m, x, y)) set(out, x + dx, y + dy);
    return out;
}

void fill_mask(Canvas& c, const Mask& m, const Shading& shading) {
    const MaskBounds b = mask_bounds(m);
    for (int y = b.y0; y <= b.y1; ++y)
        for (int x = b.x0; x <= b.x1; ++x)
            if (in_mask(m, x, y)) put(c, x, y, shading(x, y));
}

void outline_mask(Canvas& c, const Mask& m, Colour colour) {
    const MaskBounds b = mask_bounds(m);
    for (int y = b.y0; y <= b.y1; ++y)
        for (int x = b.x0; x <= b.x1; ++x)
            if (on_edge(m, x, y)) put(c, x, y, colour);
}

void dotted_outline_mask(Canvas& c, const Mask& m, Colour colour) {
    const MaskBounds b = mask_bounds(m);
    for (int y = b.y0; y <= b.y1; ++y)
        for (int x = b.x0; x <= b.x1; ++x)
            if ((x + y) % 2 == 0 && on_edge(m, x, y)) put(c, x, y, colour);
}

void smooth_disc(Canvas& c, Point centre, double radius, const Shading& shading) {
    int x0 = static_cast<int>(std::floor(centre.x - radius - 1));
    int x1 = static_cast<int>(std::ceil(centre.x + radius + 1));
    int y0 = static_cast<int>(std::floor(centre.y - radius - 1));
    int y1 = static_cast<int>(std::ceil(centre.y + radius + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            int hits = 0;
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j) {
                    double sx = x - 0.375 + 0.25 * i, sy = y - 0.375 + 0.25 * j;
                    hits += std::hypot(sx - centre.x, sy - centre.y) <= radius;
                }
            if (hits == 16)
                put(c, x, y, shading(x, y));
            else if (hits > 0)
                blend(c, x, y, shading(x, y), hits / 16.0);
        }
}

void crisp_polygon(Canvas& c, const std::vector<Point>& corners, const Shading& fill,
                   Colour outline) {
    Mask m = make_mask(c);
    mask_polygon(m, corners);
    fill_mask(c, m, fill);
    for (size_t i = 0; i < corners.size(); ++i) {
        const Point& a = corners[i];
        const Point& b = corners[(i + 1) % corners.size()];
        crisp_line(c, static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)),
                   static_cast<int>(std::lround(b.x)), static_cast<int>(std::lround(b.y)), outline);
    }
}

}  // namespace resources
