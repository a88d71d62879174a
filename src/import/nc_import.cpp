#include "import/nc_import.h"

#include "import/confirm_clear.h"
#include "import/dxf_command.h"
#include "import/import_state.h"
#include "import/nc_reader.h"
#include "model/drawing.h"
#include "model/queries.h"
#include "path/buffer.h"
#include "path/prepare.h"
#include "platform/handles.h"
#include "platform/numtext.h"
#include "view/view.h"

#include <utility>

namespace import {
namespace {

constexpr int kYesNoError = platform::MB_YESNO | platform::MB_ICONHAND;  // 20

const char* const kLoadingStatus = "               ... loadig NC file ...                    ";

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

    model::workEntity = nc_entity(text);
    platform::set_focus(mainWindow);
    platform::close_window(ncLoadWindow);

    if (!model::workEntity.empty()) {
        model::drawing.clear();
        model::drawing.push_back(std::move(model::workEntity));
        model::workEntity.clear();
        model::drop_stale_selection();
        path::prepare_path();
        path::rebuild_buffer();
        view::request_redraw();
        return;
    }
    model::workEntity.clear();
    boxAnswer = platform::message_box(
        "File does not have any Axis data ! \n\nWant to see file content ? ", "File error message",
        kYesNoError);
    if (boxAnswer != platform::IDYES) return;
    platform::set_text(ncViewerText, text);
    platform::open_window(ncFileViewer, 0);
}

void onClick_nc_viewer_close() { platform::close_window(handles::ncFileViewer); }

}  // namespace import
