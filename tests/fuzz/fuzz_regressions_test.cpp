// Every fuzz target's body over its seeds and over every input that once
// failed: a fault the fuzzer found stays found.
#include "targets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Collects the regular files from the corpus and regressions folders of a target under
// KELVOR_FUZZ_DIR. A missing folder is skipped, and files come in directory order.
std::vector<fs::path> inputs_of(const std::string& target) {
    std::vector<fs::path> files;
    for (const char* kind : {"corpus", "regressions"}) {
        const fs::path dir = fs::path(KELVOR_FUZZ_DIR) / kind / target;
        if (!fs::is_directory(dir)) continue;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.is_regular_file()) files.push_back(e.path());
    }
    return files;
}

std::string bytes_of(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    // Reads the whole file in binary mode so no byte is translated.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Fails when neither folder holds an input, so a target with no seeds cannot pass unnoticed. Each
// file goes to the body under a trace of its path, and a failed check or crash inside the body
// fails this test.
void replay(const std::string& target, void (*body)(const uint8_t*, size_t)) {
    const auto files = inputs_of(target);
    ASSERT_FALSE(files.empty()) << "no seeds for " << target;
    for (const fs::path& f : files) {
        SCOPED_TRACE(f.string());
        const std::string b = bytes_of(f);
        body(reinterpret_cast<const uint8_t*>(b.data()), b.size());
    }
}

// Each test pairs a folder name with the matching target body.
TEST(FuzzRegressions, ConfigFile) { replay("config", kelvorfuzz::config_one); }
TEST(FuzzRegressions, BuiltinPicture) { replay("xpm", kelvorfuzz::xpm_one); }
TEST(FuzzRegressions, DxfImport) { replay("dxf", kelvorfuzz::dxf_one); }
TEST(FuzzRegressions, NcProgram) { replay("nc", kelvorfuzz::nc_one); }

}  // namespace
