// The pictures of the editing row under the drawing area, composed by place.
#pragma once

#include "resources/canvas.h"

namespace resources {

// Places 49 to 59: ortho off and on, move, copy, end-point snap off and on,
// delete, undo, change direction, select, start point; an empty canvas for
// any other place.
Canvas compose_edit_row_picture(int place);

}  // namespace resources
