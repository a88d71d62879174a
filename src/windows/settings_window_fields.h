// The settings window's handlers, the curve-angle combo box and the
// machine-type caption strip.
#pragma once

namespace windows {

// Reads the machine-type radio buttons into element 51 and machineType and
// paints the machine-type caption strip.
void show_machine_type();

void onclick_main_cfg();      // SETINGS: opens controllerWindow
// CLOSE: takes the window's settings over and closes it (app's handler then
// repaints the drawing area). A speed or pause field it cannot use keeps its
// element and shows it again; the group caption then reads "ERR" and the
// window stays open.
void take_settings_window_entries();
// Change of curveAngleCombo: a typed angle the curve routines can use takes
// effect at once; while any other text is typed the angle in force when the
// typing began stays. A list choice, or the focus leaving the box, ends the
// entry: a refused text is replaced by the angle in force.
void smothies();
// Writes curveAngle into curveAngleCombo as its items write it ("0.5", "4").
void show_curve_angle();
void on_lost_curve_angle(int key, int shift);  // KeyUp of curveAngleCombo: Enter ends the entry

}  // namespace windows
