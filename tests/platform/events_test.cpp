// Events as the program's handlers receive them, driven by real Qt events that
// enter where the window system's events do and reach the real widgets through
// Qt's own routing.
#include "platform/platform.h"
#include "platform/test_api.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

struct Mouse { int event, x, y, flags; };

class Events : public ::testing::Test {
protected:
    void SetUp() override {
        test::reset();
        main = create(Kind::Window, "main", 0, 0, 0, 800, 600, WS_POPUP);
        canvas = create(Kind::ChildWindow, "", main, 5, 35, 300, 200, WS_CHILD | WS_BORDER);
        on_mouse(canvas, [this](int e, int x, int y, int f) { mouse.push_back({e, x, y, f}); });
        on_event(Screen, [this](int m, int w, int l) { hook.push_back({m, w, l}); });
        open_window(main, 0);
        open_window(canvas, 0);
        do_events();
    }
    std::vector<int> mouse_events() const {
        std::vector<int> got;
        for (auto& m : mouse) got.push_back(m.event);
        return got;
    }
    Control main = 0, canvas = 0;
    std::vector<Mouse> mouse;
    std::vector<std::vector<int>> hook;
};

TEST_F(Events, DoubleClickArrivesAsDownThenDoubleClickNeverASecondDown) {
    // The pointer moves there first; Qt makes the double click from the
    // second press that follows at once.
    test::send_mouse(canvas, WM_MOUSEMOVE, 40, 30);
    mouse.clear();
    for (int m : {513, 514, 515, 514, 516, 517, 518, 517}) test::send_mouse(canvas, m, 40, 30);
    EXPECT_EQ(mouse_events(), (std::vector<int>{513, 514, 515, 514, 516, 517, 518, 517}));
    ASSERT_FALSE(mouse.empty());
    EXPECT_EQ(mouse[0].x, 40);
    EXPECT_EQ(mouse[0].y, 30);
    EXPECT_EQ(mouse[0].flags, 8);  // the left button is held at its own press
    EXPECT_EQ(mouse[1].flags, 0);
    // Two presses far apart in time are two downs.
    mouse.clear();
    for (int m : {513, 514, 513, 514}) test::send_mouse(canvas, m, 40, 30);
    EXPECT_EQ(mouse_events(), (std::vector<int>{513, 514, 513, 514}));
}

TEST_F(Events, MovesArriveWithoutAButtonWithModifierFlags) {
    test::send_mouse(canvas, WM_MOUSEMOVE, 7, 9);
    ASSERT_EQ(mouse.size(), 1u);  // the drawing area tracks the mouse
    EXPECT_EQ(mouse[0].event, WM_MOUSEMOVE);
    EXPECT_EQ(mouse[0].x, 7);
    EXPECT_EQ(mouse[0].flags, 0);
    test::send_mouse(canvas, WM_RBUTTONDOWN, 7, 9);
    test::send_mouse(canvas, 519, 7, 9);  // middle button down
    test::send_mouse(canvas, WM_MOUSEMOVE, 9, 9, MOD_SHIFT | MOD_CTRL | MOD_ALT);
    ASSERT_EQ(mouse.size(), 4u);
    EXPECT_EQ(mouse[3].event, WM_MOUSEMOVE);
    EXPECT_EQ(mouse[3].flags, 1 + 2 + 4 + 16 + 32);
}

TEST_F(Events, MouseGoesToTheControlOnTop) {
    // A window lying over the drawing area takes the clicks at its place.
    Control popup = create(Kind::ChildWindow, "", canvas, 100, 50, 80, 60, WS_CHILD | WS_BORDER);
    std::vector<Mouse> onPopup;
    on_mouse(popup, [&](int e, int x, int y, int f) { onPopup.push_back({e, x, y, f}); });
    open_window(popup, 0);
    test::send_mouse(canvas, WM_MOUSEMOVE, 120, 70);
    ASSERT_EQ(onPopup.size(), 1u);
    onPopup.clear();
    test::send_mouse(canvas, WM_LBUTTONDOWN, 120, 70);
    test::send_mouse(canvas, WM_LBUTTONUP, 120, 70);
    EXPECT_TRUE(mouse.empty());
    ASSERT_EQ(onPopup.size(), 2u);
    EXPECT_EQ(onPopup[0].event, WM_LBUTTONDOWN);
    EXPECT_EQ(onPopup[0].x, 19);  // client pixels inside its one-pixel border
    EXPECT_EQ(onPopup[0].y, 19);
}

