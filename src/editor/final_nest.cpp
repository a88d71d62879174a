// FINAL NEST: the drawing moved to the numbers of the start fields, with its
// lead-in, as a new cutting path.
#include "editor/editor.h"

#include "model/drawing.h"
#include "model/nest.h"
#include "model/undo_stack.h"
#include "path/buffer.h"
#include "windows/handles.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "view/view.h"
#include "windows/path_notice.h"

namespace editor {

namespace {
double number_in(platform::Control field) {
    return platform::object_from_text(platform::get_text(field)).value;
}
}  // namespace

void onClick_final_update() {
    if (model::drawing.empty()) {
        platform::message_box("DRAWING AREA EMPTY, THERE IS NO OBJECT FOR NESTING", "Info ",
                              platform::kStyleNotice);
        return;
    }
    if (path::masterRecordCount <= 0) return;
    model::push_undo();
    model::move_to_start_fields(number_in(handles::xStartField), number_in(handles::yStartField));
    windows::prepare_and_rebuild_path_showing_notice();
    view::reset_view();
}

}  // namespace editor
