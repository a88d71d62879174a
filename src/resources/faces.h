// The grounds that pictures are drawn on: the bevelled command-button face,
// the grey toggle face, the blue logo face and the framed profile tile.
#pragma once

#include "resources/canvas.h"

namespace resources {

// A button face of one colour per row inside a one-pixel frame with rounded
// corners, a highlight row and columns just inside the frame and a shade row
// above the bottom frame. Columns and rows are counted from the top-left.
struct BevelFace {
    Colour corner;          // the four corner pixels
    Colour top;             // row 0 between the corners
    Stops sides;            // columns 0 and W-1 by row (rows 1 to H-2)
    Colour bottomLeft;      // row H-1 from x 2 to x W/2
    Colour bottomRight;     // row H-1 from x W/2+7 to x W-3 (blended in between)
    Colour bottomCorner;    // (1, H-1), (W-2, H-1), (0, H-2), (W-1, H-2)
    Colour innerCorner;     // (1, 1), (W-2, 1), (1, H-2), (W-2, H-2)
    Colour highlight;       // row 1 from x 3 on
    Colour highlightLeft;   // row 1 at x 2
    Colour highlightRight;  // row 1 over its last eight pixels, faded to this
    Stops highlightColumns; // columns 1 and W-2, rows 2 to H-3
    Colour shade;           // row H-2 from x 2 to x W-3
    Stops ground;           // rows 2 to H-3, x 2 to x W-3
};

// The olive face of the command buttons (160 or 140 wide, 36 high).
const BevelFace& command_face();
Canvas bevel_face(int w, int h, const BevelFace& face);
inline Canvas command_button_face(int w) { return bevel_face(w, 36, command_face()); }

// The beige-green face of the editing-tool buttons (160 x 36): the command
// face's frame and highlights over its own ground rows.
const BevelFace& editing_face();
inline Canvas editing_button_face() { return bevel_face(160, 36, editing_face()); }

// The grey face of an "off" toggle: square corners, a dark frame and a cool
// light grey, one colour per row.
Canvas grey_face(int w, int h);

// The grey tool face of the drawing-tool buttons (160 x 36): a light outer
// ring, a dark frame with square corners, one colour per row.
Canvas tool_face();
// The rows of the tool face, x 2-157, and of its frame sides, x 1 and 158.
const Stops& tool_face_rows();
const Stops& tool_face_sides();

// The blue logo face: square corners, a near-black frame, blue rows.
Canvas logo_face(int w, int h);

// The 46 x 46 profile tile: a dark green frame with rounded corners around a
// cream face, lightest at the top, its right-hand columns slightly darker.
constexpr int tileSize = 46;
Canvas profile_tile();
// The tile's face colour at a pixel inside the frame (x, y 1..44).
Colour tile_face_colour(int x, int y);

}  // namespace resources
