// Unrecoverable errors, each provoked in a child process: the report goes to
// the named file and the process ends.
#include "platform/platform.h"
#include "platform/test_api.h"

#include "support/fixture_files.h"
#include "support/pipes_and_devices.h"
#include "support/size_limit_signal.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Allocation through new fails while allocationsFail is set: memory that has
// run out, for the whole program at once; it fails once when failOnce is set.
static bool allocationsFail = false;
static bool failOnce = false;

void* operator new(std::size_t n) {
    if (allocationsFail || failOnce) {
        failOnce = false;
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return ::operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using namespace platform;

namespace {

constexpr const char* kReport = "c:\\Kelvor\\error.txt";
constexpr const char* kHeading = "KELVOR - unrecoverable internal error: ";

void throw_curve_error() { throw std::runtime_error("curve run too long"); }
// An exception that meets a noexcept frame on its way out ends in std::terminate.
void throw_through_noexcept() noexcept { throw_curve_error(); }

// A click on a button whose handler throws: the exception comes up through Qt.
// A button on a window of its own, shown, with `handler` for its clicks.
Control button_with(std::function<void()> handler) {
    Control w = create(Kind::Window, "w", 0, 0, 0, 200, 100, WS_POPUP);
    Control b = create(Kind::PushButton, "GO", w, 10, 10, 80, 30);
    on_click(b, std::move(handler));
    open_window(w, 0);
    return b;
}
void press(Control b) {
    test::send_mouse(b, WM_MOUSEMOVE, 20, 15);
    test::send_mouse(b, WM_LBUTTONDOWN, 20, 15);
    test::send_mouse(b, WM_LBUTTONUP, 20, 15);
}
void throw_in_a_click_handler() {
    press(button_with([] { throw std::length_error("buffer capacity"); }));
}

class Errors : public ::testing::Test {
protected:
    void SetUp() override {
        test::reset();
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        std::filesystem::remove(map_path(kReport));
    }
    static std::string report() {
        std::string text;
        return read_file(kReport, text) ? text : "(no report)";
    }
};

TEST_F(Errors, ExceptionsAndTerminateWriteTheReportAndExitWith1) {
    struct Case { const char* what; std::function<void()> provoke; const char* report; };
    const Case cases[] = {
        {"in a handler", throw_in_a_click_handler,
         "KELVOR - unrecoverable internal error: uncaught exception: buffer capacity"},
        {"through noexcept", [] { throw_through_noexcept(); },
         "KELVOR - unrecoverable internal error: uncaught exception: curve run too long"},
        {"terminate", [] { std::terminate(); }, "KELVOR - unrecoverable internal error: std::terminate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(map_path(kReport));
        EXPECT_EXIT(
            {
                set_error_report_file(kReport, kHeading);
                c.provoke();
                std::exit(0);  // not reached
            },
            ::testing::ExitedWithCode(1), "unrecoverable internal error");
        EXPECT_EQ(report(), c.report);
    }
}

// Memory that runs out in a command stops that command with a box; the
// program goes on and the next click is a command like any other.
TEST_F(Errors, OutOfMemoryInACommandIsToldInABoxAndTheProgramGoesOn) {
    set_error_report_file(kReport, kHeading);
    int clicks = 0;
    bool finished = false;
    const Control b = button_with([&] {
        ++clicks;
        if (clicks == 1) {
            failOnce = true;
            std::string table(1 << 20, ' ');  // the memory has run out
        }
        finished = true;
    });
    press(b);
    ASSERT_EQ(test::boxes().size(), 1u);
    EXPECT_EQ(test::boxes()[0].text,
              "Not enough memory to finish the command.\n\nThe command was stopped where the memory ran out.");
    EXPECT_EQ(test::boxes()[0].title, "Error ");
    EXPECT_EQ(test::boxes()[0].style, MB_ICONHAND | MB_TASKMODAL);
    EXPECT_FALSE(finished);
    press(b);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(finished);
    EXPECT_EQ(test::boxes().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(map_path(kReport)));
    set_error_report_file("");
}

// With no memory left at all, the report is still written whole: an
// exception's report, and the out-of-memory box that cannot be shown.
TEST_F(Errors, TheReportIsWrittenWhenNoMemoryIsLeft) {
    struct Case { const char* what; std::function<void()> provoke; const char* report; };
    const Case cases[] = {
        {"an exception",
         [] {
             const std::length_error error("buffer capacity");  // its text made while memory is left
             allocationsFail = true;
             throw error;
         },
         "KELVOR - unrecoverable internal error: uncaught exception: buffer capacity"},
        {"out of memory",
         [] {
             allocationsFail = true;
             throw std::bad_alloc();
         },
         "KELVOR - unrecoverable internal error: out of memory, and no box could say so"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(map_path(kReport));
        EXPECT_EXIT(
            {
                set_error_report_file(kReport, kHeading);
                press(button_with(c.provoke));
                std::exit(0);  // not reached
            },
            ::testing::ExitedWithCode(1), "unrecoverable internal error");
        EXPECT_EQ(report(), c.report);
    }
}

// An object of the toolkit's own whose event work runs out of memory, outside
// every handler of the program.
class RunsOutOfMemory : public QObject {
public:
    int events = 0;
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        if (++events == 1) throw std::bad_alloc();
        return true;
    }
};

TEST_F(Errors, OutOfMemoryInTheToolkitsOwnWorkIsToldInABox) {
    set_error_report_file(kReport, kHeading);
    RunsOutOfMemory object;
    QCoreApplication::postEvent(&object, new QEvent(QEvent::User));
    do_events();
    ASSERT_EQ(test::boxes().size(), 1u);
    EXPECT_EQ(test::boxes()[0].text,
              "Not enough memory to finish the command.\n\nThe command was stopped where the memory ran out.");
    EXPECT_EQ(test::boxes()[0].style, MB_ICONHAND | MB_TASKMODAL);
    // The program goes on: the next event is delivered as any other.
    QCoreApplication::postEvent(&object, new QEvent(QEvent::User));
    do_events();
    EXPECT_EQ(object.events, 2);
    EXPECT_EQ(test::boxes().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(map_path(kReport)));
    set_error_report_file("");
}

// The report is written as every file is: a report file nobody may write, or
// one that is no file, stays as it was; one that may be written keeps its
// permissions; what stands at the temporary name is never written through.
TEST_F(Errors, TheReportLeavesWhatItMayNotReplace) {
    namespace fs = std::filesystem;
    const fs::path file = map_path(kReport), temp = file.string() + ".tmp";
    const fs::path other = file.parent_path() / "other.txt";
    struct Case {
        const char* name;
        void (*make)(const fs::path& file, const fs::path& temp, const fs::path& other);
        const char* left;  // what error.txt holds after; nullptr: the new report
        fs::perms mode;    // error.txt's mode after
        rlim_t sizeLimit = 0;  // the process's file-size limit, 0 for none
    };
    const Case cases[] = {
        {"read-only",
         [](const fs::path& f, const fs::path&, const fs::path&) {
             std::ofstream(f) << "the old report";
             fs::permissions(f, fs::perms(0444));
         },
         "the old report", fs::perms(0444)},
        {"its own mode",
         [](const fs::path& f, const fs::path&, const fs::path&) {
             std::ofstream(f) << "the old report";
             fs::permissions(f, fs::perms(0600));
         },
         nullptr, fs::perms(0600)},
        {"a link at the temporary name",
         [](const fs::path&, const fs::path& t, const fs::path& o) {
             std::ofstream(o) << "another file";
             fs::create_symlink(o, t);
         },
         nullptr, fs::perms(0644)},
        {"a report cut short at the temporary name",
         [](const fs::path&, const fs::path& t, const fs::path&) { std::ofstream(t) << "half a rep"; }, nullptr,
         fs::perms(0644)},
        {"a report cut short by a file-size limit",
         [](const fs::path& f, const fs::path&, const fs::path&) { std::ofstream(f) << "the old report"; },
         "the old report", fs::perms(0644), 5},
    };
    const mode_t mask = ::umask(022);  // a new report is made 0644
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const fs::path& p : {file, temp, other}) fs::remove(p);
        fs::create_directories(file.parent_path());
        c.make(file, temp, other);
        EXPECT_EXIT(
            {
                set_error_report_file(kReport, kHeading);
                rlimit limit{};
                getrlimit(RLIMIT_FSIZE, &limit);
                limit.rlim_cur = c.sizeLimit ? c.sizeLimit : limit.rlim_cur;
                setrlimit(RLIMIT_FSIZE, &limit);
                fatal_error("buffer overrun");
            },
            // Under the limit the standard error, a file here, is cut short too.
            ::testing::ExitedWithCode(1), c.sizeLimit ? "" : "buffer overrun");
        EXPECT_EQ(report(), c.left ? c.left : "buffer overrun");
        EXPECT_EQ(fs::status(file).permissions(), c.mode);
        EXPECT_FALSE(fs::exists(fs::symlink_status(temp))) << "the temporary name is left free";
        if (fs::exists(other)) {
            EXPECT_EQ(testsupport::read_bytes(other), "another file");
        }
    }
    // A pipe in the report's place stays a pipe, and the report does not wait on it.
    for (const fs::path& p : {file, temp, other}) fs::remove(p);
    ASSERT_TRUE(testsupport::make_fifo(file));
    EXPECT_EXIT(
        {
            set_error_report_file(kReport, kHeading);
            fatal_error("buffer overrun");
        },
        ::testing::ExitedWithCode(1), "buffer overrun");
    EXPECT_TRUE(testsupport::is_fifo(file));
    EXPECT_FALSE(fs::exists(fs::symlink_status(temp)));
    fs::remove(file);
    ::umask(mask);
}

TEST_F(Errors, AFatalSignalWritesTheReportAndEndsByTheSignal) {
    struct Case { int sig; const char* report; };
    for (Case c : {Case{SIGSEGV, "fatal signal 11 (invalid memory access)"},
                   Case{SIGFPE, "fatal signal 8 (arithmetic fault)"},
                   Case{SIGABRT, "fatal signal 6 (abort)"}}) {
        SCOPED_TRACE(c.sig);
        std::filesystem::remove(map_path(kReport));
        EXPECT_EXIT(
            {
                set_error_report_file(kReport, kHeading);
                std::raise(c.sig);
            },
            ::testing::KilledBySignal(c.sig), "fatal signal");
        EXPECT_EQ(report(), std::string("KELVOR - unrecoverable internal error: ") + c.report + "\n");
    }
    // A real invalid access, not only a raised signal.
    std::filesystem::remove(map_path(kReport));
    EXPECT_EXIT(
        {
            set_error_report_file(kReport, kHeading);
            volatile int* nowhere = nullptr;
            *nowhere = 1;
        },
        ::testing::KilledBySignal(SIGSEGV), "fatal signal 11");
    EXPECT_NE(report().find("fatal signal 11"), std::string::npos);
}

// The ending signal that comes while the report is written, and the name of
// the report's temporary file, there while it is written.
int endingSignal = 0;
char reportTempPath[4096] = {};
extern "C" void end_while_the_report_is_written(int) {
    // The standard error, a file here, meets the limit too: the signal comes
    // only once the report's own temporary file is there.
    if (::access(reportTempPath, F_OK) == 0) std::raise(endingSignal);
}

// A signal that ends the program while the report is written, in the middle
// of its temporary file: that file goes too, and the old report stays.
TEST_F(Errors, ASignalWhileTheReportIsWrittenLeavesNoTemporaryFile) {
    namespace fs = std::filesystem;
    const fs::path file = map_path(kReport), temp = file.string() + ".tmp";
    for (const int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
        SCOPED_TRACE(sig);
        fs::remove(temp);
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "the old report";
        EXPECT_EXIT(
            {
                std::signal(sig, SIG_DFL);  // as started from a terminal
                testsupport::no_core_files();
                set_error_report_file(kReport, kHeading);
                endingSignal = sig;
                std::snprintf(reportTempPath, sizeof reportTempPath, "%s", temp.c_str());
                testsupport::at_file_size_limit(10, end_while_the_report_is_written);
                fatal_error("buffer overrun in rebuild_buffer");
            },
            ::testing::KilledBySignal(sig), "");
        EXPECT_FALSE(fs::exists(fs::symlink_status(temp))) << "the temporary file is left";
        EXPECT_EQ(report(), "the old report");
    }
}

TEST_F(Errors, WithoutANamedFileNothingIsWritten) {
    EXPECT_EXIT(
        {
            set_error_report_file(kReport, kHeading);
            set_error_report_file("");
            std::terminate();
        },
        ::testing::ExitedWithCode(1), "std::terminate");
    EXPECT_FALSE(std::filesystem::exists(map_path(kReport)));
}

}  // namespace
