#include "path/prepare.h"

#include "model/drawing.h"
#include "model/geometry.h"
#include "settings/settings_state.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace path {

namespace {

// atan(q) in degrees. Drawings repeat their shapes (rows of equal parts, one
// rounded corner drawn again and again), and the steps of a repeated shape
// give the same quotients: results are kept in a small table by the
// quotient's bits, so that a repeat costs no arc tangent and gives the very
// same value.
double atan_degrees(double q) {
    struct Kept {
        uint64_t bits;
        double degrees;
    };
    static std::array<Kept, 1024> kept{};  // bits 0 stand for +0, whose arc tangent is 0
    const uint64_t bits = std::bit_cast<uint64_t>(q);
    Kept& k = kept[(bits * 0x9E3779B97F4A7C15ull) >> 54];
    if (k.bits != bits) k = {bits, std::atan(q) * 180 / model::piValue};
    return k.degrees;
}

// The travel direction U (degrees) into (x, y) from (pathPrevX, pathPrevY),
// given the direction P of the point before, before the corrections that
// follow every point.
double raw_direction(double x, double y, double P, int type) {
    const double px = pathPrevX, py = pathPrevY;
    const double dx = x - px, dy = y - py;
    double U = 0;
    if (dx != 0 && dy != 0) {
        const double a = atan_degrees(dy / dx);
        if (x > px) {
            U = a;
        } else if (y > py) {
            U = P < 0 ? -180 - std::fabs(a) : 180 - std::fabs(a);
        } else {
            U = P <= 0 ? a - 180 : a + 180;
        }
        if (type != 2 && x > px) {
            if (y > py && P <= -180) U = std::fabs(a) - 360;
            if (y < py && P >= 180) U = a + 360;
        }
        return U;
    }
    // Straight along an axis, or the point repeats the one before (the
    // vertical rule then wins).
    if (dy == 0) {
        if (x <= px) U = P < 0 ? -180 : 180;
        else U = type == 2 ? 0 : 360;
    }
    if (dx == 0) {
        if (y > py) U = P < -90 ? -270 : 90;
        else if (P < 0) U = -90;
        else U = pathLastStepRight == 1 ? -90 : 270;
    }
    return U;
}

}  // namespace

void prepare_path() {
    pathPrevX = 1;
    pathPrevY = 1;
    pathPrevDirection = 1;
    ncHeaderLine = kNcHeaderText;

    // Each entity loses its repeats right before its directions are taken,
    // while its rows are at hand: the drawing is gone through once.
    const int type = settings::machineType;
    for (model::Entity& e : model::drawing) {
        model::drop_duplicate_points(e);
        for (model::PointRow& p : e) {
            const double P = pathPrevDirection;
            const double px = pathPrevX;
            double U = raw_direction(p.x, p.y, P, type);
            pathPrevX = p.x;
            pathPrevY = p.y;
            pathLastStepRight = p.x > px ? 1 : 0;
            if (P == 0) {
                if (U == 270) U = -90;
                else if (U == -270) U = 90;
            }
            if (std::fabs(P - U) > 180 && U > 0) U -= 360;
            if (type == 2 && U < -270) U += 360;
            // Division is correctly rounded: a multiple of 10 gives the whole
            // number, anything else the double nearest to U / 10.
            p.direction_div10 = U / 10;
            pathPrevDirection = U;
        }
    }
}

}  // namespace path
