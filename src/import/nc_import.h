// Opening an NC file: the clearing question, the file dialog, the loading
// window with the file's information line, the contour that replaces the
// drawing, and the viewer for a file that holds no axis data.
#pragma once

#include "import/confirm_clear.h"
#include "import/nc_reader.h"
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
// the drawing as it is), asks for the file, reads it and loads it. A
// cancelled dialog ends the import without a message; a file that cannot be
// read gets a box naming it and the reason. Neither clears.
void open_nc_file();
// The viewer shows at most this many bytes of the start of a file: a whole
// file of hundreds of MB would hold the program for a minute and take
// gigabytes as the text box's text.
inline constexpr std::size_t kNcViewerMaxBytes = 1 << 20;
// An NC file as read for loading, one part at a time: its points up to one
// part beyond what the cutting path holds (the reading stops there, so that
// a huge file takes no more memory than the points the path could hold),
// and the start of its text that the viewer may show.
struct NcFileRead {
    NcReading reading;           // `reachable` set: points the machine cannot reach are left out
    bool tooManyPoints = false;  // more points than the cutting path holds: the reading stopped
    std::string head;            // the first kNcViewerMaxBytes + 1 bytes
    std::size_t bytes = 0;       // the bytes read
};
// Reads the file at `path` into `file`; false with the reason when it
// cannot be opened or read.
bool read_nc_file(const std::string& path, NcFileRead& file, std::string* reason);
// Loads `file`, read from currentFileName: shows the loading window with the
// information line, then either replaces the drawing with the file's one
// contour and rebuilds the cutting path, or, when no line holds G, X and Y,
// says so and on YES shows the text in the viewer. Lines whose X or Y the
// machine cannot reach (too large for a double, or beyond the steps of the
// cutting path) give no point, nor do lines whose X or Y is followed by no
// number or by a number that runs into other text, nor lines with an X or Y
// word but not the capital G, X and Y; one box at the end tells how many of
// each, how many points were read from lines under each word the reading
// does not follow (arcs, incremental moves, inches), and how many of each
// kind from lines whose X and Y the program does not go to (G92, G28 or
// G30, G53, G10, letters read from a comment). The viewer shows at most
// kNcViewerMaxBytes of the file. A file of more points than the cutting path
// holds is refused whole, and the drawing stays as it was; otherwise the
// drawing is cleared as `choice` (the clearing question's answer) asks
// before the contour replaces it. The loading window is closed and the
// status strip idle again on every path.
void load_nc_file(NcFileRead& file, ClearChoice choice);
// The text the viewer shows of a file of `fileBytes` bytes whose start is
// `head` (all of it, or at least its first maxBytes + 1 bytes): all of it
// when it has at most `maxBytes` bytes; otherwise its whole lines within the
// first `maxBytes` (a line that ends right at the bound is whole) and a last
// line saying where the file is cut and how much is shown. A line longer than
// the bound is cut at the bound, but not inside a UTF-8 character.
std::string nc_viewer_text(std::string_view head, std::size_t fileBytes, std::size_t maxBytes);
// Click handler of the viewer's CLOSE button: hides the viewer.
void onClick_nc_viewer_close();

}  // namespace import
