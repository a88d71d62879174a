// The pictures of places 14 to 17, composed by place.
#pragma once

#include "resources/canvas.h"

namespace resources {

// Places 14 to 17 (mirror right, distance, zoom to block, pan); an empty
// canvas for any other place.
Canvas compose_view_picture(int place);

}  // namespace resources
