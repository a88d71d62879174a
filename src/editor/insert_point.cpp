// The insert-point tool: one left click adds points on the segment of the
// selected entity that leaves the point nearest the click.
#include "editor/insert_point.h"
#include "editor/editor_state.h"
#include "editor/tool_support.h"
#include "model/drawing.h"
#include "model/undo_stack.h"
#include "path/buffer.h"
#include "path/prepare.h"
#include "windows/handles.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "view/view.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace editor {

namespace {

constexpr double kFarAway = 10000;      // mm, the nearest distance to start from
constexpr double kShortSegment = 2;     // mm from the midpoint to the quarter point
constexpr double kRunLength = 6;        // mm, the longest run of new points
constexpr int kMaxHalvings = 100;

const platform::Colour kToolBlue = platform::rgb(0, 128, 255);

model::XY mid(model::XY a, model::XY b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
double dist(model::XY a, model::XY b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The points inserted on the segment from p1 to p2: its midpoint alone on a
// short segment, else four points from the midpoint towards p2, a quarter of
// a run of at most kRunLength apart.
model::PointList new_points(model::XY p1, model::XY p2) {
    const model::XY m = mid(p1, p2);
    if (dist(m, mid(m, p2)) <= kShortSegment) return {m};
    model::XY far = p2;
    model::XY q = mid(m, far);
    for (int i = 0; i < kMaxHalvings; ++i) {
        q = mid(m, far);
        if (dist(m, q) <= kRunLength) break;
        far = q;
    }
    const model::XY r1 = mid(m, q);
    return {m, mid(m, r1), r1, mid(q, r1)};
}

void end_tool() {
    insertPointMode = kInsertPointOff;
    busyFlag = 0;
}

}  // namespace

void on_Click_ins_knot() {
    if (warn_if_busy_or_nothing_selected("NOTHING SELECTED ")) return;
    end_free_tools();
    busyFlag = 1;
    view::statusColor = kToolBlue;
    view::statusText = " POINT INSERT MODE - RIGHT MOUSE TO END ";
    view::paint_status();
    view::promptText = " POINT INSERTION AT MIDDLE BETWEEN TWO NEIGHBOR POINTS";
    view::paint_prompt();
    const model::Entity* e = entity_at(selectedIndex);
    insertPointCount = e ? static_cast<int>(e->size()) : 0;
    insertPointMode = kInsertPointArmed;
}

void insert_point_label() {
    platform::set_text_color(handles::canvas, kToolBlue);
    platform::set_pen_pos(handles::canvas, labelPosX, labelPosY);
    platform::draw_text(handles::canvas, "SELECT POSITION ");
    platform::set_pen_pos(handles::canvas, labelPosX, labelPosY + 15);
    platform::draw_text(handles::canvas, "TO INSERT NEW POINT");
    labelDrawn = 1;
}

void insert_point_click() {
    end_tool();
    model::Entity* e = entity_at(selectedIndex);
    if (e == nullptr || selectionActive != 1) {
        // The selection was dropped (Esc) or its entity is gone: the tool
        // ends and nothing changes.
        view::set_status_idle();
        return;
    }
    model::push_undo();
    // The points counted when the tool was armed, as far as the entity still
    // has them (a clone press while the tool is armed changes its length).
    const std::size_t n = std::min(e->size(), static_cast<std::size_t>(std::max(insertPointCount, 0)));
    double best = kFarAway;
    std::size_t k = 0;
    for (std::size_t q = 0; q < n; ++q) {
        const double d = std::hypot((*e)[q].x - mouseX, (*e)[q].y - mouseY);
        if (d < best) {
            best = d;
            k = q;
        }
    }
    if (k + 1 >= n) {
        platform::message_box("NOT POSSIBLE TO INSERT POINT ON LAST ELEMENT", "NOT ALLOWED ACTION",
                              platform::kStyleNotice);
        return;
    }
    const model::PointList added = new_points({(*e)[k].x, (*e)[k].y}, {(*e)[k + 1].x, (*e)[k + 1].y});
    std::vector<model::PointRow> rows;
    rows.reserve(added.size());
    for (auto [x, y] : added) rows.push_back(model::PointRow{selectedIndex, 0, x, y, 0, 0, 1});
    e->insert(e->begin() + static_cast<std::ptrdiff_t>(k + 1), rows.begin(), rows.end());
    int no = 0;
    for (auto& p : *e) {
        p.point_no = ++no;
        p.selected = 1;
    }
    view::statusColor = platform::rgb(0, 255, 0);
    view::statusText = " NEW 4 POINTs INSERED FROM POSITION: " + platform::fmt("X:%1.2f", added[0].x) +
                       platform::fmt("  Y:%1.2f", added[0].y);
    view::paint_status();
    tool::refresh_path();
}

}  // namespace editor
