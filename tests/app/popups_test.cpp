// The splash and key-help pop-ups in the started program: who opens and
// closes them, the flag that holds the drawing area's mouse, what part of
// each picture shows, and the picture coming back after it was painted over.
#include "app/popups.h"
#include "editor/editor_state.h"
#include "model/drawing.h"
#include "view/view_state.h"
#include "windows/handles.h"
#include "platform/test_api.h"
#include "resources/store.h"
#include "resources/xpm.h"
#include "shown_program.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {
using namespace handles;
namespace pt = platform::test;

class Popups : public apptest::ShownProgram {
protected:
    static void move_over(Control popup) { pt::send_mouse(popup, platform::WM_MOUSEMOVE, 20, 20); }
    static void press(Control button) {
        pt::send_mouse(button, platform::WM_LBUTTONDOWN, 10, 10);
        pt::send_mouse(button, platform::WM_LBUTTONUP, 10, 10);
    }
    // The pop-up's client area shows the top-left of its pixmap, pixel for pixel.
    static void expect_picture(Control popup, Control pixmap, int cw, int ch) {
        int w = 0, h = 0;
        platform::surface_size(popup, w, h);
        ASSERT_EQ(w, cw);
        ASSERT_EQ(h, ch);
        int differing = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                differing += platform::get_pixel(popup, x, y) != platform::get_pixel(pixmap, x, y);
        EXPECT_EQ(differing, 0);
    }
    static void paint_over(Control popup) {
        platform::set_pen_mix_mode(popup, platform::R2_COPYPEN);
        platform::set_pen_color(popup, platform::rgb(1, 2, 3));
        platform::draw_rectangle(popup, true, 0, 0, 2000, 2000);
    }
};

TEST_F(Popups, UntilAPopupIsClosedTheDrawingAreaIgnoresTheMouse) {
    pt::click(lineButton);
    ASSERT_EQ(editor::lineMode, 1);
    const double scale = view::viewScale;
    // Before the splash is even shown.
    pt::mouse(canvas, platform::WM_MOUSEMOVE, 300, 300);
    pt::mouse(canvas, platform::WM_LBUTTONDOWN, 300, 300);
    pt::mouse(canvas, platform::WM_MOUSEWHEEL, 300, 300, 120 * 65536);
    EXPECT_EQ(editor::lineMode, 1);
    EXPECT_EQ(view::viewScale, scale);
    // The buttons work meanwhile; the splash closed, a click after the
    // pointer's move over the drawing area counts.
    pt::fire_timer(splashPopup, 1);
    move_over(splashPopup);
    pt::mouse(canvas, platform::WM_MOUSEMOVE, 300, 300);
    pt::mouse(canvas, platform::WM_LBUTTONDOWN, 300, 300);
    EXPECT_EQ(editor::lineMode, 2);
}

TEST_F(Popups, TheClickThatClosesAPopupIsNotTheArmedToolsPoint) {
    struct Case {
        const char* name;
        Control* button;  // opens it, 0: the splash timer
        Control* popup;
    };
    const Case cases[] = {{"splash", nullptr, &splashPopup}, {"key help", &helpButton, &keyHelpPopup}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.button) press(*c.button);
        else pt::fire_timer(splashPopup, 1);
        pt::send_click(lineButton);
        ASSERT_EQ(editor::lineMode, 1);
        ASSERT_TRUE(platform::is_visible(*c.popup));
        const std::string prompt = view::promptText;
        // The pointer comes onto the picture and clicks there at once: the
        // move closes it, and the press at the same spot lands on the
        // drawing area under it.
        pt::send_mouse(*c.popup, platform::WM_MOUSEMOVE, 100, 100);
        ASSERT_FALSE(platform::is_visible(*c.popup));
        pt::send_mouse(*c.popup, platform::WM_LBUTTONDOWN, 100, 100);
        pt::send_mouse(*c.popup, platform::WM_LBUTTONUP, 100, 100);
        EXPECT_EQ(editor::lineMode, 1);
        EXPECT_EQ(view::promptText, prompt);
        // Once the pointer moves over the drawing area, clicks are the tool's.
        pt::send_mouse(canvas, platform::WM_MOUSEMOVE, 300, 300);
        pt::send_mouse(canvas, platform::WM_LBUTTONDOWN, 300, 300);
        pt::send_mouse(canvas, platform::WM_LBUTTONUP, 300, 300);
        EXPECT_EQ(editor::lineMode, 2);
        // Ended by the right button, ready for the next case.
        pt::send_mouse(canvas, platform::WM_RBUTTONDOWN, 300, 300);
        pt::send_mouse(canvas, platform::WM_RBUTTONUP, 300, 300);
        ASSERT_EQ(editor::lineMode, 0);
    }
}

TEST_F(Popups, EachShowsTheTopLeftOfItsPictureInsideItsBorder) {
    pt::fire_timer(splashPopup, 1);
    expect_picture(splashPopup, splashPixmap, 739, 330);
    press(helpButton);
    EXPECT_TRUE(platform::is_visible(keyHelpPopup));
    expect_picture(keyHelpPopup, keyHelpPixmap, 934, 798);
    int w = 0, h = 0;
    platform::surface_size(splashPixmap, w, h);
    EXPECT_EQ(std::to_string(w) + "x" + std::to_string(h), "741x334");
    platform::surface_size(keyHelpPixmap, w, h);
    EXPECT_EQ(std::to_string(w) + "x" + std::to_string(h), "938x802");
}

