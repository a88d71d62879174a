// Selecting: SELECT picks one entity (at once when the drawing holds only
// one, else by the next left click near an entity's start point), and the
// area selection marks every point strictly inside a rectangle dragged on
// the drawing area. The entity pick adds its entity's marks to those already
// set; the area selection rewrites every mark in the drawing.
#include "editor/editor.h"
#include "editor/tool_support.h"
#include "model/drawing.h"
#include "model/queries.h"
#include "windows/handles.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "view/view.h"

#include <cmath>
#include <string>
#include <utility>

namespace editor {

namespace {

using handles::canvas;
using platform::rgb;
using tool::show_prompt;

// No start point this far (mm) or farther from the click is ever picked.
constexpr double kPickReach = 7000;

// Sets the mark on every point of the entity and clears no other mark, so marks from earlier picks
// or area selections stay.
void mark_entity(model::Entity& e) {
    for (model::PointRow& p : e) p.selected = 1;
}

// Reads model::selectedClosed as it stands at the call: orange when it is 1, cyan for any other
// value.
void show_selected_colour() {
    view::statusColor = model::selectedClosed == 1 ? rgb(255, 176, 96) : rgb(0, 255, 255);
}

void show_selection_on_canvas() {
    view::rebuild_path_and_redraw();
}

// The one entity of the drawing is selected without a click.
void auto_select(model::Entity& e) {
    // The drawing holds exactly one entity here, which sel_com_ent looked up at position 1.
    selectedIndex = 1;
    selectionActive = 1;
    model::selection_bounds();
    if (const auto fault = model::entity_poly_type()) platform::message_box(*fault);
    mark_entity(e);
    // The closed flag is read from the entity's first point row.
    model::selectedClosed = e.front().closed_flag;
    model::selectedPolyType = model::selectedClosed != 0 ? "CLOSED" : "OPEN";
    show_selected_colour();
    view::statusText = " SINGLE " + model::selectedPolyType + " ENTITY No:" + platform::fmt("%d", selectedIndex) +
                       " AUTO SELECTED ";
    view::paint_status();
    show_selection_on_canvas();
    selectionActive = 1;
    // No further click is awaited, so the tool is not left busy.
    busyFlag = 0;
    show_prompt("OBJECT DIMENSION : " + platform::fmt("W:%1.1f   ", model::objectWidth) +
                platform::fmt(" H:%1.1f", model::objectHeight));
}

}  // namespace

void sel_com_ent() {
    if (warn_if_busy()) return;
    end_free_tools();
    const std::size_t n = model::drawing.size();
    if (n == 0) {
        platform::message_box("NO ANY ENTITY TO SELECT", "Info message", platform::kStyleNotice);
        return;
    }
    // With two or more entities the choice waits for a click handled by entity_pick_click; exactly
    // one is selected at once below.
    if (n >= 2) {
        view::statusColor = rgb(255, 255, 0);
        view::statusText = " ENTITY SELECTION MODE - LEFT MOUSE NEAR ENTITY NUMBER ";
        view::paint_status();
        busyFlag = 1;
        selectMode = kSelectEntityPick;
        show_prompt("SELECT OBJECT - LMOUSE NEAR ENTITY START NUMBER ");
        return;
    }
    if (model::Entity* e = entity_at(1)) auto_select(*e);
}

void entity_pick_click() {
    const double cx = mouseX, cy = mouseY;
    // Starting at kPickReach with a strict comparison means a start point exactly 7000 away is not
    // picked, and on equal distances the lower-numbered entity wins.
    double best = kPickReach;
    int picked = 0;
    for (std::size_t i = 0; i < model::drawing.size(); ++i) {
        const model::Entity& e = model::drawing[i];
        // Empty entities are skipped because they have no front point to measure.
        if (e.empty()) continue;
        const double d = std::hypot(e.front().x - cx, e.front().y - cy);
        if (d < best) {
            best = d;
            // Entity numbers are 1-based; picked stays 0 when no start point is within reach.
            picked = static_cast<int>(i) + 1;
        }
    }
    // The pick mode ends before the lookup, so it ends whether or not anything is found.
    selectMode = kSelectOff;
    busyFlag = 0;
    model::Entity* e = entity_at(picked);
    if (e == nullptr) {
        // No start point within reach (or the drawing was emptied meanwhile):
        // nothing is selected and the pick ends, its prompt with it.
        view::set_status_idle();
        view::set_prompt_idle();
        return;
    }
    // The picked entity's marks are added to any marks already set elsewhere in the drawing.
    mark_entity(*e);
    selectedIndex = picked;
    selectionActive = 1;
    model::selection_bounds();
    if (const auto fault = model::entity_poly_type()) platform::message_box(*fault);
    show_selected_colour();
    view::statusText = model::selectedPolyType + " ENTITY No: " + platform::fmt("%d", selectedIndex) + " SELECTED";
    view::paint_status();
    show_prompt("SELECTED OBJECT DIMENSION: " + platform::fmt("W:%1.1f   ", model::objectWidth) +
                platform::fmt(" H:%1.1f  mm                  ", model::objectHeight));
    show_selection_on_canvas();
    selectionActive = 1;
}

void entity_pick_cancel() {
    selectMode = kSelectOff;
    busyFlag = 0;
    view::set_status_idle();
    view::set_prompt_idle();
}

void area_selection_start() {
    // The rectangle's pixel corner comes from the cursor position, while the model-space corner
    // comes from the mouse coordinates.
    areaCornerPxX = view::pixel_col(view::cursorPrevX);
    areaCornerPxY = view::pixel_row(view::cursorPrevY);
    areaStartX = mouseX;
    areaStartY = mouseY;
    selectMode = kSelectAreaStarted;
}

void area_rectangle() {
    pointerPxX = view::pixel_col(view::cursorPrevX);
    pointerPxY = view::pixel_row(view::cursorPrevY);
    platform::set_pen_color(canvas, view::areaBoxColor);
    platform::draw_rectangle(canvas, true, areaCornerPxX, areaCornerPxY, pointerPxX, pointerPxY);
    selectMode = kSelectAreaShown;
}

void area_finish() {
    areaEndX = mouseX;
    areaEndY = mouseY;
    // These swaps write back into the globals so that start holds min X and max Y. Example: start
    // (10, 5), end (2, 20) becomes start (2, 20), end (10, 5), giving X 2 to 10 and Y 5 to 20.
    if (areaStartX > areaEndX) std::swap(areaStartX, areaEndX);
    if (areaStartY < areaEndY) std::swap(areaStartY, areaEndY);
    const double minX = areaStartX, maxX = areaEndX, maxY = areaStartY, minY = areaEndY;
    selectMode = kSelectOff;
    // Both counters are reset before the empty check, so an empty drawing also leaves them at 0.
    lastEditedIndex = 0;
    markedPointCount = 0;
    if (model::drawing.empty()) {
        view::promptText = "THERE IS NO ANY DRAWN OBJECT";
        view::set_status_idle();
        view::paint_prompt();
        return;
    }
    for (std::size_t i = 0; i < model::drawing.size(); ++i) {
        for (model::PointRow& p : model::drawing[i]) {
            // Every point's mark is rewritten, so points outside lose earlier marks; points lying
            // exactly on the rectangle's edge count as outside.
            const bool inside = minX < p.x && p.x < maxX && minY < p.y && p.y < maxY;
            p.selected = inside ? 1 : 0;
            if (!inside) continue;
            // This ends as the highest-numbered entity holding an inside point, and that entity
            // becomes the selection.
            lastEditedIndex = static_cast<int>(i) + 1;
            selectionActive = 1;
            ++markedPointCount;
        }
    }
    // Every mark is now cleared, but selectionActive keeps whatever value it had before.
    if (lastEditedIndex == 0) {
        show_prompt(" NOTHING FOUND TO SELECT IN AREA ");
        view::set_status_idle();
        return;
    }
    selectedIndex = lastEditedIndex;
    // lastEditedEntity receives its own copy of the entity.
    model::lastEditedEntity = model::drawing[static_cast<std::size_t>(lastEditedIndex - 1)];
    view::show_new_size();
    if (const auto fault = model::entity_poly_type()) platform::message_box(*fault);
    view::set_status_idle();
    show_prompt("FOUNDED " + platform::fmt("%d", markedPointCount) + " POINTS IN SELECTED AREA INSIDE " +
                model::selectedPolyType + " ENTITY No: " + platform::fmt("%d", selectedIndex));
    show_selection_on_canvas();
}

void prompt_nothing_selected() { show_prompt("NOTHING SELECTED"); }

}  // namespace editor
