// The cutting-path buffer (see path_buffer.h for the record and the block),
// resetting the run counters, and clearing the drawing area.
#pragma once

#include "path/path_state.h"
#include "platform/platform.h"

#include <optional>

namespace path {

// The run state (runRecordIndex, runEnd, runPosition, currentRecord) is the
// simulation's and lives in simulation.h.


// Rewrites the buffer from model::drawing: one record per point, in cutting
// order. The block (kMaxRecords records) is allocated by the first rebuild
// and reused by every later one. Stops before a point that does not fit or
// has no valid step count; never writes past the block. Returns the notice
// of such a stop for the handlers to show, only when its reason is new
// since the last rebuild (or forget_buffer_fault); the notice that the
// block could not be allocated comes at every rebuild that finds no memory.
std::optional<platform::Message> rebuild_buffer();

// A new drawing takes the place of the last one (an import, a made program,
// a clearing): the next rebuild tells its notice whatever the last one's
// reason was. Forgets the last rebuild's fault and the points it left out.
void forget_buffer_fault();

// The path's part of clearing the drawing area (view::clear_drawing_area):
// when the buffer holds records, empties it, the drawing and the work lists,
// closes the import file and forgets the machine position; always forgets the
// run and the last rebuild's fault. True when the buffer held records.
bool clear_path_buffer();

// model::reset_drawing_state, and the NC header and the direction memory that
// path preparation keeps between calls.
void reset_drawing_and_path_state();

// Forgets a finished or abandoned run (only when the buffer holds records):
// runRecordIndex, machinePosX and machinePosY become 0.
void reset_run_counters();


// The steps of one coordinate: round_half_up(mm / resolution). Returns false
// (and leaves `steps` alone) when the value is not finite or does not fit in
// a signed 32-bit integer.
bool mm_to_steps(double mm, double resolution, int& steps);
// Whether a drawing point (mm) has a machine position at the current axis
// resolutions, so that the cutting path can hold it.
bool has_machine_position(double x, double y);

}  // namespace path
