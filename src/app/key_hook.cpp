// The program-wide key hook: it sees every key-down of every window of the
// program, whichever has the focus, before the control takes the key.
#include "app/wiring.h"

#include "editor/editor.h"
#include "platform/platform.h"

namespace app {

namespace {
constexpr int VK_F8 = 119, VK_F9 = 120;
}

// F8 switches orthogonal mode and F9 the grid snap, as their buttons do.
void screen_onEvent(int message, int key, int) {
    if (message != platform::WM_KEYDOWN) return;
    if (key == VK_F8) editor::on_Click_orthox();
    else if (key == VK_F9) editor::onclick_snaps();
}

}  // namespace app
