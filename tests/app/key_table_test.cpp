// The shortcut keys reach their commands whichever window has the focus: the
// main window or the settings window. Keys are real key events sent to a
// control of either window, as the operator types them.
#include "app/startup.h"
#include "editor/editor_state.h"
#include "editor/editor.h"
#include "model/drawing.h"
#include "path/buffer.h"
#include "path/path_state.h"
#include "path/prepare.h"
#include "windows/handles.h"
#include "platform/platform.h"
#include "platform/test_api.h"
#include "settings/elements.h"
#include "settings/settings_state.h"
#include "model/undo_stack.h"
#include "support/drawing_builders.h"
#include "support/program_fixture.h"
#include "view/view.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace pt = platform::test;
using testsupport::XY;

class KeyTable : public kelvortest::ProgramTest {
protected:
    void SetUp() override {
        kelvortest::ProgramTest::SetUp();
        pt::set_screen_size(1920, 1080);
        ASSERT_TRUE(app::start_up());
        ASSERT_TRUE(pt::fire_timer(handles::mainWindow, 1));  // the settings applied
        platform::open_window(handles::mainWindow, 3);
        platform::open_window(handles::controllerWindow, 0);
        platform::do_events();
        pt::clear_boxes();
        model::drawing.clear();
        path::rebuild_buffer();
    }
    // A control of the main window's drawing area, of its entry fields and of
    // the settings window: a key sent to each reaches the program-wide hook.
    static std::vector<platform::Control> focus_places() {
        return {handles::canvas, handles::snapField, handles::gridSpacingField};
    }
    static const char* name(platform::Control c) {
        return c == handles::canvas ? "drawing area" : c == handles::snapField ? "main-window field" : "settings field";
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
    for (platform::Control focus : focus_places()) {
        SCOPED_TRACE(name(focus));
        const auto key_down = [focus](int vk, int mods = 0) { pt::send_key(focus, vk, mods); };
        pt::queue_file("");  // F1: the import's file dialog, cancelled
        const std::size_t dialogs = pt::dialogs().size();
        key_down(platform::VK_F1);
        EXPECT_EQ(pt::dialogs().size(), dialogs + 1);

        model::drawing.clear();
        path::rebuild_buffer();
        key_down(platform::VK_F1 + 3);  // F4 with an empty path
        EXPECT_EQ(view::statusText, " Nothing to zoom < Buffer empty >");

        selected_square();
        key_down(platform::VK_F1 + 4);  // F5
        EXPECT_EQ(editor::selectMode, editor::kSelectEntityPick);
        editor::selectMode = editor::kSelectOff;
        editor::busyFlag = 0;

        selected_square();
        key_down(platform::VK_DELETE);
        ASSERT_EQ(model::drawing.size(), 1u);
        EXPECT_EQ(model::drawing[0][0].x, 50);

        selected_square();
        key_down(platform::VK_ESCAPE);
        EXPECT_EQ(editor::selectionActive, 0);
        EXPECT_EQ(view::promptText, "NOTHING SELECTED");
        EXPECT_EQ(model::drawing[0][0].selected, 0);

        view::viewScale = 1;
        key_down(platform::VK_F1 + 1);  // F2
        EXPECT_NEAR(view::viewScale, 1.3, 1e-9);
        key_down(platform::VK_F1 + 2);  // F3
        key_down(platform::VK_F1 + 2);
        EXPECT_NEAR(view::viewScale, 0.97, 1e-9);
        EXPECT_NEAR(settings::element(settings::kElemViewScale), 0.97, 1e-9);

        const int f7 = settings::keyF7Flag;
        key_down(platform::VK_F1 + 6);  // F7
        EXPECT_EQ(settings::keyF7Flag, f7 == 1 ? 0 : 1);
        EXPECT_EQ(settings::element(settings::kElemKeyF7Flag), settings::keyF7Flag);

        const int ortho = settings::orthoOn();
        key_down(platform::VK_F1 + 7);  // F8
        EXPECT_NE(settings::orthoOn(), ortho);
        const double snap = settings::element(settings::kElemSnapOn);
        key_down(platform::VK_F1 + 8);  // F9
        EXPECT_NE(settings::element(settings::kElemSnapOn), snap);
    }
}

// Keys outside the table, and arrows without Shift or Ctrl, change nothing.
TEST_F(KeyTable, UnlistedKeysDoNothing) {
    selected_square();
    pt::send_key(handles::canvas, 'A');
    pt::send_key(handles::canvas, platform::VK_RIGHT);  // an arrow without Shift or Ctrl
    pt::send_key(handles::canvas, platform::VK_NEXT);
    EXPECT_EQ(model::drawing.size(), 2u);
    EXPECT_EQ(model::drawing[0][1].x, 10);
    EXPECT_EQ(editor::selectionActive, 1);
}

// Shift moves the marked points by the snap size, Ctrl by 10 mm; both held
// run both rows, the Shift row first, each with its own snapshot.
TEST_F(KeyTable, ShiftAndCtrlArrowsMoveTheMarkedPoints) {
    struct Case {
        int vk, mods;
        double dx, dy;
        std::size_t snapshots;
    };
    const int S = platform::MOD_SHIFT, C = platform::MOD_CTRL;
    const Case cases[] = {
        {platform::VK_RIGHT, S, 5, 0, 1},  {platform::VK_LEFT, S, -5, 0, 1},
        {platform::VK_UP, S, 0, 5, 1},     {platform::VK_DOWN, S, 0, -5, 1},
        {platform::VK_RIGHT, C, 10, 0, 1}, {platform::VK_LEFT, C, -10, 0, 1},
        {platform::VK_UP, C, 0, 10, 1},    {platform::VK_DOWN, C, 0, -10, 1},
        {platform::VK_UP, S | C, 0, 15, 2},
    };
    settings::set_element(settings::kElemSnapSize, 5);
    for (platform::Control focus : focus_places())
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << name(focus) << " key " << c.vk << " mods " << c.mods);
            selected_square();
            model::drawing[0][1].selected = 0;  // (10, 0) stays
            model::clear_undo();
            pt::send_key(focus, c.vk, c.mods);
            EXPECT_EQ(model::drawing[0][0].x, c.dx);
            EXPECT_EQ(model::drawing[0][0].y, c.dy);
            EXPECT_EQ(model::drawing[0][2].x, 10 + c.dx);
            EXPECT_EQ(model::drawing[0][1].x, 10);
            EXPECT_EQ(model::drawing[0][1].y, 0);
            EXPECT_EQ(model::undoStack.size(), c.snapshots);
            EXPECT_EQ(view::promptText.find(" OBJECT NEW SIZE"), 0u);
        }
}

