// The drawing area: its paint handler, the background (grid, axes, foam-block
// frame), the home view and the zoom to the imported drawing's extents.
#include "view/view.h"

#include "windows/handles.h"
#include "model/drawing.h"
#include "path/buffer.h"
#include "path/path_state.h"
#include "platform/numtext.h"
#include "settings/elements.h"
#include "settings/settings_state.h"
#include "view/simulation_guard.h"
#include "windows/path_notice.h"

#include <algorithm>
#include <cmath>

namespace view {

using handles::canvas;
using handles::canvasPixmap;
using platform::rgb;

namespace {

// Grid lines closer than this on screen are not drawn; lines this far outside
// the canvas still are (the major pen is three pixels wide).
constexpr double kMinGridPixels = 2;
constexpr long long kGridMargin = 3;

// The block box for the current view.
void compute_block_box() {
    blockFrameLeft = static_cast<int>(model::round_half_up(settings::blockStart * viewScale + viewOriginX));
    blockFrameBottom = kCanvasHeight - static_cast<int>(model::round_half_up(viewOriginY));
    blockFrameRight = static_cast<int>(model::round_half_up(settings::blockLengthX * viewScale + viewOriginX));
    blockFrameTop =
        kCanvasHeight - static_cast<int>(model::round_half_up(settings::blockHeightY * viewScale + viewOriginY));
}

// The frame's rectangle and its label, in the frame pen.
void draw_frame_and_label() {
    platform::set_pen_width(canvasPixmap, 3);
    platform::set_pen_color(canvasPixmap, rgb(0, 128, 128));
    platform::draw_rectangle(canvasPixmap, false, blockFrameLeft, blockFrameBottom, blockFrameRight,
                             blockFrameTop);
    platform::set_pen_pos(canvasPixmap, blockFrameLeft, blockFrameBottom + 10);
    platform::set_font(canvasPixmap, "Anka/coder", 14);
    platform::set_text_color(canvasPixmap, rgb(255, 255, 0));
    platform::draw_text(canvasPixmap,
                        "BLOCK: X" + platform::fmt("%1d", std::trunc(settings::blockLengthX)) + " * Y" +
                            platform::fmt("%1d", std::trunc(settings::blockHeightY)) + " mm");
}

// Grid lines at v = 0, step, 2 * step, ... up to `limit`, one line per value,
// at the pixel offset d = round(v * viewScale) from the block's edge. Only the
// lines whose offset lies within dLo .. dHi (the canvas, with room for the
// wide major pen) are drawn, and none when the lines would come closer than
// two pixels: a repaint costs at most the canvas size, whatever the spacing
// and the block size say. A step of 0 or below draws nothing.
template <typename LineAt>
void grid_lines(double step, double limit, long long dLo, long long dHi, LineAt line_at) {
    if (!(step > 0.0)) return;
    const double pixels = step * viewScale;
    if (!(pixels >= kMinGridPixels) || !std::isfinite(pixels)) return;
    const double first = std::max(0.0, std::ceil((static_cast<double>(dLo) - 1) / pixels));
    const double last = std::floor((static_cast<double>(dHi) + 1) / pixels);
    if (!(first <= last)) return;
    for (long long k = static_cast<long long>(first); k <= static_cast<long long>(last); ++k) {
        const double v = static_cast<double>(k) * step;
        if (!(v <= limit)) break;
        const double d = model::round_half_up(v * viewScale);
        if (d >= static_cast<double>(dLo) && d <= static_cast<double>(dHi)) line_at(static_cast<int>(d));
    }
}

void draw_grid(double step) {
    const int base = kCanvasHeight - static_cast<int>(model::round_half_up(viewOriginY));
    // Rows base - d within the canvas, columns blockFrameLeft + d within it.
    grid_lines(step, settings::blockHeightY, static_cast<long long>(base) - kCanvasHeight - kGridMargin,
               static_cast<long long>(base) + kGridMargin, [&](int d) {
                   platform::draw_line(canvasPixmap, blockFrameLeft, base - d, blockFrameRight, base - d);
               });
    grid_lines(step, settings::blockLengthX - settings::blockStart, -kGridMargin - blockFrameLeft,
               static_cast<long long>(kCanvasWidth) + kGridMargin - blockFrameLeft, [&](int d) {
                   platform::draw_line(canvasPixmap, blockFrameLeft + d, blockFrameBottom, blockFrameLeft + d,
                                       blockFrameTop);
               });
}

}  // namespace

int pixel_col(double x_mm) { return to_pixel(x_mm * viewScale + viewOriginX); }

int pixel_row(double y_mm) { return kCanvasHeight - to_pixel(y_mm * viewScale + viewOriginY); }

void blit_canvas() {
    if (!platform::exists(canvas) || !platform::exists(canvasPixmap)) return;
    platform::copy_pixmap(canvas, 0, 0, canvasPixmap);
}

void request_redraw() {
    redrawFlag = 1;
    if (platform::exists(canvas)) platform::repaint(canvas);
}

void rebuild_path_and_redraw() {
    windows::rebuild_buffer_and_show_notice();
    request_redraw();
}

void prepare_rebuild_path_and_redraw() {
    windows::prepare_and_rebuild_path_showing_notice();
    request_redraw();
}

void Paint(int, int, int, int) {
    if (redrawFlag != 1 || !platform::exists(canvasPixmap)) {
        blit_canvas();
        return;
    }
    platform::set_pen_color(canvasPixmap, canvasBackColor);
    platform::draw_rectangle(canvasPixmap, true, 0, 0, kCanvasWidth, kCanvasHeight);
    draw_background();
    if (path::masterRecordCount > 0 && measureMode != kMeasureSegmentHover)
        draw_toolpath();
    else
        draw_buffer_plain();
    blit_canvas();
    redrawFlag = 0;
}

void draw_block_frame() {
    if (!platform::exists(canvasPixmap)) return;
    compute_block_box();
    draw_frame_and_label();
}

void draw_background() {
    compute_block_box();
    if (settings::gridOn() == 1) {
        if (blockFrameOn == 1) draw_frame_and_label();
        // The major lines keep their own colour even when the frame was just drawn.
        platform::set_pen_width(canvasPixmap, 3);
        platform::set_pen_color(canvasPixmap, gridMajorColor);
        draw_grid(settings::gridMajorSpacing);
        platform::set_pen_color(canvasPixmap, gridMinorColor);
        platform::set_pen_width(canvasPixmap, 1);
        draw_grid(settings::gridSpacing);
        settings::set_element(settings::kElemGridOn, 1);
    } else {
        settings::set_element(settings::kElemGridOn, 0);
    }
    platform::set_pen_width(canvasPixmap, 1);
    const int axisRow = kCanvasHeight - static_cast<int>(model::round_half_up(viewOriginY));
    const int axisCol = static_cast<int>(model::round_half_up(viewOriginX));
    platform::set_pen_color(canvasPixmap, rgb(255, 0, 0));
    platform::draw_line(canvasPixmap, 2, axisRow, 1696, axisRow);
    platform::set_pen_color(canvasPixmap, rgb(0, 255, 0));
    platform::draw_line(canvasPixmap, axisCol, 2, axisCol, 821);
    if (blockFrameOn == 1 && splineMode != kSplineDragging) draw_frame_and_label();
}

void reset_view() {
    viewOriginX = 50;
    viewOriginY = 50;
    viewScale = 0.61;
    request_redraw();
    settings::set_element(settings::kElemViewOriginX, viewOriginX);
    settings::set_element(settings::kElemViewOriginY, viewOriginY);
    settings::set_element(settings::kElemViewScale, viewScale);
    blit_canvas();
}

void onclick_z2b() { reset_view(); }

void zoom_to_box() {
    double W = std::fabs(model::zoomBox[0]) + std::fabs(model::zoomBox[1]);
    double H = std::fabs(model::zoomBox[2]) + std::fabs(model::zoomBox[3]);
    if (W <= H) {
        if (model::zoomBox[2] == 0) model::zoomBox[2] = 1;
        if (model::zoomBox[3] == 0) model::zoomBox[3] = 1;
    } else if (W / 2 <= H) {
        viewScale = static_cast<double>(kCanvasHeight) / H;
        viewScale = viewScale - viewScale * 0.02;
    } else {
        viewScale = static_cast<double>(kCanvasWidth) / W;
        viewScale = viewScale - viewScale * 0.02;
    }
    const double b = std::fabs(model::zoomBox[1]);
    const double d = std::fabs(model::zoomBox[3]);
    viewOriginX = std::floor(b * viewScale + 4);
    viewOriginY = std::floor(d * viewScale + 6);
    request_redraw();
    settings::set_element(settings::kElemViewScale, viewScale);
    settings::set_element(settings::kElemViewOriginX, viewOriginX);
    settings::set_element(settings::kElemViewOriginY, viewOriginY);
}

void reset_view_state() {
    KELVOR_RESET_STATE(KELVOR_VIEW_STATE)
    reset_run_guard();
}

void clear_drawing_area() {
    if (path::clear_path_buffer() && handles::canvas) blit_canvas();
    model::zoomBox = {0, 0, 0, 0};
    request_redraw();
    if (handles::canvas) blit_canvas();
    path::reset_drawing_and_path_state();
}

void clear_drawing_unpainted() {
    path::clear_path_buffer();
    model::zoomBox = {0, 0, 0, 0};
    redrawFlag = 1;
    path::reset_drawing_and_path_state();
}

}  // namespace view
