// The circle and rectangle tools driven as an operator drives them: the
// button, pointer moves (two before a click, the rubber band lags one move),
// left clicks and the right button.
#include "editor_fixture.h"
#include "model/undo_stack.h"
#include "platform/test_api.h"
#include "settings/settings.h"

#include <cmath>

namespace edtest {
namespace {

class ContourTools : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        using namespace handles;
        using platform::Kind;
        circleButton = platform::create(Kind::PictureButton, "CIRCLE", mainWindow, 9, 95, 162, 38);
        rectangleButton = platform::create(Kind::PictureButton, "RECTANGLE", mainWindow, 9, 133, 162, 38);
        app::wire_editor();
        // At 4 degrees a circle gets 90 generated points plus the repeated first point, which is
        // the 91 checked below.
        settings::set_curve_angle(4);
    }
    void TearDown() override {
        // Only this fixture's two buttons are zeroed here. The rest is left to the base teardown.
        handles::circleButton = handles::rectangleButton = 0;
        EditorTest::TearDown();
    }
    static void circle_button() { platform::test::click(handles::circleButton); }
    static void rectangle_button() { platform::test::click(handles::rectangleButton); }
    // Two moves to (x, y): the first puts the cursor there, the second lets the
    // rubber band catch up.
    static void settle(double x, double y) {
        move(x, y);
        move(x, y);
    }
};

TEST_F(ContourTools, CircleFromCentreAndHorizontalOffset) {
    circle_button();
    EXPECT_EQ(view::statusText, " CIRCLE DRAW MODE  - RIGHT MOUSE TO END ");
    EXPECT_EQ(view::statusColor, rgb(0, 128, 255));
    EXPECT_EQ(view::promptText, " SELECT CENTER POINT - Lclick ");
    EXPECT_EQ(editor::circleMode, 1);
    EXPECT_EQ(editor::busyFlag, 1);
    EXPECT_EQ(model::undo_depth(), 1u);
    // Arming moves the keyboard focus to the drawing area.
    EXPECT_EQ(platform::focus(), handles::canvas);

    click(100, 100);
    EXPECT_EQ(editor::circleMode, 2);
    EXPECT_EQ(view::promptText, " SELECT RADIUS ");
    move(90, 105);
    EXPECT_DOUBLE_EQ(editor::rubberDX, 0) << "the band ends where the cursor was drawn last";
    move(90, 105);
    // The band is measured as centre minus cursor: 100 - 90 = 10 and 100 - 105 = -5. The distance
    // is sqrt(125), about 11.18.
    EXPECT_DOUBLE_EQ(editor::rubberDX, 10);
    EXPECT_DOUBLE_EQ(editor::rubberDY, -5);
    EXPECT_DOUBLE_EQ(editor::rubberDist, std::sqrt(125.0));
    // The preview circle of radius 10 px is on the screen, not in the back buffer.
    EXPECT_NE(platform::get_pixel(handles::canvas, 100, row(90)),
              platform::get_pixel(handles::canvasPixmap, 100, row(90)));

    // The right button stores the circle. Its radius is rubberDX alone, which is 10, not the
    // distance of about 11.18, so the diameter is 20 and the first point is (110, 100).
    right();
    EXPECT_EQ(editor::circleMode, 0);
    EXPECT_EQ(editor::busyFlag, 0);
    EXPECT_EQ(view::statusText, kIdle);
    EXPECT_EQ(view::promptText, " CIRCLE END - Diameter: 20.00 mm ");
    ASSERT_EQ(model::drawing.size(), 1u);
    const model::Entity& c = model::drawing[0];
    ASSERT_EQ(c.size(), 91u) << "90 points at 4 degrees and the repeated first point";
    EXPECT_EQ(xy_of(1).front(), (std::pair<double, double>{110, 100}));
    EXPECT_EQ(xy_of(1).back(), xy_of(1).front());
    EXPECT_TRUE(numbered());
    EXPECT_EQ(marked_points(), 0);
    for (const auto& p : c) EXPECT_NEAR(std::hypot(p.x - 100, p.y - 100), 10, 1e-3);
    EXPECT_EQ(model::undo_depth(), 1u);
    EXPECT_GT(path::masterRecordCount, 80);
}

TEST_F(ContourTools, PointerRightOfCentreGivesNegativeRadiusStartingOnTheLeft) {
    settings::set_curve_angle(5);
    circle_button();
    click(100, 100);
    settle(110, 100);
    // A cursor to the right of the centre makes the radius -10, so the circle starts at (90, 100).
    EXPECT_DOUBLE_EQ(editor::rubberDX, -10);
    right();
    EXPECT_EQ(view::promptText, " CIRCLE END - Diameter: 20.00 mm ");
    // 73 generated points ending on the first and the repeated first point:
    // path preparation drops the repeat.
    ASSERT_EQ(model::drawing[0].size(), 73u);
    EXPECT_EQ(xy_of(1).front(), (std::pair<double, double>{90, 100}));
    EXPECT_EQ(xy_of(1).back(), xy_of(1).front());
}

