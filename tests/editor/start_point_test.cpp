// The start-point tool: arming, refusals, the rotation and the stale cases.
#include "commands_fixture.h"

#include <cmath>

namespace edtest {
namespace {

using StartPoint = CommandTest;

// Five rows whose last repeats the first, so the outline closes; the corners run (0,0), (10,0),
// (10,10), (0,10).
const XYs kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};

// Builds entity 1 from kSquare, sets the closed flag on its first row, marks the whole entity and
// sets selectedClosed, then calls prepare_path last, after the flag and selection are in place, so
// the directions read by the tests exist.
void closed_square_selected() {
    model::drawing = {EditorTest::entity(1, kSquare)};
    model::drawing[0][0].closed_flag = 1;
    CommandTest::select_all(1);
    model::selectedClosed = 1;
    path::prepare_path();
}

TEST_F(StartPoint, ClickNearACornerMakesItTheStart) {
    closed_square_selected();
    const double dir = model::drawing[0][2].direction_div10;
    platform::test::click(handles::setStartPtButton);
    EXPECT_EQ(editor::startPointMode, editor::kStartPointArmed);
    EXPECT_EQ(editor::busyFlag, 0);
    EXPECT_EQ(view::statusText, " CHANGE START POINT - RMOUSE TO CANCEL");
    // (11,9) lies about 1.4 mm from the corner (10,10), so that corner becomes the start: (10,10),
    // (0,10), (0,0), (10,0), and a repeat of the start to close the outline.
    click(11, 9);
    EXPECT_EQ(xy_of(1), (XYs{{10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}}));
    EXPECT_EQ(model::drawing[0][0].closed_flag, 1);
    EXPECT_TRUE(numbered());
    EXPECT_EQ(marked_points(), 0);
    // The run into (10,10) goes the same way as before (directions are kept
    // continuous, so whole turns may be added).
    EXPECT_NEAR(std::remainder(model::drawing[0][4].direction_div10 - dir, 36.0), 0.0, 1e-9);
    EXPECT_EQ(view::promptText, " STARTING POINT CHANGED TO :X:10.00  Y:10.00 mm");
    EXPECT_EQ(editor::startPointMode, 0);
    EXPECT_EQ(editor::selectionActive, 0);
    // Changing the start point leaves the undo stack empty here.
    EXPECT_EQ(model::undo_depth(), 0u);
}

TEST_F(StartPoint, FarAwayOrNearTheStartKeepsTheEntity) {
    // The nearest corner is taken at any distance. For (-1,-1) that is (0,0), already the start.
    // For (900,700) it is (10,10). Either way the entity keeps its five rows.
    for (auto [x, y] : XYs{{-1, -1}, {900, 700}}) {
        closed_square_selected();
        editor::select_st_pt();
        click(x, y);
        EXPECT_EQ(xy_of(1)[0], (std::pair<double, double>{x < 0 ? 0 : 10, x < 0 ? 0 : 10}));
        EXPECT_EQ(model::drawing[0].size(), 5u);
        EXPECT_EQ(editor::selectionActive, 0);
    }
}

TEST_F(StartPoint, RefusalsLeaveTheToolOff) {
    // An open entity of two points, with no closed flag set.
    model::drawing = {entity(1, {{0, 0}, {5, 5}})};
    // With nothing selected the call gives the "no object" box; after select_all the second call
    // meets an open entity and gives the rule warning.
    editor::select_st_pt();
    select_all(1);
    editor::select_st_pt();
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].text, "There is no object [Entity] selected");
    EXPECT_EQ(boxes()[0].title, "Info");
    EXPECT_EQ(boxes()[1].text, "It is not possible to change the starting point in an open object [Enity]");
    EXPECT_EQ(boxes()[1].title, "RULE WARNING");
    EXPECT_EQ(editor::startPointMode, 0);
}

TEST_F(StartPoint, RightButtonEndsTheTool) {
    closed_square_selected();
    editor::select_st_pt();
    right();
    EXPECT_EQ(editor::startPointMode, 0);
    // Once the right button has ended the tool, a click on a corner rotates nothing.
    click(10, 10);
    EXPECT_EQ(xy_of(1), kSquare);
}

// The entity deleted, or the selection dropped, while the tool waits: the
// click ends the tool and changes nothing.
TEST_F(StartPoint, StaleSelectionEndsQuietly) {
    closed_square_selected();
    editor::select_st_pt();
    // The entity vanishes while the tool is armed; the next click must end the tool without a box.
    model::drawing.clear();
    click(10, 10);
    EXPECT_EQ(editor::startPointMode, 0);
    EXPECT_TRUE(boxes().empty());

    closed_square_selected();
    editor::select_st_pt();
    editor::selectionActive = 0;  // Esc
    click(10, 10);
    EXPECT_EQ(xy_of(1), kSquare);
    EXPECT_EQ(editor::startPointMode, 0);
}

}  // namespace
}  // namespace edtest
