// The arc tools driven as an operator drives them: ARC 1 by three clicks with
// the preview between, ARC 2 by a centre click and the arc dialog.
#include "editor_fixture.h"
#include "model/undo_stack.h"
#include "platform/test_api.h"
#include "settings/settings.h"

#include <cmath>

namespace edtest {
namespace {

class ArcTools : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        using namespace handles;
        using platform::Kind;
        arc1Button = platform::create(Kind::PictureButton, "ARC 1", mainWindow, 9, 171, 162, 38);
        arc2Button = platform::create(Kind::PictureButton, "ARC 2", mainWindow, 9, 209, 162, 38);
        arcDialog = platform::create(Kind::Window, "", canvas, 450, 250, 400, 380);
        arcRadiusField = platform::create(Kind::EditField, " ", arcDialog, 195, 40, 40, 20);
        arcAngle1Field = platform::create(Kind::EditField, " ", arcDialog, 195, 70, 40, 20);
        arcAngle2Field = platform::create(Kind::EditField, " ", arcDialog, 195, 100, 40, 20);
        arcAcceptButton = platform::create(Kind::PushButton, "ACCEPT", arcDialog, 300, 320, 80, 20);
        app::wire_editor();
        // A curve angle of 4 degrees fixes the point counts asserted below: 270 degrees in 68
        // segments gives 69 points, and a closed ARC 2 circle gives 92.
        settings::set_curve_angle(4);
    }
    void TearDown() override {
        using namespace handles;
        // The handles are zeroed after each test so that tests of other fixtures do not find this
        // fixture's controls still set.
        arc1Button = arc2Button = arcDialog = arcRadiusField = arcAngle1Field = arcAngle2Field = arcAcceptButton = 0;
        EditorTest::TearDown();
    }
    // The rubber band lags the cursor by one move, so the second move to the same point brings
    // rubberDist and rubberAngle up to date before a press.
    static void settle(double x, double y) {
        move(x, y);
        move(x, y);
    }
    // ARC 1 around (100, 100) with radius 10 from angle a1 to a2 (degrees).
    static void arc1(double a1, double a2) {
        // The order the tool expects: arm the button, click the centre, press at the radius and
        // first angle, then press at the second angle. Each press follows a settle so that the
        // band matches the cursor.
        platform::test::click(handles::arc1Button);
        click(100, 100);
        // This is a point on the circle of radius 10 at angle a1. For a1 = 90 it is (100, 110).
        settle(100 + 10 * std::cos(a1 * M_PI / 180), 100 + 10 * std::sin(a1 * M_PI / 180));
        press();
        settle(100 + 10 * std::cos(a2 * M_PI / 180), 100 + 10 * std::sin(a2 * M_PI / 180));
        press();
    }
    // x and y are checked one by one within 0.011, so a failure names the axis that is out.
    static void near_xy(const model::PointRow& p, double x, double y) {
        EXPECT_NEAR(p.x, x, 0.011);
        EXPECT_NEAR(p.y, y, 0.011);
    }
};

// Arming alone sets busyFlag and takes the single undo snapshot. Finishing the arc adds no second
// one, so the depth is still 1 at the end.
TEST_F(ArcTools, ThreeClicksFromAngleZeroToNinetyGiveTheClockwiseArc) {
    platform::test::click(handles::arc1Button);
    EXPECT_EQ(view::statusText, " ARC1 DRAW MODE  - RIGHT MOUSE TO CANCEL ");
    EXPECT_EQ(view::statusColor, rgb(0, 128, 255));
    EXPECT_EQ(view::promptText, " SELECT CENTER POINT - Lclick ");
    EXPECT_EQ(editor::busyFlag, 1);
    EXPECT_EQ(model::undo_depth(), 1u);
    click(100, 100);
    EXPECT_EQ(editor::arc1Mode, 2);
    EXPECT_EQ(view::promptText, " SELECT RADIUS AND FIRST ANGLE - Rclick to END ");
    settle(110, 100);
    // The centre is (100, 100) and the cursor is at (110, 100). That gives dx = 10 and dy = 0, so
    // the distance is 10 and the angle is 0.
    EXPECT_DOUBLE_EQ(editor::rubberDist, 10);
    EXPECT_DOUBLE_EQ(editor::rubberAngle, 0);
    press();
    EXPECT_EQ(editor::arc1Mode, 3);
    EXPECT_EQ(view::promptText, " SELECT SECOND ANGLE - RMOUSE to CANCEL ");
    settle(100, 110);
    EXPECT_DOUBLE_EQ(editor::rubberAngle, 90);
    // The preview's 69 points live in editor::arcPoints only. The drawing stays empty until the
    // second press.
    EXPECT_EQ(editor::arcPoints.size(), 69u);
    EXPECT_TRUE(model::drawing.empty()) << "the preview stores nothing";
    press();
    EXPECT_EQ(editor::arc1Mode, 0);
    EXPECT_EQ(editor::busyFlag, 0);
    EXPECT_EQ(view::statusText, kIdle);
    EXPECT_EQ(view::promptText, " ARC Radius:10.00 mm 1st Angle:0.0' - 2nd Angle:90.0'");
    ASSERT_EQ(model::drawing.size(), 1u);
    const model::Entity& a = model::drawing[0];
    ASSERT_EQ(a.size(), 69u) << "270 degrees in 68 segments";
    near_xy(a.front(), 110, 100);
    // a.size() / 3 is 23. At about 3.97 degrees a segment, point 23 lies near -91 degrees, so y is
    // about 90, below 95.
    EXPECT_LT(a[a.size() / 3].y, 95) << "runs clockwise through the bottom";
    near_xy(a.back(), 100, 110);
    EXPECT_TRUE(numbered());
    EXPECT_EQ(marked_points(), 0);
    EXPECT_EQ(model::undo_depth(), 1u);
    // More than 60 records show that the cutting path was rebuilt from the new arc's points.
    EXPECT_GT(path::masterRecordCount, 60);
}

