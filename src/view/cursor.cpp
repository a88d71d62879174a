// The drawing-area cursor: a grey crosshair, or the join tool's pick box,
// drawn straight on the canvas; the next copy of the back buffer erases it.
#include "view/view.h"

#include "app/handles.h"
#include "editor/editor_state.h"

#include <cmath>

namespace view {

using handles::canvas;
using platform::rgb;

void draw_cursor() {
    if (editor::hoverLength == 0 && editor::splineMode != 11 && platform::exists(canvas)) {
        if (editor::joinMode != 0) {
            platform::set_pen_color(canvas, rgb(0, 128, 255));
            const int h = static_cast<int>(std::floor(5 * viewScale));
            platform::draw_rectangle(canvas, false, cursorPixelX - h, cursorPixelY - h,
                                     cursorPixelX + h, cursorPixelY + h);
        } else {
            platform::set_pen_color(canvas, rgb(128, 128, 128));
            platform::draw_line(canvas, cursorPixelX, 10, cursorPixelX, 815);
            platform::draw_line(canvas, 10, cursorPixelY, 1690, cursorPixelY);
        }
    }
    cursorPrevX = editor::mouseX;
    cursorPrevY = editor::mouseY;
}

}  // namespace view
