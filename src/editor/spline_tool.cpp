// The spline tool: control points placed with the left button, then an
// editing state in which a control point near the pointer is picked and
// dragged. The curve through them is one entity of the drawing, replaced in
// place after every change of the control points.
//
// The tool keeps the position of its entity across events, and the drawing
// can change under it while it is armed (a keyboard move clears busyFlag, so
// DELETE, UNDO or an import may follow). Before the entity is written again
// it is looked up in the drawing as it is now and recognised by its first and
// last point; when it is gone the tool ends quietly instead of writing over
// whatever now holds that position.
#include "windows/handles.h"
#include "editor/editor.h"
#include "editor/tool_support.h"
#include "model/drawing.h"
#include "model/spline.h"
#include "model/undo_stack.h"
#include "platform/platform.h"
#include "settings/settings_state.h"
#include "view/view.h"

#include <cmath>
#include <cstddef>

namespace editor {

namespace {

using handles::canvas;
using tool::show_prompt;

// Control points within this distance (mm, whatever the zoom) of the pointer
// are under it.
constexpr double kPickDistance = 10;

bool same_point(const model::PointRow& p, const model::XY& q) { return p.x == q.x && p.y == q.y; }

// The spline's entity in the drawing as it is now, or nullptr when it is gone.
model::Entity* spline_entity() {
    model::Entity* e = entity_at(splineEntityNo);
    if (!e || !same_point(e->front(), splineHead) || !same_point(e->back(), splineTail)) return nullptr;
    return e;
}

void remember_ends(const model::Entity& e) {
    splineHead = {e.front().x, e.front().y};
    splineTail = {e.back().x, e.back().y};
}

// Replaces the spline's entity by the curve of the control points. The rows
// keep direction 0 and repeated points until the path is next prepared.
void recompute_curve(model::Entity& e) {
    const model::ControlPoints curve = model::spline_points(splinePoints, settings::curveAngle);
    if (curve.empty()) return;
    model::Entity rows;
    rows.reserve(curve.size());
    for (std::size_t i = 0; i < curve.size(); ++i)
        rows.push_back(tool::plain_row(splineEntityNo, static_cast<int>(i) + 1, curve[i].x, curve[i].y));
    e = std::move(rows);
    remember_ends(e);
}

void show_changed_curve() {
    model::polylineInProgress = splinePoints;
    view::rebuild_path_and_redraw();
}

void add_control_point() {
    splinePoints.push_back({view::cursorPrevX, view::cursorPrevY, 0});
    model::polylineInProgress = splinePoints;
}

void clear_marks_shown() {
    for (auto& p : model::polylineInProgress) p.mark = 0;
    view::draw_current_polyline();
}

void forget_control_points() {
    splinePoints.clear();
    model::polylineInProgress.clear();
    splinePickIndex = 0;
}

}  // namespace

void on_Click_but_ip_spline() {
    if (warn_if_busy()) return;
    // A spline left armed under a keyboard move may be armed again: the new
    // spline starts from no control points.
    end_free_tools();
    forget_control_points();
    splineMode = kSplineFirstPoint;
    busyFlag = 1;
    view::statusColor = platform::rgb(0, 128, 255);
    view::statusText = "DRAW SPLINE MODE - PRESS RMOUSE TO CANCEL";
    view::paint_status();
    show_prompt("PRESS AT LEAST 3 POINTS OR MORE - RMOUSE WHEN FINISH");
    platform::set_focus(canvas);
}

// ------------------------------------------------------------ placing

void spline_first_point() {
    model::push_undo();
    add_control_point();
    view::draw_current_polyline();
    splineMode = kSplineSecondPoint;
}

void spline_second_point() {
    add_control_point();
    view::draw_current_polyline();
    model::count_entities();
    model::newEntityNo = model::lastEntityIndex + 1;
    splineEntityNo = model::newEntityNo;
    // A placeholder until the curve has three control points.
    model::drawing.push_back({tool::plain_row(splineEntityNo, 1, 0, 0)});
    remember_ends(model::drawing.back());
    splineMode = kSplineFurtherPoints;
}

void spline_further_point() {
    model::Entity* e = spline_entity();
    if (!e) {
        spline_end();
        return;
    }
    add_control_point();
    recompute_curve(*e);
    show_changed_curve();
}

// With two or more control points the tool goes on to editing; with two the
// entity becomes their straight segment at once, so the placeholder never
// stays in the drawing. With fewer the tool is cancelled.
void spline_to_editing() {
    if (splinePoints.size() <= 1) {
        splineMode = kSplineOff;
        busyFlag = 0;
        forget_control_points();
        view::request_redraw();
        view::set_status_idle();
        return;
    }
    model::Entity* e = spline_entity();
    if (!e) {
        spline_end();
        return;
    }
    if (splinePoints.size() == 2) {
        recompute_curve(*e);
        show_changed_curve();
    }
    splineMode = kSplineEditing;
    show_prompt("SPLINE EDIT MODE - LMOUSE TO POINT FOR MOVE - RMOUSE TO STOP MOVE");
    measureMode = kMeasureOff;
    view::paint_status();
}

// ------------------------------------------------------------ editing

// Every control point within reach of the unsnapped pointer is marked; the
// highest-numbered of them is the one a left click picks. Out of reach of
// all, the pick stays as it was.
void spline_hover() {
    auto& shown = model::polylineInProgress;
    for (std::size_t i = 0; i < splinePoints.size() && i < shown.size(); ++i) {
        shown[i].mark = 0;
        if (std::hypot(splinePoints[i].x - mouseX, splinePoints[i].y - mouseY) < kPickDistance) {
            shown[i].mark = 1;
            splinePickIndex = static_cast<int>(i) + 1;
        }
    }
    view::draw_current_polyline();
}

void spline_pick() {
    if (static_cast<std::size_t>(splinePickIndex) > model::polylineInProgress.size()) {
        splinePickIndex = 0;
        return;
    }
    splineMode = kSplineDragging;
    model::polylineInProgress[static_cast<std::size_t>(splinePickIndex - 1)].mark = 2;
    view::draw_current_polyline();
}

void spline_drag() {
    model::Entity* e = spline_entity();
    if (!e || splinePickIndex < 1 || static_cast<std::size_t>(splinePickIndex) > splinePoints.size()) {
        spline_end();
        return;
    }
    splinePoints[static_cast<std::size_t>(splinePickIndex - 1)] = {view::cursorPrevX, view::cursorPrevY, 2};
    recompute_curve(*e);
    show_changed_curve();
}

void spline_drop() {
    clear_marks_shown();
    splineMode = kSplineEditing;
}

// The entity keeps the last curve; the control polygon goes.
void spline_end() {
    splineMode = kSplineOff;
    busyFlag = 0;
    forget_control_points();
    view::rebuild_path_and_redraw();
    view::set_status_idle();
    show_prompt(" - ");
}

}  // namespace editor
