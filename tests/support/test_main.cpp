// Test entry: Qt on the offscreen platform, the window layer in scripted mode,
// and a fresh KELVOR_ROOT so no test touches the operator's files.
#include "platform/platform.h"
#include "platform/test_api.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    bool ownRoot = !std::getenv("KELVOR_ROOT");
    if (ownRoot) {
        std::string dir = (std::filesystem::temp_directory_path() /
                           ("kelvor-test-" + std::to_string(getpid()))).string();
        setenv("KELVOR_ROOT", dir.c_str(), 1);
    }
    ::testing::InitGoogleTest(&argc, argv);
    platform::init(argc, argv);
    platform::test::enable_scripted();
    int rc = RUN_ALL_TESTS();
    if (ownRoot) {
        std::error_code ec;
        std::filesystem::remove_all(std::getenv("KELVOR_ROOT"), ec);
    }
    return rc;
}
