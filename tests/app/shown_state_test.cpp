// What the strips and fields show after a command must be the state the
// program is in: no selected entity named once nothing is selected, no snap
// size shown that is not the one in use. Driven by real Qt events on the
// buttons, the drawing area and the snap field of the started program.
#include "editor/editor_state.h"
#include "model/drawing.h"
#include "model/undo_stack.h"
#include "windows/handles.h"
#include "platform/platform.h"
#include "platform/test_api.h"
#include "settings/elements.h"
#include "settings/settings_state.h"
#include "shown_program.h"
#include "support/program_fixture.h"
#include "view/view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace handles;
namespace pt = platform::test;

class ShownState : public apptest::ReadyProgram {
protected:
    void SetUp() override {
        ReadyProgram::SetUp();
        settings::set_element(settings::kElemSnapOn, 0);
    }
    // Whether more than half of the control, as the screen shows it, has that colour.
    static bool mostly(Control c, platform::Colour colour) {
        int w = 0, h = 0;
        const std::vector<platform::Colour> shown = pt::grab(c, w, h);
        size_t n = 0;
        for (platform::Colour p : shown) n += p == colour;
        return n * 2 > shown.size();
    }
    // Two open lines; SELECT and a click at the second one's start select it.
    static void select_second_of_two() {
        model::drawing.clear();
        for (int e = 1; e <= 2; ++e) {
            const double y = 100.0 * e;
            model::drawing.push_back({model::PointRow{e, 1, 100, y}, model::PointRow{e, 2, 300, y}});
        }
        pt::send_click(selectButton);
        const int col = view::pixel_col(100), row = view::pixel_row(200);
        pt::send_mouse(canvas, platform::WM_MOUSEMOVE, col, row);
        pt::send_mouse(canvas, platform::WM_LBUTTONDOWN, col, row);
        pt::send_mouse(canvas, platform::WM_LBUTTONUP, col, row);
        ASSERT_EQ(model::selectionActive, 1);
        ASSERT_EQ(model::selectedIndex, 2);
        ASSERT_EQ(view::statusText, "OPEN ENTITY No: 2 SELECTED");
    }
};

