// IMPORT DXF, OPEN NC FILE with its viewer's CLOSE, and the program-wide key hook.
#include "app/key_table.h"
#include "app/wiring.h"
#include "import/dxf_command.h"
#include "import/nc_import.h"
#include "windows/handles.h"
#include "platform/platform.h"

namespace app {

void wire_import() {
    platform::on_click(handles::importDxfButton, import::on_Click_but_ip_dxf);
    platform::on_click(handles::openNcButton, import::onClick_but_op_cnc);
    platform::on_click(handles::ncViewerCloseButton, import::onClick_nc_viewer_close);
    platform::on_event(platform::Screen, on_key_hook);
}

}  // namespace app
