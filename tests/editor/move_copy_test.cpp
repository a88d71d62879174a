// MOVE and COPY driven as an operator drives them: a selection, the button,
// the reference click, pointer moves with the ghost (two before a click) and
// the destination click; their ghosts; and the tool ending quietly when its
// entity left the drawing while it waited.
#include "selection_fixture.h"

#include "profiles/profiles.h"

#include <cmath>

namespace edtest {
namespace {

using MoveCopy = SelectionTest;

// Five open entities; entities 2 and 4 have marked points.
void five_with_marks() {
    // Mark lists are 1-based point positions, so entity 2 has its second and third points marked
    // and entity 4 its first and third; together they are the four points that MOVE displaces and
    // COPY duplicates in the tests below.
    SelectionTest::load({EditorTest::entity(1, {{0, 200}, {10, 200}}),
                         EditorTest::entity(2, {{100, 100}, {120, 100}, {120, 130}}),
                         EditorTest::entity(3, {{300, 300}, {310, 300}}),
                         EditorTest::entity(4, {{200, 100}, {220, 100}, {220, 130}}),
                         EditorTest::entity(5, {{400, 400}, {410, 400}})});
    SelectionTest::mark(2, {2, 3});
    SelectionTest::mark(4, {1, 3});
    editor::selectionActive = 1;
    editor::selectedIndex = 4;
    // The path records are rebuilt after loading so that the record numbers and step counts
    // checked later start from this drawing.
    path::rebuild_buffer();
}

// The five expected boxes come in call order: both tools with no selection, COPY again with a
// selection that has no marked point, then both tools while the line tool is armed. Arming the
// line tool adds no box of its own.
TEST_F(MoveCopy, RefusedWhileBusyOrWithNothingSelected) {
    load({entity(1, {{0, 0}, {10, 0}})});
    move_button();
    copy_button();
    // A selection whose area found nothing has no marked point to copy.
    editor::selectionActive = 1;
    copy_button();
    line_button();
    move_button();
    copy_button();
    const std::pair<const char*, const char*> want[] = {
        {"Nothing selected to move", "Info message"},
        {"Nothing selected to copy", "Info message"},
        {"Nothing selected to copy", "Info message"},
        {"OTHER FUNCTION STILL ACTIVE - RMOUSE OR ESC TO CLOSE ", "Illogical action"},
        {"OTHER FUNCTION STILL ACTIVE - RMOUSE OR ESC TO CLOSE ", "Illogical action"},
    };
    ASSERT_EQ(boxes().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(boxes()[i].text, want[i].first);
        EXPECT_EQ(boxes()[i].title, want[i].second);
        EXPECT_EQ(boxes()[i].style, platform::kStyleNotice);
    }
    EXPECT_EQ(editor::moveMode, 0);
    EXPECT_EQ(editor::copyMode, 0);
    EXPECT_TRUE(editor::copyBuffer.empty());
}

// The reference click at (10,10) and the destination at (4,25) give a displacement of (-6, +15),
// which is applied to each marked point of each entity.
TEST_F(MoveCopy, MoveDisplacesEveryMarkedPointOfEveryEntity) {
    five_with_marks();
    move_button();
    EXPECT_EQ(editor::moveMode, 1);
    EXPECT_EQ(editor::busyFlag, 1);
    EXPECT_EQ(view::statusText, " MOVE MODE - PRESS LMOUSE TO REFERENCE POINT OR RMOUSE TO EXIT   ");
    EXPECT_EQ(view::statusColor, rgb(0, 128, 255));
    // The reference click only records the reference point; no undo snapshot is taken until the
    // destination click.
    settled_click(10, 10);
    EXPECT_EQ(editor::moveMode, 2);
    EXPECT_EQ(view::statusText, " MOVE MODE - LMOUSE TO DESTINATION POINT   ");
    EXPECT_EQ(view::statusColor, rgb(255, 255, 0));
    EXPECT_EQ(model::undo_depth(), 0u);
    // A step is kept as a size plus a direction flag: X went from 10 to 4, so the step is 6 with
    // direction 0 (negative); Y went from 10 to 25, so the step is 15 with direction 1.
    settle(4, 25);
    EXPECT_DOUBLE_EQ(editor::moveStepX, 6);
    EXPECT_EQ(editor::moveDirX, 0);
    EXPECT_DOUBLE_EQ(editor::moveStepY, 15);
    EXPECT_EQ(editor::moveDirY, 1);
    EXPECT_EQ(xy_of(2), (XYs{{100, 100}, {120, 100}, {120, 130}})) << "nothing moves before the click";
    press();
    EXPECT_EQ(xy_of(2), (XYs{{100, 100}, {114, 115}, {114, 145}}));
    // Only entity 4's first and third points moved: (200,100) to (194,115) and (220,130) to
    // (214,145). Its unmarked middle point stays at (220,100).
    EXPECT_EQ(xy_of(4), (XYs{{194, 115}, {220, 100}, {214, 145}}));
    EXPECT_EQ(xy_of(1), (XYs{{0, 200}, {10, 200}}));
    EXPECT_EQ(model::undo_depth(), 1u);
    EXPECT_EQ(editor::moveMode, 0);
    EXPECT_EQ(editor::busyFlag, 0);
    EXPECT_EQ(view::statusText, kIdle);
    EXPECT_EQ(marks_of(4), (std::vector<int>{1, 0, 1})) << "the selection stays";
    EXPECT_EQ(editor::selectionActive, 1);
    EXPECT_EQ(editor::selectedIndex, 4);
    EXPECT_TRUE(numbered());
    // Record 7 is entity 4's first point, counted from 0 after 2+3+2 records. Its expected step
    // counts are the new millimetre position times 40.
    EXPECT_EQ(record(7).x_steps, 194 * 40) << "the path follows";
    EXPECT_EQ(record(7).y_steps, 115 * 40);
}

TEST_F(MoveCopy, DisplacementIsASizeAndADirection) {
    struct Case { double rx, ry, dx, dy, stepX, stepY; int dirX, dirY; };
    // Each row holds the reference, the destination, the expected step sizes and the expected
    // directions. The third row goes from (50,40) to (20,10): both axes have size 30 and direction
    // 0.
    const Case cases[] = {
        {10, 10, 10, 30, 0, 20, 0, 1},  // equal X: towards -X by 0
        {10, 10, 30, 10, 20, 0, 1, 0},
        {50, 40, 20, 10, 30, 30, 0, 0},
        {10, 10, 10, 10, 0, 0, 0, 0},   // same point: nothing moves, a snapshot all the same
    };
    for (const Case& k : cases) {
        // The trace label packs the destination as dx*100+dy, so the first case shows as 1030.
        SCOPED_TRACE(k.dx * 100 + k.dy);
        model::clear_undo();
        load({entity(1, {{100, 100}, {150, 100}})});
        mark(1, {2});
        editor::selectionActive = 1;
        move_button();
        settled_click(k.rx, k.ry);
        settled_click(k.dx, k.dy);
        EXPECT_DOUBLE_EQ(editor::moveStepX, k.stepX);
        EXPECT_DOUBLE_EQ(editor::moveStepY, k.stepY);
        EXPECT_EQ(editor::moveDirX, k.dirX);
        EXPECT_EQ(editor::moveDirY, k.dirY);
        // The second point (150,100) ends at its start plus destination minus reference, even for
        // the zero displacement.
        EXPECT_EQ(xy_of(1)[1], (std::pair<double, double>{150 + k.dx - k.rx, 100 + k.dy - k.ry}));
        EXPECT_EQ(model::undo_depth(), 1u);
    }
}

TEST_F(MoveCopy, GridSnapMakesTheDisplacementAMultipleOfTheSnapSize) {
    settings::set_element(57, 1);
    load({entity(1, {{100, 100}, {150, 100}})});
    mark(1, {1, 2});
    editor::selectionActive = 1;
    move_button();
    // With snap on, both clicks land on a 5 mm grid in this test: (11,12) becomes (10,10) and
    // (23,27) becomes (25,25). Both points therefore move by (15, 15).
    settled_click(11, 12);
    settled_click(23, 27);
    EXPECT_DOUBLE_EQ(editor::moveRefX, 10);
    EXPECT_DOUBLE_EQ(editor::moveRefY, 10);
    EXPECT_EQ(xy_of(1), (XYs{{115, 115}, {165, 115}}));
}

TEST_F(MoveCopy, CopyAppendsTheMarkedPointsAsANewLastEntity) {
    five_with_marks();
    copy_button();
    EXPECT_EQ(editor::copyMode, 1);
    EXPECT_EQ(editor::busyFlag, 1);
    EXPECT_EQ(view::statusText, " COPY MODE - PRESS LMOUSE TO REFERENCE POINT OR RMOUSE TO EXIT   ");
    EXPECT_EQ(view::statusColor, rgb(0, 128, 255));
    EXPECT_EQ(editor::markedPointCount, 4);
    // The copy source is the entity holding the last marked point in drawing order, here entity 4,
    // even though entity 2 is also marked.
    EXPECT_EQ(editor::copySourceIndex, 4) << "the entity of the last marked point";
    settled_click(10, 10);
    EXPECT_EQ(editor::copyMode, 2);
    EXPECT_EQ(view::statusText, " MOVE MODE - LMOUSE TO DESTINATION POINT   ");
    settle(4, 25);
    // While waiting for the destination, the rubber-band length is the straight distance from the
    // reference point to the pointer: sqrt(6² + 15²).
    EXPECT_DOUBLE_EQ(editor::rubberDist, std::hypot(6.0, 15.0)) << "the rubber line from the reference point";
    EXPECT_EQ(model::drawing.size(), 5u);
    press();
    ASSERT_EQ(model::drawing.size(), 6u);
    // The new entity holds the marked points in drawing order, shifted by (-6, +15): entity 2's
    // two points first, then entity 4's two.
    EXPECT_EQ(xy_of(6), (XYs{{114, 115}, {114, 145}, {194, 115}, {214, 145}}));
    EXPECT_EQ(marks_of(6), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(marks_of(2), (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(marks_of(4), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(xy_of(2), (XYs{{100, 100}, {120, 100}, {120, 130}})) << "the marked points stay";
    EXPECT_TRUE(numbered());
    EXPECT_EQ(model::undo_depth(), 1u);
    EXPECT_EQ(editor::copyMode, 0);
    EXPECT_EQ(editor::busyFlag, 0);
    EXPECT_EQ(view::statusText, kIdle);
    EXPECT_TRUE(editor::copyBuffer.empty());
    // Five entities with 2+3+2+3+2 = 12 points, plus the 4 copied points, make 16 records. The
    // record at index 15 is the last copied point.
    EXPECT_EQ(path::masterRecordCount, 16);
    EXPECT_EQ(record(15).entity_no, 6);

    // A single undo removes the whole appended entity, because the copy took exactly one snapshot.
    undo_button();
    EXPECT_EQ(model::drawing.size(), 5u);
    EXPECT_EQ(model::undo_depth(), 0u);
}

// What came into the drawing while COPY waited stays: the copy is appended
// to the drawing as it is at the destination click.
TEST_F(MoveCopy, CopyKeepsWhatWasAddedWhileItWaited) {
    profiles::build_stroke_profiles();
    five_with_marks();
    copy_button();
    // The profile is appended as entity 6 while COPY is armed and before its reference click. A
    // second profile, entity 7, comes after the reference click.
    editor::stroke_1_();  // a profile button works whatever tool is armed
    ASSERT_EQ(model::drawing.size(), 6u);
    const model::Entity profile = model::drawing[5];
    settled_click(10, 10);
    editor::stroke_2_();
    ASSERT_EQ(model::drawing.size(), 7u);
    settled_click(20, 10);
    ASSERT_EQ(model::drawing.size(), 8u);
    // The copy lands as entity 8, after both profiles. The displacement from (10,10) to (20,10)
    // shifts the four marked points by (+10, 0).
    EXPECT_EQ(xy_of(8), (XYs{{130, 100}, {130, 130}, {210, 100}, {230, 130}}));
    EXPECT_EQ(model::drawing[5].size(), profile.size());
    for (std::size_t i = 0; i < profile.size(); ++i) EXPECT_EQ(model::drawing[5][i].x, profile[i].x);
    EXPECT_TRUE(numbered());
    // Each profile button and the copy took one snapshot each.
    EXPECT_EQ(model::undo_depth(), 3u) << "two profiles and the copy";
}

// The drawing is emptied (CLEAR BUFFER) or replaced by a smaller one (an
// import) while the tool waits: the tool ends at its next click and changes
// nothing.
TEST_F(MoveCopy, ToolWhoseEntityIsGoneEndsQuietly) {
    // All eight combinations are covered: MOVE or COPY, before or after the reference click, and
    // an emptied or a replaced drawing. The trace label reads as three digits in that order.
    for (bool copy : {false, true})
        for (bool afterReference : {false, true})
            for (bool replace : {false, true}) {
                SCOPED_TRACE(copy * 100 + afterReference * 10 + replace);
                five_with_marks();
                copy ? copy_button() : move_button();
                if (afterReference) settled_click(10, 10);
                if (replace)
                    load({entity(1, {{0, 0}, {10, 0}}), entity(2, {{0, 10}, {10, 10}})});
                else
                    view::clear_drawing_area();
                // Undo is cleared after the drawing changes, so the depth of 0 checked below shows
                // that the ending tool took no snapshot.
                model::clear_undo();
                const model::Drawing before = model::drawing;
                settle(20, 20);  // the ghost finds no record of its entity
                press();
                // Without a reference click, the press above was the reference, so this second
                // click is the destination at which the tool must end.
                if (!afterReference) settled_click(30, 30);
                EXPECT_EQ(editor::moveMode, 0);
                EXPECT_EQ(editor::copyMode, 0);
                EXPECT_EQ(editor::busyFlag, 0);
                EXPECT_EQ(view::statusText, kIdle);
                EXPECT_EQ(model::drawing.size(), before.size());
                if (replace) {
                    EXPECT_EQ(xy_of(1), (XYs{{0, 0}, {10, 0}}));
                    EXPECT_EQ(xy_of(2), (XYs{{0, 10}, {10, 10}}));
                }
                EXPECT_EQ(model::undo_depth(), 0u);
                EXPECT_TRUE(editor::copyBuffer.empty());
            }
}

TEST_F(MoveCopy, RightClickEndsTheToolAndTheSelection) {
    for (bool copy : {false, true}) {
        SCOPED_TRACE(copy);
        five_with_marks();
        copy ? copy_button() : move_button();
        settled_click(10, 10);
        // The right button ends the tool and also drops the selection and every mark, unlike a
        // finished MOVE, which keeps them.
        right();
        EXPECT_EQ(editor::moveMode, 0);
        EXPECT_EQ(editor::copyMode, 0);
        EXPECT_EQ(editor::busyFlag, 0);
        EXPECT_EQ(view::statusText, kIdle);
        EXPECT_EQ(editor::selectionActive, 0);
        EXPECT_EQ(marked_points(), 0);
        settle(30, 10);
        // With displacement (+20, 0), entity 4's ghost would draw a segment from (220,100) to
        // (240,130), passing through (230,115).
        EXPECT_FALSE(overlay_at(col(230), row(115))) << "no ghost follows";
        press();
        EXPECT_EQ(model::drawing.size(), 5u);
        EXPECT_EQ(xy_of(4), (XYs{{200, 100}, {220, 100}, {220, 130}}));
        EXPECT_EQ(model::undo_depth(), 0u);
    }
}

// The two clicks while panning belong to the pan. Afterwards the tool still waits at its stored
// reference, so the click at (20,10) moves entity 4's marked points by (+10, 0).
TEST_F(MoveCopy, PanDuringMoveNeverReachesTheTool) {
    five_with_marks();
    move_button();
    settled_click(10, 10);
    view::onclick_pan();
    settled_click(500, 500);
    settled_click(520, 500);
    EXPECT_EQ(view::panMode, 0);
    EXPECT_EQ(editor::moveMode, 2);
    EXPECT_DOUBLE_EQ(editor::moveRefX, 10);
    EXPECT_DOUBLE_EQ(editor::moveRefY, 10);
    EXPECT_EQ(model::undo_depth(), 0u);
    EXPECT_EQ(xy_of(4), (XYs{{200, 100}, {220, 100}, {220, 130}}));
    settled_click(20, 10);
    EXPECT_EQ(xy_of(4), (XYs{{210, 100}, {220, 100}, {230, 130}}));
    EXPECT_EQ(editor::busyFlag, 0);
}

// Five points on a row, shown with a displacement of (+10, -5) mm.
class Ghosts : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        load({entity(1, {{0, 400}, {10, 400}}),
              entity(2, {{100, 100}, {150, 100}, {200, 100}, {250, 100}, {300, 100}})});
    }
    // The reference (10,10) and the settled pointer at (20,5) give the displacement (+10, -5) that
    // every ghost check below relies on.
    void wait_for_destination(bool copy) {
        editor::selectionActive = 1;
        editor::selectedIndex = 2;
        path::rebuild_buffer();
        copy ? copy_button() : move_button();
        settled_click(10, 10);
        settle(20, 5);
    }
};

TEST_F(Ghosts, MoveShowsTheSelectedEntityDisplaced) {
    mark(2, {1, 2, 3, 4, 5});
    wait_for_destination(false);
    // The midpoint of the displaced first segment, from (110,95) to (160,95), is drawn in the
    // light-grey move ghost colour.
    EXPECT_EQ(screen_at(col(135), row(95)), rgb(224, 224, 224));
    EXPECT_EQ(screen_at(col(285), row(95)), rgb(224, 224, 224));
    EXPECT_FALSE(overlay_at(col(135), row(100))) << "not in place";
    EXPECT_FALSE(overlay_at(col(5), row(400))) << "other entities have no ghost";
}

TEST_F(Ghosts, MoveWithoutMarksInItsEntityShowsItInPlace) {
    mark(1, {1});
    wait_for_destination(false);
    // Entity 2 is selected but has no mark, so its ghost is drawn in grey over the original
    // segments at row 100.
    EXPECT_EQ(screen_at(col(125), row(100)), rgb(224, 224, 224));
    EXPECT_EQ(screen_at(col(275), row(100)), rgb(224, 224, 224));
}

TEST_F(Ghosts, CopyLeavesOutTheSegmentIntoTheFirstMarkedPoint) {
    mark(2, {3, 4, 5});
    wait_for_destination(true);
    EXPECT_EQ(editor::copySourceIndex, 2);
    // Points 1 and 2 are unmarked, so the segment between them is drawn in black at its own place.
    EXPECT_EQ(screen_at(col(125), row(100)), rgb(0, 0, 0)) << "1 -> 2 in place, black";
    // Column 180 would lie on the segment from point 2 in place at (150,100) to point 3 displaced
    // at (210,95). Every row between them is checked, so no such segment is drawn.
    for (int r = row(100) - 1; r <= row(95) + 1; ++r)
        EXPECT_FALSE(overlay_at(col(180), r)) << "no 2 -> 3, row " << r;
    EXPECT_EQ(screen_at(col(235), row(95)), rgb(255, 255, 0)) << "3 -> 4 displaced, yellow";
    EXPECT_EQ(screen_at(col(285), row(95)), rgb(255, 255, 0));
    EXPECT_FALSE(overlay_at(col(235), row(100)));
}

TEST_F(Ghosts, CopyWithAllPointsMarkedAndNoMatchingEntity) {
    mark(2, {1, 2, 3, 4, 5});
    wait_for_destination(true);
    EXPECT_EQ(screen_at(col(135), row(95)), rgb(255, 255, 0));
    EXPECT_EQ(screen_at(col(185), row(95)), rgb(255, 255, 0));
    EXPECT_EQ(screen_at(col(285), row(95)), rgb(255, 255, 0));
    // An entity position that matches no record draws nothing.
    platform::copy_pixmap(handles::canvas, 0, 0, handles::canvasPixmap);
    // Neither index matches the two entities now loaded.
    editor::copySourceIndex = 9;
    editor::selectedIndex = 9;
    editor::preview_copy();
    editor::preview_move();
    EXPECT_FALSE(overlay_at(col(185), row(95)));
    EXPECT_FALSE(overlay_at(col(125), row(100)));
}

// The main paths by real Qt mouse events on the drawing area's widget.
TEST_F(MoveCopy, RealMouseEventsMoveAndCopy) {
    namespace pt = platform::test;
    platform::open_window(handles::mainWindow, 0);
    platform::open_window(handles::canvas, 0);
    platform::do_events();
    // Each click sends two pointer moves and then the button press and release, all converted
    // through col and row.
    auto click_at = [](double x, double y) {
        for (int i = 0; i < 2; ++i) pt::send_mouse(handles::canvas, platform::WM_MOUSEMOVE, col(x), row(y));
        pt::send_mouse(handles::canvas, platform::WM_LBUTTONDOWN, col(x), row(y));
        pt::send_mouse(handles::canvas, platform::WM_LBUTTONUP, col(x), row(y));
    };
    five_with_marks();
    move_button();
    click_at(10, 10);
    EXPECT_EQ(editor::moveMode, 2);
    // The ghost must already show entity 4's first point displaced to (194,115) before the
    // destination click.
    for (int i = 0; i < 2; ++i) pt::send_mouse(handles::canvas, platform::WM_MOUSEMOVE, col(4), row(25));
    EXPECT_EQ(screen_at(col(194), row(115)), rgb(224, 224, 224)) << "the ghost of 4, its marked point moved";
    click_at(4, 25);
    EXPECT_EQ(xy_of(4), (XYs{{194, 115}, {220, 100}, {214, 145}}));
    EXPECT_EQ(editor::moveMode, 0);

    copy_button();
    click_at(1, 1);
    // This copy works on the points the MOVE has already shifted, because that MOVE kept the
    // selection. The displacement (0, +100) takes them from (114,115) and similar positions to
    // (114,215) and so on.
    click_at(1, 101);
    ASSERT_EQ(model::drawing.size(), 6u);
    EXPECT_EQ(xy_of(6), (XYs{{114, 215}, {114, 245}, {194, 215}, {214, 245}}));
    EXPECT_EQ(editor::copyMode, 0);
    // The MOVE and the COPY took one snapshot each.
    EXPECT_EQ(model::undo_depth(), 2u);
}

}  // namespace
}  // namespace edtest
