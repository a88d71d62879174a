// The insert-point tool.
#pragma once

namespace editor {

// Click handler of INSERT POINT: arms the one-click tool for the selected
// entity.
void on_Click_ins_knot();
// Blocks run by onMouse_Start while the tool is armed.
void insert_point_label();  // pointer move
void insert_point_click();  // left button

}  // namespace editor
