/*
 * Helpers the editor's tools share: resetting the editor state, looking up an entity by its
 * 1-based position, leaving the free tools, and the busy and nothing-selected checks that show a
 * warning and tell the caller to stop.
 */
#include "editor/editor_state.h"

#include "platform/platform.h"
#include "view/view.h"

namespace editor {

void reset_editor_state() { KELVOR_RESET_STATE(KELVOR_EDITOR_STATE) }

// Positions are 1-based: with three entities, 3 gives drawing[2], while 0 or 4 give null. An
// entity with no points also gives null.
model::Entity* entity_at(int position) {
    if (position < 1 || position > static_cast<int>(model::drawing.size())) return nullptr;
    model::Entity& e = model::drawing[static_cast<std::size_t>(position - 1)];
    return e.empty() ? nullptr : &e;
}

void end_free_tools() {
    filletMode = kFilletOff;
    startPointMode = kStartPointOff;
    const bool segmentShown = measureMode == kMeasureSegmentHover;
    measureMode = kMeasureOff;
    hoverLength = 0;
    // A redraw happens only when a segment hover was on show.
    if (segmentShown) {
        // Segment measurement drew the path plain: it is shown as it is again.
        view::rebuild_path_and_redraw();
    }
}

bool tool_busy(bool armed) { return busyFlag != 0 || armed; }

bool warn_if_busy(bool armed) {
    if (!tool_busy(armed)) return false;
    view::warn_busy();
    return true;
}

bool warn_if_busy_or_nothing(bool nothing, const char* nothingText, const char* title) {
    // The busy warning comes before the nothing-to-do message.
    if (warn_if_busy()) return true;
    if (!nothing) return false;
    platform::message_box(nothingText, title, platform::kStyleNotice);
    return true;
}

bool warn_if_busy_or_nothing_selected(const char* nothingText, const char* title) {
    return warn_if_busy_or_nothing(selectionActive <= 0, nothingText, title);
}

}  // namespace editor
