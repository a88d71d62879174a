// Interpolation of one straight move of the simulated machine in whole motor
// steps: the axis with the longest distance steps at every iteration, the other
// two at evenly spread iterations.
#pragma once

#include "path/path_state.h"

namespace path {

// The move in progress and the step hooks are path state (path/path_state.h).

constexpr int kDirPlusY = 328, kDirMinusY = 336, kDirPlusX = 333, kDirMinusX = 331,
              kDirPlusZ = 329, kDirMinusZ = 337;

// Sets up the move from runPosition to currentRecord's x/y/z steps.
void prepare_move();
// Performs the move set up (settings::machinePosX/Y/Z change by one per step).
void interpolate_move();
// Advances the non-dominant axes whose step falls on moveStepIndex.
void step_axes();

// Forgets the distances and steps the last move made in each sense (part of
// reset_path_state).
void reset_step_tables();

}  // namespace path
