// The settings record and the machine parameters derived from it, and the
// working values that mirror single settings for the rest of the program.
#pragma once

#include <string>
#include <vector>

namespace settings {

// The settings record: 92 numbers, element k (1-based) at configRecord[k - 1].
using ConfigRecord = std::vector<double>;
inline ConfigRecord configRecord;

// Number of elements of a complete record.
constexpr int kRecordSize = 92;

// Element k (1-based, 1..92) of configRecord. The record holds all 92
// elements once read_config_file has run; before that (or after a caller
// emptied it) the record is first filled up with zeros, so no caller can
// write outside it.
inline double& cfg(int k) {
    if (configRecord.size() < static_cast<size_t>(k)) configRecord.resize(static_cast<size_t>(k), 0.0);
    return configRecord[static_cast<size_t>(k - 1)];
}

// Element k := v when the record already holds element k; a record not read
// yet is left as it is.
inline void store_element(int k, double v) {
    if (k >= 1 && static_cast<size_t>(k) <= configRecord.size()) configRecord[static_cast<size_t>(k - 1)] = v;
}

// The configuration file's logical path, set by every read_config_file.
inline const std::string kConfigPath = "C:\\kelvor\\kelvor.cfg";
inline std::string configPath = kConfigPath;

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
inline std::string defaultConfigLine = join_default_config_line();

// The text read_config_file last parsed (the file's first line or the default line).
inline std::string configLine;

// The list the next write_config_file writes (EXIT copies configRecord into it).
inline ConfigRecord fileOutData;

// ------------------------------------------------------- machine parameters
// Machine type 1 to 4 (element 51); 0 until the settings are applied.
inline int machineType = 0;
// The caption of the machine type last chosen by show_machine_type.
inline std::string machineTypeText;

// Millimetres per motor step of each axis: 1 until the settings are applied,
// then 0.025.
inline double resolutionX = 1.0;
inline double resolutionY = 1.0;
inline double resolutionZ = 1.0;

// Machine position in steps (elements 5-7 hold it in millimetres), and the
// fourth axis as stored (element 8).
inline long long machinePosX = 0;
inline long long machinePosY = 0;
inline long long machinePosZ = 0;
inline double machinePos4 = 0;

// The run factors of the four axes; the record's run-factor elements have no
// effect, so the table stays zero.
inline std::vector<double> runFactorTable(30, 0.0);

// ------------------------------------------------------- working values
// Cutting speeds and pause rule (elements 14-17, 20-22); kept for the settings
// window, nothing else reads them.
inline double straightSpeed = 2300;
inline double curvedSpeed = 1100;
inline double headRotationSpeed = 800;
inline double straightThreshold = 100;
inline double interpolationLimit = 1;   // element 18, degrees (toolpath view)
inline int pauseEnabled = 0;            // element 20
inline double pauseMs = 300;            // element 21
inline double pauseTriggerAngle = 60;   // element 22 / 10

// An element read as a whole number (truncated); 0 when the record does not
// hold it yet, it is not a number or it lies outside the int range. Reading
// never grows the record.
inline int whole_element(int k) {
    if (k < 1 || static_cast<size_t>(k) > configRecord.size()) return 0;
    const double v = configRecord[static_cast<size_t>(k - 1)];
    return v > -2147483648.0 && v < 2147483648.0 ? static_cast<int>(v) : 0;
}

// The drawing aids' switches live in the record itself, so EXIT saves what
// the toggles set: end-point snap (element 19), orthogonal mode (25) and the
// grid (54), each read as a whole number.
inline int osnapEnd() { return whole_element(19); }
inline int orthoOn() { return whole_element(25); }
inline int gridOn() { return whole_element(54); }
inline void set_osnapEnd(int on) { cfg(19) = on; }
inline void set_orthoOn(int on) { cfg(25) = on; }
inline void set_gridOn(int on) { cfg(54) = on; }

inline int keyF7Flag = 0;  // element 41, whole number

// Grid and foam block (mm), taken from the record at start and from their
// entry fields; the drawing area draws them.
inline double gridSpacing = 50.0;        // element 55
inline double gridMajorSpacing = 500.0;  // element 55 * element 56
inline double blockStart = 50.0;         // element 89
inline double blockLengthX = 2100.0;     // element 90
inline double blockHeightY = 1250.0;     // element 91
inline int blockShow = 0;                // element 92 as loaded

// Scale tool: precision code (element 23), per-step factors and mode (element 24).
inline int scalePrecision = 0;
inline double scaleUpFactor = 1.01;
inline double scaleDownFactor = 0.99;
inline double scaleMode = 1;

// Fillet radius in mm (element 26).
inline double filletRadius = 0;

// Curve step (element 50): degrees, the same in radians, and the step the
// circle and arc runs use.
inline double curveAngle = 3;
inline double curveAngleRad = 0.087;
inline double curveStepRad = 0.0698132;

// Sets every variable of this header to its start value (tests, start-up).
void reset_settings_state();

}  // namespace settings
