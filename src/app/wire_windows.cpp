// The main window's top row, CLEAR BUFFER, the pop-ups and the two start-up
// timers.
#include "app/commands.h"
#include "app/popups.h"
#include "app/startup.h"
#include "app/wiring.h"
#include "windows/handles.h"
#include "platform/platform.h"

namespace app {

void wire_windows() {
    using namespace handles;
    platform::on_click(aboutButton, onClick_kel);
    platform::on_click(helpButton, onClick_leg);
    platform::on_click(webHelpButton, onclick_web);
    platform::on_click(minimizeButton, min_w);
    platform::on_click(clearBufferButton, onClick_clea_buff);
    // Each pop-up has its own mouse handler and paint handler.
    platform::on_mouse(splashPopup, onMouse_lstart);
    platform::on_mouse(keyHelpPopup, onMouse_mstart);
    platform::on_paint(splashPopup, onPaint_splash);
    platform::on_paint(keyHelpPopup, onPaint_keyhelp);
    // startup_controls starts both timers only after wire_all returns, so these handlers are
    // attached before the first tick; onTimer_KV_WIN1 stops timer 1 at once, so that tick does not
    // repeat.
    platform::on_timer(mainWindow, onTimer_KV_WIN1);
    platform::on_timer(splashPopup, on_Timer_Lstart);
}

}  // namespace app
