// DELETE and CHANGE DIR: whole entities, cuts and splits, refusals, the
// reversed order and its zoom step.
#include "commands_fixture.h"

namespace edtest {
namespace {

class DeleteCmd : public CommandTest {
protected:
    // A closed square of five points whose last point repeats the first. The function-local static
    // is built once and shared by every test.
    static const XYs& square() {
        static const XYs sq{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
        return sq;
    }
};

// After the middle entity is deleted, the third becomes entity 2 and every point is renumbered.
// The selection is cleared, and the path is rebuilt with records.
TEST_F(DeleteCmd, WholeEntityOfThreeIsDeletedAndTheRestRenumbered) {
    model::drawing = {entity(1, {{0, 0}, {5, 5}}), entity(2, square()), entity(3, {{50, 0}, {60, 0}})};
    select_all(2);
    platform::test::click(handles::deleteButton);
    ASSERT_EQ(model::drawing.size(), 2u);
    EXPECT_EQ(xy_of(1), (XYs{{0, 0}, {5, 5}}));
    EXPECT_EQ(xy_of(2), (XYs{{50, 0}, {60, 0}}));
    EXPECT_TRUE(numbered());
    EXPECT_EQ(editor::selectionActive, 0);
    EXPECT_EQ(editor::selectedIndex, 0);
    EXPECT_EQ(path::masterRecordCount > 0, true);
}

// Deleting the only entity leaves both the drawing and the path buffer with nothing in them.
TEST_F(DeleteCmd, TheOnlyEntityLeavesAnEmptyDrawingAndPath) {
    model::drawing = {entity(1, square())};
    select_all(1);
    editor::on_Click_del_sel();
    EXPECT_TRUE(model::drawing.empty());
    EXPECT_EQ(path::masterRecordCount, 0);
}

// Two entities carry marks (a marked copy after the picked one): the picked
// entity is the one deleted.
TEST_F(DeleteCmd, WithMarksOnALaterEntityThePickedOneGoes) {
    // Entity 2 carries marks too, but select_all(1) makes entity 1 the picked one, so entity 1 is
    // removed and entity 2 shifts to position 1.
    model::drawing = {entity(1, square()), entity(2, {{50, 0}, {60, 0}})};
    for (auto& p : model::drawing[1]) p.selected = 1;
    select_all(1);
    editor::on_Click_del_sel();
    ASSERT_EQ(model::drawing.size(), 1u);
    EXPECT_EQ(xy_of(1), (XYs{{50, 0}, {60, 0}}));
}

// `marked` lists 1-based point numbers, `selectedClosed` goes to select, and `result` holds the
// expected points of each entity that remains, in order.
struct CutCase {
    const char* name;
    XYs points;
    std::vector<int> marked;
    int selectedClosed;
    std::vector<XYs> result;
};

TEST_F(DeleteCmd, CutsAndSplits) {
    const XYs six{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
    // Worked: on the closed square, marking point 3 (10,10) drops it, and the path reopens at the
    // gap, running from point 4 round to point 2. Marks 2 and 4 remove the span between them but
    // keep both marks as ends. On the open six-point line, one mark at 3 splits it into two pieces
    // that share (2,0). Marks 2 and 4 drop point 3 and give two pieces. Marks 4 and 6 keep 0..2
    // and 4 only.
    const CutCase cases[] = {
        {"closed, one mark", square(), {3}, 1, {{{0, 10}, {0, 0}, {10, 0}}}},
        {"closed by flag, one mark", square(), {3}, 0, {{{0, 10}, {0, 0}, {10, 0}}}},
        {"closed, two marks", square(), {2, 4}, 1, {{{0, 10}, {0, 0}, {10, 0}}}},
        {"open, split at one", six, {3}, 0, {{{0, 0}, {1, 0}, {2, 0}}, {{2, 0}, {3, 0}, {4, 0}, {5, 0}}}},
        {"open, split between two", six, {2, 4}, 0, {{{0, 0}, {1, 0}}, {{3, 0}, {4, 0}, {5, 0}}}},
        {"open, first marked", six, {1}, 0, {{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}}},
        {"open, last and one more", six, {4, 6}, 0, {{{0, 0}, {1, 0}, {2, 0}, {4, 0}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model::drawing = {entity(1, c.points)};
        // Only the "closed by flag" case sets closed_flag on the first point, and it passes
        // selectedClosed 0, so the point's flag alone must make the square be cut as closed.
        model::drawing[0][0].closed_flag = std::string(c.name) == "closed by flag, one mark" ? 1 : 0;
        select(1, c.marked, c.selectedClosed);
        editor::on_Click_del_sel();
        ASSERT_EQ(model::drawing.size(), c.result.size());
        for (std::size_t i = 0; i < c.result.size(); ++i) EXPECT_EQ(xy_of(static_cast<int>(i) + 1), c.result[i]);
        EXPECT_TRUE(numbered());
        EXPECT_EQ(editor::selectionActive, 0);
        // Each cut leaves model::newEntityNo at 0, whether or not the line was split.
        EXPECT_EQ(model::newEntityNo, 0);
    }
}

TEST_F(DeleteCmd, NothingSelectedIsRefusedButStillPushesASnapshot) {
    model::drawing = {entity(1, square())};
    editor::on_Click_del_sel();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Nothing selected to DELETE");
    EXPECT_EQ(boxes()[0].title, "Info message");
    EXPECT_EQ(boxes()[0].style, platform::kStyleNotice);
    // The refusal still leaves one undo snapshot, and undoing it restores the unchanged square.
    EXPECT_EQ(model::undo_depth(), 1u);
    undo_button();
    EXPECT_EQ(xy_of(1), square());
}

// A selection kept without marks (the clone steps clear them) is refused.
TEST_F(DeleteCmd, ASelectionWithoutMarksIsRefused) {
    model::drawing = {entity(1, square())};
    // selectionActive is set but no point is marked; delete refuses this as it refuses no
    // selection.
    select(1, {});
    editor::on_Click_del_sel();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(xy_of(1), square());
}

using Reverse = DeleteCmd;

TEST_F(Reverse, AClosedSquareStaysClosedAndTurnsTheOtherWay) {
    model::drawing = {entity(1, square())};
    model::drawing[0][0].closed_flag = 1;
    // prepare_path runs first so that `before` holds a computed direction to compare with the one
    // after the reversal.
    path::prepare_path();
    const double before = model::drawing[0][1].direction_div10;
    select_all(1);
    platform::test::click(handles::changeDirButton);
    // The reversed square keeps its start point (0,0) and runs (0,10), (10,10), (10,0) back to the
    // start. Its closed flag and numbering survive, and the marks and selection are cleared.
    EXPECT_EQ(xy_of(1), (XYs{{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}}));
    EXPECT_EQ(model::drawing[0][0].closed_flag, 1);
    EXPECT_EQ(marked_points(), 0);
    EXPECT_TRUE(numbered());
    EXPECT_NE(model::drawing[0][1].direction_div10, before);
    EXPECT_EQ(editor::selectionActive, 0);
}

TEST_F(Reverse, TwiceGivesTheFirstOrderAndTwoSnapshots) {
    const XYs open{{0, 0}, {3, 1}, {7, 2}};
    model::drawing = {entity(1, open)};
    // The selection is re-made on each pass because the reversal clears it. Each reversal pushes
    // one snapshot, so two passes leave a depth of 2.
    for (int i = 0; i < 2; ++i) {
        select_all(1);
        editor::onClick_rev_cut();
    }
    EXPECT_EQ(xy_of(1), open);
    EXPECT_EQ(model::undo_depth(), 2u);
    EXPECT_EQ(marked_points(), 0);
}

TEST_F(Reverse, ZoomStep) {
    // Each pair is a scale before and after the reversal. Below 200 it rises: 0.61 to 0.64, 1 to
    // 1.3, and 199.9 passes 200 to 200.2. At 200 it stays where it is.
    const std::pair<double, double> steps[] = {{0.61, 0.64}, {1, 1.3}, {199.9, 200.2}, {200, 200}};
    for (auto [from, to] : steps) {
        SCOPED_TRACE(from);
        model::drawing = {entity(1, {{0, 0}, {1, 1}})};
        view::viewScale = from;
        view::redrawFlag = 0;
        select_all(1);
        editor::onClick_rev_cut();
        EXPECT_NEAR(view::viewScale, to, 1e-9);
        // The stored view-scale setting is checked only for the cases that changed the scale.
        if (from < 200) {
            EXPECT_NEAR(settings::cfg(settings::kElemViewScale), to, 1e-9);
        }
    }
}

TEST_F(Reverse, WithoutSelectionNothingChanges) {
    model::drawing = {entity(1, {{0, 0}, {1, 1}})};
    editor::onClick_rev_cut();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "NO OBJECT SELECTED ");
    EXPECT_EQ(boxes()[0].title, "Info");
    // Unlike delete, a refused reversal pushes no snapshot.
    EXPECT_EQ(model::undo_depth(), 0u);
}

}  // namespace
}  // namespace edtest
