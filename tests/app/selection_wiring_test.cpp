// SELECT, MOVE and COPY in the started program, clicked by real mouse events:
// each button reaches its own handler; a command that drops the selection
// leaves COPY and MOVE nothing to work on, whatever marks another entity
// keeps; and ending the selection shows the entity drawn unselected at once.
#include "support/drawing_builders.h"
#include "support/program_fixture.h"
#include "editor/editor_state.h"
#include "model/drawing.h"
#include "path/path_state.h"
#include "path/prepare.h"
#include "path/buffer.h"
#include "windows/handles.h"
#include "platform/platform.h"
#include "platform/test_api.h"
#include "settings/elements.h"
#include "settings/settings_state.h"
#include "view/view.h"
#include "view/view_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace {
namespace pt = platform::test;
using platform::rgb;
using testsupport::XY;

constexpr platform::Colour kSelectedSegment = rgb(0, 255, 255);
constexpr platform::Colour kEntityOneSegment = rgb(255, 255, 0);
constexpr platform::Colour kMarkedFirstSegment = rgb(0, 128, 255);
constexpr platform::Colour kFirstSegment = rgb(255, 0, 0);

class SelectionWiring : public kelvortest::ProgramTest {
protected:
    // The program started, its window shown for real input, the drawing aids
    // off and the drawing area at 2 pixels a millimetre from (100, 100).
    static bool start() {
        if (!kelvortest::start_program()) return false;
        platform::open_window(handles::mainWindow, 3);
        platform::do_events();
        editor::popupOpen = 0;  // as after the splash
        settings::set_element(settings::kElemSnapOn, 0);
        settings::set_osnapEnd(0);
        settings::set_orthoOn(0);
        view::viewScale = 2;
        view::viewOriginX = view::viewOriginY = 100;
        return true;
    }
    // The drawing becomes `d`, its cutting path is built and the area painted.
    static void show(model::Drawing d) {
        model::drawing = std::move(d);
        path::prepare_path();
        path::rebuild_buffer();
        view::request_redraw();
    }
    static int col(double x) { return view::pixel_col(x); }
    static int row(double y) { return view::pixel_row(y); }
    // The pointer to (x, y) from the pixel to its left (Qt drops a move to
    // where the pointer already is; what follows it lags one move), then the
    // given buttons there.
    static void at(double x, double y, std::initializer_list<int> buttons) {
        pt::send_mouse(handles::canvas, platform::WM_MOUSEMOVE, col(x) - 1, row(y));
        pt::send_mouse(handles::canvas, platform::WM_MOUSEMOVE, col(x), row(y));
        for (int m : buttons) pt::send_mouse(handles::canvas, m, col(x), row(y));
    }
    static void click(double x, double y) { at(x, y, {513, 514}); }
    // A double click at one corner, the pointer to the other, a click there.
    static void select_area(double x1, double y1, double x2, double y2) {
        at(x1, y1, {513, 514, 515, 514});
        click(x2, y2);
    }
    static std::vector<int> marks_of(int e) {
        std::vector<int> out;
        for (const auto& p : model::drawing.at(e - 1)) out.push_back(p.selected);
        return out;
    }
    static std::vector<int> record_flags() {
        std::vector<int> out;
        for (int i = 0; i < path::masterRecordCount; ++i) out.push_back(path::masterBufferAddr[i].flag);
        return out;
    }
    static platform::Colour screen_at(double x, double y) { return platform::get_pixel(handles::canvas, col(x), row(y)); }
};

