// The insert-point tool: arming and refusals, the points inserted on short
// and long segments, the nearest point, marks and undo.
#include "edit_tools_fixture.h"

namespace edtest {
namespace {

// Fixture for the insert-point tool; every case builds its own drawing and selection.
class InsertPoint : public EditToolsTest {
protected:
    static void insert_button() { platform::test::click(handles::insertPointButton); }
    // An open entity (0,0) -> (length,0) -> (length,30), selected.
    static void corner_selected(double length) {
        // The middle point is the corner, so the first segment runs along x and the last runs up x
        // = length.
        model::drawing = {entity(1, {{0, 0}, {length, 0}, {length, 30}})};
        select(1, {1});
    }
    // Only x is compared, since every point the first-segment cases insert lies on y = 0.
    static std::vector<double> xs() {
        std::vector<double> out;
        for (const auto& p : model::drawing[0]) out.push_back(p.x);
        return out;
    }
};

// The order matters: an unselected click is refused, then arming succeeds, then a second arm is
// refused as busy.
TEST_F(InsertPoint, ArmingNeedsASelectionAndNoOtherTool) {
    model::drawing = {entity(1, {{0, 0}, {10, 0}})};
    insert_button();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "NOTHING SELECTED ");
    EXPECT_EQ(boxes()[0].title, "Info message");
    EXPECT_EQ(editor::busyFlag, 0);
    // Once a selection exists, the same button arms the tool.
    select(1, {1});
    insert_button();
    EXPECT_EQ(editor::insertPointMode, 1);
    EXPECT_EQ(editor::busyFlag, 1);
    EXPECT_EQ(editor::insertPointCount, 2);
    EXPECT_EQ(view::statusText, " POINT INSERT MODE - RIGHT MOUSE TO END ");
    EXPECT_EQ(view::promptText, " POINT INSERTION AT MIDDLE BETWEEN TWO NEIGHBOR POINTS");
    // With the tool armed, the busy flag makes the button refuse.
    insert_button();
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].text, kBusyText);
    // The right button ends it together with the selection.
    right();
    EXPECT_EQ(editor::insertPointMode, 0);
    EXPECT_EQ(editor::busyFlag, 0);
    EXPECT_EQ(model::undo_depth(), 0u);
}

// A segment of 8 gets only its midpoint. A segment of 20 gets the midpoint 10 followed by 11.25,
// 12.5 and 13.75. A segment of 100 gets 50 followed by points 0.78125 apart.
TEST_F(InsertPoint, ShortSegmentGetsItsMidpointLongerOnesARunOfFour) {
    // Each case is a segment length paired with the x values expected after the insert.
    const std::pair<double, std::vector<double>> cases[] = {
        {8, {0, 4, 8, 8}},
        {20, {0, 10, 11.25, 12.5, 13.75, 20, 20}},
        {100, {0, 50, 50.78125, 51.5625, 52.34375, 100, 100}},
    };
    for (const auto& [length, result] : cases) {
        SCOPED_TRACE(length);
        corner_selected(length);
        insert_button();
        // The click lands near the start of the first segment, so that segment is the one the
        // points go into.
        settle_click(1, 1);
        EXPECT_EQ(xs(), result);
        EXPECT_EQ(marked_points(), static_cast<int>(result.size())) << "the whole entity is marked";
        EXPECT_TRUE(numbered());
        // The status names the midpoint with two decimals and reports four points for every
        // length.
        EXPECT_EQ(view::statusText, " NEW 4 POINTs INSERED FROM POSITION: X:" +
                                        platform::fmt("%1.2f", length / 2) + "  Y:0.00");
        EXPECT_EQ(view::statusColor, rgb(0, 255, 0));
        EXPECT_EQ(editor::insertPointMode, 0);
        EXPECT_EQ(editor::busyFlag, 0);
        EXPECT_EQ(editor::selectionActive, 1);
        EXPECT_EQ(editor::selectedIndex, 1);
        EXPECT_EQ(model::undo_depth(), 1u);
        // A single undo removes every inserted point, leaving the three original x values.
        undo_button();
        EXPECT_EQ(xs(), (std::vector<double>{0, length, length}));
    }
}

