// Place 28: the icon of groove profile 11, three flat arches with two inner
// and two end grooves, drawn upright on the cream tile, mirror-symmetric
// about column 23.
#include "resources/profile11_picture.h"

#include "resources/faces.h"

namespace resources {
namespace {

const Colour kRing = hex(0x376206);
const Colour kBlack = hex(0x000000);
const Colour kSoft = hex(0xD4D2D2);  // softens corners and slopes
const Colour kYellow = hex(0xFFFF00);

// The field inside the ring: a light band over rows 1-11, then flat cream,
// darkening over the last three rows; the two columns by the right-hand
// ring a little darker.
Colour field(int x, int y) {
    static const Stops rows{
        {1, hex(0xFFFFF6)},  {2, hex(0xFFFFF5)},  {3, hex(0xFFFFF5)},  {4, hex(0xFFFFF4)},
        {5, hex(0xFEFFF3)},  {6, hex(0xFEFFF2)},  {7, hex(0xFEFEF1)},  {8, hex(0xFEFDEF)},
        {9, hex(0xFEFDEE)},  {10, hex(0xFDFCED)}, {11, hex(0xFCFBEC)}, {12, hex(0xFAF8E6)},
        {41, hex(0xFAF8E6)}, {42, hex(0xF4F0DD)}, {43, hex(0xECE1C9)}, {44, hex(0xE3D1B8)}};
    if (y >= 11 && y <= 41) {
        if (x == 44) return colour_at({{11, hex(0xF4EDDB)}, {41, hex(0xEDE3CB)}}, y);
        if (x == 43) return colour_at({{11, hex(0xF8F4E3)}, {41, hex(0xF1E9D4)}}, y);
    }
    return colour_at(rows, y);
}

void frame(Canvas& c) {
    const int e = tileSize - 1;
    for (int x : {0, e})
        for (int y : {0, e}) put(c, x, y, hex(0xF0F0F0));
    // Along each side from each corner: a light blend, then greens that
    // darken into the ring.
    const Colour steps[] = {hex(0x75895B), hex(0x4C6F23), hex(0x3C650D)};
    for (int i = 0; i < 3; ++i)
        for (int a : {1 + i, e - 1 - i})
            for (int b : {0, e}) {
                put(c, a, b, steps[i]);
                put(c, b, a, steps[i]);
            }
    put(c, 1, 1, hex(0x6D8A4D));
    put(c, e - 1, 1, hex(0x6D8A4D));
    put(c, 1, e - 1, hex(0x637D44));
    put(c, e - 1, e - 1, hex(0x617C42));
    put(c, 2, 1, hex(0xE5DEB4));
    for (int x : {1, e - 1})
        for (int y : {2, 3}) put(c, x, y, hex(0xE4DDB4));
}

// A pixel of the drawing and its twin across column 23.
void twin(Canvas& c, int x, int y, Colour colour) {
    put(c, x, y, colour);
    put(c, 46 - x, y, colour);
}

void column(Canvas& c, int x, int y0, int y1, Colour colour) {
    for (int y = y0; y <= y1; ++y) twin(c, x, y, colour);
}

void row(Canvas& c, int x0, int x1, int y, Colour colour) {
    for (int x = x0; x <= x1; ++x) twin(c, x, y, colour);
}

}  // namespace

Canvas stroke11_picture() {
    Canvas c = make_canvas(tileSize, tileSize, kRing);
    for (int y = 1; y <= tileSize - 2; ++y)
        for (int x = 1; x <= tileSize - 2; ++x) put(c, x, y, field(x, y));
    frame(c);
    // The end marker: 3 x 3 yellow in a black ring with softened corners.
    for (int y = 23; y <= 25; ++y) row(c, 6, 8, y, kYellow);
    row(c, 6, 8, 22, kBlack);
    row(c, 6, 8, 26, kBlack);
    column(c, 5, 23, 25, kBlack);
    column(c, 9, 23, 25, kBlack);
    for (int x : {5, 9})
        for (int y : {22, 26}) twin(c, x, y, kSoft);
    // The end groove, straight down from the marker.
    column(c, 8, 27, 38, kBlack);
    row(c, 8, 10, 38, kBlack);
    column(c, 10, 28, 38, kBlack);
    // The sloping arch, a staircase of two pixels a row.
    for (auto [x, y] : {std::pair{11, 28}, {11, 27}, {12, 27}, {12, 26}, {13, 26}, {13, 25},
                        {14, 25}, {15, 25}, {14, 24}, {15, 24}})
        twin(c, x, y, kBlack);
    for (auto [x, y] : {std::pair{10, 27}, {11, 26}, {12, 25}, {13, 27}, {12, 28}}) twin(c, x, y, kSoft);
    // The inner groove.
    column(c, 15, 24, 34, kBlack);
    column(c, 17, 24, 34, kBlack);
    row(c, 15, 17, 34, kBlack);
    // The level middle arch, joined to the inner grooves' walls.
    row(c, 18, 23, 23, kBlack);
    twin(c, 18, 24, kBlack);
    twin(c, 17, 23, kSoft);
    row(c, 19, 23, 24, kSoft);
    twin(c, 20, 23, hex(0x3E3E39));
    return c;
}

}  // namespace resources
