// The pictures of places 1 to 13, composed by place.
#pragma once

#include "resources/canvas.h"

namespace resources {

// Places 1 to 13 (the clone, final-nest, logo, grid, rotate, scale, flip and
// mirror-up faces); an empty canvas for any other place.
Canvas compose_command_picture(int place);

}  // namespace resources
