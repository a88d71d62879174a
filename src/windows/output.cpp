#include "windows/output.h"

#include "model/drawing.h"
#include "path/buffer.h"
#include "path/dxf_output.h"
#include "path/nc_output.h"
#include "windows/handles.h"
#include "platform/numtext.h"
#include "platform/platform.h"

#include <string>
#include <string_view>
#include <vector>

namespace windows {

namespace {

const char* const kEmptyText = "Empty buffer, load data first";
const char* const kEmptyTitle = "Info message";

// Adds `ext` to a chosen file name that has no extension of its own.
std::string with_extension(std::string file, const char* ext) {
    const size_t slash = file.find_last_of("/\\");
    const size_t dot = file.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) file += ext;
    return file;
}

// Asks for the file to save into; "" when the dialog was cancelled.
std::string ask_file(const char* title, const char* pattern, const char* filterName, const char* ext) {
    const std::string file =
        platform::save_file_dialog(handles::mainWindow, title, pattern, {{filterName, pattern}});
    return file.empty() ? file : with_extension(file, ext);
}

// The box of a write that failed: what, where, and why.
void show_write_failure(const char* what, const std::string& file, const std::string& reason) {
    platform::message_box(what + file + "\n\n" + reason, "Error ", platform::kStyleError);
}

}  // namespace

void write_nc_program() {
    if (path::masterRecordCount <= 0 || path::masterBufferAddr == nullptr) {
        platform::message_box(kEmptyText, kEmptyTitle, platform::kStyleNotice);
        return;
    }
    if (const std::string refusal = path::nc_feed_refusal(path::current_nc_settings()); !refusal.empty()) {
        platform::message_box(refusal, "ATTENTION", platform::kStyleNotice);
        return;
    }
    // A cutting path that the last rebuild cut short would make a program that
    // stops before the drawing ends: the operator decides first, and Enter
    // answers NO.
    if (path::bufferLeftOut > 0 &&
        platform::message_box(path::incomplete_path_question(path::bufferLeftOut), "ATTENTION",
                              platform::kStyleYesNo | platform::MB_DEFBUTTON2) != platform::IDYES)
        return;
    const std::string file = ask_file("Save NC program", "*.nc", "NC File", ".nc");
    if (file.empty()) return;
    const std::vector<std::string> program = path::current_nc_program();
    const std::vector<std::string_view> parts(program.begin(), program.end());
    if (std::string reason; !platform::write_file(file, parts, &reason))
        show_write_failure("The NC program could not be written to\n", file, reason);
}

void write_dxf_drawing() {
    const model::Drawing& d = model::drawing;
    if (d.empty()) {
        platform::message_box(kEmptyText, kEmptyTitle, platform::kStyleNotice);
        return;
    }
    if (d.size() > 1) {
        std::string notice = " There is  " + platform::fmt(" %d ", static_cast<int>(d.size())) +
                             "objects in drawing which is not joined\n" +
                             "Please make 'JOIN' all object to one line then export to DXF R12";
        platform::message_box(notice, "ATTENTION", platform::kStyleNotice);
        return;
    }
    const std::string file = ask_file("Save DXF drawing", "*.dxf", "data exchange file", ".dxf");
    if (file.empty()) return;
    if (std::string reason; !platform::write_file(file, path::dxf_drawing_text(d), &reason))
        show_write_failure("The DXF drawing could not be written to\n", file, reason);
}

}  // namespace windows
