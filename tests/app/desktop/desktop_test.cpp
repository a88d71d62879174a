// The windows under a real window manager (openbox on an Xvfb display of
// their own; run_on_xvfb.sh starts both): what only shows there, and never on
// the offscreen platform of the other suites. MINIMIZE iconifies the main
// window, a pointer move closes the picture pop-ups, the dialogs stay above
// the main window, the run window's close box stops a run, one End pressed
// through X asks the stop question once (held through the open question
// too; again only while it is still down after the answer), the NC file
// viewer has its own title, and the program itself, started as the operator
// starts it, ends cleanly by EXIT, also when a file-size limit makes EXIT's
// write fail.
#include "x_display.h"

#include "editor/editor_state.h"
#include "model/drawing.h"
#include "path/buffer.h"
#include "path/path_state.h"
#include "windows/handles.h"
#include "platform/platform.h"
#include "platform/qt_internal.h"
#include "platform/test_api.h"
#include "settings/settings.h"
#include "support/drawing_builders.h"
#include "support/program_fixture.h"
#include "view/view_state.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <sys/resource.h>

namespace {

using namespace handles;
namespace pt = platform::test;
using desktop::stacked_at;
using desktop::wait_until;
using desktop::wm_state;

// The X window of a window of its own.
unsigned long long xid(platform::Control c) { return platform::detail::rec(c)->outer->winId(); }

// A point of a control's client area on the screen.
QPoint on_screen(platform::Control c, int x, int y) { return platform::detail::rec(c)->inner->mapToGlobal(QPoint(x, y)); }

// A click sent to `c` once the real pointer has been brought over it and the
// program has seen it there: a pointer event of the X server that reaches the
// program during the click (a window mapped or closed under the pointer, on a
// busy machine late) then finds the pointer where the click is, and cannot
// take the press away from `c`.
void click_with_pointer_there(Control c) {
    int x = 0, y = 0, w = 0, h = 0;
    platform::get_position(c, x, y, w, h);
    const QPoint p = on_screen(c, w / 2, h / 2);
    desktop::pointer_to(p.x(), p.y());
    EXPECT_TRUE(wait_until([c] { return platform::detail::rec(c)->inner->underMouse(); }))
        << "the program never saw the pointer over the control";
    pt::send_click(c);
}

// Waits until the run window is shown and in front, as the operator sees it
// before using it during a run.
bool run_window_in_front() {
    return wait_until(
        [] { return wm_state(xid(runWindow)) == "Normal" && desktop::active_window() == xid(runWindow); });
}

class Desktop : public kelvortest::ProgramTest {
protected:
    void SetUp() override {
        ASSERT_EQ(platform::detail::state().scripted, true);
        ASSERT_STREQ(std::getenv("QT_QPA_PLATFORM"), "xcb") << "run by run_on_xvfb.sh";
        kelvortest::remove_settings_file();
        ProgramTest::SetUp();
        ASSERT_TRUE(kelvortest::start_program());
        platform::open_window(mainWindow, 3);
        ASSERT_TRUE(wait_until([] { return wm_state(xid(mainWindow)) == "Normal"; }))
            << "the window manager never mapped the main window";
    }
    void TearDown() override {
        kelvortest::remove_settings_file();
        ProgramTest::TearDown();
    }
};

TEST_F(Desktop, MinimizeIconifiesTheMainWindow) {
    pt::send_click(minimizeButton);
    EXPECT_TRUE(wait_until([] { return wm_state(xid(mainWindow)) == "Iconic"; }));
    desktop::settle(500);  // and it stays so: nothing brings it back
    EXPECT_EQ(wm_state(xid(mainWindow)), "Iconic");
    EXPECT_TRUE(pt::minimised(mainWindow));
    // Restored as a task bar restores it (asking the window manager to
    // activate it), it is shown again.
    desktop::run("xdotool windowactivate " + desktop::hex(xid(mainWindow)));
    EXPECT_TRUE(wait_until([] { return wm_state(xid(mainWindow)) == "Normal" && !pt::minimised(mainWindow); }));
}

// Keys typed through the X server into the curve-angle box: a refused entry
// leaves the angle that was in force before the typing began (not "99", met
// on the way), and the box shows it; the entry also ends when a click moves
// the focus away.
TEST_F(Desktop, ARefusedCurveAngleTypedThroughXLeavesTheAngleInForce) {
    editor::popupOpen = 0;  // the splash closed: the drawing area takes clicks
    const QPoint box = on_screen(curveAngleCombo, 10, 8);
    const QPoint area = on_screen(canvas, 200, 200);  // clear of the splash
    struct Case {
        const char* typed;
        const char* end;  // the key or click that ends the entry
        double inForce;
        const char* shown;
    };
    const Case cases[] = {
        {"99999999999", "Return", 4, "4"},
        {"1e400", "Return", 4, "4"},
        {"7", "click", 7, "7"},
        {"-5", "click", 7, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const double before = settings::curveAngle;
        desktop::click_at(box.x(), box.y());
        desktop::run("xdotool key ctrl+a type --delay 20 -- " + std::string(c.typed));
        ASSERT_TRUE(wait_until([&] { return platform::get_text(curveAngleCombo) == c.typed; }));
        if (c.inForce == before) {
            EXPECT_DOUBLE_EQ(settings::curveAngle, before);  // also while typing
        }
        if (std::string(c.end) == "click") desktop::click_at(area.x(), area.y());
        else desktop::run("xdotool key Return");
        EXPECT_TRUE(wait_until([&] { return platform::get_text(curveAngleCombo) == c.shown; }));
        EXPECT_DOUBLE_EQ(settings::curveAngle, c.inForce);
        EXPECT_DOUBLE_EQ(settings::element(50), c.inForce);
    }
}

TEST_F(Desktop, APointerMoveOverAPopupClosesIt) {
    struct Case {
        const char* name;
        Control* button;
        Control* popup;
    };
    const Case cases[] = {
        {"splash", &aboutButton, &splashPopup},
        {"key help", &helpButton, &keyHelpPopup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        desktop::pointer_to(1900, 1070);  // away from the pop-ups first
        pt::send_click(*c.button);
        ASSERT_TRUE(platform::is_visible(*c.popup));
        ASSERT_EQ(editor::popupOpen, 1);
        desktop::settle(200);
        EXPECT_TRUE(platform::is_visible(*c.popup)) << "shown until the pointer comes";
        const QPoint p = on_screen(*c.popup, 100, 100);
        desktop::pointer_to(p.x(), p.y());
        EXPECT_TRUE(wait_until([&] { return !platform::is_visible(*c.popup); }));
        EXPECT_EQ(editor::popupOpen, 0);
    }
}

TEST_F(Desktop, DialogsStayAboveTheMainWindowWhenItIsClicked) {
    struct Case {
        const char* name;
        Control* button;
        Control* dialog;
    };
    const Case cases[] = {
        {"SETINGS", &settingsButton, &controllerWindow},
        {"SHEETS CALC", &sheetCalcButton, &sheetCalcWindow},
        {"RECTANGLES", &rectMakerButton, &rectMakerWindow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pt::send_click(*c.button);
        ASSERT_TRUE(wait_until([&] { return wm_state(xid(*c.dialog)) == "Normal"; }));
        // Active for the window manager, and for the program too: the program
        // has then had the dialog's map, and sent the activation that its
        // opening asks for, before the click below.
        ASSERT_TRUE(wait_until([&] {
            return desktop::active_window() == xid(*c.dialog) &&
                   QApplication::activeWindow() == platform::detail::rec(*c.dialog)->outer;
        }));
        // A click on the main window's status strip, which no dialog covers,
        // activates the main window.
        const QPoint p = on_screen(statusStrip, 10, 10);
        desktop::click_at(p.x(), p.y());
        ASSERT_TRUE(wait_until([] { return desktop::active_window() == xid(mainWindow); }));
        desktop::settle(300);
        EXPECT_GT(stacked_at(xid(*c.dialog)), stacked_at(xid(mainWindow)));
        EXPECT_EQ(wm_state(xid(*c.dialog)), "Normal");
        platform::close_window(*c.dialog);
        editor::busyFlag = 0;  // the rectangle maker's CLOSE would clear it
        ASSERT_TRUE(wait_until([&] { return wm_state(xid(*c.dialog)) != "Normal"; }));
    }
}

TEST_F(Desktop, TheRunWindowsCloseBoxStopsTheRun) {
    using testsupport::XY;
    // 50 m along X: two million steps.
    model::drawing = {testsupport::entity(1, std::vector<XY>{{0, 0}, {50000, 0}})};
    path::rebuild_buffer();
    ASSERT_EQ(path::masterRecordCount, 2);
    // The close box is used a few event rounds into the run, when the run
    // window is shown, and the run goes on once the window manager's close
    // request has reached the program, however long that takes.
    static int rounds = 0;
    rounds = 0;
    view::runEventPump = [] {
        platform::do_events();
        if (++rounds != 5) return;
        EXPECT_TRUE(run_window_in_front());
        desktop::close_box(xid(runWindow));
        EXPECT_TRUE(wait_until([] { return path::runWindowClosed != 0; })) << "the close never reached the program";
    };
    click_with_pointer_there(simulateButton);
    view::runEventPump = platform::do_events;
    EXPECT_GE(rounds, 5);
    EXPECT_EQ(view::statusText, " - IDLE - simulation partialy executed !");
    EXPECT_FALSE(platform::is_visible(runWindow));
    EXPECT_EQ(path::runRecordIndex, 0);
    EXPECT_EQ(settings::machinePosX, 0);
    EXPECT_EQ(path::runActive, 0);
}

// The NC file viewer, shown by LOAD CNC FILE for a file without axis data,
// has a title of its own, not the settings window's.
TEST_F(Desktop, TheNcFileViewerHasItsOwnTitle) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string file = dir.path().toStdString() + "/notes.txt";
    std::ofstream(file) << "M03\nM30\n";
    pt::queue_file(file);
    pt::queue_answer(platform::IDYES);  // want to see the file's content
    pt::send_click(openNcButton);
    ASSERT_TRUE(wait_until([] { return wm_state(xid(ncFileViewer)) == "Normal"; }));
    EXPECT_EQ(desktop::title_of(xid(ncFileViewer)), "NC file content");
    pt::send_click(settingsButton);
    ASSERT_TRUE(wait_until([] { return wm_state(xid(controllerWindow)) == "Normal"; }));
    EXPECT_EQ(desktop::title_of(xid(controllerWindow)), "Controller parameters setup  ");
}

// A run of the rectangle maker's program with the message boxes shown as the
// toolkit's own and answered through X; End is pressed through X too, and let
// go only when the stop question has come up, as by an operator: its release
// then goes to whichever window has the keyboard at that moment.
class DesktopRun : public Desktop {
protected:
    void SetUp() override {
        Desktop::SetUp();
        // Two by two pieces, typed into the rectangle maker, keep the runs short.
        pt::send_click(rectMakerButton);
        for (Control field : {rectCountXField, rectCountYField}) {
            pt::send_key(field, 'A', 2);  // Ctrl+A: the whole text, typed over
            pt::send_text(field, "2");
        }
        pt::send_click(rectMakeButton);
        ASSERT_GT(path::masterRecordCount, 4);
        platform::close_window(rectMakerWindow);
        editor::busyFlag = 0;
        pt::show_real_boxes(true);
        pt::on_box([](const pt::Box& b) {
            if (b.title == kStopTitle) {
                recordAtStop = path::runRecordIndex;
                targetAtStop = path::currentRecord;
                // A question that keeps coming back is ended by YES, so
                // that the run, and the test, end.
                const int n = count_boxes(kStopTitle);
                StopAnswer a = n > 3 ? StopAnswer{0, true, "y"} : plan[std::min<size_t>(n, plan.size()) - 1];
                answer_when_shown(a);
            } else {
                answer_when_shown({0, true, "n"});  // the unfinished run: start afresh
            }
        });
    }
    void TearDown() override {
        desktop::run("xdotool keyup End");
        view::runEventPump = platform::do_events;
        Desktop::TearDown();
    }

    // SIMULATE, with End pressed a few event rounds into the run when `press`.
    // The run goes on only once the press has reached the program: the run
    // itself takes no time of the test clock, and on a busy machine it could
    // end, or pass the step that asks, before the X server had delivered the
    // key.
    static void simulate(bool press) {
        static int rounds = 0;
        rounds = 0;
        pressEnd = press;
        view::runEventPump = [] {
            platform::do_events();
            if (++rounds != 5 || !pressEnd) return;
            EXPECT_TRUE(run_window_in_front());
            desktop::run("xdotool keydown End");
            EXPECT_TRUE(wait_until(end_pressed)) << "the press of End never reached the program";
        };
        pt::clear_boxes();
        click_with_pointer_there(simulateButton);
        view::runEventPump = platform::do_events;
        EXPECT_GT(rounds, 0) << "SIMULATE ran nothing";
    }
    // The program has seen End go down: held now, or pressed since the run
    // last asked (an open box forgets what is held, never a press).
    static bool end_pressed() {
        return pt::key_held(platform::VK_END) || platform::detail::state().keyPressed[platform::VK_END];
    }
    static int count_boxes(const char* title) {
        int n = 0;
        for (const pt::Box& b : pt::boxes()) n += b.title == title;
        return n;
    }

    // How a stop question is answered: End held `holdMs` longer while the
    // box is open (its auto-repeated presses reaching the box), let go before
    // the answer or still held down, and the answer: a key of the box, or
    // "Cancel" clicked with the mouse.
    struct StopAnswer {
        int holdMs;
        bool letGo;
        const char* answer;
    };

    // Called as a box comes up: End is let go now when it is held no longer,
    // its release reaching the program while the box opens. The box is
    // answered from its own event loop, once the window manager has made it
    // the active window (a box that never does is closed, failing the test).
    // Before the answer the program must hold End as the case has it: let go
    // once its release has arrived, held once a repeat has arrived since the
    // box opened (opening it forgets what is held). Each is waited for, never
    // for a time; the hold itself is the operator's.
    static void answer_when_shown(StopAnswer a) {
        if (a.letGo && a.holdMs == 0) desktop::run("xdotool keyup End");
        QTimer::singleShot(0, [a] {
            QWidget* box = nullptr;
            const bool active = wait_until([&] {
                box = QApplication::activeModalWidget();
                return box && desktop::active_window() == box->winId();
            });
            EXPECT_TRUE(active) << "the box never became the active window";
            if (!active) {
                if (box) box->close();
                return;
            }
            if (a.holdMs) {
                desktop::settle(a.holdMs);
                EXPECT_TRUE(wait_until([] { return pt::key_held(platform::VK_END); }))
                    << "no repeat of the held End reached the program";
                if (a.letGo) desktop::run("xdotool keyup End");
            }
            if (a.letGo) {
                EXPECT_TRUE(wait_until([] { return !pt::key_held(platform::VK_END); }))
                    << "the release of End never reached the program";
            }
            if (std::string(a.answer) != "Cancel") {
                desktop::run("xdotool key " + std::string(a.answer));
                return;
            }
            QAbstractButton* cancel = static_cast<QMessageBox*>(box)->button(QMessageBox::Cancel);
            const QPoint p = cancel->mapToGlobal(cancel->rect().center());
            desktop::click_at(p.x(), p.y());
        });
    }

    static constexpr const char* kStopTitle = "SIMULATION HALTED";
    static constexpr const char* kUnfinishedTitle = " INFO !";
    static constexpr const char* kFinished = "            SIMULATION - FINISHED        ";
    static inline std::vector<StopAnswer> plan;  // for the first questions of a run, in turn
    static inline bool pressEnd = false;
    static inline int recordAtStop = 0;
    static inline path::PathRecord targetAtStop{};
};

// One End is one question, whatever the answer; Cancel goes on to the end of
// the run, NO ends it after the record in progress, YES at once, and the next
// run, with no key pressed, asks nothing.
TEST_F(DesktopRun, OneEndPressAsksOnce) {
    {
        SCOPED_TRACE("Cancel");
        plan = {{0, true, "Escape"}};
        simulate(true);
        EXPECT_EQ(count_boxes(kStopTitle), 1);
        EXPECT_EQ(view::statusText, kFinished);
        EXPECT_EQ(path::runRecordIndex, 0);
    }
    {
        SCOPED_TRACE("NO");
        plan = {{0, true, "n"}};
        simulate(true);
        EXPECT_EQ(count_boxes(kStopTitle), 1);
        EXPECT_EQ(view::statusText, " - IDLE - Job partialy executed 2!");
        // The record in progress was completed, and no other after it.
        EXPECT_GT(recordAtStop, 0);
        EXPECT_EQ(path::runRecordIndex, recordAtStop);
        EXPECT_EQ(settings::machinePosX, targetAtStop.x_steps);
        EXPECT_EQ(settings::machinePosY, targetAtStop.y_steps);
        // Started afresh (NO to the unfinished run's question), with no key.
        simulate(false);
        EXPECT_EQ(count_boxes(kUnfinishedTitle), 1);
        EXPECT_EQ(count_boxes(kStopTitle), 0);
        EXPECT_EQ(view::statusText, kFinished);
    }
    {
        SCOPED_TRACE("YES");
        plan = {{0, true, "y"}};
        simulate(true);
        EXPECT_EQ(count_boxes(kStopTitle), 1);
        EXPECT_EQ(view::statusText, " - IDLE - simulation partialy executed !");
        EXPECT_EQ(path::runRecordIndex, 0);
        simulate(false);
        EXPECT_TRUE(pt::boxes().empty());
        EXPECT_EQ(view::statusText, kFinished);
    }
}

// End held down through the open question, or pressed again in it: the
// presses the box gets are the box's, so a question answered after End was
// let go is the only one. End still held down when Cancel is clicked is a
// stop key that is still down: it asks again at the next step, until it is
// let go.
TEST_F(DesktopRun, EndHeldThroughTheQuestionAsksAgainOnlyWhileStillHeld) {
    struct Case {
        const char* name;
        std::vector<StopAnswer> answers;
        int questions;
        const char* status;
    };
    const Case cases[] = {
        {"held 1.5 s, let go, Escape", {{1500, true, "Escape"}}, 1, kFinished},
        {"pressed again in the open box, Escape", {{0, true, "End Escape"}}, 1, kFinished},
        {"held 1.5 s, let go, NO", {{1500, true, "n"}}, 1, " - IDLE - Job partialy executed 2!"},
        {"held 1.5 s, Cancel clicked while held", {{1500, false, "Cancel"}, {0, true, "Escape"}}, 2, kFinished},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plan = c.answers;
        simulate(true);
        EXPECT_EQ(count_boxes(kStopTitle), c.questions);
        EXPECT_EQ(view::statusText, c.status);
        // Nothing of the key is left for the next run.
        simulate(false);
        EXPECT_EQ(count_boxes(kStopTitle), 0);
        EXPECT_EQ(view::statusText, kFinished);
    }
}

// Writes `settingsLine` as the settings file under `root`; gives its path.
std::filesystem::path put_settings(const QTemporaryDir& root, const std::string& settingsLine) {
    const std::filesystem::path cfg = std::filesystem::path(root.path().toStdString()) / "kelvor" / "kelvor.cfg";
    std::filesystem::create_directories(cfg.parent_path());
    std::ofstream(cfg) << settingsLine;
    return cfg;
}

// The program itself, to be started with its drive C: under `root`.
void set_up_program(QProcess& program, const QTemporaryDir& root) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KELVOR_ROOT", root.path());
    program.setProcessEnvironment(env);
    program.setProgram(KELVOR_PROGRAM);
}

// Starts the program and waits until its main window is shown and its first
// tick has run (the settings read and the status strip painted idle, green at
// its right end): gives the main window, 0 when it never comes so far.
unsigned long long start_until_idle(QProcess& program) {
    program.start();
    if (!program.waitForStarted(desktop::kDeadlineMs)) return 0;
    const std::string pid = std::to_string(program.processId());
    unsigned long long window = 0;
    const bool idle = wait_until([&] {
        if (program.state() == QProcess::NotRunning) return true;
        window = std::strtoull(desktop::run("xdotool search --all --pid " + pid + " --name '^KELVor v3'").c_str(),
                               nullptr, 10);
        return window != 0 && wm_state(window) == "Normal" && desktop::pixel_of(window, 398 + 790, 1 + 20) == "#00FF00";
    });
    return idle && program.state() != QProcess::NotRunning ? window : 0;
}

// Waits for the started program to end after `what` and checks that it ended
// by itself with 0 and left `cfg` holding `settingsLine`.
void expect_ended_with_settings(QProcess& program, const char* what, const std::filesystem::path& cfg,
                                const std::string& settingsLine) {
    const bool ended = program.waitForFinished(desktop::kDeadlineMs);
    if (!ended) program.kill();
    ASSERT_TRUE(ended) << what;
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    std::ifstream in(cfg);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), settingsLine);
}

