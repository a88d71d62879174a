// Spline curves from the spline tool's control points: a Bezier curve through
// the first and last control point, of a degree that grows with the number of
// control points (three points: the cubic with the middle point counted
// twice). The number of curve points follows the curve angle (degrees; the
// program passes settings::curveAngle).
#pragma once

#include "model/drawing.h"

#include <array>
#include <vector>

namespace model {

// powerTable (model/drawing.h) holds rows {t, t^2, t^3}, t = (i - 1) / N for
// i = 1 .. N + 1, built by power_table.

// Curve points for the control points P, N + 1 of them with
// S = 360 / curveAngle, N = trunc(S). Fewer than three control points come
// back unchanged; a curve angle that is not positive (or above 360) gives no
// points. Curve points are not rounded.
ControlPoints spline_points(const ControlPoints& P, double curveAngle);
// Builds powerTable for trunc(s) steps.
void power_table(double s);
// 1 * 2 * ... * trunc(n) in double precision; 1 for n <= 1.
double factorial(double n);

}  // namespace model