TEST_F(Events, WheelFractionsAddUpToWholeNotchesForTheFocusedWindow) {
    set_focus(canvas);
    for (int i = 0; i < 5; ++i) test::send_wheel(canvas, 20, 10, 40);  // a touchpad's small steps
    ASSERT_EQ(mouse.size(), 1u);
    EXPECT_EQ(mouse[0].event, WM_MOUSEWHEEL);
    EXPECT_EQ(mouse[0].flags, 120 * 65536);
    EXPECT_EQ(mouse[0].x, 20);
    mouse.clear();
    test::send_wheel(canvas, 20, 10, -200, MOD_SHIFT | 8);  // 80 left over, 280 back
    ASSERT_EQ(mouse.size(), 1u);
    EXPECT_EQ(mouse[0].flags, -120 * 65536 + 1 + 8);
    EXPECT_LT(mouse[0].flags, 0);
    mouse.clear();
    test::send_wheel(canvas, 20, 10, 240);  // a fast turn: two notches
    EXPECT_EQ(mouse.size(), 2u);
}

// Over the drawing area the wheel is the area's whatever has the focus;
// elsewhere it goes to the focused window, never to the control under it.
TEST_F(Events, WheelOverTheDrawingAreaIsItsOwnElsewhereItGoesToTheFocus) {
    Control button = create(Kind::PushButton, "B", main, 400, 10, 60, 30);
    Control bar = create(Kind::ScrollBar, "", main, 400, 60, 160, 20);
    set_scroll_range(bar, 1, 80);
    set_scroll_pos(bar, 40);
    set_focus(canvas);
    test::send_wheel(button, 30, 15, 120);  // the pointer is over the button
    ASSERT_EQ(mouse.size(), 1u);
    EXPECT_EQ(mouse[0].x, 400 + 30 - 6);    // where the pointer is, in the drawing area's pixels
    set_focus(button);
    test::send_wheel(canvas, 20, 10, 120);  // over the drawing area: it zooms
    ASSERT_EQ(mouse.size(), 2u);
    EXPECT_EQ(mouse[1].event, WM_MOUSEWHEEL);
    EXPECT_EQ(mouse[1].x, 20);
    EXPECT_EQ(mouse[1].flags, 120 * 65536);
    EXPECT_EQ(focus(), button);             // the focus stays where it was
    test::send_wheel(bar, 80, 10, 120);
    EXPECT_EQ(mouse.size(), 2u);      // the drawing area hears nothing
    EXPECT_EQ(scroll_pos(bar), 40);   // nor does the bar under the pointer
    // Fractions add up over the drawing area as well, with another control focused.
    for (int i = 0; i < 3; ++i) test::send_wheel(canvas, 20, 10, -40);
    ASSERT_EQ(mouse.size(), 3u);
    EXPECT_EQ(mouse[2].flags, -120 * 65536);
}

