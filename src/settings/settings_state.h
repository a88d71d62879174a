// The settings record and the machine parameters derived from it, and the
// working values that mirror single settings for the rest of the program.
#pragma once

#include "platform/state_list.h"
#include "settings/elements.h"
#include "settings/web_help.h"

#include <limits>
#include <string>
#include <vector>

namespace settings {

// The settings record: 92 numbers, element k (1-based) at configRecord[k - 1].
using ConfigRecord = std::vector<double>;

// Number of elements of a complete record.
constexpr int kRecordSize = 92;

// The configuration file's logical path.
inline const std::string kConfigPath = "C:\\kelvor\\kelvor.cfg";

// The built-in default record in file form: six pieces joined at start-up
// into one line of 717 characters (92 values, each "%1.4f" and "@").
inline const char* const kDefaultConfigPieces[6] = {
    "2000.0000@1000.0000@900.0000@0.0000@0.0000@0.0000@0.0031@0.0000@1.0000@2.0000@"
    "3.0000@0.0000@6.0000@2700.0000@1700.0000@",
    "600.0000@70.0000@25.0000@1.0000@1.0000@600.0000@88.0000@3.0000@1.0000@0.0000@"
    "100000.0000@100000.0000@100000.0000@0.0000@55.0000@",
    "55.0000@55.0000@33.0000@33.0000@33.0000@33.0000@10.0000@55.0000@300.0000@0.6100@"
    "1.0000@0.0000@0.0000@0.0000@0.0000@0.0000@",
    "0.0000@0.0000@0.0000@4.0000@2.0000@50.0000@50.0000@1.0000@50.0000@10.0000@1.0000@"
    "5.0000@0.0000@1.0000@2.0000@3.0000@",
    "4.0000@0.0000@5.0000@6.0000@7.0000@8.0000@0.0000@9.0000@10.0000@11.0000@12.0000@"
    "0.0000@10.0000@20.0000@20.0000@",
    "100.0000@1.0000@0.0000@0.0000@0.0000@90.0000@90.0000@56.0000@0.0000@1242.0000@"
    "36.0000@50.0000@2100.0000@1250.0000@1.0000@",
};

// Joins the six pieces.
inline std::string join_default_config_line() {
    std::string line;
    for (const char* piece : kDefaultConfigPieces) line += piece;
    return line;
}
// What the last read_config_file found at configPath, which decides what
// EXIT may do with the file.
enum class ConfigFileState {
    Whole,       // read, missing, or not read yet: EXIT writes the record there
    Unreadable,  // there but not readable: EXIT leaves it as it is
    Damaged,     // read but damaged: EXIT keeps it as kelvor.cfg.bad first
    Replaced,    // read, values it held replaced by defaults: kept so too
};
// curveAngleBeforeEntry while no typed curve angle is open.
inline constexpr double kNoEntryOpen = std::numeric_limits<double>::quiet_NaN();

// The settings' program-wide values, each with its start value.
#define KELVOR_SETTINGS_STATE(X)                                                          \
    /* The record (read_config_file fills it) and its file. */                            \
    X(ConfigRecord, configRecord, {})                                                     \
    X(std::string, configPath, kConfigPath) /* set by every read_config_file */           \
    X(std::string, defaultConfigLine, join_default_config_line())                         \
    X(ConfigRecord, fileOutData, {})    /* what the next write_config_file writes */      \
    X(ConfigFileState, configFileState, ConfigFileState::Whole)                           \
    X(std::string, configReadFailure, {}) /* why configPath could not be read */          \
    /* Machine type 1 to 4 (element 51); 0 until the settings are applied. */             \
    X(int, machineType, 0)                                                                \
    X(std::string, machineTypeText, {}) /* caption of the machine type last shown */      \
    /* Millimetres per motor step: 1 until the settings are applied, then 0.025. */       \
    X(double, resolutionX, 1.0)                                                           \
    X(double, resolutionY, 1.0)                                                           \
    X(double, resolutionZ, 1.0)                                                           \
    /* Machine position in steps (elements 5-7 hold it in mm). */                         \
    X(long long, machinePosX, 0)                                                          \
    X(long long, machinePosY, 0)                                                          \
    X(long long, machinePosZ, 0)                                                          \
    /* The interpolation limit (element 18); the NC writer reads the speeds, the */       \
    /* pause switch and the pause rule from the record itself. */                         \
    X(double, interpolationLimit, 1)  /* element 18, degrees (toolpath view) */           \
    X(int, keyF7Flag, 0)              /* element 41, whole number */                      \
    /* Grid and foam block (mm), from the record at start and from their fields. */       \
    X(double, gridSpacing, 50.0)        /* element 55 */                                  \
    X(double, gridMajorSpacing, 500.0)  /* element 55 * element 56 */                     \
    X(double, blockStart, 50.0)         /* element 89 */                                  \
    X(double, blockLengthX, 2100.0)     /* element 90 */                                  \
    X(double, blockHeightY, 1250.0)     /* element 91 */                                  \
    X(double, blockShow, 0)             /* element 92 as loaded */                        \
    /* Scale tool: precision code (element 23), per-step factors, mode (element 24). */   \
    X(int, scalePrecision, 0)                                                             \
    X(double, scaleUpFactor, 1.01)                                                        \
    X(double, scaleDownFactor, 0.99)                                                      \
    X(double, scaleMode, 1)                                                               \
    X(double, filletRadius, 0)  /* element 26, mm */                                      \
    /* Curve step (element 50): degrees, radians, and the step of the curve runs. */      \
    X(double, curveAngle, 3)                                                              \
    X(double, curveAngleRad, 0.087)                                                       \
    X(double, curveStepRad, 0.0698132)                                                    \
    /* The values in force when the operator began typing into the curve-angle */        \
    /* and scale combo boxes, put back when the typed text is refused; NaN and 0 */       \
    /* while no typed entry is open. */                                                   \
    X(double, curveAngleBeforeEntry, kNoEntryOpen)                                        \
    X(int, scalePrecisionBeforeEntry, 0)                                                  \
    X(int, scaleModeBeforeEntry, 0)                                                       \
    /* The page the web help button opens. */                                            \
    X(std::string, webHelpAddress, kWebHelpAddress)

KELVOR_DECLARE_STATE(KELVOR_SETTINGS_STATE)

// Sets every variable of the list to its start value (tests, start-up).
void reset_settings_state();

// Element k (1-based, 1..92) of configRecord; 0 when the record does not
// hold it (not read yet, or emptied by a caller). Reading never changes the
// record.
inline double element(int k) {
    if (k < 1 || static_cast<size_t>(k) > configRecord.size()) return 0;
    return configRecord[static_cast<size_t>(k - 1)];
}

// Element k := v when the record holds element k; a record that does not
// (not read yet, or emptied by a caller) is left as it is: its length is the
// file's alone.
inline void set_element(int k, double v) {
    if (k >= 1 && static_cast<size_t>(k) <= configRecord.size()) configRecord[static_cast<size_t>(k - 1)] = v;
}

// An element's value as a whole number: truncated toward zero; 0 when it is
// not a number or lies outside the int range.
inline int whole_number(double v) {
    return v > -2147483648.0 && v < 2147483648.0 ? static_cast<int>(v) : 0;
}

// The drawing aids' switches live in the record itself, so EXIT saves what
// the toggles set: end-point snap (element 19), orthogonal mode (25) and the
// grid (54), each read as a whole number.
inline int osnapEnd() { return whole_number(element(kElemOsnapEnd)); }
inline int orthoOn() { return whole_number(element(kElemOrthoOn)); }
inline int gridOn() { return whole_number(element(kElemGridOn)); }
inline void set_osnapEnd(int on) { set_element(kElemOsnapEnd, on); }
inline void set_orthoOn(int on) { set_element(kElemOrthoOn, on); }
inline void set_gridOn(int on) { set_element(kElemGridOn, on); }

}  // namespace settings
