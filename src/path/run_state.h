// The state of the on-screen replay of the cutting path: how far the run has
// read the records, the per-step delay set by the SPEED bar and the stop
// dialog's answer. The run itself, its window and handlers are the view's
// (view/simulation.h).
#pragma once

#include "path/path_state.h"
#include "platform/platform.h"

#include <vector>

namespace path {

// The run state (runRecordIndex .. stopAnswer) is path state
// (path/path_state.h). One count of simDelay lasts kDelayNanosPerCount
// nanoseconds of the clock.
constexpr long long kDelayNanosPerCount = 10;

}  // namespace path
