// The question an import asks before it replaces objects already loaded.
#pragma once

namespace import {

// What a NO to the question does with the loaded drawing.
enum class OnNo {
    SetAside,   // keep it in keptDrawing (put back by the DXF import) and clear
    LeaveAlone  // leave the drawing, the cutting path and the undo list as they are
};

// When the cutting path holds records, asks " Already have loaded OBJECT'S,
// wants to clear  ? " (Yes/No) and stores the answer in boxAnswer. YES clears
// the drawing area and the drawing state (undo list included); NO does what
// `onNo` says. With nothing loaded it asks nothing and changes nothing.
void confirm_clear(OnNo onNo = OnNo::SetAside);

}  // namespace import
