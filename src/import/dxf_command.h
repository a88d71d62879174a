// The IMPORT DXF command: the clearing question, the file dialog, the import
// and the rebuilt, home-positioned drawing.
#pragma once

#include "import/confirm_clear.h"
#include "platform/platform.h"

#include <string>
#include <string_view>

namespace import {

// Click handler of IMPORT DXF (also the F1 key).
void on_Click_but_ip_dxf();
// The clearing question, the file dialog (the chosen path in `file`) and the
// file opened for its reading in parts; false when the dialog was cancelled
// or the file cannot be read (a box names it and the reason). Nothing is
// cleared here: `choice` is what the question decided, carried out once the
// import has loaded the file.
bool open_dxf_file(std::string& file, platform::FileParts& parts, ClearChoice& choice);
// Sets the main window's caption to the file name of `path` and the title.
void show_file_name(std::string_view path);

}  // namespace import
