#include "model/undo_stack.h"

#include <cstring>

namespace model {

namespace {

// Exact equality, bit for bit on the numbers, so that a shared entity gives
// back precisely what was pushed (a -0.0 is not taken for a 0.0).
bool same_number(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool same_row(const PointRow& a, const PointRow& b) {
    return a.entity_no == b.entity_no && a.point_no == b.point_no && same_number(a.x, b.x) &&
           same_number(a.y, b.y) && a.closed_flag == b.closed_flag &&
           same_number(a.direction_div10, b.direction_div10) && a.selected == b.selected;
}

bool same_entity(const Entity& a, const Entity& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!same_row(a[i], b[i])) return false;
    return true;
}

}  // namespace

void push_undo() {
    const Drawing& d = drawing;
    const Snapshot* prev = undoStack.empty() ? nullptr : &undoStack.back();
    Snapshot s;
    s.reserve(d.size());
    for (std::size_t i = 0; i < d.size(); ++i) {
        if (prev && i < prev->size() && same_entity(*(*prev)[i], d[i]))
            s.push_back((*prev)[i]);
        else
            s.push_back(std::make_shared<const Entity>(d[i]));
    }
    undoStack.push_back(std::move(s));
}

std::size_t undo_depth() { return undoStack.size(); }

void clear_undo() { undoStack.clear(); }

Drawing snapshot_drawing(const Snapshot& s) {
    Drawing d;
    d.reserve(s.size());
    for (const auto& e : s) d.push_back(*e);
    return d;
}

}  // namespace model
