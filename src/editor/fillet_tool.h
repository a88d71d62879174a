// The fillet tool, whose blocks are run by onMouse_Start.
#pragma once

namespace editor {

// Click handler of FILLET: arms the tool for the selected entity.
void on_but_filleter();
void fillet_label();  // pointer move, kFilletArmed: the radius label
// Left button, kFilletArmed: rounds the corner nearest the pointer; false
// when the corner was refused (the click's handling ends there).
bool fillet_click();
void fillet_end();    // right button, kFilletArmed

}  // namespace editor
