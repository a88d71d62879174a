// The cutting path written as an NC program (G-code) for the machine.
#pragma once

#include "path/path_buffer.h"

#include <string>

namespace path {

// What the program is made from besides the records: the axis resolutions
// (mm per step) and the cutting settings.
struct NcSettings {
    double resolutionX = 0.025;
    double resolutionY = 0.025;
    double straightSpeed = 0;      // mm/min, segments at least `straightThreshold` long
    double curvedSpeed = 0;        // mm/min, shorter segments (curve runs)
    double straightThreshold = 0;  // mm
    bool pauseEnabled = false;
    double pauseMs = 0;            // dwell at a corner
    double pauseTriggerAngle = 0;  // degrees of direction change that make a corner
};

// The settings as the settings record and the machine parameters hold them now.
NcSettings current_nc_settings();

// The program text for `count` records (in cutting order) under `header`,
// the comment line that opens the file (ended by a line feed).
std::string nc_program_text(const PathRecord* records, int count, const NcSettings& s,
                            const std::string& header);

// Click handler of SAVE CNC FILE: asks for a "*.nc" file and writes the
// current cutting path into it.
void write_nc_program();
// The question SAVE CNC FILE asks when the cutting path lacks `leftOut` points.
std::string incomplete_path_question(long long leftOut);

}  // namespace path
