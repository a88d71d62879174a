// The simulation run: SIMULATE, the loop over the cutting-path records and
// the end of a run (finish picture, or the closing Z move after a break-off).
#include "view/simulation.h"

#include "windows/handles.h"
#include "model/drawing.h"
#include "path/buffer.h"
#include "path/interpolate.h"
#include "platform/platform.h"
#include "settings/settings_state.h"
#include "view/simulation_guard.h"
#include "view/view.h"

#include <algorithm>

namespace view {
using namespace path;
namespace {

using platform::rgb;

// Lets the toolkit process pending messages before an iteration towards +Y
// (at most once in the event interval, like every other pump of the run).
void pump_before_plus_y() { pump_pending_events(); }

void closing_z_move() {
    moveLength = 0 - settings::machinePosZ;
    moveDirection = kDirPlusZ;
    stepAccumulators.fill(0);
    interpolate_move();
}

void finish_picture() {
    statusText = "            SIMULATION - FINISHED        ";
    statusColor = rgb(0, 128, 128);
    paint_status();
    reset_run_counters();
    note_own_change();

    const platform::Control rc = runCanvas;
    platform::set_pen_color(rc, rgb(224, 224, 224));
    platform::flood_fill(rc, 1, 1, rgb(0, 0, 0));
    platform::set_font(rc, "Anka/coder", 30);
    platform::set_text_color(rc, rgb(128, 0, 128));
    platform::set_pen_pos(rc, 1200, 10);
    platform::draw_text(rc, "KELVor v.3.03, 2024");
    platform::set_text_color(rc, rgb(0, 128, 0));
    platform::set_pen_pos(rc, 1180, 50);
    platform::set_font(rc, "Anka/coder", 20);
    platform::draw_text(rc, time_stamp());
    platform::set_pen_pos(rc, 1200, 80);
    platform::draw_text(rc, ".NC");
    platform::copy_pixmap(handles::runWindow, 1, 1, rc);
    if (handles::canvas) platform::set_pen_mix_mode(handles::canvas, platform::R2_XORPEN);
}

}  // namespace

void onClick_runer() {
    // A click that reaches us while a run processes pending events would
    // start a second run over the same state inside the first.
    if (runActive) return;
    if (masterRecordCount <= 0) {
        platform::message_box("Empty buffer, load data first", "Info message", platform::kStyleNotice);
        return;
    }
    bool resume = false;
    if (runRecordIndex > 0 && runRecordIndex < masterRecordCount) {
        int answer = platform::message_box(
            "Currently you have unfinished tracing \n\nTo continue same tracing press YES, to "
            "start from begining press NO ",
            " INFO !", platform::kStyleYesNo);
        resume = answer == platform::IDYES;
    }
    // The question's own event loop may have cleared the drawing area.
    if (masterRecordCount <= 0) return;
    if (resume && runRecordIndex < masterRecordCount) {
        // The two records consumed last are run again; a run that had
        // consumed only one starts from the first record.
        runRecordIndex = std::max(0, runRecordIndex - 2);
    } else {
        runRecordIndex = 0;
    }
    masterBytePos = 28LL * runRecordIndex;
    runEnd = masterRecordCount;
    runPosition[0] = settings::machinePosX;
    runPosition[1] = settings::machinePosY;
    runPosition[2] = settings::machinePosZ;
    statusColor = rgb(255, 0, 0);
    statusText = " ..SIMULATION.. Press 'End' to STOP";
    paint_status();
    run_buffer();
}

void run_buffer() {
    runActive = 1;
    runWindowClosed = 0;
    // An End typed before the run (in an entry field, say) does not stop it.
    platform::forget_key_press(platform::VK_END);
    begin_run_guard();
    auto savedStep = onMoveStep;
    auto savedPlusY = onPlusYIteration;
    onMoveStep = sim_step_display;
    onPlusYIteration = pump_before_plus_y;

    open_run_window();
    platform::set_pen_color(handles::runWindow, rgb(0, 0, 0));
    platform::set_pen_color(runCanvas, rgb(0, 0, 0));

    while (runRecordIndex < runEnd) {
        pump_pending_events();
        if (run_interrupted()) break;
        // Never read beyond the records of the buffer as it stands.
        if (runRecordIndex >= masterRecordCount || masterBufferAddr == nullptr) break;
        currentRecord = masterBufferAddr[runRecordIndex];
        runRecordIndex += 1;
        masterBytePos += 28;
        note_own_change();
        prepare_move();
        interpolate_move();
        runPosition[0] = currentRecord.x_steps;
        runPosition[1] = currentRecord.y_steps;
        runPosition[2] = currentRecord.z_steps;
    }

    const RunStop stop = run_stop_reason();
    if (stop == RunStop::MainWindowClosed) {
        // The program is ending: leave at once, draw nothing more.
    } else if (stop == RunStop::BufferChanged) {
        // Another handler rebuilt or cleared the path while we traced it:
        // the run stops where it is and leaves the new path alone. Nothing
        // of it is left to resume: its records belonged to the old path.
        runBrokenOff = 0;
        runRecordIndex = 0;
        masterBytePos = 0;
        statusColor = rgb(235, 185, 200);
        statusText = " - IDLE - simulation partialy executed !";
        paint_status();
    } else if (runBrokenOff == 1) {
        runBrokenOff = 0;
        closing_z_move();
    } else {
        finish_picture();
    }

    onMoveStep = savedStep;
    onPlusYIteration = savedPlusY;
    end_run_guard();
    runActive = 0;
}
}  // namespace view
