// The button blanks of the third picture set.
#include "resources/row_blanks.h"

#include "resources/faces.h"
#include "resources/snap_pictures.h"

#include <algorithm>
#include <cmath>

namespace resources {
namespace {

// Built once, on the first call, from a copy of command_face() with its corner, side and ground
// stops replaced; every later call returns that same object.
const BevelFace& olive_face() {
    static const BevelFace face = [] {
        BevelFace f = command_face();
        f.corner = hex(0xFFFFFF);
        f.sides = {{1, hex(0xADBA84)}, {2, hex(0xA5B67B)}, {3, hex(0xA5B67B)},
                   {4, hex(0x9BAA71)}, {5, hex(0x94A26B)}, {33, hex(0x94A26B)}};
        f.ground = {{2, hex(0xE7ECCD)},  {3, hex(0xE7ECCD)},  {4, hex(0xE3E9C6)},
                    {6, hex(0xDFE6C0)},  {10, hex(0xDBE3BC)}, {14, hex(0xD5DDB7)},
                    {17, hex(0xD0D8B2)}, {21, hex(0xC9D1AA)}, {24, hex(0xC4CDA5)},
                    {28, hex(0xC2CBA2)}, {30, hex(0xC3CDA0)}, {32, hex(0xC4D09E)},
                    {33, hex(0xC8D39C)}};
        return f;
    }();
    return face;
}

// Each channel of c moved by `levels` (negative: darker), kept in 0..255.
Colour shade(Colour c, int levels) {
    // Each channel is clamped on its own, so a channel of 250 moved by +24 ends at 255 rather than
    // 274 while the other channels still move fully.
    auto ch = [levels](int v) { return std::clamp(v + levels, 0, 255); };
    return platform::rgb(ch(platform::red_of(c)), ch(platform::green_of(c)),
                         ch(platform::blue_of(c)));
}

// A grey blank: square corners, a dark frame, a shade line under the top
// border and a ground reaching the sides and the bottom border.
Canvas grey_blank(Colour top, Colour bottom, const Stops& sides, const Stops& rows) {
    // Row 0 keeps the fill colour `top`; row 35 is drawn over with `bottom`, columns 0 and 159
    // over rows 1-34 follow `sides`, and everything between follows `rows`.
    Canvas c = make_canvas(160, 36, top);
    hline(c, 0, 159, 35, bottom);
    fill_column(c, 0, 1, 34, sides);
    fill_column(c, 159, 1, 34, sides);
    fill_rows(c, 1, 158, 1, 34, rows);
    return c;
}

}  // namespace

Canvas olive_blank() { return bevel_face(160, 36, olive_face()); }

const Stops& column_blank_rows() {
    static const Stops rows{
        {0, hex(0xDCE9F1)},  {1, hex(0xBDC8CE)},  {2, hex(0xBDC8CE)},  {6, hex(0xB9C5CB)},
        {10, hex(0xB1BDC3)}, {14, hex(0xA8B5BB)}, {18, hex(0xA2AFB5)}, {21, hex(0x9AA8AE)},
        {24, hex(0x95A3A9)}, {27, hex(0x8F9EA4)}, {29, hex(0x8B9AA0)}, {30, hex(0x819096)},
        {31, hex(0x7E8D92)}, {32, hex(0x7A878D)}, {33, hex(0x768389)}, {34, hex(0x728085)},
        {35, hex(0xF0F0F0)}};
    return rows;
}

Canvas column_blank(bool shiftedDown) {
    // With the shift, row y takes the stop of row y - 1: row 0 keeps the E2E2E2 fill and row 35
    // takes stop 34, so stop 35 is never used.
    const int s = shiftedDown ? 1 : 0;
    Canvas c = make_canvas(160, 36, hex(0xE2E2E2));
    for (int y = s; y < 36; ++y) hline(c, 0, 159, y, colour_at(column_blank_rows(), y - s));
    // The engraved line: strongest 18 rows down the ground (34 levels
    // darker, 24 lighter), one level at its ends, 13 rows above and 11 below.
    for (int g = 5; g <= 29; ++g) {
        // k runs from 1/34 at g 5 up to 1 at g 18 and back down to 1/34 at g 29; at g 17, for
        // example, k is (12 * 33 / 13 + 1) / 34, about 0.925, giving 31 levels darker and 22
        // lighter.
        const double k = g <= 18 ? ((g - 5) * 33.0 / 13 + 1) / 34 : ((29 - g) * 33.0 / 11 + 1) / 34;
        // The ground is read from the unshifted stops at g but written at row g + s, so the line's
        // shades follow the rows it actually lies on.
        const Colour ground = colour_at(column_blank_rows(), g);
        const int y = g + s;
        // Row 18 takes fixed colours instead of the shades the formula would give there, where k
        // is 1.
        if (g == 18) {
            put(c, 158, y, hex(0x828D92));
            put(c, 159, y, hex(0xBDC7CB));
        } else {
            put(c, 158, y, shade(ground, -static_cast<int>(std::lround(34 * k))));
            put(c, 159, y, shade(ground, static_cast<int>(std::lround(24 * k))));
        }
    }
    return c;
}

Canvas ortho_off_blank() {
    const Stops sides{{1, hex(0x2F3131)}, {22, hex(0x3A3D3E)}, {24, hex(0x3A3D3E)},
                      {34, hex(0x353636)}};
    const Stops rows{{1, hex(0xBEC9C8)},  {2, hex(0xCCD7D7)},  {3, hex(0xCCD7D7)},
                     {4, hex(0xD0DBDB)},  {5, hex(0xD4DFDF)},  {6, hex(0xD8E3E4)},
                     {7, hex(0xDCE7E8)},  {8, hex(0xE1ECED)},  {9, hex(0xE5F0F1)},
                     {10, hex(0xE9F4F5)}, {13, hex(0xE9F4F5)}, {15, hex(0xE5EFF1)},
                     {18, hex(0xE0E8EA)}, {21, hex(0xDBE2E3)}, {24, hex(0xD6DCDD)},
                     {27, hex(0xD0D6D7)}, {30, hex(0xCCD1D2)}, {34, hex(0xCCD1D2)}};
    return grey_blank(hex(0x2D2F2E), hex(0x333435), sides, rows);
}

// Uses the side and row stops shared with the snap pictures rather than stops of its own.
Canvas osnap_off_blank() {
    return grey_blank(hex(0x2D2F2F), hex(0x333435), snap_off_sides(), snap_off_rows());
}

}  // namespace resources
