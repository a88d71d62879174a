// Small steps the drawing tools share: the prompt, erasing the overlays, the
// label position next to the pointer and showing a contour just added.
#pragma once

#include "editor/editor_state.h"
#include "model/undo_stack.h"
#include "windows/handles.h"
#include "platform/platform.h"
#include "view/view.h"

#include <string>

namespace editor::tool {

inline void show_prompt(const std::string& text) {
    view::promptText = text;
    view::paint_prompt();
}

inline void show_status(platform::Colour colour, const char* text) {
    view::statusColor = colour;
    view::statusText = text;
    view::paint_status();
}

inline void copy_back_buffer() { platform::copy_pixmap(handles::canvas, 0, 0, handles::canvasPixmap); }

// Arms a drawing tool: an undo snapshot of the drawing as it was, the tool's
// mode 1, busy, and its status text on the tools' blue.
inline void arm_tool(int& mode, const char* status) {
    editor::end_free_tools();
    model::push_undo();
    mode = 1;
    editor::busyFlag = 1;
    view::statusColor = platform::rgb(0, 128, 255);
    view::statusText = status;
    view::paint_status();
}

// A point row of a new entity with nothing but its place and position.
inline model::PointRow plain_row(int entity_no, int point_no, double x, double y) {
    return model::PointRow{entity_no, point_no, x, y};
}

// How far a label next to the pointer keeps from it: `above` pixels above it
// (as far below it near the top edge), `left` pixels left of it near the right
// edge; elsewhere it starts 28 pixels right of the pointer.
struct LabelOffset {
    int above;
    int left;
};
// The rubber bands' measurements (line, circle, rectangle, arc).
inline constexpr LabelOffset kRubberLabel{60, 330};
// The pointer's position and the other tools' one-line labels.
inline constexpr LabelOffset kPointerLabel{40, 220};

// Puts the label position (view::labelPosX/Y, and the canvas pen) next to the
// pointer at pixel (x, y).
inline void place_label(int x, int y, LabelOffset offset) {
    view::labelPosX = x > 1550 ? x - offset.left : x + 28;
    view::labelPosY = y <= 30 ? y + offset.above : y - offset.above;
    platform::set_pen_pos(handles::canvas, view::labelPosX, view::labelPosY);
}

// After an edit of the drawing: the repeated points dropped, the travel
// directions and the cutting path rebuilt, the drawing area repainted.
inline void refresh_path() { view::prepare_rebuild_path_and_redraw(); }

// After a tool appended an entity: the cutting path, the back buffer and the
// screen follow, and the status goes back to idle.
inline void show_new_contour() {
    copy_back_buffer();
    refresh_path();
    view::set_status_idle();
}

}  // namespace editor::tool
