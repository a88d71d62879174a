#include "import/nc_import.h"

#include "import/confirm_clear.h"
#include "import/dxf_command.h"
#include "import/import_state.h"
#include "import/nc_reader.h"
#include "model/drawing.h"
#include "path/buffer.h"
#include "path/path_state.h"
#include "windows/handles.h"
#include "windows/path_notice.h"
#include "platform/numtext.h"
#include "view/view.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

namespace import {
namespace {

constexpr int kYesNoError = platform::MB_YESNO | platform::MB_ICONHAND;  // 20

const char* const kLoadingStatus = "               ... loadig NC file ...                    ";

}  // namespace

std::string nc_viewer_text(std::string_view head, std::size_t fileBytes, std::size_t maxBytes) {
    if (fileBytes <= maxBytes) return std::string(head.substr(0, fileBytes));
    // Cut after the last whole line that fits: at the last line end within
    // the bound, or at the bound when a line end follows it there. A line
    // longer than the bound is cut at the bound, but not inside a UTF-8
    // character (before the byte at the cut that continues one).
    std::size_t cut = head.find_last_of("\r\n", maxBytes);
    if (cut != std::string_view::npos) {
        cut = std::min(cut + 1, maxBytes);
    } else {
        cut = maxBytes;
        while (cut > 0 && (static_cast<unsigned char>(head[cut]) & 0xC0) == 0x80) --cut;
    }
    std::string shown(head.substr(0, cut));
    if (!shown.empty() && shown.back() != '\n') shown += '\n';
    return shown + "\n(The file is cut here: only its first " + std::to_string(cut) + " of " +
           std::to_string(fileBytes) + " bytes are shown.)\n";
}

namespace {

// "N lines of the file were not loaded:" and why, for `lines` lines; `its`
// and `their` begin the reason for one line and for several.
std::string left_out_paragraph(int lines, const char* its, const char* their) {
    return lines == 1 ? std::string("1 line of the file was not loaded:\n") + its
                      : platform::fmt("%d", lines) + " lines of the file were not loaded:\n" + their;
}

// The kinds that lines count under, one a line with its count, the first
// as "N lines under" or "1 line under" and the rest as "N under": "2 lines
// under arcs (G02, G03);\n5 under inches (G20)". Kinds without lines are
// left out.
struct KindCount {
    int lines;
    const char* kind;  // what follows the count: "under inches (G20)", "whose G, X or Y ..."
};
std::string kind_counts(std::initializer_list<KindCount> kinds) {
    std::string text;
    for (const KindCount& k : kinds) {
        if (k.lines == 0) continue;
        const bool first = text.empty();
        text += (first ? "" : ";\n") + platform::fmt("%d", k.lines) +
                (first ? (k.lines == 1 ? " line" : " lines") : "") + " " + k.kind;
    }
    return text + ".";
}

// "N lines of the file were loaded as straight moves in absolute
// millimetres", and, kind by kind, what the file asks for on them that the
// reading does not follow.
std::string not_followed_paragraph(const NcNotFollowed& lines) {
    const std::string loaded =
        lines.points == 1 ? std::string("1 line of the file was loaded as a straight move")
                          : platform::fmt("%d", lines.points) + " lines of the file were loaded as straight moves";
    return loaded + " in absolute millimetres, although the file asks for what the import does not follow on " +
           (lines.points == 1 ? "it" : "them") + ":\n" +
           kind_counts({{lines.arc, "under arcs (G02, G03)"},
                        {lines.incremental, "under incremental moves (G91)"},
                        {lines.inches, "under inches (G20)"}});
}

// "N lines of the file were loaded as points the program does not go to",
// and, kind by kind, what their words ask for instead.
std::string not_gone_to_paragraph(const NcNotGoneTo& lines) {
    const std::string loaded =
        lines.points == 1 ? std::string("1 line of the file was loaded as a point")
                          : platform::fmt("%d", lines.points) + " lines of the file were loaded as points";
    return loaded + " the program does not go to:\n" +
           kind_counts({{lines.setPosition, "under G92, which sets the position and moves nothing"},
                        {lines.home, "under G28 or G30, which passes through that point on the way to the home "
                                     "position"},
                        {lines.machine, "under G53, which gives a position in machine coordinates"},
                        {lines.offset, "under G10, which sets an offset and moves nothing"},
                        {lines.comment, "whose G, X or Y the import took from inside a comment"}});
}

// The one box at the end of a load that names the lines that gave no point
// although they hold something: numbers beyond the machine's range
// (`beyondRange`, too large for a double or for the cutting path's steps),
// an X or Y without a number or with a number that runs into other text,
// axis words on lines without the capital G, X and Y, and lines too long to
// be read; the points read from lines under words that the reading does not
// follow; and those read from lines whose X and Y the program does not go to.
void tell_left_out_lines(int beyondRange, const NcReading& reading) {
    const NcLeftOut& leftOut = reading.leftOut;
    std::string text;
    auto add = [&text](const std::string& paragraph) { text += (text.empty() ? "" : "\n\n") + paragraph; };
    if (beyondRange > 0)
        add(left_out_paragraph(beyondRange, "the number after its X or Y", "the number after their X or Y") +
            " lies beyond the machine's range.");
    if (leftOut.noNumber > 0)
        add(left_out_paragraph(leftOut.noNumber, "its X or Y", "their X or Y") + " is followed by no number.");
    if (leftOut.textAfter > 0)
        add(left_out_paragraph(leftOut.textAfter, "the number after its X or Y", "the number after their X or Y") +
            " runs into text that begins no word or comment, such as a decimal comma or a second decimal point.");
    if (leftOut.withoutGXY > 0)
        add(left_out_paragraph(leftOut.withoutGXY, "it holds X or Y", "they hold X or Y") +
            ", but not all of the capital letters G, X and Y that a point needs.");
    if (leftOut.tooLong > 0)
        add(left_out_paragraph(leftOut.tooLong, "it is", "they are") + " longer than any NC line can be (over " +
            std::to_string(kMaxNcLineBytes) + " characters).");
    if (reading.notFollowed.points > 0) add(not_followed_paragraph(reading.notFollowed));
    if (reading.notGoneTo.points > 0) add(not_gone_to_paragraph(reading.notGoneTo));
    if (!text.empty()) platform::message_box(text, "Info message", platform::kStyleNotice);
}

}  // namespace

std::string nc_info_line(int lines, const platform::FileEntry& entry) {
    using platform::fmt;
    const platform::DateTime& t = entry.modified;
    return "File info : " + fmt("%d", lines) + " lines" + " - " +
           fmt("%1.3f", static_cast<double>(entry.size) / 1024000.0) + " MByts" + " - Date " +
           fmt("%d/", t.day) + fmt("%d/", t.month) + fmt("%d ", t.year) + " - Time " +
           fmt("%d:", t.hour) + fmt("%d", t.minute);
}

std::string nc_loading_caption(std::string_view path) {
    return "File - " + std::string(path) + "        . . .   loading and calculating   . . .";
}

void onClick_but_op_cnc() { open_nc_file(); }

bool read_nc_file(const std::string& path, NcFileRead& file, std::string* reason) {
    // Points that have no machine position at the axis resolutions are left
    // out as they are read: the cutting path could not hold them, and would
    // end before them.
    file.reading.reachable = path::has_machine_position;
    const auto points_fit = [&file] {
        file.tooManyPoints = file.reading.entity.size() > static_cast<std::size_t>(path::kMaxRecords);
        return !file.tooManyPoints;
    };
    const auto take = [&file, &points_fit](std::string_view part) {
        if (file.head.size() <= kNcViewerMaxBytes)
            file.head.append(part.substr(0, kNcViewerMaxBytes + 1 - file.head.size()));
        file.bytes += part.size();
        nc_read_part(file.reading, part);
        return points_fit();
    };
    if (!platform::read_file_parts(path, take, reason)) return false;
    if (!file.tooManyPoints) {
        nc_read_end(file.reading);
        points_fit();
    }
    return true;
}

void open_nc_file() {
    const ClearChoice choice = ask_clear(OnNo::LeaveAlone);
    if (choice == ClearChoice::Keep) return;
    currentFileName = platform::open_file_dialog(
        handles::importDxfWindow, "Open NC file", "*.nc",
        {{"NC File", "*.nc"}, {"Text File", "*.txt"}, {"Any Files", "*.*"}});
    if (currentFileName.empty()) return;
    // The drawing is cleared only once the file has been read and loads.
    NcFileRead file;
    std::string reason;
    if (!read_nc_file(currentFileName, file, &reason)) {
        show_unreadable_file(currentFileName, reason);
        return;
    }
    view::redrawFlag = 1;
    load_nc_file(file, choice);
}

void load_nc_file(NcFileRead& file, ClearChoice choice) {
    using namespace handles;
    platform::set_caption(ncLoadWindow, nc_loading_caption(currentFileName));
    platform::set_text(infoLabel, "? ? ?");
    platform::open_window(ncLoadWindow, 0);

    platform::FileEntry entry;
    entry.size = static_cast<long long>(file.bytes);  // kept when the entry cannot be read
    platform::file_entry(currentFileName, entry);
    platform::set_text(infoLabel, nc_info_line(file.reading.lines, entry));
    view::statusText = kLoadingStatus;
    view::paint_status();

    const NcLeftOut& leftOut = file.reading.leftOut;
    const int beyondRange = leftOut.tooLarge + leftOut.unreachable;
    platform::set_focus(mainWindow);
    platform::close_window(ncLoadWindow);
    // The load has ended, whichever way it goes on.
    view::set_status_idle();

    if (file.tooManyPoints) {
        // Only part of it would reach the cutting path, and whatever is drawn
        // after it would never show: the file is refused whole, and the
        // drawing stays.
        platform::message_box("NC file too large\n\nThe file holds more points than the cutting path holds (at most " +
                                  std::to_string(path::kMaxRecords) + ").\n",
                              "File error message", platform::kStyleNotice);
        return;
    }
    // The file's contour replaces the drawing; a file without one clears it
    // after a YES all the same. The caption and the file-name field name it
    // from here on.
    clear_for_import(choice);
    show_file_name(currentFileName);
    platform::set_text(fileNameField, currentFileName);
    model::workEntity = std::move(file.reading.entity);
    if (!model::workEntity.empty()) {
        model::Drawing loaded;
        loaded.push_back(std::move(model::workEntity));
        model::workEntity.clear();
        model::replace_drawing(std::move(loaded));
        windows::prepare_and_rebuild_new_drawing_showing_notice();
        view::request_redraw();
        tell_left_out_lines(beyondRange, file.reading);
        return;
    }
    if (platform::message_box("File does not have any Axis data ! \n\nWant to see file content ? ",
                              "File error message", kYesNoError) == platform::IDYES) {
        platform::set_text(ncViewerText, nc_viewer_text(file.head, file.bytes, kNcViewerMaxBytes));
        platform::open_window(ncFileViewer, 0);
    }
    tell_left_out_lines(beyondRange, file.reading);
}

void onClick_nc_viewer_close() { platform::close_window(handles::ncFileViewer); }

}  // namespace import
