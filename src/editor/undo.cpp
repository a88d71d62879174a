/*
 * The UNDO button's handler: it restores the drawing from the newest undo snapshot and pops it,
 * then clears every selection, the fillet and line modes and the clone buffer, and rebuilds the
 * cutting path.
 */
#include "editor/undo.h"
#include "editor/tool_support.h"

#include "windows/handles.h"
#include "editor/editor_state.h"
#include "model/drawing.h"
#include "model/undo_stack.h"
#include "platform/platform.h"
#include "view/view.h"


namespace editor {

void onClick_undobuff() {
    if (warn_if_busy()) return;
    if (model::undoStack.empty()) {
        platform::message_box("Nothing to UNDO - undo buffer empty", "Info ", platform::kStyleNotice);
        return;
    }
    // The snapshot is converted before pop_back, which destroys the back element.
    model::drawing = model::snapshot_drawing(model::undoStack.back());
    model::undoStack.pop_back();
    selectionActive = 0;
    for (auto& e : model::drawing)
        for (auto& p : e) p.selected = 0;
    filletMode = kFilletOff;
    lineMode = kLineOff;
    model::cloneBuffer.clear();
    view::set_status_idle();
    view::set_prompt_idle();
    tool::refresh_path();
}

}  // namespace editor
