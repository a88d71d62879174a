// MOVE and COPY: the marked points are moved, or a moved copy of them is
// appended as a new last entity, by the displacement the operator shows with
// a reference click and a destination click. Between the two a ghost follows
// the pointer (move_copy_preview.cpp). The copy is appended to the drawing as
// it is at the destination click, so whatever came into the drawing while
// the tool waited (an import, a profile) stays.
#include "editor/editor.h"
#include "editor/tool_support.h"
#include "model/drawing.h"
#include "model/undo_stack.h"
#include "windows/handles.h"
#include "platform/platform.h"
#include "view/view.h"

#include <utility>

namespace editor {

namespace {

using handles::canvas;
using platform::rgb;
using tool::copy_back_buffer;

const char* const kDestinationStatus = " MOVE MODE - LMOUSE TO DESTINATION POINT   ";

void show_armed(const char* status) {
    view::statusColor = rgb(0, 128, 255);
    view::statusText = status;
    view::paint_status();
    copy_back_buffer();
}

double displaced(double v, double step, int dir) { return dir == 1 ? v + step : v - step; }

void displace(model::PointRow& p) {
    p.x = displaced(p.x, moveStepX, moveDirX);
    p.y = displaced(p.y, moveStepY, moveDirY);
}

// The last step of either tool; `mode` is moveMode or copyMode.
void finish(int& mode) {
    view::set_status_idle();
    copy_back_buffer();
    mode = kMoveCopyOff;
    busyFlag = 0;
}

// The reference click of either tool. `shown` is the entity the tool works
// on (the selected one for a move, the copy's source for a copy), looked up
// in the drawing as it is now: when it is gone, the tool ends (false).
bool reference_click(int& mode, int shown) {
    if (entity_at(shown) == nullptr) {
        finish(mode);
        return false;
    }
    moveRefX = refPointX = mouseX;
    moveRefY = refPointY = mouseY;
    view::statusColor = rgb(255, 255, 0);
    view::statusText = kDestinationStatus;
    view::paint_status();
    copy_back_buffer();
    mode = kMoveCopyDestination;
    return true;
}

// The destination as the pointer shows it, and the displacement to it.
void follow_pointer() {
    moveDestX = mouseX;
    moveDestY = mouseY;
    compute_displacement();
}

void redraw_path() {
    view::rebuild_path_and_redraw();
}

}  // namespace

void on_Click_move() {
    if (warn_if_busy_or_nothing_selected("Nothing selected to move")) return;
    end_free_tools();
    moveMode = kMoveCopyReference;
    busyFlag = 1;
    show_armed(" MOVE MODE - PRESS LMOUSE TO REFERENCE POINT OR RMOUSE TO EXIT   ");
}

void on_Click_copy() {
    // Gathered first: a selection without a single marked point (an area
    // selection that found nothing keeps the selection) has nothing to copy.
    model::Entity gathered;
    int source = 0;
    for (const model::Entity& e : model::drawing)
        for (const model::PointRow& p : e) {
            if (p.selected != 1) continue;
            gathered.push_back(p);
            gathered.back().selected = 0;
            gathered.back().point_no = static_cast<int>(gathered.size());
            source = p.entity_no;
        }
    if (warn_if_busy_or_nothing(selectionActive <= 0 || gathered.empty(), "Nothing selected to copy")) return;
    end_free_tools();
    copyMode = kMoveCopyReference;
    busyFlag = 1;
    copyBuffer = std::move(gathered);
    markedPointCount = static_cast<int>(copyBuffer.size());
    copySourceIndex = source;
    show_armed(" COPY MODE - PRESS LMOUSE TO REFERENCE POINT OR RMOUSE TO EXIT   ");
}

void compute_displacement() {
    if (moveRefX >= moveDestX) {
        moveStepX = moveRefX - moveDestX;
        moveDirX = 0;
    } else {
        moveStepX = moveDestX - moveRefX;
        moveDirX = 1;
    }
    if (moveRefY >= moveDestY) {
        moveStepY = moveRefY - moveDestY;
        moveDirY = 0;
    } else {
        moveStepY = moveDestY - moveRefY;
        moveDirY = 1;
    }
}

void move_reference_click() { reference_click(moveMode, selectedIndex); }
void copy_reference_click() {
    if (!reference_click(copyMode, copySourceIndex)) copyBuffer.clear();
}

void move_follow() {
    follow_pointer();
    if (!model::drawing.empty()) preview_move();
}

void copy_follow(int x, int y) {
    follow_pointer();
    rubber_line(x, y);
    if (!model::drawing.empty()) preview_copy();
}

void move_destination_click() {
    if (entity_at(selectedIndex) == nullptr) {
        finish(moveMode);
        return;
    }
    model::push_undo();
    follow_pointer();
    for (model::Entity& e : model::drawing)
        for (model::PointRow& p : e)
            if (p.selected == 1) displace(p);
    if (!model::drawing.empty()) redraw_path();
    finish(moveMode);
}

void copy_destination_click() {
    if (entity_at(copySourceIndex) == nullptr || copyBuffer.empty()) {
        copyBuffer.clear();
        finish(copyMode);
        return;
    }
    model::push_undo();
    follow_pointer();
    for (model::PointRow& p : copyBuffer) {
        p.selected = 0;
        displace(p);
    }
    // Appended to the drawing as it is now, numbered as its last entity.
    std::swap(model::workDrawing, model::drawing);
    model::workDrawing.push_back(std::move(copyBuffer));
    copyBuffer.clear();
    model::renumber_entities();
    std::swap(model::workDrawing, model::drawing);
    model::workDrawing.clear();
    redraw_path();
    finish(copyMode);
}

void move_copy_end() {
    moveMode = kMoveCopyOff;
    copyMode = kMoveCopyOff;
    busyFlag = 0;
    view::set_status_idle();
}

}  // namespace editor
