// UNDO and the snapshot stack: restoring, refusing, and snapshots sharing the
// entities that did not change.
#include "editor_fixture.h"

#include <cmath>
#include <cstring>

namespace edtest {
namespace {

using Undo = EditorTest;

// Compares the stored bytes, so -0.0 and 0.0 count as different.
bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Field for field, bit for bit.
bool identical(const model::Drawing& a, const model::Drawing& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].size() != b[i].size()) return false;
        for (std::size_t j = 0; j < a[i].size(); ++j) {
            const auto &p = a[i][j], &q = b[i][j];
            // Only these seven fields are compared; the doubles are compared by their bits.
            if (p.entity_no != q.entity_no || p.point_no != q.point_no || !same_bits(p.x, q.x) ||
                !same_bits(p.y, q.y) || p.closed_flag != q.closed_flag ||
                !same_bits(p.direction_div10, q.direction_div10) || p.selected != q.selected)
                return false;
        }
    }
    return true;
}

model::Drawing sample_drawing(int entities, int points) {
    model::Drawing d;
    for (int e = 1; e <= entities; ++e) {
        model::Entity en;
        for (int p = 1; p <= points; ++p) {
            // x = e*100 + p*0.125 and y = p*0.3, so entity 2, point 3 sits near (200.375, 0.9).
            // Its direction is 3*1.7 = 5.1.
            model::PointRow r = EditorTest::pt(e, p, e * 100.0 + p * 0.125, p * 0.3, p == 1, p % 2);
            r.direction_div10 = p * 1.7;
            en.push_back(r);
        }
        d.push_back(en);
    }
    return d;
}

// The line's first click pushes the only snapshot, so one UNDO returns to the empty drawing and
// empties the stack.
TEST_F(Undo, UndoAfterALineGoesBackToTheEmptyDrawing) {
    line_button();
    click(10, 10);
    click(60, 10);
    click(60, 40);
    right();
    ASSERT_EQ(path::masterRecordCount, 3);
    undo_button();
    EXPECT_TRUE(model::drawing.empty());
    EXPECT_EQ(path::masterRecordCount, 0);
    EXPECT_EQ(model::undo_depth(), 0u);
    EXPECT_EQ(editor::selectionActive, 0);
    EXPECT_EQ(view::statusText, kIdle);
    EXPECT_TRUE(boxes().empty());

    // A second UNDO on the empty stack shows the info box and leaves the drawing as it was.
    undo_button();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Nothing to UNDO - undo buffer empty");
    EXPECT_EQ(boxes()[0].title, "Info ");
    EXPECT_EQ(boxes()[0].style, 0x2030);
    EXPECT_TRUE(model::drawing.empty());
}

// Each line pushes one snapshot, so the depth is 2 after two lines.
TEST_F(Undo, WalksBackOneLineAtATimeAndClearsTheMarks) {
    line_button();
    click(10, 10);
    click(60, 10);
    right();
    line_button();
    click(10, 50);
    click(60, 50);
    right();
    ASSERT_EQ(model::drawing.size(), 2u);
    EXPECT_EQ(model::undo_depth(), 2u);

    // Restores the snapshot taken before the second line. The first line was marked in it, but
    // UNDO clears the marks.
    undo_button();
    ASSERT_EQ(model::drawing.size(), 1u);
    EXPECT_EQ(xy_of(1), (XYs{{10, 10}, {60, 10}}));
    EXPECT_EQ(marked_points(), 0) << "the snapshot held the first line marked";
    ASSERT_EQ(path::masterRecordCount, 2);
    EXPECT_EQ(record(0).flag, 0);
    undo_button();
    EXPECT_TRUE(model::drawing.empty());
}

// Arming the line tool and cancelling it still leaves one snapshot, which holds the drawing
// unchanged.
TEST_F(Undo, ArmingAndCancellingLeavesASnapshotOfTheSameDrawing) {
    model::drawing = sample_drawing(2, 3);
    line_button();
    right();
    undo_button();
    model::Drawing expected = sample_drawing(2, 3);
    // UNDO clears the marks, so the expectation drops them too.
    for (auto& e : expected)
        for (auto& p : e) p.selected = 0;
    // UNDO prepares the path again, so only the directions may differ.
    for (std::size_t i = 0; i < expected.size(); ++i)
        for (std::size_t j = 0; j < expected[i].size(); ++j)
            model::drawing[i][j].direction_div10 = expected[i][j].direction_div10;
    EXPECT_TRUE(identical(model::drawing, expected));
}

// After one click the line tool holds busyFlag, so UNDO is refused with the busy box; the stack
// depth, the drawing and lineMode stay as they were.
TEST_F(Undo, RefusedWhileAToolIsBusy) {
    line_button();
    click(10, 10);
    const std::size_t depth = model::undo_depth();
    undo_button();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, kBusyText);
    EXPECT_EQ(boxes()[0].title, "Illogical action");
    EXPECT_EQ(model::undo_depth(), depth);
    EXPECT_EQ(model::drawing.size(), 1u);
    EXPECT_EQ(editor::lineMode, 2);
}

