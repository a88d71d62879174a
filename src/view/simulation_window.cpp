// The run window with its position marker, the per-step delay, the End key
// and the stop dialog, and the SPEED bar.
#include "windows/handles.h"
#include "model/drawing.h"
#include "path/buffer.h"
#include "path/interpolate.h"
#include "view/simulation.h"
#include "view/simulation_guard.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "settings/settings_state.h"
#include "view/view.h"

#include <cmath>
#include <string>

namespace view {
using namespace path;
namespace {

using platform::rgb;

constexpr int kRunWidth = 1696;
constexpr int kRunHeight = 821;

std::string position_text(double x, double y, double z) {
    return "X : " + platform::fmt("%1.4f", x) + "   Y : " + platform::fmt("%1.4f", y) +
           "   Z : " + platform::fmt("%1.4f", z) + " ";
}

// The path or the program went away under the run (a handler ran while
// events were processed): end the move and the loop of records now.
bool stop_if_interrupted() {
    if (!run_interrupted()) return false;
    moveStepIndex = moveLength;
    runEnd = 0;
    return true;
}

// Breaks the run off at once, as YES in the stop dialog does: the current
// move ends after this step, and the closing Z move follows.
void break_off_now() {
    runEnd = 0;
    moveStepIndex = moveLength;
    statusText = " - IDLE - simulation partialy executed !";
    runBrokenOff = 1;
    paint_status();
    draw_toolpath();
    reset_run_counters();
    note_own_change();
}

}  // namespace

void open_run_window() {
    using model::round_half_up;
    blockFrameLeft =
        static_cast<int>(round_half_up(settings::blockStart * viewScale + viewOriginX));
    blockFrameBottom = kCanvasHeight - static_cast<int>(round_half_up(viewOriginY));
    blockFrameRight =
        static_cast<int>(round_half_up(settings::blockLengthX * viewScale + viewOriginX));
    blockFrameTop = kCanvasHeight - static_cast<int>(round_half_up(
                                    settings::blockHeightY * viewScale + viewOriginY));

    platform::open_window(handles::runWindow, 0);

    // One off-screen copy serves every run; it is cleared as a new one
    // would be (the layer has no way to free a surface).
    if (runCanvas == 0 || !platform::exists(runCanvas)) {
        runCanvas = platform::create(platform::Kind::Pixmap, "", handles::runWindow, 1, 1,
                                     kRunWidth, kRunHeight);
    }
    platform::set_pen_color(runCanvas, rgb(0, 128, 128));
    platform::draw_rectangle(runCanvas, true, 0, 0, kRunWidth, kRunHeight);

    platform::set_pen_color(handles::runWindow, runBackColor);
    platform::draw_rectangle(handles::runWindow, true, 1, 1, kRunWidth, kRunHeight);
}

void sim_step_display() {
    using model::round_half_up;
    // Cut to whole pixels (the origin may hold a fraction); a marker far off
    // the screen is held at kFarPixel.
    const int mx =
        to_pixel(std::trunc(round_half_up(settings::machinePosX * settings::resolutionX * viewScale) + viewOriginX));
    const int my = to_pixel(std::trunc(kCanvasHeight - round_half_up(settings::machinePosY * settings::resolutionY * viewScale) -
                                       viewOriginY));

    // Pending events are processed every few milliseconds of the clock, not
    // at every step; between two rounds nothing else can run.
    pump_pending_events();
    if (stop_if_interrupted()) return;
    // The operator closed the run window: nothing of the run would be seen
    // any more, so it stops as End and YES stop it.
    if (runWindowClosed) {
        runWindowClosed = 0;
        statusColor = rgb(235, 185, 200);
        break_off_now();
        return;
    }

    markerStepCount += 1;
    if (markerStepCount >= 5) {
        platform::draw_rectangle(handles::runWindow, false, mx - 1, my - 1, mx + 1, my + 1);
        platform::draw_rectangle(runCanvas, true, mx - 1, my - 1, mx + 1, my + 1);
        markerStepCount = 0;
    }

    if (simDelay == 1000) simDelay = 100;
    pace_step();

    if (!platform::key_down(platform::VK_END)) return;
    if (handles::canvas) platform::set_focus(handles::canvas);
    job_interrupt_dialog();
    // An End pressed while the question was open was for the box: only a
    // press after the answer, or End still down now, asks again.
    platform::forget_key_press(platform::VK_END);
    // The dialog's own event loop runs other handlers too: a path changed
    // meanwhile is noted before the answer resets the run's counters.
    const bool changed = run_interrupted();
    if (stopAnswer == platform::IDYES) {
        break_off_now();
    } else if (stopAnswer == platform::IDNO) {
        runEnd = 0;
        statusText = " - IDLE - Job partialy executed 2!";
        runBrokenOff = 1;
        paint_status();
    } else {
        statusColor = rgb(255, 0, 0);
        statusText = " ..SIMULATION.. Press 'End' to STOP";
        paint_status();
    }
    if (changed) stop_if_interrupted();
}

void job_interrupt_dialog() {
    statusColor = rgb(224, 224, 224);
    statusText = "     ! ! >> JOB INTERRUPTED << ! !";
    paint_status();
    const std::string current = position_text(settings::machinePosX * settings::resolutionX,
                                              settings::machinePosY * settings::resolutionY,
                                              settings::machinePosZ * settings::resolutionZ);
    const std::string destination = position_text(currentRecord.x_steps * settings::resolutionX,
                                                  currentRecord.y_steps * settings::resolutionY,
                                                  currentRecord.z_steps * settings::resolutionZ);
    const std::string text =
        "'YES'                -> Brake current job immediately\n"
        "'NO'                 -> Break after finishing current G-code line \n"
        "'Cancel or Esc' -> Continue job \n"
        "\n"
        "Current       position   --> " +
        current + "\nDestination position   --> " + destination;
    stopAnswer = platform::message_box(text, "SIMULATION HALTED", platform::kStyleYesNoCancel);
    statusColor = rgb(235, 185, 200);
}

void onClose_runWindow() {
    platform::close_window(handles::runWindow);
    if (runActive) runWindowClosed = 1;
}

void but_simu_sp(platform::Control, int, const std::vector<int>&) {
    simDelay = platform::scroll_pos(handles::speedBar) * 1000;
}

}  // namespace view
