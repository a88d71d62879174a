// Mirroring and rotating plain point lists (mm); the callers take the points
// out of an entity and write the images back.
#pragma once

#include "model/drawing.h"

namespace model {

// Reflects the points in the line through p1 and p2. Coinciding p1 and p2
// leave the list unchanged; vertical and horizontal lines are exact; other
// lines go through the polar form.
PointList mirror_points(XY p1, XY p2, const PointList& points);
// Turns the points about `centre` by `angle` radians (counter-clockwise).
PointList rotate_points(XY centre, double angle, const PointList& points);

}  // namespace model
