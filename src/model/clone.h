// Cloning: repeating one entity in a row to the right or a column upwards,
// either appended to the selected entity as one continuous cut (connected)
// or as new entities at the end of the cutting order.
//
// The steps work on the drawing, cloneBuffer, the running offsets
// objectWidth / objectHeight and the selected entity's bounds (model state);
// the spacing comes in as an argument. They neither push undo snapshots nor
// touch the cutting path: the clone commands do that around them.
#pragma once

#include "model/drawing.h"

#include <string>

namespace model {

enum class CloneKind { kRight, kRightNc, kUp, kUpNc };

// What a run of steps asks the caller to show.
struct CloneReport {
    int copies = 0;               // copies made
    bool bufferStatus = false;    // show the "clone buffer filled" status
    int bufferEntityNo = 0;       // the entity number that status names
};

// The entity the next step of `kind` copies: cloneBuffer when it holds one,
// else the last entity with a marked point (a right connected step of an open
// entity whose ends lie at the same height without its first point). Empty
// when there is none, or when a connected step has no selected entity to
// append to.
Entity clone_source(CloneKind kind);

// The points the drawing would hold after `count` steps of `kind` (the
// drawing's own when there is no source); past kMaxCurvePoints (the cutting
// path's capacity) only that it is past it.
long long clone_result_points(CloneKind kind, long long count);

// Runs `count` steps of `kind` (none when count < 1) with spacing `space` mm.
// Copy j of a row started at a fresh selection lies j * (width + space) from
// the source. Connected steps leave the selected entity numbered and
// unmarked, lastEditedEntity a copy of it and newSizeWidth / newSizeHeight
// its size. Nothing happens when clone_source finds no source or the result
// would not fit in the cutting path (clone_result_points).
CloneReport clone_steps(CloneKind kind, double space, int count);

// One step each.
CloneReport clone_right_step(double space);
CloneReport clone_right_nc_step(double space);
CloneReport clone_up_step(double space);
CloneReport clone_up_nc_step(double space);

// The message that refuses `count` copies needing `points` points in all.
std::string clone_count_refusal(long long count, long long points);

}  // namespace model
