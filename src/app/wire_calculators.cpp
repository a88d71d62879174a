// SHEETS CALC and RECTANGLES, and the buttons of their two windows.
#include "app/wiring.h"

#include "editor/calculators.h"
#include "windows/handles.h"
#include "platform/platform.h"

namespace app {

void wire_calculators() {
    using namespace handles;
    platform::on_click(sheetCalcButton, editor::on_Click_but_ip_hpgl);
    platform::on_click(sheetAnalyzeButton, editor::on_Click_but_od_calc);
    platform::on_click(sheetMakeButton, editor::on_Click_but_pl_calc);
    platform::on_click(sheetCloseButton, editor::on_Click_but_zt_calc);
    platform::on_click(rectMakerButton, editor::on_Click_but_cube);
    platform::on_click(rectAnalyzeButton, editor::on_Click_msh_od_calc);
    platform::on_click(rectMakeButton, editor::mesh_write);
    platform::on_click(rectCloseButton, editor::on_Click_msh_zt_calc);
    // A window-manager close of either window is its CLOSE button, so that the
    // rectangle maker's mode cannot outlive its window.
    platform::on_close_request(sheetCalcWindow, editor::on_Click_but_zt_calc);
    platform::on_close_request(rectMakerWindow, editor::on_Click_msh_zt_calc);
}

}  // namespace app