TEST_F(ArcTools, PointOrderFollowsTheAngles) {
    // arc_by_rule is called directly, with the centre at the origin and the radius set by hand.
    editor::arcCentreX = editor::arcCentreY = 0;
    editor::arcRadius = 10;
    // c and h are 10·cos 30 and 10·sin 30. So (c, h) is the point at 30 degrees and (-h, c) is the
    // point at 120.
    const double c = 10 * std::cos(M_PI / 6), h = 5;
    struct Case { double a1, a2; std::size_t n; double fx, fy, lx, ly; };
    // In each case the list starts at the larger angle and ends at the other one. The case (30,
    // 120) sweeps 270 degrees in 69 points, and (90, 0) sweeps 90 degrees in 24 points.
    const Case cases[] = {
        {30, 120, 69, -h, c, c, h},  // counter-clockwise from 120 round to 30
        {90, 0, 24, 0, 10, 10, 0},   // clockwise quarter
        {45, 45, 92, 10 * std::cos(M_PI / 4), 10 * std::cos(M_PI / 4), 10 * std::cos(M_PI / 4),
         10 * std::cos(M_PI / 4)},   // equal angles: a full circle
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.a1);
        const model::PointList p = editor::arc_by_rule(k.a1, k.a2);
        ASSERT_EQ(p.size(), k.n);
        EXPECT_NEAR(p.front().x, k.fx, 0.006);
        EXPECT_NEAR(p.front().y, k.fy, 0.006);
        EXPECT_NEAR(p.back().x, k.lx, 0.006);
        EXPECT_NEAR(p.back().y, k.ly, 0.006);
    }
    // Through the mouse: from 90 to 0 stores the quarter from the top clockwise.
    arc1(90, 0);
    // The mouse-drawn quarter is the (90, 0) case shifted by the centre (100, 100).
    ASSERT_EQ(model::drawing.size(), 1u);
    near_xy(model::drawing[0].front(), 100, 110);
    near_xy(model::drawing[0].back(), 110, 100);
}

TEST_F(ArcTools, RightClickInAnyArc1StateAddsNothing) {
    // Right-clicking after 0, 1 and 2 clicks covers every ARC 1 state. clear_undo each round makes
    // the expected depth of 1 the arming snapshot alone.
    for (int clicks = 0; clicks < 3; ++clicks) {
        SCOPED_TRACE(clicks);
        model::clear_undo();
        platform::test::click(handles::arc1Button);
        if (clicks > 0) click(100, 100);
        if (clicks > 1) {
            settle(110, 100);
            press();
            settle(100, 110);
        }
        right();
        EXPECT_EQ(editor::arc1Mode, 0);
        EXPECT_EQ(editor::busyFlag, 0);
        EXPECT_EQ(view::statusText, kIdle);
        EXPECT_TRUE(model::drawing.empty());
        EXPECT_EQ(model::undo_depth(), 1u);
    }
}

