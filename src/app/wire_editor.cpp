#include "platform/handles.h"
#include "app/wiring.h"
#include "editor/editor.h"
#include "platform/platform.h"

namespace app {

// The drawing area's mouse, the drawing tools, UNDO and the drawing-aid toggles.
void wire_editor() {
    using namespace handles;
    platform::on_mouse(canvas, editor::onMouse_Start);
    platform::on_click(lineButton, editor::on_Click_but_ip_line);
    platform::on_click(undoButton, editor::onClick_undobuff);
    platform::on_click(snapButton, editor::onclick_snaps);
    platform::on_click(osnapEndButton, editor::onclick_osnap_e_but);
    platform::on_click(orthoButton, editor::on_Click_orthox);
    platform::on_click(gridButton, editor::on_click_gridon);
    platform::on_click(blockShowCheck, editor::on_click_block);
}

}  // namespace app
