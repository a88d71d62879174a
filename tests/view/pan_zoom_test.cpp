// Moving the view with the mouse: the PAN tool's states and the wheel zoom.
#include "view_fixture.h"

#include <cmath>

namespace viewtest {
namespace {

// The exact status text left when the pan finishes or is cancelled, spaces included, since the
// checks compare it whole.
constexpr const char* kIdle = "                          - IDLE -                            ";

using PanTest = ViewTest;

// PAN arms the tool (mode 1) and sets the same texts whether busyFlag is set or not, and leaves
// that flag as it was.
TEST_F(PanTest, PanButtonArmsTheToolWhateverIsBusy) {
    for (int busy : {0, 1}) {
        editor::busyFlag = busy;
        view::onclick_pan();
        EXPECT_EQ(view::panMode, 1);
        EXPECT_EQ(editor::busyFlag, busy);
        EXPECT_EQ(view::statusText, " PAN FUNCTION  - RMOUSE TO CANCEL");
        EXPECT_EQ(view::statusColor, rgb(255, 255, 0));
        EXPECT_EQ(view::promptText, "LMOUSE TO REFERENCE POINT - FROM WHERE TO MOVE");
    }
}

// The first left click stores the reference and moves to mode 2. Previews shift the view. The
// second click returns to mode 0 and clears the saved start origin.
TEST_F(PanTest, DrawingFollowsThePointerAndStaysWhereTheFinishingClickLeavesIt) {
    view::onclick_pan();
    EXPECT_TRUE(view::pan_left_click(500, 400));
    EXPECT_EQ(view::panMode, 2);
    EXPECT_DOUBLE_EQ(view::panRefX, 500);
    EXPECT_DOUBLE_EQ(view::panRefY, 400);

    // Both axes move by the pointer's offset from the reference: X by 520 - 500 = 20, and Y by 400
    // - 380 = 20 because rows count downwards. So 50 becomes 70 on each.
    EXPECT_TRUE(view::pan_preview(520, 380));
    EXPECT_DOUBLE_EQ(view::viewOriginX, 70);
    EXPECT_DOUBLE_EQ(view::viewOriginY, 70);
    EXPECT_EQ(view::promptText, "CLICK THE LMOUSE TO FINISH CENTERING THE VIEW");
    EXPECT_EQ(view::redrawFlag, 0);  // repainted with the moved view
    EXPECT_EQ(view::blockFrameLeft, 81 + 20);
    // The offset is measured from the reference click, not added up per move.
    view::pan_preview(490, 410);
    // 490 - 500 = -10 and 400 - 410 = -10 put both at 40.
    EXPECT_DOUBLE_EQ(view::viewOriginX, 40);
    EXPECT_DOUBLE_EQ(view::viewOriginY, 40);
    // Back to the first preview, so the finishing click finds the view at 70, 70.
    view::pan_preview(520, 380);

    // The finishing click at (600, 300) leaves the origin where the last preview put it.
    EXPECT_TRUE(view::pan_left_click(600, 300));
    EXPECT_EQ(view::panMode, 0);
    EXPECT_DOUBLE_EQ(view::viewOriginX, 70);
    EXPECT_DOUBLE_EQ(view::viewOriginY, 70);
    EXPECT_DOUBLE_EQ(settings::configRecord[51], 600);
    EXPECT_DOUBLE_EQ(settings::configRecord[52], 300);
    EXPECT_DOUBLE_EQ(view::panStartOriginX, 0);
    EXPECT_DOUBLE_EQ(view::panStartOriginY, 0);
    EXPECT_EQ(view::statusText, kIdle);
    EXPECT_EQ(view::promptText, " - ");
    // Later moves and clicks are no longer the pan's.
    EXPECT_FALSE(view::pan_preview(700, 700));
    EXPECT_FALSE(view::pan_left_click(700, 700));
    EXPECT_DOUBLE_EQ(view::viewOriginX, 70);
}

// The pointer is 30 right and 40 below the reference, which is 50 pixels or 50 / 0.61 mm. The
// label sits 8 pixels right of the pointer and normally 20 above it. At y = 30 it drops to 10
// below instead, while at y = 31 it still goes 20 above, to 11.
TEST_F(PanTest, DistanceLabelSitsBesideThePointer) {
    struct Case {
        int refY, y, labelY;
    };
    // 30 pixels right and 40 below the reference at scale 0.61: 50 px = 82.0 mm.
    for (Case c : {Case{400, 440, 420}, Case{-10, 30, 40}, Case{-9, 31, 11}}) {
        SCOPED_TRACE(c.y);
        view::reset_view_state();
        view::onclick_pan();
        view::pan_left_click(500, c.refY);
        view::pan_preview(530, c.y);
        EXPECT_NEAR(editor::rubberDist, 50 / 0.61, 1e-9);
        EXPECT_EQ(editor::labelPosX, 538);
        EXPECT_EQ(editor::labelPosY, c.labelY);
    }
}

// The canvas is compared with a copy of the back buffer on which "D:82.0" (50 / 0.61 to one
// decimal) is drawn at the label's place.
TEST_F(PanTest, DistanceLabelIsWrittenOnTheCanvas) {
    struct Case {
        int refY, y, labelY;
    };
    for (Case c : {Case{400, 440, 420}, Case{-10, 30, 40}}) {
        SCOPED_TRACE(c.y);
        view::reset_view_state();
        paint();
        // Without the paint handler the repaint that follows the label keeps it visible.
        platform::on_paint(handles::canvas, nullptr);
        platform::set_font(handles::canvas, "Anka/coder", 12);
        platform::set_text_color(handles::canvas, rgb(255, 255, 255));
        view::cursorPixelX = view::cursorPixelY = 0;
        view::onclick_pan();
        view::pan_left_click(500, c.refY);
        view::pan_preview(530, c.y);
        platform::Control ref = platform::create(platform::Kind::Pixmap, "", 0, 0, 0, 1700, 825);
        platform::copy_pixmap(ref, 0, 0, handles::canvasPixmap);
        platform::set_font(ref, "Anka/coder", 12);
        platform::set_text_color(ref, rgb(255, 255, 255));
        platform::set_pen_pos(ref, 538, c.labelY);
        platform::draw_text(ref, "D:82.0");
        EXPECT_EQ(differing_pixels(handles::canvas, ref, 500, c.labelY - 10, 700, c.labelY + 30),
                  0);
        EXPECT_TRUE(any_pixel(handles::canvas, 538, c.labelY, 700, c.labelY + 20,
                              rgb(255, 255, 255)));
        // Puts back the paint handler removed above for the next case and later tests.
        platform::on_paint(handles::canvas, view::Paint);
    }
}

// Once the reference is clicked (mode 2), the right button no longer cancels.
TEST_F(PanTest, RightButtonCancelsOnlyBeforeTheReferenceClick) {
    view::onclick_pan();
    view::pan_left_click(500, 400);
    EXPECT_FALSE(view::pan_right_click());
    EXPECT_EQ(view::panMode, 2);

    view::onclick_pan();  // PAN again: back to waiting for a reference
    EXPECT_EQ(view::panMode, 1);
    // GCC 12 at -O3 warns (-Wrestrict) inside its own inlined string code
    // when a one-letter literal is assigned to a string: nothing overlaps here.
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
    // A prompt the cancel must overwrite, so the check below proves it was rewritten.
    view::promptText = "x";
#pragma GCC diagnostic pop
    EXPECT_TRUE(view::pan_right_click());
    EXPECT_EQ(view::panMode, 0);
    EXPECT_EQ(view::statusText, kIdle);
    EXPECT_EQ(view::statusColor, rgb(0, 255, 0));
    EXPECT_EQ(view::promptText, " - ");
    EXPECT_FALSE(view::pan_right_click());
}

TEST_F(PanTest, PanLeavesTheBusyFlagOfAnArmedToolAlone) {
    // The line tool is armed (busy) when the operator pans; both ways out of
    // the pan keep the line tool's guard.
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancel" : "finish");
        editor::busyFlag = 1;
        view::onclick_pan();
        if (cancel) {
            view::pan_right_click();
        } else {
            view::pan_left_click(100, 100);
            view::pan_left_click(120, 120);
        }
        EXPECT_EQ(view::panMode, 0);
        EXPECT_EQ(editor::busyFlag, 1);
    }
    // A cancelled pan with the flag clear leaves it clear too.
    editor::busyFlag = 0;
    view::onclick_pan();
    view::pan_right_click();
    EXPECT_EQ(editor::busyFlag, 0);
}

// ------------------------------------------------------------------ wheel

constexpr int kTowards = -120 * 65536;  // the wheel turned towards the operator
// Both carry a wheel amount of 120 in the upper 16 bits, with the sign giving the direction. The
// {2, 0} and {2, 1} cases show that an extra above 0 zooms in and 0 zooms out.
constexpr int kAway = 120 * 65536;

TEST_F(PanTest, WheelStepDependsOnTheScale) {
    struct Case {
        double s;
        int extra;
        double expected;  // NAN: nothing happens
    };
    // The step is 0.12 below scale 1, 0.6 between 1 and 5, and 1.2 above 5. At the bounds, 1 goes
    // up by 0.12 but down by 0.6, and 5 goes up by 1.2 but down by 0.6. Zooming out at 0.3 and in
    // at 200 is refused, yet 0.31 and 199.5 still step past those bounds.
    const Case cases[] = {
        {0.61, kAway, 0.73},   {0.61, kTowards, 0.49}, {1, kAway, 1.12},
        {1, kTowards, 0.4},    {5, kAway, 6.2},        {5, kTowards, 4.4},
        {0.3, kTowards, NAN},  {0.31, kTowards, 0.19}, {0.3, kAway, 0.42},
        {200, kAway, NAN},     {199.5, kAway, 200.7},  {200, kTowards, 198.8},
        {4.99, kAway, 5.59},   {5.01, kTowards, 3.81}, {0.99, kTowards, 0.87},
        {1.01, kAway, 1.61},   {2, 0, 1.4},            {2, 1, 2.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.s << " extra " << c.extra);
        view::reset_view_state();
        // -1 marks the stored scale, so a refused step is seen to store nothing.
        settings::configRecord[39] = -1;
        view::viewScale = c.s;
        editor::mouseX = editor::mouseY = 0;
        const bool changed = view::wheel_zoom(c.extra);
        if (std::isnan(c.expected)) {
            EXPECT_FALSE(changed);
            EXPECT_DOUBLE_EQ(view::viewScale, c.s);
            EXPECT_DOUBLE_EQ(settings::configRecord[39], -1);
            EXPECT_EQ(view::redrawFlag, 1);  // no repaint
        } else {
            EXPECT_TRUE(changed);
            EXPECT_NEAR(view::viewScale, c.expected, 1e-9);
            EXPECT_DOUBLE_EQ(settings::configRecord[39], view::viewScale);
            EXPECT_EQ(view::redrawFlag, 0);  // repainted
        }
    }
}

// The origin moves by floor(pointer / k), where k is 0.99 over the wheel step; this is subtracted
// when zooming in and added when zooming out. At scale 2 the step is 0.6 and k is 1.65, so pointer
// x 100 gives 60 and X goes from 50 to -10.
TEST_F(PanTest, WheelKeepsThePointNearThePointer) {
    struct Case {
        double s, mouseX, mouseY;
        int extra;
        double dx, dy;  // change of the origin
    };
    const Case cases[] = {
        {2, 100, 50, kAway, -60, -30},   // 100 / 1.65 = 60.6, 50 / 1.65 = 30.3
        {2, -10, 50, kAway, 7, -30},     // floor(-6.06) = -7
        {2, 100, -50, kTowards, 60, -31},
        {0.61, 100, 20, kAway, -12, -2},  // k = 8.25
        {10, 100, 20, kTowards, 121, 24}, // k = 0.825
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.s << " " << c.mouseX << " " << c.mouseY);
        view::reset_view_state();
        settings::configRecord[51] = settings::configRecord[52] = -1;
        view::viewScale = c.s;
        editor::mouseX = c.mouseX;
        editor::mouseY = c.mouseY;
        view::wheel_zoom(c.extra);
        EXPECT_DOUBLE_EQ(view::viewOriginX, 50 + c.dx);
        EXPECT_DOUBLE_EQ(view::viewOriginY, 50 + c.dy);
        EXPECT_DOUBLE_EQ(editor::mouseX, c.mouseX);  // not recomputed
        // The wheel stores the new scale, but elements 51 and 52 keep their -1: the moved origin
        // is not stored.
        EXPECT_DOUBLE_EQ(settings::configRecord[51], -1);
        EXPECT_DOUBLE_EQ(settings::configRecord[52], -1);
    }
}

}  // namespace
}  // namespace viewtest