TEST_F(ArcTools, Arc2FullCircleFromTheDialog) {
    platform::test::click(handles::arc2Button);
    EXPECT_EQ(view::statusText, " ARC2 DRAW MODE  - RIGHT MOUSE TO END ");
    EXPECT_EQ(editor::arc2Mode, 1);
    click(100, 100);
    EXPECT_EQ(view::promptText, " ENTER PARAMETERS FOR ARC ");
    EXPECT_TRUE(platform::is_visible(handles::arcDialog));
    // The second click leaves arc2Mode at 1, and the dialog stays open.
    click(150, 120);  // a further click moves the centre
    EXPECT_EQ(editor::arc2Mode, 1);
    platform::test::type_text(handles::arcRadiusField, "25");
    platform::test::click(handles::arcAcceptButton);
    EXPECT_FALSE(platform::is_visible(handles::arcDialog));
    EXPECT_EQ(editor::arc2Mode, 0);
    EXPECT_EQ(editor::busyFlag, 0);
    ASSERT_EQ(model::drawing.size(), 1u);
    ASSERT_EQ(model::drawing[0].size(), 92u);
    // The first point is the centre (150, 120) plus the radius 25 along x. The last point repeats
    // it.
    near_xy(model::drawing[0].front(), 175, 120);
    EXPECT_EQ(xy_of(1).back(), xy_of(1).front());
    // rfind with position 0 matches only at the start, so this checks that the prompt begins with
    // the radius.
    EXPECT_EQ(view::promptText.rfind(" ARC Radius:25.00 mm ", 0), 0u);
}

TEST_F(ArcTools, Arc2RefusesARadiusThatIsNotPositive) {
    // Zero, a negative number, letters and a blank all get the same refusal. Each one ends the
    // tool with nothing stored and keeps only the arming snapshot.
    for (const char* text : {"0", "-3", "abc", " "}) {
        SCOPED_TRACE(text);
        model::clear_undo();
        platform::test::clear_boxes();
        platform::test::click(handles::arc2Button);
        click(100, 100);
        platform::test::type_text(handles::arcRadiusField, text);
        platform::test::click(handles::arcAcceptButton);
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, "RADIUS CAN'T BE ZERO - TRY AGAIN");
        EXPECT_EQ(boxes()[0].title, "Illogical Action");
        EXPECT_EQ(boxes()[0].style, 0x2030);
        EXPECT_EQ(editor::arc2Mode, 0);
        EXPECT_EQ(editor::busyFlag, 0);
        EXPECT_TRUE(model::drawing.empty());
        EXPECT_EQ(model::undo_depth(), 1u);
    }
}

TEST_F(ArcTools, Arc2WhileBusySaysNotYetImplemented) {
    // LINE is armed first, so busyFlag is set when ARC 2 is pressed. ARC 2 answers with its own
    // message and not the busy box.
    line_button();
    platform::test::click(handles::arc2Button);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "NOT YET IMPLEMENTED - USE ARC 1 INSTEAD");
    EXPECT_EQ(boxes()[0].title, "Info message");
    EXPECT_EQ(boxes()[0].style, 0x2030);
    EXPECT_EQ(editor::arc2Mode, 0);
    // ARC 1 while busy gets the busy message.
    platform::test::click(handles::arc1Button);
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].text, kBusyText);
    // ARC 2 pressed again while it is armed says the same as while busy.
    right();
    model::clear_undo();
    platform::test::click(handles::arc2Button);
    ASSERT_EQ(editor::arc2Mode, 1);
    editor::busyFlag = 0;  // as a keyboard move leaves it
    platform::test::click(handles::arc2Button);
    ASSERT_EQ(boxes().size(), 3u);
    EXPECT_EQ(boxes()[2].text, "NOT YET IMPLEMENTED - USE ARC 1 INSTEAD");
    EXPECT_EQ(boxes()[2].title, "Info message");
    EXPECT_EQ(editor::arc2Mode, 1);
    EXPECT_EQ(model::undo_depth(), 1u) << "the refused press pushes nothing";
}

// The status text promises that the right button ends ARC 2.
TEST_F(ArcTools, RightClickEndsArc2AndClosesItsDialog) {
    platform::test::click(handles::arc2Button);
    click(100, 100);
    // Ending the tool closes the dialog. The later click at (120, 120) neither reopens it nor
    // stores anything.
    right();
    EXPECT_EQ(editor::arc2Mode, 0);
    EXPECT_EQ(editor::busyFlag, 0);
    EXPECT_FALSE(platform::is_visible(handles::arcDialog));
    EXPECT_EQ(view::statusText, kIdle);
    click(120, 120);
    EXPECT_FALSE(platform::is_visible(handles::arcDialog));
    EXPECT_TRUE(model::drawing.empty());
}

}  // namespace
}  // namespace edtest
