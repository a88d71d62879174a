// Attaching every handler: each area's bindings, FINAL NEST, then the
// start-up timers' handlers and the splash pop-up's mouse handler.
#include "app/wiring.h"

#include "platform/handles.h"
#include "app/startup.h"
#include "editor/editor.h"
#include "platform/platform.h"

namespace app {

void wire_all() {
    wire_settings();
    wire_view();
    wire_editor();
    wire_output();
    wire_calculators();
    wire_import();
    // FINAL NEST.
    platform::on_click(handles::finalNestButton, editor::onClick_final_update);
    platform::on_mouse(handles::splashPopup, onMouse_lstart);
    platform::on_timer(handles::mainWindow, onTimer_KV_WIN1);
    platform::on_timer(handles::splashPopup, on_Timer_Lstart);
}

}  // namespace app
