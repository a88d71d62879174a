#include "model/drawing.h"

#include <cmath>
#include <utility>

namespace model {

void renumber_entities() {
    int i = 0;
    for (Entity& e : workDrawing) {
        ++i;
        int j = 0;
        for (PointRow& p : e) {
            p.entity_no = i;
            p.point_no = ++j;
        }
    }
}

void drop_duplicate_points(Entity& e) {
    const std::size_t n = e.size();
    // The run up to the first repeat or misnumbered point stays as it is
    // and is only read: most entities have neither.
    std::size_t i = 0;
    while (i < n && e[i].point_no == static_cast<int>(i + 1) &&
           (i == 0 || e[i].x != e[i - 1].x || e[i].y != e[i - 1].y))
        ++i;
    if (i == n) return;
    std::size_t kept = i;
    double prevX = i > 0 ? e[i - 1].x : 0, prevY = i > 0 ? e[i - 1].y : 0;
    for (; i < n; ++i) {
        const double x = e[i].x, y = e[i].y;
        if (i == 0 || x != prevX || y != prevY) {
            // Rows move only once a point has been dropped before them.
            if (kept != i) e[kept] = e[i];
            e[kept].point_no = static_cast<int>(kept + 1);
            ++kept;
        }
        prevX = x;
        prevY = y;
    }
    e.resize(kept);
}

void drop_duplicate_points(Drawing& d) {
    for (Entity& e : d) drop_duplicate_points(e);
}

void delete_entity(int n) {
    const int N = static_cast<int>(drawing.size());
    if (N == 0) return;
    if (N == 1) {
        drawing.clear();
        return;
    }
    // A position outside the drawing would lose nothing if we refused it, but
    // everything if we guessed: leave the drawing alone.
    if (n < 1 || n > N) return;
    workDrawing.clear();
    workDrawing.reserve(N - 1);
    for (int i = 1; i <= N; ++i) {
        if (i != n) workDrawing.push_back(std::move(drawing[i - 1]));
    }
    renumber_entities();
    drawing = std::move(workDrawing);
    workDrawing.clear();
}

void count_entities() {
    entityCount = static_cast<int>(drawing.size());
    lastEntityIndex = entityCount > 0 ? entityCount : 0;
}

void reset_drawing_state() {
    undoStack.clear();
    objectWidth = 0;
    objectHeight = 0;
    cloneBuffer.clear();
    drawing.clear();
    newEntityNo = 0;
    importPieces = {};
    forget_selection();
}

void replace_drawing(Drawing&& d) {
    drawing = std::move(d);
    forget_selection();
}

void forget_selection() {
    selectionActive = 0;
    selectedClosed = 0;
}

void reset_model_state() { KELVOR_RESET_STATE(KELVOR_MODEL_STATE) }

}  // namespace model
