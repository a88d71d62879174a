// The faces of the drawing-tool buttons, places 29 to 36.
#pragma once

#include "resources/canvas.h"

namespace resources {

// The first cell of a name of n cells on the grey tool face: centred in
// x 38-157, a half pixel left over going to the left.
constexpr int tool_first_cell(int n) { return (196 - 9 * n) / 2; }

// Places 29 (POINT) to 36 (LINE); an empty canvas for any other place.
Canvas compose_tool_picture(int place);

}  // namespace resources
