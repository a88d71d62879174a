// The main window's own commands besides EXIT: CLEAR BUFFER, MINIMIZE and
// the web help page.
#pragma once

namespace app {

// Click of CLEAR BUFFER: asks, and on YES empties the drawing area (drawing,
// cutting path, undo and clone buffers) whatever tool is armed.
void onClick_clea_buff();
// Click of MINIMIZE: shows the main window minimised.
void min_w();
// Click of the web help button: opens the web help page of the settings.
void onclick_web();

}  // namespace app
