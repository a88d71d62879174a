// The question an import asks before it replaces objects already loaded, and
// the clearing it stands for, done only once the import has a file to read.
#pragma once

#include <string>
#include <string_view>

namespace import {

// What a NO to the question does with the loaded drawing.
enum class OnNo {
    SetAside,   // keep it in keptDrawing (put back by the DXF import) and clear
    LeaveAlone  // leave the drawing, the cutting path and the undo list as they are
};

// What the question decided.
enum class ClearChoice {
    Nothing,   // nothing was loaded: no question, nothing to clear
    Clear,     // YES: clear the drawing area and the drawing state
    SetAside,  // NO with OnNo::SetAside: keep the drawing aside, then clear
    Keep,      // NO with OnNo::LeaveAlone: leave everything as it is
};

// When the cutting path holds records, asks " Already have loaded OBJECT'S,
// wants to clear  ? " (Yes/No) and stores the answer in boxAnswer. Changes
// nothing else: the caller clears with clear_for_import once it has read its
// file, so that a cancelled dialog or an unreadable file loses nothing.
ClearChoice ask_clear(OnNo onNo = OnNo::SetAside);
// Carries out the choice: Clear empties the drawing area and resets the
// drawing state (undo list included); SetAside first copies the drawing into
// keptDrawing with its highest Y (at least 0) in keptMaxY. With
// Repaint::Later the emptied area is not painted: the import that follows
// paints it once, with what it loaded.
enum class Repaint { Now, Later };
void clear_for_import(ClearChoice choice, Repaint repaint = Repaint::Now);

// The box for a chosen file that cannot be read: the path and the reason.
void show_unreadable_file(std::string_view path, const std::string& reason);

}  // namespace import
