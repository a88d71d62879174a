// The blanks of the editing-row and right-hand-column button pictures: the
// olive-green blank, the column blank (and its one-row-down shift) and the
// two flat grey blanks of the ortho and end-point-snap "off" pictures.
#pragma once

#include "resources/canvas.h"

namespace resources {

// 160 x 36, white corners, rounded frame, bevel and a green row gradient.
Canvas olive_blank();
// 160 x 36, flat rows edge to edge, an engraved line at x 158-159. Shifted
// one row down, it gains a light grey top row and loses the near-white
// bottom row.
Canvas column_blank(bool shiftedDown = false);
// The ground rows of the column blank, rows 0-35 unshifted.
const Stops& column_blank_rows();

// The grey blank of the ORTHO OFF picture.
Canvas ortho_off_blank();
// The grey blank of the OSNAP END DISABLED picture.
Canvas osnap_off_blank();

}  // namespace resources
