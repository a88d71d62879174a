/*
 * Small numeric routines for the contour geometry. atan2_seq finds the quadrant itself from
 * std::atan, and segment_angle turns its radians into degrees. xy_to_polar does the same quadrant
 * work, but offsets by piShort.
 */
#include "model/geometry.h"

#include <cmath>

namespace model {

double magnitude_of(double x) { return std::fabs(x); }

double sign_of(double x) { return x >= 0 ? 1.0 : -1.0; }

double atan2_seq(double y, double x) {
    if (x > 0) return std::atan(y / x);
    if (x == 0) {
        if (y > 0) return halfPi;
        if (y < 0) return -halfPi;
        return 0.0;
    }
    // x < 0 (or not a number, which stays not a number)
    if (y >= 0) return std::atan(y / x) + piValue;
    return std::atan(y / x) - piValue;
}

XY polar_to_xy(Polar p) { return {p.r * std::cos(p.a), p.r * std::sin(p.a)}; }

Polar xy_to_polar(XY p) {
    Polar out;
    out.r = std::sqrt(p.x * p.x + p.y * p.y);
    if (p.x != 0)
        out.a = std::atan(p.y / p.x);
    else
        out.a = sign_of(p.y) * halfPi;
    if (p.x < 0) {
        if (p.y >= 0)
            out.a = out.a + piShort;
        else
            out.a = out.a - piShort;
    }
    return out;
}

double hypot(double a, double b) { return std::sqrt(a * a + b * b); }

double segment_angle(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double angle = atan2_seq(dy, dx) * (180 / piValue);
    // The test is written as !(angle >= 0) so that a NaN angle also takes this branch, where it
    // stays NaN. A direction of -90 degrees becomes 270.
    if (!(angle >= 0)) angle += 360;
    return angle;
}

}  // namespace model