// This case is driven by real Qt events instead of direct calls.
TEST_F(InsertPoint, MainPathThroughQt) {
    show_windows();
    corner_selected(20);
    platform::test::click(handles::insertPointButton);
    // (19, 2) is nearest the corner (20, 0), and the points go into the last segment, from 20 up
    // to 30: at 15, then 15.9375, 16.875 and 17.8125.
    qt_click(19, 2);  // nearest the corner: the last segment
    EXPECT_EQ(xy_of(1), (XYs{{0, 0}, {20, 0}, {20, 15}, {20, 15.9375}, {20, 16.875}, {20, 17.8125}, {20, 30}}));
    EXPECT_EQ(editor::insertPointMode, 0);
}

// A click on the entity's last point is refused.
TEST_F(InsertPoint, TheLastPointIsRefused) {
    corner_selected(20);
    insert_button();
    // (20, 29) is nearest the last point, (20, 30).
    settle_click(20, 29);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "NOT POSSIBLE TO INSERT POINT ON LAST ELEMENT");
    EXPECT_EQ(boxes()[0].title, "NOT ALLOWED ACTION");
    EXPECT_EQ(xs(), (std::vector<double>{0, 20, 20}));
    EXPECT_EQ(editor::insertPointMode, 0);
    EXPECT_EQ(editor::busyFlag, 0);
    EXPECT_EQ(view::statusText, " POINT INSERT MODE - RIGHT MOUSE TO END ");
    // The refused click still left a snapshot behind, and the armed-mode status text stays.
    EXPECT_EQ(model::undo_depth(), 1u);
}

// On a closed contour the click at (0, 0) hits both the first and the last point; the first wins,
// so the 8 mm first segment gets its midpoint (4, 0).
TEST_F(InsertPoint, OnAClosedRectangleTheStartCornerWins) {
    model::drawing = {entity(1, {{0, 0}, {8, 0}, {8, 8}, {0, 8}, {0, 0}})};
    select(1, {1});
    insert_button();
    // The click sits on the shared start and end point of the closed contour.
    settle_click(0, 0);
    EXPECT_EQ(xy_of(1), (XYs{{0, 0}, {4, 0}, {8, 0}, {8, 8}, {0, 8}, {0, 0}}));
}

// The selection dropped (Esc) or its entity gone, or the entity shortened
// while the tool was armed: the click ends the tool and changes nothing it
// should not.
TEST_F(InsertPoint, StaleSelectionEndsQuietly) {
    // Three stale states are checked in turn, each with a freshly armed tool.
    corner_selected(20);
    insert_button();
    // Dropping the selection with Esc makes the next click end the tool without a change or a
    // snapshot.
    editor::clear_selection_by_esc();
    settle_click(1, 1);
    EXPECT_EQ(xs(), (std::vector<double>{0, 20, 20}));
    EXPECT_EQ(editor::busyFlag, 0);
    EXPECT_EQ(model::undo_depth(), 0u);

    corner_selected(20);
    insert_button();
    // Removing the last point leaves two points, so (20, 0) is now the last point and the click is
    // refused.
    model::drawing[0].pop_back();
    settle_click(20, 0);
    EXPECT_EQ(boxes().back().text, "NOT POSSIBLE TO INSERT POINT ON LAST ELEMENT");
    EXPECT_EQ(xs(), (std::vector<double>{0, 20}));

    corner_selected(20);
    insert_button();
    // With no entity left, the click only ends the tool.
    model::drawing.clear();
    settle_click(1, 1);
    EXPECT_TRUE(model::drawing.empty());
    EXPECT_EQ(editor::busyFlag, 0);
    EXPECT_EQ(editor::insertPointMode, 0);
}

}  // namespace
}  // namespace edtest
