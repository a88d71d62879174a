#include "windows/path_notice.h"

#include "path/buffer.h"
#include "platform/platform.h"

namespace windows {

void rebuild_buffer_and_show_notice() {
    if (const auto notice = path::rebuild_buffer()) platform::message_box(*notice);
}

}  // namespace windows
