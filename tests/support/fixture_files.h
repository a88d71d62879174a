// The shared test fixtures (KELVOR_FIXTURES_DIR, set by the build) and
// reading a file whole, bytes as they are.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

inline std::string fixtures_dir() { return KELVOR_FIXTURES_DIR; }

inline std::string read_bytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

}  // namespace testsupport
