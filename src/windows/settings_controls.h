// The settings where the operator sees them: the notices of the file as boxes,
// the record on the controls, and the handlers of the controls that write it.
#pragma once

#include "platform/platform.h"
#include "settings/settings.h"

#include <string>

namespace windows {

// ------------------------------------------------------------ the file
// settings::read_config_file, then its notices as boxes (the missing-file,
// unreadable-file or damaged-file notice, the unusable elements).
void read_config_file_and_show_notices();
// settings::write_config_file, then its box: "Save File Error" or why the
// file was left as it was on failure, the kept damaged file on success.
// True when written.
bool write_config_file_and_show_notice(const std::string& path, const settings::ConfigRecord& record);

// ------------------------------------------------------------ applying
// settings::apply_config, then the record onto the controls. Needs the
// controls of the main and settings windows. The toggle faces, the zoom and
// the cleared drawing area that complete it are app::apply_config_and_redraw's.
void apply_config_and_show();
// Reads the machine-type radio buttons into element 51 and machineType and
// paints the machine-type caption strip.
void show_machine_type();
// Writes curveAngle into curveAngleCombo as its items write it ("0.5", "4").
void show_curve_angle();

// ------------------------------------------------------------ settings window
void onclick_main_cfg();      // SETINGS: opens controllerWindow
// CLOSE: takes the window's settings over and closes it (app's handler then
// repaints the drawing area). A speed or pause field it cannot use keeps its
// element and shows it again; the group caption then reads "ERR" and the
// window stays open.
void take_settings_window_entries();
// Change of curveAngleCombo: a typed angle the curve routines can use takes
// effect at once; while any other text is typed the angle in force when the
// typing began stays. A list choice, or the focus leaving the box, ends the
// entry: a refused text is replaced by the angle in force.
void smothies();
void on_lost_curve_angle(int key, int shift);  // KeyUp of curveAngleCombo: Enter ends the entry

// ------------------------------------------------------------ entry fields
// Checks an entry field (settings::check_number_text) and shows the outcome:
// the field rewritten and the group's caption "UPDATED " for a moment, or the
// caption "ERR" and the field's text selected; with an element, a refused
// field shows the element's value in force again. Returns what the check
// found: accepted with its value, refused, or empty.
settings::NumberEntry check_number_field(platform::Control field, platform::Control group, int element = 0);
// Enter in the grid or foam-block fields: takes the entries over. True when
// the drawing area must be drawn again.
bool take_grid_entries(int key, int shift);
bool take_block_entries(int key, int shift);
void on_lost_snap(int key, int shift);
void but_sna_01();
void but_sna_1();
void but_sna_5();
void but_sna_10();
// Change of the scale precision and mode combo boxes: a text that names one
// of the box's choices takes effect at once; while the operator types any
// other text, the choice in force when the typing began stays.
void on_lost_scale();
void on_lost_scaltyp();
// KeyUp of the two scale combo boxes: Enter ends a typed entry; a text that
// names no choice is refused ("ERR"), and the box shows the choice in force.
void on_enter_scale(int key, int shift);
void on_enter_scaltyp(int key, int shift);
void onTimer_sgTimer(int id);
void onTimer_sclTimer(int id);

// The caption and colour of a group whose entry was refused.
inline const std::string kRefusedCaption = "ERR";
inline constexpr platform::Colour kRefusedBack = platform::rgb(255, 0, 0);
inline const std::string kGridGroupCaption = " GRID / SNAP ";
inline const std::string kBlockGroupCaption = " FOAM BLOCK DIMENSION ";
// The snap field's label on the main window, which tells a refused entry.
inline const std::string kSnapLabelCaption = "ACTUAL SNAP SIZE";
inline constexpr platform::Colour kSnapLabelBack = platform::rgb(255, 255, 130);

}  // namespace windows
