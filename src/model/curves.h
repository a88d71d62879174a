// Circles and arcs as runs of points spaced by the curve step (radians; the
// program passes settings::curveStepRad). A curve step that is not positive
// gives no points at all.
#pragma once

#include "model/drawing.h"

namespace model {

// One counter-clockwise turn from angle 0: points while the accumulated angle
// is <= twoPi, coordinates rounded to 3 decimals. The list may or may not end
// on its first point; callers storing a closed contour append it themselves.
// A negative radius gives the same circle starting opposite angle 0.
PointList circle_points(XY centre, double radius, double step);

// An arc from `start` over `sweep` radians (positive counter-clockwise):
// n + 1 points with n = floor(|sweep / step|) + 1, coordinates rounded to 2
// decimals. A sweep of 0 gives two equal points; a sweep that is not finite
// gives no points.
PointList arc_points(XY centre, double radius, double start, double sweep, double curveStep);

}  // namespace model
