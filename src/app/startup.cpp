// Start-up: six stages before the message loop, then the main window's
// first timer tick, which applies the settings and makes the program idle.
#include "app/startup.h"

#include "app/program_colours.h"
#include "windows/handles.h"
#include "app/main_window.h"
#include "resources/picture_faces.h"
#include "app/settings_handlers.h"
#include "app/settings_window.h"
#include "app/wiring.h"
#include "editor/editor_state.h"
#include "import/import_state.h"
#include "model/drawing.h"
#include "path/buffer.h"
#include "path/interpolate.h"
#include "path/path_state.h"
#include "resources/store.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "profiles/profiles.h"
#include "settings/elements.h"
#include "settings/settings.h"
#include "windows/config_notices.h"
#include "view/view.h"

#include <cmath>
#include <new>
#include <string>

namespace app {
using namespace handles;

void reset_app_state() { KELVOR_RESET_STATE(KELVOR_APP_STATE) }

void reset_program_state() {
    settings::reset_settings_state();
    model::reset_model_state();
    path::reset_path_state();
    view::reset_view_state();
    editor::reset_editor_state();
    resources::reset_resources_state();
    import::reset_import_state();
    reset_app_state();
}

// ------------------------------------------------------------------ stage 1
void startup_settings() {
    reset_program_state();
    importDxfWindow =
        platform::create(platform::Kind::Window, "Import DXF file", 0, 20, 20, 800, 550, 0);
    settings::defaultConfigLine = settings::join_default_config_line();
    model::zoomBox = {0.0, 0.0, 0.0, 0.0};
    path::importFileHandle = 0;

    windows::read_config_file_and_show_notices();

    settings::machinePosX = settings::machinePosY = settings::machinePosZ = 0;
    settings::resolutionX = settings::resolutionY = settings::resolutionZ = 1.0;

    // These come only from this first reading; the first tick writes the
    // settings window's fields but not these values.
    view::viewOriginX = settings::element(settings::kElemViewOriginX);
    view::viewOriginY = settings::element(settings::kElemViewOriginY);
    settings::set_gridOn(settings::whole_number(settings::element(settings::kElemGridOn)));
    settings::gridSpacing = settings::element(settings::kElemGridSpacing);
    settings::gridMajorSpacing = settings::element(settings::kElemGridMajorEvery) * settings::gridSpacing;
    settings::blockStart = settings::element(settings::kElemBlockStart);
    settings::blockLengthX = settings::element(settings::kElemBlockLengthX);
    settings::blockHeightY = settings::element(settings::kElemBlockHeightY);
    settings::blockShow = settings::element(settings::kElemBlockShow);
    view::blockFrameOn = settings::blockShow == 1.0 ? 1 : 0;
}

// ------------------------------------------------------------------ stage 2
void startup_profiles() { profiles::build_stroke_profiles(); }

// ------------------------------------------------------------------ stage 3
void startup_state_and_layout() {
    // The drawing, editor, path and settings defaults are those of their
    // reset functions (run before stage 1); the status strip's colour and
    // the empty prompt are the view's.
    view::promptText.clear();
    view::statusColor = stripColor;

    create_main_window();
    create_controller_window();
    create_calculator_windows();
    platform::set_check(verticalCycleCheck, true);
}

// ------------------------------------------------------------------ stage 4
void startup_pictures() {
    // The store of the built-in pictures, all three sets. The button faces
    // are still painted by picture_face in stage 5.
    resources::build_builtin_images_a();
}

// ------------------------------------------------------------------ stage 5
bool startup_windows() {
    editor::popupOpen = 1;  // the drawing area ignores the mouse until the splash closes

    platform::set_error_report_file("c:\\Kelvor\\error.txt", "KELVOR - unrecoverable internal error: ");
    settings::blockShow = 0;

    if (!screen_check()) return false;

    view::statusText = "INITIALIZING  ... ";
    path::runEnd = 1;
    view::redrawFlag = 1;
    view::viewScale = settings::element(settings::kElemViewScale);
    view::statusColor = stripColor;

    resources::make_button_bitmaps();
    platform::set_window_icon(mainWindow, "kelic.ico");

    create_stage5_windows();
    create_settings_groups();
    create_stage5_controls();
    return true;
}

// ------------------------------------------------------------------ stage 6
void startup_controls() {
    create_stage6_controls();
    create_settings_controls();
    wire_all();
    platform::start_timer(mainWindow, 1, 100);
    platform::start_timer(splashPopup, 1, 500);
    platform::open_window(canvas, 0);
}

bool start_up() {
    startup_settings();
    startup_profiles();
    startup_state_and_layout();
    startup_pictures();
    if (!startup_windows()) return false;
    startup_controls();
    return true;
}

int run_program() {
    // Before the message loop runs no command is there to stop: memory that
    // runs out while the program starts ends it, with a box that says so
    // once what the start held is free again.
    bool started = false;
    try {
        started = start_up();
    } catch (const std::bad_alloc&) {
        try {
            platform::message_box(kNoMemoryToStart, "Error ", platform::kStyleError);
        } catch (const std::bad_alloc&) {
            platform::fatal_error("out of memory at start-up, and no box could say so");
        }
        return 1;
    }
    if (!started) return 1;
    return platform::run_message_loop(mainWindow, 3);
}

// ------------------------------------------------------------ screen check
bool screen_check() {
    int w = 0, h = 0;
    platform::screen_size(w, h);
    if (w >= 1920) return true;
    platform::message_box(
        "KELVOR  can't work in current screen resolution : " + platform::fmt("%d", w) + " x " + platform::fmt("%d", h) +
            "\nPlease change the SCREEN RESOLUTION to 1920 x 1080 [FULL HD] or higher, also "
            "check  DISPLAY SCALE it must be set to 100% ",
        "PROGRAM ABORT", platform::kStyleStop);
    return false;
}

// -------------------------------------------------------------- first tick
void onTimer_KV_WIN1(int) {
    platform::stop_timer(mainWindow, 1);
    view::clear_drawing_area();
    windows::read_config_file_and_show_notices();
    app::apply_config_and_redraw();
    platform::set_pen_mix_mode(canvas, platform::R2_XORPEN);
    view::request_redraw();
    view::redrawFlag = 0;
    platform::draw_rectangle(statusStrip, false, -3, 1, 797, 34);
    view::set_status_idle();
    view::paint_prompt();
    platform::set_font(canvas, "Anka/coder", 12, 0);
    view::reset_view();
}

}  // namespace app
