// The drawing area's mouse handler as a whole: the overlay erase, the pointer
// arithmetic, grid snap, the labels, the pop-up guard, the double click, the
// right and left buttons with no tool, and the wheel.
#include "editor_fixture.h"

#include "app/startup.h"

namespace edtest {
namespace {

using Dispatch = EditorTest;
using platform::get_pixel;

// Whether some pixel of [x1, x2) x [y1, y2) on `s` has colour `c`.
bool any_pixel(platform::Control s, int x1, int y1, int x2, int y2, platform::Colour c) {
    // The scan is clamped to the drawing area's 1700 by 825 pixels, so rectangles that reach past
    // its edges can still be passed.
    for (int y = std::max(y1, 0); y < std::min(y2, 825); ++y)
        for (int x = std::max(x1, 0); x < std::min(x2, 1700); ++x)
            if (get_pixel(s, x, y) == c) return true;
    return false;
}

TEST_F(Dispatch, EditingStateStartsEmpty) {
    editor::selectedIndex = 3;
    editor::busyFlag = editor::lineMode = editor::endSnapState = 1;
    editor::selectionActive = 1;
    editor::firstSnapRef = {2, 1};
    editor::popupOpen = 0;
    // A pushed snapshot makes the reset's emptying of the undo stack visible.
    model::push_undo();
    app::reset_program_state();
    EXPECT_EQ(editor::selectedIndex, 1) << "the first entity, until a pick says otherwise";
    EXPECT_EQ(editor::selectionActive, 0) << "no entity has been picked";
    EXPECT_EQ(editor::busyFlag, 0);
    EXPECT_EQ(editor::lineMode, 0);
    EXPECT_EQ(editor::endSnapState, 0);
    EXPECT_EQ(editor::firstSnapRef.entity, 0);
    // After the reset popupOpen is 1, so the mouse is ignored until it is cleared.
    EXPECT_EQ(editor::popupOpen, 1) << "the splash covers the area from start-up";
    EXPECT_EQ(model::undo_depth(), 0u);
}

TEST_F(Dispatch, EveryEventFirstErasesTheOverlays) {
    const int events[] = {platform::WM_MOUSEMOVE,    platform::WM_LBUTTONDOWN,
                          platform::WM_LBUTTONDBLCLK, platform::WM_RBUTTONDOWN,
                          platform::WM_MOUSEWHEEL,   platform::WM_LBUTTONUP,
                          platform::WM_RBUTTONUP};
    for (int ev : events) {
        SCOPED_TRACE(ev);
        // A red square is drawn on the area only, so area and back buffer differ there until an
        // event copies the buffer back over it.
        platform::set_pen_color(handles::canvas, rgb(200, 0, 0));
        platform::set_pen_mix_mode(handles::canvas, platform::R2_COPYPEN);
        platform::draw_rectangle(handles::canvas, true, 1640, 10, 1660, 30);
        ASSERT_NE(get_pixel(handles::canvas, 1650, 20), get_pixel(handles::canvasPixmap, 1650, 20));
        // The wheel event carries its delta in the high 16 bits of the flags, here one notch of
        // -120.
        mouse(ev, 900, 400, ev == platform::WM_MOUSEWHEEL ? -120 * 65536 : 0);
        EXPECT_EQ(get_pixel(handles::canvas, 1650, 20), get_pixel(handles::canvasPixmap, 1650, 20));
    }
}

TEST_F(Dispatch, PopupOpenIgnoresTheMouseCompletely) {
    // With a pop-up open, the handler leaves the pointer, pixels, status and zoom untouched for
    // every event.
    editor::popupOpen = 1;
    editor::mouseX = 7;
    platform::set_pen_color(handles::canvas, rgb(200, 0, 0));
    platform::draw_rectangle(handles::canvas, true, 1640, 10, 1660, 30);
    view::statusText = "before";
    const double scale = view::viewScale;
    for (int ev : {platform::WM_MOUSEMOVE, platform::WM_LBUTTONDOWN, platform::WM_LBUTTONDBLCLK,
                   platform::WM_RBUTTONDOWN, platform::WM_MOUSEWHEEL})
        mouse(ev, 400, 400, 120 * 65536);
    EXPECT_EQ(editor::mouseX, 7);
    EXPECT_EQ(get_pixel(handles::canvas, 1650, 20), rgb(200, 0, 0)) << "nothing copied or drawn";
    EXPECT_EQ(view::statusText, "before");
    EXPECT_EQ(view::viewScale, scale);
}

// Worked: x = (px - 200) / 10 and y = (825 - py - 200) / 10 on the 825-row area. So (324, 501) is
// 12.4, 12.4 mm, which snaps to 10 on a 5 mm grid, and 12.5 snaps to 15.
TEST_F(Dispatch, PointerToMillimetresAndGridSnap) {
    // 10 pixels per mm, origin 200 pixels in from the left and bottom edges.
    struct Case {
        int snapOn;
        double size;
        int px, py;     // pointer pixels
        double ex, ey;  // mouseX, mouseY
    };
    const Case cases[] = {
        {1, 5, 324, 501, 10, 10},    // 12.4 mm -> 10
        {1, 5, 325, 500, 15, 15},    // 12.5 mm -> 15
        {1, 5, 75, 750, -10, -10},   // -12.5 mm -> -10 (halves go up)
        {1, 0, 325, 500, 13, 13},    // size 0 becomes 1
        {0, 5, 324, 501, 12.4, 12.4},
        {2, 5, 324, 501, 12.4, 12.4},  // only 1 means on
    };
    set_view(10, 200, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "pointer " << c.px << ", " << c.py);
        settings::set_element(57, c.snapOn);
        settings::set_element(58, c.size);
        move_px(c.px, c.py);
        EXPECT_DOUBLE_EQ(editor::mouseX, c.ex);
        EXPECT_DOUBLE_EQ(editor::mouseY, c.ey);
        // With snap on, the cursor jumps to the pixel of the snapped point. Otherwise it stays
        // under the pointer.
        if (c.snapOn == 1) {
            EXPECT_EQ(view::cursorPixelX, col(c.ex));
            EXPECT_EQ(view::cursorPixelY, row(c.ey));
        } else {
            EXPECT_EQ(view::cursorPixelX, c.px);
            EXPECT_EQ(view::cursorPixelY, c.py);
        }
        EXPECT_DOUBLE_EQ(view::cursorPrevX, editor::mouseX) << "the cursor was drawn";
        if (c.size == 0) {
            // A snap size of 0 is written back to the settings as 1, and 12.5 then rounds to 13.
            EXPECT_EQ(settings::element(58), 1);
        }
    }
}

TEST_F(Dispatch, LabelPosition) {
    struct Case {
        int x, y, lx, ly;
    };
    // The label goes 28 pixels right of the pointer, or 220 left once x passes 1550. It goes 40
    // rows below the pointer up to y 30, or 40 rows above from y 31, so 31 gives -9.
    const Case cases[] = {{100, 20, 128, 60},   {100, 30, 128, 70},  {100, 31, 128, -9},
                          {1600, 400, 1380, 360}, {1550, 400, 1578, 360}, {1551, 10, 1331, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        move_px(c.x, c.y);
        EXPECT_EQ(editor::labelPosX, c.lx);
        EXPECT_EQ(editor::labelPosY, c.ly);
    }
}

TEST_F(Dispatch, PositionLabelWithNoToolActive) {
    move_px(400, 400);
    // At pointer (400, 400) the label box starts at (428, 360). It is drawn on the area only,
    // never into the back buffer, and labelDrawn stays 0.
    EXPECT_TRUE(any_pixel(handles::canvas, 428, 360, 728, 380, rgb(235, 185, 200)));
    EXPECT_FALSE(any_pixel(handles::canvasPixmap, 428, 360, 728, 380, rgb(235, 185, 200)));
    EXPECT_EQ(editor::labelDrawn, 0);
}

TEST_F(Dispatch, LineLabelColours) {
    // The label's first line turns yellow at 45 and 315 degrees; its second
    // line green for an exactly horizontal or vertical segment.
    struct Case {
        double x, y;
        bool yellow, green;
    };
    // From the start (100,100): (200,200) is 45 degrees and (200,0) is 315 degrees. (200,100) is
    // horizontal, (100,250) is vertical, and (200,160) is neither.
    const Case cases[] = {{200, 200, true, false}, {200, 0, true, false},  {200, 100, false, true},
                          {100, 250, false, true},  {200, 160, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        editor::reset_editor_state();
        // popupOpen is cleared because the handler ignores every click while it is 1.
        editor::popupOpen = 0;
        model::drawing.clear();
        line_button();
        click(100, 100);
        move(c.x, c.y);
        move(c.x, c.y);  // the band reaches the pointer one move later
        const int x = col(c.x), y = row(c.y);
        const int top = y < 31 ? y + 40 : y - 80;  // second line, 20 above the first
        EXPECT_EQ(any_pixel(handles::canvas, x + 28, top + 20, x + 400, top + 36, rgb(255, 255, 0)),
                  c.yellow);
        EXPECT_EQ(any_pixel(handles::canvas, x + 28, top, x + 400, top + 16, rgb(0, 255, 0)),
                  c.green);
        // The right button ends the line tool before the next case starts a new one.
        right();
    }
}

TEST_F(Dispatch, DoubleClickShowsTheAreaSelectionTexts) {
    // The double click shows the area-selection texts whether or not the editor is busy, and it
    // leaves busyFlag and lineMode as they were.
    for (int busy : {0, 1}) {
        SCOPED_TRACE(busy);
        editor::busyFlag = busy;
        editor::lineMode = busy;
        mouse(platform::WM_LBUTTONDBLCLK, 300, 300);
        EXPECT_EQ(view::statusText, "AREA SELECTION MODE - PRESS LMOUSE TO FINISH");
        EXPECT_EQ(view::promptText, " STRECH GREEN RECTANGLE OVER DESIRED AREA TO SELECT POINTS ");
        EXPECT_EQ(view::statusColor, rgb(255, 255, 0));
        EXPECT_EQ(editor::busyFlag, busy);
        EXPECT_EQ(editor::lineMode, busy);
    }
}

TEST_F(Dispatch, RightButtonWithASelectionAndNoToolClearsIt) {
    model::drawing = {entity(1, {{10, 10}, {50, 10}}), entity(2, {{10, 50}, {50, 50}})};
    for (auto& e : model::drawing)
        for (auto& p : e) p.selected = 1;
    path::prepare_path();
    path::rebuild_buffer();
    editor::selectionActive = 1;
    model::selectedClosed = 1;
    editor::insertPointMode = 1;
    editor::busyFlag = 1;
    view::statusText = "before";
    right();
    EXPECT_EQ(editor::selectionActive, 0);
    EXPECT_EQ(model::selectedClosed, 0);
    EXPECT_EQ(editor::insertPointMode, 0);
    EXPECT_EQ(editor::busyFlag, 0);
    EXPECT_EQ(marked_points(), 0);
    EXPECT_EQ(view::statusText, kIdle);
    // The path holds four records, as many as the drawing's points, and every record's flag is
    // cleared together with the marks.
    ASSERT_EQ(path::masterRecordCount, 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(record(i).flag, 0) << i;
    EXPECT_EQ(model::undo_depth(), 0u);
}

TEST_F(Dispatch, RightOrLeftButtonWithNothingActiveChangesNothing) {
    model::drawing = {entity(1, {{10, 10}, {50, 10}})};
    const model::Drawing before = model::drawing;
    view::statusText = "before";
    view::promptText = "prompt";
    right();
    click(30, 30);
    EXPECT_EQ(view::statusText, "before");
    EXPECT_EQ(view::promptText, "prompt");
    EXPECT_EQ(xy_of(1), (XYs{{10, 10}, {50, 10}}));
    EXPECT_EQ(model::drawing.size(), before.size());
    EXPECT_EQ(editor::selectionActive, 0);
    EXPECT_EQ(editor::busyFlag, 0);
    EXPECT_TRUE(boxes().empty());
    // Neither button changes the drawing, texts or state. The left click still hands the keyboard
    // focus to the drawing area.
    EXPECT_EQ(platform::focus(), handles::canvas) << "a left click gives the area the focus";
}

TEST_F(Dispatch, WheelZoomsInEveryMode) {
    set_view(0.61, 50, 50);
    // The wheel zooms in both line modes: one notch up takes 0.61 to 0.73, then two notches down
    // take it to 0.49.
    for (int line : {0, 2}) {
        SCOPED_TRACE(line);
        editor::lineMode = line;
        view::viewScale = 0.61;
        mouse(platform::WM_MOUSEWHEEL, 500, 400, 120 * 65536);
        EXPECT_NEAR(view::viewScale, 0.73, 1e-12);
        mouse(platform::WM_MOUSEWHEEL, 500, 400, -120 * 65536);
        mouse(platform::WM_MOUSEWHEEL, 500, 400, -120 * 65536);
        EXPECT_NEAR(view::viewScale, 0.49, 1e-12);
    }
}

TEST_F(Dispatch, EntityAtChecksThePositionAgainstTheDrawing) {
    model::drawing = {entity(1, {{1, 1}}), model::Entity{}, entity(3, {{3, 3}, {4, 4}})};
    struct Case {
        int position;
        const model::Entity* expected;
    };
    // Positions are 1-based. Zero, negative and past-the-end positions give null, and so does
    // position 2, whose entity has no points.
    const Case cases[] = {{0, nullptr}, {-1, nullptr}, {1, &model::drawing[0]},
                          {2, nullptr},  // no points
                          {3, &model::drawing[2]}, {4, nullptr}};
    for (const Case& c : cases) EXPECT_EQ(editor::entity_at(c.position), c.expected) << c.position;
}

TEST_F(Dispatch, PanFollowsThePointerBetweenItsTwoClicks) {
    set_view(0.61, 50, 50);
    // A right click before the reference click cancels the pan.
    view::onclick_pan();
    right();
    EXPECT_EQ(view::panMode, 0) << "the right button cancels before the reference click";
    view::onclick_pan();
    mouse(platform::WM_LBUTTONDOWN, 500, 400);
    EXPECT_EQ(view::panMode, 2);
    // The origin shifts by the pointer's pixel travel, whatever the scale. Moving 20 right and 20
    // up takes 50, 50 to 70, 70.
    move_px(520, 380);
    EXPECT_EQ(view::viewOriginX, 70);
    EXPECT_EQ(view::viewOriginY, 70);
    right();
    EXPECT_EQ(view::panMode, 2) << "after the reference click only a left click ends it";
    // The ending click at (600, 300) adds none of its own travel, so the origin stays at 70.
    mouse(platform::WM_LBUTTONDOWN, 600, 300);
    EXPECT_EQ(view::panMode, 0);
    EXPECT_EQ(view::viewOriginX, 70);
}

}  // namespace
}  // namespace edtest
