#include "model/fillet.h"

#include "model/curves.h"
#include "model/geometry.h"

#include <cmath>

namespace model {

namespace {
platform::Message refuse() {
    return {"IT IS NOT POSSIBLE TO CREATE FILLET AT THE GIVEN POSITION", "FAULT ACTION", platform::kStyleError};
}
}  // namespace

std::optional<platform::Message> make_fillet(double& R, double curveStep) {
    const XY B = filletCorner, A = filletPrev, C = filletNext;

    // Vectors pointing into the corner along each segment, and the tangent of
    // half the angle between them.
    const XY u{B.x - A.x, B.y - A.y};
    const XY v{B.x - C.x, B.y - C.y};
    const double a1 = atan2_seq(u.y, u.x);
    const double a2 = atan2_seq(v.y, v.x);
    const double h = (a1 - a2) / 2;
    const double k = magnitude_of(std::tan(h));

    if (R == 0) return refuse();
    if (k == 0) return refuse();

    // Distance from the corner to the tangent points; the arc must end on the
    // shorter segment, so a radius too large for it is lowered.
    double t = R / k;
    const double L1 = hypot(u.x, u.y);
    const double L2 = hypot(v.x, v.y);
    const double m = L1 >= L2 ? L2 : L1;
    if (t > m) {
        t = m;
        R = m * k;
    }

    if (t == 0) return refuse();
    if (L1 == 0) return refuse();
    if (L2 == 0) return refuse();

    const XY T1{B.x - u.x * (t / L1), B.y - u.y * (t / L1)};
    const XY T2{B.x - v.x * (t / L2), B.y - v.y * (t / L2)};

    const XY w{2 * B.x - T1.x - T2.x, 2 * B.y - T1.y - T2.y};
    const double D = std::sqrt(t * t + R * R);
    const double wLen = hypot(w.x, w.y);
    if (D == 0 || wLen == 0) {
        // Checked one after the other, as the refusals are ordered.
        return refuse();
    }

    const XY O{B.x - w.x * (D / wLen), B.y - w.y * (D / wLen)};

    double s = atan2_seq(T1.y - O.y, T1.x - O.x) * (180 / piValue);
    double e = atan2_seq(T2.y - O.y, T2.x - O.x) * (180 / piValue);
    if (s < 0) s += 360;
    if (e < 0) e += 360;
    if (e == 360) e = 0;

    // Clockwise along the shorter way between the two tangent points.
    double start, sweep;
    if (s <= e) {
        const double d = e - s;
        if (d <= 180) {
            start = e;
            sweep = -d;
        } else {
            start = s;
            sweep = -(360 - d);
        }
    } else {
        const double q = s - e;
        if (q <= 180) {
            start = s;
            sweep = -q;
        } else {
            start = e;
            sweep = -(360 - q);
        }
    }

    filletArc = arc_points(O, R, start * radPerDeg, sweep * radPerDeg, curveStep);
    return std::nullopt;
}

}  // namespace model
