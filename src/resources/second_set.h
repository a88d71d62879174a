// The pictures of places 28 to 48 not drawn by the tool and snap files:
// profile icon 11, the editing-tool faces, the calculator faces and the
// file, output and simulation faces.
#pragma once

#include "resources/canvas.h"
#include "resources/lettering.h"

namespace resources {

// Place 28: the 46 x 46 icon of groove profile 11.
Canvas stroke11_picture();

// The first cell of a name of n cells on the beige-green face: its ink
// centred about x 97, the half pixel left over going to the right.
constexpr int editing_first_cell(int n) { return centred_first_cell(n, 97); }
// Places 37 (FILLET) to 41 (SEGM. SELECT); an empty canvas for any other.
Canvas compose_editing_picture(int place);

// The dark glossy face of places 42 and 43 (no glyph, no lettering), and
// the two pictures.
Canvas glossy_face();
Canvas plates_picture();
Canvas grid2d3d_picture();

// The steel-grey face of places 44 and 46, the pictures 44 to 46.
Canvas steel_face();
// The first cell that centres the ink of n steel-grey cells on x 97.
constexpr int steel_first_cell(int n) { return 97 - (9 * n - 3) / 2; }
Canvas load_cnc_file_picture();
Canvas output_location_picture();
Canvas simulate_picture();

}  // namespace resources
