// The program-wide key hook and its table of shortcut keys.
#pragma once

namespace app {

// The hook: runs the command of a key-down found in the key table.
void on_key_hook(int message, int wParam, int lParam);

}  // namespace app
