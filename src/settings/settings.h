// The settings record's file, carrying the record into the working values,
// and checking the values the operator types for the record. Nothing here
// shows a box or touches a control: what the operator must be told comes
// back as a message, and the windows layer shows it.
#pragma once

#include "platform/platform.h"
#include "settings/settings_state.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

// ------------------------------------------------------------ the file
// What parse_config_line found.
enum class LineStatus {
    Ok,       // every "@" closes a value and every value has its "@"
    Damaged,  // a value missing or without its "@", or not one token converted
};

// Parses a configuration line into `record` (emptied first): one number per
// "@"-terminated token; "$" ends the line. A token that holds something but
// does not convert (letters only, a sign alone, no digit at its start, longer
// than 14 characters) gives NaN in its place, which the reader replaces by
// the element's default. The line is damaged when a value is missing (two
// "@" with nothing but blanks between them, or one at the start) or one has
// lost its "@" (anything but blanks after the last one, before "$"): every
// later value would stand in the wrong element.
LineStatus parse_config_line(std::string_view line, ConfigRecord& record);

// The file form of a record: every element "%1.4f" followed by "@", no line end.
std::string format_config_line(const ConfigRecord& record);

// The value as the file gives it back after EXIT ("%1.4f" read again), when
// it survives the file: finite and its text no longer than the 14
// characters the reader accepts; nothing otherwise.
std::optional<double> as_written(double value);
// Whether a value survives the file (as_written gives it back).
bool fits_config_file(double value);

