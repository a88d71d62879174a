#include "app/key_table.h"

#include "import/dxf_command.h"
#include "platform/platform.h"

namespace app {

namespace {

struct KeyRow {
    int key;  // Windows virtual-key code
    void (*command)();
};

const KeyRow kKeyTable[] = {
    {platform::VK_F1, import::on_Click_but_ip_dxf},  // IMPORT DXF
};

// lParam bit 30: the key was already down (an auto-repeat).
constexpr int kRepeatBit = 1 << 30;

}  // namespace

void on_key_hook(int message, int wParam, int lParam) {
    // A held key does not run its command again.
    if (message != platform::WM_KEYDOWN || (lParam & kRepeatBit)) return;
    for (const KeyRow& row : kKeyTable)
        if (row.key == wParam) {
            row.command();
            return;
        }
}

}  // namespace app
