// How controls look and where windows lie on the screen, read from what the
// screen shows.
#include "platform/platform.h"
#include "platform/test_api.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

class Look : public ::testing::Test {
protected:
    void SetUp() override {
        test::reset();
        main = create(Kind::Window, "main", 0, 0, 0, 1920, 1080, WS_POPUP);
    }
    Control main = 0;
};

TEST_F(Look, DroppedDownListsAreAsTallAsTheLayoutSays) {
    // The 25 curve angles would need far more than 120 pixels; three scale
    // modes far fewer than 80.
    Control angles = create(Kind::ComboBox, "", main, 1660, 938, 44, 120);
    Control modes = create(Kind::ComboBox, "", main, 1650, 982, 54, 80);
    for (int i = 0; i < 25; ++i) add_item(angles, std::to_string(i));
    for (const char* m : {"2D", "1D H", "1D V"}) add_item(modes, m);
    open_window(main, 0);
    struct Case { Control combo; int height; };
    for (Case c : {Case{angles, 120}, Case{modes, 80}}) {
        SCOPED_TRACE(c.height);
        EXPECT_EQ(test::dropped_list_height(c.combo), 0);
        test::send_key(c.combo, 115);  // F4 drops the list down
        EXPECT_EQ(test::dropped_list_height(c.combo), c.height);
        test::send_key(c.combo, VK_ESCAPE);
        EXPECT_EQ(test::dropped_list_height(c.combo), 0);
    }
}

TEST_F(Look, GroupCaptionSitsInTheFrameLine) {
    Control group = create(Kind::GroupBox, " GRID / SNAP ", main, 10, 10, 300, 120);
    set_background(group, rgb(170, 165, 255));
    open_window(main, 0);
    int w = 0, h = 0;
    std::vector<Colour> px = test::grab(group, w, h);
    ASSERT_EQ(w, 300);
    ASSERT_EQ(h, 120);
    auto at = [&](int x, int y) { return px[size_t(y) * size_t(w) + size_t(x)]; };
    const Colour ground = rgb(170, 165, 255);
    // The rows the caption's letters cover, and the row of the frame's top line
    // (read at the right, away from the caption).
    int textTop = -1, textBottom = -1, lineRow = -1;
    for (int y = 0; y < h / 2; ++y) {
        for (int x = 0; x < 60; ++x)
            if (red_of(at(x, y)) < 90 && green_of(at(x, y)) < 90) {  // dark letter pixels
                if (textTop < 0) textTop = y;
                textBottom = y;
            }
        if (lineRow < 0 && at(w - 40, y) != ground) lineRow = y;
    }
    ASSERT_GE(textTop, 0);
    ASSERT_GE(lineRow, 0);
    EXPECT_GT(lineRow, textTop);     // the line runs through the caption,
    EXPECT_LT(lineRow, textBottom);  // not above or below it
    EXPECT_LE(textTop, 4);           // and the caption starts at the top
    // Where the caption stands, the line is broken.
    bool broken = false;
    for (int x = 12; x < 40; ++x) broken = broken || at(x, lineRow) == ground;
    EXPECT_TRUE(broken);
    // Inside the frame the box shows its own colour.
    EXPECT_EQ(at(w / 2, h / 2), ground);
}

TEST_F(Look, MaximisedMainWindowFillsALargerScreenWithControlsInPlace) {
    Control canvas = create(Kind::ChildWindow, "", main, 5, 35, 1700, 825, WS_CHILD | WS_BORDER);
    Control button = create(Kind::PushButton, "EXIT", main, 1750, 1000, 160, 36);
    int clicks = 0;
    on_click(button, [&] { ++clicks; });
    struct Case { int sw, sh, w, h; };
    for (Case c : {Case{2560, 1440, 2560, 1440}, Case{1920, 1080, 1920, 1080},
                   Case{1920, 1000, 1920, 1080}}) {  // never smaller than it was made
        SCOPED_TRACE(c.sw);
        test::set_screen_size(c.sw, c.sh);
        open_window(main, 3);
        open_window(canvas, 0);
        do_events();
        int w = 0, h = 0;
        surface_size(main, w, h);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
        surface_size(canvas, w, h);
        EXPECT_EQ(w, 1698);
        EXPECT_EQ(h, 823);
        // The button still lies where it was made: a click there reaches it.
        const int before = clicks;
        test::send_mouse(main, WM_MOUSEMOVE, 1760, 1010);
        test::send_mouse(main, WM_LBUTTONDOWN, 1760, 1010);
        test::send_mouse(main, WM_LBUTTONUP, 1760, 1010);
        EXPECT_EQ(clicks, before + 1);
        int x, y;
        get_position(button, x, y, w, h);
        EXPECT_EQ(x, 1750);
        EXPECT_EQ(y, 1000);
        // The new part of the window shows the window's background.
        EXPECT_EQ(get_pixel(main, c.w - 10, c.h - 10), rgb(240, 240, 240));
    }
}

}  // namespace
