// The start-point tool: one left click makes the selected closed entity's
// point nearest the pointer its start (and closing) point.
#include "editor/editor.h"
#include "editor/tool_support.h"
#include "model/drawing.h"
#include "windows/handles.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "view/view.h"

#include <cmath>
#include <cstddef>

namespace editor {

// Arms the start-point mode only when nothing is busy, something is selected and the selection is
// closed (selectedClosed == 1), ending any free tool first.
void select_st_pt() {
    if (warn_if_busy_or_nothing_selected("There is no object [Entity] selected", "Info")) return;
    if (model::selectedClosed != 1) {
        platform::message_box("It is not possible to change the starting point in an open object [Enity]",
                              "RULE WARNING", platform::kStyleNotice);
        return;
    }
    end_free_tools();
    startPointMode = kStartPointArmed;
    view::statusColor = platform::rgb(255, 255, 0);
    view::statusText = " CHANGE START POINT - RMOUSE TO CANCEL";
    view::paint_status();
    view::promptText = " LMOUSE TO SET NEW STARTING POINT ON SELECTED ENTITY ";
    view::paint_prompt();
}

namespace {

void end_tool() {
    startPointMode = kStartPointOff;
    selectMode = kSelectOff;
    moveMode = kMoveCopyOff;
    copyMode = kMoveCopyOff;
    busyFlag = 0;
    selectionActive = 0;
    model::workDrawing.clear();
    model::workEntity.clear();
}

}  // namespace

void start_point_click() {
    model::Entity* e = entity_at(selectedIndex);
    // selectedIndex is only trusted while selectionActive is 1.
    if (e == nullptr || selectionActive != 1) {
        // The selection was dropped (Esc) or its entity is gone: the tool ends.
        end_tool();
        view::set_status_idle();
        return;
    }
    const std::size_t n = e->size();
    // A point 10000 or more away is never chosen, and s then stays 0. The strict < keeps the first
    // of equal distances: with distances 3, 1, 1, s is 1.
    double best = 10000;
    std::size_t s = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double d = std::hypot((*e)[i].x - mouseX, (*e)[i].y - mouseY);
        if (d < best) {
            best = d;
            s = i;
        }
    }
    // Read before the rotation because the front row changes, then written back to the new front
    // row.
    const int closed = e->front().closed_flag;
    // With s at 0 or at the last row, the order stays as it is. For rows P0..P4 and s = 2, out
    // becomes P2 P3 P4 P0 P1 P2: six rows, ending on the new start so the contour closes there.
    if (s > 0 && s + 1 < n) {
        model::Entity out(e->begin() + static_cast<std::ptrdiff_t>(s), e->end());
        out.insert(out.end(), e->begin(), e->begin() + static_cast<std::ptrdiff_t>(s));
        out.push_back((*e)[s]);
        *e = std::move(out);
    }
    // Rows are renumbered from 1 in their new order, and any selection marks are dropped.
    int k = 0;
    for (auto& p : *e) {
        p.point_no = ++k;
        p.selected = 0;
    }
    e->front().closed_flag = closed;
    view::set_status_idle();
    view::promptText = " STARTING POINT CHANGED TO :" +
                       platform::fmt("X:%1.2f  Y:%1.2f", e->front().x, e->front().y) + " mm";
    view::paint_prompt();
    end_tool();
    // This runs after end_tool, on the whole drawing, and the cutting path is rebuilt after it.
    model::drop_duplicate_points(model::drawing);
    tool::refresh_path();
}

}  // namespace editor
