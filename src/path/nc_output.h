// The cutting path written as an NC program (G-code) for the machine.
#pragma once

#include "model/drawing.h"
#include "path/path_state.h"

#include <string>
#include <vector>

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
// `drawingPoints`, when it holds a point per record, gives the drawing's
// millimetre points, on which the corners (dwells, minimum angle) are judged;
// otherwise they are judged on the records.
std::string nc_program_text(const PathRecord* records, int count, const NcSettings& s,
                            const std::string& header,
                            const std::vector<model::XY>& drawingPoints = {});
// The same text in parts, in order: the opening, then the moves in parts of
// up to a megabyte each, so that a large program needs no one block of its
// size.
std::vector<std::string> nc_program_parts(const PathRecord* records, int count, const NcSettings& s,
                                          const std::string& header,
                                          const std::vector<model::XY>& drawingPoints = {});

// The drawing's point of every record, found by its entity and point number;
// a record whose drawing point is gone or has moved gives its own position.
std::vector<model::XY> drawing_points_of(const PathRecord* records, int count, const model::Drawing& d,
                                         double resolutionX, double resolutionY);

// The program of the cutting path as it stands (masterRecordCount records)
// with the settings as they are now, under the header path preparation keeps
// (kNcHeaderText when it keeps none), its corners judged on the drawing's
// points, in parts as nc_program_parts gives them: what SAVE CNC FILE writes.
std::vector<std::string> current_nc_program();
// The message that refuses a program with `s`: a straight or curved cutting
// speed that writes as F0 or below; "" when both feeds can be written.
std::string nc_feed_refusal(const NcSettings& s);
// The question SAVE CNC FILE asks when the cutting path lacks `leftOut` points.
std::string incomplete_path_question(long long leftOut);

}  // namespace path
