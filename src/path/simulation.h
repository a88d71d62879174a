// The state of the on-screen replay of the cutting path: how far the run has
// read the records, the per-step delay set by the SPEED bar and the stop
// dialog's answer. The run itself, its window and handlers are the view's
// (view/simulation.h).
#pragma once

#include "path/path_buffer.h"
#include "platform/platform.h"

#include <vector>

namespace path {

// ---------------------------------------------------------------- run state
// Records the current or last run has consumed; the next record to read is
// record runRecordIndex + 1 (counted from 1). 0: no unfinished run.
inline int runRecordIndex = 0;
// The run consumes records while runRecordIndex < runEnd.
inline int runEnd = 0;
// Where the run takes the machine to be, in motor steps (X, Y, Z).
inline long long runPosition[3] = {0, 0, 0};
// The record being executed.
inline PathRecord currentRecord{};
// 1 once the operator broke the run off in the stop dialog; cleared at the end.
inline int runBrokenOff = 0;
// 1 while a run is in progress (SIMULATE is ignored then).
inline int runActive = 0;

// ------------------------------------------------------ window, speed, stop
// Length of the per-step delay: 5000 at start, SPEED position * 1000 once the
// bar has moved; 1000 is turned into 100 at the next step. One count lasts
// kDelayNanosPerCount nanoseconds of the clock.
inline int simDelay = 5000;
constexpr long long kDelayNanosPerCount = 10;
// Steps since the last marker, 0..4; kept across moves and runs.
inline int markerStepCount = 0;
// The stop dialog's answer: 6 break off now, 7 break off after the record,
// anything else continue.
inline int stopAnswer = 0;
// The off-screen copy of the run window, made anew by every run.
inline platform::Control runCanvas = 0;


// Sets the variables above to their start values.
void reset_simulation_state();

}  // namespace path
