#include "model/curves.h"

#include "model/geometry.h"

#include <cmath>

namespace model {

namespace {
// Rounds a coordinate as its fixed-point text reads back ("%1.3f", "%1.2f"),
// ties alike however the value was computed.
double rounded(double v, int decimals) { return round_decimals(v, decimals); }
}  // namespace

PointList circle_points(XY centre, double radius, double step) {
    PointList out;
    // A step of 0 would never reach a full turn; a negative or unreadable one
    // never gets anywhere either.
    if (!(step > 0)) return out;
    double a = 0;
    while (a <= twoPi) {
        XY p = polar_to_xy({radius, a});
        out.push_back({centre.x + p.x, centre.y + p.y});
        a = a + step;
    }
    for (XY& p : out) {
        p.x = rounded(p.x, 3);
        p.y = rounded(p.y, 3);
    }
    return out;
}

PointList arc_points(XY centre, double radius, double start, double sweep, double curveStep) {
    PointList out;
    if (!(curveStep > 0) || !std::isfinite(sweep)) return out;
    const double pieces = std::floor(std::fabs(sweep / curveStep)) + 1;
    if (!std::isfinite(pieces)) return out;
    const long long n = static_cast<long long>(pieces);
    const double step = sweep / static_cast<double>(n);
    out.reserve(static_cast<size_t>(n) + 1);
    double a = start;
    for (long long i = 0; i <= n; ++i) {
        XY p = polar_to_xy({radius, a});
        out.push_back({centre.x + p.x, centre.y + p.y});
        a = a + step;
    }
    for (XY& p : out) {
        p.x = rounded(p.x, 2);
        p.y = rounded(p.y, 2);
    }
    return out;
}

}  // namespace model
