// The scale tool: its refusals, the factors of a drag, the axes of the scale
// mode, the undo snapshot of the drag and the right button in every state.
#include "reshape_fixture.h"

#include "settings/settings_state.h"

#include <cmath>

namespace edtest {
namespace {

namespace pt = platform::test;

class Scale : public ReshapeToolTest {
protected:
    // A 10 x 10 square from (10, 10), selected; the scale tool armed with
    // its base point at (10, 10) and the drag started at (200, 200).
    static void dragging(double mode = 1) {
        editor::scaleToolMode = editor::kScaleToolOff;
        editor::busyFlag = 0;
        model::drawing = {entity(1, {{10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}})};
        select_all(1);
        settings::scaleUpFactor = 1.01;
        settings::scaleDownFactor = 0.99;
        settings::scaleMode = mode;
        pt::click(handles::scaleButton);
        pick(10, 10);
        pick(200, 200);
    }
    static double width() { return model::drawing[0][1].x - model::drawing[0][0].x; }
};

TEST_F(Scale, TheButtonRefusesWhileBusyOrWithoutSelection) {
    model::drawing = {entity(1, {{0, 0}, {10, 0}})};
    editor::busyFlag = 1;
    pt::click(handles::scaleButton);
    editor::busyFlag = 0;
    pt::click(handles::scaleButton);
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].text, kBusyText);
    EXPECT_EQ(boxes()[1].text, "Nothing selected to scale");
    EXPECT_EQ(boxes()[1].title, "Info message");
    EXPECT_EQ(boxes()[1].style, platform::kStyleNotice);
    EXPECT_EQ(editor::scaleToolMode, 0);
}

// Driven by real pointer events: two clicks, then moves to the right.
TEST_F(Scale, DraggingRightEnlargesAboutTheBasePoint) {
    show_windows();
    model::drawing = {entity(1, {{10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}})};
    select_all(1);
    pt::click(handles::scaleButton);
    EXPECT_EQ(editor::busyFlag, 1);
    EXPECT_EQ(view::statusText, " SCALE MODE - LMOUSE TO BASE POINT   ");
    real_pick(10, 10);
    EXPECT_EQ(view::statusText, "SCALE MODE - PRESS THE SECOND POINT  ");
    const std::size_t undo = model::undoStack.size();
    real_pick(200, 200);
    EXPECT_EQ(model::undoStack.size(), undo + 1);
    EXPECT_EQ(view::statusText, "SCALE MODE - MOVE MOUSE LEFT-RIGHT TO SCALE, RMOUSE TO END  ");
    for (int i = 1; i <= 100; ++i) pt::send_mouse(handles::canvas, platform::WM_MOUSEMOVE, col(200 + i), row(200));
    EXPECT_NEAR(width(), 10 * std::pow(1.01, 100), 1e-9);
    EXPECT_NEAR(width(), 27.048, 0.001);
    EXPECT_EQ(model::drawing[0][0].x, 10);  // the base point never moves
    EXPECT_EQ(model::drawing[0][0].y, 10);
    EXPECT_EQ(view::promptText.find(" OBJECT NEW SIZE"), 0u);
}

TEST_F(Scale, StepsMultiplyAndAMoveWithoutHorizontalComponentReduces) {
    dragging();
    for (int i = 1; i <= 100; ++i) move(200 - i, 200);
    EXPECT_NEAR(width(), 10 * std::pow(0.99, 100), 1e-9);

    dragging();
    move(201, 200);
    move(200, 200);
    EXPECT_NEAR(width(), 9.999, 1e-9);

    dragging();
    move(200, 250);  // straight up
    EXPECT_NEAR(width(), 9.9, 1e-9);
}

TEST_F(Scale, TheScaleModeChoosesTheAxes) {
    struct Case {
        double mode;
        bool xChanges, yChanges;
    };
    // A mode outside 1 to 3 (one a settings file edited by hand holds, far
    // beyond the int range too) scales nothing.
    for (Case c : {Case{1, true, true}, Case{2, true, false}, Case{3, false, true}, Case{0, false, false},
                   Case{2.5, true, false}, Case{99999999999.0, false, false}, Case{-99999999999.0, false, false}}) {
        SCOPED_TRACE(c.mode);
        dragging(c.mode);
        move(300, 200);
        const auto& p = model::drawing[0][2];  // (20, 20) before
        EXPECT_EQ(p.x != 20, c.xChanges);
        EXPECT_EQ(p.y != 20, c.yChanges);
    }
    // A mode changed during the drag applies from the next step.
    dragging(2);
    move(300, 200);
    settings::scaleMode = 3;
    const double x = model::drawing[0][2].x;
    move(400, 200);
    EXPECT_EQ(model::drawing[0][2].x, x);
    EXPECT_NE(model::drawing[0][2].y, 20);
}

// The right button ends the tool in every state; before the drag the drawing
// and the undo stack stay as they were. Ending it before the base point
// clears its mode, so a later click takes no base point.
TEST_F(Scale, TheRightButtonEndsTheToolInEveryState) {
    for (int state = 1; state <= 3; ++state) {
        SCOPED_TRACE(state);
        model::clear_undo();
        model::drawing = {entity(1, {{10, 10}, {20, 10}, {20, 20}})};
        const XYs before = xy_of(1);
        select_all(1);
        pt::click(handles::scaleButton);
        if (state >= 2) pick(10, 10);
        if (state >= 3) pick(200, 200), move(300, 200);
        right();
        EXPECT_EQ(editor::scaleToolMode, 0);
        EXPECT_EQ(editor::busyFlag, 0);
        EXPECT_EQ(editor::selectionActive, 0);
        EXPECT_EQ(view::statusText, kIdle);
        EXPECT_EQ(model::undoStack.size(), state == 3 ? 1u : 0u);
        EXPECT_EQ(xy_of(1) == before, state < 3);
        pick(50, 50);
        pick(60, 60);
        EXPECT_EQ(editor::scaleToolMode, 0);
    }
}

TEST_F(Scale, UndoRestoresTheDrawingOfTheSecondClick) {
    dragging();
    const XYs before = xy_of(1);
    move(300, 200);
    right();
    undo_button();
    EXPECT_EQ(xy_of(1), before);
}

}  // namespace
}  // namespace edtest
