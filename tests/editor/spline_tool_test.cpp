// The spline tool driven as an operator drives it: control points by left
// clicks, the right button to editing, hover, pick, drag and drop, and the
// right button to end.
#include "editor_fixture.h"
#include "model/undo_stack.h"
#include "platform/test_api.h"
#include "profiles/profiles.h"
#include "settings/settings.h"

#include <cmath>

namespace edtest {
namespace {

class SplineTool : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        handles::splineButton =
            platform::create(platform::Kind::PictureButton, "SPLINE", handles::mainWindow, 9, 57, 162, 38);
        app::wire_editor();
        settings::set_curve_angle(4);
    }
    void TearDown() override {
        handles::splineButton = 0;
        EditorTest::TearDown();
    }
    static void spline_button() { platform::test::click(handles::splineButton); }
    static void settle(double x, double y) {
        move(x, y);
        move(x, y);
    }
    static void place(const XYs& points) {
        for (auto [x, y] : points) click(x, y);
    }
    // The marks of the control polygon as the drawing area shows it.
    static std::vector<int> shown_marks() {
        std::vector<int> m;
        for (const auto& p : model::polylineInProgress) m.push_back(p.mark);
        return m;
    }
    // What Shift+Right does to the editor besides moving the marked points:
    // a snapshot first, and the move tool and busyFlag cleared whatever tool
    // is armed, so other commands can run while the spline stays armed.
    static void keyboard_move_right(double step) {
        model::push_undo();
        for (auto& e : model::drawing)
            for (auto& p : e)
                if (p.selected) p.x += step;
        editor::moveMode = 0;
        editor::busyFlag = 0;
    }
    static void select_whole_entity(int e) {
        for (auto& p : model::drawing.at(static_cast<std::size_t>(e - 1))) p.selected = 1;
        editor::selectionActive = 1;
        editor::selectedIndex = e;
    }
    static void expect_off() {
        EXPECT_EQ(editor::splineMode, 0);
        EXPECT_EQ(editor::busyFlag, 0);
        EXPECT_TRUE(editor::splinePoints.empty());
        EXPECT_TRUE(model::polylineInProgress.empty());
        EXPECT_EQ(editor::splinePickIndex, 0);
        EXPECT_EQ(view::statusText, kIdle);
    }
};

TEST_F(SplineTool, ClicksPlaceControlPointsAndTheCurveIsReplacedInPlace) {
    model::drawing.push_back(entity(1, {{0, 10}, {50, 10}}));
    spline_button();
    EXPECT_EQ(view::statusText, "DRAW SPLINE MODE - PRESS RMOUSE TO CANCEL");
    EXPECT_EQ(view::statusColor, rgb(0, 128, 255));
    EXPECT_EQ(view::promptText, "PRESS AT LEAST 3 POINTS OR MORE - RMOUSE WHEN FINISH");
    EXPECT_EQ(editor::splineMode, 1);
    EXPECT_EQ(editor::busyFlag, 1);
    EXPECT_EQ(platform::focus(), handles::canvas);
    EXPECT_EQ(model::undo_depth(), 0u) << "arming pushes no snapshot";

    click(100, 100);
    EXPECT_EQ(editor::splineMode, 2);
    EXPECT_EQ(model::undo_depth(), 1u) << "the first control point pushes it";
    EXPECT_EQ(model::drawing.size(), 1u);
    click(110, 110);
    EXPECT_EQ(editor::splineMode, 3);
    ASSERT_EQ(model::drawing.size(), 2u);
    EXPECT_EQ(xy_of(2), (XYs{{0, 0}})) << "a placeholder until the third point";
    EXPECT_EQ(model::newEntityNo, 2);
    click(120, 100);
    EXPECT_EQ(editor::splineMode, 3);
    ASSERT_EQ(model::drawing.size(), 2u);
    const model::Entity& s = model::drawing[1];
    ASSERT_EQ(s.size(), 91u);
    EXPECT_EQ(xy_of(2).front(), (std::pair<double, double>{100, 100}));
    EXPECT_NEAR(s.back().x, 120, 1e-9);
    EXPECT_NEAR(s.back().y, 100, 1e-9);
    EXPECT_NEAR(s[45].x, 110, 1e-9);
    EXPECT_NEAR(s[45].y, 107.5, 1e-9);
    for (const auto& p : s) EXPECT_EQ(p.direction_div10, 0);
    EXPECT_TRUE(numbered());
    EXPECT_EQ(model::polylineInProgress.size(), 3u);
    EXPECT_GT(path::masterRecordCount, 90);

    click(130, 110);  // a further point: the same entity, the curve of all four
    ASSERT_EQ(model::drawing.size(), 2u);
    ASSERT_EQ(model::drawing[1].size(), 91u);
    EXPECT_NEAR(model::drawing[1].back().x, 130, 1e-9);
    EXPECT_NEAR(model::drawing[1].back().y, 110, 1e-9);
    EXPECT_EQ(xy_of(1), (XYs{{0, 10}, {50, 10}}));
    EXPECT_EQ(model::undo_depth(), 1u);

    right();
    EXPECT_EQ(editor::splineMode, 10);
    EXPECT_EQ(view::promptText, "SPLINE EDIT MODE - LMOUSE TO POINT FOR MOVE - RMOUSE TO STOP MOVE");
    EXPECT_EQ(view::statusText, "DRAW SPLINE MODE - PRESS RMOUSE TO CANCEL");
    right();
    expect_off();
    EXPECT_EQ(view::promptText, " - ");
    ASSERT_EQ(model::drawing.size(), 2u);
    EXPECT_EQ(model::drawing[1].size(), 91u) << "the curve stays";
    EXPECT_EQ(marked_points(), 0);
    undo_button();
    EXPECT_EQ(xy_of(1), (XYs{{0, 10}, {50, 10}}));
    EXPECT_EQ(model::drawing.size(), 1u);
}

