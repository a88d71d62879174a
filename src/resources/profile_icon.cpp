// Fitting a profile onto the tile and drawing it.
#include "resources/profile_icon.h"

#include "resources/faces.h"
#include "resources/shapes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace resources {
namespace {

const Colour kBlack = hex(0x000000);
const Colour kSoftGrey = hex(0xD4D2D2);

const ProfileIconLayout kLayouts[10] = {
    {{11, 16}, {32, 16}, 35, EndMark::Dot, OutlineStyle::Hard},
    {{12.5, 20}, {33.5, 20}, 29, EndMark::Square, OutlineStyle::Hard},
    {{12.5, 13}, {35.5, 13}, 34, EndMark::Square, OutlineStyle::Hard},
    {{11, 16}, {32, 16}, 32, EndMark::Dot, OutlineStyle::Smooth, 1.5},
    {{10, 38}, {34, 38}, 19, EndMark::Dot, OutlineStyle::Smooth, 3},
    {{5, 38}, {39, 38}, 26, EndMark::Dot, OutlineStyle::Smooth, 3},
    {{11, 9}, {32, 9}, 39, EndMark::Dot, OutlineStyle::Smooth, 0, 0.5},
    {{5, 16}, {39, 16}, 26, EndMark::Dot, OutlineStyle::Smooth},
    {{5, 16}, {39, 16}, 38, EndMark::Dot, OutlineStyle::Smooth},
    {{6, 38}, {40, 38}, 23, EndMark::Dot, OutlineStyle::HardWithShadow, 3},
};

void draw_mark(Canvas& c, Point centre, EndMark mark) {
    if (mark == EndMark::Dot)
        end_dot(c, static_cast<int>(std::lround(centre.x - 2)),
                static_cast<int>(std::lround(centre.y - 2)), hex(0xFFFF00), kSoftGrey);
    else
        end_square(c, static_cast<int>(std::lround(centre.x - 1.5)),
                   static_cast<int>(std::lround(centre.y - 2)), hex(0xFFF200));
}

// The light line inside the raised parts: every pixel of the region between
// the outline and the straight line joining its ends that touches the
// outline side-on.
void raised_side_line(Canvas& c, const std::vector<Point>& pixels) {
    Mask line = make_mask(c);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            if (pixel(c, x, y) == kBlack) mask_pixel(line, x, y);
    Mask body = make_mask(c);
    mask_polygon(body, pixels);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            if (!in_mask(body, x, y) || in_mask(line, x, y)) continue;
            if (in_mask(line, x - 1, y) || in_mask(line, x + 1, y) || in_mask(line, x, y - 1) ||
                in_mask(line, x, y + 1))
                put(c, x, y, kSoftGrey);
        }
}

}  // namespace

const ProfileIconLayout& profile_icon_layout(int icon) {
    if (icon < 1 || icon > 10) throw std::out_of_range("no such profile icon");
    return kLayouts[icon - 1];
}

ProfileFit fit_profile(const model::Entity& outline, const ProfileIconLayout& layout) {
    ProfileFit fit;
    if (outline.size() < 2) return fit;
    const model::PointRow& a = outline.front();
    const model::PointRow& b = outline.back();
    const model::PointRow& left = a.x <= b.x ? a : b;
    const model::PointRow& right = a.x <= b.x ? b : a;
    const double leftEnd = layout.leftMark.x + layout.endInset;
    const double rightEnd = layout.rightMark.x - layout.endInset;
    fit.x0 = left.x;
    fit.left = leftEnd;
    if (right.x != left.x) fit.sx = (rightEnd - leftEnd) / (right.x - left.x);
    fit.markRow = (layout.leftMark.y + layout.rightMark.y) / 2.0 + layout.endDrop;
    fit.y0 = (a.y + b.y) / 2.0;
    double lowest = a.y, highest = a.y;
    for (const model::PointRow& p : outline) {
        lowest = std::min(lowest, p.y);
        highest = std::max(highest, p.y);
    }
    const bool endsAtTop = layout.farRow > fit.markRow;
    const double far = endsAtTop ? lowest : highest;
    if (far != fit.y0) fit.sy = (layout.farRow - fit.markRow) / (fit.y0 - far);
    return fit;
}

Point fitted(const ProfileFit& fit, double x, double y) {
    return {fit.left + (x - fit.x0) * fit.sx, fit.markRow + (fit.y0 - y) * fit.sy};
}

Canvas icon_of_points(std::vector<Point> points, const ProfileIconLayout& layout) {
    Canvas c = profile_tile();
    if (layout.line == OutlineStyle::Smooth) {
        smooth_polyline(c, points, 1.0, kBlack);
    } else {
        for (Point& p : points) p = {std::round(p.x), std::round(p.y)};
        crisp_polyline(c, points, kBlack);
        if (layout.line == OutlineStyle::HardWithShadow) raised_side_line(c, points);
    }
    draw_mark(c, layout.leftMark, layout.mark);
    draw_mark(c, layout.rightMark, layout.mark);
    return c;
}

Canvas profile_icon(const model::Entity& outline, const ProfileIconLayout& layout) {
    const ProfileFit fit = fit_profile(outline, layout);
    std::vector<Point> points;
    for (const model::PointRow& p : outline) points.push_back(fitted(fit, p.x, p.y));
    return icon_of_points(std::move(points), layout);
}

Canvas profile10_icon() {
    // Drawn to the profile's plan rather than fitted: fitted to the tile,
    // its crowned ridge would slope like a dome and its 6 mm grooves would
    // close into bars. Left end, post, rounded shoulder, level arch, groove,
    // the level middle arch, groove, arch, shoulder, post, right end; every
    // groove two walls round a slot one pixel wide.
    const std::vector<Point> plan{{9, 38},  {10, 38}, {10, 25}, {11, 24}, {12, 23}, {16, 23},
                                  {16, 35}, {18, 35}, {18, 23}, {28, 23}, {28, 35}, {30, 35},
                                  {30, 23}, {34, 23}, {35, 24}, {36, 25}, {36, 38}, {37, 38}};
    return icon_of_points(plan, profile_icon_layout(10));
}

}  // namespace resources
