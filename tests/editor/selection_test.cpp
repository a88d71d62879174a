// SELECT and the area selection driven as an operator drives them: the
// button, pointer moves (two before a click), left clicks, the double click
// and the right button.
#include "selection_fixture.h"

namespace edtest {
namespace {

using Selection = SelectionTest;

// Both shapes are 30 x 20 mm across, so both single-entity cases expect the same dimension prompt.
// The closed shape's last point repeats its first.
const XYs kOpen = {{10, 10}, {40, 10}, {40, 30}};
const XYs kClosed = {{100, 100}, {130, 100}, {130, 120}, {100, 120}, {100, 100}};

// With only one entity, SELECT skips pick mode and selects it at once. The status colour shows
// whether it is open (cyan) or closed (orange).
TEST_F(Selection, OneEntityIsSelectedAtOnce) {
    struct Case { XYs points; const char* status; platform::Colour colour; };
    const Case cases[] = {
        {kOpen, " SINGLE OPEN ENTITY No:1 AUTO SELECTED ", rgb(0, 255, 255)},
        {kClosed, " SINGLE CLOSED ENTITY No:1 AUTO SELECTED ", rgb(255, 176, 96)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.status);
        load({entity(1, k.points)});
        // Cleared because the previous case left it at 1.
        editor::selectionActive = 0;
        select_button();
        EXPECT_EQ(view::statusText, k.status);
        EXPECT_EQ(view::statusColor, k.colour);
        EXPECT_EQ(view::promptText, "OBJECT DIMENSION : W:30.0    H:20.0");
        EXPECT_EQ(editor::selectionActive, 1);
        EXPECT_EQ(editor::selectedIndex, 1);
        EXPECT_EQ(editor::busyFlag, 0);
        EXPECT_EQ(editor::selectMode, 0);
        EXPECT_EQ(marked_points(), static_cast<int>(k.points.size()));
        // Record 0 is the first point's path record, and it carries the mark.
        EXPECT_EQ(record(0).flag, 1) << "the path shows the marks";
        EXPECT_TRUE(boxes().empty());
    }
}

// The first refusal comes from an empty drawing, the second from the line tool holding the editor
// busy; neither marks any point or starts a selection.
TEST_F(Selection, RefusalsChangeNothing) {
    select_button();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "NO ANY ENTITY TO SELECT");
    EXPECT_EQ(boxes()[0].title, "Info message");
    EXPECT_EQ(boxes()[0].style, platform::kStyleNotice);
    EXPECT_EQ(editor::selectMode, 0);
    EXPECT_EQ(editor::selectionActive, 0);

    load({entity(1, kOpen)});
    line_button();
    select_button();
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].text, kBusyText);
    EXPECT_EQ(boxes()[1].title, "Illogical action");
    EXPECT_EQ(marked_points(), 0);
    EXPECT_EQ(editor::selectionActive, 0);
}

