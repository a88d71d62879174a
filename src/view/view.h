// The drawing area: paint handler, background, cutting-path rendering, the
// home view and zooms, the cursor, the text strips, pan and wheel zoom.
// Everything that persists is drawn into handles::canvasPixmap; the cursor and
// the pan label go straight onto handles::canvas.
#pragma once

#include "platform/numtext.h"
#include "view/view_state.h"

#include <string>

namespace view {

// ------------------------------------------------ drawing area and view
// Paint handler of canvas (the rectangle is ignored): rebuilds canvasPixmap
// when redrawFlag is 1, then copies it to canvas.
void Paint(int x1, int y1, int x2, int y2);
// Copies all of canvasPixmap onto canvas at (0, 0).
void blit_canvas();
// Grid, axes and foam-block frame into canvasPixmap.
void draw_background();
// Computes the block box and draws the frame and its label into canvasPixmap.
void draw_block_frame();
// Home view: origin (50, 50), scale 0.61, stored in settings elements 52, 53,
// 40; repaints.
void reset_view();
// Click handler of ZOOM TO BLOCK.
void onclick_z2b();
// Fits the view to zoomBox (key F4).
void zoom_to_box();
// Sets redrawFlag and repaints canvas.
void request_redraw();
// After the marks, or points that need no preparing, changed: the cutting
// path rebuilt (its notice shown, when the rebuild has one), then
// request_redraw.
void rebuild_path_and_redraw();
// After an edit of the drawing: the repeated points dropped and the travel
// directions set (path::prepare_path), then rebuild_path_and_redraw.
void prepare_rebuild_path_and_redraw();
// Empties the drawing and, when the buffer holds records, the buffer and the
// work lists (path::clear_path_buffer); repaints the drawing area; resets the
// drawing state (path::reset_drawing_and_path_state).
void clear_drawing_area();
// The same without painting: the next paint shows the emptied area.
void clear_drawing_unpainted();

// How far off the screen a pixel position may lie: a point farther out (one
// kilometres away at a high zoom) is held there, far outside any screen and
// well inside what the drawing calls take, instead of overflowing an int.
constexpr double kFarPixel = 1e9;
// A pixel position made whole as the area draws it: rounded half up, and held
// within +-kFarPixel.
// Branch-free, for the million records of a long cutting path (the two
// compares become a max and a min); a NaN goes to -kFarPixel.
inline int to_pixel(double v) {
    const double low = v > -kFarPixel ? v : -kFarPixel;
    return platform::round_half_up_to_int(low < kFarPixel ? low : kFarPixel);
}
// Pixel column and row of a drawing point (mm), made whole as the area draws them.
int pixel_col(double x_mm);
int pixel_row(double y_mm);

// ------------------------------------------------ cutting-path rendering
void draw_toolpath();
void draw_buffer_plain();
void draw_current_polyline();

// ------------------------------------------------ cursor and text strips
void paint_status();
void paint_prompt();
void set_status_idle();
// The prompt strip back to its idle state: empty.
void set_prompt_idle();
void warn_busy();
// Measures the entity last edited (model::measure_new_size) and shows its size
// in the prompt strip.
void show_new_size();
// Crosshair, or the join tool's pick box, at (cursorPixelX, cursorPixelY) on
// canvas; copies the editor's mouseX, mouseY into cursorPrevX, cursorPrevY.
void draw_cursor();
// Puts the text pen of `control` at (x, y).
void move_pen(platform::Control control, int x, int y);
// " dd/mm/yyyy - hh:mm:ss " of the current local time.
std::string time_stamp();
// Paint handlers: status strip, prompt strip, main window, machine-type label.
void onPaint_Ixax(int x1, int y1, int x2, int y2);
void onPaint_xax(int x1, int y1, int x2, int y2);
void Painx(int x1, int y1, int x2, int y2);
void onPaint_mtyp(int x1, int y1, int x2, int y2);

// ------------------------------------------------ pan and wheel zoom
// Click handler of PAN.
void onclick_pan();
// The pan blocks of the drawing area's mouse handler (x, y in canvas pixels).
// Each returns true when it acted on the event.
bool pan_left_click(int x, int y);   // left button: reference or finishing click
bool pan_preview(int x, int y);      // pointer move while kPanFollowing
bool pan_right_click();              // right button while kPanReference: cancel
// Wheel message: `extra` below 1 zooms out, 1 or more zooms in (the mouse
// handler's flags as received, whose sign is the wheel direction). Zooms about
// the editor's mouseX, mouseY. Returns true when the scale changed.
bool wheel_zoom(int extra);

}  // namespace view
