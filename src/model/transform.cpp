/*
 * Maps point lists through a reflection or a rotation, always working on a copy so the caller's
 * list is left as it was.
 */
#include "model/transform.h"

#include "model/geometry.h"

namespace model {

PointList mirror_points(XY p1, XY p2, const PointList& points) {
    const double dx = p2.x - p1.x;
    const double dy = p2.y - p1.y;
    if (dx == 0 && dy == 0) return points;
    PointList out = points;
    // A vertical or horizontal line reflects one coordinate as 2c - v with no angles involved; the
    // line x = 3 maps x = 5 to 1.
    if (dx == 0) {
        for (XY& p : out) p.x = 2 * p1.x - p.x;
        return out;
    }
    if (dy == 0) {
        for (XY& p : out) p.y = 2 * p1.y - p.y;
        return out;
    }
    const double theta = xy_to_polar({dx, dy}).a;
    for (XY& p : out) {
        const Polar q = xy_to_polar({p.x - p1.x, p.y - p1.y});
        // The point's angle a about p1 becomes 2 * theta - a and its distance is kept. For a
        // 45-degree line, the point (1, 0) from p1 goes to (0, 1).
        const XY image = polar_to_xy({q.r, 2 * theta - q.a});
        p = {p1.x + image.x, p1.y + image.y};
    }
    return out;
}

PointList rotate_points(XY centre, double angle, const PointList& points) {
    PointList out = points;
    for (XY& p : out) {
        const Polar q = xy_to_polar({p.x - centre.x, p.y - centre.y});
        const XY image = polar_to_xy({q.r, q.a + angle});
        p = {centre.x + image.x, centre.y + image.y};
    }
    return out;
}

}  // namespace model
