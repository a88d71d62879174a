/*
 * Handlers for three main-window buttons: a clear of the drawing area that asks for confirmation
 * first and then updates the prompt and status, minimising the main window, and opening the
 * settings' web help address.
 */
#include "app/commands.h"

#include "windows/handles.h"
#include "platform/platform.h"
#include "settings/settings_state.h"
#include "view/view.h"
#include "view/view_state.h"

namespace app {

namespace {
constexpr int kShowMinimised = 2;
}  // namespace

void onClick_clea_buff() {
    int answer = platform::message_box(" Want's to clear DRAWING AREA ?  ", "CAUTION", platform::kStyleYesNo);
    // Any answer other than YES leaves the drawing area and every buffer as they were.
    if (answer != platform::IDYES) return;
    view::promptText = " DRAWING AREA CLEARED ";
    view::paint_prompt();
    view::clear_drawing_area();
    view::set_status_idle();
}

void min_w() { platform::open_window(handles::mainWindow, kShowMinimised); }

void onclick_web() { platform::shell_open(settings::webHelpAddress); }

}  // namespace app
