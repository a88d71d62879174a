// The four clone buttons: checks, one undo snapshot per press, the run of
// clone steps, the prompt and the rebuilt cutting path.
#include "editor/clone_commands.h"
#include "editor/editor_state.h"
#include "editor/tool_support.h"
#include "model/clone.h"
#include "model/curves.h"
#include "model/drawing.h"
#include "model/undo_stack.h"
#include "path/buffer.h"
#include "path/prepare.h"
#include "windows/handles.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "view/view.h"

#include <cmath>

namespace editor {

namespace {

using model::CloneKind;

constexpr const char* kCloneRefusalTitle = "Info message - Select entity ";

double field_number(platform::Control field) {
    return platform::object_from_text(platform::get_text(field)).value;
}

// The copies a Pcs field asks for, truncated towards zero (0 for a text that
// is not a number or a count below 1). Counts too large for the cutting path
// come out above kMaxCurvePoints.
long long field_count(platform::Control field) {
    const double v = std::trunc(field_number(field));
    if (!(v >= 1)) return 0;
    if (v > static_cast<double>(model::kMaxCurvePoints)) return model::kMaxCurvePoints + 1;
    return static_cast<long long>(v);
}

// The checks every press passes before it changes anything: a source to copy
// (refused with `nothing`) and a result that fits in the cutting path.
bool refused(CloneKind kind, long long count, const char* nothing) {
    if (model::clone_source(kind).empty()) {
        platform::message_box(nothing, kCloneRefusalTitle, platform::kStyleNotice);
        return true;
    }
    const long long points = model::clone_result_points(kind, count);
    if (points > model::kMaxCurvePoints) {
        platform::message_box(model::clone_count_refusal(count, points), "Illogical Action",
                              platform::kStyleNotice);
        return true;
    }
    return false;
}

void run(CloneKind kind, platform::Control spaceField, long long count) {
    model::push_undo();
    const model::CloneReport r = model::clone_steps(kind, field_number(spaceField), static_cast<int>(count));
    if (r.bufferStatus) {
        view::statusColor = platform::rgb(255, 255, 0);
        view::statusText =
            " CLONE BUFFER FILL WITH ENTITY NR: " + platform::fmt("%d", r.bufferEntityNo) + " RMOUSE TO CLEAR";
        view::paint_status();
    }
}

// Nothing to clone to the right: no selection, and no rows gathered by an
// earlier press.
bool no_right_source() { return selectionActive <= 0 && model::cloneBuffer.empty(); }

void show_size(const char* widthFormat, const char* heightFormat) {
    view::promptText = " NEW OBJECT DIMENSION : " + platform::fmt(widthFormat, model::newSizeWidth) +
                       platform::fmt(heightFormat, model::newSizeHeight);
    view::paint_prompt();
}

}  // namespace

void onClick_clo_rg() {
    if (warn_if_busy_or_nothing(no_right_source(), "Nothing selected to clone RIGHT", kCloneRefusalTitle)) return;
    const long long count = field_count(handles::pcsRightField);
    if (refused(CloneKind::kRight, count, "Nothing selected to clone RIGHT")) return;
    run(CloneKind::kRight, handles::spaceRightField, count);
    show_size("W:%1.1f ", " H:%1.1f ");
    tool::refresh_path();
}

void onClick_clo_rg_nc() {
    const char* nothing = "Nothing selected to clone RIGHT without connection";
    if (warn_if_busy_or_nothing(no_right_source(), nothing, kCloneRefusalTitle)) return;
    const long long count = field_count(handles::pcsRightField);
    if (refused(CloneKind::kRightNc, count, nothing)) return;
    run(CloneKind::kRightNc, handles::spaceRightField, count);
    tool::refresh_path();
}

void onClick_clo_up() {
    if (warn_if_busy_or_nothing_selected("Nothing selected to clone UP", kCloneRefusalTitle)) return;
    if (model::drawing.empty()) return;
    const long long count = field_count(handles::pcsUpField);
    if (refused(CloneKind::kUp, count, "Nothing selected to clone UP")) return;
    model::newSizeWidth = 0;
    model::newSizeHeight = 0;
    run(CloneKind::kUp, handles::spaceUpField, count);
    show_size("W:%1.1f   ", " H:%1.1f                          ");
    tool::refresh_path();
}

void onClick_clo_up_nc() {
    const char* nothing = "Nothing selected to clone UP without connection";
    if (warn_if_busy_or_nothing_selected(nothing, kCloneRefusalTitle)) return;
    if (model::drawing.empty()) return;
    const long long count = field_count(handles::pcsUpField);
    if (refused(CloneKind::kUpNc, count, nothing)) return;
    run(CloneKind::kUpNc, handles::spaceUpField, count);
    tool::refresh_path();
}

void clear_clone_buffer() {
    model::cloneBuffer.clear();
    view::set_status_idle();
}

}  // namespace editor
