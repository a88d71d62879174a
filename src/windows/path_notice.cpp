/*
 * Runs the cutting-path rebuild and shows its optional notice in a box; the other two calls first
 * prepare the path, and first clear the remembered fault.
 */
#include "windows/path_notice.h"

#include "path/buffer.h"
#include "path/prepare.h"
#include "platform/platform.h"

namespace windows {

void rebuild_buffer_and_show_notice() {
    if (const auto notice = path::rebuild_buffer()) platform::message_box(*notice);
}

void prepare_and_rebuild_path_showing_notice() {
    path::prepare_path();
    rebuild_buffer_and_show_notice();
}

void prepare_and_rebuild_new_drawing_showing_notice() {
    // Cleared before the rebuild, so this drawing's rebuild can report its fault again.
    path::forget_buffer_fault();
    prepare_and_rebuild_path_showing_notice();
}

}  // namespace windows
