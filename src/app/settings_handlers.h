// The settings handlers whose steps reach past the settings themselves: the
// whole of applying the record (toggle faces, zoom, an empty drawing area) and
// the entry fields and CLOSE that end by drawing the drawing area again.
#pragma once

namespace app {

// windows::apply_config_and_show, the toggle faces, the zoom (element 40), and
// derive_machine_params' empty drawing area.
void apply_config_and_redraw();
// KeyUp of the grid and foam-block fields; Click of the settings window's CLOSE.
void on_lost_grid(int key, int shift);
void on_lost_bloe(int key, int shift);
void onClick_cntrl_update();

}  // namespace app
