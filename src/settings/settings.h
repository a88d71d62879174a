// The settings record's file, applying the record to the program, and the
// handlers of the controls that write the record.
#pragma once

#include "platform/platform.h"
#include "settings/settings_state.h"

#include <string>
#include <string_view>
#include <vector>

namespace settings {

// ------------------------------------------------------------ the file
// What parse_config_line found.
enum class LineStatus {
    Ok,       // at least one "@"-terminated token converted, or there was none
    Damaged,  // not one token converted: this is no settings line
};

// Parses a configuration line into `record` (emptied first): one number per
// "@"-terminated token; "$" ends the line. A token that does not convert
// (empty, a sign alone, no digit at its start, longer than 14 characters)
// gives NaN in its place, which the reader replaces by the element's default.
LineStatus parse_config_line(std::string_view line, ConfigRecord& record);

// The file form of a record: every element "%1.4f" followed by "@", no line end.
std::string format_config_line(const ConfigRecord& record);

// Whether a value survives the file: finite and its "%1.4f" text no longer
// than the 14 characters the reader accepts.
bool fits_config_file(double value);

// What the reader had to tell the operator about a file's text.
enum class ConfigNotice {
    None,     // every element read
    Damaged,  // the line was damaged: the record is the default record
    Short,    // fewer than 92 elements: the missing ones are the defaults'
};
// An element the reader found unusable, with the value the file held.
struct ReplacedElement {
    int element;
    double value;
};
// Reads a configuration file's text (its first line; CR LF, LF or CR end it)
// into `record`, which always ends up with at least 92 elements. Every value
// is read as the file form writes it back (four decimals). An element
// that is not usable (see usable_element) takes its default and is listed in
// `replaced` when given.
ConfigNotice read_config_text(std::string_view contents, ConfigRecord& record,
                              std::vector<ReplacedElement>* replaced = nullptr);

// Whether element k (1-based) can hold v: it survives the file, and the
// elements the view and the curve routines read lie within what they can
// work with (grid spacing, major lines, block start and size, zoom, curve
// angle); the cutting speeds are at least 1 mm/min and the pause at least 0;
// the machine type and the scale precision and mode are one of their values.
bool usable_element(int element, double v);
// Gives every unusable element of the record its default (0 beyond the
// default record) and lists what it replaced.
std::vector<ReplacedElement> replace_unusable(ConfigRecord& record);
// The start-up notice that names the replaced elements.
std::string unusable_settings_text(const std::vector<ReplacedElement>& replaced);

// Sets configPath, reads the file's first line (or defaultConfigLine when the
// file cannot be read) into configRecord, and shows the missing-file,
// damaged-file or incomplete-file notice. configRecord always ends up with at
// least 92 elements.
void read_config_file();

// Writes `record` to the file at `path` (replacing it whole); on failure shows
// the "Save File Error" box and leaves the old file. True when written.
bool write_config_file(const std::string& path, const ConfigRecord& record);

// ------------------------------------------------------------ applying
// Copies configRecord into the working values and onto the controls, then
// derive_machine_params. Needs the controls of the main and settings windows.
// The toggle faces, the zoom and the cleared drawing area that complete it are
// app::apply_config's.
void apply_config();
// The working copies of the speed, interpolation and pause elements (all
// but pauseEnabled, which each caller takes from its own source).
void take_cutting_elements();
// Axis resolutions 0.025.
void derive_machine_params();
// Reads the machine-type radio buttons into element 51 and machineType and
// paints the machine-type caption strip.
void show_machine_type();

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
// Checks an entry field; the accepted value, or 0 (refused or empty). With an
// element, a value that element cannot use is refused too.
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

// ------------------------------------------------------------ shared helpers
// Whether the curve routines can work with this step: above 0, at most 360 degrees.
bool usable_curve_angle(double degrees);
// curveAngle, curveAngleRad, curveStepRad and element 50 from an angle in degrees.
void set_curve_angle(double degrees);
// Writes curveAngle into curveAngleCombo as its items write it ("0.5", "4").
void show_curve_angle();

// The texts the handlers show.
inline const std::string kMissingFileText =
    "Unable to find Kelvor.cfg file \nInitializing with default parameters";
inline const std::string kMissingFileTitle = " Caution" + std::string(34, ' ');
inline const std::string kDamagedFileText =
    std::string(19, ' ') + "W A R N N I N G  ! \n\n" + std::string(14, ' ') +
    "Configuration file demaged \n\nSystem will be initialized with default parameters";
inline const std::string kDamagedFileTitle = "  KELVOR.,        Error initializing  ";
inline const std::string kShortFileText =
    "Kelvor.cfg holds fewer settings than expected \n"
    "Missing settings initialized with default parameters";
inline const std::string kUnusableFileText = "Kelvor.cfg holds settings the program cannot use:";
inline const std::string kUnusableFileEnd = "They were initialized with default parameters";
inline const std::string kSaveErrorText = "Save File Error";
inline const std::string kSaveErrorTitlePrefix = "Unable to create the file ";

inline const std::string kGridGroupCaption = " GRID / SNAP ";
inline const std::string kBlockGroupCaption = " FOAM BLOCK DIMENSION ";

}  // namespace settings
