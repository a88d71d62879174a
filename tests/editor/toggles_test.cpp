// The drawing-aid switches clicked as the operator clicks them: each keeps
// its variable, its settings element and its button's picture in step.
#include "editor_fixture.h"
#include "platform/test_api.h"

namespace edtest {
namespace {

// Builds the button bitmaps in SetUp so picture() can find them by their lettering.
class Toggles : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        resources::make_button_bitmaps();
    }
    // Looks up the bitmap for a lettering and fails the test when none exists, but still returns
    // it so the comparison runs.
    static platform::Control picture(const char* lettering) {
        const platform::Control b = resources::button_bitmap(lettering);
        EXPECT_NE(b, 0) << lettering;
        return b;
    }
};

TEST_F(Toggles, GridThreeTimesFromOn) {
    settings::set_element(54, 1);
    settings::set_gridOn(1);
    // Starting from on, three clicks alternate off, on, off, and element 54 and gridOn change
    // together each time.
    const int expected[] = {0, 1, 0};
    for (int want : expected) {
        platform::test::click(handles::gridButton);
        EXPECT_EQ(settings::element(54), want);
        EXPECT_EQ(settings::gridOn(), want);
        EXPECT_EQ(platform::bitmap_of(handles::gridButton), picture(want ? "GRID ON" : "GRID OFF"));
    }
}

TEST_F(Toggles, GridRepaintsTheDrawingArea) {
    // A minor grid line of the foam block lies at x = 100 mm with scale 1.
    settings::set_element(54, 1);
    settings::set_gridOn(1);
    view::blockFrameOn = 0;
    paint();
    // The pixel on the grid line with the grid shown, kept to compare after the click.
    const platform::Colour on = platform::get_pixel(handles::canvasPixmap, 100, 600);
    platform::test::click(handles::gridButton);
    // A zero redraw flag right after the click shows the click itself rebuilt the back buffer
    // rather than leaving it for a later paint.
    EXPECT_EQ(view::redrawFlag, 0) << "the back buffer was rebuilt";
    EXPECT_NE(platform::get_pixel(handles::canvasPixmap, 100, 600), on);
    EXPECT_EQ(platform::get_pixel(handles::canvasPixmap, 100, 600), rgb(1, 1, 1));
}

TEST_F(Toggles, GridSnapTreatsOnlyOneAsOn) {
    // A record value of 2 means no snapping; the first click turns it to 0.
    settings::set_element(57, 2);
    // Only a value of 1 gives the SNAP ON picture; any other value behaves as off.
    const int expected[] = {0, 1, 0};
    for (int want : expected) {
        platform::test::click(handles::snapButton);
        EXPECT_EQ(settings::element(57), want);
        EXPECT_EQ(platform::bitmap_of(handles::snapButton), picture(want ? "SNAP ON" : "SNAP OFF"));
    }
}

TEST_F(Toggles, EndPointSnapAndOrthogonalKeepVariableAndElementTogether) {
    // One row per switch: a pointer to the button handle, read when clicked; a getter for the
    // variable; the settings element index; and the letterings of the two pictures.
    struct Case {
        platform::Control* button;
        int (*variable)();
        int element;
        const char *on, *off;
    };
    const Case cases[] = {
        {&handles::osnapEndButton, settings::osnapEnd, 19, "OSNAP END ENABLED", "OSNAP END DISABLED"},
        {&handles::orthoButton, settings::orthoOn, 25, "ORTHO ON", "ORTHO OFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        // Each element starts at 0, so three clicks must give 1, 0, 1 in both the variable and the
        // element.
        settings::set_element(c.element, 0);
        for (int want : {1, 0, 1}) {
            platform::test::click(*c.button);
            EXPECT_EQ(c.variable(), want);
            EXPECT_EQ(settings::element(c.element), want);
            EXPECT_EQ(platform::bitmap_of(*c.button), picture(want ? c.on : c.off));
        }
    }
}

TEST_F(Toggles, BlockFrameShowsAndHidesWithoutTouchingTheSettings) {
    settings::set_gridOn(0);
    settings::set_element(54, 0);
    // Element 92 is set to 1 and checked again at the end, to show that the check box changes only
    // view::blockFrameOn.
    settings::set_element(92, 1);
    view::blockFrameOn = 0;
    // Paints with the frame hidden as the baseline, so the frame colour must be absent at the
    // edge.
    paint();
    // The frame's left edge: block start 50 mm at 1 pixel per mm.
    const int x = view::pixel_col(settings::blockStart);
    const platform::Colour frame = rgb(0, 128, 128);
    EXPECT_NE(platform::get_pixel(handles::canvasPixmap, x, 500), frame);

    // The click alone repaints the back buffer; no paint() call comes between the click and the
    // pixel check.
    platform::test::click(handles::blockShowCheck);
    ASSERT_TRUE(platform::is_checked(handles::blockShowCheck));
    EXPECT_EQ(view::blockFrameOn, 1);
    EXPECT_EQ(platform::get_pixel(handles::canvasPixmap, x, 500), frame);

    platform::test::click(handles::blockShowCheck);
    EXPECT_EQ(view::blockFrameOn, 0);
    EXPECT_NE(platform::get_pixel(handles::canvasPixmap, x, 500), frame);
    EXPECT_EQ(settings::element(92), 1);
}

}  // namespace
}  // namespace edtest
