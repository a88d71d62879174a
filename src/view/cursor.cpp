// The drawing-area cursor: a grey crosshair, or the join tool's pick box,
// drawn straight on the canvas; the next copy of the back buffer erases it.
#include "view/view.h"

#include "windows/handles.h"

#include <cmath>

namespace view {

using handles::canvas;
using platform::rgb;

void draw_cursor() {
    if (hoverLength == 0 && splineMode != kSplineDragging && platform::exists(canvas)) {
        if (joinMode != kJoinOff) {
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
    cursorPrevX = mouseX;
    cursorPrevY = mouseY;
}

}  // namespace view
