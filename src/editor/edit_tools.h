// The join and insert-point tools and the clone commands.
#pragma once

namespace editor {

// ------------------------------------------------------------ join
// Click handler of JOIN: arms the tool until the right button ends it.
void on_Click_join();
// Blocks run by onMouse_Start while the tool is armed.
void join_label();  // pointer move
void join_click();  // left button
void join_end();    // right button

// ------------------------------------------------------------ insert point
// Click handler of INSERT POINT: arms the one-click tool for the selected
// entity.
void on_Click_ins_knot();
// Blocks run by onMouse_Start while the tool is armed.
void insert_point_label();  // pointer move
void insert_point_click();  // left button

// ------------------------------------------------------------ cloning
// Click handlers of CLONE RIGHT, CLONE RIGHT NC, CLONE UP and CLONE UP NC:
// each repeats the selected entity (or the clone buffer's) as many times as
// its Pcs field says. They work whatever tool is armed.
void onClick_clo_rg();
void onClick_clo_rg_nc();
void onClick_clo_up();
void onClick_clo_up_nc();
// The right button's step: empties a filled clone buffer.
void clear_clone_buffer();

}  // namespace editor
