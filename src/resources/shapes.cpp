// Masks and filled shapes.
#include "resources/shapes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace resources {
namespace {

// Inside the polygon (even-odd) or on its edge.
bool in_polygon(const std::vector<Point>& poly, Point p) {
    // A point within 1e-6 of an edge counts as inside before the even-odd test runs, so pixels
    // lying on the boundary are filled.
    bool in = false;
    // j trails i and starts at the last corner, so each pass takes one edge and the last pass
    // closes the polygon back to corner 0.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point& a = poly[i];
        const Point& b = poly[j];
        // The cheap box test with the same slack comes first, so segment_distance only runs for
        // points near the edge.
        if (p.x >= std::min(a.x, b.x) - 1e-6 && p.x <= std::max(a.x, b.x) + 1e-6 &&
            p.y >= std::min(a.y, b.y) - 1e-6 && p.y <= std::max(a.y, b.y) + 1e-6 &&
            segment_distance(p, a, b) < 1e-6)
            return true;
        // The edge counts when it crosses the horizontal line through p to the right of p; the
        // strict > on both ends counts a shared vertex once and keeps b.y - a.y nonzero in the
        // division.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

// Makes the mask's box take in x0..x1, y0..y1 (as far as the canvas goes). A
// box that has to grow grows by a quarter of the canvas's size at least, so
// that a shape set pixel by pixel moves its rows only a few times.
void cover(Mask& m, int x0, int y0, int x1, int y1) {
    // The requested range is first clipped to the canvas; if nothing of it is left, the mask is
    // unchanged.
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, m.width - 1);
    y1 = std::min(y1, m.height - 1);
    if (x0 > x1 || y0 > y1) return;
    const int bx1 = m.boxX + m.boxW - 1, by1 = m.boxY + m.boxH - 1;
    if (m.boxW > 0 && x0 >= m.boxX && y0 >= m.boxY && x1 <= bx1 && y1 <= by1) return;
    if (m.boxW > 0) {
        // On a 160 x 36 canvas slackX is 40 and slackY 9: a box spanning x 10-20 asked to take x
        // 25 grows to x1 = 60.
        const int slackX = std::max(8, m.width / 4), slackY = std::max(8, m.height / 4);
        if (x0 < m.boxX) x0 = std::max(0, std::min(x0, m.boxX - slackX));
        if (y0 < m.boxY) y0 = std::max(0, std::min(y0, m.boxY - slackY));
        if (x1 > bx1) x1 = std::min(m.width - 1, std::max(x1, bx1 + slackX));
        if (y1 > by1) y1 = std::min(m.height - 1, std::max(y1, by1 + slackY));
        // Union with the old box, so no pixel already set falls outside the new one.
        x0 = std::min(x0, m.boxX);
        y0 = std::min(y0, m.boxY);
        x1 = std::max(x1, bx1);
        y1 = std::max(y1, by1);
    }
    // For a mask with no box yet, the new box is exactly the clipped request, without slack.
    Mask grown{m.width, m.height, x0, y0, x1 - x0 + 1, y1 - y0 + 1, {}};
    grown.on.assign(static_cast<size_t>(grown.boxW) * grown.boxH, 0);
    // Old rows are copied to their offset inside the new box; the rest starts cleared.
    for (int y = 0; y < m.boxH; ++y)
        std::memcpy(&grown.on[static_cast<size_t>(y + m.boxY - y0) * grown.boxW + (m.boxX - x0)],
                    &m.on[static_cast<size_t>(y) * m.boxW], static_cast<size_t>(m.boxW));
    m = std::move(grown);
}

void set(Mask& m, int x, int y) {
    if (x < 0 || y < 0 || x >= m.width || y >= m.height) return;
    cover(m, x, y, x, y);
    m.on[static_cast<size_t>(y - m.boxY) * m.boxW + (x - m.boxX)] = 1;
}

// True for a mask pixel with a left, right, upper or lower neighbour outside.
bool on_edge(const Mask& m, int x, int y) {
    return in_mask(m, x, y) && (!in_mask(m, x - 1, y) || !in_mask(m, x + 1, y) ||
                                !in_mask(m, x, y - 1) || !in_mask(m, x, y + 1));
}

}  // namespace

