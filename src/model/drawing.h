// The drawing: entities of point rows in cutting order, and the program-wide
// lists and counters that the tools, importers and calculators share.
#pragma once

#include <vector>

namespace model {

struct PointRow {
    int entity_no = 0;           // the entity's position in the drawing (1..N)
    int point_no = 0;            // the point's position within its entity (1..n)
    double x = 0.0;              // mm
    double y = 0.0;              // mm, Y up
    int closed_flag = 0;         // read on an entity's first point only
    double direction_div10 = 0;  // travel direction into the point, degrees / 10
    int selected = 0;            // 0 or 1
};

using Entity = std::vector<PointRow>;
using Drawing = std::vector<Entity>;

// The current drawing.
inline Drawing drawing;

}  // namespace model
