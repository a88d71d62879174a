#include "view/simulation_guard.h"

#include "windows/handles.h"
#include "path/path_state.h"
#include "path/run_delay.h"
#include "platform/platform.h"
#include "view/view_state.h"

namespace view {
using namespace path;
namespace {

// The buffer as the run last left it. Every rebuild and clear moves
// bufferGeneration on, so a path replaced under the run is seen even when it
// has the same length.
const PathRecord* seenAddr = nullptr;
int seenCount = 0;
long long seenBytePos = 0;
int seenIndex = 0;
unsigned long long seenGeneration = 0;
bool mainWasVisible = false;
RunStop stopReason = RunStop::None;

// Pacing: the clock at the start of the run and the time the steps so far
// are due to have taken.
long long clockStartMs = 0;
long long dueNanos = 0;
// Behind by more than this (a dialog was open, the machine was busy): the
// lost time is forgotten rather than made up by racing ahead.
constexpr long long kMaxBacklogNanos = 100'000'000;

// When the run last processed pending events; none yet when not set.
bool pumpedYet = false;
long long lastPumpMs = 0;

bool main_window_gone() {
    if (!mainWasVisible) return false;
    return !platform::exists(handles::mainWindow) || !platform::is_visible(handles::mainWindow);
}

}  // namespace

void note_own_change() {
    seenAddr = masterBufferAddr;
    seenCount = masterRecordCount;
    seenBytePos = masterBytePos;
    seenIndex = runRecordIndex;
    seenGeneration = bufferGeneration;
}

void begin_run_guard() {
    note_own_change();
    stopReason = RunStop::None;
    mainWasVisible = handles::mainWindow != 0 && platform::exists(handles::mainWindow) &&
                     platform::is_visible(handles::mainWindow);
    clockStartMs = platform::clock_ms();
    dueNanos = 0;
    pumpedYet = false;
}

void end_run_guard() { mainWasVisible = false; }

bool run_interrupted() {
    if (stopReason != RunStop::None) return true;
    if (main_window_gone()) {
        stopReason = RunStop::MainWindowClosed;
    } else if (masterBufferAddr != seenAddr || masterRecordCount != seenCount ||
               masterBytePos != seenBytePos || runRecordIndex != seenIndex || bufferGeneration != seenGeneration) {
        stopReason = RunStop::BufferChanged;
    }
    return stopReason != RunStop::None;
}

RunStop run_stop_reason() { return stopReason; }

void reset_run_guard() {
    seenAddr = nullptr;
    seenCount = 0;
    seenBytePos = 0;
    seenIndex = 0;
    seenGeneration = 0;
    mainWasVisible = false;
    stopReason = RunStop::None;
    clockStartMs = 0;
    dueNanos = 0;
    pumpedYet = false;
    lastPumpMs = 0;
}

bool pump_pending_events() {
    const long long now = platform::clock_ms();
    if (pumpedYet && now - lastPumpMs < kEventIntervalMs) return false;
    pumpedYet = true;
    if (runEventPump) runEventPump();
    // Counted from the end of the round, so that slow event processing
    // cannot take up more than its share of the run.
    lastPumpMs = platform::clock_ms();
    return true;
}

void pace_step() {
    dueNanos += static_cast<long long>(simDelay) * kDelayNanosPerCount;
    const long long elapsed = (platform::clock_ms() - clockStartMs) * 1'000'000;
    const long long ahead = dueNanos - elapsed;
    if (ahead >= 1'000'000) {
        platform::sleep_ms(static_cast<int>(ahead / 1'000'000));
    } else if (ahead < -kMaxBacklogNanos) {
        dueNanos = elapsed;
    }
}

}  // namespace view