TEST_F(SplineTool, RightButtonWithFewerThanTwoPointsCancels) {
    for (int points = 0; points < 2; ++points) {
        SCOPED_TRACE(points);
        model::clear_undo();
        spline_button();
        if (points == 1) click(100, 100);
        right();
        expect_off();
        EXPECT_TRUE(model::drawing.empty());
        EXPECT_EQ(model::undo_depth(), static_cast<std::size_t>(points));
    }
}

// With two control points the entity becomes their segment at once; the
// placeholder at the origin never stays behind.
TEST_F(SplineTool, TwoPointsGoToEditingAsTheirStraightSegment) {
    spline_button();
    place({{100, 100}, {140, 120}});
    right();
    EXPECT_EQ(editor::splineMode, 10);
    EXPECT_EQ(xy_of(1), (XYs{{100, 100}, {140, 120}}));
    EXPECT_EQ(path::masterRecordCount, 2);
    right();
    expect_off();
    EXPECT_EQ(xy_of(1), (XYs{{100, 100}, {140, 120}}));
}

TEST_F(SplineTool, HoverPickDragAndDrop) {
    set_view(10, 0, 0);  // 0.1 mm per pixel
    spline_button();
    place({{10, 10}, {30, 30}, {60, 10}, {65, 10}});
    right();
    ASSERT_EQ(editor::splineMode, 10);
    press();  // no control point was ever near: nothing to pick
    EXPECT_EQ(editor::splineMode, 10);

    move(19.9, 10);
    EXPECT_EQ(shown_marks(), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(editor::splinePickIndex, 1);
    move(20, 10);  // 10 mm is out of reach; the pick stays
    EXPECT_EQ(shown_marks(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(editor::splinePickIndex, 1);
    move(62, 10);  // two within reach: both marked, the higher one picked
    EXPECT_EQ(shown_marks(), (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(editor::splinePickIndex, 4);

    press();
    EXPECT_EQ(editor::splineMode, 11);
    EXPECT_EQ(shown_marks(), (std::vector<int>{0, 0, 1, 2}));
    settle(65, 20);
    EXPECT_DOUBLE_EQ(editor::splinePoints[3].y, 20);
    EXPECT_EQ(editor::splinePoints[3].mark, 2);
    EXPECT_NEAR(model::drawing[0].back().x, 65, 1e-9);
    EXPECT_NEAR(model::drawing[0].back().y, 20, 1e-9);
    EXPECT_EQ(model::drawing[0].size(), 91u);
    // Neither the cursor nor the position label is drawn while dragging.
    for (int dx = 0; dx < 120; dx += 3)
        EXPECT_EQ(platform::get_pixel(handles::canvas, view::labelPosX + dx, view::labelPosY + 6),
                  platform::get_pixel(handles::canvasPixmap, view::labelPosX + dx, view::labelPosY + 6));
    EXPECT_EQ(platform::get_pixel(handles::canvas, view::cursorPixelX, 400),
              platform::get_pixel(handles::canvasPixmap, view::cursorPixelX, 400));
    click(70, 20);  // left clicks keep dragging the same point
    EXPECT_EQ(editor::splineMode, 11);
    EXPECT_EQ(editor::splinePickIndex, 4);
    move(70, 20);
    EXPECT_NEAR(model::drawing[0].back().x, 70, 1e-9);

    right();  // drop
    EXPECT_EQ(editor::splineMode, 10);
    EXPECT_EQ(shown_marks(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(editor::splinePickIndex, 4);
    move(30, 31);
    press();
    settle(30, 40);
    // Point 4 still carries its dragging mark from before.
    EXPECT_EQ(shown_marks(), (std::vector<int>{0, 2, 0, 2}));
    EXPECT_EQ(model::undo_depth(), 1u) << "dragging pushes no snapshot";
    right();
    right();
    expect_off();
    EXPECT_EQ(model::drawing.size(), 1u);
    EXPECT_NEAR(model::drawing[0].back().x, 70, 1e-9);
}

TEST_F(SplineTool, ArmingWhileBusyIsRefused) {
    line_button();
    spline_button();
    EXPECT_EQ(editor::splineMode, 0);
    right();
    spline_button();
    spline_button();  // the spline itself holds busyFlag
    line_button();
    ASSERT_EQ(boxes().size(), 3u);
    for (const auto& b : boxes()) {
        EXPECT_EQ(b.text, kBusyText);
        EXPECT_EQ(b.title, "Illogical action");
    }
    EXPECT_EQ(editor::splineMode, 1);
    EXPECT_EQ(editor::lineMode, 0);
}

// A keyboard move clears busyFlag under the armed spline, so DELETE can take
// its entity away. The next step of the tool then finds its entity gone and
// ends without a word, touching nothing of the drawing.
TEST_F(SplineTool, ToolWhoseEntityWasDeletedEndsQuietly) {
    enum Step { PlaceClick, DragMove, ToEditing };
    struct Case { const char* name; Step step; bool entityAfter; };
    const Case cases[] = {
        {"next control point", PlaceClick, false},
        {"next control point, a profile behind the spline", PlaceClick, true},
        {"dragging", DragMove, false},
        {"to editing", ToEditing, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        model::drawing = {entity(1, {{0, 10}, {50, 10}})};
        model::clear_undo();
        platform::test::clear_boxes();
        spline_button();
        place({{100, 100}, {110, 120}, {120, 100}});
        if (k.step == DragMove) {
            right();
            move(110, 121);
            press();
            ASSERT_EQ(editor::splineMode, 11);
        }
        if (k.entityAfter) {
            profiles::build_stroke_profiles();
            editor::stroke_1_();  // profiles do not wait for tools
        }
        select_whole_entity(2);
        keyboard_move_right(5);
        editor::on_Click_del_sel();
        ASSERT_EQ(editor::selectionActive, 0);
        const model::Drawing before = model::drawing;
        ASSERT_EQ(before.size(), k.entityAfter ? 2u : 1u);
        if (k.step == PlaceClick) click(130, 110);
        if (k.step == DragMove) settle(115, 130);
        if (k.step == ToEditing) right();
        EXPECT_TRUE(boxes().empty());
        expect_off();
        EXPECT_EQ(view::promptText, " - ");
        ASSERT_EQ(model::drawing.size(), before.size());
        for (std::size_t e = 0; e < before.size(); ++e) {
            ASSERT_EQ(model::drawing[e].size(), before[e].size());
            for (std::size_t i = 0; i < before[e].size(); ++i) {
                EXPECT_EQ(model::drawing[e][i].x, before[e][i].x);
                EXPECT_EQ(model::drawing[e][i].y, before[e][i].y);
            }
        }
        click(140, 100);  // the drawing area is free again
        EXPECT_EQ(model::drawing.size(), before.size());
    }
}

TEST_F(SplineTool, ArmedAgainAfterAKeyboardMoveStartsANewSpline) {
    spline_button();
    place({{100, 100}, {110, 120}, {120, 100}});
    keyboard_move_right(5);
    spline_button();
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(editor::splineMode, 1);
    EXPECT_TRUE(editor::splinePoints.empty());
    place({{200, 100}, {210, 120}, {220, 100}});
    ASSERT_EQ(model::drawing.size(), 2u);
    EXPECT_EQ(xy_of(1).front(), (std::pair<double, double>{100, 100}));
    EXPECT_EQ(xy_of(2).front(), (std::pair<double, double>{200, 100}));
    EXPECT_NEAR(model::drawing[1].back().x, 220, 1e-9);
    EXPECT_EQ(editor::splinePoints.size(), 3u);
}

// PAN armed over the spline: its clicks move the view and neither place nor
// pick a control point; its right button ends the pan only.
TEST_F(SplineTool, PanClicksNeverReachTheSpline) {
    spline_button();
    place({{100, 100}, {110, 120}});
    view::onclick_pan();
    right();
    EXPECT_EQ(view::panMode, 0);
    EXPECT_EQ(editor::splineMode, 3);
    view::onclick_pan();
    click(300, 300);
    move(320, 300);
    click(320, 300);
    EXPECT_EQ(view::panMode, 0);
    EXPECT_EQ(editor::splinePoints.size(), 2u);
    EXPECT_EQ(xy_of(1), (XYs{{0, 0}}));
    click(120, 100);  // the spline goes on where it was
    EXPECT_EQ(editor::splinePoints.size(), 3u);
    EXPECT_EQ(model::drawing[0].size(), 91u);

    right();
    move(110, 121);
    ASSERT_EQ(editor::splinePickIndex, 2);
    view::onclick_pan();
    click(300, 300);
    click(330, 300);
    EXPECT_EQ(view::panMode, 0);
    EXPECT_EQ(editor::splineMode, 10) << "the pan's clicks picked nothing";
    EXPECT_DOUBLE_EQ(editor::splinePoints[1].y, 120);
    EXPECT_EQ(editor::busyFlag, 1);
}

}  // namespace
}  // namespace edtest
