// The test support every suite starts from: the whole program as it is before
// start-up (the scripted window layer emptied, every control handle 0, every
// subsystem's state at its start value), and the fixture that puts it there
// before and after each test.
#pragma once

#include "app/startup.h"
#include "windows/handles.h"
#include "platform/platform.h"
#include "platform/test_api.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

namespace kelvortest {

inline void reset_program() {
    platform::test::reset();
    handles::reset_handles();
    app::reset_program_state();
}

// Removes the settings file, so that the next start-up begins from the
// built-in settings.
inline void remove_settings_file() {
    std::error_code ec;
    std::filesystem::remove(platform::map_path(settings::kConfigPath), ec);
}

// The program started on a 1920 x 1080 screen and past its first timer tick
// (the settings applied), with no message box on record.
inline bool start_program() {
    platform::test::reset();
    platform::test::set_screen_size(1920, 1080);
    if (!app::start_up() || !platform::test::fire_timer(handles::mainWindow, 1)) return false;
    platform::test::clear_boxes();
    return true;
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override { reset_program(); }
    void TearDown() override { reset_program(); }
};

}  // namespace kelvortest
