// The arc tools: ARC 1 takes the centre, then radius and first angle, then
// the second angle from three clicks with a live preview; ARC 2 takes the
// centre from a click and radius and angles from the arc dialog. Both store
// the clockwise arc from the first angle to the second as a new entity.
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
using tool::show_prompt;

// Degrees to radians with model::piShort; for example, 90 gives piShort / 2.
double rad(double degrees) { return degrees * model::piShort * (1.0 / 180.0); }

// Both arc tools arm this way: tool::arm_tool sets the mode, the centre prompt is shown, the back
// buffer is copied and the focus moves to the drawing area, so the clicks go there.
void arm(int& mode, const char* status) {
    tool::arm_tool(mode, status);
    show_prompt(" SELECT CENTER POINT - Lclick ");
    copy_back_buffer();
    platform::set_focus(canvas);
}

int px(double v) { return static_cast<int>(model::round_half_up(v)); }

// Appends arcPoints as a new entity and shows it.
void store_arc() {
    model::count_entities();
    // count_entities refreshes lastEntityIndex, so the new entity takes the next number and its
    // rows are numbered from 1.
    const int no = model::lastEntityIndex + 1;
    model::Entity e;
    e.reserve(arcPoints.size());
    for (std::size_t i = 0; i < arcPoints.size(); ++i)
        e.push_back(tool::plain_row(no, static_cast<int>(i) + 1, arcPoints[i].x, arcPoints[i].y));
    // An empty point list adds no entity, but the prompt and show_new_contour still run.
    if (!e.empty()) model::drawing.push_back(std::move(e));
    show_prompt(" ARC Radius:" + platform::fmt("%1.2f mm ", arcRadius) + platform::fmt("1st Angle:%1.1f'", arcStartAngle) +
                platform::fmt(" - 2nd Angle:%1.1f'", rubberAngle));
    tool::show_new_contour();
}

void end_arc2() {
    platform::close_window(handles::arcDialog);
    busyFlag = 0;
    arc2Mode = kArc2Off;
}

}  // namespace

// Both branches give the same arc, running from a1 through falling angles to a2, and an a1 of 0 is
// read as 360. With a1 30 and a2 90 the start is 90 and the sweep is 360 - 90 + 30 = 300, ending
// at 390, which is 30; with a1 90 and a2 30 the start is 90 and the sweep is -60. Equal angles
// give a full circle.
model::PointList arc_by_rule(double a1, double a2) {
    const double A1 = a1 == 0 ? 360 : a1, A2 = a2;
    double start, sweep;
    if (A2 >= A1) {
        start = A2;
        sweep = (360 - A2) + A1;
    } else {
        start = A1;
        sweep = A2 - A1;
    }
    return model::arc_points({arcCentreX, arcCentreY}, arcRadius, rad(start), rad(sweep), settings::curveStepRad);
}

// ------------------------------------------------------------ ARC 1

void on_Click_but_ip_arc1() {
    if (warn_if_busy(arc1Mode != kArc1Off)) return;
    arm(arc1Mode, " ARC1 DRAW MODE  - RIGHT MOUSE TO CANCEL ");
}

// The distance and angle run between the reference point and the cursor's previous position; x and
// y only place the label. A cursor 3 across and 4 down from the centre gives a radius of 5.
void rubber_arc(int x, int y) {
    rubberDX = refPointX - view::cursorPrevX;
    rubberDY = refPointY - view::cursorPrevY;
    rubberDist = std::sqrt(rubberDX * rubberDX + rubberDY * rubberDY);
    rubberAngle = model::segment_angle(refPointX, refPointY, view::cursorPrevX, view::cursorPrevY);
    tool::place_label(x, y, tool::kRubberLabel);
    platform::draw_text(canvas, platform::fmt("Radius:%1.2f Angle:%1.2f", rubberDist, rubberAngle));
}

void arc1_centre_click() {
    refPointX = arcCentreX = mouseX;
    refPointY = arcCentreY = mouseY;
    arc1Mode = kArc1RadiusStart;
    show_prompt(" SELECT RADIUS AND FIRST ANGLE - Rclick to END ");
    copy_back_buffer();
}

// The radius and first angle are the values that the last rubber_arc call left.
void arc1_radius_click() {
    arcStartAngle = rubberAngle;
    arcRadius = rubberDist;
    arc1Mode = kArc1EndAngle;
    show_prompt(" SELECT SECOND ANGLE - RMOUSE to CANCEL ");
}

