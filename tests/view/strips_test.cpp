// The status and prompt strips, their paint handlers, the busy message, the
// date-and-time text and the drawing-area cursor.
#include "view_fixture.h"
#include "platform/test_api.h"

#include <regex>

namespace viewtest {
namespace {

using handles::promptStrip;
using handles::statusStrip;

// Reference colours: kGreen is the idle status fill and kTeal the prompt fill, as the tests below
// assert.
constexpr Colour kGreen = rgb(0, 255, 0);
constexpr Colour kTeal = rgb(0, 128, 128);
constexpr Colour kBlack = rgb(0, 0, 0);
constexpr Colour kWhite = rgb(255, 255, 255);

using StripTest = ViewTest;

// A strip of w x h as it looks after a fill of (0, 3)-(fillRight, 32) in
// `fill` and `text` at (2, 8) in `ink`.
platform::Control strip_reference(int w, int fillRight, Colour fill, const std::string& text,
                                  Colour ink) {
    // Builds a fresh strip control in the main window and draws it the way the paint handlers are
    // expected to, so a pixel diff against it catches any change in fill box, font, colours or
    // text position.
    platform::Control s =
        platform::create(platform::Kind::Strip, "", handles::mainWindow, 0, 200, w, 32);
    platform::set_font(s, "Anka/coder", 14);
    platform::set_pen_color(s, fill);
    platform::draw_rectangle(s, true, 0, 3, fillRight, 32);
    platform::set_text_color(s, ink);
    platform::set_pen_pos(s, 2, 8);
    platform::draw_text(s, text);
    return s;
}

TEST_F(StripTest, IdleStatusHasItsBlanksAndLeavesThePrompt) {
    // A marker prompt shows that set_status_idle changes only the status text and colour.
    view::promptText = "KEEP ME";
    view::statusText = "something else";
    view::set_status_idle();
    // The idle text is 26 blanks, "- IDLE -" and 28 blanks, 62 characters in all, so the label
    // sits two blanks left of centre.
    const std::string idle = std::string(26, ' ') + "- IDLE -" + std::string(28, ' ');
    EXPECT_EQ(view::statusText, idle);
    EXPECT_EQ(view::statusColor, kGreen);
    EXPECT_EQ(view::promptText, "KEEP ME");
    EXPECT_EQ(differing_pixels(statusStrip, strip_reference(895, 794, kGreen, idle, kBlack), 0, 0,
                               895, 32),
              0);
    // One blank fewer in front shows on the strip.
    EXPECT_GT(differing_pixels(statusStrip,
                               strip_reference(895, 794, kGreen, idle.substr(1), kBlack), 0, 0,
                               895, 32),
              0);
}

TEST_F(StripTest, StripsFillTheirBoxAndWriteTheirText) {
    // Each case pairs a strip with its paint handler, the text that handler reads, and the
    // geometry and colours of its reference strip, so both strips run through the same checks.
    struct Case {
        platform::Control* strip;
        int width, fillRight;
        Colour fill, ink;
        void (*paint)();
        std::string* text;
    };
    view::statusColor = rgb(255, 255, 0);
    view::statusText = " DRAW LINE MODE - RIGHT MOUSE TO END ";
    view::promptText = "PRESS FIRST POINT - SNAP IS :5.00 mm ";
    const Case cases[] = {
        {&handles::statusStrip, 895, 794, rgb(255, 255, 0), kBlack, view::paint_status,
         &view::statusText},
        {&handles::promptStrip, 719, 715, kTeal, kWhite, view::paint_prompt, &view::promptText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.text);
        c.paint();
        // The first two probes are the top-left and bottom-right pixels inside the fill; the next
        // two are one column right of it and one row above it, so the box must stop before column
        // fillRight and start at row 3.
        EXPECT_EQ(platform::get_pixel(*c.strip, 0, 3), c.fill);
        EXPECT_EQ(platform::get_pixel(*c.strip, c.fillRight - 1, 31), c.fill);
        EXPECT_NE(platform::get_pixel(*c.strip, c.fillRight, 20), c.fill);
        EXPECT_NE(platform::get_pixel(*c.strip, c.fillRight - 1, 2), c.fill);
        EXPECT_EQ(differing_pixels(*c.strip,
                                   strip_reference(c.width, c.fillRight, c.fill, *c.text, c.ink), 0,
                                   0, c.width, 32),
                  0);
    }
}

TEST_F(StripTest, ExposedStripGetsBlackFrameWithoutRefill) {
    view::set_status_idle();
    view::statusColor = rgb(255, 0, 0);  // a refill would show this colour
    // The expose handler gets the whole strip: row 1 above the fill and column 796, beyond the
    // fill's end at 794, must turn black, while the green at x 0 and x 700 must survive.
    view::onPaint_Ixax(0, 0, 895, 32);
    EXPECT_EQ(platform::get_pixel(statusStrip, 400, 1), kBlack);
    EXPECT_EQ(platform::get_pixel(statusStrip, 796, 15), kBlack);
    EXPECT_EQ(platform::get_pixel(statusStrip, 0, 15), kGreen);
    EXPECT_EQ(platform::get_pixel(statusStrip, 700, 20), kGreen);
    EXPECT_FALSE(any_pixel(statusStrip, 0, 0, 895, 32, rgb(255, 0, 0)));

    // An empty prompt is painted first so the teal fill is in place before the frame; column 718
    // is the prompt strip's last column, so the frame reaches its right edge.
    view::promptText = "";
    view::paint_prompt();
    view::onPaint_xax(0, 0, 719, 32);
    EXPECT_EQ(platform::get_pixel(promptStrip, 400, 1), kBlack);
    EXPECT_EQ(platform::get_pixel(promptStrip, 718, 15), kBlack);
    EXPECT_EQ(platform::get_pixel(promptStrip, 700, 20), kTeal);
}

TEST_F(StripTest, MainWindowPaintRepaintsBothStrips) {
    view::statusColor = rgb(255, 255, 0);
    // One paint of the whole main window area must reach both strip handlers: the status strip
    // takes the yellow set here and the prompt strip keeps its teal.
    view::Painx(0, 0, 1920, 1080);
    EXPECT_EQ(platform::get_pixel(statusStrip, 100, 20), rgb(255, 255, 0));
    EXPECT_EQ(platform::get_pixel(promptStrip, 100, 20), kTeal);
}

TEST_F(StripTest, WarnBusyShowsOneBoxAndChangesNothing) {
    view::statusText = "S";
    view::promptText = "P";
    // Busy flag, status and prompt are preset so the checks after the box show that warn_busy
    // leaves all three as they were.
    editor::busyFlag = 1;
    view::warn_busy();
    ASSERT_EQ(platform::test::boxes().size(), 1u);
    EXPECT_EQ(platform::test::boxes()[0].text,
              "OTHER FUNCTION STILL ACTIVE - RMOUSE OR ESC TO CLOSE ");
    EXPECT_EQ(platform::test::boxes()[0].title, "Illogical action");
    EXPECT_EQ(platform::test::boxes()[0].style, 0x2030);
    EXPECT_EQ(view::statusText, "S");
    EXPECT_EQ(view::promptText, "P");
    EXPECT_EQ(editor::busyFlag, 1);
}

TEST_F(StripTest, TimeStampOfKnownMoments) {
    // The test clock starts at 14 January 2024, 12:00:00 local time.
    struct Case {
        long long advanceMs;
        const char* expected;
    };
    // Advances add up across cases, each moving on from the last; the third goes from 5 March
    // 07:04:09 by 301 days (26 left in March plus April to December) and 16:55:50 to 23:59:59, and
    // the final second rolls day, month and year over together.
    const long long day = 86400000, hour = 3600000, minute = 60000, second = 1000;
    const Case cases[] = {
        {0, " 14/01/2024 - 12:00:00 "},
        // to 5 March 2024, 07:04:09 (2024 is a leap year: 17 + 29 + 5 days, less 4:55:51)
        {50 * day + 19 * hour + 4 * minute + 9 * second, " 05/03/2024 - 07:04:09 "},
        {301 * day + 16 * hour + 55 * minute + 50 * second, " 31/12/2024 - 23:59:59 "},
        {1 * second, " 01/01/2025 - 00:00:00 "},
    };
    for (const Case& c : cases) {
        platform::test::advance_clock(c.advanceMs);
        EXPECT_EQ(view::time_stamp(), c.expected);
    }
}

TEST_F(StripTest, TimeStampIsZeroPaddedBetweenBlanks) {
    const std::string s = view::time_stamp();
    // Every field is two digits even when small, as in day 05 or second 09, with one blank at each
    // end.
    EXPECT_TRUE(std::regex_match(s, std::regex(R"( \d\d/\d\d/\d{4} - \d\d:\d\d:\d\d )"))) << s;
    // Characters 7 to 10 hold the year, after the leading blank and "dd/mm/".
    EXPECT_EQ(s.substr(7, 4), std::to_string(platform::now().year));
}

// ------------------------------------------------------------------ cursor

class CursorTest : public ViewTest {
protected:
    // The canvas is painted after the base setup so marked has a finished background to compare
    // with; XOR pen mode lets a second identical draw undo the first.
    void SetUp() override {
        ViewTest::SetUp();
        paint();
        platform::set_pen_mix_mode(handles::canvas, platform::R2_XORPEN);
        view::cursorPixelX = 500;
        view::cursorPixelY = 400;
        // Mouse values differ from the pixel position so the tests can tell which pair draw_cursor
        // records.
        editor::mouseX = 12.5;
        editor::mouseY = -3.25;
    }
    // Whether the cursor changed the canvas pixel (x, y).
    static bool marked(int x, int y) {
        return platform::get_pixel(handles::canvas, x, y) != px(x, y);
    }
};

TEST_F(CursorTest, CrosshairIsXoredOntoTheCanvasOnly) {
    view::draw_cursor();
    // Grey XOR the near-black background.
    EXPECT_EQ(platform::get_pixel(handles::canvas, 500, 600), rgb(129, 129, 129));
    // The vertical line spans rows 10 to 814 and the horizontal one columns 10 to 1689; the
    // unmarked pixel just past each end shows the crosshair stops there.
    EXPECT_TRUE(marked(500, 10));
    EXPECT_TRUE(marked(500, 814));
    EXPECT_FALSE(marked(500, 9));
    EXPECT_FALSE(marked(500, 815));
    EXPECT_TRUE(marked(10, 400));
    EXPECT_TRUE(marked(1689, 400));
    EXPECT_FALSE(marked(9, 400));
    EXPECT_FALSE(marked(1690, 400));
    // draw_cursor stores editor::mouseX and mouseY, not the pixel position 500, 400.
    EXPECT_DOUBLE_EQ(view::cursorPrevX, 12.5);
    EXPECT_DOUBLE_EQ(view::cursorPrevY, -3.25);
    view::blit_canvas();  // the next copy erases it
    EXPECT_FALSE(marked(500, 600));
}

TEST_F(CursorTest, JoinPickBoxIsFiveMillimetresEachWay) {
    editor::joinMode = 1;
    struct Case {
        double scale;
        int h;
    };
    // The half-width follows 5 × scale in pixels: 5 × 0.61 = 3.05 gives 3 and 5 × 2 = 10; each
    // case checks the last marked pixel and the unmarked one beyond it, leftward and upward.
    for (Case c : {Case{0.61, 3}, Case{2, 10}}) {
        SCOPED_TRACE(c.scale);
        view::viewScale = c.scale;
        // Copying the canvas back erases the previous case's box before the next draw.
        view::blit_canvas();
        view::draw_cursor();
        EXPECT_TRUE(marked(500 - c.h, 400));
        EXPECT_FALSE(marked(500 - c.h - 1, 400));
        EXPECT_TRUE(marked(500, 400 - c.h));
        EXPECT_FALSE(marked(500, 400 - c.h - 1));
        EXPECT_FALSE(marked(500, 600));  // no crosshair
    }
}

TEST_F(CursorTest, NoCursorWhileASegmentIsHighlightedOrAPointDragged) {
    struct Case {
        double hover;
        int spline;
    };
    // One case sets only a hovered segment length and the other only a spline mode; neither may
    // change any canvas pixel.
    for (Case c : {Case{12.0, 0}, Case{0, 11}}) {
        editor::hoverLength = c.hover;
        editor::splineMode = c.spline;
        // The previous position is zeroed so the checks show draw_cursor still records the mouse
        // position when it draws nothing.
        view::cursorPrevX = view::cursorPrevY = 0;
        view::draw_cursor();
        EXPECT_EQ(differing_pixels(handles::canvas, handles::canvasPixmap, 0, 0, 1700, 825), 0);
        EXPECT_DOUBLE_EQ(view::cursorPrevX, 12.5);
        EXPECT_DOUBLE_EQ(view::cursorPrevY, -3.25);
    }
}

}  // namespace
}  // namespace viewtest
