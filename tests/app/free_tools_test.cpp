// FILLET, SET START PT and the two DISTANCE tools leave busyFlag clear, so
// another tool can be armed while one of them is on. Arming it (or SELECT)
// ends them, so that the new tool's clicks are its own. Driven by real Qt
// mouse events on the buttons and the drawing area of the started program.
#include "editor/editor_state.h"
#include "model/drawing.h"
#include "windows/handles.h"
#include "platform/platform.h"
#include "platform/test_api.h"
#include "settings/elements.h"
#include "settings/settings_state.h"
#include "shown_program.h"
#include "support/program_fixture.h"
#include "view/view.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace handles;
namespace pt = platform::test;
using platform::WM_LBUTTONDOWN;
using platform::WM_LBUTTONUP;
using platform::WM_MOUSEMOVE;
using platform::WM_RBUTTONDOWN;
using platform::WM_RBUTTONUP;

struct Px {
    int x, y;
};

class FreeTools : public apptest::ReadyProgram {
protected:
    void SetUp() override {
        ReadyProgram::SetUp();
        settings::set_element(settings::kElemSnapOn, 0);
        settings::set_osnapEnd(0);
        settings::set_orthoOn(0);
        platform::set_text(filletRadiusField, "10");
    }
    static void click(Px p) {
        pt::send_mouse(canvas, WM_MOUSEMOVE, p.x, p.y);
        pt::send_mouse(canvas, WM_LBUTTONDOWN, p.x, p.y);
        pt::send_mouse(canvas, WM_LBUTTONUP, p.x, p.y);
    }
    static void right(Px p) {
        pt::send_mouse(canvas, WM_RBUTTONDOWN, p.x, p.y);
        pt::send_mouse(canvas, WM_RBUTTONUP, p.x, p.y);
    }
    // A closed rectangle drawn with the RECTANGLE tool, then selected with
    // SELECT (the only entity is selected at once).
    static void draw_and_select_rectangle() {
        pt::send_click(rectangleButton);
        click({300, 500});
        pt::send_mouse(canvas, WM_MOUSEMOVE, 600, 300);
        pt::send_mouse(canvas, WM_MOUSEMOVE, 601, 300);
        right({601, 300});
        ASSERT_EQ(model::drawing.size(), 1u);
        ASSERT_EQ(model::drawing[0].size(), 5u);
        pt::send_click(selectButton);
        ASSERT_EQ(model::selectionActive, 1);
        ASSERT_EQ(model::selectedClosed, 1);
    }
    static bool any_free_tool_on() {
        return editor::filletMode != 0 || editor::startPointMode != 0 || editor::measureMode != 0;
    }
};

TEST_F(FreeTools, LineArmedAfterFilletDrawsTheLineAndLeavesTheRectangleAlone) {
    draw_and_select_rectangle();
    const model::Entity rectangle = model::drawing[0];
    pt::send_click(filletButton);
    ASSERT_EQ(editor::filletMode, 1);
    pt::send_click(lineButton);
    EXPECT_EQ(editor::filletMode, 0);
    ASSERT_EQ(editor::lineMode, 1);
    // Two clicks far from the rectangle, then the right button ends the line.
    click({1200, 200});
    click({1500, 200});
    right({1500, 200});
    ASSERT_EQ(model::drawing.size(), 2u);
    EXPECT_EQ(model::drawing[0].size(), 5u);
    for (std::size_t i = 0; i < rectangle.size(); ++i) {
        EXPECT_EQ(model::drawing[0][i].x, rectangle[i].x);
        EXPECT_EQ(model::drawing[0][i].y, rectangle[i].y);
    }
    EXPECT_EQ(model::drawing[1].size(), 2u);
    EXPECT_EQ(view::promptText.find("FILLET"), std::string::npos) << view::promptText;
}