TEST_F(ShownState, WhatDropsTheSelectionLeavesNoSizeOfItOnTheStrips) {
    const auto click = [](Control* button) { return [button] { pt::send_click(*button); }; };
    struct Case {
        const char* name;
        std::function<void()> act;
        int answer;          // queued for a question the command asks, 0 for none
        const char* prompt;  // afterwards
    };
    const Case cases[] = {
        {"CHANGE DIR", click(&changeDirButton), 0, ""},
        {"DELETE", click(&deleteButton), 0, ""},
        {"UNDO",
         [] {
             model::push_undo();  // a drawing to go back to
             pt::send_click(undoButton);
         },
         0, ""},
        {"CLEAR BUFFER", click(&clearBufferButton), platform::IDYES, " DRAWING AREA CLEARED "},
        {"right click",
         [] {
             const int col = view::pixel_col(500), row = view::pixel_row(500);
             pt::send_mouse(canvas, platform::WM_RBUTTONDOWN, col, row);
             pt::send_mouse(canvas, platform::WM_RBUTTONUP, col, row);
         },
         0, "NOTHING SELECTED"},
        {"Esc", [] { pt::send_key(canvas, platform::VK_ESCAPE); }, 0, "NOTHING SELECTED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        select_second_of_two();
        ASSERT_EQ(view::promptText.rfind("SELECTED OBJECT DIMENSION: W:200.0", 0), 0u) << view::promptText;
        if (c.answer) pt::queue_answer(c.answer);
        c.act();
        EXPECT_EQ(model::selectionActive, 0);
        EXPECT_EQ(view::statusText, view::kIdleStatus);
        EXPECT_EQ(view::promptText, c.prompt);
    }
}

TEST_F(ShownState, ARefusedSnapSizeLeavesTheSnapInUseInTheField) {
    pt::send_click(snapSizeButton5);
    ASSERT_EQ(platform::get_text(snapField), "5.0000");
    for (const char* typed : {"99999999999999999999", "-5", "0", "abc"}) {
        SCOPED_TRACE(typed);
        platform::set_text(snapField, "");
        pt::send_text(snapField, typed);
        pt::send_key(snapField, platform::VK_RETURN);
        EXPECT_EQ(settings::element(settings::kElemSnapSize), 5);
        EXPECT_EQ(platform::get_text(snapField), "5.0000");
        // Told beside the field, on the main window where it was typed.
        EXPECT_EQ(platform::get_text(snapSizeLabel), "ERR");
        EXPECT_TRUE(mostly(snapSizeLabel, platform::rgb(255, 0, 0)));
    }
    // What is typed next replaces the shown size: it was left selected.
    pt::send_text(snapField, "2.5");
    pt::send_key(snapField, platform::VK_RETURN);
    EXPECT_EQ(platform::get_text(snapField), "2.500");
    EXPECT_EQ(settings::element(settings::kElemSnapSize), 2.5);
    EXPECT_EQ(platform::get_text(snapSizeLabel), "ACTUAL SNAP SIZE");
    EXPECT_TRUE(mostly(snapSizeLabel, platform::rgb(255, 255, 130)));
    // A snap button puts the label back as well.
    pt::send_text(snapField, "-1");
    pt::send_key(snapField, platform::VK_RETURN);
    ASSERT_EQ(platform::get_text(snapSizeLabel), "ERR");
    pt::send_click(snapSizeButton10);
    EXPECT_EQ(platform::get_text(snapSizeLabel), "ACTUAL SNAP SIZE");
    EXPECT_TRUE(mostly(snapSizeLabel, platform::rgb(255, 255, 130)));
    EXPECT_EQ(settings::element(settings::kElemSnapSize), 10);
    // An empty field and Enter changes nothing and shows nothing.
    platform::set_text(snapField, "");
    pt::send_key(snapField, platform::VK_RETURN);
    EXPECT_EQ(platform::get_text(snapField), "");
    EXPECT_EQ(settings::element(settings::kElemSnapSize), 10);
}

TEST_F(ShownState, EveryMachineTypeCaptionFitsItsStripWhole) {
    // The captions as the settings window's CLOSE shows them, from the
    // longest to the shortest; each must show all the ink it has when drawn
    // with room to spare, and nothing of the one before it.
    struct Case { Control* radio; const char* caption; };
    const Case cases[] = {
        {&machineTypeRadio4, "Machine type: Cutting wire - PU Foam - zEZUV"},
        {&machineTypeRadio1, "Machine type: Oscillating - PU Foam CNC "},
        {&machineTypeRadio3, "Machine type: Endless 720\xC2\xB0- PU Foam CNC"},
        {&machineTypeRadio2, "Machine type: Endless 540\xC2\xB0- PU Foam CNC"},
    };
    const platform::Colour ink = platform::rgb(255, 255, 0);
    const auto count_ink = [&](Control c, int w, int h) {
        int n = 0, right = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (platform::get_pixel(c, x, y) == ink) ++n, right = std::max(right, x);
        return std::pair{n, right};
    };
    int stripX, stripY, stripW, stripH;
    platform::get_position(machineTypeLabel, stripX, stripY, stripW, stripH);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        pt::send_click(settingsButton);
        pt::send_click(*c.radio);
        pt::send_click(settingsCloseButton);
        ASSERT_EQ(settings::machineTypeText, c.caption);
        // The same text on a surface twice as wide, in the strip's font.
        Control wide = platform::create(platform::Kind::Pixmap, "", 0, 0, 0, 2 * stripW, stripH);
        platform::set_font(wide, "Anka/coder", 12, 0);
        platform::set_pen_color(wide, platform::rgb(0, 0, 0));
        platform::draw_rectangle(wide, true, 0, 0, 2 * stripW, stripH);
        platform::set_text_color(wide, ink);
        platform::set_pen_pos(wide, 8, 8);
        platform::draw_text(wide, c.caption);
        const auto [wholeInk, wholeRight] = count_ink(wide, 2 * stripW, stripH);
        ASSERT_GT(wholeInk, 0);
        const auto [shownInk, shownRight] = count_ink(machineTypeLabel, stripW, stripH);
        EXPECT_EQ(shownInk, wholeInk);
        EXPECT_LT(shownRight, stripW - 1) << "the last letter touches the strip's edge";
    }
}

}  // namespace
