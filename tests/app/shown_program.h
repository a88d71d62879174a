// The started program with its main window shown, for tests that reach the
// controls by real Qt input.
#pragma once

#include "editor/editor_state.h"
#include "support/program_fixture.h"

namespace apptest {

class ShownProgram : public kelvortest::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        ASSERT_TRUE(kelvortest::start_program());
        platform::open_window(handles::mainWindow, 0);
        platform::do_events();
    }
};

// The program started from the built-in settings, its main window shown
// maximised and the splash gone, so that the drawing area takes the mouse.
class ReadyProgram : public ShownProgram {
protected:
    void SetUp() override {
        kelvortest::remove_settings_file();
        ShownProgram::SetUp();
        platform::open_window(handles::mainWindow, 3);
        platform::do_events();
        editor::popupOpen = 0;
    }
    void TearDown() override {
        kelvortest::remove_settings_file();
        ShownProgram::TearDown();
    }
};

}  // namespace apptest
