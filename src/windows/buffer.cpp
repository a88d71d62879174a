/*
 * Rebuilds the path buffer, showing any returned notice in a message box.
 */
#include "windows/buffer.h"

#include "path/buffer.h"
#include "platform/platform.h"

namespace windows {

void rebuild_buffer() {
    if (const auto notice = path::rebuild_buffer()) platform::message_box(*notice);
}

}  // namespace windows
