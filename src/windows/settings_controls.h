// The settings where the operator sees them: the notices of the file as boxes,
// the record on the controls, and the handlers of the controls that write it.
#pragma once

#include "platform/platform.h"
#include "settings/settings.h"

#include <string>

namespace windows {

// ------------------------------------------------------------ the file
// settings::read_config_file, then its notices as boxes (the missing-file,
// damaged-file or incomplete-file notice, the unusable elements).
void read_config_file();
// settings::write_config_file; on failure shows the "Save File Error" box.
// True when written.
bool write_config_file(const std::string& path, const settings::ConfigRecord& record);

// ------------------------------------------------------------ applying
// settings::apply_config, then the record onto the controls. Needs the
// controls of the main and settings windows. The toggle faces, the zoom and
// the cleared drawing area that complete it are app::apply_config's.
void apply_config();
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
void onClick_cntrl_update();
void smothies();              // Change of curveAngleCombo
void on_lost_curve_angle(int key, int shift);  // KeyUp of curveAngleCombo: Enter ends the entry

// ------------------------------------------------------------ entry fields
// Checks an entry field (settings::check_number_text) and shows the outcome:
// the field rewritten and the group's caption "UPDATED " for a moment, or the
// text selected and the caption "ERR". The accepted value, or 0 (refused or
// empty).
double check_number_field(platform::Control field, platform::Control group, int element = 0);
// Enter in the grid or foam-block fields: takes the entries over. True when
// the drawing area must be drawn again.
bool on_lost_grid(int key, int shift);
bool on_lost_bloe(int key, int shift);
void on_lost_snap(int key, int shift);
void but_sna_01();
void but_sna_1();
void but_sna_5();
void but_sna_10();
void on_lost_scale();
void on_lost_scaltyp();
void onTimer_sgTimer(int id);
void onTimer_sclTimer(int id);

inline const std::string kGridGroupCaption = " GRID / SNAP ";
inline const std::string kBlockGroupCaption = " FOAM BLOCK DIMENSION ";
// The snap field's label on the main window, which tells a refused entry.
inline const std::string kSnapLabelCaption = "ACTUAL SNAP SIZE";
inline constexpr platform::Colour kSnapLabelBack = platform::rgb(255, 255, 130);

}  // namespace windows
