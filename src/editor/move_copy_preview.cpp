// The ghosts of MOVE and COPY while they wait for the destination click: one
// entity of the cutting-path buffer drawn straight onto canvas, its marked
// points displaced by the current displacement and its other points in
// place. The next mouse event's copy of the back buffer erases it.
#include "editor/editor.h"
#include "path/buffer.h"
#include "windows/handles.h"
#include "platform/platform.h"
#include "settings/settings_state.h"
#include "view/view.h"

namespace editor {

namespace {

using handles::canvas;
using platform::rgb;

struct Px {
    int col = 0;
    int row = 0;
};

// Where a record is shown: displaced when it is marked.
Px position(const path::PathRecord& r) {
    double x = r.x_steps * settings::resolutionX;
    double y = r.y_steps * settings::resolutionY;
    if (r.flag == 1) {
        x = moveDirX == 1 ? x + moveStepX : x - moveStepX;
        y = moveDirY == 1 ? y + moveStepY : y - moveStepY;
    }
    return {view::pixel_col(x), view::pixel_row(y)};
}

void line(Px a, Px b) { platform::draw_line(canvas, a.col, a.row, b.col, b.row); }

}  // namespace

void preview_move() {
    if (path::masterBufferAddr == nullptr) return;
    platform::set_pen_color(canvas, rgb(224, 224, 224));
    Px prev;
    bool havePrev = false;
    for (int i = 0; i < path::masterDrawCount; ++i) {
        const path::PathRecord& r = path::masterBufferAddr[i];
        if (r.entity_no != selectedIndex) continue;
        const Px here = position(r);
        if (r.point_no > 1 && havePrev) line(prev, here);
        prev = here;
        havePrev = true;
    }
}

// Unmarked segments black, segments into a marked point yellow; the segment
// into the first marked point met is left out.
void preview_copy() {
    if (path::masterBufferAddr == nullptr) return;
    platform::set_pen_color(canvas, rgb(0, 0, 255));
    bool metMarked = false;
    Px prev;
    bool havePrev = false;
    for (int i = 0; i < path::masterDrawCount; ++i) {
        const path::PathRecord& r = path::masterBufferAddr[i];
        if (r.entity_no != copySourceIndex) continue;
        const Px here = position(r);
        if (r.flag != 1) {
            if (r.point_no > 1 && havePrev) {
                platform::set_pen_color(canvas, rgb(0, 0, 0));
                line(prev, here);
            }
        } else if (r.point_no > 1 && metMarked && havePrev) {
            platform::set_pen_color(canvas, rgb(255, 255, 0));
            line(prev, here);
        } else {
            metMarked = true;
        }
        prev = here;
        havePrev = true;
    }
}

}  // namespace editor
