// Interpolation of one straight move of the simulated machine in whole motor
// steps: the axis with the longest distance steps at every iteration, the other
// two at evenly spread iterations.
#pragma once

#include <array>

namespace path {

// The move in progress (steps; directions as the jog key codes below).
inline long long moveDeltaX = 0, moveDeltaY = 0, moveDeltaZ = 0;
inline int dominantAxis = 2;  // 1 X, 2 Y, 3 Z
inline long long moveLength = 0;
inline int moveDirection = 0;
inline long long moveStepIndex = 0;
inline double stepRatioX = 0, stepRatioY = 0, stepRatioZ = 0;
// +X, -X, +Y, -Y, +Z, -Z: the iteration (before rounding) of the axis's next
// step in that sense; 0 = the axis does not step in that sense.
inline std::array<double, 6> stepAccumulators{0, 0, 0, 0, 0, 0};

constexpr int kDirPlusY = 328, kDirMinusY = 336, kDirPlusX = 333, kDirMinusX = 331,
              kDirPlusZ = 329, kDirMinusZ = 337;

// Called after every step (the simulation's display, delay and stop key); it may
// end the move early by setting moveStepIndex to moveLength. Called before every
// iteration of a move towards +Y as well: onPlusYIteration (one pending window
// message). Both unset (nullptr) by default, so a move runs on its own.
inline void (*onMoveStep)() = nullptr;
inline void (*onPlusYIteration)() = nullptr;

// Sets up the move from runPosition to currentRecord's x/y/z steps.
void prepare_move();
// Performs the move set up (settings::machinePosX/Y/Z change by one per step).
void interpolate_move();
// Advances the non-dominant axes whose step falls on moveStepIndex.
void step_axes();

// Start values of the move state (the hooks are left as they are).
void reset_move_state();

}  // namespace path
