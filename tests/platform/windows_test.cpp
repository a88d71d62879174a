// Windows and controls over Qt widgets: styles, places, the close path,
// picture buttons, labels and fonts.
#include "platform/platform.h"
#include "platform/test_api.h"
#include "platform/qt_internal.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace platform;

namespace {

QWidget* outer(Control c) { return detail::rec(c)->outer; }
QWidget* inner(Control c) { return detail::rec(c)->inner; }

class Windows : public ::testing::Test {
protected:
    void SetUp() override {
        test::reset();
        main = create(Kind::Window, "KELVor", 0, 0, 0, 1920, 1080, WS_POPUP);
        canvas = create(Kind::ChildWindow, "", main, 5, 35, 1700, 825, WS_CHILD | WS_BORDER);
    }
    Control main = 0, canvas = 0;
};

TEST_F(Windows, StylesMapOntoFramesAsWindowsDrawsThem) {
    struct Case {
        Kind kind; long style; bool topLevel, frameless, closeBox; int clientW;
    };
    const Case cases[] = {
        {Kind::Window, WS_POPUP, true, true, false, 400},                         // the main window
        {Kind::Window, 0, true, false, true, 400},                                // toolkit default
        {Kind::Window, WS_BORDER, true, false, false, 400},                       // dialogs: title, no box
        {Kind::Window, WS_CHILD | WS_POPUP | WS_BORDER, true, true, false, 398},  // owned pop-up, thin border
        {Kind::Window, WS_POPUP | WS_CAPTION | WS_SYSMENU, true, false, true, 400},
        {Kind::Window, WS_CHILD | WS_BORDER, false, true, false, 398},            // inside its parent
        {Kind::ChildWindow, WS_CHILD | WS_BORDER, false, true, false, 398},
        {Kind::Strip, 0, false, true, false, 400},
    };
    for (const auto& c : cases) {
        Control w = create(c.kind, "t", main, 30, 40, 400, 300, c.style);
        QWidget* o = outer(w);
        SCOPED_TRACE(c.style);
        EXPECT_EQ(o->isWindow(), c.topLevel);
        if (c.topLevel) {
            EXPECT_EQ(bool(o->windowFlags() & Qt::FramelessWindowHint), c.frameless);
            EXPECT_EQ(bool(o->windowFlags() & Qt::WindowCloseButtonHint), c.closeBox);
            EXPECT_EQ(o->window(), o);
            EXPECT_EQ(o->parentWidget(), outer(main));  // owned by the main window
        } else {
            EXPECT_EQ(o->parentWidget(), inner(main));
        }
        EXPECT_EQ(o->pos(), QPoint(30, 40));
        int cw, ch;
        surface_size(w, cw, ch);
        EXPECT_EQ(cw, c.clientW);
        EXPECT_EQ(is_visible(w), c.kind == Kind::Strip);  // windows start hidden
    }
}

TEST_F(Windows, OwnedWindowsLieOnTheScreenWhateverTheirParent) {
    Control dialog = create(Kind::Window, "", canvas, 450, 250, 400, 380, WS_BORDER);
    Control popup = create(Kind::ChildWindow, "", canvas, 650, 400, 741, 332, WS_CHILD | WS_BORDER);
    EXPECT_EQ(outer(dialog)->pos(), QPoint(450, 250));
    EXPECT_TRUE(outer(dialog)->isWindow());
    EXPECT_EQ(outer(popup)->parentWidget(), inner(canvas));  // a child of the drawing area
    EXPECT_EQ(parent_of(dialog), canvas);
    int x, y, w, h;
    get_position(dialog, x, y, w, h);
    EXPECT_EQ(x, 450);
    EXPECT_EQ(h, 380);
}

TEST_F(Windows, AWindowClosedByTheWindowManagerHidesAndOpensAgain) {
    Control calc = create(Kind::Window, "SHEETS", main, 1450, 80, 260, 320, WS_BORDER);
    open_window(calc, 0);
    EXPECT_TRUE(is_visible(calc));
    outer(calc)->close();  // the frame's close box
    EXPECT_FALSE(is_visible(calc));
    EXPECT_TRUE(exists(calc));
    open_window(calc, 0);
    EXPECT_TRUE(is_visible(calc));
}

TEST_F(Windows, AWindowWithACloseHandlerLeavesTheFrameCloseToIt) {
    Control calc = create(Kind::Window, "RECT", main, 1500, 100, 230, 500, WS_BORDER);
    int runs = 0;
    bool hide = false;
    on_close_request(calc, [&] {
        ++runs;
        if (hide) close_window(calc);
    });
    open_window(calc, 0);
    outer(calc)->close();  // the frame's close box: the handler decides
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(is_visible(calc));
    hide = true;
    test::close_request(calc);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(is_visible(calc));
    open_window(calc, 0);
    close_window(calc);  // the program's own close never asks the handler
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(is_visible(calc));
}

TEST_F(Windows, ClosingTheMainWindowFromOutsideEndsTheLoop) {
    int ticks = 0;
    QTimer::singleShot(0, [&] {
        ++ticks;
        outer(main)->close();
    });
    EXPECT_EQ(run_message_loop(main, 3), 0);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(is_visible(main));
}

TEST_F(Windows, ClosingTheMainWindowByTheProgramEndsTheLoop) {
    QTimer::singleShot(0, [&] { close_window(main); });
    EXPECT_EQ(run_message_loop(main, 3), 0);
    // Closed before the loop runs: the loop ends at once.
    test::reset();
    Control again = create(Kind::Window, "m", 0, 0, 0, 100, 100, WS_POPUP);
    close_window(again);
    EXPECT_EQ(run_message_loop(again, 1), 0);
}

TEST_F(Windows, PictureButtonsShowTheirBitmapNeverTheirCaption) {
    Control named = create(Kind::PictureButton, "F5 SELECT ENTITY", main, 5, 862, 160, 36);
    Control blank = create(Kind::PictureButton, "", main, 5, 900, 160, 36);
    QImage a = inner(named)->grab().toImage();
    QImage b = inner(blank)->grab().toImage();
    EXPECT_EQ(a, b);  // the caption draws nothing
    EXPECT_EQ(get_text(named), "F5 SELECT ENTITY");

    Control bm = create_bitmap(150, 30, std::vector<Colour>(150 * 30, rgb(0, 120, 255)));
    set_bitmap(named, bm);
    EXPECT_EQ(bitmap_of(named), bm);
    QImage shown = inner(named)->grab().toImage();
    EXPECT_EQ(shown.pixelColor(80, 18), QColor(0, 120, 255));
    EXPECT_EQ(shown.pixelColor(80, 1), a.pixelColor(80, 1));  // the face shows around it
    // The bitmap may come with the creation, as the style argument.
    Control withStyle = create(Kind::PictureButton, "LINE", main, 5, 950, 160, 36, bm);
    EXPECT_EQ(bitmap_of(withStyle), bm);
}

TEST_F(Windows, LabelsShowTheirTextUntilDrawnOn) {
    Control label = create(Kind::Label, "SCALE mode", main, 1534, 982, 95, 20);
    set_background(label, rgb(224, 224, 224));
    EXPECT_EQ(get_pixel(label, 94, 19), rgb(224, 224, 224));
    bool inked = false;
    for (int x = 0; x < 60 && !inked; ++x)
        for (int y = 0; y < 20 && !inked; ++y) inked = get_pixel(label, x, y) != rgb(224, 224, 224);
    EXPECT_TRUE(inked);  // its text, still there after being read
    set_pen_color(label, rgb(200, 0, 0));
    draw_rectangle(label, true, 0, 0, 95, 20);
    EXPECT_EQ(get_pixel(label, 10, 10), rgb(200, 0, 0));
    set_text(label, "UPDATED");
    EXPECT_EQ(get_text(label), "UPDATED");
    EXPECT_EQ(get_pixel(label, 80, 10), rgb(224, 224, 224));  // its text shows again
    EXPECT_NE(get_pixel(label, 10, 10), rgb(200, 0, 0));
}

TEST_F(Windows, FontsAreAskedByNameWithAMonospacedFallback) {
    Control strip = create(Kind::Strip, "", main, 398, 1, 895, 32);
    Control field = create(Kind::EditField, "", main, 10, 10, 80, 20);
    set_font(strip, "Anka/coder", 14);
    set_font(field, "Anka/coder", 12);
    bool installed = QFontDatabase::families().contains("Anka/coder", Qt::CaseInsensitive);
    std::string want = installed ? "Anka/coder" : "DejaVu Sans Mono";
    EXPECT_EQ(resolved_font_family(strip), want);
    EXPECT_EQ(resolved_font_family(field), want);
    EXPECT_EQ(inner(field)->font().pixelSize(), 16);  // 12 points at 96 pixels per inch
    int w1, h1, w2, h2;
    text_extent(strip, "iiii", w1, h1);
    text_extent(strip, "MMMM", w2, h2);
    if (!installed) {
        EXPECT_EQ(w1, w2);  // monospaced
    }
    EXPECT_GT(h1, 14);
}

TEST_F(Windows, ComboBoxHeightIsItsListNotItsFace) {
    Control combo = create(Kind::ComboBox, "", main, 1650, 960, 54, 80);
    EXPECT_LT(outer(combo)->height(), 40);
    int x, y, w, h;
    get_position(combo, x, y, w, h);
    EXPECT_EQ(h, 80);
    EXPECT_EQ(kind_of(combo), Kind::ComboBox);
}

}  // namespace