void arc1_rubber_band(int x, int y) {
    const int cx = view::pixel_col(refPointX), cy = view::pixel_row(refPointY);
    platform::draw_line(canvas, cx, cy, view::pixel_col(view::cursorPrevX), view::pixel_row(view::cursorPrevY));
    platform::set_pen_color(canvas, rgb(224, 224, 224));
    platform::draw_round_rect(canvas, false, cx - 5, cy - 5, cx + 5, cy + 5, 4, 4);
    rubber_arc(x, y);
    if (arc1Mode != kArc1EndAngle) return;
    // The screen's Y axis points down, so the preview runs the other way round.
    const double s = 360 - arcStartAngle;
    // The screen sweep is the first angle minus the cursor angle, made positive by adding 360. A
    // first angle of 30 and a cursor angle of 90 give 270 - 330 = -60, so 300, the same sweep that
    // arc_by_rule gives.
    double w = (360 - rubberAngle) - (360 - arcStartAngle);
    if (w < 0) w = 360 - std::fabs(w);
    const model::PointList run = model::arc_points({static_cast<double>(cx), static_cast<double>(cy)},
                                                   arcRadius * view::viewScale, rad(s), rad(w), settings::curveStepRad);
    // arcPoints is rebuilt in drawing units on every move, so arc1_complete stores the arc last
    // previewed.
    arcPoints = arc_by_rule(arcStartAngle, rubberAngle);
    if (!run.empty()) {
        platform::set_pen_color(canvas, rgb(0, 0, 255));
        platform::draw_line(canvas, cx, cy, px(run[0].x), px(run[0].y));
        platform::set_pen_color(canvas, rgb(255, 255, 0));
        for (std::size_t i = 1; i < run.size(); ++i)
            platform::draw_line(canvas, px(run[i - 1].x), px(run[i - 1].y), px(run[i].x), px(run[i].y));
    }
    platform::set_pen_color(canvas, rgb(224, 224, 224));
}

// The third click only marks the arc done; arc1_complete clears the mode and busyFlag before
// store_arc runs.
void arc1_third_click() { arc1Mode = kArc1Done; }

void arc1_complete() {
    arc1Mode = kArc1Off;
    busyFlag = 0;
    store_arc();
}

// A right click ends either arc tool without an arc; the snapshot taken when
// it was armed stays on the undo stack.
void arc_cancel() {
    // Only an active ARC 2 has its dialog open, so only then is there a dialog to close.
    if (arc2Mode != kArc2Off) end_arc2();
    arc1Mode = kArc1Off;
    busyFlag = 0;
    view::set_status_idle();
}

// ------------------------------------------------------------ ARC 2

void on_Click_but_ip_arc2() {
    // When tool_busy reports true, only a notice is shown and ARC 2 is not armed.
    if (tool_busy(arc2Mode != kArc2Off)) {
        platform::message_box("NOT YET IMPLEMENTED - USE ARC 1 INSTEAD", "Info message", platform::kStyleNotice);
        return;
    }
    arm(arc2Mode, " ARC2 DRAW MODE  - RIGHT MOUSE TO END ");
}

// The mode stays as armed; the dialog's OK button, through accep_arc2, supplies the rest.
void arc2_centre_click() {
    refPointX = arcCentreX = mouseX;
    refPointY = arcCentreY = mouseY;
    show_prompt(" ENTER PARAMETERS FOR ARC ");
    platform::open_window(handles::arcDialog, 0);
}

void accep_arc2() {
    // The dialog closes and ARC 2 ends before the fields are read, so after a refusal the tool
    // must be armed again.
    end_arc2();
    arcRadius = platform::object_from_text(platform::get_text(handles::arcRadiusField)).value;
    arcStartAngle = platform::object_from_text(platform::get_text(handles::arcAngle1Field)).value;
    // The second angle goes into rubberAngle, where the prompt in store_arc reads it.
    rubberAngle = platform::object_from_text(platform::get_text(handles::arcAngle2Field)).value;
    // The test !(r > 0) refuses a negative radius as well as zero.
    if (!(arcRadius > 0)) {
        platform::message_box(std::string("RADIUS CAN'T BE ZERO") + " - TRY AGAIN", "Illogical Action",
                              platform::kStyleNotice);
        return;
    }
    arcPoints = arc_by_rule(arcStartAngle, rubberAngle);
    store_arc();
}

}  // namespace editor
