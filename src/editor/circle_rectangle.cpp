// The circle and rectangle tools: a closed contour added as a new entity. The
// circle takes its centre from a left click and its radius from the pointer's
// horizontal offset; the rectangle takes one corner from a left click and the
// opposite corner from the pointer. Both show a preview and a label while the
// pointer moves and are finished by the right button.
#include "windows/handles.h"
#include "editor/editor.h"
#include "editor/tool_support.h"
#include "model/curves.h"
#include "model/drawing.h"
#include "model/geometry.h"
#include "model/undo_stack.h"
#include "path/buffer.h"
#include "path/prepare.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "settings/settings_state.h"
#include "view/view.h"

#include <cmath>
#include <string>

namespace editor {

namespace {

using handles::canvas;
using platform::rgb;

using tool::copy_back_buffer;
using tool::plain_row;
using tool::show_prompt;

int next_entity_no() {
    // Counting the entities first makes lastEntityIndex match the drawing as it is now, so the new
    // entity's number follows the last one.
    model::count_entities();
    return model::lastEntityIndex + 1;
}

void keep_corner_pixel() {
    // Turns the stored click point from drawing coordinates into pixels. The rubber bands draw
    // from this pixel as their fixed anchor.
    view::cursorPixelX = view::pixel_col(refPointX);
    view::cursorPixelY = view::pixel_row(refPointY);
}

}  // namespace

// ------------------------------------------------------------ circle

void on_Click_but_ip_tube() {
    // Refuses while another tool holds busyFlag, or while the circle tool is already armed.
    if (warn_if_busy(circleMode != kCircleOff)) return;
    tool::arm_tool(circleMode, " CIRCLE DRAW MODE  - RIGHT MOUSE TO END ");
    platform::draw_text(handles::promptStrip,
                        std::string(" SELECT CENTER POINT - Lclick") + std::string(53, ' '));
    show_prompt(" SELECT CENTER POINT - Lclick ");
    platform::set_focus(canvas);
}

void rubber_circle(int x, int y) {
    // rubberDist is the full distance from the centre. The radius, though, is rubberDX, the signed
    // horizontal offset, so a vertical move alone leaves it unchanged.
    rubberDist = std::sqrt(std::pow(refPointX - view::cursorPrevX, 2) + std::pow(refPointY - view::cursorPrevY, 2));
    rubberDX = refPointX - view::cursorPrevX;
    rubberDY = refPointY - view::cursorPrevY;
    rubberAngle = model::segment_angle(refPointX, refPointY, view::cursorPrevX, view::cursorPrevY);
    tool::place_label(x, y, tool::kRubberLabel);
    platform::set_text_color(canvas, rgb(255, 255, 0));
    // The label shows twice the signed offset. With the centre at x=10 and the pointer at x=4, it
    // reads 12.00. With the pointer to the right of the centre, the value is negative.
    platform::draw_text(canvas, platform::fmt("DIAMETER D:%1.2f ", 2 * rubberDX));
}

void circle_centre_click() {
    refPointX = mouseX;
    refPointY = mouseY;
    // From here on, pointer moves draw the radius preview.
    circleMode = kCircleRadius;
    show_prompt(" SELECT RADIUS ");
    copy_back_buffer();
}

void circle_rubber_band(int x, int y) {
    keep_corner_pixel();
    const double cx = view::cursorPixelX, cy = view::cursorPixelY;
    rubber_circle(x, y);
    // Within 1 unit of the centre, only the label is drawn and no circle.
    if (rubberDist <= 1) return;
    // The radius is scaled by viewScale into pixels, so the preview circle sits on the pixel
    // anchor.
    const model::PointList pts = model::circle_points({cx, cy}, rubberDX * view::viewScale, settings::curveStepRad);
    // The loop starts at 1 and joins each point to the one before it, so n points give n-1
    // segments.
    for (std::size_t i = 1; i < pts.size(); ++i)
        platform::draw_line(canvas, model::round_half_up(pts[i - 1].x), model::round_half_up(pts[i - 1].y),
                            model::round_half_up(pts[i].x), model::round_half_up(pts[i].y));
}

void circle_cancel() {
    circleMode = kCircleOff;
    busyFlag = 0;
    view::set_status_idle();
}

// Takes as its radius the rubberDX left by the last pointer move, not the offset of the release
// point.
void circle_end() {
    circleMode = kCircleOff;
    busyFlag = 0;
    const model::PointList pts = model::circle_points({refPointX, refPointY}, rubberDX, settings::curveStepRad);
    const int no = next_entity_no();
    model::Entity e;
    // One extra slot holds the closing row.
    e.reserve(pts.size() + 1);
    for (std::size_t i = 0; i < pts.size(); ++i)
        e.push_back(plain_row(no, static_cast<int>(i) + 1, pts[i].x, pts[i].y));
    // Repeating the first point under the next number closes the contour. For example, 36 points
    // become 37 rows.
    if (!pts.empty()) e.push_back(plain_row(no, static_cast<int>(pts.size()) + 1, pts[0].x, pts[0].y));
    // An empty point list adds no entity.
    if (!e.empty()) model::drawing.push_back(std::move(e));
    // The absolute value is used, so a circle drawn to the left of its centre still reports a
    // positive diameter.
    show_prompt(" CIRCLE END - Diameter: " + platform::fmt("%1.2f mm ", std::fabs(2 * rubberDX)));
    tool::show_new_contour();
}

// ------------------------------------------------------------ rectangle

void on_Click_but_ip_recta() {
    if (warn_if_busy(rectangleMode != kRectangleOff)) return;
    tool::arm_tool(rectangleMode, " RECTANGLE DRAW MODE  - RIGHT MOUSE TO END ");
    show_prompt(" SELECT 1st CORNER  - Lclick  ");
    copy_back_buffer();
    platform::set_focus(canvas);
}

void rubber_rectangle(int x, int y) {
    const double dx = refPointX - view::cursorPrevX, dy = refPointY - view::cursorPrevY;
    rubberDist = std::sqrt(dx * dx + dy * dy);
    // The absolute sizes feed the final prompt, while the label shows the signed deltas.
    rubberDX = std::fabs(dx);
    rubberDY = std::fabs(dy);
    tool::place_label(x, y, tool::kRubberLabel);
    // The delta text goes 20 pixels above the label position.
    platform::set_pen_pos(canvas, labelPosX, labelPosY - 20);
    platform::set_text_color(canvas, rgb(255, 255, 0));
    platform::draw_text(canvas, platform::fmt("DELTA X:%1.2f Y:%1.2f", dx, dy));
}

void rectangle_corner_click() {
    refPointX = mouseX;
    refPointY = mouseY;
    rectangleMode = kRectangleSecondCorner;
    show_prompt(" SELECT 2nd CORNER ");
    copy_back_buffer();
}

void rectangle_rubber_band(int x, int y) {
    keep_corner_pixel();
    const int cx = view::cursorPixelX, cy = view::cursorPixelY;
    rubber_rectangle(x, y);
    // An outline is drawn from the anchor pixel to the pointer, but only once the pointer is more
    // than 1 unit away.
    if (rubberDist > 1) platform::draw_rectangle(canvas, false, cx, cy, x, y);
}

void rectangle_cancel() {
    rectangleMode = kRectangleOff;
    busyFlag = 0;
    view::set_status_idle();
}

void rectangle_end() {
    rectangleMode = kRectangleOff;
    busyFlag = 0;
    // The opposite corner is the mouse position at the right click.
    const double x1 = refPointX, y1 = refPointY, x2 = mouseX, y2 = mouseY;
    const int no = next_entity_no();
    // The corners go x1y1, x1y2, x2y2, x2y1, and back to x1y1 to close. With corners (0,0) and
    // (10,5), that gives (0,0),(0,5),(10,5),(10,0),(0,0).
    model::drawing.push_back({plain_row(no, 1, x1, y1), plain_row(no, 2, x1, y2), plain_row(no, 3, x2, y2),
                              plain_row(no, 4, x2, y1), plain_row(no, 5, x1, y1)});
    // The width and height come from the last rubber-band move, not from the release corner.
    show_prompt(" RECTANGLE END - Dim: " + platform::fmt("W%1.2f  H%1.2f mm", rubberDX, rubberDY) +
                std::string(36, ' '));
    tool::show_new_contour();
}

}  // namespace editor
