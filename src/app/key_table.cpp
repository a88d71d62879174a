#include "app/key_table.h"

#include "editor/key_moves.h"
#include "editor/editor.h"
#include "import/dxf_command.h"
#include "platform/platform.h"
#include "settings/elements.h"
#include "settings/settings_state.h"

namespace app {

namespace {

// The modifiers a row asks for: none (any state), Shift or Ctrl.
constexpr int kAnyMods = 0, kShift = 1, kCtrl = 2;

struct KeyRow {
    int key;   // Windows virtual-key code
    int mods;  // kAnyMods, or the modifier that must be held
    void (*command)();
};

using namespace platform;

// The keyboard moves: Shift steps by the snap size, Ctrl by 10 mm.
double snap_step() { return settings::element(settings::kElemSnapSize); }
constexpr double kCtrlStep = 10;

const KeyRow kKeyTable[] = {
    {VK_F1, kAnyMods, import::on_Click_but_ip_dxf},  // IMPORT DXF
    {VK_F1 + 3, kAnyMods, editor::zoom_to_extents_key},  // F4
    {VK_DELETE, kAnyMods, editor::on_Click_del_sel},
    {VK_F1 + 1, kAnyMods, editor::zoom_in_step},  // F2
    {VK_F1 + 2, kAnyMods, editor::zoom_out_step},  // F3
    {VK_F1 + 4, kAnyMods, editor::sel_com_ent},  // F5
    {VK_ESCAPE, kAnyMods, editor::clear_selection_by_esc},
    {VK_RIGHT, kShift, [] { editor::moveStepX = snap_step(), editor::move_marked_right(); }},
    {VK_LEFT, kShift, [] { editor::moveStepX = snap_step(), editor::move_marked_left(); }},
    {VK_UP, kShift, [] { editor::moveStepY = snap_step(), editor::move_marked_up(); }},
    {VK_DOWN, kShift, [] { editor::moveStepY = snap_step(), editor::move_marked_down(); }},
    {VK_PRIOR, kShift, editor::rotate_sel_step_ccw},  // Page Up
    {VK_NEXT, kShift, editor::rotate_sel_step_cw},    // Page Down
    {VK_RIGHT, kCtrl, [] { editor::moveStepX = kCtrlStep, editor::move_marked_right(); }},
    {VK_LEFT, kCtrl, [] { editor::moveStepX = kCtrlStep, editor::move_marked_left(); }},
    {VK_UP, kCtrl, [] { editor::moveStepY = kCtrlStep, editor::move_marked_up(); }},
    {VK_DOWN, kCtrl, [] { editor::moveStepY = kCtrlStep, editor::move_marked_down(); }},
    {VK_PRIOR, kCtrl, editor::rotate_sel_fine_ccw},
    {VK_NEXT, kCtrl, editor::rotate_sel_fine_cw},
    {VK_F1 + 6, kAnyMods, editor::toggle_key_f7},  // F7
    {VK_F1 + 7, kAnyMods, editor::on_Click_orthox},  // F8
    {VK_F1 + 8, kAnyMods, editor::onclick_snaps},  // F9
};

}  // namespace

void on_key_hook(int message, int wParam, int lParam) {
    // Only key-downs count; a held key runs its command at every repeat, so
    // holding an arrow keeps moving the marked points. lParam is not read.
    (void)lParam;
    if (message != WM_KEYDOWN) return;
    // One key can run more than one row: Shift and Ctrl together run both
    // rows of an arrow or page key, the Shift row first.
    const int mods = modifier_mask();
    for (const KeyRow& row : kKeyTable)
        if (row.key == wParam && (row.mods == kAnyMods || (mods & row.mods) != 0)) row.command();
}

}  // namespace app
