// The faces of the two block-calculator buttons and the dark glossy face
// they stand on.
#pragma once

#include "resources/canvas.h"

namespace resources {

// The dark glossy face of places 42 and 43 (no glyph, no lettering), and
// the two pictures.
Canvas glossy_face();
Canvas plates_picture();
Canvas grid2d3d_picture();

}  // namespace resources
