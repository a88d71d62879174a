// The scripted mode that every other test stands on: boxes, dialogs, timers,
// the clock, the screen and reset.
#include "platform/platform.h"
#include "platform/test_api.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

using namespace platform;

namespace {

// Each test starts from `test::reset()`. The last test shows that this clears controls, timers,
// hooks, queued answers and files, held keys, the screen size and the box record, and that no
// control id is handed out twice.
class Scripted : public ::testing::Test {
protected:
    void SetUp() override { test::reset(); }
};

TEST_F(Scripted, MessageBoxesAnswerFromTheQueueAndRecordWhatTheyShowed) {
    test::queue_answer(IDYES);
    // The queued IDYES is used by this first box. The next box finds the queue empty, and style 0
    // then gives IDOK.
    EXPECT_EQ(message_box("Clear the drawing ?", "ATTENTION", 36), IDYES);
    EXPECT_EQ(message_box("Saved", "Info message", 0), IDOK);
    // Each box is recorded in the order shown, with its text, title and style, whether its answer
    // came from the queue or from the default.
    ASSERT_EQ(test::boxes().size(), 2u);
    EXPECT_EQ(test::boxes()[0].text, "Clear the drawing ?");
    EXPECT_EQ(test::boxes()[0].title, "ATTENTION");
    EXPECT_EQ(test::boxes()[0].style, 36);
    test::clear_boxes();
    EXPECT_TRUE(test::boxes().empty());
}

TEST_F(Scripted, MessageBoxesWithNothingQueuedGiveTheSafeAnswer) {
    struct Case { int style; int answer; };
    // With the queue empty, the style alone picks the answer. In this table, styles 0, 1 and
    // 0x2010 give IDOK, while 4, 36, 3 and 0x2034 give IDNO.
    const Case cases[] = {
        {0, IDOK}, {0x2010, IDOK}, {1, IDOK}, {4, IDNO}, {36, IDNO}, {3, IDNO}, {0x2034, IDNO},
    };
    // Streaming the style names the failing case in the test output.
    for (const auto& c : cases) EXPECT_EQ(message_box("t", "x", c.style), c.answer) << c.style;
}

TEST_F(Scripted, BoxHookSeesTheBoxBeforeItIsAnswered) {
    std::string seen;
    // The hook runs before the box takes its answer from the queue. That is why an answer queued
    // inside the hook is the one returned.
    test::on_box([&](const test::Box& b) {
        seen = b.title;
        test::queue_answer(IDCANCEL);  // a hook may answer the box it sees
    });
    EXPECT_EQ(message_box("?", "CAUTION", 1), IDCANCEL);
    EXPECT_EQ(seen, "CAUTION");
}

TEST_F(Scripted, FileDialogsAnswerFromTheQueueOrCancel) {
    test::queue_file("/tmp/part.dxf");
    FileFilters filters{{"DXF File", "*.dxf"}};
    EXPECT_EQ(open_file_dialog(0, "Open DXF", "", filters), "/tmp/part.dxf");
    // Nothing is left in the queue after the open dialog, so the save dialog returns an empty
    // path, which stands for cancel.
    EXPECT_EQ(save_file_dialog(0, "Save NC", "cut.nc", {{"NC File", "*.nc"}}), "");
    // Both dialogs are recorded, each with its save flag, filters, title and initial name.
    ASSERT_EQ(test::dialogs().size(), 2u);
    EXPECT_FALSE(test::dialogs()[0].save);
    EXPECT_EQ(test::dialogs()[0].filters, filters);
    EXPECT_TRUE(test::dialogs()[1].save);
    EXPECT_EQ(test::dialogs()[1].title, "Save NC");
    EXPECT_EQ(test::dialogs()[1].initial_name, "cut.nc");
}

TEST_F(Scripted, TimersTickOnlyWhenTheTestSaysSo) {
    Control w = create(Kind::Window, "w", 0, 0, 0, 100, 100);
    std::vector<int> ticks;
    on_timer(w, [&](int id) {
        ticks.push_back(id);
        stop_timer(w, id);  // a one-shot, as every timer of the program
    });
    // `fire_timer` reports whether a running timer was found. It runs the handler only in that
    // case.
    EXPECT_FALSE(test::fire_timer(w, 1));  // not started
    start_timer(w, 1, 1);
    // A real wait plus an event pass would deliver a 1 ms tick under a real clock. Here it must
    // leave `ticks` empty.
    QThread::msleep(20);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ticks.empty());            // no real clock in scripted mode
    EXPECT_TRUE(timer_running(w, 1));
    // The handler stops the timer during this call. The next `fire_timer` therefore finds nothing
    // running and returns false.
    EXPECT_TRUE(test::fire_timer(w, 1));
    EXPECT_EQ(ticks, std::vector<int>{1});
    EXPECT_FALSE(timer_running(w, 1));
    EXPECT_FALSE(test::fire_timer(w, 1));
    stop_timer(w, 7);                      // stopping a timer that never ran does nothing
    // Timers of different windows are apart.
    Control g = create(Kind::GroupBox, "g", w, 0, 0, 50, 50);
    // Timers are keyed by control and id, so id 1 on `g` is separate from id 1 on `w`.
    start_timer(g, 1, 900);
    EXPECT_FALSE(timer_running(w, 1));
    EXPECT_TRUE(timer_running(g, 1));
    // The interval is the one of the latest start; a stopped timer has none.
    EXPECT_EQ(test::timer_interval(g, 1), 900);
    EXPECT_EQ(test::timer_interval(w, 1), 0);
    start_timer(g, 1, 100);
    EXPECT_EQ(test::timer_interval(g, 1), 100);
    stop_timer(g, 1);
    EXPECT_EQ(test::timer_interval(g, 1), 0);
}

