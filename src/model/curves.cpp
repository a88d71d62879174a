#include "model/curves.h"

#include "model/geometry.h"

#include <algorithm>
#include <cmath>

namespace model {

namespace {
// Rounds a coordinate as its fixed-point text reads back ("%1.3f", "%1.2f"),
// ties alike however the value was computed.
double rounded(double v, int decimals) { return round_decimals(v, decimals); }
// Counts beyond the capacity are all alike: refused.
constexpr double kCountCap = static_cast<double>(kMaxCurvePoints) + 1;

}  // namespace

long long circle_point_count(double step) {
    // A step of 0 would never reach a full turn; a negative or unreadable one
    // never gets anywhere either. The turn is stepped by adding the step, so
    // a step below the angle's precision never gets there: too many points.
    if (!(step > 0)) return 0;
    if (twoPi + step == twoPi) return static_cast<long long>(kCountCap);
    return static_cast<long long>(std::min(std::floor(twoPi / step) + 1, kCountCap));
}

long long arc_point_count(double sweep, double curveStep) {
    if (!(curveStep > 0) || !std::isfinite(sweep)) return 0;
    const double pieces = std::floor(std::fabs(sweep / curveStep)) + 1;
    return static_cast<long long>(std::min(pieces + 1, kCountCap));
}

std::string curve_run_refusal(long long points) {
    std::string count = points > kMaxCurvePoints ? "more than " + std::to_string(kMaxCurvePoints)
                                                 : std::to_string(points);
    return "CURVE TOO FINE OR TOO LONG\n\nThe curve would need " + count +
           " points; the cutting path holds at most " + std::to_string(kMaxCurvePoints) +
           ".\nIncrease the 'Curve angle' or shorten the curve.";
}

PointList circle_points(XY centre, double radius, double step) {
    PointList out;
    const long long count = circle_point_count(step);
    if (count == 0 || count > kMaxCurvePoints) return out;
    out.reserve(static_cast<size_t>(count) + 1);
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
    const long long count = arc_point_count(sweep, curveStep);
    if (count == 0 || count > kMaxCurvePoints) return out;
    const long long n = count - 1;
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
