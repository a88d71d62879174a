// The drawing steps of the key-help sheet: its frame and faces, text boxes,
// snap fields, key caps, joining lines with their arrows, and the sample
// drawing with its legend.
#pragma once

#include "resources/canvas.h"

#include <string_view>
#include <vector>

namespace resources {

constexpr int kKeyHelpWidth = 938, kKeyHelpHeight = 802;
inline const Colour kSheetGround = hex(0xFEFEFE);

// The bevelled grey frame, darker on the right and bottom.
void sheet_frame(Canvas& c);
// The sheet face (10-pixel cells, 11-pixel capitals) with its first ink
// column at inkX and its capitals' top row at top; the title face has
// 14-pixel cells and 17-pixel capitals.
void sheet_text(Canvas& c, std::string_view text, int inkX, int top, Colour ink);
void title_text(Canvas& c, std::string_view text, int inkX, int top);

// A 421 x 55 text box: three blue frame lines, a light line (two in the
// green and move boxes), its ground and two lines of text 19 rows apart.
enum class BoxKind { Rotation, Green, Move };
struct KeyHelpBox {
    int x0, y0;
    Colour ground;
    BoxKind kind;
    int textX;
    const char* line1;
    const char* line2;
};
constexpr int kBoxWidth = 421, kBoxHeight = 55;
void draw_text_box(Canvas& c, const KeyHelpBox& box);
// The lower edge of a box, frame and all, drawn out into a point.
void draw_box_point(Canvas& c, int xLeft, int xRight, int edgeY, Point tip, Colour ground);
// A short thick downward arrow filled orange: shaft from x shaftX (15 or 16
// wide) down from shaftTop, head from headX down from headTop to the tip.
void orange_arrow(Canvas& c, int shaftX, int shaftTop, int headX, int headTop, Point tip,
                  Colour outline, bool glow);
// A 217 x 23 white field saying ACTUAL SNAP SIZE, with its yellow "xx.x" box.
void snap_field(Canvas& c, int x0, int y0);

// A key cap with rounded corners and a five-pixel frame: white-faced (PgUp,
// PgDn) or grey with a beige rim.
void key_cap(Canvas& c, int x0, int y0, int x1, int y1, bool white);
// A key-face label with its capitals from capTop and its ink down to
// bottom, centred on column centreX.
void key_label(Canvas& c, std::string_view text, int centreX, int capTop, int bottom);
// A key-face label filling x0..x1, y0..y1 in black with a light halo.
void key_text(Canvas& c, std::string_view text, int x0, int y0, int x1, int y1);
enum class Direction { Up, Down, Left, Right };
// A white block arrow with a thick black outline, centred in the cap.
void key_arrow(Canvas& c, int x0, int y0, int x1, int y1, Direction d);
// The small outlined up arrow of the SHIFT cap, filling x0..x1, y0..y1.
void small_up_arrow(Canvas& c, int x0, int y0, int x1, int y1);

// A joining line through its centre points, three pixels wide; with a tip,
// a yellow block arrow from the last point to the tip.
struct KeyHelpLine {
    std::vector<Point> points;
    Point tip;  // x 0: no arrow
};
void draw_help_line(Canvas& c, const KeyHelpLine& line);

void sample_drawing(Canvas& c);
void legend_panel(Canvas& c);

}  // namespace resources