class Controls : public Events {
protected:
    void SetUp() override {
        Events::SetUp();
        group = create(Kind::GroupBox, " GRID ", main, 400, 100, 300, 200);
        field = create(Kind::EditField, "1", group, 10, 20, 80, 25);
        digits = create(Kind::DigitsField, "", group, 10, 50, 80, 25);
        combo = create(Kind::ComboBox, "", main, 400, 320, 80, 80);
        check = create(Kind::CheckBox, "Show", group, 10, 80, 80, 20);
        radio1 = create(Kind::RadioButton, "one", group, 10, 110, 80, 20);
        radio2 = create(Kind::RadioButton, "two", group, 10, 130, 80, 20);
        bar = create(Kind::ScrollBar, "SPEED", main, 400, 420, 160, 30);
        for (const char* item : {"low", "medium", "high"}) add_item(combo, item);
        set_scroll_range(bar, 1, 80);
        for (Control c : {field, digits, combo, check, radio1, radio2}) {
            on_change(c, [this, c] { changes.push_back(c); });
            on_click(c, [this, c] { clicks.push_back(c); });
        }
        register_scroll(bar, [this](Control c, int kind, const std::vector<int>& v) {
            EXPECT_EQ(c, bar);
            EXPECT_EQ(kind, Scroll);
            scrolls.push_back(v.at(0));
        });
    }
    // A left click near the left end of a control, where a check box or a
    // radio button has its mark.
    static void click_on(Control c) {
        int x, y, w, h;
        get_position(c, x, y, w, h);
        test::send_mouse(c, WM_MOUSEMOVE, 7, h / 2);
        test::send_mouse(c, WM_LBUTTONDOWN, 7, h / 2);
        test::send_mouse(c, WM_LBUTTONUP, 7, h / 2);
    }
    Control group = 0, field = 0, digits = 0, combo = 0, check = 0, radio1 = 0, radio2 = 0, bar = 0;
    std::vector<Control> changes, clicks;
    std::vector<int> scrolls;
};

TEST_F(Controls, SettingFromCodeFiresNoHandler) {
    set_text(field, "2100.000");
    set_text(digits, "2100.000");  // the program may write what the operator may not type
    set_text(combo, "medium");
    set_check(check, true);
    set_check(radio1, true);
    set_scroll_pos(bar, 40);
    set_scroll_range(bar, 50, 60);  // moves the thumb into the new range
    add_item(combo, "extra");
    set_text(check, "Hide");
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(scrolls.empty());
    EXPECT_EQ(get_text(digits), "2100.000");
    EXPECT_EQ(get_text(combo), "medium");
    EXPECT_TRUE(is_checked(check));
}

TEST_F(Controls, OperatorEditsFireTheirHandlers) {
    test::send_text(field, "5");
    EXPECT_EQ(changes, std::vector<Control>{field});
    EXPECT_EQ(get_text(field), "51");  // text set from code leaves the caret at its start

    changes.clear();
    test::send_text(combo, "x");
    EXPECT_EQ(changes, std::vector<Control>{combo});
    // F4 drops the list down on its first item; Down and Enter choose the next.
    test::send_key(combo, 115);
    EXPECT_GT(test::dropped_list_height(combo), 0);
    test::send_key(combo, VK_DOWN);
    test::send_key(combo, VK_RETURN);
    EXPECT_EQ(test::dropped_list_height(combo), 0);
    EXPECT_EQ(changes, (std::vector<Control>{combo, combo}));
    EXPECT_EQ(get_text(combo), "medium");

    click_on(check);
    EXPECT_EQ(clicks, std::vector<Control>{check});
    EXPECT_TRUE(is_checked(check));

    set_scroll_pos(bar, 40);
    test::send_mouse(bar, WM_LBUTTONDOWN, 157, 15);  // the arrow at the right end
    test::send_mouse(bar, WM_LBUTTONUP, 157, 15);
    EXPECT_EQ(scrolls, std::vector<int>{41});
}

