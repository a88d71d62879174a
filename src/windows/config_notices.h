// The configuration file where the operator sees it: the notices of its
// reading and writing shown as boxes.
#pragma once

#include "settings/settings.h"

#include <string>

namespace windows {

// settings::read_config_file, then its notices as boxes (the missing-file,
// unreadable-file or damaged-file notice, the unusable elements).
void read_config_file_and_show_notices();
// settings::write_config_file, then its box: "Save File Error" or why the
// file was left as it was on failure, the kept damaged file on success.
// True when written.
bool write_config_file_and_show_notice(const std::string& path, const settings::ConfigRecord& record);

}  // namespace windows
