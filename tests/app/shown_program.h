// The started program with its main window shown, for tests that reach the
// controls by real Qt input.
#pragma once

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

}  // namespace apptest