TEST_F(Controls, AComboBoxLosingTheFocusTellsItsChangeHandler) {
    std::vector<int> notes;
    on_change(combo, [&] {
        notes.push_back(change_notification());
        (void)get_text(combo);
    });
    test::send_text(combo, "x");
    // Its own dropped-down list is part of the box.
    test::send_key(combo, 115);
    ASSERT_GT(test::dropped_list_height(combo), 0);
    test::send_key(combo, VK_ESCAPE);
    EXPECT_EQ(notes, std::vector<int>{CBN_EDITCHANGE});
    test::send_click(field);
    EXPECT_EQ(notes, (std::vector<int>{CBN_EDITCHANGE, CBN_KILLFOCUS}));
    EXPECT_EQ(focus(), field);
    // Focus that goes from another control, or from the box to the box, says nothing.
    set_focus(digits);
    set_focus(combo);
    set_focus(combo);
    EXPECT_EQ(notes.size(), 2u);
    // Nor does the box's end, with the focus in it.
    test::reset();
    EXPECT_EQ(notes.size(), 2u);
}

TEST_F(Controls, ComboItemsKeepTheirOrderAndSelectNothing) {
    EXPECT_EQ(items(combo), (std::vector<std::string>{"low", "medium", "high"}));
    EXPECT_EQ(get_text(combo), "");
    test::choose_item(combo, "high");
    EXPECT_EQ(get_text(combo), "high");
    EXPECT_EQ(changes, std::vector<Control>{combo});
}

TEST_F(Controls, RadioButtonsAreAutomaticButSetIndependently) {
    click_on(radio1);
    click_on(radio2);
    EXPECT_FALSE(is_checked(radio1));
    EXPECT_TRUE(is_checked(radio2));
    set_check(radio1, true);  // from code: the other keeps its state
    EXPECT_TRUE(is_checked(radio2));
    set_check(radio2, false);
    EXPECT_FALSE(is_checked(radio2));
    EXPECT_EQ(clicks, (std::vector<Control>{radio1, radio2}));
    set_enabled(check, false);
    click_on(check);  // a disabled control does nothing
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(Controls, DigitsFieldRefusesTypedKeysOtherThanDigits) {
    test::send_text(digits, "1.a2-");
    EXPECT_EQ(get_text(digits), "12");
    test::send_key(digits, VK_BACK);  // editing keys still work
    EXPECT_EQ(get_text(digits), "1");
    EXPECT_EQ(hook.size(), 6u);  // the hook hears every key, refused or not
}

TEST_F(Controls, KeyHookSeesEachKeyDownOnceWhicheverWindowHasTheFocus) {
    Control other = create(Kind::Window, "calc", main, 100, 100, 200, 200, WS_BORDER);
    Control button = create(Kind::PushButton, "ANALYZE", other, 10, 10, 80, 30);
    open_window(other, 0);
    struct Case { int vk, mods; bool closesList; };
    const Case cases[] = {
        {VK_DELETE, 0, false},
        {116, 0, false},                     // F5
        {VK_RETURN, 0, true},
        {VK_RETURN, test::KEYPAD, true},     // keypad Enter is 13 too
        {VK_PRIOR, 0, false},
        {VK_ESCAPE, 0, true},
        {'A', MOD_CTRL, false},
        {VK_LEFT, MOD_SHIFT, false},
        {VK_NUMPAD0 + 5, 0, false},
        {VK_ADD, 0, false},
        {VK_OEM_PLUS, MOD_SHIFT, false},
        {VK_OEM_MINUS, 0, false},
        {VK_END, 0, false},
    };
    for (Control target : {field, canvas, button, main, combo})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "control " << target << " key " << c.vk);
            hook.clear();
            test::send_key(target, c.vk, c.mods);
            ASSERT_EQ(hook.size(), 1u);
            EXPECT_EQ(hook[0][0], WM_KEYDOWN);
            EXPECT_EQ(hook[0][1], c.vk);
            EXPECT_EQ(hook[0][2], 1);
        }
    // In the dropped-down list, which holds the keyboard while it is open.
    for (const auto& c : cases) {
        if (c.closesList) continue;
        SCOPED_TRACE(c.vk);
        test::send_key(combo, 115);
        ASSERT_GT(test::dropped_list_height(combo), 0);
        hook.clear();
        test::send_key(combo, c.vk, c.mods);
        ASSERT_EQ(hook.size(), 1u);
        EXPECT_EQ(hook[0][1], c.vk);
        test::send_key(combo, VK_ESCAPE);
    }
}

