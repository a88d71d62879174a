// Places 37 to 41: the editing-tool faces (FILLET, INSERT POINT, JOIN,
// REORDER, SEGM. SELECT) on the beige-green face, a small glyph at the left
// and the name in black on the right, centred about x 97.
#include "resources/editing_pictures.h"

#include "resources/faces.h"
#include "resources/lettering.h"
#include "resources/shapes.h"

namespace resources {
namespace {

const Colour kBlack = hex(0x000000);
const Colour kWhite = hex(0xFFFFFF);

Canvas fillet_picture() {
    Canvas c = editing_button_face();
    // The 2-pixel path: level on rows 7-8, a quarter turn, upright on
    // columns 37-38; its centre line runs at y 7.5 and x 37.5.
    std::vector<Point> path{{18, 7.5}};
    for (const Point& p : ellipse_arc_points({25.5, 19.5}, 12, 12, 90, 0, 24)) path.push_back(p);
    path.push_back({37.5, 26});
    smooth_polyline(c, path, 2.0, hex(0x0B0B0C));
    // The sharp corner the fillet replaces.
    const Colour blue = hex(0x1B65F7);
    hline(c, 32, 38, 7, blue);
    vline(c, 38, 7, 13, blue);
    put(c, 31, 7, hex(0x4A84C3));
    put(c, 38, 14, hex(0x3475D9));
    const Colour yellow = hex(0xEBF700);
    square_marker(c, 14, 6, 4, kBlack, yellow);
    square_marker(c, 36, 27, 4, kBlack, yellow);
    return c;
}

Canvas insert_point_picture() {
    Canvas c = editing_button_face();
    const Colour core = hex(0x464748), pale = hex(0xCED0D4);
    // The segment's two visible pieces on the diagonal x + y = 40.
    for (auto [from, to] : {std::pair{17, 21}, std::pair{28, 31}})
        for (int x = from; x <= to; ++x) {
            put(c, x - 1, 40 - x, pale);
            put(c, x + 1, 40 - x, pale);
        }
    for (auto [x, y] : {std::pair{17, 24}, {21, 18}, {28, 13}, {31, 8}}) put(c, x, y, pale);
    for (auto [from, to] : {std::pair{17, 21}, std::pair{28, 31}})
        for (int x = from; x <= to; ++x) put(c, x, 40 - x, core);
    square_marker(c, 13, 24, 4, kBlack, kWhite);
    square_marker(c, 32, 5, 4, kBlack, kWhite);
    // The inserted point: blue ring, lighter corners, yellow fill.
    square_marker(c, 22, 13, 6, hex(0x404AD9), hex(0xF9FC45));
    put(c, 22, 13, hex(0x4855DD));
    put(c, 27, 13, hex(0x424DD9));
    put(c, 22, 18, hex(0x424DD9));
    put(c, 27, 18, hex(0x4652DB));
    return c;
}

// Whether (x, y) lies on the edge of `piece` next to a pixel of `other`
// that `piece` does not cover.
bool meets(const Mask& piece, const Mask& other, int x, int y) {
    if (!in_mask(piece, x, y)) return false;
    bool edge = false, beside = false;
    for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        edge = edge || !in_mask(piece, x + dx, y + dy);
        beside = beside || (in_mask(other, x + dx, y + dy) && !in_mask(piece, x + dx, y + dy));
    }
    return edge && beside;
}

Canvas join_picture() {
    Canvas c = editing_button_face();
    Mask first = make_mask(c);
    mask_rect(first, 10, 6, 25, 13);        // upper body
    mask_rect(first, 16, 14, 25, 18);       // lower half, shifted right
    mask_disc(first, {12.5, 7}, 2.6);       // top lobes
    mask_disc(first, {18, 6.5}, 3.0);
    mask_rect(first, 9, 12, 11, 14);        // left knob
    mask_rect(first, 23, 10, 27, 13);       // right knob
    mask_disc(first, {17, 19.5}, 2.2);      // bottom lobes
    mask_disc(first, {23.5, 19.5}, 2.4);

    Mask second = make_mask(c);
    mask_rect(second, 18, 15, 35, 22);      // upper body
    mask_rect(second, 19, 22, 29, 27);      // lower half, shifted left
    mask_disc(second, {26.5, 15.5}, 2.6);   // top lobes
    mask_disc(second, {32.5, 16}, 2.2);
    mask_rect(second, 33, 19, 36, 24);      // right knob
    mask_rect(second, 17, 20, 21, 23);      // left knob, into the first piece's notch
    mask_disc(second, {21.5, 28.5}, 2.6);   // bottom lobes
    mask_disc(second, {27, 28.6}, 2.9);

    fill_mask(c, first, flat(hex(0xBCD186)));
    outline_mask(c, first, hex(0x4A4B4C));
    fill_mask(c, second, flat(hex(0xB5E7E8)));
    outline_mask(c, second, hex(0x4A4B4C));
    // Ochre to brown lines the inside of the second piece's outline at its
    // lobes and knobs; a darker cyan lies along its upper-left edge, where
    // it meets the first piece.
    for (int y = 20; y <= 23; ++y) put(c, 35, y, hex(0xC38800));
    for (int x = 25; x <= 29; ++x) put(c, x, 30, hex(0xC17500));
    put(c, 27, 14, hex(0xCC9300));
    put(c, 34, 20, hex(0x8E5E1A));
    put(c, 34, 23, hex(0x6A4C00));
    for (int x = 19; x <= 22; ++x) put(c, x, 16, hex(0x9CC6C7));
    // Where the pieces meet, the outline is near-black.
    for (int y = 4; y <= 31; ++y)
        for (int x = 9; x <= 36; ++x) {
            if (meets(second, first, x, y)) put(c, x, y, hex(0x1A1A1A));
        }
    return c;
}

Canvas reorder_picture() {
    Canvas c = editing_button_face();
    const int cols[3] = {11, 20, 29}, rows[3] = {5, 14, 23};
    const Colour yellow = hex(0xFFEE00);
    // Fills by square (row, column): blue, darker towards the bottom right.
    const Colour fills[3][3][2] = {
        {{hex(0xBCC9FC), hex(0xBCC9FC)}, {hex(0xB7C4FC), hex(0xACBBFC)}, {hex(0xB1C0FC), hex(0xA9B9FC)}},
        {{hex(0xB7C4FC), hex(0xA9B9FC)}, {yellow, yellow}, {hex(0x8AA0FC), hex(0x7D95FC)}},
        {{yellow, yellow}, {hex(0x8198FC), hex(0x7690FC)}, {hex(0x6C87FC), hex(0x6582FC)}},
    };
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) {
            const int x0 = cols[k], y0 = rows[r];
            frame_rect(c, x0, y0, x0 + 5, y0 + 5, kBlack);
            for (int y = 1; y <= 4; ++y)
                for (int x = 1; x <= 4; ++x)
                    put(c, x0 + x, y0 + y, mix(fills[r][k][0], fills[r][k][1], (x + y - 2) / 6.0));
        }
    put(c, 12, 6, hex(0xB9C6FC));  // two pixels of the top-left fill a shade darker
    put(c, 13, 6, hex(0xB9C6FC));
    // The chain's connectors; the first pixel of each, in chain order, grey.
    vline(c, 13, 11, 13, kBlack);
    put(c, 13, 13, hex(0x3A3B3C));  // from middle-left, upwards
    hline(c, 17, 19, 7, kBlack);
    hline(c, 26, 28, 7, kBlack);
    put(c, 26, 7, hex(0x1D1D1E));
    vline(c, 31, 11, 13, kBlack);
    put(c, 31, 11, hex(0x3A3B3C));
    vline(c, 31, 20, 22, kBlack);
    put(c, 31, 20, hex(0x58585A));
    hline(c, 26, 28, 26, kBlack);
    put(c, 28, 26, hex(0x3A3B3C));
    vline(c, 23, 20, 22, kBlack);
    put(c, 23, 22, hex(0x1D1D1E));
    // The grey diagonal joining the two yellow squares.
    put(c, 19, 20, hex(0x666769));
    put(c, 18, 21, hex(0x3A3B3C));
    put(c, 17, 22, hex(0x494A4B));
    return c;
}

