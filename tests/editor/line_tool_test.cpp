// The line tool driven as an operator drives it: LINE, pointer moves, left
// clicks, the right button, with grid snap, orthogonal mode and end-point snap.
#include "editor_fixture.h"
#include "platform/test_api.h"

#include <cmath>

namespace edtest {
namespace {

using LineTool = EditorTest;

// Arming takes the snapshot at once, so the undo depth is already 1 before any point exists. The
// prompt shows the snap size of 5.00 mm.
TEST_F(LineTool, ThreePointLineEndedByRightButton) {
    line_button();
    EXPECT_EQ(view::statusText, " DRAW LINE MODE - RIGHT MOUSE TO END ");
    EXPECT_EQ(view::statusColor, rgb(255, 255, 0));
    EXPECT_EQ(view::promptText, "PRESS FIRST POINT - SNAP IS :5.00 mm ");
    EXPECT_EQ(editor::lineMode, 1);
    EXPECT_EQ(editor::busyFlag, 1);
    EXPECT_EQ(model::undo_depth(), 1u);
    EXPECT_EQ(platform::focus(), handles::canvas);

    // The first click creates entity 1 with a single point, closed flag 0 and marked, and moves
    // the tool to lineMode 2.
    click(10, 10);
    ASSERT_EQ(model::drawing.size(), 1u);
    ASSERT_EQ(model::drawing[0].size(), 1u);
    const model::PointRow& first = model::drawing[0][0];
    EXPECT_EQ(first.entity_no, 1);
    EXPECT_EQ(first.point_no, 1);
    EXPECT_EQ(first.x, 10);
    EXPECT_EQ(first.y, 10);
    EXPECT_EQ(first.closed_flag, 0);
    EXPECT_EQ(first.selected, 1);
    EXPECT_EQ(view::promptText, "PRESS SECOND POINT - SNAP IS :5.00 mm ");
    // The path stays empty until a second point exists.
    EXPECT_EQ(path::masterRecordCount, 0) << "the first point is shown from the second click on";
    EXPECT_EQ(editor::lineMode, 2);

    click(60, 10);
    EXPECT_EQ(view::promptText, "PRESS NEXT POINT - SNAP IS :5.00 mm ");
    EXPECT_EQ(path::masterRecordCount, 2);
    click(60, 40);
    EXPECT_EQ(path::masterRecordCount, 3);
    EXPECT_EQ(xy_of(1), (XYs{{10, 10}, {60, 10}, {60, 40}}));
    // Each point after the first carries closed flag 1, while the first keeps 0.
    EXPECT_EQ(model::drawing[0][1].closed_flag, 1);
    EXPECT_EQ(model::drawing[0][2].closed_flag, 1);
    EXPECT_TRUE(numbered());

    // The right button ends the tool and leaves the new line selected.
    right();
    EXPECT_EQ(editor::lineMode, 0);
    EXPECT_EQ(editor::busyFlag, 0);
    EXPECT_EQ(editor::selectionActive, 1);
    EXPECT_EQ(marked_points(), 3) << "the new line stays selected";
    EXPECT_EQ(view::statusText, kIdle);
    EXPECT_EQ(view::promptText, " - ");
    ASSERT_EQ(path::masterRecordCount, 3);
    // Path records count 40 steps a millimetre: 10 mm gives 400, 60 mm gives 2400 and 40 mm gives
    // 1600.
    EXPECT_EQ(record(0).x_steps, 400);
    EXPECT_EQ(record(1).x_steps, 2400);
    EXPECT_EQ(record(2).y_steps, 1600);
    // Only the last record carries z_steps 5; the first carries 0.
    EXPECT_EQ(record(2).z_steps, 5);
    EXPECT_EQ(record(0).z_steps, 0);
    EXPECT_EQ(record(2).flag, 1);
    // Adding points took no further snapshots; the one from arming is the only one.
    EXPECT_EQ(model::undo_depth(), 1u);
    // The cutting path was drawn into the back buffer along the first segment.
    EXPECT_NE(platform::get_pixel(handles::canvasPixmap, 35, row(10)), rgb(1, 1, 1));
}

// Each move draws the band only as far as the pointer of the move before, while the offsets use
// the current pointer.
TEST_F(LineTool, RubberBandLagsOneMoveBehindThePointer) {
    line_button();
    click(10, 10);
    // The first move after the click finds the cursor last drawn at the click itself, so the band
    // has length 0.
    move(40, 10);
    EXPECT_EQ(editor::rubberDist, 0) << "the band ends where the cursor was drawn last";
    // Now the band runs from (10, 10) to the previous pointer (40, 10), giving length 30 at angle
    // 0, while DX and DY come from the current pointer (40, 50).
    move(40, 50);
    EXPECT_DOUBLE_EQ(editor::rubberDist, 30);
    EXPECT_DOUBLE_EQ(editor::rubberAngle, 0);
    EXPECT_DOUBLE_EQ(editor::rubberDX, 30) << "offsets use this move's pointer";
    EXPECT_DOUBLE_EQ(editor::rubberDY, 40);
    // The band lies on the screen along y = 10 mm, in its own colour, not in
    // the back buffer.
    EXPECT_EQ(platform::get_pixel(handles::canvas, 25, row(10)), rgb(255, 160, 0));
    // The band is drawn only on the screen; the back buffer keeps its background colour rgb(1, 1,
    // 1).
    EXPECT_EQ(platform::get_pixel(handles::canvasPixmap, 25, row(10)), rgb(1, 1, 1));
    // The band now reaches (40, 50): sqrt(30² + 40²) = 50 at atan2(40, 30), about 53.13°.
    move(70, 50);
    EXPECT_DOUBLE_EQ(editor::rubberDist, 50);
    EXPECT_NEAR(editor::rubberAngle, std::atan2(40.0, 30.0) * 180 / M_PI, 1e-9);
}

// PAN while LINE is placing points: the pan's reference and finishing
// clicks add no point and split nothing; the line goes on after the pan.
TEST_F(LineTool, PanClicksNeitherAddPointsNorSplitTheLine) {
    // Two points are placed before the pan starts, so the line is already in progress.
    line_button();
    click(10, 10);
    click(60, 10);
    // Starting a pan in the middle of the line must not end the line tool.
    view::onclick_pan();
    click(300, 300);  // the reference
    move(320, 300);
    click(320, 300);  // the finishing click moves the view 20 pixels
    // The finishing click closes the pan, and the line still has only its two points.
    EXPECT_EQ(view::panMode, 0);
    ASSERT_EQ(model::drawing.size(), 1u);
    EXPECT_EQ(xy_of(1), (XYs{{10, 10}, {60, 10}}));
    EXPECT_EQ(editor::lineMode, 2);
    EXPECT_EQ(editor::busyFlag, 1);
    // Drawing goes on in the same entity, at lineMode 2 with the busy flag still set.
    click(60, 40);  // the next point joins the same polyline
    ASSERT_EQ(model::drawing.size(), 1u);
    EXPECT_EQ(xy_of(1), (XYs{{10, 10}, {60, 10}, {60, 40}}));
    right();
    EXPECT_EQ(editor::lineMode, 0);
}

// Drawn with exclusive-or, as the program draws on the drawing area, the
// band stays visible where it runs along the cursor's crosshair.
TEST_F(LineTool, RubberBandShowsAlongTheCrosshairInExclusiveOr) {
    // The canvas pen is set to exclusive-or, as the program itself draws on it.
    platform::set_pen_mix_mode(handles::canvas, platform::R2_XORPEN);
    line_button();
    click(10, 10);
    struct Case { double x1, y1, x2, y2; int px, py; };
    // Horizontal and vertical segments: the pointer moves along the band.
    for (Case c : {Case{200, 10, 300, 10, 100, 10}, Case{10, 200, 10, 300, 10, 100}}) {
        // In each case, two moves along one axis lay the lagging band and the cursor's crosshair
        // over the same row or column.
        SCOPED_TRACE(c.x2);
        move(c.x1, c.y1);
        move(c.x2, c.y2);
        const platform::Colour back = platform::get_pixel(handles::canvasPixmap, col(c.px), row(c.py));
        // Where band and crosshair overlap, the screen pixel must still differ from the back
        // buffer.
        EXPECT_NE(platform::get_pixel(handles::canvas, col(c.px), row(c.py)), back);
    }
}

// The rubber band's label and the position label, as text: the pixels the
// move left in the label area equal those of the expected lines written at
// the expected places on a clean copy of the back buffer.
TEST_F(LineTool, RubberBandLabelTexts) {
    // One case for the labels near the left edge and one near the right edge, where the labels
    // move left to stay on the screen.
    struct Case {
        double x, y;       // pointer, mm (1 pixel per mm)
        int bandX, posX;   // label columns: the band's label, the position label
        const char *dist, *delta, *pos;
    };
    // Both moves go to the same point, so the band catches up and measures from (10, 10). (40, 50)
    // gives 50.00 at 53.13°; (1600, 50) gives sqrt(1590² + 40²) = 1590.50 at atan(40 / 1590) =
    // 1.44°.
    const Case cases[] = {
        {40, 50, 68, 68, "Dist:50.00 Angle:53.13", "DELTA X:30.00 Y:40.00",
         "POS X:40.0 Y:50.0 mm          "},
        {1600, 50, 1270, 1380, "Dist:1590.50 Angle:1.44", "DELTA X:1590.00 Y:40.00",
         "POS X:1600.0 Y:50.0 mm          "},
    };
    const platform::Colour label = rgb(235, 185, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        model::drawing.clear();
        // Each case starts from an empty drawing and a reset tool state.
        editor::reset_editor_state();
        editor::popupOpen = 0;
        line_button();
        click(10, 10);
        // The second move to the same point lets the band catch up with the pointer.
        move(c.x, c.y);
        move(c.x, c.y);
        const int x = col(c.x), y = row(c.y);
        // Everything between the second label line and the cursor's
        // horizontal line, right of the pointer, except the cursor's column.
        auto grab = [&] {
            std::vector<platform::Colour> px;
            // Rows y - 85 to y - 1 cover the three label lines, drawn at y - 80, y - 60 and y -
            // 40.
            for (int r = y - 85; r < y; ++r)
                for (int q = std::min(c.bandX, c.posX); q < 1700; ++q)
                    if (q != x) px.push_back(platform::get_pixel(handles::canvas, q, r));
            return px;
        };
        const std::vector<platform::Colour> shown = grab();

        const platform::Control s = handles::canvas;
        // The screen is repainted from the back buffer and the expected texts are drawn on it;
        // equal pixels mean the labels showed exactly these texts.
        platform::copy_pixmap(s, 0, 0, handles::canvasPixmap);
        platform::set_text_color(s, label);
        platform::set_pen_pos(s, c.bandX, y - 60);
        platform::draw_text(s, c.dist);
        platform::set_pen_pos(s, c.bandX, y - 80);
        platform::draw_text(s, c.delta);
        platform::set_pen_pos(s, c.posX, y - 40);
        platform::draw_text(s, c.pos);
        EXPECT_TRUE(grab() == shown);
        // The right button ends the tool before the next case.
        right();
    }
}

// The view is set to 10 pixels a millimetre, and the default snap size is 5 mm.
TEST_F(LineTool, GridSnapPutsTheClickOnTheGrid) {
    set_view(10, 0, 0);
    // Element 57 turns grid snap on; the orthogonal cases below use it the same way.
    settings::set_element(57, 1);
    line_button();
    // (12.4, 7.6) rounds to the 5 mm grid point (10, 10), and (17.6, 12.4) rounds to (20, 10).
    move_px(124, 825 - 76);  // (12.4, 7.6) mm
    press();
    EXPECT_EQ(xy_of(1), (XYs{{10, 10}}));
    move_px(176, 825 - 124);  // (17.6, 12.4) mm
    press();
    EXPECT_EQ(xy_of(1), (XYs{{10, 10}, {20, 10}}));
}

// With orthogonal mode on, the larger offset from the last point chooses the axis, and a tie
// chooses horizontal, as (20, 20) giving (20, 0) shows.
TEST_F(LineTool, OrthogonalModeForcesHorizontalOrVertical) {
    struct Case {
        double px, py;  // pointer, mm
        int snap;       // grid snap on
        double size;    // snap size
        double ex, ey;  // next point
    };
    // With grid snap off, the free axis is still rounded to the snap size: 31 becomes 30 and -31
    // becomes -30. A size of 0 acts as 1, so 33 stays 33.
    const Case cases[] = {
        {30, 10, 1, 5, 30, 0},  {10, 30, 1, 5, 0, 30},   {20, 20, 1, 5, 20, 0},
        {31, 9, 0, 5, 30, 0},   // free axis rounded to the snap size, grid snap off
        {9, -31, 0, 5, 0, -30}, {33, 9, 0, 0, 33, 0},    // snap size 0 counts as 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "pointer " << c.px << ", " << c.py);
        model::drawing.clear();
        editor::reset_editor_state();
        editor::popupOpen = 0;
        set_view(1, 100, 100);
        // The first point goes in with grid snap off; each case sets its own grid-snap value only
        // before the move.
        settings::set_element(57, 0);
        settings::set_element(58, c.size);
        settings::set_orthoOn(1);
        line_button();
        click(0, 0);
        settings::set_element(57, c.snap);
        move(c.px, c.py);
        EXPECT_EQ(editor::mouseX, c.ex);
        EXPECT_EQ(editor::mouseY, c.ey);
        // With grid snap off, only the stored point is adjusted, while the drawn cursor stays at
        // the raw pointer.
        if (c.snap == 0) {
            EXPECT_EQ(view::cursorPixelX, col(c.px)) << "the cursor stays at the raw pointer";
            EXPECT_EQ(view::cursorPixelY, row(c.py));
        }
        press();
        EXPECT_EQ(xy_of(1), (XYs{{0, 0}, {c.ex, c.ey}}));
        // A snap size of 0 is also stored back as 1.
        if (c.size == 0) {
            EXPECT_EQ(settings::element(58), 1);
        }
        right();
    }
}

// The reference point is off the grid, but the result lands on it.
TEST_F(LineTool, GridSnapMovesAnOffGridReferenceOntoTheGrid) {
    set_view(1, 100, 100);
    settings::set_orthoOn(1);
    line_button();
    click(2, 2);  // grid snap off: the reference is off the grid
    // Grid snap is turned on only after the off-grid reference (2, 2) is placed.
    settings::set_element(57, 1);
    move(30, 10);
    EXPECT_EQ(editor::mouseX, 30);
    // The move is horizontal, so y is taken from the reference (2) and then rounded to the 5 mm
    // grid (0), while x, 30, is already on the grid.
    EXPECT_EQ(editor::mouseY, 0) << "2 from the reference, then rounded to the grid";
}

// Clicking the orthogonal button between two identical moves changes the result at the second
// move.
TEST_F(LineTool, SwitchingOrthogonalModeTakesEffectAtTheNextMove) {
    set_view(1, 100, 100);
    line_button();
    click(0, 0);
    move(30, 10);
    EXPECT_EQ(editor::mouseY, 10);
    // Before the button, y stayed free at 10; after it, the move is horizontal and y is 0.
    platform::test::click(handles::orthoButton);
    move(30, 10);
    EXPECT_EQ(editor::mouseY, 0);
}

// ------------------------------------------------------------ end-point snaps

class EndSnap : public EditorTest {
protected:
    // Every end-point snap case starts with end-point snap on and element 19 set to 1.
    void SetUp() override {
        EditorTest::SetUp();
        settings::set_osnapEnd(1);
        settings::set_element(19, 1);
    }
};

// A catch needs the pointer less than 8 mm from an end point on each axis: 7.9 on both axes
// catches, 8 on one axis does not. A catch sets lineMode 3 and endSnapState 1.
TEST_F(EndSnap, FirstPointCatchRadiusAndRelease) {
    set_view(10, 0, -500);
    model::drawing = {entity(1, {{50, 100}, {100, 100}})};
    struct Case {
        double x, y;
        bool caught;
    };
    // (42.1, 100) is 7.9 from the first point (50, 100), so the first point catches as well as the
    // last.
    const Case cases[] = {{107.9, 92.1, true}, {108, 100, false}, {100, 108, false},
                          {92.1, 107.9, true}, {100, 100, true},  {42.1, 100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        editor::lineMode = 1;
        editor::endSnapState = 0;
        move(c.x, c.y);
        EXPECT_EQ(editor::lineMode, c.caught ? 3 : 1);
        EXPECT_EQ(editor::endSnapState, c.caught ? 1 : 0);
    }

    // The caught point becomes the reference, together with its entity, its point number and the
    // end it sits at.
    editor::lineMode = 1;
    editor::endSnapState = 0;
    move(107.9, 92.1);
    EXPECT_EQ(editor::refPointX, 100);
    EXPECT_EQ(editor::refPointY, 100);
    EXPECT_EQ(editor::lineEntityNo, 1);
    EXPECT_EQ(editor::lineEndPointNo, 2);
    EXPECT_EQ(editor::firstSnapRef.entity, 1);
    EXPECT_EQ(editor::firstSnapRef.atStart, 0);
    // Once caught, the catch holds up to 11.9 mm on each axis and releases at 12.5 mm.
    move(111.9, 88.1);
    EXPECT_EQ(editor::lineMode, 3) << "the catch holds up to 12 mm on either axis";
    move(100, 112.5);
    EXPECT_EQ(editor::lineMode, 1);
    EXPECT_EQ(editor::endSnapState, 0);
}

// The catch test uses the raw pointer, and grid snap is applied only afterwards.
TEST_F(EndSnap, CatchTestsSeeThePointerBeforeGridSnap) {
    // Grid snap rounds the pointer only after the catch tests: a pointer
    // within 8 mm whose grid point is not, catches; one whose grid point would
    // catch but that is itself too far, does not.
    settings::set_element(57, 1);
    // With a 5 mm grid, 95.1 is 7.9 from 103 and catches even though its grid point 95 is 8 away.
    // 111.4 is 8.4 away and does not catch even though its grid point 110 is only 7 away.
    settings::set_element(58, 5);
    set_view(10, 0, -500);
    model::drawing = {entity(1, {{50, 100}, {103, 100}})};
    struct Case {
        double x;
        bool caught;
    };
    // Each case is a pointer x on the line y = 100 and whether it catches.
    const Case cases[] = {{95.1, true}, {111.4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        editor::lineMode = 1;
        editor::endSnapState = 0;
        move(c.x, 100);
        EXPECT_EQ(editor::lineMode, c.caught ? 3 : 1);
    }
}

// When several end points are in range, the one tested last is kept.
TEST_F(EndSnap, LastHitWins) {
    // Two entities near the pointer: the later one; within one entity: its last point.
    model::drawing = {entity(1, {{0, 0}, {100, 100}}), entity(2, {{103, 100}, {200, 200}})};
    // (101, 100) is in range of both entity 1's end (100, 100) and entity 2's start (103, 100),
    // and entity 2's start wins.
    line_button();
    move(101, 100);
    EXPECT_EQ(editor::firstSnapRef.entity, 2);
    EXPECT_EQ(editor::firstSnapRef.atStart, 1);
    EXPECT_EQ(editor::refPointX, 103);

    right();
    // Within one entity both points are in range of (102, 100), and the last point, (104, 100),
    // wins.
    model::drawing = {entity(1, {{100, 100}, {104, 100}})};
    line_button();
    move(102, 100);
    EXPECT_EQ(editor::firstSnapRef.entity, 1);
    EXPECT_EQ(editor::firstSnapRef.atStart, 0);
    EXPECT_EQ(editor::refPointX, 104);
}

// Extending entity 1 from its last point and then catching entity 3's... correction, entity 2's
// first point joins entity 2 onto the end of entity 1.
TEST_F(EndSnap, ExtendingFromLastPointAndCatchingAnotherFirstPointJoinsThem) {
    model::drawing = {entity(1, {{100, 100}, {200, 100}}), entity(2, {{300, 300}, {400, 300}}),
                      entity(3, {{500, 500}, {600, 500}})};
    line_button();
    move(202, 101);
    EXPECT_EQ(editor::lineMode, 3);
    // Pressing on a caught end point extends that entity instead of starting a new one, by
    // repeating the caught point as point 3.
    press();
    EXPECT_EQ(editor::lineIsNewEntity, 0);
    EXPECT_EQ(xy_of(1), (XYs{{100, 100}, {200, 100}, {200, 100}}))
        << "the first click repeats the caught end point";
    EXPECT_EQ(model::drawing[0][2].closed_flag, 0);
    EXPECT_EQ(model::drawing[0][2].selected, 1);
    EXPECT_EQ(model::drawing[0][2].point_no, 3);
    // The next click moves that repeated point to the pointer instead of appending one more point,
    // so the entity still has three points.
    click(250, 200);
    EXPECT_EQ(xy_of(1), (XYs{{100, 100}, {200, 100}, {250, 200}}));
    EXPECT_EQ(model::drawing[0][2].closed_flag, 1);
    EXPECT_EQ(model::drawing[0][2].selected, 1);
    EXPECT_EQ(model::drawing[0][0].selected, 0) << "the extended entity's own points keep their marks";
    EXPECT_EQ(view::promptText, " - ") << "while extending, the prompt shows a dash";
    // (301, 301) catches entity 2's first point, which sets endSnapState 6.
    move(301, 301);
    EXPECT_EQ(editor::endSnapState, 6);
    EXPECT_EQ(editor::snapTargetEntity, 2);
    press();

    // Entity 2 is appended to entity 1 and removed, so entity 3 becomes entity 2. The tool ends
    // with nothing selected, and the path holds 5 + 2 = 7 records.
    ASSERT_EQ(model::drawing.size(), 2u);
    EXPECT_EQ(xy_of(1), (XYs{{100, 100}, {200, 100}, {250, 200}, {300, 300}, {400, 300}}));
    EXPECT_EQ(xy_of(2), (XYs{{500, 500}, {600, 500}})) << "the entities after B move up";
    EXPECT_TRUE(numbered());
    EXPECT_EQ(editor::lineMode, 0);
    EXPECT_EQ(editor::busyFlag, 0);
    EXPECT_EQ(editor::selectionActive, 0);
    EXPECT_EQ(marked_points(), 0);
    EXPECT_EQ(view::statusText, kIdle);
    EXPECT_EQ(view::promptText, " - ");
    EXPECT_EQ(path::masterRecordCount, 7);
}

// Extending entity 1 from its first point and then catching entity 2's last point joins them at
// the front of entity 1.
TEST_F(EndSnap, ExtendingFromFirstPointAndCatchingAnotherLastPoint) {
    model::drawing = {entity(1, {{100, 100}, {200, 100}}), entity(2, {{300, 300}, {400, 300}})};
    line_button();
    // (99, 101) is nearest entity 1's first point (100, 100), so the extension grows from the
    // front.
    move(99, 101);
    EXPECT_EQ(editor::firstSnapRef.atStart, 1);
    press();
    // The click puts (150, 200) in front of (100, 100).
    click(150, 200);
    EXPECT_EQ(xy_of(1), (XYs{{150, 200}, {100, 100}, {200, 100}}));
    // (401, 299) catches entity 2's last point, (400, 300).
    move(401, 299);
    EXPECT_EQ(editor::snapTargetAtEnd, 1);
    press();
    // The result is entity 1 reversed, then the new point, then entity 2 reversed.
    ASSERT_EQ(model::drawing.size(), 1u);
    EXPECT_EQ(xy_of(1), (XYs{{200, 100}, {100, 100}, {150, 200}, {400, 300}, {300, 300}}))
        << "A reversed, then B reversed";
    EXPECT_TRUE(numbered());
}

// Entity 2 is closed, its last point repeating its first. When that shared point is caught, a box
// asks which way to run entity 2: YES keeps its order and NO reverses it.
TEST_F(EndSnap, CatchingAClosedEntitysLastPointAsksWhichWayToGo) {
    struct Case {
        int answer;
        XYs expected;
    };
    // Each case pairs the queued answer with the points expected after the join.
    const Case cases[] = {
        {platform::IDYES, {{100, 100}, {200, 100}, {300, 300}, {400, 300}, {400, 400}, {300, 300}}},
        {platform::IDNO, {{100, 100}, {200, 100}, {300, 300}, {400, 400}, {400, 300}, {300, 300}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        platform::test::clear_boxes();
        model::clear_undo();
        model::drawing = {entity(1, {{100, 100}, {200, 100}}),
                          entity(2, {{300, 300}, {400, 300}, {400, 400}, {300, 300}})};
        line_button();
        // The press on entity 1's end starts extending entity 1.
        move(202, 101);
        press();
        // (301, 301) is in range of both (300, 300) points of entity 2, and the last point wins.
        move(301, 301);
        EXPECT_EQ(editor::snapTargetAtEnd, 1) << "the last point wins over the first";
        // The answer is queued before the press that opens the box.
        platform::test::queue_answer(c.answer);
        press();
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].title, "DECISION REQUEST - Same start and end point");
        EXPECT_EQ(boxes()[0].text,
                  " CONNECT WITH START OR END POINT OF OBJECT ?   \n\n"
                  "            YES - START  NO - END \n\n"
                  " In case of chose END, cutting will be reversed   ");
        EXPECT_EQ(boxes()[0].style, 0x24);
        ASSERT_EQ(model::drawing.size(), 1u);
        EXPECT_EQ(xy_of(1), c.expected);
        EXPECT_EQ(editor::lineMode, 0);
    }
}

// Catching the new polyline's own first point closes it and ends the tool with nothing selected.
TEST_F(EndSnap, CatchingOwnFirstPointClosesThePolyline) {
    line_button();
    click(10, 10);
    click(100, 10);
    click(100, 100);
    // (11, 11) is within range of the first point (10, 10).
    move(11, 11);
    EXPECT_EQ(editor::endSnapState, 6);
    // The press appends a copy of the first point instead of the pointer, so the path holds 4
    // records.
    press();
    EXPECT_EQ(xy_of(1), (XYs{{10, 10}, {100, 10}, {100, 100}, {10, 10}}));
    EXPECT_TRUE(model::is_closed(model::drawing[0]));
    EXPECT_EQ(editor::lineMode, 0);
    EXPECT_EQ(editor::busyFlag, 0);
    EXPECT_EQ(editor::selectionActive, 0);
    EXPECT_EQ(marked_points(), 0) << "the tool ends with nothing selected";
    EXPECT_EQ(view::statusText, kIdle);
    // The path has one record for each of the four points, the closing copy included.
    EXPECT_EQ(path::masterRecordCount, 4);
}

// Catching the point that was just placed ends the tool without adding a point.
TEST_F(EndSnap, ClickOnThePointJustPlacedEndsTheToolWithoutANewPoint) {
    line_button();
    click(10, 10);
    click(100, 10);
    // (101, 11) is within range of (100, 10), the point just placed.
    move(101, 11);
    EXPECT_EQ(editor::endSnapState, 6);
    press();
    EXPECT_EQ(xy_of(1), (XYs{{10, 10}, {100, 10}}));
    EXPECT_EQ(editor::lineMode, 0);
    EXPECT_EQ(editor::busyFlag, 0);
}

// Once a next-point catch is made, it keeps its target while the pointer stays near.
TEST_F(EndSnap, NextPointCatchHoldsWithinFiveMillimetresOfTheLastPoint) {
    model::drawing = {entity(1, {{300, 300}, {400, 300}})};
    line_button();
    click(100, 100);
    // The last point placed is (296, 300), 4 mm from entity 1's first point (300, 300).
    click(296, 300);
    move(299, 301);
    EXPECT_EQ(editor::endSnapState, 6);
    // (296, 304) keeps the catch, with the target still (300, 300).
    move(296, 304);
    EXPECT_EQ(editor::endSnapState, 6) << "4 mm from the caught point, but held";
    EXPECT_EQ(editor::snapTargetX, 300);
    // At (290, 290), 10 mm from (300, 300) on each axis, the catch is released.
    move(290, 290);
    EXPECT_EQ(editor::endSnapState, 0);
}

// Turning end-point snap off does not release a catch already made.
TEST_F(EndSnap, TurningEndPointSnapOffKeepsTheCatchReached) {
    model::drawing = {entity(1, {{100, 100}, {200, 100}})};
    line_button();
    move(201, 100);
    EXPECT_EQ(editor::lineMode, 3);
    // The button clears the osnapEnd setting, after which no snap tests run on later moves.
    platform::test::click(handles::osnapEndButton);
    EXPECT_EQ(settings::osnapEnd(), 0);
    move(400, 400);
    EXPECT_EQ(editor::lineMode, 3) << "no snap tests run, so nothing releases the catch";
}

// A caught first point is marked in white 12 pixels left of it, and a next-point catch is marked
// in yellow at 12 and 19 pixels.
TEST_F(EndSnap, MarkersAroundTheCaughtPoints) {
    model::drawing = {entity(1, {{300, 300}, {400, 300}})};
    const int cx = col(300), cy = row(300);
    auto at = [](int x, int y) { return platform::get_pixel(handles::canvas, x, y); };
    line_button();
    move(303, 302);
    ASSERT_EQ(editor::lineMode, 3);
    // lineMode 3 means the first point is caught, and the white marker shows it.
    EXPECT_EQ(at(cx - 12, cy), rgb(255, 255, 255)) << "the caught first point";
    // (100, 100) is more than 12 mm from the caught point, so the catch is released and the click
    // starts a new polyline.
    click(100, 100);  // released beyond 12 mm: a new polyline
    ASSERT_EQ(editor::lineIsNewEntity, 1);
    // With a new polyline under way, (302, 301) is a next-point catch, shown by endSnapState 6 and
    // the yellow markers.
    move(302, 301);
    ASSERT_EQ(editor::endSnapState, 6);
    EXPECT_EQ(at(cx - 12, cy), rgb(255, 255, 0));
    EXPECT_EQ(at(cx - 19, cy), rgb(255, 255, 0));
    // With end-point snap off, endSnapState stays 6 but no marker is drawn.
    settings::set_osnapEnd(0);
    move(302, 301);
    EXPECT_EQ(editor::endSnapState, 6);
    EXPECT_NE(at(cx - 19, cy), rgb(255, 255, 0)) << "no markers while end-point snap is off";
}

// ------------------------------------------------------------ right button

TEST_F(LineTool, RightButtonBeforeTheFirstPoint) {
    // A right click before any point leaves no entity and no selection.
    line_button();
    right();
    EXPECT_EQ(editor::lineMode, 0);
    EXPECT_EQ(editor::busyFlag, 0);
    EXPECT_EQ(editor::selectionActive, 0) << "nothing drawn, nothing to select";
    EXPECT_TRUE(model::drawing.empty());
    // The undo depth stays 1 because arming already took the snapshot.
    EXPECT_EQ(model::undo_depth(), 1u) << "the cancelled tool leaves its snapshot";
}

// A right click after a single point leaves a one-point entity with one path record.
TEST_F(LineTool, RightButtonAfterOnePointLeavesAOnePointEntity) {
    line_button();
    click(10, 10);
    right();
    EXPECT_EQ(xy_of(1), (XYs{{10, 10}}));
    EXPECT_EQ(path::masterRecordCount, 1);
    // Nothing asks for a repaint, and the back buffer keeps its background at the point.
    EXPECT_EQ(view::redrawFlag, 0) << "the right button asks for no repaint";
    EXPECT_EQ(platform::get_pixel(handles::canvasPixmap, col(10), row(10)), rgb(1, 1, 1));
}

// Whatever index was stored before arming, the ending right click selects the last entity, which
// is the new polyline.
TEST_F(LineTool, TheEndingRightClickSelectsThePolylineJustDrawn) {
    // A stale selection index (the picked entity was deleted, or another one
    // was picked before) never outlives the tool: the new polyline is selected.
    model::drawing = {entity(1, {{300, 300}, {400, 300}})};
    // Index 0, an existing entity (1) and an index past the drawing (7) are each tried.
    for (int stale : {0, 1, 7}) {
        SCOPED_TRACE(stale);
        model::selectedIndex = stale;
        line_button();
        click(10, 10 + stale);
        click(50, 10 + stale);
        right();
        EXPECT_EQ(editor::selectionActive, 1);
        // Each pass appends one polyline, so the expected index is the drawing's size.
        EXPECT_EQ(model::selectedIndex, static_cast<int>(model::drawing.size()));
    }
    // Ended before its first point with a selection that names no entity:
    // nothing is selected.
    model::selectedIndex = 9;
    // With no point placed, the stored index 9 names no entity, so nothing is selected.
    line_button();
    right();
    EXPECT_EQ(editor::selectionActive, 0);
}

// An entity fully marked before arming loses its marks when the tool ends.
TEST_F(LineTool, SelectionActiveWhenArmedIsClearedByTheEndingRightClick) {
    model::drawing = {entity(1, {{300, 300}, {400, 300}})};
    for (auto& p : model::drawing[0]) p.selected = 1;
    editor::selectionActive = 1;
    line_button();
    click(10, 10);
    click(50, 10);
    right();
    // After the right click the selection flag is still set, yet no point anywhere is marked.
    EXPECT_EQ(editor::selectionActive, 1);
    EXPECT_EQ(marked_points(), 0);
}

// ------------------------------------------------------------ busy rule

TEST_F(LineTool, RefusesWhileBusyOrArmed) {
    // LINE refuses whenever the busy flag is set or lineMode is nonzero, even when the busy flag
    // is 0.
    struct Case {
        const char* what;
        int busy, line;
    };
    // The last case has the busy flag at 0 but lineMode left at 2.
    const Case cases[] = {{"line armed", 1, 1}, {"another tool busy", 1, 0},
                          {"line mode left set", 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::test::clear_boxes();
        model::clear_undo();
        editor::busyFlag = c.busy;
        editor::lineMode = c.line;
        view::statusText = "before";
        line_button();
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, kBusyText);
        EXPECT_EQ(boxes()[0].title, "Illogical action");
        EXPECT_EQ(boxes()[0].style, 0x2030);
        // A refusal takes no snapshot and leaves both lineMode and the status text untouched.
        EXPECT_EQ(model::undo_depth(), 0u);
        EXPECT_EQ(editor::lineMode, c.line);
        EXPECT_EQ(view::statusText, "before");
    }
}

// ------------------------------------------------------------ the drawing changing under the tool

TEST_F(LineTool, DrawingClearedMidLineNextClickStartsANewEntity) {
    // Clearing the drawing mid-line makes the next click start a new entity 1, while the tool
    // stays at lineMode 2.
    line_button();
    click(10, 10);
    click(50, 10);
    view::clear_drawing_area();
    ASSERT_TRUE(model::drawing.empty());
    // The line's first two points went with the clear, so only (30, 30) remains.
    click(30, 30);
    ASSERT_EQ(model::drawing.size(), 1u);
    EXPECT_EQ(xy_of(1), (XYs{{30, 30}}));
    // The tool carries on as at a second point, so the next click extends this new entity.
    EXPECT_EQ(editor::lineMode, 2);
    click(60, 30);
    EXPECT_EQ(xy_of(1), (XYs{{30, 30}, {60, 30}}));
    EXPECT_TRUE(numbered());
    right();
    EXPECT_EQ(path::masterRecordCount, 2);
}

// When the drawing is replaced mid-line, the next click starts a new entity after the imported
// ones and leaves those untouched.
TEST_F(LineTool, DrawingReplacedMidLineIsLeftAlone) {
    line_button();
    click(10, 10);
    click(50, 10);
    // An import replaces the drawing with entities of its own.
    const model::Drawing imported = {entity(1, {{0, 0}, {5, 5}}), entity(2, {{7, 7}, {9, 9}})};
    model::drawing = imported;
    // The click becomes entity 3, after the two imported entities.
    click(30, 30);
    ASSERT_EQ(model::drawing.size(), 3u);
    EXPECT_EQ(xy_of(1), (XYs{{0, 0}, {5, 5}}));
    EXPECT_EQ(xy_of(2), (XYs{{7, 7}, {9, 9}}));
    EXPECT_EQ(xy_of(3), (XYs{{30, 30}}));
}

// When the entity being extended is cleared, the next click starts a new polyline and
// lineIsNewEntity becomes 1.
TEST_F(EndSnap, EntityBeingExtendedClearedMidLine) {
    model::drawing = {entity(1, {{100, 100}, {200, 100}})};
    line_button();
    move(201, 100);
    press();
    view::clear_drawing_area();
    // (250, 150) becomes the only point of a new entity 1.
    click(250, 150);
    ASSERT_EQ(model::drawing.size(), 1u);
    EXPECT_EQ(xy_of(1), (XYs{{250, 150}}));
    EXPECT_EQ(editor::lineIsNewEntity, 1);
}

// If the caught entity is gone before the press, the press starts a new polyline at the pointer,
// not at the caught point.
TEST_F(EndSnap, CaughtEntityGoneBeforeTheFirstClick) {
    model::drawing = {entity(1, {{100, 100}, {200, 100}})};
    line_button();
    move(203, 100);
    EXPECT_EQ(editor::lineMode, 3);
    model::drawing.clear();
    // The drawing is empty when the press comes, so there is nothing to extend.
    press();
    ASSERT_EQ(model::drawing.size(), 1u);
    EXPECT_EQ(xy_of(1), (XYs{{203, 100}})) << "a new polyline at the pointer";
}

// If the caught next point moves before the press, the pointer itself is placed and nothing is
// joined.
TEST_F(EndSnap, CaughtNextPointMovedAwayBeforeTheClick) {
    model::drawing = {entity(1, {{300, 300}, {400, 300}})};
    line_button();
    click(100, 100);
    move(301, 301);
    ASSERT_EQ(editor::endSnapState, 6);
    model::drawing[0][0].x = 350;  // the caught end point moves (a keyboard move)
    // The press appends (301, 301) to the new entity 2 and leaves the moved entity 1 untouched,
    // with the tool still at lineMode 2.
    press();
    EXPECT_EQ(xy_of(2), (XYs{{100, 100}, {301, 301}})) << "a plain point at the pointer";
    EXPECT_EQ(xy_of(1), (XYs{{350, 300}, {400, 300}})) << "nothing was joined";
    EXPECT_EQ(editor::lineMode, 2) << "nothing was caught, so the tool goes on";
}

}  // namespace
}  // namespace edtest
