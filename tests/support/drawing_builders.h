// Small builders for test drawings: an entity numbered `no` through the given
// points, numbered in order, with every other field at its start value.
#pragma once

#include "model/drawing.h"

#include <vector>

namespace testsupport {

struct XY {
    double x, y;
};

template <class Points>
model::Entity entity(int no, const Points& pts) {
    model::Entity e;
    int k = 0;
    for (const auto& p : pts) {
        model::PointRow r;
        r.entity_no = no;
        r.point_no = ++k;
        r.x = p.x;
        r.y = p.y;
        e.push_back(r);
    }
    return e;
}

inline model::Entity entity(int no, const std::vector<XY>& pts) { return entity<std::vector<XY>>(no, pts); }

}  // namespace testsupport