TEST_F(Controls, HookRunsBeforeTheFieldTakesTheKey) {
    set_text(field, "123");
    std::string atHook;
    on_event(Screen, [&](int, int vk, int) {
        if (vk == VK_DELETE) atHook = get_text(field);
    });
    test::send_key(field, VK_DELETE);
    EXPECT_EQ(atHook, "123");
    EXPECT_EQ(get_text(field), "23");  // and the field still deletes
}

TEST_F(Controls, KeysInQtsOwnWindowsAreNoShortcuts) {
    // A message box lies over the program's windows but is none of them.
    test::send_key_to_foreign_window(main, VK_DELETE);
    EXPECT_TRUE(hook.empty());
}

TEST_F(Controls, SystemKeysNeverReachTheHookAndRepeatsDo) {
    test::send_key(field, 'A', MOD_ALT);
    test::send_key(field, 121);  // F10
    test::send_key(field, 18, MOD_ALT);
    EXPECT_TRUE(hook.empty());
    for (int i = 0; i < 3; ++i) test::send_key_press(field, VK_RIGHT, 0, i > 0);
    test::send_key_release(field, VK_RIGHT);
    ASSERT_EQ(hook.size(), 3u);
    EXPECT_EQ(hook[0][2] & (1 << 30), 0);
    EXPECT_NE(hook[2][2] & (1 << 30), 0);  // held down: the repeat bit
}

TEST_F(Controls, KeyUpOncePerReleaseWithTheModifiers) {
    std::vector<std::pair<int, int>> ups;
    on_key_up(field, [&](int key, int shift) { ups.push_back({key, shift}); });
    on_key_up(combo, [&](int key, int shift) { ups.push_back({key + 1000, shift}); });
    test::send_key_release(field, VK_RIGHT, 0, true);  // auto-repeat
    test::send_key_release(field, VK_RIGHT, 0, true);
    test::send_key_release(field, VK_RIGHT);
    test::send_key(field, VK_RETURN, test::KEYPAD | MOD_SHIFT);
    test::send_key(combo, VK_RETURN);
    EXPECT_EQ(ups, (std::vector<std::pair<int, int>>{{VK_RIGHT, 0}, {VK_RETURN, 1}, {1000 + VK_RETURN, 0}}));
}

TEST_F(Controls, KeyStateFollowsPressAndReleaseAndKeepsATap) {
    EXPECT_FALSE(key_down(VK_END));
    test::send_key_press(field, VK_END);
    EXPECT_TRUE(key_down(VK_END));
    test::send_key_release(field, VK_END, 0, true);
    EXPECT_TRUE(key_down(VK_END));  // still held
    test::send_key_release(field, VK_END);
    EXPECT_FALSE(key_down(VK_END));
    // A tap that is over before anyone asks counts once.
    test::send_key(canvas, VK_END);
    EXPECT_TRUE(key_down(VK_END));
    EXPECT_FALSE(key_down(VK_END));
    EXPECT_FALSE(key_down(VK_HOME));
}

TEST_F(Controls, ARepeatOfAHeldKeyIsNoNewPress) {
    test::send_key_press(canvas, VK_END);
    EXPECT_TRUE(key_down(VK_END));  // its press, asked for while it is held
    for (int i = 0; i < 3; ++i) test::send_key_press(canvas, VK_END, 0, true);
    EXPECT_TRUE(key_down(VK_END));  // still held
    test::send_key_press(canvas, VK_END, 0, true);
    test::send_key_release(canvas, VK_END);
    // Let go between two queries: its repeats leave no press behind.
    EXPECT_FALSE(key_down(VK_END));
    // A press still counts after forget_key_press only while the key is down.
    test::send_key_press(canvas, VK_END);
    forget_key_press(VK_END);
    EXPECT_TRUE(key_down(VK_END));
    test::send_key_release(canvas, VK_END);
    test::send_key(canvas, VK_END);
    forget_key_press(VK_END);
    EXPECT_FALSE(key_down(VK_END));
}

