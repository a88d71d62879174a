// Attaching every handler: each area's bindings, FINAL NEST, then the
// start-up timers' handlers and the splash pop-up's mouse handler.
#include "app/wiring.h"

#include "app/handles.h"
#include "app/startup.h"
#include "model/nest.h"
#include "platform/platform.h"

namespace app {

void wire_all() {
    wire_settings();
    wire_view();
    wire_editor();
    wire_output();
    // FINAL NEST belongs to the drawing model, which has no wiring file of its own.
    platform::on_click(handles::finalNestButton, model::onClick_final_update);
    platform::on_mouse(handles::splashPopup, onMouse_lstart);
    platform::on_timer(handles::mainWindow, onTimer_KV_WIN1);
    platform::on_timer(handles::splashPopup, on_Timer_Lstart);
}

}  // namespace app
