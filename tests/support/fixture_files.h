// The import fixtures in tests/fixtures (KELVOR_FIXTURES_DIR, set by the build) and
// reading a file whole, bytes as they are.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

inline std::string fixtures_dir() { return KELVOR_FIXTURES_DIR; }

// A fixture is any file of a fixture folder but the readings beside it
// (NAME.json) and the sources' licence notices (LICENSE-*.txt).
inline bool is_fixture_file(const std::string& name) {
    const bool json = name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0;
    return !json && name.rfind("LICENSE", 0) != 0;
}

inline std::string read_bytes(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

}  // namespace testsupport