TEST_F(Controls, AKeyHeldAsABoxOpensIsNotLeftDownByItsLostRelease) {
    // End is down when a real box opens over the program; its release is sent
    // to the window under the box, where Qt drops it as it drops every key of
    // a blocked window. The box is then closed.
    test::send_key_press(canvas, VK_END);
    ASSERT_TRUE(key_down(VK_END));
    test::show_real_boxes(true);
    test::on_box([this](const test::Box&) {
        QTimer::singleShot(0, [this] {
            test::send_key_release(canvas, VK_END);
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
        });
    });
    message_box("text", "title", 0);
    EXPECT_FALSE(key_down(VK_END));
    // A press that was not yet asked for still counts once.
    test::on_box([](const test::Box&) {
        QTimer::singleShot(0, [] {
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
        });
    });
    test::send_key_press(canvas, VK_END);
    message_box("text", "title", 0);
    EXPECT_TRUE(key_down(VK_END));
    test::send_key_release(canvas, VK_END);
    EXPECT_FALSE(key_down(VK_END));
}

// The repeats of a key held as a box opens (the Return that chose a file,
// held on) answer nothing: the box stays open for the operator to read, and
// only a fresh press answers it. A held key is still known to be down.
TEST_F(Controls, AKeyHeldAsABoxOpensDoesNotAnswerIt) {
    test::show_real_boxes(true);
    const struct {
        int held;
        int pressed;  // then pressed afresh
        int answer;
    } cases[] = {{VK_RETURN, 'N', IDNO}, {'Y', 'N', IDNO}, {VK_ESCAPE, 'Y', IDYES}};
    for (const auto& c : cases) {
        SCOPED_TRACE("held " + std::to_string(c.held));
        bool openAfterRepeats = false, heldSeen = false;
        test::on_box([&](const test::Box&) {
            QTimer::singleShot(0, [&] {
                openAfterRepeats = test::send_key_to_open_box(c.held, true) && test::send_key_to_open_box(c.held, true);
                heldSeen = test::key_held(c.held);
                test::send_key_to_open_box(c.pressed);
            });
        });
        EXPECT_EQ(message_box("Replace the drawing?", "title", MB_YESNO), c.answer);
        EXPECT_TRUE(openAfterRepeats);
        EXPECT_TRUE(heldSeen) << "the repeats never reached the program";
    }
    // An OK box, held Return and then a fresh one.
    bool open = false;
    test::on_box([&](const test::Box&) {
        QTimer::singleShot(0, [&] {
            open = test::send_key_to_open_box(VK_RETURN, true);
            test::send_key_to_open_box(VK_RETURN);
        });
    });
    EXPECT_EQ(message_box("2 lines of the file were not loaded", "Info message", 0), IDOK);
    EXPECT_TRUE(open);
}

TEST_F(Events, PaintHandlerRunsOnRepaintAndWhenTheWindowAppears) {
    Control area = create(Kind::ChildWindow, "", main, 320, 35, 300, 200, WS_CHILD | WS_BORDER);
    int paints = 0;
    on_paint(area, [&](int x1, int y1, int x2, int y2) {
        ++paints;
        EXPECT_EQ(x2 - x1, 298);
        EXPECT_EQ(y2 - y1, 198);
        set_pen_color(area, rgb(0, 0, 255));
        draw_rectangle(area, true, 0, 0, 10, 10);
    });
    repaint(area);
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(get_pixel(area, 5, 5), rgb(0, 0, 255));
    open_window(area, 0);
    do_events();
    EXPECT_EQ(paints, 2);
    do_events();
    EXPECT_EQ(paints, 2);  // showing once paints once
    close_window(area);
    EXPECT_FALSE(is_visible(area));
}

}  // namespace