Mask make_mask(const Canvas& c) { return Mask{c.width, c.height}; }

void mask_pixel(Mask& m, int x, int y) { set(m, x, y); }

// Starts inverted (x0 = width, x1 = -1), so an empty mask gives x0 > x1 and the loops of its
// callers run zero times.
MaskBounds mask_bounds(const Mask& m) {
    MaskBounds b{m.width, m.height, -1, -1};
    for (int y = 0; y < m.boxH; ++y) {
        const char* row = &m.on[static_cast<size_t>(y) * m.boxW];
        const char* first = static_cast<const char*>(std::memchr(row, 1, static_cast<size_t>(m.boxW)));
        if (!first) continue;
        // The backward scan stops at the last set byte, which exists because memchr found one in
        // this row.
        int last = m.boxW - 1;
        while (!row[last]) --last;
        b.x0 = std::min(b.x0, m.boxX + static_cast<int>(first - row));
        b.x1 = std::max(b.x1, m.boxX + last);
        b.y0 = std::min(b.y0, m.boxY + y);
        // Rows are visited top down, so the last row holding a set byte ends as y1.
        b.y1 = m.boxY + y;
    }
    return b;
}

void mask_rect(Mask& m, int x0, int y0, int x1, int y1) {
    // Covering once up front keeps the per-pixel set calls from growing the box again; set still
    // drops pixels off the canvas.
    cover(m, x0, y0, x1, y1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) set(m, x, y);
}

void mask_disc(Mask& m, Point centre, double radius) {
    // A disc is a capsule of zero length.
    mask_capsule(m, centre, centre, radius);
}

void mask_capsule(Mask& m, Point a, Point b, double radius) {
    // The box rounds outward; with the 1e-9 slack a pixel exactly at the radius is set, e.g.
    // centre (10, 10) and radius 2 set (12, 10).
    int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) - radius));
    int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + radius));
    int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - radius));
    int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + radius));
    cover(m, x0, y0, x1, y1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (segment_distance({double(x), double(y)}, a, b) <= radius + 1e-9) set(m, x, y);
}

void mask_polygon(Mask& m, const std::vector<Point>& corners) {
    // Fewer than three corners fill nothing.
    if (corners.size() < 3) return;
    const Bounds b = bounds_of(corners);
    cover(m, static_cast<int>(std::floor(b.x0)), static_cast<int>(std::floor(b.y0)),
          static_cast<int>(std::ceil(b.x1)), static_cast<int>(std::ceil(b.y1)));
    // Pixels are sampled at integer positions within the outward-rounded bounds of the corners.
    for (int y = static_cast<int>(std::floor(b.y0)); y <= static_cast<int>(std::ceil(b.y1)); ++y)
        for (int x = static_cast<int>(std::floor(b.x0)); x <= static_cast<int>(std::ceil(b.x1)); ++x)
            if (in_polygon(corners, {double(x), double(y)})) set(m, x, y);
}

// Pixels moved off the canvas are dropped by set; an empty source yields an empty mask.
Mask shifted(const Mask& m, int dx, int dy) {
    Mask out{m.width, m.height};
    const MaskBounds b = mask_bounds(m);
    cover(out, b.x0 + dx, b.y0 + dy, b.x1 + dx, b.y1 + dy);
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

// Only edge pixels with x + y even are drawn, leaving every other one in a checkerboard.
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
            // Coverage comes from a 4 x 4 grid of samples 0.25 apart inside the pixel; 8 hits out
            // of 16, for instance, blends the shading in at half weight.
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
    // The fill goes first so the outline drawn after it lies on top; the index wraps so the last
    // corner joins the first.
    fill_mask(c, m, fill);
    for (size_t i = 0; i < corners.size(); ++i) {
        const Point& a = corners[i];
        const Point& b = corners[(i + 1) % corners.size()];
        crisp_line(c, static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)),
                   static_cast<int>(std::lround(b.x)), static_cast<int>(std::lround(b.y)), outline);
    }
}

}  // namespace resources