TEST_F(FreeTools, StartPointAndDistanceDoNotTakeTheNextToolsClicks) {
    draw_and_select_rectangle();
    const double startX = model::drawing[0][0].x, startY = model::drawing[0][0].y;
    // SET START PT, then CIRCLE: the circle's clicks near another corner of
    // the rectangle do not make that corner the start point.
    pt::send_click(setStartPtButton);
    ASSERT_EQ(editor::startPointMode, 1);
    pt::send_click(circleButton);
    EXPECT_EQ(editor::startPointMode, 0);
    click({600, 300});
    pt::send_mouse(canvas, WM_MOUSEMOVE, 650, 300);
    right({650, 300});
    ASSERT_EQ(model::drawing.size(), 2u);
    EXPECT_EQ(model::drawing[0][0].x, startX);
    EXPECT_EQ(model::drawing[0][0].y, startY);

    // DISTANCE, then LINE: the line's two clicks measure nothing.
    pt::send_click(distanceButton);
    ASSERT_EQ(editor::measureMode, 1);
    pt::send_click(lineButton);
    EXPECT_EQ(editor::measureMode, 0);
    click({1200, 600});
    click({1400, 600});
    right({1400, 600});
    EXPECT_EQ(model::drawing.size(), 3u);
    EXPECT_EQ(view::promptText.find("DISTANCE"), std::string::npos) << view::promptText;
}

TEST_F(FreeTools, EveryToolButtonAndSelectEndsThem) {
    struct Free {
        const char* name;
        Control* button;
        int* mode;
    };
    const Free frees[] = {
        {"FILLET", &filletButton, &editor::filletMode},
        {"SET START PT", &setStartPtButton, &editor::startPointMode},
        {"DISTANCE", &distanceButton, &view::measureMode},
        {"SEGM. SELECT", &segmSelectButton, &view::measureMode},
    };
    struct Arming {
        const char* name;
        Control* button;
        int* mode;  // the tool it arms (nullptr: SELECT of the only entity arms none)
    };
    const Arming armings[] = {
        {"LINE", &lineButton, &editor::lineMode},
        {"SPLINE", &splineButton, &view::splineMode},
        {"CIRCLE", &circleButton, &editor::circleMode},
        {"RECTANGLE", &rectangleButton, &editor::rectangleMode},
        {"ARC 1", &arc1Button, &editor::arc1Mode},
        {"ARC 2", &arc2Button, &editor::arc2Mode},
        {"MOVE", &moveButton, &editor::moveMode},
        {"COPY", &copyButton, &editor::copyMode},
        {"JOIN", &joinButton, &view::joinMode},
        {"INSERT POINT", &insertPointButton, &editor::insertPointMode},
        {"SCALE", &scaleButton, &editor::scaleToolMode},
        {"SELECT", &selectButton, nullptr},
        {"FILLET", &filletButton, &editor::filletMode},
        {"SET START PT", &setStartPtButton, &editor::startPointMode},
        {"DISTANCE", &distanceButton, &view::measureMode},
    };
    draw_and_select_rectangle();
    const model::Drawing drawn = model::drawing;
    for (const Free& f : frees) {
        for (const Arming& a : armings) {
            if (a.button == f.button) continue;
            SCOPED_TRACE(std::string(f.name) + " then " + a.name);
            // Back to the selected rectangle with no tool on.
            editor::reset_editor_state();
            editor::popupOpen = 0;
            model::drawing = drawn;
            model::selectionActive = 1;
            model::selectedIndex = 1;
            model::selectedClosed = 1;
            for (model::PointRow& p : model::drawing[0]) p.selected = 1;
            pt::send_click(*f.button);
            ASSERT_NE(*f.mode, 0);
            for (model::PointRow& p : model::drawing[0]) p.selected = 1;  // SEGM. SELECT cleared them
            pt::send_click(*a.button);
            if (a.mode != nullptr) {
                EXPECT_NE(*a.mode, 0);
            }
            if (a.mode != f.mode) {
                EXPECT_EQ(*f.mode, 0);
            }
            const bool armsAnotherFreeTool = a.mode == &editor::filletMode ||
                                             a.mode == &editor::startPointMode || a.mode == &view::measureMode;
            if (!armsAnotherFreeTool) {
                EXPECT_FALSE(any_free_tool_on());
            }
            EXPECT_EQ(view::hoverLength, 0);
        }
    }
}

TEST_F(FreeTools, AToolButtonRefusedWhileBusyLeavesThemOn) {
    draw_and_select_rectangle();
    pt::send_click(filletButton);
    editor::busyFlag = 1;  // as while the rectangle maker's window is open
    pt::send_click(lineButton);
    EXPECT_EQ(editor::filletMode, 1);
    EXPECT_EQ(editor::lineMode, 0);
    ASSERT_FALSE(pt::boxes().empty());
    EXPECT_EQ(pt::boxes().back().title, "Illogical action");
}

}  // namespace
