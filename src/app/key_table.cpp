#include "app/key_table.h"

#include "editor/editor.h"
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
    {platform::VK_F1 + 3, editor::zoom_to_extents_key},  // F4
    {platform::VK_DELETE, editor::on_Click_del_sel},
    {platform::VK_F1 + 1, editor::zoom_in_step},  // F2
    {platform::VK_F1 + 2, editor::zoom_out_step},  // F3
    {platform::VK_ESCAPE, editor::clear_selection_by_esc},
    {platform::VK_F1 + 6, editor::toggle_key_f7},  // F7
    {platform::VK_F1 + 7, editor::on_Click_orthox},  // F8
    {platform::VK_F1 + 8, editor::onclick_snaps},  // F9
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
