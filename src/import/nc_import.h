// Opening an NC file: the clearing question, the file dialog, the loading
// window with the file's information line, the contour that replaces the
// drawing, and the viewer for a file that holds no axis data.
#pragma once

#include "platform/platform.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace import {

// The loading window's information line: "File info : ", the line count,
// " lines - ", the size in units of 1,024,000 bytes ("%1.3f"), " MByts - Date ",
// day/month/year, " - Time ", hour:minute (no leading zeros).
std::string nc_info_line(int lines, const platform::FileEntry& entry);
// The loading window's caption while the file at `path` is read.
std::string nc_loading_caption(std::string_view path);
// Click handler of the OPEN NC FILE button: open_nc_file.
void onClick_but_op_cnc();
// Asks whether loaded objects are cleared (a NO ends the import and leaves
// the drawing as it is), asks for the file, reads it, clears as answered and
// loads it. A cancelled dialog ends the import without a message; a file
// that cannot be read gets a box naming it and the reason. Neither clears.
void open_nc_file();
// Loads `text`, the whole content of currentFileName: shows the loading
// window with the information line while reading, then either replaces the
// drawing with the file's one contour and rebuilds the cutting path, or, when
// no line holds G, X and Y, says so and on YES shows the text in the viewer.
// Lines whose X or Y the machine cannot reach (too large for a double, or
// beyond the steps of the cutting path) give no point, nor do lines with an
// X or Y word but not the capital G, X and Y; one box at the end tells how
// many of each. The viewer shows at most kNcViewerMaxBytes of the file. A
// file of more points than the cutting path holds is refused whole. The
// loading window is closed and the status strip idle again on every path.
void load_nc_file(std::string_view text);
// The viewer shows at most this many bytes of the start of a file: a whole
// file of hundreds of MB would hold the program for a minute and take
// gigabytes as the text box's text.
inline constexpr std::size_t kNcViewerMaxBytes = 1 << 20;
// The text the viewer shows of `text`: all of it when it has at most
// `maxBytes` bytes; otherwise its whole lines within the first `maxBytes`
// and a last line saying where the file is cut and how much is shown.
std::string nc_viewer_text(std::string_view text, std::size_t maxBytes);
// Click handler of the viewer's CLOSE button: hides the viewer.
void onClick_nc_viewer_close();

}  // namespace import
