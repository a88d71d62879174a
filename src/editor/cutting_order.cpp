// CH ORDER and the order dialog's ACCEPT: moves the selected entity to another
// position in the cutting order.
#include "editor/editor.h"
#include "editor/tool_support.h"
#include "model/drawing.h"
#include "windows/handles.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "view/view.h"

#include <cstddef>

namespace editor {

void change_order() {
    model::entityCount = static_cast<int>(model::drawing.size());
    constexpr const char* kNothingSelected = "NOTHING SELECTED TO CHANGE ORDER ";
    // A selection left over from a drawing that is gone selects nothing.
    if (warn_if_busy_or_nothing(selectionActive <= 0 || model::entityCount < 1, kNothingSelected)) return;
    if (model::entityCount == 1) {
        // Nothing to reorder: the tool is not entered, so nothing is left busy.
        platform::message_box("THERE IS ONLY ONE OBJECT, NO NEED TO CHANGE THE ORDER", "Illogical Action",
                              platform::kStyleNotice);
        return;
    }
    end_free_tools();
    busyFlag = 1;
    platform::open_window(handles::orderWindow, 0);
    platform::set_text(handles::orderRangeLabel,
                       "ENTER NEW ORDER NUMBER - FROM 1 TO " + platform::fmt("%d", model::entityCount));
}

namespace {

void close_dialog() {
    platform::close_window(handles::orderWindow);
    busyFlag = 0;
}

}  // namespace

void accep_order() {
    // The drawing and the selection may have changed since the dialog opened
    // (the right button clears the selection but leaves the window open).
    const int count = static_cast<int>(model::drawing.size());
    const int s = selectedIndex;
    if (selectionActive <= 0 || entity_at(s) == nullptr) {
        close_dialog();
        platform::message_box("NOTHING SELECTED TO CHANGE ORDER ", "Info message", platform::kStyleNotice);
        return;
    }
    // The range is checked on the number as typed: only a position of the
    // drawing is ever made a whole number.
    const double typed =
        platform::round_half_up(platform::object_from_text(platform::get_text(handles::orderNumberField)).value);
    if (!(typed >= 1 && typed <= count)) {
        platform::message_box("OUT OF RANGE - VALUE BETWEEN 1 AND " + platform::fmt("%d", count) +
                                  " EXPECTED\nTRY AGAIN",
                              "Illogical Action", platform::kStyleNotice);
        return;
    }
    const int n = static_cast<int>(typed);
    model::Entity moved = model::drawing[static_cast<std::size_t>(s - 1)];
    model::drawing.erase(model::drawing.begin() + (s - 1));
    model::drawing.insert(model::drawing.begin() + (n - 1), std::move(moved));
    close_dialog();
    view::statusColor = platform::rgb(0, 255, 0);
    view::statusText = " ORDER CHANGED ON SELECTED OBJECT FROM: " + platform::fmt("%d", s) + " TO: " +
                       platform::fmt("%d", n);
    view::paint_status();
    model::workDrawing = std::move(model::drawing);
    model::renumber_entities();
    model::drawing = std::move(model::workDrawing);
    model::workDrawing.clear();
    // The selection follows the entity to its new place.
    selectedIndex = n;
    tool::refresh_path();
}

}  // namespace editor
