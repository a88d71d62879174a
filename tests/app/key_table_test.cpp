// The shortcut keys reach their commands whichever window has the focus: the
// main window or the settings window. Keys go in through the program-wide
// hook from the focused window, as the operator's key presses do.
#include "app/startup.h"
#include "editor/editor.h"
#include "model/drawing.h"
#include "path/buffer.h"
#include "path/path_state.h"
#include "path/prepare.h"
#include "platform/handles.h"
#include "platform/platform.h"
#include "platform/test_api.h"
#include "settings/elements.h"
#include "settings/settings_state.h"
#include "support/drawing_builders.h"
#include "support/program_fixture.h"
#include "view/view.h"

#include <gtest/gtest.h>

namespace {

namespace pt = platform::test;
using testsupport::XY;

class KeyTable : public kelvortest::ProgramTest {
protected:
    void SetUp() override {
        kelvortest::ProgramTest::SetUp();
        pt::set_screen_size(1920, 1080);
        ASSERT_TRUE(app::start_up());
        model::drawing.clear();
        path::rebuild_buffer();
    }
    static void selected_square() {
        model::drawing = {testsupport::entity(1, std::vector<XY>{{0, 0}, {10, 0}, {10, 10}, {0, 0}}),
                          testsupport::entity(2, std::vector<XY>{{50, 0}, {60, 0}})};
        for (auto& p : model::drawing[0]) p.selected = 1;
        editor::selectionActive = 1;
        editor::selectedIndex = 1;
        path::prepare_path();
        path::rebuild_buffer();
    }
};

TEST_F(KeyTable, KeysReachTheirCommandsFromEveryWindow) {
    for (platform::Control focus : {handles::mainWindow, handles::controllerWindow}) {
        SCOPED_TRACE(focus == handles::mainWindow ? "main window" : "settings window");
        platform::set_focus(focus);

        model::drawing.clear();
        path::rebuild_buffer();
        pt::key_down(platform::VK_F1 + 3);  // F4 with an empty path
        EXPECT_EQ(view::statusText, " Nothing to zoom < Buffer empty >");

        selected_square();
        pt::key_down(platform::VK_DELETE);
        ASSERT_EQ(model::drawing.size(), 1u);
        EXPECT_EQ(model::drawing[0][0].x, 50);

        selected_square();
        pt::key_down(platform::VK_ESCAPE);
        EXPECT_EQ(editor::selectionActive, 0);
        EXPECT_EQ(view::promptText, "NOTHING SELECTED");
        EXPECT_EQ(model::drawing[0][0].selected, 0);

        view::viewScale = 1;
        pt::key_down(platform::VK_F1 + 1);  // F2
        EXPECT_NEAR(view::viewScale, 1.3, 1e-9);
        pt::key_down(platform::VK_F1 + 2);  // F3
        pt::key_down(platform::VK_F1 + 2);
        EXPECT_NEAR(view::viewScale, 0.97, 1e-9);
        EXPECT_NEAR(settings::cfg(settings::kElemViewScale), 0.97, 1e-9);

        const int f7 = settings::keyF7Flag;
        pt::key_down(platform::VK_F1 + 6);  // F7
        EXPECT_EQ(settings::keyF7Flag, f7 == 1 ? 0 : 1);
        EXPECT_EQ(settings::cfg(settings::kElemKeyF7Flag), settings::keyF7Flag);

        const int ortho = settings::orthoOn();
        pt::key_down(platform::VK_F1 + 7);  // F8
        EXPECT_NE(settings::orthoOn(), ortho);
        const double snap = settings::cfg(settings::kElemSnapOn);
        pt::key_down(platform::VK_F1 + 8);  // F9
        EXPECT_NE(settings::cfg(settings::kElemSnapOn), snap);
    }
}

// Keys outside the table, and arrows without Shift or Ctrl, change nothing.
TEST_F(KeyTable, UnlistedKeysDoNothing) {
    selected_square();
    pt::key_down('A');
    pt::key_down(platform::VK_RIGHT);  // an arrow without Shift or Ctrl
    EXPECT_EQ(model::drawing.size(), 2u);
    EXPECT_EQ(model::drawing[0][1].x, 10);
    EXPECT_EQ(editor::selectionActive, 1);
}

}  // namespace
