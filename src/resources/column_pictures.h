// The pictures of the right-hand column, composed by place.
#pragma once

#include "resources/canvas.h"

namespace resources {

// Places 60 to 63: settings, save DXF, save CNC file, import DXF; an empty
// canvas for any other place.
Canvas compose_column_picture(int place);

}  // namespace resources
