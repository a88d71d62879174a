// Path preparation: after every edit the drawing loses its repeated points and
// every point gets the travel direction into it (degrees / 10).
#pragma once

#include "path/path_state.h"

namespace path {

// The memory carried from point to point and the NC header are path state
// (path/path_state.h).

// The header comment written at the top of an NC program (line feed included).
inline constexpr const char* kNcHeaderText = "(KELVOR v3.03 - 1/2024)\n";

// model::drop_duplicate_points on the drawing, then the travel direction into
// every point of the drawing in cutting order (the very first point is
// reached from (1, 1)).
// Linear in the number of points; the result depends only on the drawing and
// settings::machineType.
void prepare_path();

}  // namespace path
