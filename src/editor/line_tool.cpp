// The line tool: polylines placed point by point with the left button, a
// rubber band with a live label, orthogonal mode, and end-point snapping that
// extends an existing entity, closes a polyline or joins two entities.
//
// The tool keeps entity positions across events (the new entity, the entity
// being extended, the caught entity). The drawing can change under it between
// two clicks (CLEAR BUFFER, an import), so every kept position is checked
// against the drawing as it is now before it is used: a point the tool no
// longer finds where it left it starts a new polyline at the click instead.
#include "windows/handles.h"
#include "editor/editor.h"
#include "editor/tool_support.h"
#include "model/drawing.h"
#include "model/geometry.h"
#include "model/queries.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "settings/elements.h"
#include "settings/settings_state.h"
#include "view/view.h"
#include "windows/path_notice.h"

#include <algorithm>
#include <cmath>

namespace editor {

namespace {

using handles::canvas;
using platform::rgb;

// The rubber band's own colour. In the cursor's grey, exclusive-or drawing
// would cancel the band wherever it runs along the crosshair (every
// horizontal and vertical segment).
constexpr platform::Colour kRubberBandColor = rgb(255, 160, 0);

double snap_size() { return settings::element(settings::kElemSnapSize); }

void show_prompt(const std::string& text) {
    view::promptText = text;
    view::paint_prompt();
}

void show_point_prompt(const char* lead) {
    show_prompt(std::string(lead) + platform::fmt("%1.2f mm ", snap_size()));
}

bool near(const model::PointRow& p, double d) {
    return std::fabs(p.x - mouseX) < d && std::fabs(p.y - mouseY) < d;
}

bool at(const model::PointRow& p, double x, double y) { return p.x == x && p.y == y; }

model::PointRow row(int entity_no, int point_no, double x, double y, int closed) {
    model::PointRow r;
    r.entity_no = entity_no;
    r.point_no = point_no;
    r.x = x;
    r.y = y;
    r.closed_flag = closed;
    r.direction_div10 = 0;
    r.selected = 1;
    return r;
}

void clear_all_marks() { model::clear_marks(); }

// Renumbers the whole drawing through workDrawing without copying it.
void renumber_drawing() {
    model::workDrawing.swap(model::drawing);
    model::renumber_entities();
    model::drawing.swap(model::workDrawing);
    model::workDrawing.clear();
}

void round_rect_around(double x_mm, double y_mm, int half, int radius) {
    const int cx = view::pixel_col(x_mm), cy = view::pixel_row(y_mm);
    platform::draw_round_rect(canvas, false, cx - half, cy - half, cx + half, cy + half,
                              2 * radius, 2 * radius);
}

void line_to_cursor() {
    platform::draw_line(canvas, view::pixel_col(refPointX), view::pixel_row(refPointY),
                        view::pixel_col(view::cursorPrevX), view::pixel_row(view::cursorPrevY));
}

// The entity the tool is drawing (a new one or the one being extended), when
// it still holds the tool's last accepted point where the tool put it.
model::Entity* tool_entity() {
    model::Entity* e = entity_at(lineIsNewEntity == 1 ? model::newEntityNo : lineEntityNo);
    if (!e) return nullptr;
    const bool atStart = lineIsNewEntity == 0 && firstSnapRef.atStart == 1;
    return at(atStart ? e->front() : e->back(), refPointX, refPointY) ? e : nullptr;
}

// Whether the end point caught by the last pointer move is still there.
bool snap_target_present() {
    const model::Entity* b = entity_at(snapTargetEntity);
    return b && at(snapTargetAtEnd == 1 ? b->back() : b->front(), snapTargetX, snapTargetY);
}

void start_new_entity() {
    lineIsNewEntity = 1;
    refPointX = mouseX;
    refPointY = mouseY;
    model::newEntityNo = static_cast<int>(model::drawing.size()) + 1;
    pointCounter = 1;
    model::drawing.push_back({row(model::newEntityNo, 1, refPointX, refPointY, 0)});
}

// Joins the extended entity E with the entity B whose end point was caught.
void join_on_caught_point(int e_pos) {
    const int b_pos = snapTargetEntity;
    model::Entity w = model::drawing[static_cast<std::size_t>(e_pos - 1)];
    if (b_pos != e_pos) {
        const model::Entity& b = model::drawing[static_cast<std::size_t>(b_pos - 1)];
        auto append_reversed = [&] { w.insert(w.end(), b.rbegin(), b.rend()); };
        auto append_forward = [&] { w.insert(w.end(), b.begin(), b.end()); };
        auto append_from_second = [&] { w.insert(w.end(), b.begin() + 1, b.end()); };
        if (firstSnapRef.atStart == 1) {
            std::reverse(w.begin(), w.end());
            if (snapTargetAtEnd == 1)
                append_reversed();
            else
                append_forward();
        } else if (snapTargetAtEnd == 1) {
            if (!at(b.front(), b.back().x, b.back().y)) {
                append_reversed();
            } else {
                const int answer =
                    platform::message_box(kJoinClosedText, kJoinClosedTitle, platform::kStyleYesNo);
                if (answer == platform::IDYES)
                    append_from_second();
                else
                    append_reversed();
            }
        } else {
            append_from_second();
        }
    }
    for (std::size_t i = 0; i < w.size(); ++i) {
        w[i].point_no = static_cast<int>(i) + 1;
        w[i].entity_no = e_pos;
    }
    model::drawing[static_cast<std::size_t>(e_pos - 1)] = std::move(w);
    clear_all_marks();
    if (b_pos != e_pos) model::drawing.erase(model::drawing.begin() + (b_pos - 1));
}

}  // namespace

// ------------------------------------------------------------ arming

void on_Click_but_ip_line() {
    if (warn_if_busy(lineMode != kLineOff)) return;
    end_free_tools();
    view::statusColor = rgb(255, 255, 0);
    view::statusText = " DRAW LINE MODE - RIGHT MOUSE TO END ";
    view::paint_status();
    show_point_prompt("PRESS FIRST POINT - SNAP IS :");
    lineMode = kLineFirstPoint;
    busyFlag = 1;
    lineIsNewEntity = model::newEntityNo = endSnapState = lineEndPointNo = lineEntityNo =
        pointCounter = 0;
    model::push_undo();
    platform::set_focus(canvas);
}

// ------------------------------------------------------------ end-point snaps

void snap_first_point_to_end() {
    if (endSnapState != kEndSnapFree || model::drawing.empty()) return;
    for (std::size_t i = 0; i < model::drawing.size(); ++i) {
        const model::Entity& e = model::drawing[i];
        if (e.empty()) continue;
        for (int atStart : {1, 0}) {
            const model::PointRow& p = atStart ? e.front() : e.back();
            if (!near(p, 8)) continue;
            refPointX = p.x;
            refPointY = p.y;
            lineEntityNo = static_cast<int>(i) + 1;
            lineEndPointNo = p.point_no;
            lineMode = kLineFirstCaught;
            endSnapState = kEndSnapFirstCaught;
            firstSnapRef = {static_cast<int>(i) + 1, atStart};
        }
    }
}

void release_snap_far() {
    if (std::fabs(refPointX - mouseX) > 12 || std::fabs(refPointY - mouseY) > 12) {
        lineMode = kLineFirstPoint;
        endSnapState = kEndSnapFree;
    }
}

void release_snap_near() {
    if (std::fabs(refPointX - mouseX) > 5 || std::fabs(refPointY - mouseY) > 5) endSnapState = kEndSnapFree;
}

void snap_next_point_to_end() {
    for (std::size_t i = 0; i < model::drawing.size(); ++i) {
        const model::Entity& e = model::drawing[i];
        if (e.empty()) continue;
        for (int atEnd : {0, 1}) {
            const model::PointRow& p = atEnd ? e.back() : e.front();
            if (!near(p, 3)) continue;
            snapTargetX = p.x;
            snapTargetY = p.y;
            endSnapState = kEndSnapNextCaught;
            snapTargetEntity = static_cast<int>(i) + 1;
            snapTargetAtEnd = atEnd;
        }
    }
}

void line_snap_tests() {
    if (lineMode == kLineFirstPoint) snap_first_point_to_end();
    if (endSnapState == kEndSnapFirstCaught) release_snap_far();
    if (endSnapState == kEndSnapNextCaught) release_snap_near();
    if (lineMode == kLineNextPoint && endSnapState == kEndSnapFree) snap_next_point_to_end();
}

// ------------------------------------------------------------ rubber band

void line_rubber_band() {
    if (lineMode == kLineNextPoint) {
        platform::set_pen_color(canvas, kRubberBandColor);
        line_to_cursor();
        platform::set_pen_color(canvas, rgb(224, 224, 224));
        round_rect_around(refPointX, refPointY, 5, 4);
    }
    if (lineMode == kLineFirstCaught && settings::osnapEnd() == 1) {
        platform::set_pen_color(canvas, rgb(255, 255, 255));
        line_to_cursor();
        round_rect_around(refPointX, refPointY, 12, 5);
    }
    if (endSnapState == kEndSnapNextCaught && settings::osnapEnd() == 1) {
        platform::set_pen_color(canvas, rgb(255, 255, 0));
        round_rect_around(snapTargetX, snapTargetY, 12, 5);
        round_rect_around(snapTargetX, snapTargetY, 19, 5);
    }
}

void rubber_line(int x, int y) {
    const double dx = refPointX - view::cursorPrevX, dy = refPointY - view::cursorPrevY;
    rubberDist = std::sqrt(dx * dx + dy * dy);
    rubberDX = std::fabs(refPointX - mouseX);
    rubberDY = std::fabs(refPointY - mouseY);
    rubberAngle = model::segment_angle(refPointX, refPointY, view::cursorPrevX, view::cursorPrevY);
    tool::place_label(x, y, tool::kRubberLabel);
    const double whole = model::round_half_up(rubberAngle);
    if (whole == 45 || whole == 315) platform::set_text_color(canvas, rgb(255, 255, 0));
    platform::draw_text(canvas, platform::fmt("Dist:%1.2f Angle:%1.2f", rubberDist, rubberAngle));
    platform::set_pen_pos(canvas, labelPosX, labelPosY - 20);
    if (dx == 0 || dy == 0) platform::set_text_color(canvas, rgb(0, 255, 0));
    platform::draw_text(canvas, platform::fmt("DELTA X:%1.2f Y:%1.2f", std::fabs(dx), std::fabs(dy)));
}

void line_label_and_ortho(int x, int y) {
    rubber_line(x, y);
    if (settings::orthoOn() != 1) return;
    // A snap size of 0 is replaced by 1, as the grid snap does.
    if (settings::element(settings::kElemSnapSize) == 0) settings::set_element(settings::kElemSnapSize, 1);
    const double s = snap_size();
    if (rubberDX >= rubberDY) {
        mouseX = static_cast<double>(model::round_half_up(mouseX / s)) * s;
        mouseY = refPointY;
    } else {
        mouseX = refPointX;
        mouseY = static_cast<double>(model::round_half_up(mouseY / s)) * s;
    }
}

// ------------------------------------------------------------ clicks

void line_first_point() {
    show_point_prompt("PRESS SECOND POINT - SNAP IS :");
    model::Entity* e = endSnapState == kEndSnapFirstCaught ? entity_at(lineEntityNo) : nullptr;
    const bool caught =
        e && at(firstSnapRef.atStart == 1 ? e->front() : e->back(), refPointX, refPointY);
    if (caught) {
        endSnapState = kEndSnapFree;
        lineIsNewEntity = 0;
        if (firstSnapRef.atStart == 1) {
            lineEndPointNo = 0;
            e->insert(e->begin(), row(lineEntityNo, 1, refPointX, refPointY, 0));
        } else {
            e->push_back(row(lineEntityNo, lineEndPointNo + 1, refPointX, refPointY, 0));
        }
    } else {
        // Not caught, or the caught entity is gone: a new polyline at the pointer.
        endSnapState = kEndSnapFree;
        start_new_entity();
    }
    lineMode = kLineNextPoint;
}

void line_next_point() {
    model::Entity* e = tool_entity();
    if (!e) {
        // The polyline is no longer in the drawing: this click starts a new one.
        show_point_prompt("PRESS SECOND POINT - SNAP IS :");
        endSnapState = kEndSnapFree;
        start_new_entity();
        return;
    }
    if (endSnapState == kEndSnapNextCaught && !snap_target_present()) endSnapState = kEndSnapFree;
    const bool caught = endSnapState == kEndSnapNextCaught;
    const double px = caught ? snapTargetX : mouseX;
    const double py = caught ? snapTargetY : mouseY;
    show_point_prompt("PRESS NEXT POINT - SNAP IS :");

    if (lineIsNewEntity == 1) {
        ++pointCounter;
        e->push_back(row(model::newEntityNo, pointCounter, px, py, 1));
        refPointX = mouseX;
        refPointY = mouseY;
        if (caught) {
            lineMode = kLineOff;
            show_prompt(" - ");
            busyFlag = 0;
            endSnapState = kEndSnapFree;
            lineEntityNo = lineEndPointNo = 0;
            selectionActive = 0;
            clear_all_marks();
            view::set_status_idle();
        }
        renumber_drawing();
        tool::refresh_path();
        platform::set_pen_color(canvas, rgb(224, 224, 224));
        return;
    }

    const int e_pos = lineEntityNo;
    model::PointRow r = row(e_pos, lineEndPointNo + 1, px, py, 1);
    refPointX = mouseX;
    refPointY = mouseY;
    if (firstSnapRef.atStart == 1) {
        e->insert(e->begin(), r);
        for (std::size_t i = 0; i < e->size(); ++i) (*e)[i].point_no = static_cast<int>(i) + 1;
    } else {
        e->push_back(r);
    }
    if (caught) {
        join_on_caught_point(e_pos);
        lineMode = kLineOff;
        busyFlag = 0;
        selectionActive = 0;
        endSnapState = kEndSnapFree;
        lineEntityNo = lineEndPointNo = snapTargetEntity = 0;
        view::set_status_idle();
        show_prompt(" - ");
    }
    renumber_drawing();
    model::drop_duplicate_points(model::drawing);
    tool::refresh_path();
    show_prompt(" - ");
}

void line_end() {
    lineMode = kLineOff;
    busyFlag = 0;
    endSnapState = kEndSnapFree;
    view::set_status_idle();
    show_prompt(" - ");
    windows::prepare_and_rebuild_path_showing_notice();
    // The polyline the tool drew into becomes the selection; a selection
    // that would name no entity (nothing drawn, the picked one deleted) is
    // dropped, so no command works on an entity that is not there.
    const int drawn = lineIsNewEntity == 1 ? model::newEntityNo : lineEntityNo;
    if (entity_at(drawn)) selectedIndex = drawn;
    selectionActive = 1;
    model::drop_stale_selection();
}

}  // namespace editor