// What the reader had to tell the operator about a file's text.
enum class ConfigNotice {
    None,     // every element read
    Damaged,  // the line was damaged or held fewer than 92 values: the record is the default record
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

// Whether element k (1-based) can hold v: it survives the file, and it lies
// within the range its meaning allows, as it is and as the file writes it
// back (record_check.cpp holds the one table of ranges: speeds of at least
// 1 mm/min, pauses, lengths and angles not negative, angles between two
// directions at most 180 degrees, the view, grid, snap, block and curve step
// within what the drawing area and the curve routines work with, choices
// and counts whole numbers of their lists). Switches and the elements
// nothing reads take any value the file holds.
bool usable_element(int element, double v);
// Gives every unusable element of the record its default (0 beyond the
// default record) and lists what it replaced.
std::vector<ReplacedElement> replace_unusable(ConfigRecord& record);
// The start-up notice that names the replaced elements.
std::string unusable_settings_text(const std::vector<ReplacedElement>& replaced);

// Sets configPath, reads the file's first line (or defaultConfigLine when the
// file is missing or cannot be read) into configRecord, sets configFileState
// and returns the notices to show, in order: the missing-file, unreadable-file
// or damaged-file notice, then the one naming the unusable elements (which
// says that EXIT keeps the old file).
// configRecord always ends up with at least 92 elements.
std::vector<platform::Message> read_config_file();

// What write_config_file did, and the box to show of it, if any.
struct ConfigWrite {
    bool written = false;
    std::optional<platform::Message> notice;
};
// Writes `record` to the file at `path` (replacing it whole). On failure the
// old file stays and the "Save File Error" notice comes back. For configPath
// the last read decides too: a file that could not be read is left as it is
// (with the notice why); a damaged one, or one whose values the reader
// replaced, is first kept as kelvor.cfg.bad, and the notice says so (nothing
// is written when it cannot be kept).
ConfigWrite write_config_file(const std::string& path, const ConfigRecord& record);

// ------------------------------------------------------------ applying
// Copies configRecord into the working values, then derive_machine_params. A
// curve angle the curve routines cannot use takes the default step. What the
// controls show of it is windows::apply_config_and_show's.
void apply_config();
// interpolationLimit := element 18.
void take_interpolation_limit();
// Axis resolutions 0.025.
void derive_machine_params();
// Element 51, machineType and machineTypeText for machine type k (1 to 4);
// another k changes nothing.
void set_machine_type(int k);

// ------------------------------------------------------------ scale tool
// The scale precisions, codes 1 to 3: their combo-box text and the factors
// of one scaling step.
struct ScalePrecision {
    const char* text;
    double up, down;
};
inline constexpr ScalePrecision kScalePrecisions[3] = {
    {"low", 1.01, 0.99}, {"medium", 1.001, 0.999}, {"high", 1.0001, 0.9999}};
// The scale modes, codes 1 to 3, as their combo box writes them.
inline constexpr const char* kScaleModeTexts[3] = {"2D", "1D H", "1D V"};

// The code of a precision or mode text; 0 for a text that is none of them.
int scale_precision_code(std::string_view text);
int scale_mode_code(std::string_view text);
// The text of a precision or mode code; nullptr for a value that is no code.
const char* scale_precision_text(double code);
const char* scale_mode_text(double code);
// Element 23, scalePrecision and the step factors from precision code 1 to 3.
void set_scale_precision(int code);
// Element 24 and scaleMode from mode code 1 to 3.
void set_scale_mode(int code);

// ------------------------------------------------------------ entries
// What an entry field's text gives.
enum class EntryStatus {
    Empty,     // nothing typed
    Refused,   // not a plain positive number, or one the element cannot use
    Accepted,  // value holds it
};
struct NumberEntry {
    EntryStatus status;
    double value;  // 0 unless accepted
};
// Checks an entry field's text: only ".", "/" and the digits, not starting
// with "."; not 0; a value the file can hold. With an element, a value that
// element cannot use is refused too.
NumberEntry check_number_text(std::string_view text, int element = 0);
// The number `text` starts with, when it starts with one element k can use
// (usable_element); nothing otherwise.
std::optional<double> element_from_text(int k, std::string_view text);
// Element k := element_from_text. False, and the element unchanged, when
// there is none.
bool take_element_text(int k, std::string_view text);

// ------------------------------------------------------------ shared helpers
// Whether the curve routines can work with this step (usable_element of the
// curve angle: from a hundredth of a degree to a full turn).
bool usable_curve_angle(double degrees);
// curveAngle, curveAngleRad, curveStepRad and element 50 from an angle in degrees.
void set_curve_angle(double degrees);
// The machine-type captions, types 1 to 4.
inline const char* const kMachineTypeCaptions[4] = {
    "Machine type: Oscillating - PU Foam CNC ",
    "Machine type: Endless 540\u00B0- PU Foam CNC",
    "Machine type: Endless 720\u00B0- PU Foam CNC",
    "Machine type: Cutting wire - PU Foam - zEZUV",
};

// The notices of the file.
inline const std::string kMissingFileText =
    "Unable to find Kelvor.cfg file \nInitializing with default parameters";
inline const std::string kMissingFileTitle = " Caution" + std::string(34, ' ');
inline const std::string kDamagedFileText =
    std::string(19, ' ') + "W A R N N I N G  ! \n\n" + std::string(14, ' ') +
    "Configuration file demaged \n\nSystem will be initialized with default parameters";
inline const std::string kDamagedFileTitle = "  KELVOR.,        Error initializing  ";
inline const std::string kUnusableFileText = "Kelvor.cfg holds settings the program cannot use:";
inline const std::string kUnusableFileEnd = "They were initialized with default parameters";
inline const std::string kSaveErrorText = "Save File Error";
inline const std::string kSaveErrorTitlePrefix = "Unable to create the file ";
// A settings file that is there but cannot be read: the reason follows.
inline const std::string kUnreadableFileText = "Unable to read Kelvor.cfg file \n";
inline const std::string kUnreadableFileEnd =
    "\nInitializing with default parameters\nEXIT will leave the file as it is";
// EXIT after such a read: the reason follows, then kNotSavedText.
inline const std::string kNotSavedUnreadableText = "Kelvor.cfg could not be read at start-up: ";
inline const std::string kNotSavedText = "\nThe settings were not saved; the file is left as it was";
// A damaged file kept beside the new one.
inline const std::string kKeptFileSuffix = ".bad";
inline const std::string kDamagedFileKept =
    "\n\nEXIT keeps the damaged file as kelvor.cfg.bad before saving the settings";
inline const std::string kKeptDamagedText = "Kelvor.cfg was damaged: the old file is kept as ";
inline const std::string kNotKeptDamagedText = "Kelvor.cfg is damaged and could not be kept as ";
// A file some of whose values were replaced, kept the same way.
inline const std::string kUnusableFileKept =
    "\n\nEXIT keeps the old file as kelvor.cfg.bad before saving the settings";
inline const std::string kKeptUnusableText = "Kelvor.cfg held settings the program could not use: the old file is kept as ";
inline const std::string kNotKeptUnusableText =
    "Kelvor.cfg holds settings the program cannot use and could not be kept as ";

}  // namespace settings
