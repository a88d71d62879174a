// The STROKE buttons: a profile into an empty drawing as it stands, chained
// onto the drawing's last point with an undo snapshot, repeated clicks, UNDO
// after an insert, and an insert while the line tool is drawing.
#include "editor_fixture.h"

#include "model/undo_stack.h"
#include "profiles/profiles.h"
#include "platform/qt_internal.h"

#include <QApplication>
#include <QMouseEvent>

namespace edtest {
namespace {

using handles::Control;

// The eleven button handles in order, so index k - 1 holds the widget named STROKEk; SetUp fills
// each one and TearDown sets each back to 0.
Control* const kStrokeButtons[] = {
    &handles::strokeButton1, &handles::strokeButton2, &handles::strokeButton3, &handles::strokeButton4,
    &handles::strokeButton5, &handles::strokeButton6, &handles::strokeButton7, &handles::strokeButton8,
    &handles::strokeButton9, &handles::strokeButton10, &handles::strokeButton11};

// Each test starts with the stroke profile tables built, all eleven STROKE buttons created on the
// main window, and the editor wired to them.
class StrokeButtons : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // Builds the tables that table() reads, so a test can compare inserted points with the
        // profile they came from.
        profiles::build_stroke_profiles();
        // k counts from 1, so the names run STROKE1 to STROKE11 and the left edge is 5 + 47k: 52
        // for the first button and 522 for the last, each 46 wide with one pixel between
        // neighbours.
        int k = 0;
        for (Control* b : kStrokeButtons) {
            ++k;
            *b = platform::create(platform::Kind::PictureButton, "STROKE" + std::to_string(k),
                                  handles::mainWindow, 5 + 47 * k, 978, 46, 46);
        }
        // Runs only after every stroke handle holds its widget.
        app::wire_editor();
    }
    void TearDown() override {
        EditorTest::TearDown();
        // The base tear-down runs first, then the handles are zeroed.
        for (Control* b : kStrokeButtons) *b = 0;
    }

    // k is 1-based, from 1 to 11.
    static void stroke(int k) { platform::test::click(*kStrokeButtons[k - 1]); }

    // A press and release of the left button in the middle of the button's widget.
    static void mouse_click_on(Control c) {
        // The Qt widget behind the platform handle, which receives the mouse events.
        QWidget* w = platform::detail::rec(c)->inner;
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }

    // The reference profile k, as the first entity of its table.
    static const model::Entity& table(int k) { return profiles::strokeProfiles[k - 1]->front(); }
};

TEST_F(StrokeButtons, IntoAnEmptyDrawingTheProfileLandsAtItsTableCoordinatesWithoutUndo) {
    // Goes through real press and release events on the widget rather than platform::test::click.
    mouse_click_on(handles::strokeButton1);
    ASSERT_EQ(model::drawing.size(), 1u);
    const model::Entity& e = model::drawing.front();
    ASSERT_EQ(e.size(), 33u);
    for (std::size_t i = 0; i < e.size(); ++i) {
        EXPECT_EQ(e[i].x, table(1)[i].x);
        EXPECT_EQ(e[i].y, table(1)[i].y);
        EXPECT_EQ(e[i].selected, 0);
    }
    EXPECT_EQ(e.front().x, 5.001);
    EXPECT_EQ(e.back().x, 50.001);
    EXPECT_TRUE(numbered());
    EXPECT_EQ(model::undo_depth(), 0u);
    // One path record for each of the 33 inserted points.
    EXPECT_EQ(path::masterRecordCount, 33);
    EXPECT_TRUE(boxes().empty());
}

// The drawing is cleared before each click, so every profile goes into an empty drawing and lands
// at its table coordinates.
TEST_F(StrokeButtons, EveryButtonInsertsItsOwnProfile) {
    for (int k = 1; k <= profiles::strokeProfileCount; ++k) {
        SCOPED_TRACE("STROKE" + std::to_string(k));
        model::drawing.clear();
        stroke(k);
        ASSERT_EQ(model::drawing.size(), 1u);
        EXPECT_EQ(model::drawing.front().size(), table(k).size());
        EXPECT_EQ(model::drawing.front().back().x, table(k).back().x);
        EXPECT_EQ(path::masterRecordCount, static_cast<int>(table(k).size()));
    }
}

