// The import fixtures in tests/fixtures (KELVOR_FIXTURES_DIR, set by the build) and
// reading a file whole, bytes as they are; a path too long for the system.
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

// A path in `dir` longer than the system takes for a path (4096 bytes),
// every name in it short enough; its last name is `name`.
inline std::filesystem::path path_of_more_than_4_kb(const std::filesystem::path& dir, const std::string& name) {
    std::filesystem::path deep = dir;
    for (int k = 0; k < 20; ++k) deep /= std::string(240, char('a' + k));
    return deep / name;
}

inline std::string read_bytes(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

}  // namespace testsupport
