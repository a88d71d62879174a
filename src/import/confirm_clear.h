// The question an import asks before it replaces objects already loaded, and
// the clearing it stands for, done only once the import has something to
// show instead.
#pragma once

#include <string>
#include <string_view>

namespace import {

// What a NO to the question does with the loaded drawing.
enum class OnNo {
    SetAside,   // the import puts it in front of its own objects, above them
    LeaveAlone  // the import ends: the drawing, the cutting path and the undo list stay as they are
};

// What the question decided.
enum class ClearChoice {
    Nothing,   // the drawing was empty: no question, nothing to clear
    Clear,     // YES: clear the drawing area and the drawing state
    SetAside,  // NO with OnNo::SetAside: keep the drawing in front of the import's, then clear
    Keep,      // NO with OnNo::LeaveAlone: leave everything as it is
};

// When the drawing holds an entity, whatever the cutting path holds, asks
// " Already have loaded OBJECT'S, wants to clear  ? " (Yes/No). Changes
// nothing: the caller clears with clear_for_import once it has loaded its
// file, so that a cancelled dialog, an unreadable file or an import that
// fails loses nothing.
ClearChoice ask_clear(OnNo onNo = OnNo::SetAside);

// Moves the loaded drawing into keptDrawing, and its highest Y (at least 0)
// into keptMaxY, while an import builds its own drawing in model::drawing.
// The cutting path, the undo list and the rest of the drawing state stay.
void hold_drawing_aside();
// The import failed, or memory ran out in it: the held drawing is on screen
// again as it was, and nothing stays held for a later import.
void put_held_drawing_back() noexcept;

// Carries out the choice: Clear and SetAside empty the drawing area and
// reset the drawing state (undo list included); every choice drops the held
// drawing. With Repaint::Later the emptied area is not painted: the import
// that follows paints it once, with what it loaded.
enum class Repaint { Now, Later };
void clear_for_import(ClearChoice choice, Repaint repaint = Repaint::Now);

// The box for a chosen file that cannot be read: the path and the reason.
void show_unreadable_file(std::string_view path, const std::string& reason);

}  // namespace import
