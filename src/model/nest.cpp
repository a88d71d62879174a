#include "model/nest.h"

#include "model/drawing.h"
#include "model/queries.h"

namespace model {

namespace {

struct Minima {
    bool found = false;
    double x = 0, y = 0;
    std::size_t entityOfMinX = 0;  // position (0-based) of the entity holding the first smallest x
};

// The smallest x and y over all points. The search starts from the first
// point, so it finds the minimum wherever the drawing lies; of equal x the
// first point in entity order, then point order, wins.
Minima find_minima() {
    Minima m;
    for (std::size_t i = 0; i < drawing.size(); ++i) {
        for (const PointRow& p : drawing[i]) {
            if (!m.found) {
                m = {true, p.x, p.y, i};
                continue;
            }
            if (p.x < m.x) {
                m.x = p.x;
                m.entityOfMinX = i;
            }
            if (p.y < m.y) m.y = p.y;
        }
    }
    return m;
}

void shift_all(double dx, double dy) {
    for (Entity& e : drawing)
        for (PointRow& p : e) {
            p.x += dx;
            p.y += dy;
        }
}

}  // namespace

void shift_to_block_start(double blockStart) {
    const Minima m = find_minima();
    if (!m.found) return;
    boundsMinX = m.x;
    boundsMinY = m.y;
    const double s = blockStart + 5;
    shift_all(s - m.x, 5 - m.y);
}

void move_to_start_fields(double xs, double ys) {
    const Minima m = find_minima();
    if (!m.found) return;
    boundsMinX = m.x;
    boundsMinY = m.y;
    shift_all(xs - m.x, ys - m.y);

    // Lead-in: the cut enters the block from its edge at x = 0, level with the
    // start of the leftmost entity.
    Entity& e = drawing[m.entityOfMinX];
    PointRow lead = e.front();
    lead.x = 0;
    e.insert(e.begin(), lead);
    for (std::size_t j = 0; j < e.size(); ++j) e[j].point_no = static_cast<int>(j + 1);
}
}  // namespace model
