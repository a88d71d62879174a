// The IMPORT DXF command: the clearing question, the file dialog, the import
// and the rebuilt, home-positioned drawing. confirm_clear and
// put_back_kept_drawing serve every import that replaces the drawing.
#pragma once

#include <string>
#include <string_view>

namespace import {

// Click handler of IMPORT DXF (also the F1 key).
void on_Click_but_ip_dxf();
// Asks the clearing question (only when the cutting path holds records) and
// clears the drawing area; a NO answer keeps the drawing in keptDrawing.
void confirm_clear();
// The file dialog and the read of the whole file; false when the dialog was
// cancelled or the file could not be read (the status strip then says so).
bool open_dxf_file(std::string& text);
// Puts a kept drawing back as the drawing at once and rebuilds the path (an
// import that ended before placing anything).
void put_back_kept_drawing();
// Sets the main window's caption to the file name of `path` and the title.
void show_file_name(std::string_view path);

}  // namespace import
