// What the run checks after every batch of pending events: whether another
// handler rebuilt or cleared the cutting path under it, or the main window
// was closed; and the pacing of the steps by the clock.
#pragma once

namespace view {

enum class RunStop { None, BufferChanged, MainWindowClosed };

// Takes a snapshot of the buffer and the main window when a run starts.
void begin_run_guard();
void end_run_guard();
// The run itself moved the read position or reset its counters: take the
// snapshot again so that this is not taken for a change by someone else.
void note_own_change();
// True (and stays true for this run) once the buffer has changed under the
// run or the main window has gone.
bool run_interrupted();
RunStop run_stop_reason();
void reset_run_guard();

// Pending events are processed at most once in this many milliseconds of the
// clock: often enough for the eye and for the End key, while the steps in
// between keep their own pace (one round of event processing and screen
// update costs more than a step at the faster speeds).
constexpr long long kEventIntervalMs = 10;
// runEventPump (view/view_state.h) processes the pending events during a run.
// Processes the pending events when the run has not done so yet or
// kEventIntervalMs have passed since it last did. True when it did.
bool pump_pending_events();

// Waits until the clock has caught up with the steps made so far, each step
// lasting simDelay counts of kDelayNanosPerCount.
void pace_step();

}  // namespace view
