// The file, output and simulation faces and the steel-grey face two of them
// stand on.
#pragma once

#include "resources/canvas.h"

namespace resources {

// The steel-grey face of places 44 and 46, the pictures 44 to 46.
Canvas steel_face();
// The first cell that centres the ink of n steel-grey cells on x 97.
constexpr int steel_first_cell(int n) { return 97 - (9 * n - 3) / 2; }
Canvas load_cnc_file_picture();
Canvas output_location_picture();
Canvas simulate_picture();

}  // namespace resources
