// The editor's shared state: which tool owns the mouse, the selection, undo.
#pragma once

#include "model/drawing.h"

#include <vector>

namespace editor {

inline int busyFlag = 0;
inline int selectionActive = 0;
inline int selectedIndex = 0;
inline int popupOpen = 1;

}  // namespace editor
