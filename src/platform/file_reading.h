// Inside the file layer: the routines that open a file for reading and word
// why a read failed (files.cpp), shared with the reading in parts that the
// reader asks for (file_parts.cpp). Only the platform's own .cpp files
// include this header.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace platform::detail {

// Opens the regular file at `path` for reading, as read_file does: -1 with
// `why` set when it is refused; `size` is the file's size when opened.
int open_file_for_reading(const std::filesystem::path& path, std::size_t& size, std::string& why);
// Why a read failed, in the operator's words.
std::string read_failure_text(int error);

}  // namespace platform::detail
