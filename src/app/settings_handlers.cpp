/*
 * Joins the settings to the drawing: applying the record also sets the zoom, the toggle faces and
 * an empty drawing area, and the field and CLOSE handlers draw the drawing area again, the key-up
 * ones only when their take function returns true.
 */
#include "app/settings_handlers.h"

#include "editor/editor.h"
#include "settings/elements.h"
#include "settings/settings.h"
#include "view/view.h"
#include "windows/entry_fields.h"
#include "windows/settings_window_fields.h"
#include "windows/show_config.h"

namespace app {

void apply_config_and_redraw() {
    windows::apply_config_and_show();
    view::viewScale = settings::element(settings::kElemViewScale);
    editor::show_toggle_faces();
    view::clear_drawing_area();
}

void on_lost_grid(int key, int shift) {
    if (windows::take_grid_entries(key, shift)) view::request_redraw();
}

void on_lost_bloe(int key, int shift) {
    if (windows::take_block_entries(key, shift)) view::request_redraw();
}

void onClick_cntrl_update() {
    windows::take_settings_window_entries();
    view::request_redraw();
}

}  // namespace app
