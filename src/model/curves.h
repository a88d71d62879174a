// Circles and arcs as runs of points spaced by the curve step (radians; the
// program passes settings::curveStepRad). A curve step that is not positive
// gives no points at all.
#pragma once

#include "model/drawing.h"

#include <string>

namespace model {

// The most points one curve run may have: the cutting-path buffer's capacity
// (no contour longer than that can ever be cut). A longer run is refused:
// the run functions give no points for it, and the command that asked for it
// tells the operator with curve_run_refusal.
constexpr long long kMaxCurvePoints = 1142857;

// How many points circle_points and arc_points give for these steps, without
// making them (capped just above kMaxCurvePoints); 0 when they give none.
long long circle_point_count(double step);
long long arc_point_count(double sweep, double curveStep);
// The message that refuses a run of `points` points.
std::string curve_run_refusal(long long points);

// One counter-clockwise turn from angle 0: points while the accumulated angle
// is <= twoPi, coordinates rounded to 3 decimals. The list may or may not end
// on its first point; callers storing a closed contour append it themselves.
// A negative radius gives the same circle starting opposite angle 0. A step so
// fine that the turn would need more than kMaxCurvePoints gives no points.
PointList circle_points(XY centre, double radius, double step);

// An arc from `start` over `sweep` radians (positive counter-clockwise):
// n + 1 points with n = floor(|sweep / step|) + 1, coordinates rounded to 2
// decimals. A sweep of 0 gives two equal points; a sweep that is not finite
// gives no points, nor does one that needs more than kMaxCurvePoints.
PointList arc_points(XY centre, double radius, double start, double sweep, double curveStep);

}  // namespace model
