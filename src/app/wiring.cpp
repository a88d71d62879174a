// Attaching every handler: each area's bindings, FINAL NEST, then the main
// window's own commands, the pop-ups and the start-up timers.
#include "app/wiring.h"

#include "windows/handles.h"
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
    wire_windows();
}

}  // namespace app