// Holding an arrow repeats the move: each auto-repeat press is a key-down.
TEST_F(KeyTable, AHeldArrowKeepsMoving) {
    settings::set_element(settings::kElemSnapSize, 5);
    selected_square();
    model::clear_undo();
    const int S = platform::MOD_SHIFT;
    pt::send_key_press(handles::canvas, platform::VK_RIGHT, S);
    pt::send_key_press(handles::canvas, platform::VK_RIGHT, S, true);
    pt::send_key_press(handles::canvas, platform::VK_RIGHT, S, true);
    pt::send_key_release(handles::canvas, platform::VK_RIGHT, S);
    EXPECT_EQ(model::drawing[0][0].x, 15);
    EXPECT_EQ(model::undoStack.size(), 3u);
}

// A keyboard move ends the move tool and clears busyFlag under any armed
// tool, whose own mode stays; with nothing selected it does nothing.
TEST_F(KeyTable, AKeyboardMoveClearsTheBusyFlag) {
    selected_square();
    editor::lineMode = editor::kLineFirstPoint;
    editor::busyFlag = 1;
    editor::moveMode = editor::kMoveCopyReference;
    pt::send_key(handles::canvas, platform::VK_RIGHT, platform::MOD_SHIFT);
    EXPECT_EQ(editor::busyFlag, 0);
    EXPECT_EQ(editor::moveMode, 0);
    EXPECT_EQ(editor::lineMode, editor::kLineFirstPoint);

    editor::selectionActive = 0;
    model::clear_undo();
    const double x = model::drawing[0][0].x;
    pt::send_key(handles::canvas, platform::VK_RIGHT, platform::MOD_CTRL);
    EXPECT_EQ(model::drawing[0][0].x, x);
    EXPECT_TRUE(model::undoStack.empty());
}

