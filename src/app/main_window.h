// The main window and the other windows that start-up creates: every control
// is a row of a table (kind, caption, parent, place, size, picture), created
// by the start-up stage that the row names.
#pragma once

#include "platform/platform.h"

#include <vector>

namespace app {

struct ControlSpec {
    platform::Control* handle;   // where its id is kept; for unnamed ones a local slot
    platform::Kind kind;
    const char* caption;
    platform::Control* parent;   // the window or group box it lies in
    int x, y, w, h;
    const char* picture;         // picture buttons: the lettering of the picture shown
    int stage;                   // start-up stage that creates it (3, 5 or 6)
    long style = 0;              // windows: their Windows style (0: the kind's default)
};

// The controls of mainWindow and its two group boxes, in creation order.
const std::vector<ControlSpec>& main_window_controls();
// The windows of start-up that are not controls of mainWindow (runWindow,
// pop-ups, dialogs and windows that nothing opens), and their controls.
const std::vector<ControlSpec>& other_window_controls();

// Unnamed controls that start-up colours.
inline platform::Control filletRadiusLabel = 0, curveAngleLabel = 0;

// Creates the rows of `table` that belong to `stage`, in table order.
void create_controls(const std::vector<ControlSpec>& table, int stage);
// The id of a row's control once created (0 before).
platform::Control id_of(const ControlSpec& row);

// Stage 3: mainWindow and its first controls (strips, groups, fields).
void create_main_window();
// Stage 3, after the settings window: the sheet calculator and the rectangle
// maker with their controls.
void create_calculator_windows();
// Stage 5, first part: canvas, runWindow, the pop-ups with their pixmaps,
// the tool dialogs and canvasPixmap.
void create_stage5_windows();
// Stage 5, after the settings groups: the icon, the fields, most picture
// buttons, the top row, the machine-type strip, the snap buttons and the
// SPEED bar with its range and position.
void create_stage5_controls();
// Stage 6: combo boxes, EXIT and CLEAR BUFFER, the remaining picture
// buttons, colours, fonts and the hint.
void create_stage6_controls();

}  // namespace app
