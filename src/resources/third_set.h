// The pictures of the third set, places 49 to 83, composed by place.
#pragma once

#include "resources/canvas.h"

namespace resources {

// Places 49 to 59: the editing row under the drawing area (ortho off and
// on, move, copy, end-point snap off and on, delete, undo, change
// direction, select, start point).
Canvas compose_edit_row_picture(int place);
// Places 60 to 63: the right-hand column (settings, save DXF, save CNC
// file, import DXF).
Canvas compose_column_picture(int place);
// Places 64 to 77: the wide DISTANCE face and the small icons.
Canvas compose_small_picture(int place);
// Places 78, 80 and 81: the glossy EXIT, CLOSE and CLEAR BUFFER faces.
Canvas compose_glossy_picture(int place);
// Place 82, the splash, and place 83, the key-help sheet.
Canvas splash_picture();
Canvas key_help_picture();

// Where the lettering of a 160 x 36 button picture stands: its lines, the
// first ink column of each and the capitals' top row.
struct LetteringLine {
    const char* text;
    int inkX;
    int top;
};

}  // namespace resources
