/*
 * Binds the settings window's close button, its grid and foam-block fields and their caption
 * timers, and the main window's settings, snap-size, curve-angle, scale and EXIT controls;
 * wire_all runs it first of all the bindings.
 */
#include "app/exit.h"
#include "app/settings_handlers.h"
#include "windows/handles.h"
#include "app/wiring.h"
#include "windows/entry_fields.h"
#include "windows/settings_window_fields.h"

namespace app {

// The settings window, the main window's snap-size, curve-angle and scale
// controls, the caption timers and EXIT.
void wire_settings() {
    using namespace handles;
    using namespace windows;
    platform::on_click(settingsButton, onclick_main_cfg);
    platform::on_click(settingsCloseButton, app::onClick_cntrl_update);
    // The curve-angle combo answers both a selection change and a key release.
    platform::on_change(curveAngleCombo, smothies);
    platform::on_key_up(curveAngleCombo, on_lost_curve_angle);

    // Both grid fields share one handler, and the three foam-block fields below share another.
    platform::on_key_up(gridSpacingField, app::on_lost_grid);
    platform::on_key_up(gridMajorEveryField, app::on_lost_grid);
    platform::on_key_up(blockStartField, app::on_lost_bloe);
    platform::on_key_up(blockLengthXField, app::on_lost_bloe);
    platform::on_key_up(blockHeightYField, app::on_lost_bloe);
    platform::on_key_up(snapField, on_lost_snap);
    // The grid and foam-block groups share one timer handler.
    platform::on_timer(gridGroup, onTimer_sgTimer);
    platform::on_timer(foamBlockGroup, onTimer_sgTimer);

    platform::on_click(snapSizeButton01, but_sna_01);
    platform::on_click(snapSizeButton1, but_sna_1);
    platform::on_click(snapSizeButton5, but_sna_5);
    platform::on_click(snapSizeButton10, but_sna_10);

    // Each scale combo has a change handler and a key-up handler; the mode combo also has a timer.
    platform::on_change(scalePrecisionCombo, on_lost_scale);
    platform::on_change(scaleModeCombo, on_lost_scaltyp);
    platform::on_key_up(scalePrecisionCombo, on_enter_scale);
    platform::on_key_up(scaleModeCombo, on_enter_scaltyp);
    platform::on_timer(scaleModeCombo, onTimer_sclTimer);

    platform::on_click(exitButton, onClick_go_exit);
}

}  // namespace app
