// The UNDO command over the drawing's undo stack (model/undo_stack.h).
#pragma once

#include "model/undo_stack.h"

namespace editor {

// Click handler of the UNDO button.
void onClick_undobuff();

}  // namespace editor