TEST_F(Scripted, TheClockMovesOnlyBySleepAndAdvance) {
    long long t0 = clock_ms();
    DateTime d0 = now();
    sleep_ms(250);
    test::advance_clock(1000);
    // `sleep_ms` and `advance_clock` both move the scripted clock: 250 + 1000 = 1250 ms. `now()`
    // follows the same clock.
    EXPECT_EQ(clock_ms() - t0, 1250);
    DateTime d1 = now();
    EXPECT_EQ(d1.year, d0.year);
    EXPECT_EQ((d1.minute * 60 + d1.second) - (d0.minute * 60 + d0.second), 1);
}

TEST_F(Scripted, ScreenSizeIsSettable) {
    int w, h;
    screen_size(w, h);
    // 1920 by 1080 is the size in place until `set_screen_size` changes it.
    EXPECT_EQ(w, 1920);
    EXPECT_EQ(h, 1080);
    test::set_screen_size(1280, 1024);
    screen_size(w, h);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 1024);
}

TEST_F(Scripted, KeysAndModifiersAreSettable) {
    std::vector<int> keys;
    std::vector<int> masks;
    on_event(Screen, [&](int m, int vk, int) {
        EXPECT_EQ(m, WM_KEYDOWN);
        keys.push_back(vk);
        masks.push_back(modifier_mask());
    });
    // `set_key_down` only marks the key as held; it raises no event for the hook.
    test::set_key_down(VK_END, true);
    EXPECT_TRUE(key_down(VK_END));
    // The modifier passed with a key is what `modifier_mask()` reports while the hook runs.
    // VK_DELETE, sent without one, records 0, so the mask does not carry over from key to key.
    test::key_down(VK_LEFT, MOD_CTRL);
    test::key_down('A', MOD_ALT);   // a system key: the hook never hears it
    test::key_down(121);            // F10 likewise
    test::key_down(VK_DELETE);
    EXPECT_EQ(keys, (std::vector<int>{VK_LEFT, VK_DELETE}));
    EXPECT_EQ(masks, (std::vector<int>{MOD_CTRL, 0}));
    // `set_modifiers` sets the mask directly, outside any key event.
    test::set_modifiers(MOD_SHIFT);
    EXPECT_EQ(modifier_mask(), MOD_SHIFT);
}

TEST_F(Scripted, OperatorActionsReachTheirHandlers) {
    Control w = create(Kind::Window, "w", 0, 0, 0, 300, 300);
    Control field = create(Kind::DigitsField, "", w, 0, 0, 50, 20);
    Control bar = create(Kind::ScrollBar, "", w, 0, 30, 100, 20);
    Control check = create(Kind::CheckBox, "c", w, 0, 60, 100, 20);
    set_scroll_range(bar, 1, 80);
    int changes = 0, clicks = 0;
    std::vector<int> scrolled;
    on_change(field, [&] { ++changes; });
    on_click(check, [&] { ++clicks; });
    register_scroll(bar, [&](Control, int, const std::vector<int>& v) { scrolled = v; });
    // A digits field drops non-digits, so "2a5" becomes "25". It reports one change for the whole
    // typed text.
    test::type_text(field, "2a5");
    EXPECT_EQ(get_text(field), "25");
    EXPECT_EQ(changes, 1);
    // 500 is clamped to the range's top, 80, before the scroll handler sees it.
    test::scroll(bar, 500);  // kept within the range
    EXPECT_EQ(scrolled, std::vector<int>{80});
    test::click(check);
    EXPECT_TRUE(is_checked(check));
    set_enabled(check, false);
    // The disabled box ignores the click, so `clicks` stays at 1.
    test::click(check);      // a disabled control does nothing
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(is_enabled(check));
}

TEST_F(Scripted, ShellOpenIsRecordedNotRun) {
    // The address is only appended to `opened_addresses()`.
    shell_open("https://example.invalid/help");
    EXPECT_EQ(test::opened_addresses(), std::vector<std::string>{"https://example.invalid/help"});
}

TEST_F(Scripted, ResetLeavesNothingBehind) {
    Control w = create(Kind::Window, "w", 0, 0, 0, 100, 100);
    int hooked = 0;
    on_event(Screen, [&](int, int, int) { ++hooked; });
    start_timer(w, 1, 100);
    test::queue_answer(IDYES);
    test::queue_file("x");
    test::set_screen_size(800, 600);
    test::set_key_down(VK_END, true);
    message_box("a", "b", 0);
    test::reset();
    EXPECT_FALSE(exists(w));
    EXPECT_FALSE(timer_running(w, 1));
    test::key_down(VK_DELETE);
    EXPECT_EQ(hooked, 0);
    // Style 4 answers IDNO here only because the queued IDYES was cleared by the reset.
    EXPECT_EQ(message_box("a", "b", 4), IDNO);
    EXPECT_EQ(open_file_dialog(0, "t", "", {}), "");
    EXPECT_FALSE(key_down(VK_END));
    int sw, sh;
    screen_size(sw, sh);
    EXPECT_EQ(sw, 1920);
    // The one recorded box is the one shown after the reset; the box shown before it was cleared.
    EXPECT_EQ(test::boxes().size(), 1u);
    // A new control never takes the id of a destroyed one.
    Control again = create(Kind::Window, "w", 0, 0, 0, 100, 100);
    EXPECT_NE(again, w);
}

}  // namespace
