// Events as the program's handlers receive them, driven by real Qt events sent
// to the widgets behind the controls.
#include "platform/platform.h"
#include "platform/test_api.h"
#include "platform/qt_internal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

QWidget* widget(Control c) { return detail::rec(c)->inner; }

void send_mouse(Control c, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
                QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* w = widget(c);
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, mods);
    QApplication::sendEvent(w, &e);
}

void send_wheel(QWidget* w, int delta, Qt::KeyboardModifiers mods = Qt::NoModifier,
                Qt::MouseButtons held = Qt::NoButton) {
    QPointF at(20, 10);
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), held, mods, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

void send_key(QWidget* w, QEvent::Type type, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
              const QString& text = QString(), bool autoRepeat = false) {
    QKeyEvent e(type, key, mods, text, autoRepeat);
    QApplication::sendEvent(w, &e);
}

struct Mouse { int event, x, y, flags; };

class Events : public ::testing::Test {
protected:
    void SetUp() override {
        test::reset();
        main = create(Kind::Window, "main", 0, 0, 0, 800, 600, WS_POPUP);
        canvas = create(Kind::ChildWindow, "", main, 5, 35, 300, 200, WS_CHILD | WS_BORDER);
        on_mouse(canvas, [this](int e, int x, int y, int f) { mouse.push_back({e, x, y, f}); });
        on_event(Screen, [this](int m, int w, int l) { hook.push_back({m, w, l}); });
    }
    Control main = 0, canvas = 0;
    std::vector<Mouse> mouse;
    std::vector<std::vector<int>> hook;
};

TEST_F(Events, DoubleClickArrivesAsDownThenDoubleClickNeverASecondDown) {
    // The sequence Qt delivers for a double click (checked on X11: press,
    // release, double click, release).
    const QPoint p(40, 30);
    send_mouse(canvas, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, p);
    send_mouse(canvas, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, p);
    send_mouse(canvas, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, p);
    send_mouse(canvas, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, p);
    send_mouse(canvas, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, p);
    send_mouse(canvas, QEvent::MouseButtonDblClick, Qt::RightButton, Qt::RightButton, p);
    std::vector<int> got;
    for (auto& m : mouse) got.push_back(m.event);
    EXPECT_EQ(got, (std::vector<int>{513, 514, 515, 514, 516, 518}));
    ASSERT_FALSE(mouse.empty());
    EXPECT_EQ(mouse[0].x, 40);
    EXPECT_EQ(mouse[0].y, 30);
    EXPECT_EQ(mouse[0].flags, 8);  // the left button is held at its own press
    EXPECT_EQ(mouse[1].flags, 0);
}

