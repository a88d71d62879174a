// Place 83: the key-help sheet. Text boxes on rotating and moving the
// selection, joined by blue lines to the SHIFT and CTRL key caps and to
// PgUp, PgDn and the arrow keys; below, the sample drawing with its legend
// of path marks and the list of the function keys.
#include "resources/key_help_picture.h"

#include "resources/key_help_parts.h"
#include "resources/picture_text.h"
#include "resources/shapes.h"

namespace resources {
namespace {

const Colour kBlack = hex(0x000000);
const Colour kRotationInk = hex(0x0309F5);
const Colour kListInk = hex(0x060BD4);

void text_boxes(Canvas& c) {
    // The rotation boxes use amber, the 22.5-degree boxes green, and the move boxes pale yellow.
    const Colour amber = hex(0xFFCC08), green = hex(0xB4E914), yellow = hex(0xFFFE80);
    const char* rotate = "USE TO ROTATE SELECTED OBJECT ARROUND";
    const char* move = "USE TO MOVE SELECTED POINTS OR SELECTED";
    const KeyHelpBox boxes[] = {
        {230, 42, amber, BoxKind::Rotation, 250, rotate, "STARTING POINT BY      deg IN CCW DIR."},
        {231, 141, amber, BoxKind::Rotation, 251, rotate, "STARTING POINT BY      deg IN CW DIR."},
        {231, 250, green, BoxKind::Green, 250, rotate, "STARTING POINT BY 22.5 deg IN CCW DIR."},
        {231, 307, green, BoxKind::Green, 250, rotate, "STARTING POINT BY 22.5 deg IN CW DIR."},
        {231, 419, yellow, BoxKind::Move, 249, move, "OBJECT BY       IN ARROW DIRECTION"},
        {204, 570, yellow, BoxKind::Move, 222, move, "OBJECT BY 10 mm IN ARROW DIRECTION"},
    };
    // The boxes are drawn first, so the points, arrows and fields go on top of them.
    // orange_arrow's glow samples the ground these boxes set.
    for (const KeyHelpBox& b : boxes) draw_text_box(c, b);
    // The snap move box's lower edge drawn out into a point under its arrow.
    draw_box_point(c, 353, 388, 473, {370, 487}, yellow);
    // The orange arrows standing for the snap size.
    orange_arrow(c, 441, 74, 434, 91, {449, 108}, kBlack, true);
    // The tips (449,108) and (450,207) end just above the snap fields at rows 112 and 211, below
    // their boxes.
    orange_arrow(c, 442, 173, 435, 190, {450, 207}, kBlack, true);
    // This arrow has a blue outline and no glow. It stays inside the box point that ends at
    // (370,487), above the field at row 495.
    orange_arrow(c, 362, 451, 354, 465, {370, 479}, kRotationInk, false);
    snap_field(c, 346, 112);
    snap_field(c, 347, 211);
    snap_field(c, 269, 495);
}

void key_caps(Canvas& c) {
    // Caps are drawn before their labels and arrows. key_arrow and key_text both look for the
    // cap's face colour.
    key_cap(c, 776, 152, 858, 237, true);
    key_cap(c, 778, 243, 860, 328, true);
    key_label(c, "PgUp", 817, 188, 204);
    key_label(c, "PgDn", 819, 279, 295);
    key_cap(c, 780, 341, 862, 426, false);
    key_cap(c, 715, 434, 800, 516, false);
    key_cap(c, 842, 434, 927, 516, false);
    key_cap(c, 778, 525, 860, 610, false);
    // Each arrow is given its cap's own bounds, so it is centred on the cap.
    key_arrow(c, 780, 341, 862, 426, Direction::Up);
    key_arrow(c, 715, 434, 800, 516, Direction::Left);
    key_arrow(c, 842, 434, 927, 516, Direction::Right);
    key_arrow(c, 778, 525, 860, 610, Direction::Down);
    // The SHIFT and CTRL caps are the wide grey caps at the left of the sheet.
    key_cap(c, 57, 411, 181, 474, false);
    key_cap(c, 57, 485, 181, 548, false);
    key_text(c, "SHIFT", 76, 433, 133, 447);
    small_up_arrow(c, 146, 430, 168, 455);
    key_text(c, "CTRL", 75, 509, 126, 523);
}

void lines(Canvas& c) {
    // Centre lines; an arrow follows the last point when a tip is given.
    const KeyHelpLine table[] = {
        {{{230, 68}, {126, 68}, {126, 376}}, {126, 405}},
        {{{231, 167}, {126, 167}}, {}},
        {{{231, 276}, {204, 276}, {204, 333}}, {}},
        {{{231, 333}, {13, 333}, {13, 515}, {24, 515}}, {52, 515}},
        {{{231, 445}, {216, 445}}, {187, 445}},
        {{{204, 596}, {116, 596}, {116, 582}}, {116, 553}},
        {{{650, 69}, {701, 69}, {701, 198}, {736, 198}}, {765, 198}},
        {{{651, 277}, {722, 277}, {722, 198}}, {}},
        {{{651, 168}, {679, 168}, {679, 287}, {737, 287}}, {766, 287}},
        {{{651, 334}, {723, 334}, {723, 287}}, {}},
        {{{651, 446}, {676, 446}}, {704, 446}},
        {{{624, 597}, {659, 597}, {659, 502}, {677, 502}}, {705, 502}},
    };
    // key_help_picture draws these after the boxes and before the caps.
    for (const KeyHelpLine& l : table) draw_help_line(c, l);
}

void signs(Canvas& c) {
    sheet_text(c, "SIGNS DESCRIPTION", 16, 643, kBlack);
    sample_drawing(c);
    legend_panel(c);
}

void function_keys(Canvas& c) {
    sheet_text(c, "FUNCTION KEYS DESCRIPTION", 546, 647, kBlack);
    fill_rect(c, 542, 663, 913, 782, hex(0xFFFFFF));
    frame_rect(c, 542, 663, 913, 782, kBlack);
    const char* left[] = {"F1 - IMPORT DXF", "F2 - ZOOM IN", "F3 - ZOOM OUT", "F4 - ZOOM TO BLOCK",
                          "F5 - SELECT"};
    const char* right[] = {"F6 - DELETE", "F7 - GRID ON/OFF", "F8 - ORTHO ON/OFF",
                           "F9 - SNAP ON/OFF", "F10- OSNAP END"};
    // The two columns start at x 548 and 738, with rows 19 pixels apart from row 670.
    for (int row = 0; row < 5; ++row) {
        sheet_text(c, left[row], 548, 670 + 19 * row, kListInk);
        sheet_text(c, right[row], 738, 670 + 19 * row, kListInk);
    }
}

}  // namespace

Canvas key_help_picture() {
    // The later steps overwrite the earlier ones. The frame and title go first, and the lines go
    // between the boxes and the key caps.
    Canvas c = make_canvas(kKeyHelpWidth, kKeyHelpHeight, kSheetGround);
    sheet_frame(c);
    title_text(c, "KEYPAD MANIPULATION DESCRIPTION", 228, 15);
    text_boxes(c);
    lines(c);
    key_caps(c);
    // The "F" and "4" are drawn with two calls so the 4 sits 9 columns after the F.
    sheet_text(c, "F", 28, 228, hex(0x022EF4));
    sheet_text(c, "4", 37, 228, hex(0x022EF4));
    signs(c);
    function_keys(c);
    return c;
}

}  // namespace resources
