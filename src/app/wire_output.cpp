// SAVE CNC FILE, SAVE DXF, SIMULATE with the run window's close box, and the
// SPEED bar.
#include "windows/handles.h"
#include "app/wiring.h"
#include "view/simulation.h"
#include "platform/platform.h"
#include "windows/output.h"

namespace app {

void wire_output() {
    platform::on_click(handles::makeNcButton, windows::write_nc_program);
    platform::on_click(handles::writeDxfButton, windows::write_dxf_drawing);
    platform::on_click(handles::simulateButton, view::onClick_runer);
    platform::on_close_request(handles::runWindow, view::onClose_runWindow);
    platform::register_scroll(handles::speedBar, view::but_simu_sp);
}

}  // namespace app