// The program itself under the window manager, with its real timers: EXIT,
// clicked through the X server, writes the settings and ends the process with
// 0 (under the sanitizers also with no leak reported).
TEST(DesktopProgram, ExitEndsTheStartedProgramCleanly) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const std::string settingsLine = settings::join_default_config_line();
    const std::filesystem::path cfg = put_settings(root, settingsLine);
    QProcess program;
    set_up_program(program, root);
    ASSERT_NE(start_until_idle(program), 0u) << program.readAllStandardError().toStdString();
    std::filesystem::remove(cfg);
    desktop::click_at(1554 + 50, 1043 + 17);  // EXIT
    expect_ended_with_settings(program, "EXIT did not end the program", cfg, settingsLine);
}

// The program itself started from a shell whose file-size limit is smaller
// than the settings file: EXIT's write fails and says so in its box, shown by
// the toolkit and closed through the X server, and the program then ends by
// itself with 0 instead of being ended by the limit; the old file stays and
// no temporary file is left beside it.
TEST(DesktopProgram, AFileSizeLimitShowsTheWriteErrorInsteadOfEndingTheProgram) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const std::string settingsLine = settings::join_default_config_line();  // 717 bytes
    const std::filesystem::path cfg = put_settings(root, settingsLine);
    QProcess program;
    set_up_program(program, root);
    program.setChildProcessModifier([] {
        // As a shell with "ulimit -f" leaves it: the limit, and the signal's own ending.
        ::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 200;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    ASSERT_NE(start_until_idle(program), 0u) << program.readAllStandardError().toStdString();
    const std::string pid = std::to_string(program.processId());
    desktop::click_at(1554 + 50, 1043 + 17);  // EXIT
    unsigned long long box = 0;
    const bool boxShown = wait_until(
        [&] {
            box = std::strtoull(
                desktop::run("xdotool search --all --pid " + pid + " --name '^Unable to create the file'").c_str(), nullptr,
                10);
            return box != 0 || program.state() == QProcess::NotRunning;
        });
    ASSERT_TRUE(boxShown && box != 0) << "no write-error box; the program "
                                      << (program.state() == QProcess::NotRunning ? "ended" : "runs on");
    // xprop writes each backslash of the title twice.
    EXPECT_EQ(desktop::title_of(box), "Unable to create the file C:\\\\kelvor\\\\kelvor.cfg");
    desktop::run("xdotool windowactivate --sync " + std::to_string(box) + " key Return");
    expect_ended_with_settings(program, "the program did not end after the box", cfg, settingsLine);
    for (const auto& e : std::filesystem::directory_iterator(cfg.parent_path()))
        EXPECT_EQ(e.path().filename(), "kelvor.cfg") << "left beside the settings file: " << e.path();
}

}  // namespace
