// The handlers of the two block calculator windows: opening them from the
// main window, ANALYZE, MAKE A PROGRAM and CLOSE. The generators themselves
// are path/sheet_calc.h and path/rect_maker.h; these read the fields, show the
// results and messages, and put a made program into the drawing.
#pragma once

namespace editor {

// Sheet calculator.
void on_Click_but_ip_hpgl();   // SHEETS CALC: shows the window
void on_Click_but_zt_calc();   // CLOSE (and the frame's close request): hides it
void on_Click_but_od_calc();   // ANALYZE: the block height needed
void on_Click_but_pl_calc();   // MAKE A PROGRAM: the sheet program, then hides the window

// Rectangle maker: a mode that holds busyFlag while its window is shown.
void on_Click_but_cube();      // RECTANGLES: clears the drawing area, shows the window
void on_Click_msh_zt_calc();   // CLOSE (and the frame's close request): hides it, ends the mode
void on_Click_msh_od_calc();   // ANALYZE: the three required sizes
void mesh_write();             // MAKE A PROGRAM: by the VERTICAL CYCLE MODE tick
void mesh_write_grid();
void mesh_write_vertical();

}  // namespace editor