// Page Up and Page Down turn the whole selected entity about its first
// point: Ctrl by 22.5 degrees, Shift by the snap size in degrees, with no
// snapshot.
TEST_F(KeyTable, ShiftAndCtrlPageKeysRotateTheSelectedEntity) {
    struct Case {
        int vk, mods;
        double degrees;
    };
    const int S = platform::MOD_SHIFT, C = platform::MOD_CTRL;
    const Case cases[] = {{platform::VK_PRIOR, C, 22.5}, {platform::VK_NEXT, C, -22.5},
                          {platform::VK_PRIOR, S, 5},    {platform::VK_NEXT, S, -5}};
    settings::set_element(settings::kElemSnapSize, 5);
    for (platform::Control focus : focus_places())
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << name(focus) << " key " << c.vk << " mods " << c.mods);
            selected_square();
            model::drawing[0][1].selected = 0;  // marked or not, every point turns
            model::clear_undo();
            pt::send_key(focus, c.vk, c.mods);
            const double a = c.degrees * 3.1415926536 / 180;
            EXPECT_EQ(model::drawing[0][0].x, 0);
            EXPECT_NEAR(model::drawing[0][1].x, 10 * std::cos(a), 1e-6);
            EXPECT_NEAR(model::drawing[0][1].y, 10 * std::sin(a), 1e-6);
            EXPECT_EQ(model::drawing[1][0].x, 50);  // other entities stay
            EXPECT_TRUE(model::undoStack.empty());
        }
    // Sixteen fine turns bring the square back.
    selected_square();
    for (int i = 0; i < 16; ++i) pt::send_key(handles::canvas, platform::VK_PRIOR, C);
    EXPECT_NEAR(model::drawing[0][1].x, 10, 1e-4);
    EXPECT_NEAR(model::drawing[0][1].y, 0, 1e-4);
}

TEST_F(KeyTable, RotationsWithNothingSelectedSayIt) {
    struct Case {
        int vk, mods;
        const char* text;
    };
    const Case cases[] = {
        {platform::VK_NEXT, platform::MOD_CTRL, "NOTHING SELECTED TO ROTATE"},
        {platform::VK_PRIOR, platform::MOD_CTRL, "Nothing selected to rotate"},
        {platform::VK_NEXT, platform::MOD_SHIFT, "Nothing selected to rotate"},
        {platform::VK_PRIOR, platform::MOD_SHIFT, "Nothing selected to rotate"},
    };
    selected_square();
    editor::selectionActive = 0;
    for (const Case& c : cases) {
        pt::clear_boxes();
        pt::send_key(handles::gridSpacingField, c.vk, c.mods);
        ASSERT_EQ(pt::boxes().size(), 1u);
        EXPECT_EQ(pt::boxes()[0].text, c.text);
        EXPECT_EQ(pt::boxes()[0].title, "Info message");
        EXPECT_EQ(pt::boxes()[0].style, platform::kStyleNotice);
    }
    EXPECT_EQ(model::drawing[0][1].x, 10);
}

// DELETE leaves no entity picked; a rotation after it says nothing is
// selected, and with marks but no picked entity it does nothing at all.
TEST_F(KeyTable, ARotationAfterDeleteEndsQuietly) {
    selected_square();
    pt::send_key(handles::canvas, platform::VK_DELETE);
    ASSERT_EQ(model::drawing.size(), 1u);
    EXPECT_EQ(editor::selectedIndex, 0);
    pt::clear_boxes();
    pt::send_key(handles::canvas, platform::VK_NEXT, platform::MOD_CTRL);
    EXPECT_EQ(pt::boxes().size(), 1u);
    editor::selectionActive = 1;  // points marked, as an area selection leaves them
    model::drawing[0][0].selected = 1;
    pt::clear_boxes();
    for (int vk : {platform::VK_NEXT, platform::VK_PRIOR})
        pt::send_key(handles::canvas, vk, platform::MOD_CTRL | platform::MOD_SHIFT);
    EXPECT_TRUE(pt::boxes().empty());
    EXPECT_EQ(model::drawing[0][0].x, 50);
    EXPECT_EQ(model::drawing[0][1].x, 60);
}

}  // namespace