// With more than one entity, SELECT enters pick mode 8 and sets busy until the click.
TEST_F(Selection, PickTakesTheNearestStartPointAndAddsItsMarks) {
    load({entity(1, {{0, 0}, {0, 50}}), entity(2, {{20, 0}, {20, 50}, {60, 50}, {20, 0}})});
    select_button();
    EXPECT_EQ(view::statusText, " ENTITY SELECTION MODE - LEFT MOUSE NEAR ENTITY NUMBER ");
    EXPECT_EQ(view::statusColor, rgb(255, 255, 0));
    EXPECT_EQ(view::promptText, "SELECT OBJECT - LMOUSE NEAR ENTITY START NUMBER ");
    EXPECT_EQ(editor::selectMode, 8);
    EXPECT_EQ(editor::busyFlag, 1);

    // (10, 30) is √1000 ≈ 31.6 mm from both (0, 0) and (20, 0); on that tie the lower-numbered
    // entity is chosen.
    settled_click(10, 30);  // as far from both start points: the earlier wins
    EXPECT_EQ(editor::selectedIndex, 1);
    EXPECT_EQ(marks_of(1), (std::vector<int>{1, 1}));
    EXPECT_EQ(marks_of(2), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(view::statusText, "OPEN ENTITY No: 1 SELECTED");
    EXPECT_EQ(view::statusColor, rgb(0, 255, 255));
    EXPECT_EQ(view::promptText, "SELECTED OBJECT DIMENSION: W:0.0    H:50.0  mm                  ");
    EXPECT_EQ(editor::selectMode, 0);
    EXPECT_EQ(editor::busyFlag, 0);

    select_button();
    // (25, 5) is about 7.1 mm from (20, 0) and about 25.5 mm from (0, 0).
    settled_click(25, 5);
    EXPECT_EQ(editor::selectedIndex, 2);
    EXPECT_EQ(marks_of(1), (std::vector<int>{1, 1})) << "the first pick's marks stay";
    EXPECT_EQ(marks_of(2), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(view::statusText, "CLOSED ENTITY No: 2 SELECTED");
    EXPECT_EQ(view::statusColor, rgb(255, 176, 96));
    // Entity 2 spans x 20 to 60 and y 0 to 50.
    EXPECT_EQ(view::promptText, "SELECTED OBJECT DIMENSION: W:40.0    H:50.0  mm                  ");
    EXPECT_EQ(model::selectedClosed, 1);
    int flagged = 0;
    for (int i = 0; i < path::masterRecordCount; ++i) flagged += record(i).flag;
    // 6 is the 2 points of entity 1 plus the 4 of entity 2: the path flags keep the marks of both
    // picks.
    EXPECT_EQ(flagged, 6);
    EXPECT_EQ(model::undo_depth(), 0u) << "selecting pushes no snapshot";
}

// With the view set as shown, a click 7000 mm from the nearest start point ends pick mode without
// selecting anything.
TEST_F(Selection, PickOutOfReachOrCancelledSelectsNothing) {
    set_view(0.1, 0, 0);
    load({entity(1, {{0, 0}, {0, 50}}), entity(2, {{20, 0}, {20, 50}})});
    select_button();
    settled_click(7020, 0);  // 7000 mm from entity 2's start point
    EXPECT_EQ(editor::selectMode, 0);
    EXPECT_EQ(editor::busyFlag, 0);
    EXPECT_EQ(editor::selectionActive, 0);
    EXPECT_EQ(marked_points(), 0);
    EXPECT_EQ(view::statusText, kIdle);

    // The right button cancels pick mode, so the following click is not treated as a pick.
    select_button();
    right();
    EXPECT_EQ(editor::selectMode, 0);
    EXPECT_EQ(editor::busyFlag, 0);
    EXPECT_EQ(view::statusText, kIdle);
    settled_click(0, 0);
    EXPECT_EQ(editor::selectionActive, 0) << "the next click picks nothing";
}

// A pick that ends without selecting, by a click out of reach or by the
// right button, takes its prompt with it: both strips are idle again.
TEST_F(Selection, PickEndedWithoutASelectionLeavesBothStripsIdle) {
    // Captureless lambdas convert to the plain function pointer end.
    struct Case { const char* how; void (*end)(); };
    const Case cases[] = {
        {"a click 7000 mm from every start point", [] { settled_click(7020, 0); }},
        {"the right button", [] { right(); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.how);
        set_view(0.1, 0, 0);
        load({entity(1, {{0, 0}, {0, 50}}), entity(2, {{20, 0}, {20, 50}})});
        select_button();
        ASSERT_EQ(view::promptText, "SELECT OBJECT - LMOUSE NEAR ENTITY START NUMBER ");
        k.end();
        EXPECT_EQ(editor::selectionActive, 0);
        EXPECT_EQ(view::statusText, kIdle);
        EXPECT_EQ(view::promptText, "");
    }
}

// The drawing is emptied while pick mode waits for its click; the click then just ends the mode.
TEST_F(Selection, PickEndsQuietlyWhenTheDrawingWasEmptiedMeanwhile) {
    load({entity(1, {{0, 0}, {0, 50}}), entity(2, {{20, 0}, {20, 50}})});
    select_button();
    view::clear_drawing_area();
    settled_click(0, 0);
    EXPECT_EQ(editor::selectMode, 0);
    EXPECT_EQ(editor::busyFlag, 0);
    EXPECT_EQ(editor::selectionActive, 0);
}

// Entities 2 and 5 have points inside the area (20, 20)..(60, 60).
model::Drawing five_entities() {
    // Strictly inside the area, entity 2 has (30, 30) and (40, 40), and entity 5 has (50, 50) and
    // (55, 55), four points in all. Each point of entity 3 lies on an edge of the area.
    return {EditorTest::entity(1, {{0, 0}, {10, 0}}),
            EditorTest::entity(2, {{30, 30}, {40, 40}, {100, 100}}),
            EditorTest::entity(3, {{20, 30}, {60, 30}, {30, 60}, {30, 20}}),  // on the border only
            EditorTest::entity(4, {{200, 200}, {210, 200}}),
            EditorTest::entity(5, {{100, 0}, {50, 50}, {55, 55}, {100, 0}})};
}

TEST_F(Selection, AreaMarksPointsStrictlyInsideInEitherDirection) {
    struct Case { double x1, y1, x2, y2; };
    // The same area is given by three corner orders, and each gives the same marks. The trace
    // joins x1 and y1 into one number, for example 20060 for (20, 60).
    for (const Case& k : {Case{20, 60, 60, 20}, Case{60, 20, 20, 60}, Case{20, 20, 60, 60}}) {
        SCOPED_TRACE(k.x1 * 1000 + k.y1);
        load(five_entities());
        // These marks test that the area sets every mark again: the first points of entities 1, 3
        // and 4 lie outside the area and end at 0.
        for (auto& e : model::drawing) e[0].selected = 1;  // rewritten by the area
        // The double click starts area mode 1 without setting busy. The first move after it
        // switches to mode 2, and the press finishes the area.
        double_click(k.x1, k.y1);
        EXPECT_EQ(view::statusText, "AREA SELECTION MODE - PRESS LMOUSE TO FINISH");
        EXPECT_EQ(view::statusColor, rgb(255, 255, 0));
        EXPECT_EQ(editor::selectMode, 1);
        EXPECT_EQ(editor::busyFlag, 0);
        settle(k.x2, k.y2);
        EXPECT_EQ(editor::selectMode, 2);
        press();
        EXPECT_EQ(editor::selectMode, 0);
        EXPECT_EQ(marks_of(1), (std::vector<int>{0, 0}));
        EXPECT_EQ(marks_of(2), (std::vector<int>{1, 1, 0}));
        EXPECT_EQ(marks_of(3), (std::vector<int>{0, 0, 0, 0}));
        EXPECT_EQ(marks_of(4), (std::vector<int>{0, 0}));
        EXPECT_EQ(marks_of(5), (std::vector<int>{0, 1, 1, 0}));
        EXPECT_EQ(editor::markedPointCount, 4);
        // The selected index becomes 5, the last entity with a point inside, and lastEditedEntity
        // holds as many entries as there are marked points.
        EXPECT_EQ(editor::selectedIndex, 5);
        EXPECT_EQ(editor::selectionActive, 1);
        EXPECT_EQ(model::lastEditedEntity.size(), 4u);
        EXPECT_EQ(view::promptText, "FOUNDED 4 POINTS IN SELECTED AREA INSIDE CLOSED ENTITY No: 5");
        EXPECT_EQ(view::statusText, kIdle);
        // With one record per point, record 3 is entity 2's (40, 40), which is marked, and record
        // 5 is entity 3's first point, which is not.
        EXPECT_EQ(record(3).flag, 1);
        EXPECT_EQ(record(5).flag, 0);
    }
}

// The pixel at (130, 120) lies inside the rectangle from (100, 100) to (200, 150). It shows the
// rectangle's colour on screen while the back buffer at that pixel stays different.
TEST_F(Selection, AreaRectangleFollowsThePointerOnTheScreenOnly) {
    load({entity(1, {{500, 500}, {510, 500}})});
    double_click(100, 100);
    settle(200, 150);
    EXPECT_EQ(editor::pointerPxX, col(200));
    EXPECT_EQ(editor::pointerPxY, row(150));
    EXPECT_EQ(screen_at(col(130), row(120)), rgb(2, 47, 25));
    EXPECT_TRUE(overlay_at(col(130), row(120)));
    EXPECT_NE(platform::get_pixel(handles::canvasPixmap, col(130), row(120)), rgb(2, 47, 25));
    // The right button does not cancel it; the rectangle keeps following.
    right();
    EXPECT_EQ(editor::selectMode, 2);
    settle(300, 150);
    EXPECT_EQ(screen_at(col(250), row(120)), rgb(2, 47, 25));
}

TEST_F(Selection, AreaFindingNothingOrOnAnEmptyDrawing) {
    // A click without a move after the double click does nothing.
    load(five_entities());
    // A press with no move since the double click stays in mode 1, so the area is not finished.
    double_click(300, 300);
    press();
    EXPECT_EQ(editor::selectMode, 1);
    // Nothing inside: every mark is cleared, the selection state stays.
    mark(1, {1});
    editor::selectionActive = 1;
    editor::selectedIndex = 3;
    settle(400, 400);
    press();
    EXPECT_EQ(editor::selectMode, 0);
    EXPECT_EQ(marked_points(), 0);
    EXPECT_EQ(editor::selectionActive, 1);
    EXPECT_EQ(editor::selectedIndex, 3);
    EXPECT_EQ(view::promptText, " NOTHING FOUND TO SELECT IN AREA ");
    EXPECT_EQ(view::statusText, kIdle);
    // A rectangle of zero width marks nothing.
    double_click(30, 10);
    settled_click(30, 100);
    EXPECT_EQ(marked_points(), 0);

    // On an empty drawing the area still finishes and returns to mode 0, with its own prompt.
    load({});
    double_click(0, 0);
    settled_click(50, 50);
    EXPECT_EQ(editor::selectMode, 0);
    EXPECT_EQ(view::promptText, "THERE IS NO ANY DRAWN OBJECT");
    EXPECT_EQ(view::statusText, kIdle);
}

// While the line tool holds the editor busy, the double click shows the area texts but leaves the
// mode at 0.
TEST_F(Selection, DoubleClickWhileBusyShowsTheTextsOnly) {
    load(five_entities());
    line_button();
    double_click(20, 20);
    EXPECT_EQ(view::statusText, "AREA SELECTION MODE - PRESS LMOUSE TO FINISH");
    EXPECT_EQ(view::promptText, " STRECH GREEN RECTANGLE OVER DESIRED AREA TO SELECT POINTS ");
    EXPECT_EQ(editor::selectMode, 0);
}

// The main paths by real Qt mouse events on the drawing area's widget.
TEST_F(Selection, RealMouseEventsPickAndSelectAnArea) {
    namespace pt = platform::test;
    // The windows are shown and events processed, so the sent Qt events reach the drawing area's
    // widget.
    platform::open_window(handles::mainWindow, 0);
    platform::open_window(handles::canvas, 0);
    platform::do_events();
    load(five_entities());
    select_button();
    // The nearest start point to (199, 199) is entity 4's (200, 200), about 1.4 mm away.
    for (int i = 0; i < 2; ++i) pt::send_mouse(handles::canvas, platform::WM_MOUSEMOVE, col(199), row(199));
    pt::send_mouse(handles::canvas, platform::WM_LBUTTONDOWN, col(199), row(199));
    pt::send_mouse(handles::canvas, platform::WM_LBUTTONUP, col(199), row(199));
    EXPECT_EQ(editor::selectedIndex, 4);
    EXPECT_EQ(marks_of(4), (std::vector<int>{1, 1}));
    EXPECT_EQ(view::statusText, "OPEN ENTITY No: 4 SELECTED");

    for (int i = 0; i < 2; ++i) pt::send_mouse(handles::canvas, platform::WM_MOUSEMOVE, col(20), row(60));
    // These four messages, given by number as they stand, put the tool in area mode 1, the same as
    // the fixture's double_click.
    for (int m : {513, 514, 515, 514}) pt::send_mouse(handles::canvas, m, col(20), row(60));
    EXPECT_EQ(editor::selectMode, 1);
    for (int i = 0; i < 2; ++i) pt::send_mouse(handles::canvas, platform::WM_MOUSEMOVE, col(60), row(20));
    EXPECT_EQ(editor::selectMode, 2);
    pt::send_mouse(handles::canvas, platform::WM_LBUTTONDOWN, col(60), row(20));
    pt::send_mouse(handles::canvas, platform::WM_LBUTTONUP, col(60), row(20));
    EXPECT_EQ(editor::selectMode, 0);
    EXPECT_EQ(editor::selectedIndex, 5);
    EXPECT_EQ(editor::markedPointCount, 4);
    // The area sets every mark again, so the earlier pick of entity 4 loses its marks.
    EXPECT_EQ(marks_of(4), (std::vector<int>{0, 0}));
}

}  // namespace
}  // namespace edtest
