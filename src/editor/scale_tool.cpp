// The scale tool: a base point, a second point that starts the drag, then
// every pointer move scales the selected entity about the base point by one
// small factor, up when the pointer went right, down otherwise.
#include "editor/scale_tool.h"
#include "editor/editor_state.h"
#include "editor/tool_support.h"
#include "model/undo_stack.h"
#include "windows/handles.h"
#include "platform/platform.h"
#include "settings/settings_state.h"
#include "view/view.h"

namespace editor {

namespace {

using handles::canvas;

// The axes the scale-mode setting lets a drag step change.
enum ScaleAxes : int { kScaleBoth = 1, kScaleXOnly = 2, kScaleYOnly = 3 };

}  // namespace

void onclick_scale_dn() {
    if (warn_if_busy_or_nothing_selected("Nothing selected to scale")) return;
    end_free_tools();
    scaleToolMode = kScaleToolBasePoint;
    busyFlag = 1;
    tool::show_status(platform::rgb(255, 255, 0), " SCALE MODE - LMOUSE TO BASE POINT   ");
    tool::copy_back_buffer();
}

void scale_base_click() {
    firstPointPixel = {view::cursorPixelX, view::cursorPixelY};
    refPointX = mouseX;
    refPointY = mouseY;
    scaleBasePoint = {mouseX, mouseY};
    tool::show_status(platform::rgb(128, 128, 128), "SCALE MODE - PRESS THE SECOND POINT  ");
    scaleToolMode = kScaleToolSecondPoint;
}

void scale_rubber_band() {
    platform::draw_line(canvas, firstPointPixel.x, firstPointPixel.y, view::cursorPixelX, view::cursorPixelY);
}

void scale_second_click() {
    model::push_undo();
    scalePrevX = mouseX;
    view::statusColor = platform::rgb(255, 0, 0);
    view::statusText = "SCALE MODE - MOVE MOUSE LEFT-RIGHT TO SCALE, RMOUSE TO END  ";
    scaleToolMode = kScaleToolDragging;
    view::paint_status();
}

void scale_drag_step() {
    model::Entity* e = entity_at(selectedIndex);
    if (e == nullptr) {
        // The entity went away under the drag (a DELETE key): the tool ends.
        scale_end();
        return;
    }
    const double f = mouseX <= scalePrevX ? settings::scaleDownFactor : settings::scaleUpFactor;
    scalePrevX = mouseX;
    // A mode outside 1 to 3 (as a settings file edited by hand may hold,
    // beyond the int range too) scales neither axis.
    const double mode = settings::scaleMode;
    const int axes = mode >= 1 && mode < 4 ? static_cast<int>(mode) : 0;
    const double bx = scaleBasePoint.x, by = scaleBasePoint.y;
    const bool scaleX = axes == kScaleBoth || axes == kScaleXOnly;
    const bool scaleY = axes == kScaleBoth || axes == kScaleYOnly;
    for (model::PointRow& p : *e) {
        if (scaleX) p.x = (p.x - bx) * f + bx;
        if (scaleY) p.y = (p.y - by) * f + by;
    }
    view::rebuild_path_and_redraw();
    model::lastEditedEntity = *e;
    view::show_new_size();
}

// Ends the tool in any state: before the base point too, so that no later
// click takes a base point for a selection that is gone.
void scale_end() {
    scaleToolMode = kScaleToolOff;
    busyFlag = 0;
    view::set_status_idle();
}

}  // namespace editor
