// Polyline vertices with bulges turned into runs of points: a straight
// segment gives its start vertex, a bulged one a run of points on its arc.
#pragma once

#include "model/assemble.h"
#include "model/geometry.h"

#include <vector>

namespace import {

// x, y (mm) and the bulge of the segment to the next vertex: the tangent of a
// quarter of its included angle, positive counter-clockwise, 0 straight.
struct BulgeVertex {
    double x = 0.0;
    double y = 0.0;
    double bulge = 0.0;
};

// Appends one polyline's vertices to `out` as a piece with the tags 0 and 1,
// every coordinate rounded to two decimals. Every bulged segment is divided
// into as many steps (3 to 120) as keep each step above `stepThreshold`
// radians; the closing arc from a bulged last vertex back to the first one
// uses 2 degrees instead. An empty list gives a piece without points.
void bulge_to_points(const std::vector<BulgeVertex>& vertices, double stepThreshold, model::ImportPieces& out);

// A coordinate as its text "%1.2f" reads back: rounded to 0.01, near-ties
// away from zero (model::round_decimals).
inline double round2(double v) { return model::round_decimals(v, 2); }

// The `count` points of one bulged segment from `a` to `b` (bulge not 0), in
// the direction of travel, appended to `out`; returns the step angle (radians).
double arc_from_bulge(const BulgeVertex& a, const BulgeVertex& b, double bulge, int count,
                      std::vector<model::XY>& out);

}  // namespace import
