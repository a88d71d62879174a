#include "import/dxf_command.h"

#include "import/confirm_clear.h"
#include "import/dxf_import.h"
#include "import/import_state.h"
#include "model/drawing.h"
#include "model/queries.h"
#include "path/buffer.h"
#include "windows/handles.h"
#include "platform/platform.h"
#include "view/view.h"
#include "view/view_state.h"
#include "windows/path_notice.h"

#include <utility>

namespace import {

namespace {

const char* const kCanceledStatus = "DXF file - importing canceled ";

void show_status(const std::string& text, bool green) {
    if (green) view::statusColor = platform::rgb(0, 255, 0);
    view::statusText = text;
    view::paint_status();
}

}  // namespace

bool open_dxf_file(std::string& file, platform::FileParts& parts, ClearChoice& choice) {
    choice = ask_clear(OnNo::SetAside);
    file = platform::open_file_dialog(
        handles::importDxfWindow, "Import DXF file", "*.dxf", {{"data exchange file", "*.dxf"}});
    if (file.empty()) return false;
    // The import reads the file a part at a time; it is closed once read.
    std::string reason;
    if (!platform::open_file_parts(file, parts, &reason)) {
        show_unreadable_file(file, reason);
        return false;
    }
    return true;
}

namespace {

// Imports the text from `source` with the loaded drawing held aside. The drawing is cleared
// as the question asked only when the import loaded, or when after a YES the
// file held nothing to load; when the import is refused, or memory runs out
// in it, the drawing comes back as it was, with its cutting path and its
// undo list. The file-name field names the file only when its import took
// the place of the drawing.
DxfImport import_holding_drawing(const std::string& file, DxfSource source, ClearChoice choice) {
    hold_drawing_aside();
    const model::Drawing none;
    const model::Drawing& kept = choice == ClearChoice::SetAside ? keptDrawing : none;
    DxfImport result;
    try {
        result = import_dxf(std::move(source), kept, keptMaxY);
    } catch (...) {
        put_held_drawing_back();
        throw;
    }
    if (!result.loaded && !(result.nothingToLoad && choice == ClearChoice::Clear)) {
        put_held_drawing_back();
        return result;
    }
    model::Drawing loaded = std::move(model::drawing);
    clear_for_import(choice, Repaint::Later);
    model::drawing = std::move(loaded);
    platform::set_text(handles::fileNameField, file);
    return result;
}

}  // namespace

void on_Click_but_ip_dxf() {
    std::string file;
    platform::FileParts parts;
    ClearChoice choice = ClearChoice::Nothing;
    if (!open_dxf_file(file, parts, choice)) {
        show_status(kCanceledStatus, false);
        return;
    }

    const DxfImport result = import_holding_drawing(file, file_source(parts), choice);
    model::drop_stale_selection();
    if (result.loaded) {
        show_status(result.status, true);
        windows::prepare_and_rebuild_new_drawing_showing_notice();
        // The drawing area is painted once, here, with what the import loaded.
        view::reset_view();
    } else {
        view::set_status_idle();  // the boxes below say why nothing was loaded
        view::request_redraw();   // the drawing as it was, or nothing after a YES
    }
    // A file that could not be read to its end loads nothing: its box says why.
    if (!result.unreadable.empty()) show_unreadable_file(file, result.unreadable);
    for (const DxfMessage& m : result.messages) platform::message_box(m.text, m.title, m.style);
}

void show_file_name(std::string_view path) {
    const std::size_t cut = path.find_last_of("\\/");
    const std::string_view name = cut == std::string_view::npos ? path : path.substr(cut + 1);
    platform::set_caption(handles::mainWindow, std::string(name) + " - " + versionText);
}

}  // namespace import
