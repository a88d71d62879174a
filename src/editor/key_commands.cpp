// The commands of the shortcut keys that are not a button's: the zoom steps,
// the zoom to the imported extents, the F7 switch and Esc.
#include "editor/editor.h"
#include "model/drawing.h"
#include "path/buffer.h"
#include "path/path_state.h"
#include "windows/handles.h"
#include "platform/platform.h"
#include "settings/elements.h"
#include "settings/settings_state.h"
#include "view/view.h"

namespace editor {

namespace {

void show_new_scale() {
    view::request_redraw();
    settings::set_element(settings::kElemViewScale, view::viewScale);
    view::blit_canvas();
}

}  // namespace

void zoom_in_step() {
    if (view::viewScale >= 200) return;
    view::viewScale += view::viewScale >= 1 ? 0.3 : 0.03;
    show_new_scale();
}

void zoom_out_step() {
    if (view::viewScale > 0.3) view::viewScale -= view::viewScale >= 1.1 ? 0.3 : 0.03;
    show_new_scale();
}

void zoom_to_extents_key() {
    if (path::masterRecordCount == 0) {
        view::statusText = " Nothing to zoom < Buffer empty >";
        view::paint_status();
        return;
    }
    view::zoom_to_box();
}

void toggle_key_f7() {
    settings::keyF7Flag = settings::keyF7Flag == 1 ? 0 : 1;
    view::request_redraw();
    settings::set_element(settings::kElemKeyF7Flag, settings::keyF7Flag);
}

void clear_selection_by_esc() {
    if (selectionActive != 1) return;
    selectionActive = 0;
    prompt_nothing_selected();
    if (model::drawing.empty()) return;
    model::clear_marks();
    view::set_status_idle();
    view::rebuild_path_and_redraw();
}

}  // namespace editor
