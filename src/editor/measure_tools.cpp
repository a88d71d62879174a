// The measuring tools: the distance between two picked points, and the
// segment under the pointer with its length, direction and ends, which a
// click selects (its entity picked, its two end points marked).
#include "editor/measure_tools.h"
#include "editor/editor.h"
#include "editor/tool_support.h"
#include "model/geometry.h"
#include "model/queries.h"
#include "windows/handles.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "view/view.h"

#include <cmath>
#include <cstddef>

namespace editor {

namespace {

using handles::canvas;

const platform::Colour kYellow = platform::rgb(255, 255, 0);

// How near (mm) the pointer must come to a point to pick the segment that
// starts there: less at larger scales, never below 0.3.
double hover_tolerance() {
    // Worked values: scale 1 gives 4 mm and scale 3.5 gives 1.5 mm. Any scale above 4 leaves t
    // under 1, so the tolerance drops straight to 0.3 instead of tapering.
    const double t = 5 - view::viewScale;
    return t < 1 ? 0.3 : t;
}

// Draws a cyan 20-pixel square around the cursor pixel and the segment in a 5-pixel pen. The pen
// width goes back to 1 afterwards, or every later drawing on the canvas would be thick.
void highlight(const model::XY& a, const model::XY& b) {
    const int cx = view::cursorPixelX, cy = view::cursorPixelY;
    platform::set_pen_color(canvas, platform::rgb(0, 255, 255));
    platform::draw_rectangle(canvas, false, cx - 10, cy - 10, cx + 10, cy + 10);
    platform::set_pen_width(canvas, 5);
    platform::draw_line(canvas, view::pixel_col(a.x), view::pixel_row(a.y), view::pixel_col(b.x), view::pixel_row(b.y));
    platform::set_pen_width(canvas, 1);
}

void draw_at(int dy, const std::string& text) {
    platform::set_pen_pos(canvas, labelPosX, labelPosY + dy);
    platform::draw_text(canvas, text);
}

// For p = (12.5, 3) and lead "XY1:", the result is "XY1:12.50 3.00".
std::string two(const char* lead, const model::XY& p) {
    return lead + platform::fmt("%1.2f", p.x) + platform::fmt(" %1.2f", p.y);
}

}  // namespace

void measure2() {
    if (warn_if_busy()) return;
    end_free_tools();
    measureMode = kMeasureFirstPoint;
    tool::show_status(kYellow, "LENGTH MEASUREMENT - LMOUSE SELECT - RMOUSE EXIT  ");
}

// The buffer is drawn plain and copied to the back buffer, so each mouse event, which restores
// that copy first, starts from an unhighlighted picture. Marks are cleared so that only the
// clicked segment's two points end up marked.
void measure() {
    if (tool_busy()) return;
    end_free_tools();
    view::draw_buffer_plain();
    tool::copy_back_buffer();
    measureMode = kMeasureSegmentHover;
    tool::show_status(kYellow, "SEGMENT SELECTION ACTIV - LMOUSE SELECT - RMOUSE EXIT  ");
    model::clear_marks();
}

// ------------------------------------------------------------ distance
void distance_first_click() {
    // The pixel position is the rubber band's fixed end. refPointX/refPointY feed rubber_line's
    // distance and angle.
    firstPointPixel = {view::cursorPixelX, view::cursorPixelY};
    refPointX = mouseX;
    refPointY = mouseY;
    tool::show_status(platform::rgb(128, 128, 128), "DISTANCE MEASUREMENT - PRESS THE SECOND POINT  ");
    measureMode = kMeasureSecondPoint;
}

void distance_rubber_band(int x, int y) {
    // This uses the cursor pixels left by the previous event, because grid_snap_and_cursor updates
    // them only after this line.
    platform::draw_line(canvas, firstPointPixel.x, firstPointPixel.y, view::cursorPixelX, view::cursorPixelY);
    rubber_line(x, y);
    grid_snap_and_cursor(x, y);
    view::draw_cursor();
}

void distance_second_click() {
    measureMode = kMeasureOff;
    // Reports rubberDist as the last pointer move left it; it is not recomputed at the click.
    tool::show_prompt(" DISTANCE: " + platform::fmt("%1.2f mm", rubberDist));
    view::set_status_idle();
}

// ------------------------------------------------------------ segment
void segment_hover() {
    // With hoverLength at 0, segment_readouts and segment_click do nothing unless this move finds
    // a segment.
    hoverLength = 0;
    const double tol = hover_tolerance();
    for (std::size_t e = 0; e < model::drawing.size(); ++e) {
        const model::Entity& ent = model::drawing[e];
        // Only segment start points are tested, so an entity's last point, and any entity with
        // fewer than two points, is never a match.
        for (std::size_t k = 0; k + 1 < ent.size(); ++k) {
            if (std::hypot(ent[k].x - mouseX, ent[k].y - mouseY) >= tol) continue;
            hoverSegment = {static_cast<int>(e) + 1, static_cast<int>(k) + 1};
            hoverStart = {ent[k].x, ent[k].y};
            hoverEnd = {ent[k + 1].x, ent[k + 1].y};
            highlight(hoverStart, hoverEnd);
            hoverLength = std::hypot(hoverStart.x - hoverEnd.x, hoverStart.y - hoverEnd.y);
            // The first segment in drawing order with nonzero length wins.
            if (hoverLength > 0) return;
            break;  // a zero-length segment: the search goes on with the next entity
        }
    }
}

void segment_readouts() {
    platform::set_text_color(canvas, platform::rgb(255, 255, 255));
    rubberAngle = model::segment_angle(hoverStart.x, hoverStart.y, hoverEnd.x, hoverEnd.y);
    draw_at(15, platform::fmt("D:%1.2f", hoverLength) + platform::fmt(" A:%1.2f", rubberAngle));
    draw_at(30, two("XY1:", hoverStart));
    draw_at(45, two("XY2:", hoverEnd));
    // Setting labelDrawn stops pointer_moved from painting the position label over these readouts.
    labelDrawn = 1;
}

void segment_click() {
    if (!(hoverLength > 0)) return;
    model::Entity* e = entity_at(hoverSegment.entity);
    // hoverSegment.point is the 1-based number of the segment's start point. Point 1, for example,
    // marks rows 0 and 1.
    const std::size_t k = static_cast<std::size_t>(hoverSegment.point);
    if (e == nullptr || k < 1 || k >= e->size()) {
        // The drawing changed since the segment was found (a key command).
        hoverLength = 0;
        return;
    }
    (*e)[k - 1].selected = 1;
    (*e)[k].selected = 1;
    selectionActive = 1;
    busyFlag = 0;
    selectedIndex = hoverSegment.entity;
    measureMode = kMeasureOff;
    selectMode = kSelectOff;
    model::selection_bounds();
    if (const auto fault = model::entity_poly_type()) platform::message_box(*fault);
    // The length is kept before hoverLength is reset, so the prompt can still show it.
    const double length = hoverLength;
    hoverLength = 0;
    tool::show_prompt(platform::fmt("SEGMENT: Length:%1.2f", length) + platform::fmt(" Angle:%1.2f", rubberAngle));
    view::set_status_idle();
    tool::refresh_path();
}

// ------------------------------------------------------------ right button
void distance_end() {
    measureMode = kMeasureOff;
    busyFlag = 0;
    view::set_status_idle();
}

void segment_end() {
    measureMode = kMeasureOff;
    hoverLength = 0;
    busyFlag = 0;
    view::set_status_idle();
    // Unlike distance_end, this rebuilds the path and redraws, replacing the plain picture that
    // measure drew.
    view::rebuild_path_and_redraw();
}

void distance_cancel() {
    // Used by the right button before the first point is picked. It resets any hover state, then
    // ends the tool as distance_end does.
    hoverLength = 0;
    distance_end();
}

}  // namespace editor
