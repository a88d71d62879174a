// The wide DISTANCE face and the small icons, composed by place.
#pragma once

#include "resources/canvas.h"

namespace resources {

// Places 64 to 77; an empty canvas for any other place.
Canvas compose_small_picture(int place);

}  // namespace resources