// Each pop-up's pixmap takes its picture from the store when the pop-up first
// opens; before that it holds nothing but its black ground.
TEST_F(Popups, APopupsPictureGoesIntoItsPixmapWhenItFirstOpens) {
    for (auto [pixmap, place, open] : {std::tuple{splashPixmap, 82, aboutButton},
                                       std::tuple{keyHelpPixmap, 83, helpButton}}) {
        SCOPED_TRACE(place);
        resources::XpmPixels stored;
        ASSERT_EQ(resources::parseXpm(resources::builtin_image(place), stored), resources::xpmAccepted);
        const std::vector<platform::Colour> picture = resources::xpm_colours(stored);
        auto differing = [&, pixmap = pixmap] {
            int n = 0;
            for (int y = 0; y < stored.height; ++y)
                for (int x = 0; x < stored.width; ++x)
                    n += platform::get_pixel(pixmap, x, y) != picture[size_t(y) * stored.width + x];
            return n;
        };
        EXPECT_EQ(platform::get_pixel(pixmap, 100, 100), platform::rgb(0, 0, 0));
        EXPECT_GT(differing(), 0);
        press(open);
        EXPECT_EQ(differing(), 0);
    }
}

TEST_F(Popups, APaintedOverPictureComesBackAtTheNextRepaint) {
    for (auto [popup, pixmap, w, h, open] :
         {std::tuple{splashPopup, splashPixmap, 739, 330, aboutButton},
          std::tuple{keyHelpPopup, keyHelpPixmap, 934, 798, helpButton}}) {
        SCOPED_TRACE(popup);
        pt::click(open);
        paint_over(popup);
        ASSERT_EQ(platform::get_pixel(popup, 5, 5), platform::rgb(1, 2, 3));
        platform::repaint(popup);
        expect_picture(popup, pixmap, w, h);
    }
}

TEST_F(Popups, TheSplashTimerOpensItOnceWithoutTouchingTheFlag) {
    EXPECT_TRUE(platform::timer_running(splashPopup, 1));
    // HELP opened and closed before the splash: the splash then holds nothing.
    press(helpButton);
    EXPECT_EQ(editor::popupOpen, 1);
    move_over(keyHelpPopup);
    EXPECT_FALSE(platform::is_visible(keyHelpPopup));
    EXPECT_EQ(editor::popupOpen, 0);
    ASSERT_TRUE(pt::fire_timer(splashPopup, 1));
    EXPECT_TRUE(platform::is_visible(splashPopup));
    EXPECT_EQ(editor::popupOpen, 0);
    EXPECT_FALSE(pt::fire_timer(splashPopup, 1)) << "the timer is stopped at its tick";
}

TEST_F(Popups, AMoveOverOneClosesOnlyThatOneAndFreesTheDrawingArea) {
    pt::fire_timer(splashPopup, 1);
    press(helpButton);
    ASSERT_TRUE(platform::is_visible(splashPopup));
    ASSERT_TRUE(platform::is_visible(keyHelpPopup));
    // Presses and the wheel leave it up.
    pt::mouse(keyHelpPopup, platform::WM_LBUTTONDOWN, 30, 30);
    pt::mouse(keyHelpPopup, platform::WM_LBUTTONUP, 30, 30);
    pt::mouse(keyHelpPopup, platform::WM_MOUSEWHEEL, 30, 30, 120 * 65536);
    EXPECT_TRUE(platform::is_visible(keyHelpPopup));
    EXPECT_EQ(editor::popupOpen, 1);
    pt::mouse(keyHelpPopup, platform::WM_MOUSEMOVE, 31, 30);
    EXPECT_FALSE(platform::is_visible(keyHelpPopup));
    EXPECT_TRUE(platform::is_visible(splashPopup));
    EXPECT_EQ(editor::popupOpen, 0);
}

TEST_F(Popups, TheAboutButtonOnAShownSplashCopiesItAgainAndHoldsTheMouse) {
    pt::fire_timer(splashPopup, 1);
    move_over(splashPopup);
    pt::click(aboutButton);
    ASSERT_EQ(editor::popupOpen, 1);
    editor::popupOpen = 0;
    paint_over(splashPopup);
    pt::click(aboutButton);
    EXPECT_TRUE(platform::is_visible(splashPopup));
    EXPECT_EQ(editor::popupOpen, 1);
    expect_picture(splashPopup, splashPixmap, 739, 330);
}

TEST_F(Popups, EachClosesAndOpensAgainAnyNumberOfTimes) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        for (auto [popup, open] : {std::pair{splashPopup, aboutButton}, std::pair{keyHelpPopup, helpButton}}) {
            press(open);
            EXPECT_TRUE(platform::is_visible(popup));
            EXPECT_EQ(editor::popupOpen, 1);
            move_over(popup);
            EXPECT_FALSE(platform::is_visible(popup));
            EXPECT_EQ(editor::popupOpen, 0);
        }
    }
}

}  // namespace
