// Polyline vertices with bulges turned into runs of points: a straight
// segment gives its start vertex, a bulged one a run of points on its arc.
#pragma once

#include "model/assemble.h"

#include <vector>

namespace import {

// x, y (mm) and the bulge of the segment to the next vertex: the tangent of a
// quarter of its included angle, positive counter-clockwise, 0 straight.
struct BulgeVertex {
    double x = 0.0;
    double y = 0.0;
    double bulge = 0.0;
};

// One polyline's vertices as a piece {0, 1, X1, Y1, ...}, every value rounded
// to two decimals. Every bulged segment is divided into as many steps (3 to
// 120) as keep each step above `stepThreshold` radians; the closing arc from a
// bulged last vertex back to the first one uses 2 degrees instead. An empty
// list gives the two tags alone.
model::ImportPiece bulge_to_points(const std::vector<BulgeVertex>& vertices, double stepThreshold);

// A coordinate as its text "%1.2f" reads back: rounded to 0.01, near-ties
// away from zero (model::round_decimals).
double round2(double v);

// The `count` points of one bulged segment from `a` to `b` (bulge not 0), in
// the direction of travel, as x, y pairs appended to `out`; returns the step
// angle (radians).
double arc_from_bulge(const BulgeVertex& a, const BulgeVertex& b, double bulge, int count,
                      std::vector<double>& out);

}  // namespace import
