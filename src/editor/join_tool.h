// The join tool.
#pragma once

namespace editor {

// Click handler of JOIN: arms the tool until the right button ends it.
void on_Click_join();
// Blocks run by onMouse_Start while the tool is armed.
void join_label();  // pointer move
void join_click();  // left button
void join_end();    // right button

}  // namespace editor
