#include "import/confirm_clear.h"

#include "import/import_state.h"
#include "model/drawing.h"
#include "model/queries.h"
#include "path/path_state.h"
#include "platform/platform.h"
#include "view/view.h"

#include <algorithm>

namespace import {

ClearChoice ask_clear(OnNo onNo) {
    if (path::masterRecordCount <= 0) return ClearChoice::Nothing;
    boxAnswer = platform::message_box(" Already have loaded OBJECT'S, wants to clear  ? ", "CAUTION",
                                      platform::kStyleYesNo);
    if (boxAnswer == platform::IDYES) return ClearChoice::Clear;
    return onNo == OnNo::SetAside ? ClearChoice::SetAside : ClearChoice::Keep;
}

void clear_for_import(ClearChoice choice, Repaint repaint) {
    if (choice == ClearChoice::Nothing || choice == ClearChoice::Keep) return;
    if (choice == ClearChoice::SetAside) {
        keptDrawing = model::drawing;
        keptMaxY = 0;
        for (const model::Entity& e : keptDrawing)
            for (const model::PointRow& p : e) keptMaxY = std::max(keptMaxY, p.y);
    }
    // Clearing the drawing area also resets the drawing state, undo list included.
    if (repaint == Repaint::Now) view::clear_drawing_area();
    else view::clear_drawing_unpainted();
    model::drop_stale_selection();
}

void show_unreadable_file(std::string_view path, const std::string& reason) {
    platform::message_box("The file cannot be read:\n" + std::string(path) + "\n\n" + reason, "Error ",
                          platform::kStyleError);
}

}  // namespace import
