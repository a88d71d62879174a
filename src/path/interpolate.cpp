#include "path/interpolate.h"

#include "path/path_state.h"
#include "settings/settings_state.h"

#include <cstdlib>

namespace path {

namespace {

// Per sense (+X, -X, +Y, -Y, +Z, -Z): the axis's distance in this move and the
// steps it has made. The step iterations are derived from these in whole
// numbers, so that no rounding error of a long sum of ratios can skip a step.
std::array<long long, 6> senseDistance{};
std::array<long long, 6> senseSteps{};

long long* axis_position(int sense) {
    switch (sense / 2) {
        case 0: return &settings::machinePosX;
        case 1: return &settings::machinePosY;
        default: return &settings::machinePosZ;
    }
}

double* axis_ratio(int sense) {
    switch (sense / 2) {
        case 0: return &stepRatioX;
        case 1: return &stepRatioY;
        default: return &stepRatioZ;
    }
}

// The iteration of step k (from 1) of an axis with distance d in a move of
// length D: round_half_up(k * D / d), i.e. floor((2kD + d) / 2d), exactly.
long long due_iteration(long long k, long long D, long long d) {
    const __int128 num = static_cast<__int128>(2) * k * D + d;
    return static_cast<long long>(num / (static_cast<__int128>(2) * d));
}

}  // namespace

void prepare_move() {
    stepAccumulators.fill(0);
    senseDistance.fill(0);
    senseSteps.fill(0);
    stepRatioX = stepRatioY = stepRatioZ = 0;

    const long long target[3] = {currentRecord.x_steps, currentRecord.y_steps,
                                 currentRecord.z_steps};
    const long long from[3] = {runPosition[0], runPosition[1], runPosition[2]};
    long long delta[3];
    for (int a = 0; a < 3; ++a) delta[a] = std::llabs(target[a] - from[a]);
    moveDeltaX = delta[0];
    moveDeltaY = delta[1];
    moveDeltaZ = delta[2];

    // The dominant axis (0 X, 1 Y, 2 Z); moveDirection carries it into the move.
    int dom = moveDeltaX <= moveDeltaY ? 1 : 0;  // a tie of X and Y goes to Y
    if (moveDeltaZ > delta[dom]) dom = 2;        // a tie with Z keeps the axis chosen
    const long long D = delta[dom];

    for (int a = 0; a < 3; ++a) {
        if (a == dom || delta[a] <= 0) continue;
        const double ratio = static_cast<double>(D) / static_cast<double>(delta[a]);
        *axis_ratio(2 * a) = ratio;
        const int sense = from[a] < target[a] ? 2 * a : 2 * a + 1;
        stepAccumulators[sense] = ratio;
        senseDistance[sense] = delta[a];
    }
    moveLength = D;

    switch (dom) {
        case 0: moveDirection = from[0] >= target[0] ? kDirMinusX : kDirPlusX; break;
        case 1: moveDirection = from[1] >= target[1] ? kDirMinusY : kDirPlusY; break;
        default: moveDirection = from[2] >= target[2] ? kDirMinusZ : kDirPlusZ; break;
    }
}

void step_axes() {
    for (int s = 0; s < 6; ++s) {
        if (stepAccumulators[s] == 0) continue;
        const long long d = senseDistance[s];
        if (d <= 0 || senseSteps[s] >= d) continue;
        if (due_iteration(senseSteps[s] + 1, moveLength, d) != moveStepIndex) continue;
        *axis_position(s) += s % 2 == 0 ? 1 : -1;
        ++senseSteps[s];
        stepAccumulators[s] += *axis_ratio(s);
    }
}

void interpolate_move() {
    if (moveLength <= 0) return;
    moveStepIndex = 0;
    while (moveStepIndex < moveLength) {
        if (moveDirection == kDirPlusY && onPlusYIteration) onPlusYIteration();
        moveStepIndex += 1;
        switch (moveDirection) {
            case kDirPlusY: settings::machinePosY += 1; break;
            case kDirMinusY: settings::machinePosY -= 1; break;
            case kDirPlusX: settings::machinePosX += 1; break;
            case kDirMinusX: settings::machinePosX -= 1; break;
            case kDirPlusZ: settings::machinePosZ += 1; break;
            case kDirMinusZ: settings::machinePosZ -= 1; break;
            default: break;
        }
        step_axes();
        if (onMoveStep) onMoveStep();
    }
}

void reset_step_tables() {
    senseDistance.fill(0);
    senseSteps.fill(0);
}

}  // namespace path
