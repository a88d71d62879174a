// The join tool: each left click closes an open entity onto itself or joins
// two entities whose ends lie near the click into one.
#include "editor/join_tool.h"
#include "editor/editor_state.h"
#include "editor/tool_support.h"
#include "model/drawing.h"
#include "model/undo_stack.h"
#include "path/buffer.h"
#include "path/prepare.h"
#include "windows/handles.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "view/view.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

namespace editor {

namespace {

using model::Entity;

// A start point is near the click below this distance (mm), an end point
// below the second.
constexpr double kStartNear = 2.5;
constexpr double kEndNear = 10.0;

const platform::Colour kJoinBlue = platform::rgb(0, 128, 255);

// The entities whose start and end points lie near the click: the first and
// the last further one of each (positions from 1, 0 for none).
struct Hits {
    int startHit1 = 0, startHit2 = 0, endHit1 = 0, endHit2 = 0;
    bool any() const { return startHit1 || endHit1; }
};

double distance(const model::PointRow& p, double x, double y) { return std::hypot(p.x - x, p.y - y); }
double distance(const model::PointRow& a, const model::PointRow& b) { return std::hypot(a.x - b.x, a.y - b.y); }

Hits find_hits(double x, double y) {
    Hits h;
    for (std::size_t i = 0; i < model::drawing.size(); ++i) {
        const Entity& e = model::drawing[i];
        if (e.empty()) continue;
        const int pos = static_cast<int>(i) + 1;
        if (distance(e.front(), x, y) < kStartNear) (h.startHit1 == 0 ? h.startHit1 : h.startHit2) = pos;
        if (distance(e.back(), x, y) < kEndNear) (h.endHit1 == 0 ? h.endHit1 : h.endHit2) = pos;
    }
    return h;
}

Entity& at(int position) { return model::drawing[static_cast<std::size_t>(position - 1)]; }

Entity reversed(const Entity& e) {
    Entity r(e.rbegin(), e.rend());
    int k = 0;
    for (auto& p : r) p.point_no = ++k;
    return r;
}

// `joined` takes the place of entity `keep`; entity `drop` goes. The
// selection keeps naming the entity it named, or the joined one when it
// named one of the two.
void replace_and_remove(int keep, int drop, Entity joined) {
    at(keep) = std::move(joined);
    model::delete_entity(drop);
    if (selectedIndex == drop) selectedIndex = keep;
    if (selectedIndex > drop) --selectedIndex;
}

void finish(int a, int b, double gap) {
    tool::refresh_path();
    view::promptText = " OBJECTS " + platform::fmt("%d", a) + " AND " + platform::fmt("%d", b) +
                       " JOINED, INSERTED GAP: " + platform::fmt("%1.2f", gap);
    view::paint_prompt();
}

// Closes entity `pos` by moving its last point onto its first.
void close_entity(int pos) {
    Entity& e = at(pos);
    const double gap = distance(e.front(), e.back());
    model::push_undo();
    if (gap <= 0) {
        platform::message_box("OBJECT ALREADY CLOSED ", "WARNING", platform::kStyleNotice);
        view::set_status_idle();
        return;
    }
    platform::message_box("THERE IS DISTANCE OF: " + platform::fmt("%1.2f mm", gap) +
                              " BETWEEN OBJECT\nLAST POINT WILL BE REALOCATED ",
                          "Warning", platform::kStyleNotice);
    // The box may have let other handlers run: the entity is looked up again.
    if (pos > static_cast<int>(model::drawing.size()) || model::drawing[pos - 1].empty()) return;
    Entity& f = at(pos);
    const int n = static_cast<int>(f.size());
    f.back() = f.front();
    f.back().point_no = n;
    finish(pos, pos, gap);
}

// Two start points: the first entity reversed, then the second.
void join_starts(int s1, int s2) {
    const double gap = distance(at(s1).front(), at(s2).front());
    model::push_undo();
    Entity joined = reversed(at(s1));
    joined.insert(joined.end(), at(s2).begin(), at(s2).end());
    replace_and_remove(s1, s2, std::move(joined));
    finish(s2, s1, gap);
}

// An end and a start: the ending entity, then the starting one (without its
// first point when the two do not meet).
void join_end_to_start(int e, int s) {
    const double gap = distance(at(s).front(), at(e).back());
    model::push_undo();
    Entity joined = at(e);
    const Entity& tail = at(s);
    joined.insert(joined.end(), tail.begin() + (gap != 0 ? 1 : 0), tail.end());
    replace_and_remove(e, s, std::move(joined));
    finish(e, s, gap);
}

// Two end points: the first entity, then the second reversed (without its
// last point when the two do not meet).
void join_ends(int e1, int e2) {
    const double gap = distance(at(e1).back(), at(e2).back());
    model::push_undo();
    Entity joined = at(e1);
    const Entity tail = reversed(at(e2));
    joined.insert(joined.end(), tail.begin() + (gap != 0 ? 1 : 0), tail.end());
    replace_and_remove(e1, e2, std::move(joined));
    finish(e1, e2, gap);
}

}  // namespace

void on_Click_join() {
    if (warn_if_busy()) return;
    end_free_tools();
    busyFlag = 1;
    view::statusColor = kJoinBlue;
    view::statusText = " JOIN MODE - LMOUSE TO JOINING POINT OR RIGHT MOUSE TO END ";
    view::paint_status();
    joinMode = kJoinArmed;
}

void join_label() {
    platform::set_text_color(handles::canvas, kJoinBlue);
    platform::set_pen_pos(handles::canvas, labelPosX, labelPosY + 15);
    platform::draw_text(handles::canvas, "JOIN TWO OBJECT ");
    labelDrawn = 1;
}

// Only the first case that applies is carried out: a join that removes an
// entity leaves the other hits naming entities that may have moved.
void join_click() {
    model::count_entities();
    const Hits h = find_hits(mouseX, mouseY);
    if (!h.any()) {
        view::promptText = "NOTHING FOUND TO JOIN IN SELECTED AREA ";
        view::paint_prompt();
        return;
    }
    if (h.startHit1 == h.endHit1)
        close_entity(h.startHit1);
    else if (h.startHit1 > 0 && h.startHit2 > 0)
        join_starts(h.startHit1, h.startHit2);
    else if (h.startHit1 > 0 && h.endHit1 > 0)
        join_end_to_start(h.endHit1, h.startHit1);
    else if (h.endHit1 > 0 && h.endHit2 > 0)
        join_ends(h.endHit1, h.endHit2);
    else {
        view::promptText = "TOO LONG DISTANCE TO JOIN IN SELECTED AREA ";
        view::paint_prompt();
    }
}

void join_end() {
    joinMode = kJoinOff;
    busyFlag = 0;
    view::set_status_idle();
}

}  // namespace editor
