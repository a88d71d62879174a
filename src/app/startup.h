// Start-up: the stages that run once before the message loop, and the main
// window's first timer tick that brings the program into its idle state.
#pragma once

#include "platform/state_list.h"

namespace app {

// Program-wide values of start-up itself.
#define KELVOR_APP_STATE(X)          \
    X(bool, splashPicturePut, false) /* the splash is in its pixmap */ \
    X(bool, keyHelpPicturePut, false) /* the key help is in its pixmap */

KELVOR_DECLARE_STATE(KELVOR_APP_STATE)

// Start values of the list above.
void reset_app_state();
// Every subsystem's variables to their start values (stage 1 starts with it;
// tests call it between cases). The control handles are handles::reset_handles'.
void reset_program_state();

// Stage 1: settings and constants (reads the configuration file).
void startup_settings();
// Stage 2: the predefined groove profiles.
void startup_profiles();
// Stage 3: state defaults, mainWindow and its first windows and groups.
void startup_state_and_layout();
// Stage 4: the built-in pictures.
void startup_pictures();
// Stage 5: windows and bitmaps. Runs the screen check; false when the
// screen is too narrow (the abort box has been shown and nothing else made).
bool startup_windows();
// Stage 6 without the message loop: the remaining controls, the handler
// wiring, the two start-up timers and the drawing area opened.
void startup_controls();

// Stages 1 to 6 up to (not into) the message loop; false when the screen
// check failed. Tests run this, the program's entry runs run_program.
bool start_up();
// The whole process after platform::init: 0 after the loop ended, 1 when
// the screen check failed or memory ran out before the loop ran (the box
// kNoMemoryToStart has said so; no file was changed).
int run_program();
inline constexpr const char* kNoMemoryToStart =
    "Not enough memory to start the program.\n\nThe program ends; no file was changed.";

// The screen check: true when the desktop is at least 1920 pixels wide;
// otherwise shows the "PROGRAM ABORT" box and returns false.
bool screen_check();

// Timer handler of mainWindow: the first tick.
void onTimer_KV_WIN1(int id);

}  // namespace app
