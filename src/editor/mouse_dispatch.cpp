// The drawing area's mouse handler. Every event first erases the previous
// event's overlays by copying the back buffer onto the screen, then runs the
// blocks of the armed tools in a fixed order, each guarded by its tool's mode
// variable.
#include "windows/handles.h"
#include "editor/join_tool.h"
#include "editor/insert_point.h"
#include "editor/clone_commands.h"
#include "editor/editor.h"
#include "editor/fillet_tool.h"
#include "editor/scale_tool.h"
#include "editor/measure_tools.h"
#include "editor/tool_support.h"
#include "model/drawing.h"
#include "model/queries.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "settings/elements.h"
#include "settings/settings_state.h"
#include "view/view.h"

namespace editor {

using handles::canvas;

// Grid snap and the cursor position: with grid snap on the pointer is rounded
// to the snap size and the cursor put on the rounded point; otherwise the
// cursor stays at the raw pointer pixels.
void grid_snap_and_cursor(int x, int y) {
    if (settings::element(settings::kElemSnapOn) != 1) {
        view::cursorPixelX = x;
        view::cursorPixelY = y;
        return;
    }
    if (settings::element(settings::kElemSnapSize) == 0) settings::set_element(settings::kElemSnapSize, 1);
    const double s = settings::element(settings::kElemSnapSize);
    mouseX = static_cast<double>(model::round_half_up(mouseX / s)) * s;
    mouseY = static_cast<double>(model::round_half_up(mouseY / s)) * s;
    view::cursorPixelX = view::pixel_col(mouseX);
    view::cursorPixelY = view::pixel_row(mouseY);
}

namespace {

void position_label() {
    platform::set_text_color(canvas, platform::rgb(235, 185, 200));
    platform::draw_text(canvas, platform::fmt("POS X:%1.1f Y:%1.1f mm          ", mouseX, mouseY));
}

void pointer_moved(int x, int y) {
    mouseX = (x - view::viewOriginX) / view::viewScale;
    mouseY = (view::kCanvasHeight - (y + view::viewOriginY)) / view::viewScale;
    if (scaleToolMode == kScaleToolDragging) scale_drag_step();
    if (settings::osnapEnd() == 1) line_snap_tests();
    if (measureMode == kMeasureSecondPoint) distance_rubber_band(x, y);
    if (scaleToolMode == kScaleToolSecondPoint) scale_rubber_band();
    if (splineMode == kSplineDragging) spline_drag();
    if (splineMode == kSplineEditing) spline_hover();
    if (measureMode == kMeasureSegmentHover) segment_hover();
    if (circleMode == kCircleRadius) circle_rubber_band(x, y);
    if (arc1Mode == kArc1EndAngle || arc1Mode == kArc1RadiusStart) arc1_rubber_band(x, y);
    if (rectangleMode == kRectangleSecondCorner) rectangle_rubber_band(x, y);
    line_rubber_band();
    if (lineMode == kLineNextPoint) line_label_and_ortho(x, y);
    grid_snap_and_cursor(x, y);
    view::draw_cursor();
    if (view::panMode == view::kPanFollowing) view::pan_preview(x, y);
    if (moveMode == kMoveCopyDestination) move_follow();
    if (copyMode == kMoveCopyDestination) copy_follow(x, y);
    if (selectMode == kSelectAreaStarted || selectMode == kSelectAreaShown) area_rectangle();
    tool::place_label(x, y, tool::kPointerLabel);
    if (filletMode == kFilletArmed) fillet_label();
    if (insertPointMode == kInsertPointArmed) insert_point_label();
    if (splineMode == kSplineDragging) labelDrawn = 1;  // no position label while dragging
    if (joinMode == kJoinArmed) join_label();
    if (hoverLength > 0) segment_readouts();
    if (labelDrawn == 0) position_label();
    labelDrawn = 0;
}

void double_click() {
    view::statusColor = platform::rgb(255, 255, 0);
    view::statusText = "AREA SELECTION MODE - PRESS LMOUSE TO FINISH";
    view::promptText = " STRECH GREEN RECTANGLE OVER DESIRED AREA TO SELECT POINTS ";
    view::paint_status();
    view::paint_prompt();
    if (busyFlag == 0 && selectMode == kSelectOff) area_selection_start();
}

void clear_selection_by_right_button() {
    insertPointMode = kInsertPointOff;
    selectionActive = 0;
    model::selectedClosed = 0;
    filletMode = kFilletOff;
    busyFlag = 0;
    model::clear_marks();
    view::set_status_idle();
    // The size of the entity that was selected no longer applies.
    prompt_nothing_selected();
    view::rebuild_path_and_redraw();
}

// Each check sees what the checks before it changed. While PAN is armed its
// clicks are its own: they never reach a drawing tool armed under it.
void right_button() {
    if (view::panMode != view::kPanOff) {
        if (view::panMode == view::kPanReference) view::pan_right_click();
        return;
    }
    // The scale tool ends in every state, also before its base point.
    if (scaleToolMode != kScaleToolOff) scale_end();
    if (selectMode == kSelectEntityPick) entity_pick_cancel();
    if (measureMode == kMeasureSecondPoint) distance_end();
    if (circleMode == kCircleCentre) circle_cancel();
    if (arc1Mode != kArc1Off || arc2Mode != kArc2Off) arc_cancel();
    if (rectangleMode == kRectangleFirstCorner) rectangle_cancel();
    if (measureMode == kMeasureSegmentHover) segment_end();
    // Ending is tested before dropping, so one click never does both.
    if (splineMode == kSplineEditing) spline_end();
    if (splineMode == kSplineDragging) spline_drop();
    if (splineMode > kSplineOff && splineMode < kSplineEditing) spline_to_editing();
    if (joinMode == kJoinArmed) join_end();
    if (measureMode == kMeasureFirstPoint) distance_cancel();
    if (moveMode != kMoveCopyOff || copyMode != kMoveCopyOff) move_copy_end();
    if (filletMode == kFilletArmed) fillet_end();
    if (startPointMode != kStartPointOff) startPointMode = kStartPointOff;
    if (selectionActive == 1) clear_selection_by_right_button();
    if (circleMode == kCircleRadius) circle_end();
    if (rectangleMode == kRectangleSecondCorner) rectangle_end();
    if (!model::cloneBuffer.empty()) clear_clone_buffer();
    if (lineMode == kLineFirstPoint || lineMode == kLineNextPoint || lineMode == kLineFirstCaught) line_end();
}

// A block that advances its tool stands after the block of the later state,
// so one click never runs two stages of a tool.
void left_button(int x, int y) {
    platform::set_focus(canvas);
    if (view::panMode != view::kPanOff) {
        view::pan_left_click(x, y);
        return;
    }
    if (splinePickIndex > 0) spline_pick();
    if (arc1Mode == kArc1EndAngle) arc1_third_click();
    if (arc1Mode == kArc1RadiusStart) arc1_radius_click();
    if (arc1Mode == kArc1Done) arc1_complete();
    if (splineMode == kSplineFurtherPoints) spline_further_point();
    if (splineMode == kSplineSecondPoint) spline_second_point();
    if (splineMode == kSplineFirstPoint) spline_first_point();
    if (measureMode == kMeasureSegmentHover) segment_click();
    if (measureMode == kMeasureSecondPoint) distance_second_click();
    if (measureMode == kMeasureFirstPoint) distance_first_click();
    if (scaleToolMode == kScaleToolSecondPoint) scale_second_click();
    if (scaleToolMode == kScaleToolBasePoint) scale_base_click();
    if (joinMode == kJoinArmed) join_click();
    if (busyFlag == 1 && insertPointMode == kInsertPointArmed) insert_point_click();
    if (busyFlag == 1 && selectMode == kSelectEntityPick) entity_pick_click();
    if (moveMode == kMoveCopyDestination) move_destination_click();
    if (copyMode == kMoveCopyDestination) copy_destination_click();
    if (moveMode == kMoveCopyReference) move_reference_click();
    if (copyMode == kMoveCopyReference) copy_reference_click();
    if (selectMode == kSelectAreaShown) area_finish();
    if (lineMode == kLineNextPoint) line_next_point();
    if (lineMode == kLineFirstPoint || lineMode == kLineFirstCaught) line_first_point();
    if (arc1Mode == kArc1Centre) arc1_centre_click();
    if (arc2Mode == kArc2Centre) arc2_centre_click();
    if (circleMode == kCircleCentre) circle_centre_click();
    if (rectangleMode == kRectangleFirstCorner) rectangle_corner_click();
    if (filletMode == kFilletArmed && !fillet_click()) return;
    if (startPointMode == kStartPointArmed) start_point_click();
}

}  // namespace

void onMouse_Start(int event, int x, int y, int flags) {
    if (popupOpen == 1) return;
    // The pointer's move that closed a pop-up may come with a click aimed at
    // the picture: the click lands here once the pop-up is gone, and is not
    // the armed tool's. The drawing area takes the mouse again from the
    // pointer's first move over it.
    if (popupJustClosed == 1) {
        if (event != platform::WM_MOUSEMOVE) return;
        popupJustClosed = 0;
    }
    pointerPxX = pointerPxY = 0;
    platform::copy_pixmap(canvas, 0, 0, handles::canvasPixmap);
    if (event == platform::WM_MOUSEMOVE)
        pointer_moved(x, y);
    else if (event == platform::WM_LBUTTONDBLCLK)
        double_click();
    else if (event == platform::WM_RBUTTONDOWN)
        right_button();
    else if (event == platform::WM_LBUTTONDOWN)
        left_button(x, y);
    if (event == platform::WM_MOUSEWHEEL) view::wheel_zoom(flags);
}

}  // namespace editor