// One snapshot holds a single entity. The fillet and line modes are set by hand with busyFlag
// clear, so UNDO runs, ends both modes and empties the clone buffer.
TEST_F(Undo, EndsTheFilletAndLineModesAndEmptiesTheCloneBuffer) {
    model::drawing = sample_drawing(1, 2);
    model::push_undo();
    model::drawing.clear();
    editor::filletMode = 1;
    editor::lineMode = 2;  // left set while busyFlag is clear
    model::cloneBuffer = sample_drawing(1, 2)[0];
    undo_button();
    EXPECT_EQ(editor::filletMode, 0);
    EXPECT_EQ(editor::lineMode, 0);
    EXPECT_TRUE(model::cloneBuffer.empty());
    EXPECT_EQ(model::drawing.size(), 1u);
}

TEST_F(Undo, ResettingTheDrawingStateEmptiesTheStack) {
    model::push_undo();
    model::push_undo();
    model::reset_drawing_state();
    EXPECT_EQ(model::undo_depth(), 0u);
}

// ------------------------------------------------------------ snapshots

TEST_F(Undo, RepeatedPushesOfAnUnchangedDrawingShareEveryEntity) {
    // Three entities of 1000 points, pushed fifty times without any change.
    model::drawing = sample_drawing(3, 1000);
    model::push_undo();
    for (int i = 0; i < 49; ++i) model::push_undo();
    ASSERT_EQ(model::undo_depth(), 50u);
    const model::Snapshot& first = model::undoStack.front();
    for (const model::Snapshot& s : model::undoStack) {
        ASSERT_EQ(s.size(), 3u);
        // Every snapshot points at the very entity objects of the first one.
        for (std::size_t e = 0; e < 3; ++e) EXPECT_EQ(s[e].get(), first[e].get());
    }
    // A count of exactly 50 means each snapshot holds one reference, and the drawing itself holds
    // none.
    EXPECT_EQ(first[0].use_count(), 50) << "one entity stored once for fifty snapshots";
}

TEST_F(Undo, OnlyChangedEntitiesAreStoredAgain) {
    model::drawing = sample_drawing(3, 10);
    model::push_undo();
    // Flipping a mark counts as a change, so entity 2 is stored anew while entities 1 and 3 are
    // shared.
    model::drawing[1][4].selected ^= 1;          // a mark
    model::drawing.push_back(sample_drawing(1, 2)[0]);  // a new entity
    model::push_undo();
    const auto& a = model::undoStack[0];
    const auto& b = model::undoStack[1];
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(a[0].get(), b[0].get());
    EXPECT_NE(a[1].get(), b[1].get());
    EXPECT_EQ(a[2].get(), b[2].get());

    // An entity that moves to another position is compared where it now stands.
    model::drawing.erase(model::drawing.begin());
    model::push_undo();
    // The old second entity now stands at index 0 and is compared with b[0], which differs, so it
    // is stored again.
    EXPECT_NE(model::undoStack[2][0].get(), b[0].get());
}

TEST_F(Undo, SnapshotsGiveBackExactlyWhatWasPushed) {
    model::drawing = sample_drawing(2, 4);
    // A negative zero that only a bitwise comparison can tell apart from 0.0.
    model::drawing[0][1].x = -0.0;
    model::drawing[1][2].direction_div10 = 35.123456789;
    const model::Drawing pushed = model::drawing;
    model::push_undo();
    // Later changes of the drawing never reach the snapshot, not even a
    // change that compares equal as a number.
    model::drawing[0][1].x = 0.0;
    model::drawing[1][0].y += 1;
    model::push_undo();
    // Turning -0.0 into 0.0 changes the bits, so entity 1 is stored anew even though the numbers
    // compare equal.
    EXPECT_NE(model::undoStack[1][0].get(), model::undoStack[0][0].get());
    EXPECT_TRUE(identical(model::snapshot_drawing(model::undoStack[0]), pushed));
    // The sign bit shows that -0.0 survived in the snapshot.
    EXPECT_TRUE(std::signbit(model::snapshot_drawing(model::undoStack[0])[0][1].x));

    // The first UNDO restores the second snapshot and the second UNDO restores the first, which is
    // the pushed drawing with its marks cleared.
    undo_button();
    undo_button();
    model::Drawing expected = pushed;
    for (auto& e : expected)
        for (auto& p : e) p.selected = 0;
    for (std::size_t i = 0; i < expected.size(); ++i)
        for (std::size_t j = 0; j < expected[i].size(); ++j) {
            // x is checked by its bits, so the -0.0 must come back as -0.0.
            EXPECT_TRUE(same_bits(model::drawing[i][j].x, expected[i][j].x)) << i << "," << j;
            EXPECT_EQ(model::drawing[i][j].y, expected[i][j].y);
            EXPECT_EQ(model::drawing[i][j].selected, 0);
        }
}

}  // namespace
}  // namespace edtest
