// The fillet tool: each left click rounds the corner of the selected entity
// nearest the pointer with an arc of the radius typed into the radius field.
#include "editor/fillet_tool.h"
#include "editor/editor_state.h"
#include "editor/tool_support.h"
#include "model/fillet.h"
#include "model/queries.h"
#include "model/undo_stack.h"
#include "windows/handles.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "settings/elements.h"
#include "settings/settings.h"
#include "settings/settings_state.h"
#include "view/view.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace editor {

namespace {

using handles::canvas;

const platform::Colour kFilletBlue = platform::rgb(0, 128, 255);

// The radius as the field holds it now: 0 when it holds no number or one no
// fillet can have (0 or below, or one the settings file cannot hold), which
// make_fillet refuses with its box.
double read_radius() {
    settings::filletRadius =
        settings::element_from_text(settings::kElemFilletRadius, platform::get_text(handles::filletRadiusField))
            .value_or(0);
    return settings::filletRadius;
}

// The corner picked lies at an end of the contour that has no corner: the
// tool ends and the selection is dropped.
void refuse_end_point() {
    platform::message_box("NOT POSSIBLE TO MAKE FILET ON FIRST OR LAST POINT IN OPEN POLYLINE", "FAULT ACTION",
                          platform::kStyleNotice);
    filletMode = kFilletOff;
    selectionActive = 0;
    model::clear_marks();
    view::rebuild_path_and_redraw();
    view::set_status_idle();
}

// Position (0-based) of the entity's point nearest the pointer; the first of
// equally near points, and the first point when all are 10 m or farther.
std::size_t nearest_point(const model::Entity& e) {
    double best = 10000;
    std::size_t at = 0;
    for (std::size_t i = 0; i < e.size(); ++i) {
        const double d = std::hypot(e[i].x - mouseX, e[i].y - mouseY);
        if (d < best) {
            best = d;
            at = i;
        }
    }
    return at;
}

model::PointRow arc_row(const model::XY& p) {
    model::PointRow r = tool::plain_row(0, 0, p.x, p.y);
    r.selected = 1;
    return r;
}

}  // namespace

void on_but_filleter() {
    if (warn_if_busy_or_nothing_selected("NO ANY ENTITY TO SELECT")) return;
    end_free_tools();
    view::statusColor = kFilletBlue;
    view::statusText = " FILLET SELECTION MODE - LMOUSE TO POINT RMOUSE TO EXIT   ";
    view::paint_status();
    filletMode = kFilletArmed;
}

void fillet_label() {
    platform::set_text_color(canvas, kFilletBlue);
    // Only a radius a fillet can have is kept for the next start.
    if (const double r = read_radius(); r > 0) settings::set_element(settings::kElemFilletRadius, r);
    platform::draw_text(canvas, "SELECT FILLET POINT");
    platform::set_pen_pos(canvas, labelPosX, labelPosY + 15);
    platform::draw_text(canvas, platform::fmt("RADIUS IS: %1.1f", settings::filletRadius));
    labelDrawn = 1;
}

bool fillet_click() {
    model::push_undo();
    model::Entity* e = entity_at(selectedIndex);
    if (e == nullptr) {
        // The selected entity is gone (deleted since the tool was armed).
        filletMode = kFilletOff;
        view::set_status_idle();
        return false;
    }
    const std::size_t n = e->size();
    const std::size_t i = nearest_point(*e);
    const int closed = e->front().closed_flag;
    const auto at = [&](std::size_t k) { return model::XY{(*e)[k].x, (*e)[k].y}; };
    // A closed contour's corner at its start is rounded with the point before
    // its closing point; its last point (the closing point) has no point after
    // it and counts as an open end.
    const bool startCorner = i == 0 && n > 2 && model::selectedClosed == 1;
    if (i + 1 == n || (i == 0 && !startCorner)) {
        refuse_end_point();
        return false;
    }
    model::filletCorner = at(i);
    model::filletPrev = startCorner ? at(n - 2) : at(i - 1);
    model::filletNext = at(i + 1);

    double radius = read_radius();
    model::filletArc.clear();
    if (const auto refusal = model::make_fillet(radius, settings::curveStepRad)) platform::message_box(*refusal);
    if (model::filletArc.empty()) return false;
    settings::filletRadius = radius;

    model::Entity arc;
    arc.reserve(model::filletArc.size() + 1);
    for (const model::XY& p : model::filletArc) arc.push_back(arc_row(p));
    // The arc starts at its tangent point on the segment from the point before.
    const auto dist = [](const model::XY& a, const model::XY& b) { return std::hypot(a.x - b.x, a.y - b.y); };
    if (dist(model::filletArc.front(), model::filletPrev) >= dist(model::filletArc.back(), model::filletPrev))
        std::reverse(arc.begin(), arc.end());

    model::Entity work;
    work.reserve(n + arc.size());
    const auto from = e->begin();
    if (startCorner) {
        work = arc;
        work.insert(work.end(), from + 1, from + static_cast<std::ptrdiff_t>(n - 1));
        work.push_back(arc.front());
    } else {
        work.assign(from, from + static_cast<std::ptrdiff_t>(i));
        work.insert(work.end(), arc.begin(), arc.end());
        work.insert(work.end(), from + static_cast<std::ptrdiff_t>(i + 1), e->end());
    }
    int k = 0;
    for (model::PointRow& p : work) {
        p.entity_no = selectedIndex;
        p.point_no = ++k;
        p.selected = 1;
    }
    work.front().closed_flag = closed;
    *e = std::move(work);

    tool::refresh_path();
    tool::show_prompt(" FILLET CREATED WITH RADIUS : " + platform::fmt("%1.2f", radius) + " mm");
    return true;
}

void fillet_end() {
    filletMode = kFilletOff;
    view::set_status_idle();
}

}  // namespace editor