// The anchor is (100, 20) and profile 1 starts at (5.001, 45), so every point is shifted by
// +94.999 in x and -25 in y; the last point goes from 50.001 to 145.
TEST_F(StrokeButtons, ChainedOntoTheLastPointWithAnUndoSnapshotThatUndoRestores) {
    model::drawing = {entity(1, {{0, 0}, {100, 20}})};
    model::drawing[0][0].selected = 1;
    const model::Drawing before = model::drawing;
    path::prepare_path();
    const model::Drawing prepared = model::drawing;

    stroke(1);
    ASSERT_EQ(model::drawing.size(), 2u);
    const model::Entity& p = model::drawing[1];
    ASSERT_EQ(p.size(), 33u);
    EXPECT_EQ(p.front().x, 100);
    EXPECT_EQ(p.front().y, 20);
    EXPECT_NEAR(p.back().x, 145, 1e-9);
    EXPECT_EQ(p.back().y, 20);
    for (std::size_t i = 0; i < p.size(); ++i) {
        EXPECT_NEAR(p[i].x, table(1)[i].x + 94.999, 1e-9);
        EXPECT_NEAR(p[i].y, table(1)[i].y - 25, 1e-9);
        EXPECT_EQ(p[i].selected, 0);
    }
    EXPECT_TRUE(numbered());
    EXPECT_EQ(model::drawing[0][0].selected, 1);  // marks elsewhere stay
    // 35 is the 2 points already drawn plus the 33 inserted.
    EXPECT_EQ(path::masterRecordCount, 35);
    EXPECT_EQ(model::entityCount, 1);
    EXPECT_EQ(model::pointCountScratch, 2);
    // The shift is stored as a size and a direction for each axis: the +94.999 in x as step 94.999
    // with direction 1, and the -25 in y as step 25 with direction 0.
    EXPECT_NEAR(editor::moveStepX, 94.999, 1e-9);
    EXPECT_EQ(editor::moveDirX, 1);
    EXPECT_NEAR(editor::moveStepY, 25, 1e-9);
    EXPECT_EQ(editor::moveDirY, 0);
    ASSERT_EQ(model::undo_depth(), 1u);
    // The snapshot holds the one-entity drawing from before the insert.
    EXPECT_EQ(model::snapshot_drawing(model::undoStack.back()).size(), before.size());
    EXPECT_EQ(table(1).front().x, 5.001);  // the table itself is untouched

    undo_button();
    ASSERT_EQ(model::drawing.size(), 1u);
    EXPECT_EQ(xy_of(1), (XYs{{0, 0}, {100, 20}}));
    EXPECT_EQ(model::undo_depth(), 0u);
    EXPECT_EQ(path::masterRecordCount, 2);
}

// The first click goes into an empty drawing at table coordinates, x 5 to 45. The second click
// chains onto (45, 24.927), so its copy is shifted 40 to the right and ends at 85.
TEST_F(StrokeButtons, RepeatedClicksChainAlongTheBaseLine) {
    stroke(2);
    stroke(2);
    ASSERT_EQ(model::drawing.size(), 2u);
    EXPECT_EQ(model::drawing[0].front().x, 5);
    EXPECT_EQ(model::drawing[1].front().x, 45);
    EXPECT_EQ(model::drawing[1].front().y, 24.927);
    EXPECT_NEAR(model::drawing[1].back().x, 85, 1e-9);
    EXPECT_EQ(model::drawing[1].back().y, 24.927);
    EXPECT_EQ(model::drawing[1].size(), 28u);  // the shared first point is kept
    EXPECT_EQ(model::undo_depth(), 1u);        // only the second click pushed

    // UNDO takes the second copy away but not the first: it was not pushed.
    undo_button();
    ASSERT_EQ(model::drawing.size(), 1u);
    EXPECT_EQ(model::undo_depth(), 0u);
}

// The anchor is the last point of entity 2, (10, 10), even though entity 1 is the selected one.
// Profile 8 ends 50 to the right of the anchor, at x 60, and the selection state stays unchanged.
TEST_F(StrokeButtons, TheAnchorIsTheLastPointOfTheLastEntityWhateverIsSelected) {
    // The last entity is closed: its last point repeats its first.
    model::drawing = {entity(1, {{300, 300}, {400, 300}}),
                      entity(2, {{10, 10}, {30, 10}, {30, 30}, {10, 10}})};
    model::drawing[1][0].closed_flag = 1;
    editor::selectionActive = 1;
    editor::selectedIndex = 1;
    stroke(8);
    ASSERT_EQ(model::drawing.size(), 3u);
    EXPECT_EQ(model::drawing[2].front().x, 10);
    EXPECT_EQ(model::drawing[2].front().y, 10);
    EXPECT_NEAR(model::drawing[2].back().x, 60, 1e-9);
    EXPECT_EQ(editor::selectedIndex, 1);
    EXPECT_EQ(editor::selectionActive, 1);
}

// With the line tool placed at (10, 10) and then (60, 10), the profile is anchored on the line's
// current end. The tool stays in its next-point mode, and its later points go to the line, entity
// 1, not to the profile.
TEST_F(StrokeButtons, WhileTheLineToolDrawsTheProfileIsInsertedAndTheLineGoesOnInItsOwnEntity) {
    line_button();
    click(10, 10);
    click(60, 10);
    const std::string status = view::statusText;
    const std::size_t depth = model::undo_depth();

    stroke(3);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(editor::lineMode, editor::kLineNextPoint);
    EXPECT_EQ(editor::busyFlag, 1);
    // The line tool's status text is left as it was.
    EXPECT_EQ(view::statusText, status);
    // The insert adds its own snapshot on top of those the line tool pushed.
    EXPECT_EQ(model::undo_depth(), depth + 1);
    ASSERT_EQ(model::drawing.size(), 2u);
    EXPECT_EQ(model::drawing[1].front().x, 60);
    EXPECT_EQ(model::drawing[1].front().y, 10);

    click(60, 40);
    click(20, 40);
    right();
    ASSERT_EQ(model::drawing.size(), 2u);
    EXPECT_EQ(xy_of(1), (XYs{{10, 10}, {60, 10}, {60, 40}, {20, 40}}));
    EXPECT_EQ(model::drawing[1].size(), 57u);
    EXPECT_EQ(model::drawing[1].front().x, 60);
    EXPECT_TRUE(numbered());
    // 4 line points plus the 57 points of profile 3.
    EXPECT_EQ(path::masterRecordCount, 4 + 57);
}

}  // namespace
}  // namespace edtest
