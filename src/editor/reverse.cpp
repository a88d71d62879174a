// CHANGE DIR: reverses the cutting order of the selected entity's points and
// zooms in by one step (as F2 does).
#include "editor/editor.h"
#include "model/drawing.h"
#include "model/undo_stack.h"
#include "windows/handles.h"
#include "platform/platform.h"
#include "view/view.h"
#include "windows/path_notice.h"

#include <algorithm>

namespace editor {

void reverse_entity() {
    model::Entity* e = entity_at(selectedIndex);
    if (e == nullptr) return;
    const int closed = e->front().closed_flag;
    std::reverse(e->begin(), e->end());
    int k = 0;
    for (auto& p : *e) {
        p.point_no = ++k;
        p.selected = 0;
    }
    e->front().closed_flag = closed;
}

void onClick_rev_cut() {
    if (warn_if_busy_or_nothing_selected("NO OBJECT SELECTED ", "Info")) return;
    model::push_undo();
    selectionActive = 0;
    reverse_entity();
    // Nothing is selected any more: neither strip names the entity or its size.
    view::set_status_idle();
    view::set_prompt_idle();
    windows::prepare_and_rebuild_path_showing_notice();
    zoom_in_step();
}

}  // namespace editor
