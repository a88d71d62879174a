// The on-screen replay of the cutting path: the SIMULATE button, the run loop,
// the run window with its position marker, the per-step delay set by the SPEED
// bar, and the stop dialog behind the End key. The run's state is the path's
// (path/path_state.h) but for the run window's copy and the event pump
// (view/view_state.h).
#pragma once

#include "path/path_state.h"
#include "platform/platform.h"

#include <vector>

namespace view {

// Click handler of SIMULATE.
void onClick_runer();
// The run loop (called by onClick_runer).
void run_buffer();
// Opens the run window and makes a fresh runCanvas.
void open_run_window();
// After every step of a move: marker, pending events, delay, End key.
void sim_step_display();
// The stop dialog; leaves its answer in stopAnswer.
void job_interrupt_dialog();
// Close request of the run window (its close box): the window is hidden, and
// a run in progress stops at its next step as End and YES stop it.
void onClose_runWindow();
// Scroll handler of the SPEED bar.
void but_simu_sp(platform::Control c, int kind, const std::vector<int>& values);

}  // namespace view
