// The keyboard moves and rotations of the selection.
#pragma once

namespace editor {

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
