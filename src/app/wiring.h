// Attaching every handler to its control and event, once, during start-up.
// Each area's bindings live in a file of their own; wire_all calls them in order.
#pragma once

namespace app {

void wire_settings();   // settings window, entry fields, snap buttons, combo boxes
void wire_view();       // drawing area paint, strips, pan and zoom buttons
void wire_editor();     // drawing area mouse, tool and command buttons, key hook
void wire_output();     // SAVE CNC FILE, SAVE DXF, SIMULATE, SPEED
void wire_calculators(); // SHEETS CALC, RECTANGLES and their windows
void wire_import();     // IMPORT DXF, OPEN NC FILE and its viewer, the program-wide key hook
void wire_windows();    // top row, CLEAR BUFFER, the pop-ups, the start-up timers
void wire_all();

}  // namespace app
