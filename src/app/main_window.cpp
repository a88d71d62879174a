// Creating the main window and the windows of start-up from their tables,
// with the colours, fonts, items and ranges that start-up gives them.
#include "app/main_window.h"

#include "app/program_colours.h"
#include "windows/entry_fields.h"
#include "windows/handles.h"
#include "resources/picture_faces.h"
#include "view/view_state.h"

#include <unordered_map>

namespace app {
namespace {
using namespace handles;

// Ids of the rows that keep no handle of their own.
std::unordered_map<const ControlSpec*, Control>& unnamed_ids() {
    // Filled by create_controls for rows with no handle and read by id_of. The key is the row's
    // address, which stays fixed because each table is one static vector that is never resized.
    static std::unordered_map<const ControlSpec*, Control> ids;
    return ids;
}

constexpr const char* kFace = "Anka/coder";

}  // namespace

// Each matching row's parent is read through its pointer at creation time, so a parent made by an
// earlier row or stage gives its id and one not yet made gives 0. Rows of other stages are
// skipped, so a table is walked once for each stage.
void create_controls(const std::vector<ControlSpec>& table, int stage) {
    for (const ControlSpec& row : table) {
        if (row.stage != stage) continue;
        Control parent = row.parent ? *row.parent : 0;
        Control id = platform::create(row.kind, row.caption, parent, row.x, row.y, row.w, row.h,
                                      row.style);
        if (row.handle)
            *row.handle = id;
        else
            unnamed_ids()[&row] = id;
        // A picture row also gets the bitmap that resources::button_bitmap makes from its
        // lettering.
        if (row.picture) platform::set_bitmap(id, resources::button_bitmap(row.picture));
    }
}

// Named rows answer from their handle variable, unnamed ones from the map, and an unnamed row not
// yet created gives 0.
Control id_of(const ControlSpec& row) {
    if (row.handle) return *row.handle;
    auto it = unnamed_ids().find(&row);
    return it == unnamed_ids().end() ? 0 : it->second;
}

// mainWindow is set before the stage-3 rows, since those read it as their parent.
void create_main_window() {
    mainWindow = platform::create(platform::Kind::Window, "KELVor v3.03 KV ., 1/2024", 0, 0, 0,
                                  1920, 1080, platform::WS_POPUP);
    create_controls(main_window_controls(), 3);
    platform::set_background(filletRadiusLabel, rgb(190, 190, 245));
}

void create_calculator_windows() {
    create_controls(other_window_controls(), 3);
}

void create_stage5_windows() {
    create_controls(other_window_controls(), 5);
    platform::set_pen_color(canvas, BRIGHTRED);
}

// Colours, fonts and the bar's range can only be set after create_controls has filled the handles
// they use.
void create_stage5_controls() {
    create_controls(main_window_controls(), 5);
    platform::set_background(machineTypeLabel, BLACK);
    platform::set_foreground(machineTypeLabel, YELLOW);
    platform::set_text_color(machineTypeLabel, YELLOW);
    platform::set_font(machineTypeLabel, kFace, 12, 0);
    platform::set_background(snapField, YELLOW);
    platform::set_background(filletRadiusField, BRIGHTCYAN);
    platform::set_background(yStartField, BRIGHTGREEN);
    platform::set_background(xStartField, BRIGHTGREEN);
    platform::set_scroll_range(speedBar, 1, 80);
    platform::set_scroll_pos(speedBar, 40);
}

void create_stage6_controls() {
    create_controls(main_window_controls(), 6);
    platform::set_background(scalePrecisionLabel, WHITE);
    platform::set_background(curveAngleLabel, rgb(255, 170, 170));
    platform::set_background(snapSizeLabel, windows::kSnapLabelBack);
    platform::set_background(scaleModeLabel, WHITE);
    // Items are added in list order, so the combo shows them as written, from 0.5 up to 135.
    for (const char* item : {"0.5", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12",
                             "13", "14", "15", "16", "17", "18", "20", "45", "60", "72", "90",
                             "135"})
        platform::add_item(curveAngleCombo, item);
    for (const char* item : {"low", "medium", "high"}) platform::add_item(scalePrecisionCombo, item);
    for (const char* item : {"2D", "1D H", "1D V"}) platform::add_item(scaleModeCombo, item);
    platform::set_background(canvas, view::canvasBackColor);
    platform::set_background(statusStrip, stripColor);
    platform::set_font(promptStrip, kFace, 14, 0);
    platform::set_font(statusStrip, kFace, 14, 0);
    platform::set_hint(aboutButton, "About");
    platform::set_hint_font(kFace, 11, 0);
    // The NC loader's window and its controls come last; their parent row, canvas, belongs to
    // stage 5.
    create_controls(other_window_controls(), 6);
}

}  // namespace app
