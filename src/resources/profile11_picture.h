// The icon of groove profile 11.
#pragma once

#include "resources/canvas.h"

namespace resources {

// Place 28: the 46 x 46 icon of groove profile 11.
Canvas stroke11_picture();

}  // namespace resources
