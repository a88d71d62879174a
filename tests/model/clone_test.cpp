// Cloning steps: shifts, connecting points, the buffer, marks and offsets.
#include "model_fixture.h"
#include "model/clone.h"
#include "model/curves.h"
#include "model/queries.h"

namespace modeltest {
namespace {

using model::CloneKind;
using XYs = std::vector<std::pair<double, double>>;

// Fixture whose helpers address entities by their 1-based number, as model::selectedIndex does;
// at() makes a number past the end of the drawing throw instead of reading out of range.
class Clone : public ModelTest {
protected:
    // Entity `index` selected: every point marked, bounds measured.
    static void select(int index, int closed) {
        for (auto& p : model::drawing.at(index - 1)) p.selected = 1;
        model::selectionActive = 1;
        model::selectedIndex = index;
        model::selectedClosed = closed;
        model::selection_bounds();
    }
    static XYs xy_of(int index) {
        XYs out;
        for (const auto& p : model::drawing.at(index - 1)) out.push_back({p.x, p.y});
        return out;
    }
    // Counts marked points by summing the selected field, so the sum equals the count only while
    // marks are 0 or 1.
    static int marks(int index) {
        int n = 0;
        for (const auto& p : model::drawing.at(index - 1)) n += p.selected;
        return n;
    }
    // True when every point's entity_no and point_no equal its 1-based position; for example, the
    // third point of the second entity must carry 2 and 3.
    static bool numbered() {
        for (std::size_t i = 0; i < model::drawing.size(); ++i)
            for (std::size_t j = 0; j < model::drawing[i].size(); ++j)
                if (model::drawing[i][j].entity_no != int(i) + 1 || model::drawing[i][j].point_no != int(j) + 1)
                    return false;
        return true;
    }
    // Closed 20 by 10 rectangle whose fifth point repeats the first.
    const XYs kRect{{0, 0}, {20, 0}, {20, 10}, {0, 10}, {0, 0}};
};

// With a gap of 4, the copy shifts by the width 20 plus 4, so by 24. The connection drops two
// units below the parts to y = -2, runs to x = 24 and climbs to the copy's start, giving a height
// of 12 and a width from 0 to 44. The step adds 7 points, unmarks the source and keeps the 5-point
// copy in the buffer.
TEST_F(Clone, ClosedRectangleRightConnectedRunsBelowTheParts) {
    model::drawing = {entity(1, kRect)};
    select(1, 1);
    model::clone_right_step(4);
    EXPECT_EQ(xy_of(1), (XYs{{0, 0}, {20, 0}, {20, 10}, {0, 10}, {0, 0}, {0, -2}, {24, -2},
                             {24, 0}, {44, 0}, {44, 10}, {24, 10}, {24, 0}}));
    EXPECT_DOUBLE_EQ(model::objectWidth, 44);
    EXPECT_EQ(model::cloneBuffer.size(), 5u);
    EXPECT_EQ(marks(1), 0);
    EXPECT_TRUE(numbered());
    EXPECT_DOUBLE_EQ(model::newSizeWidth, 44);
    EXPECT_DOUBLE_EQ(model::newSizeHeight, 12);
    // The second step continues the row from the buffer: shifted by 48.
    const model::CloneReport r = model::clone_right_step(4);
    EXPECT_TRUE(r.bufferStatus);
    const XYs all = xy_of(1);
    EXPECT_EQ(XYs(all.begin() + 12, all.end()),
              (XYs{{24, -2}, {48, -2}, {48, 0}, {68, 0}, {68, 10}, {48, 10}, {48, 0}}));
}

// Gap 0 and width 30. When the copy's first point (30, 0) coincides with the profile's last point,
// it is left out and 2 points are added. When the last point sits at y = 2, the copy's start is
// kept and the run drops to it, adding 3 points.
TEST_F(Clone, OpenProfileDropsTheRepeatedFirstPointOnlyWhenTheEndsAreLevel) {
    model::drawing = {entity(1, {{0, 0}, {10, 5}, {30, 0}})};
    select(1, 0);
    model::clone_right_step(0);
    EXPECT_EQ(xy_of(1), (XYs{{0, 0}, {10, 5}, {30, 0}, {40, 5}, {60, 0}}));

    model::reset_model_state();
    model::drawing = {entity(1, {{0, 0}, {10, 5}, {30, 2}})};
    select(1, 0);
    model::clone_right_step(0);
    EXPECT_EQ(xy_of(1), (XYs{{0, 0}, {10, 5}, {30, 2}, {30, 0}, {40, 5}, {60, 2}}));
}

// Cloning entity 1 fills the buffer; entity 1 is then unmarked, so entity 2, a 5 by 5 square, is
// the only marked source. Its step takes the buffer's rectangle instead, giving 5 original points,
// 2 connecting points and then the 5 rectangle points.
TEST_F(Clone, TheBufferIsCopiedOntoANewSelectionShiftedByItsWidth) {
    model::drawing = {entity(1, kRect), entity(2, {{100, 0}, {105, 0}, {105, 5}, {100, 5}, {100, 0}})};
    select(1, 1);
    model::clone_right_step(0);
    for (auto& p : model::drawing[0]) p.selected = 0;
    select(2, 1);
    model::clone_right_step(0);
    const XYs e2 = xy_of(2);
    ASSERT_EQ(e2.size(), 12u);
    // The rectangle of the buffer, shifted by entity 2's width of 5.
    EXPECT_EQ(XYs(e2.begin() + 7, e2.end()), (XYs{{5, 0}, {25, 0}, {25, 10}, {5, 10}, {5, 0}}));
    EXPECT_TRUE(numbered());
}

// The arguments are kind, gap and count. Right not connected with gap 2 shifts each copy by 22, so
// the second copy starts at x = 44, and the marks move to the copies. Up not connected with gap 1
// shifts each copy by 11, leaves the marks on the source, fills no buffer and sets newEntityNo to
// the last entity made.
TEST_F(Clone, NotConnectedStepsMakeNewEntities) {
    model::drawing = {entity(1, kRect)};
    select(1, 1);
    model::clone_steps(CloneKind::kRightNc, 2, 2);
    ASSERT_EQ(model::drawing.size(), 3u);
    EXPECT_EQ(xy_of(3)[0], (std::pair<double, double>{44, 0}));
    EXPECT_EQ(marks(1), 0);
    EXPECT_EQ(marks(2), 5);
    EXPECT_EQ(marks(3), 5);
    EXPECT_TRUE(numbered());

    model::reset_model_state();
    model::drawing = {entity(1, kRect)};
    select(1, 1);
    model::clone_steps(CloneKind::kUpNc, 1, 2);
    ASSERT_EQ(model::drawing.size(), 3u);
    EXPECT_EQ(xy_of(2)[0], (std::pair<double, double>{0, 11}));
    EXPECT_EQ(xy_of(3)[0], (std::pair<double, double>{0, 22}));
    EXPECT_EQ(marks(1), 5);
    EXPECT_EQ(marks(2) + marks(3), 0);
    EXPECT_TRUE(model::cloneBuffer.empty());
    EXPECT_EQ(model::newEntityNo, 3);
    EXPECT_TRUE(numbered());
}

// Each up step shifts by the height 10 plus the gap 2, so by 12, and adds 8 points. The connection
// stays on x = 0, repeating the end point and rising to the copy's start. The bounds afterwards
// cover only the last copy (minimum y 24), while the object height spans the whole run from 0 to
// 34.
TEST_F(Clone, UpConnectedRisesAlongTheLeftEdge) {
    model::drawing = {entity(1, kRect)};
    select(1, 1);
    model::clone_steps(CloneKind::kUp, 2, 2);
    EXPECT_EQ(xy_of(1), (XYs{{0, 0}, {20, 0}, {20, 10}, {0, 10}, {0, 0},
                             {0, 0}, {0, 0}, {0, 12}, {0, 12}, {20, 12}, {20, 22}, {0, 22}, {0, 12},
                             {0, 12}, {0, 12}, {0, 24}, {0, 24}, {20, 24}, {20, 34}, {0, 34}, {0, 24}}));
    EXPECT_DOUBLE_EQ(model::boundsMinY, 24);
    EXPECT_DOUBLE_EQ(model::objectHeight, 34);
    EXPECT_DOUBLE_EQ(model::newSizeHeight, 34);
}

// Every refusal here returns zero copies and leaves the drawing's 5 points as they were.
TEST_F(Clone, NoSourceOrNoRoomChangesNothing) {
    model::drawing = {entity(1, kRect)};
    model::selectionActive = 1;
    model::selectedIndex = 1;
    model::selection_bounds();
    // Nothing marked, the buffer empty.
    EXPECT_TRUE(model::clone_source(CloneKind::kRight).empty());
    EXPECT_EQ(model::clone_steps(CloneKind::kRight, 0, 3).copies, 0);
    EXPECT_EQ(model::drawing[0].size(), 5u);
    // A connected step whose selected entity is gone.
    select(1, 1);
    // Entity 4 does not exist in a one-entity drawing.
    model::selectedIndex = 4;
    EXPECT_TRUE(model::clone_source(CloneKind::kUp).empty());
    EXPECT_EQ(model::clone_steps(CloneKind::kUp, 0, 1).copies, 0);
    // A count past the cutting path's capacity.
    model::selectedIndex = 1;
    // Each connected right step adds 7 points, so 3 steps give 5 + 21 = 26. A million steps far
    // exceed kMaxCurvePoints, so that step is refused before any point is added.
    EXPECT_GT(model::clone_result_points(CloneKind::kRight, 1000000), model::kMaxCurvePoints);
    EXPECT_EQ(model::clone_result_points(CloneKind::kRight, 3), 5 + 3 * 7);
    EXPECT_EQ(model::clone_steps(CloneKind::kRight, 0, 1000000).copies, 0);
    EXPECT_EQ(model::drawing[0].size(), 5u);
    EXPECT_TRUE(model::cloneBuffer.empty());
}

}  // namespace
}  // namespace modeltest
