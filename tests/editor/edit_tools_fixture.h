// Set-up for the join, insert-point and clone tests: the command buttons plus
// JOIN, INSERT POINT and the cloning group's fields, wired as the program
// wires them, and an operator's hand that works through real Qt events.
#pragma once

#include "commands_fixture.h"
#include "editor/join_tool.h"
#include "editor/insert_point.h"
#include "editor/clone_commands.h"
#include "model/undo_stack.h"

namespace edtest {

class EditToolsTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        using namespace handles;
        using platform::Kind;
        joinButton = platform::create(Kind::PictureButton, "JOIN", mainWindow, 325, 899, 160, 36);
        insertPointButton = platform::create(Kind::PictureButton, "POINT", mainWindow, 485, 899, 160, 36);
        cloningGroup = platform::create(Kind::GroupBox, " CLONING OBJECTS", mainWindow, 1730, 500, 180, 240);
        spaceUpField = platform::create(Kind::EditField, "0", cloningGroup, 44, 55, 28, 20);
        pcsUpField = platform::create(Kind::EditField, "1", cloningGroup, 96, 55, 28, 20);
        spaceRightField = platform::create(Kind::EditField, "0", cloningGroup, 44, 178, 28, 20);
        pcsRightField = platform::create(Kind::EditField, "1", cloningGroup, 96, 178, 28, 20);
        app::wire_editor();
    }
    void TearDown() override {
        using namespace handles;
        joinButton = insertPointButton = cloningGroup = 0;
        spaceUpField = pcsUpField = spaceRightField = pcsRightField = 0;
        CommandTest::TearDown();
    }

public:
    // Shows the main window so that real Qt input reaches the drawing area.
    static void show_windows() {
        platform::open_window(handles::mainWindow, 0);
        platform::open_window(handles::canvas, 0);
        platform::do_events();
    }
    static void qt_mouse(int event, double x, double y) {
        platform::test::send_mouse(handles::canvas, event, col(x), row(y));
    }
    // As an operator clicks at (x, y): the pointer moves there twice (the
    // first move draws the cursor, the second settles what follows it), then
    // the left button goes down and up, all as real Qt events.
    static void qt_click(double x, double y) {
        qt_mouse(platform::WM_MOUSEMOVE, x, y);
        qt_mouse(platform::WM_MOUSEMOVE, x, y);
        qt_mouse(platform::WM_LBUTTONDOWN, x, y);
        qt_mouse(platform::WM_LBUTTONUP, x, y);
    }
    static void qt_right() {
        platform::test::send_mouse(handles::canvas, platform::WM_RBUTTONDOWN, 10, 10);
        platform::test::send_mouse(handles::canvas, platform::WM_RBUTTONUP, 10, 10);
    }
    // The same through the handler directly.
    static void settle_click(double x, double y) {
        move(x, y);
        click(x, y);
    }
};

}  // namespace edtest