TEST_F(ContourTools, RectangleCornersInCuttingOrder) {
    struct Case { double x2, y2; XYs rows; double dx, dy; };
    // For both corners the points run from (100, 100) along y first, then x, and back to the
    // start.
    const Case cases[] = {
        {130, 120, {{100, 100}, {100, 120}, {130, 120}, {130, 100}, {100, 100}}, -30, -20},
        {70, 80, {{100, 100}, {100, 80}, {70, 80}, {70, 100}, {100, 100}}, 30, 20},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.x2);
        model::drawing.clear();
        model::clear_undo();
        rectangle_button();
        EXPECT_EQ(view::statusText, " RECTANGLE DRAW MODE  - RIGHT MOUSE TO END ");
        EXPECT_EQ(view::promptText, " SELECT 1st CORNER  - Lclick  ");
        click(100, 100);
        EXPECT_EQ(view::promptText, " SELECT 2nd CORNER ");
        settle(k.x2, k.y2);
        // Both cases read 30 and 20 even though the corners lie on opposite sides of (100, 100),
        // so the rectangle's band holds sizes without sign.
        EXPECT_DOUBLE_EQ(editor::rubberDX, 30);
        EXPECT_DOUBLE_EQ(editor::rubberDY, 20);
        if (k.x2 > 100) {  // (the other preview's edges lie on grid lines)
            EXPECT_NE(platform::get_pixel(handles::canvas, 100, row(110)),
                      platform::get_pixel(handles::canvasPixmap, 100, row(110)))
                << "the preview rectangle is on the screen only";
        }
        click(k.x2, k.y2);  // left clicks while sizing do nothing
        EXPECT_EQ(editor::rectangleMode, 2);
        right();
        EXPECT_EQ(editor::rectangleMode, 0);
        EXPECT_EQ(editor::busyFlag, 0);
        EXPECT_EQ(xy_of(1), k.rows);
        EXPECT_TRUE(numbered());
        EXPECT_EQ(marked_points(), 0);
        // The dimensions come from the band, W30.00 and H20.00, and the prompt is padded with 36
        // spaces.
        EXPECT_EQ(view::promptText, " RECTANGLE END - Dim: W30.00  H20.00 mm" + std::string(36, ' '));
        EXPECT_EQ(view::statusText, kIdle);
        // Five records are the rectangle's five points, the closing corner included.
        EXPECT_EQ(path::masterRecordCount, 5);
        EXPECT_EQ(model::undo_depth(), 1u);
    }
}

TEST_F(ContourTools, NewContourGoesLastAndFinishingClearsTheSelection) {
    model::drawing.push_back(entity(1, {{0, 0}, {50, 0}}));
    model::drawing[0][0].selected = 1;
    editor::selectionActive = 1;
    rectangle_button();
    click(100, 100);
    settle(120, 120);
    right();
    ASSERT_EQ(model::drawing.size(), 2u);
    // The new contour is appended after the existing one and numbered 2.
    EXPECT_EQ(model::drawing[1][0].entity_no, 2);
    EXPECT_EQ(marked_points(), 0);
    EXPECT_EQ(editor::selectionActive, 0);
}

TEST_F(ContourTools, RightClickBeforeTheFirstPointCancelsAndKeepsTheSnapshot) {
    for (int tool = 0; tool < 2; ++tool) {
        SCOPED_TRACE(tool);
        model::clear_undo();
        // Each tool is armed and then cancelled at once, before any point is clicked.
        tool == 0 ? circle_button() : rectangle_button();
        right();
        EXPECT_EQ(editor::circleMode, 0);
        EXPECT_EQ(editor::rectangleMode, 0);
        EXPECT_EQ(editor::busyFlag, 0);
        EXPECT_EQ(view::statusText, kIdle);
        EXPECT_TRUE(model::drawing.empty());
        EXPECT_EQ(model::undo_depth(), 1u);
    }
}

TEST_F(ContourTools, ArmingWhileBusyIsRefused) {
    circle_button();
    rectangle_button();
    circle_button();
    line_button();
    // After CIRCLE is armed, the three later presses each show the busy box. CIRCLE stays in mode
    // 1, and RECTANGLE is never armed.
    ASSERT_EQ(boxes().size(), 3u);
    for (const auto& b : boxes()) {
        EXPECT_EQ(b.text, kBusyText);
        EXPECT_EQ(b.title, "Illogical action");
    }
    EXPECT_EQ(editor::rectangleMode, 0);
    EXPECT_EQ(editor::circleMode, 1);
    EXPECT_EQ(model::undo_depth(), 1u);
}

// PAN armed on top of a sizing circle: its clicks move the view and never
// reach the circle, whose centre survives the pan.
TEST_F(ContourTools, PanClicksNeverReachTheArmedTool) {
    circle_button();
    click(100, 100);
    view::onclick_pan();
    // The circle, already sized from its centre, stays in mode 2 while pan starts and ends.
    right();  // ends the pan only
    EXPECT_EQ(view::panMode, 0);
    EXPECT_EQ(editor::circleMode, 2);
    EXPECT_TRUE(model::drawing.empty());
    view::onclick_pan();
    click(200, 200);
    click(210, 200);
    // Two clicks complete the pan. Neither one moves the circle's reference point from (100, 100).
    EXPECT_EQ(view::panMode, 0);
    EXPECT_EQ(editor::circleMode, 2);
    EXPECT_DOUBLE_EQ(editor::refPointX, 100);
    EXPECT_DOUBLE_EQ(editor::refPointY, 100);
    EXPECT_EQ(editor::busyFlag, 1);
}

}  // namespace
}  // namespace edtest
