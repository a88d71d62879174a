// Entry fields of the grid, the foam block and the snap size, the snap-size
// buttons, the two scale combo boxes and the caption timers, and the caption
// and colour a group shows for a refused entry.
#pragma once

#include "platform/platform.h"
#include "settings/settings.h"

#include <string>

namespace windows {

// The background of the settings window's grid group while it shows its own
// caption.
inline constexpr platform::Colour gridGroupColor = platform::rgb(170, 165, 255);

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
