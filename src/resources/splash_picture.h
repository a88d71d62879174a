// The splash picture.
#pragma once

#include "resources/canvas.h"

namespace resources {

// Place 82.
Canvas splash_picture();

}  // namespace resources