namespace {

// The layer outside scripted mode, as the program runs it.
class RealMode : public ::testing::Test {
protected:
    void SetUp() override {
        test::reset();
        detail::state().scripted = false;
    }
    void TearDown() override {
        test::reset();
        detail::state().scripted = true;
    }
};

TEST_F(RealMode, TimersTickOnTheirOwnAndRestartWhenStartedAgain) {
    Control w = create(Kind::Window, "w", 0, 0, 0, 100, 100);
    std::vector<int> ticks;
    on_timer(w, [&](int id) {
        ticks.push_back(id);
        stop_timer(w, id);
    });
    start_timer(w, 1, 30);
    start_timer(w, 1, 30);  // a restart, not a second timer
    long long t0 = clock_ms();
    // The tick is waited for; the bound only ends a test whose timer never
    // ticks, and leaves a busy machine all the time it needs.
    while (ticks.empty() && clock_ms() - t0 < 60000) {
        do_events();
        sleep_ms(2);
    }
    EXPECT_EQ(ticks, std::vector<int>{1});
    EXPECT_GE(clock_ms() - t0, 25);
    EXPECT_FALSE(timer_running(w, 1));
    for (int i = 0; i < 20; ++i) {
        do_events();
        sleep_ms(5);
    }
    EXPECT_EQ(ticks.size(), 1u);  // stopped at its first tick
}

// A timer belongs to the window it ticks for: it goes when the window goes,
// so none is left unowned when the program ends.
TEST_F(RealMode, EveryTimerIsOwnedByItsWindow) {
    Control main = create(Kind::Window, "m", 0, 0, 0, 200, 200, WS_POPUP);
    Control group = create(Kind::GroupBox, " GRID ", main, 10, 10, 100, 100);
    Control dialog = create(Kind::Window, "", main, 30, 30, 100, 100, WS_BORDER);
    std::vector<QPointer<QTimer>> timers;
    for (Control c : {main, group, dialog}) {
        start_timer(c, 1, 100000);
        start_timer(c, 2, 100000);
        for (int id : {1, 2}) {
            QPointer<QTimer> t = detail::state().timers.at({c, id}).timer;
            ASSERT_TRUE(t);
            EXPECT_EQ(t->parent(), outer(c)) << c << " " << id;
            timers.push_back(t);
        }
    }
    // A control that is not there: the application holds the timer.
    start_timer(4711, 1, 100000);
    QPointer<QTimer> orphan = detail::state().timers.at({Control(4711), 1}).timer;
    ASSERT_TRUE(orphan);
    EXPECT_EQ(orphan->parent(), qApp);
    delete outer(main);  // its group and its dialog go with it
    for (const QPointer<QTimer>& t : timers) EXPECT_TRUE(t.isNull());
    start_timer(group, 1, 30);  // its window gone: the timer is made again, held by the application
    EXPECT_TRUE(detail::state().timers.at({group, 1}).timer);
}

TEST_F(RealMode, ClosingTheMainWindowInsideALongLoopEndsTheProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            detail::state().scripted = false;
            Control m = create(Kind::Window, "m", 0, 0, 0, 100, 100, WS_POPUP);
            open_window(m, 0);
            QTimer::singleShot(0, [m] { close_window(m); });
            for (int step = 0; step < 1000; ++step) {  // a simulation that lets events through
                do_events();
                sleep_ms(1);
            }
            std::exit(3);  // never reached
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(RealMode, ScreenClockAndDateComeFromTheSystem) {
    int w = 0, h = 0;
    screen_size(w, h);
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
    long long t0 = clock_ms();
    sleep_ms(20);
    EXPECT_GE(clock_ms() - t0, 19);
    DateTime d = now();
    EXPECT_GE(d.year, 2024);
    EXPECT_GE(d.month, 1);
    EXPECT_LE(d.month, 12);
}

}  // namespace
