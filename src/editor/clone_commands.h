// The four clone commands and the clone buffer's clearing.
#pragma once

namespace editor {

// Click handlers of CLONE RIGHT, CLONE RIGHT NC, CLONE UP and CLONE UP NC:
// each repeats the selected entity (or the clone buffer's) as many times as
// its Pcs field says. Like the other commands that change the drawing, they
// refuse while another tool is armed.
void onClick_clo_rg();
void onClick_clo_rg_nc();
void onClick_clo_up();
void onClick_clo_up_nc();
// The right button's step: empties a filled clone buffer.
void clear_clone_buffer();

}  // namespace editor
