#include "import/confirm_clear.h"

#include "import/import_state.h"
#include "model/drawing.h"
#include "platform/platform.h"
#include "view/view.h"

#include <algorithm>
#include <utility>

namespace import {

ClearChoice ask_clear(OnNo onNo) {
    // The drawing, not the cutting path, tells whether there is something to
    // lose: after a rebuild that found no memory for the path, the path is
    // empty while the drawing is on screen.
    if (model::drawing.empty()) return ClearChoice::Nothing;
    const int answer = platform::message_box(" Already have loaded OBJECT'S, wants to clear  ? ", "CAUTION",
                                             platform::kStyleYesNo);
    if (answer == platform::IDYES) return ClearChoice::Clear;
    return onNo == OnNo::SetAside ? ClearChoice::SetAside : ClearChoice::Keep;
}

void hold_drawing_aside() {
    keptDrawing = std::move(model::drawing);
    model::drawing.clear();
    keptMaxY = 0;
    for (const model::Entity& e : keptDrawing)
        for (const model::PointRow& p : e) keptMaxY = std::max(keptMaxY, p.y);
}

void put_held_drawing_back() noexcept {
    model::drawing = std::move(keptDrawing);
    keptDrawing = model::Drawing();
    keptMaxY = 0;
    // What the import had built so far goes with it.
    model::importPieces = model::ImportPieces();
    model::workDrawing = model::Drawing();
}

void clear_for_import(ClearChoice choice, Repaint repaint) {
    keptDrawing = model::Drawing();
    keptMaxY = 0;
    if (choice == ClearChoice::Nothing || choice == ClearChoice::Keep) return;
    // Clearing the drawing area also resets the drawing state, undo list included.
    if (repaint == Repaint::Now) view::clear_drawing_area();
    else view::clear_drawing_unpainted();
}

void show_unreadable_file(std::string_view path, const std::string& reason) {
    platform::message_box("The file cannot be read:\n" + std::string(path) + "\n\n" + reason, "Error ",
                          platform::kStyleError);
}

}  // namespace import
