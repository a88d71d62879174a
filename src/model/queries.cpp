/*
 * Queries and small updates on the shared drawing and selection state: whether an entity is
 * closed, the selected entity's poly type and bounds, the last edited entity's size, and clearing
 * point marks. selected_entity turns the 1-based selectedIndex into a drawing entry, rejecting
 * out-of-range or empty entities. selection_bounds calls entity_poly_type first, so the selected
 * entity's closed flag and type text are refreshed before its bounds are read.
 */
#include "model/queries.h"

#include "platform/numtext.h"

#include <cmath>

namespace model {

bool is_closed(const Entity& e) {
    if (e.empty()) return false;
    // Coordinates compare exactly, so an entity counts as closed only when its last point repeats
    // the first point's coordinates exactly.
    return e.front().x == e.back().x && e.front().y == e.back().y;
}

namespace {
// The selected entity, or nullptr when the index names none or it is empty.
Entity* selected_entity() {
    const int i = selectedIndex;
    // An index of 0, or any index past the last entity, names nothing.
    if (i < 1 || i > static_cast<int>(drawing.size())) return nullptr;
    Entity& e = drawing[i - 1];
    return e.empty() ? nullptr : &e;
}
}  // namespace

std::optional<platform::Message> entity_poly_type() {
    if (selectionActive <= 0)
        return platform::Message{"ERROR IN POLTYP [shape_ID]", "UNEXPECTED EVENT", platform::kStyleNotice};
    Entity* e = selected_entity();
    if (!e) return std::nullopt;
    if (is_closed(*e)) {
        selectedClosed = 1;
        selectedPolyType = "CLOSED";
        // The closed flag is kept on the entity's first point.
        e->front().closed_flag = 1;
    } else {
        selectedClosed = 0;
        selectedPolyType = "OPEN";
        e->front().closed_flag = 0;
    }
    return std::nullopt;
}

void mark_closed_entities() {
    entityCount = static_cast<int>(drawing.size());
    for (Entity& e : drawing) {
        if (e.empty()) continue;
        e.front().closed_flag = is_closed(e) ? 1 : 0;
    }
}

void selection_bounds() {
    // With no selection or an empty entity these seeds remain, so width and height come out as 0 -
    // 7000 = -7000.
    boundsMinX = 7000;
    boundsMaxX = 0;
    boundsMinY = 7000;
    boundsMaxY = 0;
    cloneEndX = 0;
    if (selectionActive > 0 && selectedIndex > 0) {
        entity_poly_type();  // with a selection it has nothing to tell
        if (const Entity* e = selected_entity()) {
            for (const PointRow& p : *e) {
                if (p.x < boundsMinX) boundsMinX = p.x;
                if (p.x > boundsMaxX) boundsMaxX = p.x;
                if (p.y < boundsMinY) boundsMinY = p.y;
                if (p.y > boundsMaxY) boundsMaxY = p.y;
            }
        }
    }
    boundsHeight = boundsMaxY - boundsMinY;
    objectHeight = boundsHeight;
    boundsWidth = boundsMaxX - boundsMinX;
    objectWidth = boundsWidth;
}

std::string measure_new_size() {
    // With no points the seeds remain, and fabs(0 - 99999) gives a width and height of 99999.
    double minX = 99999, minY = 99999, maxX = 0, maxY = 0;
    newSizeWidth = 0;
    newSizeHeight = 0;
    for (const PointRow& p : lastEditedEntity) {
        if (p.x < minX) minX = p.x;
        if (p.x > maxX) maxX = p.x;
        if (p.y < minY) minY = p.y;
        if (p.y > maxY) maxY = p.y;
    }
    newSizeHeight = std::fabs(maxY - minY);
    newSizeWidth = std::fabs(maxX - minX);
    return " OBJECT NEW SIZE: " + platform::fmt("W:%1.2f  ", newSizeWidth) +
           platform::fmt(" H:%1.2f ", newSizeHeight);
}

void clear_marks() {
    for (Entity& e : drawing)
        for (PointRow& p : e) p.selected = 0;
}

void drop_stale_selection() {
    if (selectedIndex < 1 || selectedIndex > static_cast<int>(drawing.size())) selectionActive = 0;
}

}  // namespace model
