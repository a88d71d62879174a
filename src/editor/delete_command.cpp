// DELETE: removes the marked points of the selected entity, or the whole
// entity when every one of its points is marked. Cutting out points opens a
// closed contour and may split an open polyline in two.
#include "editor/editor.h"
#include "editor/tool_support.h"
#include "model/drawing.h"
#include "model/undo_stack.h"
#include "windows/handles.h"
#include "platform/platform.h"
#include "view/view.h"

#include <cstddef>

namespace editor {

namespace {

void renumber(model::Entity& e, int entityNo) {
    int k = 0;
    for (auto& p : e) {
        p.entity_no = entityNo;
        p.point_no = ++k;
    }
}

// Cuts the marked points out of S (m of its n points marked, 0 < m < n; f and
// l are the 0-based positions of the first and last marked point).
void cut_points(model::Entity& s, int entityNo, bool closed, int m, std::size_t f, std::size_t l) {
    const std::size_t n = s.size();
    model::Entity out;
    if (closed && m == 1) {
        // Open the contour at the one marked point.
        for (std::size_t i = f + 1; i < n; ++i) out.push_back(s[i]);
        for (std::size_t i = 0; i < f; ++i) out.push_back(s[i]);
        for (auto& p : out) p.selected = 0;
        s = out;
        renumber(s, entityNo);
    } else if (closed) {
        // Keep Pl .. Pn, P1 .. Pf: the part between the marks is cut away.
        for (std::size_t i = l; i < n; ++i) out.push_back(s[i]);
        for (std::size_t i = 0; i <= f; ++i) out.push_back(s[i]);
        s = out;
        renumber(s, entityNo);
    } else if (!s.front().selected && !s.back().selected) {
        // Split: P1 .. Pf stays, Pl .. Pn becomes a new entity at the end.
        model::count_entities();
        model::newEntityNo = model::lastEntityIndex + 1;
        model::Entity tail(s.begin() + static_cast<std::ptrdiff_t>(l), s.end());
        s.resize(f + 1);
        renumber(tail, model::newEntityNo);
        model::drawing.push_back(tail);
    } else {
        for (const auto& p : s)
            if (!p.selected) out.push_back(p);
        s = out;
        renumber(s, entityNo);
    }
}

}  // namespace

void on_Click_del_sel() {
    model::push_undo();
    model::workEntity.clear();
    if (warn_if_busy_or_nothing_selected("Nothing selected to DELETE")) return;
    model::Entity* s = entity_at(selectedIndex);
    if (s == nullptr) {
        // The selection points at an entity that is gone: it is dropped.
        selectionActive = 0;
        selectedIndex = 0;
        view::set_status_idle();
        view::set_prompt_idle();
        return;
    }
    const std::size_t n = s->size();
    int m = 0;
    std::size_t f = 0, l = 0;
    for (std::size_t i = 0; i < n; ++i)
        if ((*s)[i].selected) {
            if (m++ == 0) f = i;
            l = i;
        }
    if (m == 0) {
        platform::message_box("Nothing selected to DELETE", "Info message", platform::kStyleNotice);
        return;
    }
    if (s->front().closed_flag == 1) model::selectedClosed = 1;
    if (static_cast<std::size_t>(m) < n) {
        cut_points(*s, selectedIndex, model::selectedClosed == 1, m, f, l);
        model::drop_duplicate_points(model::drawing);
    } else {
        // The picked entity goes, whatever marks later entities carry.
        model::delete_entity(selectedIndex);
    }
    tool::refresh_path();
    selectionActive = 0;
    selectedIndex = 0;
    model::newEntityNo = 0;
    // Nothing is selected any more: neither strip names the entity or its size.
    view::set_status_idle();
    view::set_prompt_idle();
}

}  // namespace editor
