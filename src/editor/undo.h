// Undo: snapshots of the whole drawing, popped by UNDO. No size limit.
#pragma once

#include "model/drawing.h"

#include <cstddef>
#include <vector>

namespace editor {

// Pushes a snapshot of `model::drawing`.
void push_undo();
// Number of snapshots held.
std::size_t undo_depth();
// Empties the stack.
void clear_undo();

}  // namespace editor
