// Places 47 and 48: the two faces of the grid-snap toggle, SNAP OFF on a
// grey face without the light outer ring and SNAP ON, both carrying a 3 x 3
// grid of node squares joined by light grey links.
#include "resources/snap_pictures.h"

#include "resources/faces.h"
#include "resources/lettering.h"
#include "resources/editing_pictures.h"
#include "resources/tool_pictures.h"

namespace resources {

// The table is built once on first call and returned by reference, with one stop per row from 1 to
// 34 for the face's inside.
const Stops& snap_off_rows() {
    static const Stops rows{
        {1, hex(0xC7D2D2)}, {2, hex(0xD6E1E1)}, {3, hex(0xD6E1E1)}, {4, hex(0xDAE5E5)},
        {5, hex(0xDEE9E9)}, {6, hex(0xE2EDEE)}, {7, hex(0xE5F0F1)}, {8, hex(0xE7F2F4)},
        {9, hex(0xEAF5F7)}, {10, hex(0xEBF6F8)}, {11, hex(0xEAF4F6)}, {12, hex(0xE8F2F4)},
        {13, hex(0xE7F1F2)}, {14, hex(0xE5EFF0)}, {15, hex(0xE4EDEE)}, {16, hex(0xE2EBEC)},
        {17, hex(0xE1E9EA)}, {18, hex(0xDFE8E9)}, {19, hex(0xDEE6E7)}, {20, hex(0xDCE4E5)},
        {21, hex(0xDBE3E4)}, {22, hex(0xDAE1E2)}, {23, hex(0xD9E0E1)}, {24, hex(0xD7DEDF)},
        {25, hex(0xD6DCDD)}, {26, hex(0xD4DADB)}, {27, hex(0xD3D8D9)}, {28, hex(0xD1D6D7)},
        {29, hex(0xD0D5D6)}, {30, hex(0xCED3D4)}, {31, hex(0xCDD2D3)}, {32, hex(0xCCD1D2)},
        {33, hex(0xCCD1D2)}, {34, hex(0xCCD1D2)},
    };
    return rows;
}

// These are the matching, darker stops for the frame columns x 0 and 159 over rows 1-34.
const Stops& snap_off_sides() {
    static const Stops sides{
        {1, hex(0x323535)}, {2, hex(0x363838)}, {3, hex(0x363838)}, {4, hex(0x363939)},
        {5, hex(0x373A3A)}, {6, hex(0x383B3B)}, {7, hex(0x393C3C)}, {8, hex(0x393C3C)},
        {9, hex(0x3A3D3D)}, {10, hex(0x3A3D3D)}, {11, hex(0x3A3D3D)}, {12, hex(0x3A3C3D)},
        {13, hex(0x3A3C3D)}, {14, hex(0x393B3C)}, {15, hex(0x393B3B)}, {16, hex(0x393B3B)},
        {17, hex(0x383A3A)}, {18, hex(0x383A3A)}, {19, hex(0x37393A)}, {20, hex(0x363839)},
        {21, hex(0x363839)}, {22, hex(0x363838)}, {23, hex(0x363838)}, {24, hex(0x353737)},
        {25, hex(0x353737)}, {26, hex(0x353737)}, {27, hex(0x343636)}, {28, hex(0x343535)},
        {29, hex(0x343535)}, {30, hex(0x333435)}, {31, hex(0x333435)}, {32, hex(0x333435)},
        {33, hex(0x333435)}, {34, hex(0x333435)},
    };
    return sides;
}

// Links are drawn before the nodes so each square covers the link ends. Nodes start every 9
// pixels: x 14, 23 and 32; y 6, 15 and 24.
void draw_node_grid(Canvas& c, Colour outline) {
    const Colour link = hex(0xACAEB1);
    for (int i = 0; i < 3; ++i) {
        // Along the third row (column) of the nodes joined.
        for (int j = 0; j < 2; ++j) {
            // For j 0, the horizontal link spans x 18-22, the gap between nodes at x 14-17 and x
            // 23. The vertical link at x 16 + 9i spans rows 10-14, between node rows 6-9 and 15.
            hline(c, 18 + 9 * j, 22 + 9 * j, 8 + 9 * i, link);
            vline(c, 16 + 9 * i, 10 + 9 * j, 14 + 9 * j, link);
        }
    }
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            bool shaded = col == 1 && row >= 1;  // the middle and bottom-middle nodes
            square_marker(c, 14 + 9 * col, 6 + 9 * row, 4, outline,
                          shaded ? hex(0xF4F5F7) : hex(0xFFFFFF));
        }
}

// Row 0 keeps the dark ground, and row 35 and the side columns get their own shades. The grid and
// lettering go on last so the shading cannot cover them.
Canvas snap_off_picture() {
    Canvas c = make_canvas(160, 36, hex(0x2D2F2F));
    hline(c, 0, 159, 35, hex(0x333435));
    fill_column(c, 0, 1, 34, snap_off_sides());
    fill_column(c, 159, 1, 34, snap_off_sides());
    fill_rows(c, 1, 158, 1, 34, snap_off_rows());
    draw_node_grid(c, hex(0xE0E0E0));
    draw_tool_lettering(c, "SNAP OFF", tool_first_cell(8));
    return c;
}

Canvas snap_on_picture() {
    BevelFace face = editing_face();
    // The corner is set white on a copy of the editing face before bevel_face paints it. The grid
    // here is outlined in black, not the OFF face's light grey.
    face.corner = hex(0xFFFFFF);
    Canvas c = bevel_face(160, 36, face);
    draw_node_grid(c, hex(0x000000));
    draw_editing_lettering(c, "SNAP ON", editing_first_cell(7));
    return c;
}

}  // namespace resources
