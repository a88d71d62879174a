// The configuration file's notices shown as boxes.
#include "windows/config_notices.h"

namespace windows {

void read_config_file_and_show_notices() {
    // Each returned notice gets its own box, in the order read_config_file returns them.
    for (const platform::Message& notice : settings::read_config_file()) platform::message_box(notice);
}

bool write_config_file_and_show_notice(const std::string& path, const settings::ConfigRecord& record) {
    const settings::ConfigWrite done = settings::write_config_file(path, record);
    // Shown whether or not the write succeeded; the result is reported separately.
    if (done.notice) platform::message_box(*done.notice);
    return done.written;
}

}  // namespace windows
