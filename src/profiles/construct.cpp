/*
 * Turns arc runs and single points into a rounded, numbered point table. An arc run goes through
 * arc_angle to circle points, and each point is rounded half up and appended by add_point.
 * raise_points and mirror_second_half then change the built points. profile_table numbers the
 * result. The profiles call them in that order, so raised Y values are copied into the mirrored
 * half.
 */
#include "profiles/construct.h"

#include "model/geometry.h"

#include <cmath>

namespace profiles {
namespace {

double radians(double deg) { return deg * (model::piValue / 180.0); }
double degrees(double rad) { return rad * (180.0 / model::piValue); }

double scale_of(int decimals) { return std::pow(10.0, decimals); }

}  // namespace

double round_to_decimals(double v, int decimals) {
    const double s = scale_of(decimals);
    // Adding 0.5 before the floor rounds halves up: 1.25 at one decimal gives 12.5 + 0.5 = 13, so
    // 1.3.
    return std::floor(v * s + 0.5) / s;
}

double arc_angle(const ArcRun& run, int j) {
    const double sweep = run.toDeg - run.fromDeg;
    const double t = static_cast<double>(j) / run.steps;
    if (run.spacing == Spacing::EqualAngle) return run.fromDeg + sweep * t;
    // Bezier form of the arc: end points on the circle, the middle control
    // point where the end tangents meet, weight cos(s/2) on it. Its point at
    // parameter t lies at this angle from the run's middle angle.
    const double middle = (run.fromDeg + run.toDeg) / 2.0;
    // With sweep 90 at t = 0 this gives middle - 2 * 22.5 = fromDeg, and at t = 0.5 it gives
    // middle. A negative sweep flips the signs alike.
    return middle + 2.0 * degrees(std::atan((2.0 * t - 1.0) * std::tan(radians(sweep / 4.0))));
}

void add_point(ProfilePoints& p, double x, double y) {
    const model::XY q{round_to_decimals(x, p.decimals), round_to_decimals(y, p.decimals)};
    // Exact comparison works because both values went through the same rounding.
    if (!p.points.empty() && p.points.back().x == q.x && p.points.back().y == q.y) return;
    p.points.push_back(q);
}

void add_arc(ProfilePoints& p, const ArcRun& run) {
    for (int j = 0; j <= run.steps; ++j) {
        const double a = radians(arc_angle(run, j));
        add_point(p, run.centre.x + run.radius * std::cos(a), run.centre.y + run.radius * std::sin(a));
    }
}

void raise_points(ProfilePoints& p, std::initializer_list<int> pointNos) {
    const double unit = 1.0 / scale_of(p.decimals);
    for (int no : pointNos) {
        if (no < 1 || no > static_cast<int>(p.points.size())) continue;
        model::XY& q = p.points[no - 1];
        q.y = round_to_decimals(q.y + unit, p.decimals);
    }
}

void mirror_second_half(ProfilePoints& p, double axisX, int pointCount) {
    const int kept = (pointCount + 1) / 2;
    // With fewer points built than are kept, the list is left as it is.
    if (static_cast<int>(p.points.size()) < kept) return;
    p.points.resize(kept);
    p.points.reserve(pointCount);
    for (int i = kept + 1; i <= pointCount; ++i) {
        // For pointCount 35, kept is 18, and i = 19 copies index 16 (point 17), so the axis point
        // is stored once. For 66, i = 34 copies point 33.
        const model::XY src = p.points[pointCount - i];  // point pointCount + 1 - i
        p.points.push_back({round_to_decimals(2.0 * axisX - src.x, p.decimals), src.y});
    }
}

model::Drawing profile_table(const ProfilePoints& p) {
    model::Entity e;
    e.reserve(p.points.size());
    int no = 0;
    for (const model::XY& q : p.points) {
        model::PointRow r;
        r.entity_no = 1;
        r.point_no = ++no;
        r.x = q.x;
        r.y = q.y;
        e.push_back(r);
    }
    return model::Drawing{std::move(e)};
}

}  // namespace profiles
