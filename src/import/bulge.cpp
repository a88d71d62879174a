#include "import/bulge.h"

#include "model/geometry.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace import {

namespace {

// An included angle from which a segment is taken as the major arc.
constexpr double kMajorArcFrom = 3.141;
constexpr int kMostSegments = 120;
constexpr int kFewestSegments = 3;
// Step threshold (2 degrees) of the closing arc from the last vertex to the first.
constexpr double kClosingArcStep = 0.03491;
// Bulges this small lie beyond what the arc formulas resolve: straight.
constexpr double kStraightBulge = 1e-12;

struct BulgeArc {
    double cx = 0, cy = 0, r = 0, start = 0, sweep = 0;
};

// The angle of (x, y) about the centre, in [0, 2 pi).
double angle_about(double cx, double cy, double x, double y) {
    double a = model::piValue + model::atan2_seq(cy - y, cx - x);
    if (a >= model::twoPi) a -= model::twoPi;
    return a;
}

BulgeArc arc_of(const BulgeVertex& a, const BulgeVertex& b, double bulge) {
    double theta = std::fabs(4 * std::atan(bulge));
    const bool major = theta >= kMajorArcFrom;
    if (major) theta = model::twoPi - theta;
    const double c = std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
    BulgeArc arc;
    arc.r = c / (2 * std::sin(theta / 2));
    const double s = bulge > 0 ? -1 : 1;
    const double q = std::sqrt(std::fabs((2 * arc.r / c) * (2 * arc.r / c) - 1));
    const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
    const double side = major ? -s : s;
    arc.cx = mx - side * q * (a.y - b.y) / 2;
    arc.cy = my + side * q * (a.x - b.x) / 2;
    const double as = angle_about(arc.cx, arc.cy, a.x, a.y);
    const double ae = angle_about(arc.cx, arc.cy, b.x, b.y);
    arc.start = bulge > 0 ? as : ae;
    const double end = bulge > 0 ? ae : as;
    arc.sweep = arc.start <= end ? end - arc.start : (model::twoPi - arc.start) + end;
    return arc;
}

// The most segments (from 120 down to 3) whose step is not at most the
// threshold, 3 when none is. The step shrinks as the count grows, so the
// search starts next to the quotient and walks to the last count that passes.
int segment_count(double sweep, double threshold) {
    const auto passes = [&](int n) { return !(sweep / n <= threshold); };
    int n = kMostSegments;
    const double guess = sweep / threshold;
    if (guess > kFewestSegments && guess < kMostSegments) n = static_cast<int>(guess) + 1;
    while (!passes(n)) {
        if (--n < kFewestSegments) return kFewestSegments;
    }
    while (n < kMostSegments && passes(n + 1)) ++n;
    return n;
}

// The cosines and sines of start + k * step for k = 1 .. count, as x and y.
// Drawings repeat arcs of one size and turn (the corners of a row of rounded
// parts, the same fillet drawn many times), which give the same start and
// step: the last few sets of angles are kept, so such an arc costs no
// trigonometry. Only the bits of start and step decide, so a kept set is the
// one the same arguments would compute.
struct ArcAngles {
    uint64_t start = 0, step = 0;
    int count = 0;  // 0: the slot holds nothing
    std::vector<model::XY> unit;
};
constexpr std::size_t kKeptAngleSets = 8;

const std::vector<model::XY>& unit_points(double start, double step, int count) {
    static std::array<ArcAngles, kKeptAngleSets> kept;
    static std::size_t next = 0;
    const uint64_t s = std::bit_cast<uint64_t>(start), t = std::bit_cast<uint64_t>(step);
    for (const ArcAngles& a : kept)
        if (a.count == count && a.start == s && a.step == t) return a.unit;
    ArcAngles& a = kept[next];
    next = (next + 1) % kKeptAngleSets;
    a.start = s;
    a.step = t;
    a.count = count;
    a.unit.resize(static_cast<std::size_t>(count));
    for (int k = 1; k <= count; ++k) a.unit[k - 1] = {std::cos(start + k * step), std::sin(start + k * step)};
    return a.unit;
}

// The `count` points of the arc, in the direction of travel; returns the step.
double append_arc_points(const BulgeArc& arc, double bulge, int count, std::vector<model::XY>& out) {
    const double step = arc.sweep / count;
    if (count <= 0) return step;
    const std::vector<model::XY>& unit = unit_points(arc.start, step, count);
    auto point = [&](int k) {
        const model::XY& u = unit[static_cast<std::size_t>(k - 1)];
        out.push_back({arc.cx + arc.r * u.x, arc.cy + arc.r * u.y});
    };
    if (bulge > 0)
        for (int k = 1; k <= count; ++k) point(k);
    else
        for (int k = count; k >= 1; --k) point(k);
    return step;
}

void append_arc(const BulgeVertex& a, const BulgeVertex& b, double threshold, std::vector<model::XY>& out) {
    const BulgeArc arc = arc_of(a, b, a.bulge);
    append_arc_points(arc, a.bulge, segment_count(arc.sweep, threshold), out);
}

}  // namespace

double arc_from_bulge(const BulgeVertex& a, const BulgeVertex& b, double bulge, int count,
                      std::vector<model::XY>& out) {
    return append_arc_points(arc_of(a, b, bulge), bulge, count, out);
}

void bulge_to_points(const std::vector<BulgeVertex>& vertices, double stepThreshold, model::ImportPieces& out) {
    std::vector<model::XY>& points = out.points;
    const std::size_t first = points.size();
    const std::size_t n = vertices.size();
    for (std::size_t i = 0; i < n; ++i) {
        const BulgeVertex& a = vertices[i];
        const BulgeVertex& b = vertices[i + 1 < n ? i + 1 : 0];
        points.push_back({a.x, a.y});
        const bool straight = !(std::fabs(a.bulge) >= kStraightBulge) || !std::isfinite(a.bulge);
        if (straight || (b.x == a.x && b.y == a.y)) continue;
        append_arc(a, b, i + 1 < n ? stepThreshold : kClosingArcStep, points);
        points.push_back({b.x, b.y});
    }
    for (std::size_t k = first; k < points.size(); ++k) points[k] = {round2(points[k].x), round2(points[k].y)};
    model::end_piece(out, first);
}

}  // namespace import
