#include "import/nc_import.h"

#include "import/confirm_clear.h"
#include "import/dxf_command.h"
#include "import/import_state.h"
#include "import/nc_reader.h"
#include "model/drawing.h"
#include "model/queries.h"
#include "path/buffer.h"
#include "path/path_state.h"
#include "windows/handles.h"
#include "platform/numtext.h"
#include "view/view.h"
#include "windows/path_notice.h"

#include <new>
#include <string>
#include <utility>

namespace import {
namespace {

constexpr int kYesNoError = platform::MB_YESNO | platform::MB_ICONHAND;  // 20

const char* const kLoadingStatus = "               ... loadig NC file ...                    ";

}  // namespace

std::string nc_viewer_text(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    // Cut after the last whole line that fits, or, for a line longer than
    // the bound, at the bound but not inside a UTF-8 character.
    std::size_t cut = text.rfind('\n', maxBytes - 1);
    if (cut != std::string_view::npos) {
        ++cut;
    } else {
        cut = maxBytes;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    }
    std::string shown(text.substr(0, cut));
    if (!shown.empty() && shown.back() != '\n') shown += '\n';
    return shown + "\n(The file is cut here: only its first " + std::to_string(cut) + " of " +
           std::to_string(text.size()) + " bytes are shown.)\n";
}

namespace {

// Leaves out the points that have no machine position at the axis
// resolutions: the cutting path could not hold them, and would end before
// them. The rest are numbered again. Returns how many were left out.
int drop_unreachable_points(model::Entity& e) {
    std::size_t kept = 0;
    for (const model::PointRow& p : e) {
        if (!path::has_machine_position(p.x, p.y)) continue;
        e[kept] = p;
        e[kept].point_no = static_cast<int>(kept) + 1;
        ++kept;
    }
    const int dropped = static_cast<int>(e.size() - kept);
    e.resize(kept);
    return dropped;
}

// "N lines of the file were not loaded:" and why, for `lines` lines; `its`
// and `their` begin the reason for one line and for several.
std::string left_out_paragraph(int lines, const char* its, const char* their) {
    return lines == 1 ? std::string("1 line of the file was not loaded:\n") + its
                      : platform::fmt("%d", lines) + " lines of the file were not loaded:\n" + their;
}

// The one box at the end of a load that names the lines that gave no point
// although they hold something: numbers beyond the machine's range
// (`beyondRange`, too large for a double or for the cutting path's steps),
// and axis words on lines without the capital G, X and Y.
void tell_left_out_lines(int beyondRange, int withoutGXY) {
    std::string text;
    if (beyondRange > 0)
        text = left_out_paragraph(beyondRange, "the number after its X or Y", "the number after their X or Y") +
               " lies beyond the machine's range.";
    if (withoutGXY > 0)
        text += (text.empty() ? "" : "\n\n") +
                left_out_paragraph(withoutGXY, "it holds X or Y", "they hold X or Y") +
                ", but not all of the capital letters G, X and Y that a point needs.";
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

void open_nc_file() {
    boxAnswer = platform::IDYES;
    const ClearChoice choice = ask_clear(OnNo::LeaveAlone);
    if (boxAnswer != platform::IDYES) return;
    currentFileName = platform::open_file_dialog(
        handles::importDxfWindow, "Open NC file", "*.nc",
        {{"NC File", "*.nc"}, {"Text File", "*.txt"}, {"Any Files", "*.*"}});
    if (currentFileName.empty()) return;
    // The drawing is cleared only once the file has been read.
    std::string text, reason;
    if (!platform::read_file(currentFileName, text, &reason)) {
        show_unreadable_file(currentFileName, reason);
        return;
    }
    clear_for_import(choice);
    show_file_name(currentFileName);
    platform::set_text(handles::fileNameField, currentFileName);
    view::redrawFlag = 1;
    load_nc_file(text);
}

void load_nc_file(std::string_view text) {
    using namespace handles;
    platform::set_caption(ncLoadWindow, nc_loading_caption(currentFileName));
    platform::set_text(infoLabel, "? ? ?");
    platform::open_window(ncLoadWindow, 0);

    platform::FileEntry entry;
    entry.size = static_cast<long long>(text.size());  // kept when the entry cannot be read
    platform::file_entry(currentFileName, entry);
    platform::set_text(infoLabel, nc_info_line(count_lines(text), entry));
    view::statusText = kLoadingStatus;
    view::paint_status();

    NcLeftOut leftOut;
    int beyondRange = 0;
    bool outOfMemory = false;
    try {
        model::workEntity = nc_entity(text, &leftOut);
        beyondRange = leftOut.tooLarge + drop_unreachable_points(model::workEntity);
    } catch (const std::bad_alloc&) {
        model::workEntity = {};
        outOfMemory = true;
    }
    platform::set_focus(mainWindow);
    platform::close_window(ncLoadWindow);
    // The load has ended, whichever way it goes on.
    view::set_status_idle();
    // The points of a huge file need more memory than there is: the
    // program's out-of-memory box says so, over the main window, with the
    // load ended.
    if (outOfMemory) throw std::bad_alloc();

    const std::size_t points = model::workEntity.size();
    if (points > static_cast<std::size_t>(path::kMaxRecords)) {
        // Only part of it would reach the cutting path, and whatever is drawn
        // after it would never show: the file is refused whole.
        model::workEntity.clear();
        platform::message_box("NC file too large\n\nThe file holds " + std::to_string(points) +
                                  " points; the cutting path holds at most " +
                                  std::to_string(path::kMaxRecords) + ".\n",
                              "File error message", platform::kStyleNotice);
        return;
    }
    if (points > 0) {
        model::drawing.clear();
        model::drawing.push_back(std::move(model::workEntity));
        model::workEntity.clear();
        model::drop_stale_selection();
        windows::prepare_and_rebuild_path_showing_notice();
        view::request_redraw();
        tell_left_out_lines(beyondRange, leftOut.withoutGXY);
        return;
    }
    model::workEntity.clear();
    boxAnswer = platform::message_box(
        "File does not have any Axis data ! \n\nWant to see file content ? ", "File error message",
        kYesNoError);
    if (boxAnswer == platform::IDYES) {
        platform::set_text(ncViewerText, nc_viewer_text(text, kNcViewerMaxBytes));
        platform::open_window(ncFileViewer, 0);
    }
    tell_left_out_lines(beyondRange, leftOut.withoutGXY);
}

void onClick_nc_viewer_close() { platform::close_window(handles::ncFileViewer); }

}  // namespace import
