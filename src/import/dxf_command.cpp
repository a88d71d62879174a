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

bool open_dxf_file(std::string& text) {
    const ClearChoice choice = ask_clear(OnNo::SetAside);
    const std::string file = platform::open_file_dialog(
        handles::importDxfWindow, "Import DXF file", "*.dxf", {{"data exchange file", "*.dxf"}});
    if (file.empty()) return false;
    // The file is read whole and closed at once; the loaded objects are
    // cleared only once there is something to import instead.
    std::string reason;
    if (!platform::read_file(file, text, &reason)) {
        show_unreadable_file(file, reason);
        return false;
    }
    clear_for_import(choice, Repaint::Later);
    platform::set_text(handles::fileNameField, file);
    return true;
}

void on_Click_but_ip_dxf() {
    std::string text;
    if (!open_dxf_file(text)) {
        show_status(kCanceledStatus, false);
        return;
    }

    const DxfImport result = import_dxf_taking(std::move(text), keptDrawing, keptMaxY);
    keptDrawing.clear();
    keptMaxY = 0;
    model::drop_stale_selection();
    if (result.loaded)
        show_status(result.status, true);
    else
        view::set_status_idle();  // the boxes below say why nothing was loaded
    windows::prepare_and_rebuild_path_showing_notice();
    // The drawing area is painted once, here, with what the import left.
    if (result.loaded)
        view::reset_view();
    else
        view::request_redraw();  // the kept drawing alone, or nothing
    for (const DxfMessage& m : result.messages) platform::message_box(m.text, m.title, m.style);
}

void show_file_name(std::string_view path) {
    const std::size_t cut = path.find_last_of("\\/");
    const std::string_view name = cut == std::string_view::npos ? path : path.substr(cut + 1);
    platform::set_caption(handles::mainWindow, std::string(name) + " - " + versionText);
}

}  // namespace import
