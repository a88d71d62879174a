// Building blocks of the profile tables: arc runs with their two spacings,
// single points, the mirror rule and the conversion into a table of point
// rows. Every coordinate is rounded half up to the table's number of
// decimals as it is added, so a table holds clean decimal values.
#pragma once

#include "model/drawing.h"

#include <initializer_list>

namespace profiles {

// How the points of an arc run are spaced.
enum class Spacing {
    EqualAngle,      // theta_j = a0 + s*j/n
    EqualParameter,  // rational quadratic Bezier at t = j/n: short steps at the ends
};

// An arc run about `centre` from angle `fromDeg` to `toDeg` (degrees,
// counter-clockwise from +X; toDeg < fromDeg runs clockwise) in `steps`
// steps, giving steps + 1 points.
struct ArcRun {
    model::XY centre;
    double radius = 0.0;
    double fromDeg = 0.0;
    double toDeg = 0.0;
    int steps = 1;
    Spacing spacing = Spacing::EqualAngle;
};

// A profile's points as they are being assembled.
struct ProfilePoints {
    int decimals = 2;
    model::PointList points;
};

// v rounded half up to `decimals` decimals (v >= 0 in every table).
double round_to_decimals(double v, int decimals);

// Angle (degrees) of point j (0..steps) of an arc run.
double arc_angle(const ArcRun& run, int j);

// Appends (x, y), rounded. Consecutive runs share their end point: a point
// equal to the one before it is that shared point and is stored once.
void add_point(ProfilePoints& p, double x, double y);
// Appends the points of an arc run, first to last, through add_point.
void add_arc(ProfilePoints& p, const ArcRun& run);

// Raises the listed points (point numbers from 1) by one unit of the last
// decimal in Y.
void raise_points(ProfilePoints& p, std::initializer_list<int> pointNos);

// Makes the contour mirror-symmetric about X = axisX with `pointCount`
// points: the first (pointCount + 1) / 2 points are kept as built and point
// i beyond them becomes point pointCount + 1 - i with X replaced by
// 2 * axisX - X. The built points must reach the axis.
void mirror_second_half(ProfilePoints& p, double axisX, int pointCount);

// The table: one entity numbered 1, points numbered 1..n, open, no
// direction and no selection marks.
model::Drawing profile_table(const ProfilePoints& p);

}  // namespace profiles
