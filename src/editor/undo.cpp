#include "editor/undo.h"

#include "app/handles.h"
#include "editor/editor_state.h"
#include "model/drawing.h"
#include "path/buffer.h"
#include "path/prepare.h"
#include "platform/platform.h"
#include "view/view.h"

#include <cstring>

namespace editor {

namespace {

// Exact equality, bit for bit on the numbers, so that a shared entity gives
// back precisely what was pushed (a -0.0 is not taken for a 0.0).
bool same_number(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool same_row(const model::PointRow& a, const model::PointRow& b) {
    return a.entity_no == b.entity_no && a.point_no == b.point_no && same_number(a.x, b.x) &&
           same_number(a.y, b.y) && a.closed_flag == b.closed_flag &&
           same_number(a.direction_div10, b.direction_div10) && a.selected == b.selected;
}

bool same_entity(const model::Entity& a, const model::Entity& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!same_row(a[i], b[i])) return false;
    return true;
}

}  // namespace

void push_undo() {
    const model::Drawing& d = model::drawing;
    const Snapshot* prev = undoStack.empty() ? nullptr : &undoStack.back();
    Snapshot s;
    s.reserve(d.size());
    for (std::size_t i = 0; i < d.size(); ++i) {
        if (prev && i < prev->size() && same_entity(*(*prev)[i], d[i]))
            s.push_back((*prev)[i]);
        else
            s.push_back(std::make_shared<const model::Entity>(d[i]));
    }
    undoStack.push_back(std::move(s));
}

std::size_t undo_depth() { return undoStack.size(); }

void clear_undo() { undoStack.clear(); }

model::Drawing snapshot_drawing(const Snapshot& s) {
    model::Drawing d;
    d.reserve(s.size());
    for (const auto& e : s) d.push_back(*e);
    return d;
}

void onClick_undobuff() {
    if (busyFlag == 1) {
        view::warn_busy();
        return;
    }
    if (undoStack.empty()) {
        platform::message_box("Nothing to UNDO - undo buffer empty", "Info ", 0x2030);
        return;
    }
    model::drawing = snapshot_drawing(undoStack.back());
    undoStack.pop_back();
    selectionActive = 0;
    for (auto& e : model::drawing)
        for (auto& p : e) p.selected = 0;
    filletMode = 0;
    lineMode = 0;
    model::cloneBuffer.clear();
    view::set_status_idle();
    path::prepare_path();
    path::rebuild_buffer();
    view::redrawFlag = 1;
    platform::repaint(handles::canvas);
}

}  // namespace editor
