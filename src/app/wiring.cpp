// Attaching every handler: each area's bindings, then the start-up timers'
// handlers and the splash pop-up's mouse handler.
#include "app/wiring.h"

#include "app/handles.h"
#include "app/startup.h"

namespace app {

void wire_all() {
    wire_settings();
    wire_view();
    wire_editor();
    wire_output();
    platform::on_mouse(handles::splashPopup, onMouse_lstart);
    platform::on_timer(handles::mainWindow, onTimer_KV_WIN1);
    platform::on_timer(handles::splashPopup, on_Timer_Lstart);
}

}  // namespace app