TEST_F(SelectionWiring, EachButtonReachesItsHandler) {
    ASSERT_TRUE(kelvortest::start_program());
    platform::open_window(handles::mainWindow, 3);
    platform::do_events();
    struct Case { platform::Control button; const char* text; };
    const Case cases[] = {
        {handles::selectButton, "NO ANY ENTITY TO SELECT"},
        {handles::moveButton, "Nothing selected to move"},
        {handles::copyButton, "Nothing selected to copy"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        pt::clear_boxes();
        pt::send_click(k.button);
        ASSERT_EQ(pt::boxes().size(), 1u);
        EXPECT_EQ(pt::boxes()[0].text, k.text);
        EXPECT_EQ(pt::boxes()[0].title, "Info message");
    }
    EXPECT_EQ(editor::busyFlag, 0);
}

// Entity 1's points are marked by an area selection, then entity 2 is picked
// (its points marked too) and a command that drops the selection works on
// it. Entity 1 keeps its marks, but nothing is selected: COPY and MOVE refuse.
TEST_F(SelectionWiring, ADroppedSelectionLeavesOtherMarksNothingToCopyOrMove) {
    const std::vector<XY> first = {{20, 20}, {60, 20}, {60, 60}};
    struct Case {
        const char* command;
        platform::Control* button;
        std::size_t entitiesAfter;
    };
    const Case cases[] = {
        {"DELETE", &handles::deleteButton, 1},
        {"CHANGE DIR", &handles::changeDirButton, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        ASSERT_TRUE(start());
        show({testsupport::entity(1, first), testsupport::entity(2, std::vector<XY>{{100, 20}, {140, 20}, {140, 60}})});
        select_area(10, 70, 70, 10);
        pt::send_click(handles::selectButton);
        click(100, 20);
        ASSERT_EQ(editor::selectedIndex, 2);
        ASSERT_EQ(marks_of(1), (std::vector<int>{1, 1, 1}));
        ASSERT_EQ(marks_of(2), (std::vector<int>{1, 1, 1}));

        pt::send_click(*c.button);
        ASSERT_EQ(model::drawing.size(), c.entitiesAfter);
        ASSERT_EQ(marks_of(1), (std::vector<int>{1, 1, 1})) << "the area's marks stay";
        EXPECT_EQ(editor::selectionActive, 0);

        pt::clear_boxes();
        pt::send_click(handles::copyButton);
        pt::send_click(handles::moveButton);
        std::vector<std::string> shown;
        for (const pt::Box& b : pt::boxes()) shown.push_back(b.text + " / " + b.title);
        EXPECT_EQ(shown, (std::vector<std::string>{"Nothing selected to copy / Info message",
                                                   "Nothing selected to move / Info message"}));
        EXPECT_EQ(editor::copyMode, 0);
        EXPECT_EQ(editor::moveMode, 0);
        EXPECT_EQ(editor::busyFlag, 0);
        EXPECT_TRUE(editor::copyBuffer.empty());
        EXPECT_EQ(model::drawing.size(), c.entitiesAfter);
        kelvortest::reset_program();
    }
}

// The selected entity is drawn with its segments in the selection's colour;
// the right button and Esc end the selection, and the drawing area shows at
// once the entity in its own colours, its path records unmarked.
TEST_F(SelectionWiring, EndingTheSelectionRedrawsTheEntityUnselected) {
    struct Case {
        const char* how;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"the right button",
         [] {
             pt::send_mouse(handles::canvas, platform::WM_RBUTTONDOWN, 1500, 100);
             pt::send_mouse(handles::canvas, platform::WM_RBUTTONUP, 1500, 100);
         }},
        {"Esc", [] { pt::send_key(handles::canvas, platform::VK_ESCAPE); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ASSERT_TRUE(start());
        show({testsupport::entity(1, std::vector<XY>{{20, 20}, {100, 20}, {100, 80}})});
        pt::send_click(handles::selectButton);  // the only entity: selected at once
        ASSERT_EQ(editor::selectionActive, 1);
        ASSERT_EQ(screen_at(60, 20), kMarkedFirstSegment);
        ASSERT_EQ(screen_at(100, 50), kSelectedSegment);
        ASSERT_EQ(record_flags(), (std::vector<int>{1, 1, 1}));

        c.end();
        EXPECT_EQ(editor::selectionActive, 0);
        EXPECT_EQ(record_flags(), (std::vector<int>{0, 0, 0}));
        EXPECT_EQ(screen_at(60, 20), kFirstSegment);
        EXPECT_EQ(screen_at(100, 50), kEntityOneSegment);
        // Still so once the pointer moves on: what it shows over is the new picture.
        pt::send_mouse(handles::canvas, platform::WM_MOUSEMOVE, 1400, 120);
        EXPECT_EQ(screen_at(100, 50), kEntityOneSegment);
        kelvortest::reset_program();
    }
}

}  // namespace
