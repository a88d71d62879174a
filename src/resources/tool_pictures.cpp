// Places 29 to 36: the drawing-tool faces (POINT, ELLIPSE, ARC 2, ARC 1,
// RECTANGLE, CIRCLE, SPLINE, LINE), each a small figure of the tool with
// yellow vertex markers on the left and the tool's name on the right, on the
// grey tool face.
#include "resources/tool_pictures.h"

#include "resources/faces.h"
#include "resources/lettering.h"
#include "resources/shapes.h"

namespace resources {
namespace {

const Colour kBlack = hex(0x000000);
const Colour kConstruction = hex(0xACAEB1);   // upright construction lines
const Colour kSlantedConstruction = hex(0xB2B4B7);
const Colour kFigure = hex(0x000000);
// The darkest shade of the slanted figure lines that carry no black.
const Colour kSlantedFigure = hex(0x3A3A3B);
const Colour kArc2Core = hex(0x606162);

void marker(Canvas& c, int x0, int y0, Colour yellow) { square_marker(c, x0, y0, 4, kBlack, yellow); }

Canvas point_picture() {
    Canvas c = tool_face();
    // A yellow dot of twelve pixels in a dark, softened rim.
    const Colour yellow = hex(0xFFD505);
    hline(c, 26, 27, 16, yellow);
    hline(c, 25, 28, 17, yellow);
    hline(c, 25, 28, 18, yellow);
    hline(c, 26, 27, 19, yellow);
    hline(c, 26, 27, 15, hex(0x404041));
    put(c, 26, 20, hex(0x3B3C3D));
    put(c, 27, 20, hex(0x404041));
    put(c, 29, 17, hex(0x404041));
    put(c, 29, 18, hex(0x404041));
    put(c, 24, 17, hex(0x1E1E1F));
    put(c, 24, 18, hex(0x0C0C0D));
    put(c, 25, 16, hex(0x434344));
    put(c, 28, 16, hex(0x4D4D4E));
    put(c, 28, 19, hex(0x4D4D4E));
    put(c, 25, 19, hex(0x595A5A));
    // Pale greys outside the diagonals, the box's corners nearly face.
    for (auto [x, y] : {std::pair{25, 15}, {28, 15}, {24, 16}, {29, 16}, {24, 19}, {29, 19},
                        {25, 20}, {28, 20}})
        put(c, x, y, hex(0xA1A2A5));
    put(c, 24, 15, hex(0xE8EAEE));
    put(c, 29, 15, hex(0xE8EAEE));
    put(c, 24, 20, hex(0xE6E8EC));
    put(c, 29, 20, hex(0xE6E8EC));
    return c;
}

// The curved figure lines are drawn in their darkest core shade; the
// pixels where a curve runs along a row or a column for a moment are set
// near-black.
Canvas ellipse_picture() {
    Canvas c = tool_face();
    smooth_polyline(c, ellipse_arc_points({26.5, 17.5}, 12.5, 8.5, 0, 360, 96), 1.0, hex(0x4A4A4C));
    put(c, 26, 9, kBlack);
    put(c, 27, 9, kBlack);
    put(c, 14, 17, hex(0x19191A));
    hline(c, 29, 36, 18, kBlack);  // the two semi-axes
    vline(c, 26, 21, 24, kBlack);
    const Colour yellow = hex(0xFFF41A);
    marker(c, 25, 17, yellow);
    marker(c, 37, 17, yellow);
    marker(c, 25, 25, yellow);
    return c;
}

Canvas arc2_picture() {
    Canvas c = tool_face();
    // Through three points, bowing towards the lower right: a line lighter
    // than the family's, its cores mid-grey, darkest at three points.
    smooth_polyline(c,
                    {{18, 28}, {21, 27.2}, {24, 26}, {27.5, 24.5}, {30, 22}, {32, 20}, {34, 18},
                     {35, 16}, {36, 14}, {37, 12}, {37.6, 10}, {38, 8}},
                    0.8, kArc2Core);
    put(c, 22, 27, hex(0x3E3F40));
    put(c, 34, 18, hex(0x4A4A4C));
    put(c, 37, 12, hex(0x4A4A4C));
    const Colour yellow = hex(0xFFD608);
    marker(c, 14, 26, yellow);
    marker(c, 26, 23, yellow);
    marker(c, 36, 4, yellow);
    return c;
}

Canvas arc1_picture() {
    Canvas c = tool_face();
    const Point centre{36.5, 6.5};
    vline(c, 37, 9, 26, kConstruction);
    smooth_line(c, {34, 8}, {19, 16}, 1.0, kSlantedConstruction);
    smooth_polyline(c, ellipse_arc_points(centre, 22.5, 22.5, 216.87, 268, 24), 1.0, hex(0x444546));
    const Colour yellow = hex(0xFFF30D);
    marker(c, 35, 5, yellow);
    marker(c, 15, 16, yellow);
    marker(c, 35, 27, yellow);
    return c;
}

Canvas rectangle_picture() {
    Canvas c = tool_face();
    frame_rect(c, 15, 8, 38, 23, kBlack);
    const Colour yellow = hex(0xFFF200);
    marker(c, 14, 7, yellow);
    marker(c, 36, 21, yellow);
    return c;
}

Canvas circle_picture() {
    Canvas c = tool_face();
    smooth_polyline(c, ellipse_arc_points({27, 18}, 12, 12, 0, 360, 96), 1.0, hex(0x4F4F51));
    put(c, 27, 6, kBlack);
    put(c, 27, 30, kBlack);
    put(c, 15, 18, hex(0x262627));
    put(c, 39, 18, hex(0x19191A));
    smooth_line(c, {30, 21}, {33, 24}, 1.0, hex(0xB0B2B5));  // the radius
    const Colour yellow = hex(0xFFE91F);
    marker(c, 26, 17, yellow);
    marker(c, 34, 25, yellow);
    return c;
}

Canvas spline_picture() {
    Canvas c = tool_face();
    smooth_polyline(c,
                    {{16, 26}, {16, 20}, {16.6, 18}, {17.6, 16}, {19, 14.6}, {21, 14}, {22.5, 14},
                     {25, 15}, {27, 16}, {30, 18}, {32, 20}, {34, 22}, {36, 23.2}, {37, 24.5}},
                    1.0, hex(0x3E3F40));
    put(c, 16, 26, kFigure);  // its foot, running up the column, near-black
    put(c, 22, 14, hex(0x444546));
    vline(c, 16, 10, 18, kConstruction);  // the control leg, down to where the curve rises
    const Colour yellow = hex(0xEAFF00);
    marker(c, 15, 6, yellow);
    marker(c, 15, 27, yellow);
    marker(c, 36, 24, yellow);
    return c;
}

Canvas line_picture() {
    Canvas c = tool_face();
    smooth_line(c, {16.5, 8.5}, {23.5, 26.5}, 1.0, kSlantedFigure);
    smooth_line(c, {36.5, 12.5}, {23.5, 26.5}, 1.0, kSlantedFigure);
    const Colour yellow = hex(0xFFF700);
    marker(c, 15, 7, yellow);
    marker(c, 35, 11, yellow);
    marker(c, 22, 25, yellow);
    return c;
}

struct ToolPicture {
    const char* name;
    Canvas (*figure)();
};
// In place order, 29 to 36.
const ToolPicture kTools[] = {
    {"POINT", point_picture},   {"ELLIPSE", ellipse_picture},     {"ARC 2", arc2_picture},
    {"ARC 1", arc1_picture},    {"RECTANGLE", rectangle_picture}, {"CIRCLE", circle_picture},
    {"SPLINE", spline_picture}, {"LINE", line_picture},
};

}  // namespace

Canvas compose_tool_picture(int place) {
    if (place < 29 || place > 36) return {};
    const ToolPicture& tool = kTools[place - 29];
    Canvas c = tool.figure();
    std::string_view name = tool.name;
    draw_tool_lettering(c, name, tool_first_cell(static_cast<int>(name.size())));
    return c;
}

}  // namespace resources
