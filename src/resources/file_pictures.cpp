// Places 44 to 46: LOAD CNC FILE and SIMULATE on the steel-grey face, and
// the OUTPUT LOCATION face, a black glass button with white lettering.
#include "resources/file_pictures.h"

#include "resources/lettering.h"
#include "resources/picture_text.h"
#include "resources/shapes.h"

namespace resources {
namespace {

const Colour kBlack = hex(0x000000);
const Colour kWhite = hex(0xFFFFFF);

// Rows 1 to 34 each get their own stop, table[y-1], so the table must hold one colour per row that
// steel_face fills.
const Stops& steel_rows() {
    static const Stops rows = [] {
        const unsigned table[] = {
            0xBDC8CE, 0xBDC8CE, 0xBCC7CD, 0xBCC7CD, 0xBAC5CB, 0xB9C5CB, 0xB6C1C7, 0xB5C0C6,
            0xB2BEC4, 0xB1BDC3, 0xAFBBC1, 0xACB8BE, 0xABB8BE, 0xA8B5BB, 0xA7B4BA, 0xA4B1B7,
            0xA3B0B6, 0xA2AFB5, 0x9EACB2, 0x9DABB1, 0x9AA8AE, 0x99A7AD, 0x96A5AB, 0x95A3A9,
            0x94A2A8, 0x909FA5, 0x8F9EA4, 0x8C9BA1, 0x8B9AA0, 0x819096, 0x7E8D92, 0x7A878D,
            0x768389, 0x728085};
        Stops s;
        for (int y = 1; y <= 34; ++y) s.push_back({y, hex(table[y - 1])});
        return s;
    }();
    return rows;
}

// Copies the shared button lettering and changes only the faint-row strength and the curved-bottom
// letters. Every character, spaces included, is a cell. LOAD CNC FILE is 13 cells, and (9*13-3)/2
// = 57 gives first cell 40. SIMULATE is 8 cells, and 69/2 = 34 by integer division gives 63. The
// lettering is drawn on row 11.
void steel_lettering(Canvas& c, std::string_view text) {
    // The faint rows above top bars and under curved bottoms keep 86 % of
    // the ground.
    LetterFace face = button_lettering();
    face.above = face.below = 0.14;
    face.curvedBottoms = "COSU";
    draw_lettering(c, text, steel_first_cell(static_cast<int>(text.size())), 11, face, kBlack);
}

// Blends one row from `from` at x0 to `to` at x1, both ends included; x0 7 to x1 18 steps t by
// 1/11. A one-pixel run gets `from`, and x1 below x0 draws nothing.
void rows_of(Canvas& c, int x0, int x1, int y, Colour from, Colour to) {
    for (int x = x0; x <= x1; ++x) put(c, x, y, mix(from, to, x1 > x0 ? (x - x0) / double(x1 - x0) : 0));
}

// The same blend, down column x.
void column_of(Canvas& c, int x, int y0, int y1, Colour from, Colour to) {
    for (int y = y0; y <= y1; ++y) put(c, x, y, mix(from, to, y1 > y0 ? (y - y0) / double(y1 - y0) : 0));
}

// The front sheet of the stack: blue border, near-white inside, five
// text-line bars each a blue row over a paler one.
void front_sheet(Canvas& c) {
    fill_rect(c, 7, 7, 18, 23, hex(0xF6FDFA));
    // Each entry is {bar colour, paler row colour, row}. The bars sit at rows 8, 11, 14, 17 and 20
    // with their pale rows beneath, so one inside-colour row separates each pair from the next.
    const unsigned bars[5][3] = {{0x84B7EA, 0xDCEBF6, 8},  {0x8CB7E3, 0xD8E6F4, 11},
                                 {0x9BBEE0, 0xCBDBED, 14}, {0xA6C3E2, 0xBFD2E9, 17},
                                 {0xB3CCE6, 0xB2C8E4, 20}};
    for (const auto& bar : bars) {
        hline(c, 8, 17, static_cast<int>(bar[2]), hex(bar[0]));
        hline(c, 8, 17, static_cast<int>(bar[2]) + 1, hex(bar[1]));
    }
    // The border lies just outside the filled inside: columns 6 and 19 and rows 6 and 24.
    column_of(c, 6, 6, 23, hex(0x488DD8), hex(0x7EBFDE));
    put(c, 6, 24, hex(0x53B1DE));
    rows_of(c, 7, 18, 6, hex(0x84B4E8), hex(0x83BEF9));
    column_of(c, 19, 6, 23, hex(0x3B8EF8), hex(0x73BCDC));
    put(c, 19, 24, hex(0x63B4DA));
    rows_of(c, 7, 18, 24, hex(0x89C8E7), hex(0x93CEE9));
    hline(c, 5, 30, 5, hex(0xC6CDD0));  // the halo over the stack
    column_of(c, 5, 6, 24, hex(0xC6D1D9), hex(0xB2BEC3));
    hline(c, 6, 19, 25, hex(0x9FABB1));
}

// The middle sheet spans x 20 to 26 and the back one x 27 to 30, right of the front sheet. The
// front sheet and arrow are drawn later and win wherever they meet these sheets.
void back_sheets(Canvas& c) {
    // The pink middle sheet.
    fill_rect(c, 20, 7, 25, 19, hex(0xFFFFFF));
    for (int y : {8, 10, 12, 15, 17}) hline(c, 20, 24, y, hex(0xE693CA));
    vline(c, 25, 7, 19, hex(0xF4EEF4));
    rows_of(c, 20, 26, 6, hex(0xEF90CE), hex(0xF98BD3));
    column_of(c, 26, 6, 16, hex(0xFB6FBB), hex(0xEB86D4));
    column_of(c, 26, 17, 20, hex(0xEB86D4), hex(0x958B9E));
    rows_of(c, 20, 25, 20, hex(0xCFBAD2), hex(0x9D84A5));
    // The peach back sheet.
    fill_rect(c, 27, 7, 29, 16, hex(0xFEEEE4));
    for (int y : {7, 9}) hline(c, 27, 29, y, hex(0xFBC498));
    for (int y : {11, 13, 14}) hline(c, 27, 29, y, hex(0xF5CDAB));
    rows_of(c, 27, 30, 6, hex(0xFCE4D8), hex(0xFEE4D9));
    column_of(c, 30, 6, 16, hex(0xE9C6A2), hex(0xC0917C));
    rows_of(c, 27, 30, 17, hex(0xAFA8A5), hex(0x9D9998));
}

// An upper band (rows 16 to 20, up to x 35) joins, down columns 34 and 35, the three-row shaft on
// rows 23 to 25. It is drawn after the sheets, so it lies over them.
void u_turn_arrow(Canvas& c) {
    hline(c, 31, 35, 16, hex(0xA9BCD0));  // light edge over the stroke
    hline(c, 31, 35, 17, hex(0x0948A2));
    column_of(c, 35, 18, 20, hex(0x0D4A9C), hex(0x114C96));
    rows_of(c, 28, 34, 19, hex(0x6591D3), hex(0xC4D2E4));
    rows_of(c, 28, 35, 20, hex(0x156ECA), hex(0x2E8ED8));
    column_of(c, 34, 19, 23, hex(0x3487CA), hex(0x539FED));
    // The shaft, three rows high, and the head pointing left.
    rows_of(c, 25, 33, 23, hex(0x6AA2EA), hex(0x7DB2F2));
    rows_of(c, 25, 33, 24, hex(0x71A8F0), hex(0x97CFFF));
    rows_of(c, 25, 33, 25, hex(0xA1D5FD), hex(0xAAD9FD));
    // The head's tip is at x 21, between rows 24 and 25. Its base lies on column 25 from row 22 to
    // row 28, where the shaft begins.
    crisp_polygon(c, {{21, 24.5}, {25, 22}, {25, 28}}, flat(hex(0x8CC4FA)), hex(0x5D9CE6));
    hline(c, 26, 32, 26, hex(0x808F98));  // shadows
    hline(c, 25, 26, 29, hex(0x98A4AB));
    vline(c, 36, 18, 21, hex(0x97A4AA));
}

// The black glass face of OUTPUT LOCATION.
Canvas glass_face() {
    // Layers: black canvas, face rows 3 to 31, four mirrored columns per side, then rows 0, 1 and
    // 35 and the partial rows 2, 32, 33 and 34, each overwriting earlier pixels.
    Canvas c = make_canvas(160, 36, kBlack);
    const Stops face{{3, hex(0xB9B9B9)},  {4, hex(0xB2B2B2)},  {5, hex(0xB2B2B2)},  {6, hex(0xAEAEAE)},
                     {7, hex(0xAAAAAA)},  {8, hex(0xA5A5A5)},  {9, hex(0x9F9F9F)},  {10, hex(0x9A9A9A)},
                     {11, hex(0x959595)}, {12, hex(0x8F8F8F)}, {13, hex(0x8A8A8A)}, {14, hex(0x858585)},
                     {15, hex(0x808080)}, {16, hex(0x7D7D7D)}, {17, hex(0x787878)}, {18, hex(0x696969)},
                     {19, hex(0x191919)}, {20, hex(0x000000)}};
    fill_rows(c, 4, 155, 3, 31, face);
    const Stops outer{{2, hex(0x9A9A9A)},  {18, hex(0x525252)}, {19, hex(0x292929)},
                      {20, hex(0x1C1C1C)}, {32, hex(0x191919)}, {33, hex(0x181818)}};
    const Stops inner{{2, hex(0x9A9A9A)},  {3, hex(0xB6B6B6)},  {18, hex(0x707070)}, {19, hex(0x474747)},
                      {20, hex(0x3A3A3A)}, {32, hex(0x373737)}, {33, hex(0x181818)}};
    const Stops bevel{{4, hex(0xC3C3C3)},  {5, hex(0xC3C3C3)},  {7, hex(0xD3D3D3)}, {17, hex(0x989898)},
                      {18, hex(0x6B6B6B)}, {19, hex(0x6A6A6A)}, {30, hex(0x616161)}, {31, hex(0x515151)}};
    const Stops outline{{4, hex(0x383838)}, {5, hex(0x383838)}, {6, hex(0x343434)}, {7, hex(0x333333)}};
    for (int side = 0; side < 2; ++side) {
        // side 0 gives v and side 1 gives 159 - v, so columns 0 to 3 and 159 to 156 get the same
        // stack in mirror order.
        const auto x = [side](int v) { return side ? 159 - v : v; };
        fill_column(c, x(0), 2, 34, outer);
        fill_column(c, x(1), 2, 34, inner);
        fill_column(c, x(2), 3, 32, outline);
        fill_column(c, x(3), 3, 31, bevel);
        // These single pixels come after the column fills. Rows 3 and 32 of column 2 replace the
        // outline's end rows; rows 2, 33 and 34 lie outside it.
        put(c, x(2), 2, hex(0xB6B6B6));
        put(c, x(3), 2, hex(0x525252));
        put(c, x(2), 3, hex(0x515151));
        put(c, x(2), 33, hex(0x373737));
        put(c, x(2), 34, hex(0x181818));
        put(c, x(2), 32, hex(0x1E1E1E));
        put(c, x(3), 32, hex(0x2B2B2B));
    }
    hline(c, 0, 159, 0, hex(0x626262));
    hline(c, 0, 159, 1, hex(0xC2C2C2));
    hline(c, 0, 159, 35, hex(0x131313));
    hline(c, 5, 147, 2, hex(0x333333));
    put(c, 4, 2, hex(0x3A3A3A));
    rows_of(c, 148, 155, 2, hex(0x343434), hex(0x3A3A3A));
    hline(c, 3, 156, 34, hex(0x373737));
    // Under the face: a grey line, then black.
    hline(c, 5, 154, 32, hex(0x5E5E5E));
    put(c, 4, 32, hex(0x525252));
    put(c, 155, 32, hex(0x525252));
    hline(c, 3, 156, 33, kBlack);
    return c;
}

void output_glyph(Canvas& c) {
    // The sheet, its top-right corner folded over.
    const auto above_fold = [](int x, int y) { return x >= 26 && y < 4 + (x - 26) * 7.0 / 6.0; };
    for (int y = 3; y <= 29; ++y)
        for (int x = 11; x <= 32; ++x)
            if (!above_fold(x, y)) put(c, x, y, hex(0x0071BC));
    column_of(c, 11, 3, 18, hex(0x97AFC0), hex(0x7B9BB1));
    column_of(c, 11, 19, 29, hex(0x38596F), hex(0x3B6886));
    column_of(c, 12, 3, 29, hex(0xEFF3F4), hex(0xCFD8DE));
    column_of(c, 13, 4, 29, hex(0xCEE0EA), hex(0xB0C1CB));
    rows_of(c, 14, 25, 6, hex(0x1E7EBE), hex(0x4B90BE));
    rows_of(c, 13, 24, 3, hex(0x7CB3D6), hex(0x97BFD8));
    rows_of(c, 13, 23, 4, hex(0xF8F8F8), hex(0xFDFDFD));
    rows_of(c, 14, 24, 5, hex(0x4D98CA), hex(0x73A9CE));
    crisp_polygon(c, {{25, 5}, {25, 10}, {30, 10}}, flat(hex(0xF2F2F3)), hex(0xE3E3E4));
    crisp_line(c, 26, 4, 32, 11, hex(0x8CB5D0));
    rows_of(c, 25, 30, 11, hex(0x428DC1), hex(0x609BC3));
    vline(c, 31, 12, 14, hex(0xF5F6F6));
    vline(c, 32, 12, 14, hex(0xA5CAE2));
    rows_of(c, 14, 28, 28, hex(0x84A2B5), hex(0x98B7CB));
    rows_of(c, 13, 29, 29, hex(0xDCDCDC), hex(0xF7F7F7));
    // The down arrow, outlined in white.
    rows_of(c, 29, 34, 15, hex(0x81B3D5), hex(0x92B7D0));
    hline(c, 28, 34, 16, kWhite);
    vline(c, 28, 16, 22, kWhite);
    vline(c, 34, 16, 22, kWhite);
    vline(c, 29, 17, 22, hex(0xC8DCEA));
    vline(c, 35, 16, 22, hex(0x8FB8D4));
    fill_rect(c, 30, 17, 33, 22, hex(0x2880BE));
    hline(c, 25, 27, 22, hex(0x8FB8D4));
    hline(c, 35, 38, 22, hex(0x8FB8D4));
    // The head narrows by one pixel per side per row, from x 26 to 37 on row 23 down to x 31 to 32
    // on row 28. Each row's end pixels form the light outline.
    for (int y = 23; y <= 28; ++y) {
        const int x0 = 26 + (y - 23), x1 = 37 - (y - 23);
        hline(c, x0, x1, y, hex(0x0071BC));
        put(c, x0, y, hex(0xF2F3F4));
        put(c, x1, y, hex(0xF2F3F4));
    }
    // These white runs leave x 29 to 33 of row 23 open under the shaft, meeting its white columns
    // 28 and 34.
    hline(c, 26, 28, 23, kWhite);
    hline(c, 34, 37, 23, kWhite);
    // The base bar and its glow in the line under the face.
    hline(c, 12, 39, 30, hex(0x1C77B5));
    hline(c, 34, 39, 30, hex(0x35607E));
    hline(c, 12, 39, 31, hex(0x307DB1));
    hline(c, 12, 39, 32, hex(0x5A88A8));
    hline(c, 13, 23, 2, hex(0x34404A));
}

// The proportional white capitals of OUTPUT LOCATION, each letter's ink
// filling its own box, cap height 8 on rows 14-21.
void output_lettering(Canvas& c) {
    struct Letter { char ch; int x0, x1; };
    const Letter letters[] = {{'O', 50, 56},  {'U', 58, 63},   {'T', 64, 70},   {'P', 71, 75},
                              {'U', 77, 82},  {'T', 83, 89},   {'L', 93, 97},   {'O', 98, 104},
                              {'C', 106, 111}, {'A', 113, 118}, {'T', 119, 125}, {'I', 126, 128},
                              {'O', 130, 136}, {'N', 138, 143}};
    LetterFace face{&plain_capitals(), 9, 1.0, 1.0, 7.0 / 9.0, 1.0};
    face.phase = -1.0 / 6;
    for (const Letter& l : letters)
        draw_letter_in_columns(c, l.ch, l.x0, l.x1, 14, face, kWhite);
}

void pennant(Canvas& c) {
    vline(c, 16, 4, 13, kBlack);
    put(c, 16, 3, hex(0x242424));
    put(c, 16, 14, hex(0x08080A));
    // Row y fills x 17 to fillTo[y-5], widest at row 9. The side pixels drawn next sit just past
    // each row's fill, so the table and those pixels must change together.
    const int fillTo[] = {18, 20, 22, 23, 24, 22, 20, 18, 17};  // rows 5-13
    for (int y = 5; y <= 13; ++y) hline(c, 17, fillTo[y - 5], y, hex(0xFFFF0D));
    // The two slanted sides, meeting at the tip.
    const Colour side = hex(0x3C3C3C);
    hline(c, 17, 18, 4, side);
    hline(c, 19, 20, 5, side);
    hline(c, 21, 22, 6, side);
    put(c, 23, 7, side);
    put(c, 24, 8, side);
    put(c, 25, 9, hex(0x686868));
    hline(c, 23, 24, 10, side);
    hline(c, 21, 22, 11, side);
    hline(c, 19, 20, 12, side);
    put(c, 18, 13, side);
    put(c, 17, 14, side);
}

void basin(Canvas& c) {
    // Crests lie at y 18 and troughs at y 21 (y grows downwards). x runs from 12.5 to 39.5, so
    // every water column from 13 to 39 lies on some segment.
    const std::vector<Point> surface{{12.5, 18.5}, {15.5, 21}, {19, 18},   {22.5, 21}, {26, 18},
                                     {29.5, 21},   {33, 18},   {36.5, 21}, {39.5, 18.5}};
    const Stops water{{19, hex(0xB1BCEA)}, {20, hex(0xB9C5FA)}, {21, hex(0xACB9F3)},
                      {22, hex(0x9EADEC)}, {23, hex(0x91A1E6)}, {24, hex(0x8495DF)},
                      {25, hex(0x7689D9)}, {26, hex(0x697ED2)}};
    // The water below the surface line.
    for (int x = 13; x <= 39; ++x) {
        // Each column's top is linear between its neighbouring points. For x 17, on (15.5,
        // 21)-(19, 18), t is 1.5/3.5 = 0.43 and top is 19.71, so water starts at row 20. At a
        // crest, x 19, it starts at row 19. Water stops at row 26, above the floor on row 27.
        double top = 18;
        for (size_t i = 1; i < surface.size(); ++i)
            if (x >= surface[i - 1].x && x <= surface[i].x) {
                const double t = (x - surface[i - 1].x) / (surface[i].x - surface[i - 1].x);
                top = surface[i - 1].y + (surface[i].y - surface[i - 1].y) * t;
            }
        for (int y = static_cast<int>(top) + 1; y <= 26; ++y) put(c, x, y, colour_at(water, y));
    }
    // The line and the crest and trough pixels after it are drawn over the water.
    smooth_polyline(c, surface, 1.0, hex(0x14151A));
    for (int x : {19, 26, 33}) put(c, x, 18, kBlack);
    // The water is lightest just under each crest.
    for (int x : {19, 26, 33}) {
        put(c, x, 19, hex(0xB1BCEA));
        put(c, x, 20, hex(0xB9C5FA));
        put(c, x - 1, 20, hex(0xA8B2E2));
        put(c, x + 1, 20, hex(0xA8B2E2));
    }
    // The troughs: the outer two lighter than the inner two.
    for (int x : {15, 16, 36, 37}) put(c, x, 21, hex(0x333435));
    for (int x : {22, 23, 29, 30}) put(c, x, 21, hex(0x14151A));
    vline(c, 12, 18, 27, kBlack);
    vline(c, 40, 18, 27, kBlack);
    hline(c, 12, 40, 27, kBlack);
}

}  // namespace

// Row 35 keeps the canvas fill. The groove then redraws the two right-hand columns over rows 5 to
// 29.
Canvas steel_face() {
    Canvas c = make_canvas(160, 36, hex(0xF0F0F0));
    fill_rows(c, 0, 159, 1, 34, steel_rows());
    hline(c, 0, 159, 0, hex(0xDCE9F1));
    // The groove at the right edge.
    fill_column(c, 158, 5, 29, {{5, hex(0xB9C4CA)}, {18, hex(0x828D92)}, {19, hex(0x838F94)},
                                {27, hex(0x88969C)}, {29, hex(0x88969C)}});
    fill_column(c, 159, 5, 29, {{5, hex(0xBAC6CC)}, {18, hex(0xBDC7CB)}, {29, hex(0x8F9DA3)}});
    return c;
}

// Each step paints over the one before, so the back sheets must precede the front sheet, arrow and
// lettering.
Canvas load_cnc_file_picture() {
    Canvas c = steel_face();
    back_sheets(c);
    front_sheet(c);
    u_turn_arrow(c);
    steel_lettering(c, "LOAD CNC FILE");
    return c;
}

Canvas output_location_picture() {
    Canvas c = glass_face();
    output_glyph(c);
    output_lettering(c);
    return c;
}

Canvas simulate_picture() {
    Canvas c = steel_face();
    pennant(c);
    basin(c);
    steel_lettering(c, "SIMULATE");
    return c;
}

}  // namespace resources
