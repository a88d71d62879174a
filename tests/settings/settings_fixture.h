// Shared set-up of the settings tests: a clean window layer, clean settings
// state and no configuration file on disk.
#pragma once

#include "support/fixture_files.h"
#include "support/program_fixture.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "settings/settings.h"
#include "platform/test_api.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace settings_test {

// The 92 values of the built-in record, as the program documents them.
inline const std::vector<double> kDefaults = {
    2000, 1000, 900, 0,  0,   0,   0.0031, 0,      1,      2,      3,     0,  6,    2700,
    1700, 600,  70,  25, 1,   1,   600,    88,     3,      1,      0,     100000, 100000, 100000,
    0,    55,   55,  55, 33,  33,  33,     33,     10,     55,     300,   0.61, 1,    0,
    0,    0,    0,   0,  0,   0,   0,      4,      2,      50,     50,    1,    50,   10,
    1,    5,    0,   1,  2,   3,   4,      0,      5,      6,      7,     8,    0,    9,
    10,   11,   12,  0,  10,  20,  20,     100,    1,      0,      0,     0,    90,   90,
    56,   0,    1242, 36, 50, 2100, 1250, 1};

inline std::filesystem::path config_file() { return platform::map_path(settings::kConfigPath); }

// The default record as the file writes it, one token an element, so that a
// test can put any text in an element's place.
inline std::vector<std::string> default_tokens() {
    std::vector<std::string> tokens;
    for (double v : kDefaults) tokens.push_back(platform::fmt("%1.4f", v));
    return tokens;
}
// A file line of the tokens, each followed by "@".
inline std::string line_of_tokens(const std::vector<std::string>& tokens) {
    std::string line;
    for (const auto& t : tokens) line += t + "@";
    return line;
}

// A file line of the values, each "%1.4f" followed by "@".
inline std::string line_of(const std::vector<double>& values) {
    std::string s;
    for (double v : values) s += platform::fmt("%1.4f", v) + "@";
    return s;
}

inline std::string slurp(const std::filesystem::path& p) { return testsupport::read_bytes(p); }

inline void put_config(const std::string& contents) {
    auto p = config_file();
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << contents;
}

// Where EXIT keeps a damaged file.
inline std::filesystem::path kept_config_file() { return config_file().string() + ".bad"; }

inline void remove_config() {
    std::error_code ec;
    std::filesystem::remove_all(config_file(), ec);
    std::filesystem::remove_all(kept_config_file(), ec);
}

class SettingsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        kelvortest::reset_program();
        remove_config();
    }
    void TearDown() override { remove_config(); }

    static const std::vector<platform::test::Box>& boxes() { return platform::test::boxes(); }
};

}  // namespace settings_test
