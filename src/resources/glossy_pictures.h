// The glossy EXIT, CLOSE and CLEAR BUFFER faces, composed by place.
#pragma once

#include "resources/canvas.h"

namespace resources {

// Places 78, 80 and 81; an empty canvas for any other place.
Canvas compose_glossy_picture(int place);

}  // namespace resources
