// Angle constants and small numeric routines shared by the contour geometry
// and the editor's rubber bands and read-outs. Angles are radians unless a
// routine says degrees.
#pragma once

#include "model/drawing.h"

#include <cmath>
#include <numbers>

namespace model {

// Two values of pi are kept apart on purpose:
//  piValue  - the double nearest to pi: atan2_seq, segment_angle, twoPi,
//             radPerDeg and the curve step;
//  piShort  - the ten-decimal 3.1415926536: xy_to_polar (and through it
//             mirroring and rotating) and the arc tools' degree conversion.
inline constexpr double piValue = std::numbers::pi;
inline constexpr double piShort = 3.1415926536;
inline constexpr double halfPi = 1.5707963267948966;    // atan2_seq, xy_to_polar
inline constexpr double twoPi = piValue + piValue;      // the circle generator, bulges
inline constexpr double radPerDeg = (1.0 / 180.0) * piValue;  // the fillet

// A polar pair: radius and angle (radians).
struct Polar {
    double r = 0.0;
    double a = 0.0;
};

// |x|.
double magnitude_of(double x);
// 1 when x >= 0, else -1 (so sign_of(0) == 1).
double sign_of(double x);
// Angle of the vector (x, y) in (-pi, pi]; note the argument order y, x.
// atan2_seq(0, 0) == 0, atan2_seq(0, -1) == piValue.
double atan2_seq(double y, double x);
// {r cos a, r sin a}.
XY polar_to_xy(Polar p);
// {sqrt(x*x + y*y), angle}; the angle of a vector with negative x is offset
// by piShort, and (0, 0) gets +halfPi.
Polar xy_to_polar(XY p);
// sqrt(a*a + b*b).
double hypot(double a, double b);
// v rounded to `decimals` places (0 to 6), as its "%1.<decimals>f" text reads
// back, except that a value within floating-point noise of a half step goes
// away from zero: a tie such as 0.125 rounds alike however it was computed.
// Inline: importers round every coordinate they read or compute.
inline double round_decimals(double v, int decimals) {
    static constexpr double kScale[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    if (decimals < 0 || decimals > 6) return v;
    const double scale = kScale[decimals];
    const double t = v * scale;
    // Beyond 2^52 steps there is nothing left to round.
    if (!std::isfinite(t) || std::fabs(t) >= 4503599627370496.0) return v;
    const double a = std::fabs(t);
    const double whole = std::floor(a);
    // The noise of a computed coordinate: a few units in the last place.
    const double noise = 1e-6 + a * 1e-12;
    // a - whole is exact below 2^52, so the second test rounds half away
    // from zero as std::round does, without the library call. The tests are
    // added up rather than branched on: whether a coordinate rounds up is as
    // good as random, and a branch would guess it wrong half of the time.
    const double frac = a - whole;
    const bool up = (std::fabs(frac - 0.5) <= noise) | (frac >= 0.5);
    const double r = whole + static_cast<double>(up);
    return (t < 0 ? -r : r) / scale;
}
// Direction from (x1, y1) to (x2, y2) in degrees, counter-clockwise from +X,
// in [0, 360]; 360 only for a hair below the +X axis; no direction gives 0.
double segment_angle(double x1, double y1, double x2, double y2);

}  // namespace model
