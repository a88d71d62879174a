// The IMPORT DXF command: the clearing question, the file dialog, the import
// and the rebuilt, home-positioned drawing. put_back_kept_drawing serves every
// import that sets a drawing aside (confirm_clear.h).
#pragma once

#include <string>
#include <string_view>

namespace import {

// Click handler of IMPORT DXF (also the F1 key).
void on_Click_but_ip_dxf();
// The file dialog and the read of the whole file; false when the dialog was
// cancelled or the file could not be read (the status strip then says so).
bool open_dxf_file(std::string& text);
// Puts a kept drawing back as the drawing at once and rebuilds the path (an
// import that ended before placing anything).
void put_back_kept_drawing();
// Sets the main window's caption to the file name of `path` and the title.
void show_file_name(std::string_view path);

}  // namespace import
