// The arc that rounds one corner of a contour: tangent to both segments that
// meet at the corner, of a given radius, clamped so that it fits on the
// shorter segment.
#pragma once

#include "model/drawing.h"
#include "platform/platform.h"

#include <optional>

namespace model {

// Inputs filletCorner (B), filletPrev (A) and filletNext (C); output filletArc,
// the arc's points clockwise along the shorter way between the two tangent
// points (model state, model/drawing.h).

// Builds filletArc from the inputs and the radius R (mm; lowered in place when
// it had to be clamped), its points spaced by curveStep (radians). When no arc
// can be built it returns the refusal ("IT IS NOT POSSIBLE TO CREATE FILLET AT
// THE GIVEN POSITION") for the caller to show and leaves filletArc as it was
// (callers empty it first and test it afterwards).
std::optional<platform::Message> make_fillet(double& R, double curveStep);

}  // namespace model