TEST_F(Events, MovesArriveWithoutAButtonWithModifierFlags) {
    EXPECT_TRUE(widget(canvas)->hasMouseTracking());
    send_mouse(canvas, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {7, 9});
    send_mouse(canvas, QEvent::MouseMove, Qt::NoButton, Qt::RightButton | Qt::MiddleButton, {8, 9},
               Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(mouse.size(), 2u);
    EXPECT_EQ(mouse[0].event, WM_MOUSEMOVE);
    EXPECT_EQ(mouse[0].flags, 0);
    EXPECT_EQ(mouse[1].flags, 1 + 2 + 4 + 16 + 32);
}

TEST_F(Events, WheelFractionsAddUpToWholeNotchesForTheFocusedWindow) {
    set_focus(canvas);
    for (int i = 0; i < 5; ++i) send_wheel(widget(canvas), 40);  // a touchpad's small steps
    ASSERT_EQ(mouse.size(), 1u);
    EXPECT_EQ(mouse[0].event, WM_MOUSEWHEEL);
    EXPECT_EQ(mouse[0].flags, 120 * 65536);
    mouse.clear();
    send_wheel(widget(canvas), -200, Qt::ShiftModifier, Qt::LeftButton);  // 80 left over, 280 back
    ASSERT_EQ(mouse.size(), 1u);
    EXPECT_EQ(mouse[0].flags, -120 * 65536 + 1 + 8);
    EXPECT_LT(mouse[0].flags, 0);
    mouse.clear();
    send_wheel(widget(canvas), 240);  // a fast turn: two notches
    EXPECT_EQ(mouse.size(), 2u);
}

TEST_F(Events, WheelGoesToTheFocusNotToTheWindowUnderThePointer) {
    Control button = create(Kind::PushButton, "B", main, 400, 10, 60, 30);
    Control bar = create(Kind::ScrollBar, "", main, 400, 60, 160, 20);
    set_scroll_range(bar, 1, 80);
    set_scroll_pos(bar, 40);
    set_focus(canvas);
    send_wheel(widget(button), 120);  // the pointer is over the button
    EXPECT_EQ(mouse.size(), 1u);
    set_focus(button);
    send_wheel(widget(canvas), 120);
    send_wheel(widget(bar), 120);
    EXPECT_EQ(mouse.size(), 1u);      // the drawing area hears nothing
    EXPECT_EQ(scroll_pos(bar), 40);   // nor does the bar under the pointer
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
    QWidget* fw = widget(field);
    send_key(fw, QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
    EXPECT_EQ(changes, std::vector<Control>{field});
    EXPECT_EQ(get_text(field), "51");  // text set from code leaves the caret at its start

    changes.clear();
    auto* cb = static_cast<QComboBox*>(widget(combo));
    send_key(cb->lineEdit(), QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    emit cb->activated(1);  // what the drop-down list emits when an item is picked
    EXPECT_EQ(changes, (std::vector<Control>{combo, combo}));

    QWidget* cw = widget(check);
    QPoint mid = cw->rect().center();
    send_mouse(check, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, mid);
    send_mouse(check, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, mid);
    EXPECT_EQ(clicks, std::vector<Control>{check});
    EXPECT_TRUE(is_checked(check));

    set_scroll_pos(bar, 40);
    static_cast<QScrollBar*>(widget(bar))->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(scrolls, std::vector<int>{41});
}

TEST_F(Controls, ComboItemsKeepTheirOrderAndSelectNothing) {
    EXPECT_EQ(items(combo), (std::vector<std::string>{"low", "medium", "high"}));
    EXPECT_EQ(get_text(combo), "");
    EXPECT_EQ(static_cast<QComboBox*>(widget(combo))->currentIndex(), -1);
    test::choose_item(combo, "high");
    EXPECT_EQ(get_text(combo), "high");
    EXPECT_EQ(changes, std::vector<Control>{combo});
}

TEST_F(Controls, RadioButtonsAreAutomaticButSetIndependently) {
    test::click(radio1);
    test::click(radio2);
    EXPECT_FALSE(is_checked(radio1));
    EXPECT_TRUE(is_checked(radio2));
    set_check(radio1, true);  // from code: the other keeps its state
    EXPECT_TRUE(is_checked(radio2));
    set_check(radio2, false);
    EXPECT_FALSE(is_checked(radio2));
    EXPECT_EQ(clicks, (std::vector<Control>{radio1, radio2}));
}

TEST_F(Controls, DigitsFieldRefusesTypedKeysOtherThanDigits) {
    QWidget* dw = widget(digits);
    const std::pair<int, const char*> keys[] = {
        {Qt::Key_1, "1"}, {Qt::Key_Period, "."}, {Qt::Key_A, "a"}, {Qt::Key_2, "2"}, {Qt::Key_Minus, "-"}};
    for (auto [key, text] : keys) send_key(dw, QEvent::KeyPress, key, Qt::NoModifier, text);
    EXPECT_EQ(get_text(digits), "12");
    send_key(dw, QEvent::KeyPress, Qt::Key_Backspace);  // editing keys still work
    EXPECT_EQ(get_text(digits), "1");
    EXPECT_EQ(hook.size(), 6u);  // the hook hears every key, refused or not
}

TEST_F(Controls, KeyHookSeesEachKeyDownOnceWhicheverWindowHasTheFocus) {
    Control other = create(Kind::Window, "calc", main, 100, 100, 200, 200, WS_BORDER);
    Control button = create(Kind::PushButton, "ANALYZE", other, 10, 10, 80, 30);
    struct Case { int key; Qt::KeyboardModifiers mods; int vk; };
    const Case cases[] = {
        {Qt::Key_Delete, Qt::NoModifier, VK_DELETE},
        {Qt::Key_F5, Qt::NoModifier, 116},
        {Qt::Key_Return, Qt::NoModifier, VK_RETURN},
        {Qt::Key_Enter, Qt::KeypadModifier, VK_RETURN},
        {Qt::Key_PageUp, Qt::NoModifier, VK_PRIOR},
        {Qt::Key_Escape, Qt::NoModifier, VK_ESCAPE},
        {Qt::Key_A, Qt::ControlModifier, 'A'},
        {Qt::Key_Left, Qt::ShiftModifier, VK_LEFT},
        {Qt::Key_5, Qt::KeypadModifier, VK_NUMPAD0 + 5},
        {Qt::Key_Plus, Qt::KeypadModifier, VK_ADD},
        {Qt::Key_Plus, Qt::ShiftModifier, VK_OEM_PLUS},
        {Qt::Key_Minus, Qt::NoModifier, VK_OEM_MINUS},
    };
    auto* cb = static_cast<QComboBox*>(widget(combo));
    QWidget* targets[] = {widget(field), widget(canvas), widget(button), widget(main),
                          cb->lineEdit(), cb->view()};
    for (QWidget* w : targets)
        for (const auto& c : cases) {
            hook.clear();
            send_key(w, QEvent::KeyPress, c.key, c.mods);
            ASSERT_EQ(hook.size(), 1u) << c.key;
            EXPECT_EQ(hook[0][0], WM_KEYDOWN);
            EXPECT_EQ(hook[0][1], c.vk) << c.key;
        }
}

TEST_F(Controls, HookRunsBeforeTheFieldTakesTheKey) {
    set_text(field, "123");
    std::string atHook;
    on_event(Screen, [&](int, int vk, int) {
        if (vk == VK_DELETE) atHook = get_text(field);
    });
    send_key(widget(field), QEvent::KeyPress, Qt::Key_Delete);
    EXPECT_EQ(atHook, "123");
    EXPECT_EQ(get_text(field), "23");  // and the field still deletes
}

TEST_F(Controls, KeysInQtsOwnWindowsAreNoShortcuts) {
    // A message box lies over the program's windows but is none of them.
    QMessageBox box(QMessageBox::Information, "Info message", "text", QMessageBox::Ok, widget(main));
    send_key(&box, QEvent::KeyPress, Qt::Key_Delete);
    EXPECT_TRUE(hook.empty());
}

TEST_F(Controls, SystemKeysNeverReachTheHookAndRepeatsDo) {
    QWidget* fw = widget(field);
    send_key(fw, QEvent::KeyPress, Qt::Key_A, Qt::AltModifier);
    send_key(fw, QEvent::KeyPress, Qt::Key_F10);
    send_key(fw, QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_TRUE(hook.empty());
    for (int i = 0; i < 3; ++i) send_key(fw, QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, {}, i > 0);
    ASSERT_EQ(hook.size(), 3u);
    EXPECT_EQ(hook[0][2] & (1 << 30), 0);
    EXPECT_NE(hook[2][2] & (1 << 30), 0);  // held down: the repeat bit
}

TEST_F(Controls, KeyUpOncePerReleaseWithTheModifiers) {
    std::vector<std::pair<int, int>> ups;
    on_key_up(field, [&](int key, int shift) { ups.push_back({key, shift}); });
    on_key_up(combo, [&](int key, int shift) { ups.push_back({key + 1000, shift}); });
    QWidget* fw = widget(field);
    send_key(fw, QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, {}, true);  // auto-repeat
    send_key(fw, QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, {}, true);
    send_key(fw, QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    send_key(fw, QEvent::KeyRelease, Qt::Key_Enter, Qt::KeypadModifier | Qt::ShiftModifier);
    send_key(static_cast<QComboBox*>(widget(combo))->lineEdit(), QEvent::KeyRelease, Qt::Key_Return);
    EXPECT_EQ(ups, (std::vector<std::pair<int, int>>{{VK_RIGHT, 0}, {VK_RETURN, 1}, {1000 + VK_RETURN, 0}}));
}

TEST_F(Controls, KeyStateFollowsPressAndRelease) {
    QWidget* fw = widget(field);
    EXPECT_FALSE(key_down(VK_END));
    send_key(fw, QEvent::KeyPress, Qt::Key_End);
    EXPECT_TRUE(key_down(VK_END));
    send_key(fw, QEvent::KeyRelease, Qt::Key_End, Qt::NoModifier, {}, true);
    EXPECT_TRUE(key_down(VK_END));  // still held
    send_key(fw, QEvent::KeyRelease, Qt::Key_End);
    EXPECT_FALSE(key_down(VK_END));
}

TEST_F(Events, PaintHandlerRunsOnRepaintAndWhenTheWindowAppears) {
    int paints = 0;
    on_paint(canvas, [&](int x1, int y1, int x2, int y2) {
        ++paints;
        EXPECT_EQ(x2 - x1, 298);
        EXPECT_EQ(y2 - y1, 198);
        set_pen_color(canvas, rgb(0, 0, 255));
        draw_rectangle(canvas, true, 0, 0, 10, 10);
    });
    repaint(canvas);
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(get_pixel(canvas, 5, 5), rgb(0, 0, 255));
    open_window(main, 0);
    open_window(canvas, 0);
    do_events();
    EXPECT_EQ(paints, 2);
    do_events();
    EXPECT_EQ(paints, 2);  // showing once paints once
    close_window(canvas);
    EXPECT_FALSE(is_visible(canvas));
}

}  // namespace
