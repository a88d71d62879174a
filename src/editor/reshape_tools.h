// The tools that reshape the selected entity or measure the drawing:
// fillet, scale, distance and segment measurement, and the keyboard moves and
// rotations of the selection. Their blocks are run by onMouse_Start.
#pragma once

#include "editor/editor_state.h"

namespace editor {

// ------------------------------------------------------------ fillet
// Click handler of FILLET: arms the tool for the selected entity.
void on_but_filleter();
void fillet_label();  // pointer move, kFilletArmed: the radius label
// Left button, kFilletArmed: rounds the corner nearest the pointer; false
// when the corner was refused (the click's handling ends there).
bool fillet_click();
void fillet_end();    // right button, kFilletArmed

// ------------------------------------------------------------ scale
// Click handler of SCALE: arms the tool for the selected entity.
void onclick_scale_dn();
void scale_drag_step();    // pointer move, kScaleToolDragging
void scale_rubber_band();  // pointer move, kScaleToolSecondPoint
void scale_second_click(); // left button, kScaleToolSecondPoint: the drag starts
void scale_base_click();   // left button, kScaleToolBasePoint
void scale_end();          // right button, any state but kScaleToolOff

// ------------------------------------------------------------ measurement
// Click handlers of DISTANCE and SEGM. SELECT.
void measure2();
void measure();
void distance_rubber_band(int x, int y);  // pointer move, kMeasureSecondPoint
void segment_hover();                     // pointer move, kMeasureSegmentHover
void segment_readouts();                  // pointer move, a segment highlighted
void segment_click();                     // left button, kMeasureSegmentHover
void distance_second_click();             // left button, kMeasureSecondPoint
void distance_first_click();              // left button, kMeasureFirstPoint
void distance_end();                      // right button, kMeasureSecondPoint
void segment_end();                       // right button, kMeasureSegmentHover
void distance_cancel();                   // right button, kMeasureFirstPoint

// The drawing area's grid snap and cursor placement for pointer pixel (x, y)
// (mouse_dispatch.cpp); the distance rubber band places the cursor early.
void grid_snap_and_cursor(int x, int y);

// ------------------------------------------------------------ keyboard
// Move the marked points by moveStepX or moveStepY.
void move_marked_right();
void move_marked_left();
void move_marked_up();
void move_marked_down();
// Turn the selected entity about its first point: fine steps of 22.5 degrees,
// or steps of the snap size in degrees.
void rotate_sel_fine_cw();
void rotate_sel_fine_ccw();
void rotate_sel_step_cw();
void rotate_sel_step_ccw();

}  // namespace editor
