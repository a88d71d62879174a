// The faces of the grid-snap toggle.
#pragma once

#include "resources/canvas.h"

namespace resources {

// The 3 x 3 node grid of both faces (x 14-35, y 6-27): 4 x 4 nodes with a
// crisp `outline` around white centres (light grey in the middle and the
// bottom-middle node), joined by twelve construction-grey links.
void draw_node_grid(Canvas& c, Colour outline);

// The SNAP OFF face (place 47) and its row table (rows 1-34 of x 1-158, and
// of the frame sides x 0 and 159).
Canvas snap_off_picture();
const Stops& snap_off_rows();
const Stops& snap_off_sides();

// The SNAP ON face (place 48): the beige-green face with white corner
// pixels and the node grid in black.
Canvas snap_on_picture();

}  // namespace resources
