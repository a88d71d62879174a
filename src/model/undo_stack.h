// The undo stack: snapshots of the whole drawing, popped by UNDO. No size limit.
//
// A snapshot holds one pointer per entity. An entity that is unchanged since
// the snapshot before it shares that snapshot's storage, so pushing the same
// drawing again costs one pointer per entity, not a copy of every point.
#pragma once

#include "model/drawing.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace model {

// The stack itself is undoStack (model/drawing.h), oldest first.

// Pushes a snapshot of `drawing`.
void push_undo();
// Number of snapshots held.
std::size_t undo_depth();
// Empties the stack.
void clear_undo();
// The drawing that a snapshot holds, as a value.
Drawing snapshot_drawing(const Snapshot& s);

}  // namespace model
