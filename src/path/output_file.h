// What the NC and DXF writers share about the file the operator names.
#pragma once

#include <string>

namespace path {

// Adds `ext` to a chosen file name that has no extension of its own.
inline std::string with_extension(std::string file, const char* ext) {
    const size_t slash = file.find_last_of("/\\");
    const size_t dot = file.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) file += ext;
    return file;
}

}  // namespace path