Canvas segment_select_picture() {
    Canvas c = editing_button_face();
    // The selected segment and the lavender line beside it.
    for (int i = 0; i <= 6; ++i) put(c, 25 - i, 15 + i, hex(0xB7BAD9));
    for (int i = 0; i <= 6; ++i) put(c, 25 - i, 14 + i, hex(0x515BC7));
    put(c, 25, 14, hex(0x4E56A7));
    const Colour yellow = hex(0xFFF200);
    square_marker(c, 9, 27, 4, kBlack, kWhite);
    square_marker(c, 15, 21, 4, kBlack, yellow);
    square_marker(c, 26, 10, 4, kBlack, yellow);
    square_marker(c, 32, 4, 4, kBlack, kWhite);
    put(c, 18, 21, hex(0x3942A5));  // where the segment meets the lower marker
    return c;
}

struct EditingPicture {
    const char* name;
    int shift;  // columns left of the centred placement
    Canvas (*glyph)();
};
// In place order, 37 to 41.
const EditingPicture kEditing[] = {
    {"FILLET", 0, fillet_picture},
    {"INSERT POINT", 5, insert_point_picture},
    {"JOIN", 5, join_picture},
    {"REORDER", 0, reorder_picture},
    {"SEGM. SELECT", 0, segment_select_picture},
};

}  // namespace

Canvas compose_editing_picture(int place) {
    if (place < 37 || place > 41) return {};
    const EditingPicture& e = kEditing[place - 37];
    Canvas c = e.glyph();
    const std::string_view name = e.name;
    draw_editing_lettering(c, name, editing_first_cell(static_cast<int>(name.size())) - e.shift);
    // INSERT POINT's lettering box runs to x 146: the bar of its last T
    // fades out in one faint pixel there.
    if (place == 38) blend(c, 146, 12, kBlack, 0.08);
    return c;
}

}  // namespace resources
