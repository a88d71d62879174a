// How long one count of the simulation's per-step delay lasts: simDelay
// (path/path_state.h), set by the SPEED bar, counts in these units.
#pragma once

namespace path {

// One count of simDelay lasts kDelayNanosPerCount nanoseconds of the clock.
constexpr long long kDelayNanosPerCount = 10;

}  // namespace path
