// Moving the view with the mouse: the PAN tool (reference click, preview,
// finishing click, cancel) and the wheel zoom about the pointer.
#include "view/view.h"

#include "windows/handles.h"
#include "platform/numtext.h"
#include "settings/elements.h"
#include "settings/settings_state.h"

#include <cmath>

namespace view {

using handles::canvas;
using platform::rgb;

namespace {
// Puts the status back to idle and clears the prompt to " - ", as both the finishing click and the
// cancel do.
void back_to_idle() {
    set_status_idle();
    promptText = " - ";
    paint_prompt();
}
}  // namespace

void onclick_pan() {
    panMode = kPanReference;
    statusColor = rgb(255, 255, 0);
    statusText = " PAN FUNCTION  - RMOUSE TO CANCEL";
    paint_status();
    promptText = "LMOUSE TO REFERENCE POINT - FROM WHERE TO MOVE";
    paint_prompt();
}

// The pan tool never sets busyFlag, so neither its finishing click nor its
// cancel clears it: a tool armed before PAN keeps its guard.
bool pan_left_click(int x, int y) {
    // Second click: ends the pan and repaints. The view origin has already been moved by
    // pan_preview.
    if (panMode == kPanFollowing) {
        settings::set_element(settings::kElemViewOriginX, x);
        settings::set_element(settings::kElemViewOriginY, y);
        panMode = kPanOff;
        panStartOriginX = 0;
        panStartOriginY = 0;
        request_redraw();
        back_to_idle();
        return true;
    }
    // First click: keeps the reference point and the origin in force now, so that each preview
    // measures from these fixed values.
    if (panMode == kPanReference) {
        panRefX = x;
        panRefY = y;
        panMode = kPanFollowing;
        panStartOriginX = viewOriginX;
        panStartOriginY = viewOriginY;
        return true;
    }
    return false;
}

bool pan_preview(int x, int y) {
    if (panMode != kPanFollowing) return false;
    promptText = "CLICK THE LMOUSE TO FINISH CENTERING THE VIEW";
    paint_prompt();
    blit_canvas();
    draw_cursor();
    const double dx = panRefX - x;
    const double dy = panRefY - y;
    const double d = std::sqrt(dx * dx + dy * dy) / viewScale;
    rubberDist = d;
    labelPosX = x + 8;
    // The distance label sits below the pointer near the top edge, so it stays on the canvas.
    labelPosY = y <= 30 ? y + 10 : y - 20;
    if (platform::exists(canvas)) {
        platform::set_pen_pos(canvas, labelPosX, labelPosY);
        platform::draw_text(canvas, platform::fmt("D:%1.1f", d));
    }
    // The origin follows the pointer's offset from the reference point. Y is added because screen
    // rows grow downward. For example, reference (100,100) and pointer (130,90) give originX =
    // start + 30 and originY = start + 10.
    viewOriginX = panStartOriginX - (panRefX - x);
    viewOriginY = panStartOriginY + (panRefY - y);
    request_redraw();
    return true;
}

// Cancels only while waiting for the reference click. Once following, the right click returns
// false and the pan goes on.
bool pan_right_click() {
    if (panMode != kPanReference) return false;
    panMode = kPanOff;
    back_to_idle();
    return true;
}

bool wheel_zoom(int extra) {
    const double s = viewScale;
    double k = 0;
    const bool zoomIn = extra >= 1;
    if (!zoomIn) {
        if (s <= 0.3) return false;
        if (s < 1) {
            viewScale = s - 0.12;
            k = 8.25;
        } else if (s <= 5) {
            viewScale = s - 0.6;
            k = 1.65;
        } else {
            viewScale = s - 1.2;
            k = 0.825;
        }
        viewOriginX += std::floor(mouseX / k);
        viewOriginY += std::floor(mouseY / k);
    } else {
        if (s >= 200) return false;
        if (s <= 1) {
            viewScale = s + 0.12;
            k = 8.25;
        } else if (s < 5) {
            viewScale = s + 0.6;
            k = 1.65;
        } else {
            viewScale = s + 1.2;
            k = 0.825;
        }
        viewOriginX -= std::floor(mouseX / k);
        viewOriginY -= std::floor(mouseY / k);
    }
    request_redraw();
    // Only the scale is written to the record here; the shifted origin is not.
    settings::set_element(settings::kElemViewScale, viewScale);
    return true;
}

}  // namespace view
