// The picture grounds.
#include "resources/faces.h"

#include <algorithm>

namespace resources {

// Built once on first call and returned by reference. The initialiser is positional, in
// BevelFace's member order (corner, top, sides, bottomLeft, bottomRight, bottomCorner,
// innerCorner, highlight, highlightLeft, highlightRight, highlightColumns, shade, ground), so
// reordering the struct's members moves these colours to other parts of the frame.
const BevelFace& command_face() {
    static const BevelFace face{
        hex(0xF0F0F0),
        hex(0xB5BA8C),
        {{1, hex(0xADBA84)}, {2, hex(0xA5B67B)}, {3, hex(0xA5B67B)}, {4, hex(0x9BAB72)},
         {5, hex(0x94A26B)}, {33, hex(0x94A26B)}, {34, hex(0xBFC8A8)}},
        hex(0x959D66),
        hex(0x94A26B),
        hex(0xBFC8A8),
        hex(0x94A26B),
        hex(0xFFFFE7),
        hex(0xF4F4D3),
        hex(0xF4F5D3),
        {{2, hex(0xF7F7D6)}, {10, hex(0xF7F7D6)}, {33, hex(0xDCE5BD)}},
        hex(0xB4B886),
        {{2, hex(0xE7ECCD)}, {3, hex(0xE7ECCD)}, {7, hex(0xDEE6C0)}, {12, hex(0xD9E0BA)},
         {17, hex(0xD0D8B2)}, {22, hex(0xC8D0A9)}, {28, hex(0xC2CBA3)}, {33, hex(0xC8D39C)}},
    };
    return face;
}

const BevelFace& editing_face() {
    // The lambda runs once. It copies the command face, so all frame and highlight colours are
    // shared, and replaces only the ground stops.
    static const BevelFace face = [] {
        BevelFace f = command_face();
        f.ground = {{2, hex(0xE7ECCD)},  {3, hex(0xE7ECCD)},  {5, hex(0xE0E7C2)},
                    {10, hex(0xDCE3BD)}, {17, hex(0xD0D8B2)}, {24, hex(0xC4CDA5)},
                    {28, hex(0xC2CBA3)}, {33, hex(0xC8D39C)}};
        return f;
    }();
    return face;
}

// Paints in layers, each later step overwriting earlier pixels where they meet: corner fill,
// ground, top row, side columns, bottom row, highlight row and columns, shade row, then the inner
// and outer corner pixels. Only the initial fill and the last step touch the four corners.
Canvas bevel_face(int w, int h, const BevelFace& f) {
    Canvas c = make_canvas(w, h, f.corner);
    const int r = w - 1, b = h - 1;
    fill_rows(c, 2, w - 3, 2, h - 3, f.ground);
    hline(c, 1, r - 1, 0, f.top);
    fill_column(c, 0, 1, b - 1, f.sides);
    fill_column(c, r, 1, b - 1, f.sides);
    // Bottom frame: the left half in one colour, blended over six pixels
    // into the right half's.
    const int half = w / 2;
    for (int x = 2; x <= w - 3; ++x) {
        // For w 160, half is 80. Up to x 80, t is 0 (pure bottomLeft). From x 81 to 86, t runs
        // from 1/7 to 6/7, and from x 87 on the row is pure bottomRight.
        double t = std::clamp((x - half) / 7.0, 0.0, 1.0);
        put(c, x, b, mix(f.bottomLeft, f.bottomRight, t));
    }
    // The loop above stops at x 2 and W-3, so these fill the two bottom-row pixels it leaves. The
    // next line replaces the last row of each side column.
    for (int x : {1, r - 1}) put(c, x, b, f.bottomCorner);
    for (int x : {0, r}) put(c, x, b - 1, f.bottomCorner);
    // Highlight row and columns, shade row.
    for (int x = 2; x <= w - 3; ++x) {
        Colour colour = f.highlight;
        if (x == 2) colour = f.highlightLeft;
        // For w 160 the last pixel is x 157, so x 150 to 157 (fromEnd 7 down to 0) fade by 1/8 up
        // to 8/8 towards highlightRight. On a face narrower than 13, this test also overrides
        // highlightLeft at x 2.
        int fromEnd = (w - 3) - x;  // 0 at the last pixel
        if (fromEnd < 8) colour = mix(f.highlight, f.highlightRight, (8 - fromEnd) / 8.0);
        put(c, x, 1, colour);
    }
    // The columns stop at row b-2, which leaves (1, b-1) and (W-2, b-1) for the inner-corner step.
    fill_column(c, 1, 2, b - 2, f.highlightColumns);
    fill_column(c, r - 1, 2, b - 2, f.highlightColumns);
    hline(c, 2, w - 3, b - 1, f.shade);
    for (int x : {1, r - 1})
        for (int y : {1, b - 1}) put(c, x, y, f.innerCorner);
    for (int x : {0, r})
        for (int y : {0, b}) put(c, x, y, f.corner);
    return c;
}

// The top and bottom rows run the full width over the side columns' ends, which gives the square
// corners. The last side stop sits at h-2, so it follows the face's height.
Canvas grey_face(int w, int h) {
    Canvas c = make_canvas(w, h, hex(0x343434));
    const Stops rows{{1, hex(0xC7D2D2)},  {2, hex(0xD6E1E1)},  {3, hex(0xD6E1E1)},
                     {10, hex(0xECF6F8)}, {17, hex(0xE1EAEB)}, {22, hex(0xDAE2E3)},
                     {28, hex(0xD4D7D7)}, {33, hex(0xD0D0D0)}};
    const Stops sides{{1, hex(0x343434)}, {9, hex(0x3D3D3D)}, {11, hex(0x3D3D3D)},
                      {h - 2, hex(0x343434)}};
    fill_rows(c, 1, w - 2, 1, h - 2, rows);
    fill_column(c, 0, 1, h - 2, sides);
    fill_column(c, w - 1, 1, h - 2, sides);
    hline(c, 0, w - 1, 0, hex(0x2E2E2E));
    hline(c, 0, w - 1, h - 1, hex(0x343434));
    return c;
}

// One stop per row from 2 to 33, the rows tool_face fills.
const Stops& tool_face_rows() {
    static const Stops rows{
        {2, hex(0xC7D2D2)}, {3, hex(0xD6E1E1)}, {4, hex(0xD6E1E1)}, {5, hex(0xDAE5E6)},
        {6, hex(0xDFEAEB)}, {7, hex(0xE3EEEF)}, {8, hex(0xE6F1F3)}, {9, hex(0xE9F4F5)},
        {10, hex(0xEBF6F8)}, {11, hex(0xEBF6F7)}, {12, hex(0xE9F4F5)}, {13, hex(0xE8F2F3)},
        {14, hex(0xE6F0F1)}, {15, hex(0xE4EEEF)}, {16, hex(0xE3ECED)}, {17, hex(0xE1EAEB)},
        {18, hex(0xE0E8E9)}, {19, hex(0xDEE6E7)}, {20, hex(0xDCE4E5)}, {21, hex(0xDBE3E4)},
        {22, hex(0xDAE1E2)}, {23, hex(0xD8DFE0)}, {24, hex(0xD7DDDE)}, {25, hex(0xD5DCDD)},
        {26, hex(0xD4DADA)}, {27, hex(0xD4D7D8)}, {28, hex(0xD3D5D5)}, {29, hex(0xD3D3D3)},
        {30, hex(0xD2D2D2)}, {31, hex(0xD1D1D1)}, {32, hex(0xD0D0D0)}, {33, hex(0xD0D0D0)},
    };
    return rows;
}

const Stops& tool_face_sides() {
    static const Stops sides{
        {2, hex(0x343434)}, {3, hex(0x373737)}, {4, hex(0x373737)}, {5, hex(0x383838)},
        {6, hex(0x3A3A3A)}, {7, hex(0x3B3B3B)}, {8, hex(0x3C3C3C)}, {9, hex(0x3C3C3C)},
        {10, hex(0x3D3D3D)}, {11, hex(0x3D3D3D)}, {12, hex(0x3C3C3C)}, {13, hex(0x3C3C3C)},
        {14, hex(0x3C3C3C)}, {15, hex(0x3B3B3B)}, {16, hex(0x3A3A3A)}, {17, hex(0x3A3A3A)},
        {18, hex(0x3A3A3A)}, {19, hex(0x393939)}, {20, hex(0x393939)}, {21, hex(0x383838)},
        {22, hex(0x373737)}, {23, hex(0x373737)}, {24, hex(0x373737)}, {25, hex(0x363636)},
        {26, hex(0x363636)}, {27, hex(0x363636)}, {28, hex(0x353535)}, {29, hex(0x353535)},
        {30, hex(0x353535)}, {31, hex(0x343434)}, {32, hex(0x343434)}, {33, hex(0x343434)},
    };
    return sides;
}

// All drawing stays within x 1 to 158 and rows 1 to 34, so the outermost ring keeps the canvas
// fill.
Canvas tool_face() {
    Canvas c = make_canvas(160, 36, hex(0xF0F0F0));
    hline(c, 1, 158, 1, hex(0x2E2E2E));
    hline(c, 1, 158, 34, hex(0x343434));
    fill_column(c, 1, 2, 33, tool_face_sides());
    fill_column(c, 158, 2, 33, tool_face_sides());
    fill_rows(c, 2, 157, 2, 33, tool_face_rows());
    return c;
}

// Each side column splits at h/2. For h 36, rows 1 to 17 take the first colour and rows 18 to 34
// the second.
Canvas logo_face(int w, int h) {
    Canvas c = make_canvas(w, h, hex(0x1D001D));
    const Stops rows{{1, hex(0x4A91E6)},  {2, hex(0x3975BD)},  {5, hex(0x3975BD)},
                     {8, hex(0x3971B4)},  {10, hex(0x3971B4)}, {16, hex(0x396DAC)},
                     {20, hex(0x396DAC)}, {28, hex(0x3165A4)}, {32, hex(0x31639C)},
                     {33, hex(0x315D94)}};
    fill_rows(c, 1, w - 2, 1, h - 2, rows);
    for (int y = 1; y <= h - 2; ++y) {
        Colour side = y < h / 2 ? hex(0x0A000A) : hex(0x000000);
        put(c, 0, y, side);
        put(c, w - 1, y, side);
    }
    // x steps by two and x+1 is painted. Odd columns take this colour, while even columns,
    // including the corners at x 0, keep the canvas fill.
    for (int x = 0; x < w; x += 2) {  // the top and bottom frame in two near-blacks
        put(c, x + 1, 0, hex(0x0A000A));
        put(c, x + 1, h - 1, hex(0x0A000A));
    }
    return c;
}

Colour tile_face_colour(int x, int y) {
    static const Stops rows{{1, hex(0xFFFFF6)},  {2, hex(0xFFFFF5)},  {14, hex(0xFAF9E9)},
                            {15, hex(0xFAF8E6)}, {36, hex(0xFAF8E6)}, {37, hex(0xF6F3E1)},
                            {42, hex(0xF4F0DD)}, {43, hex(0xECE1C9)}, {44, hex(0xE3D1B8)}};
    Colour colour = colour_at(rows, y);
    // The two columns inside the right frame are a little darker, most so
    // over the middle rows.
    if ((x == 43 || x == 44) && y >= 2 && y <= 42) {
        // k ramps in over the top rows and out over the bottom ones: y 2 gives 0.2, y 6 to 40 give
        // 1, y 41 gives 2/3 and y 42 gives 1/3. Column 44 is mixed by k and column 43 by half of
        // it.
        double k = std::min({1.0, (y - 1) / 5.0, (43 - y) / 3.0});
        colour = mix(colour, hex(0xF3EED9), x == 44 ? k : k / 2);
    }
    return colour;
}

Canvas profile_tile() {
    // The fill becomes the frame, since the face colours then cover only x and y 1 to 44.
    Canvas c = make_canvas(tileSize, tileSize, hex(0x376206));
    for (int y = 1; y <= tileSize - 2; ++y)
        for (int x = 1; x <= tileSize - 2; ++x) put(c, x, y, tile_face_colour(x, y));
    const int e = tileSize - 1;
    for (int x : {0, e})
        for (int y : {0, e}) put(c, x, y, hex(0xF0F0F0));
    // Beside each corner: the pixel along the row and the one down (or up)
    // the column, blended towards the corner's light grey.
    for (int x : {1, e - 1}) {
        // The row neighbours (1, 0), (44, 0), (1, 45) and (44, 45) take one colour, and the column
        // neighbours below take another.
        put(c, x, 0, hex(0x75895B));
        put(c, x, e, hex(0x75895B));
    }
    for (int y : {1, e - 1}) {
        put(c, 0, y, hex(0x4C6F23));
        put(c, e, y, hex(0x4C6F23));
    }
    return c;
}

}  // namespace resources
