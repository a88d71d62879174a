// The keyboard's edits of the selection: moving the marked points by a step
// and turning the selected entity about its first point.
#include "editor/key_moves.h"
#include "editor/editor_state.h"
#include "editor/tool_support.h"
#include "model/geometry.h"
#include "model/transform.h"
#include "model/undo_stack.h"
#include "windows/handles.h"
#include "platform/platform.h"
#include "settings/elements.h"
#include "settings/settings_state.h"
#include "view/view.h"

#include <cstddef>
#include <string_view>

namespace editor {

namespace {

// Sets the direction flag `dir` to `towardsPlus`, moves every marked point by
// (dx, dy), then measures the entity that holds
// the last point moved. Ends the move tool and clears busyFlag whatever tool
// is armed.
void move_marked(int& dir, int towardsPlus, double dx, double dy) {
    if (selectionActive != 1) return;
    model::push_undo();
    dir = towardsPlus;
    for (std::size_t i = 0; i < model::drawing.size(); ++i)
        for (model::PointRow& p : model::drawing[i])
            if (p.selected == 1) {
                p.x += dx;
                p.y += dy;
                lastEditedIndex = static_cast<int>(i) + 1;
            }
    if (!model::drawing.empty()) {
        view::rebuild_path_and_redraw();
    }
    moveMode = kMoveCopyOff;
    busyFlag = 0;
    // With no point marked the entity of an earlier move is measured, when it
    // still exists.
    if (const model::Entity* e = entity_at(lastEditedIndex)) {
        model::lastEditedEntity = *e;
        view::show_new_size();
    }
}

// Turns every point of the selected entity by `angle` radians about its
// first point.
void rotate_selected(double angle, std::string_view nothingSelected) {
    if (selectionActive != 1) {
        platform::message_box(nothingSelected, "Info message", platform::kStyleNotice);
        return;
    }
    model::Entity* e = entity_at(selectedIndex);
    if (e == nullptr) return;  // the entity is gone (deleted): nothing to turn
    model::PointList points;
    points.reserve(e->size());
    for (const model::PointRow& p : *e) points.push_back({p.x, p.y});
    const model::PointList turned = model::rotate_points(points.front(), angle, points);
    for (std::size_t k = 0; k < e->size(); ++k) {
        (*e)[k].x = turned[k].x;
        (*e)[k].y = turned[k].y;
    }
    tool::refresh_path();
}

constexpr double kFineTurn = 0.01570796 * 0.25 * 100;  // 22.5 degrees
constexpr std::string_view kNothingToRotate = "Nothing selected to rotate";

double snap_step_radians() { return settings::element(settings::kElemSnapSize) * model::piShort / 180; }

}  // namespace

void move_marked_right() {
    move_marked(moveDirX, 1, moveStepX, 0);
}

void move_marked_left() {
    move_marked(moveDirX, 0, -moveStepX, 0);
}

void move_marked_up() {
    move_marked(moveDirY, 1, 0, moveStepY);
}

void move_marked_down() {
    move_marked(moveDirY, 0, 0, -moveStepY);
}

void rotate_sel_fine_cw() { rotate_selected(-kFineTurn, "NOTHING SELECTED TO ROTATE"); }
void rotate_sel_fine_ccw() { rotate_selected(kFineTurn, kNothingToRotate); }
void rotate_sel_step_cw() { rotate_selected(-snap_step_radians(), kNothingToRotate); }
void rotate_sel_step_ccw() { rotate_selected(snap_step_radians(), kNothingToRotate); }

}  // namespace editor
