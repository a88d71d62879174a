// The error report: once its file is named, an unrecoverable error (a fatal
// signal, an exception that no handler caught, std::terminate) writes a report
// there and ends the process.
#include "platform/qt_internal.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <string_view>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// What a signal handler may use: fixed buffers filled when the file is named,
// so that writing the report needs nothing but system calls.
struct SignalReport {
    bool armed = false;
    char heading[kMaxErrorHeading + 1] = {};
    char path[4096] = {};
};
SignalReport signalReport;
// The report's temporary file, removed by a signal that ends the program
// while the report is written.
detail::PendingTemp reportTemp;

bool put(int fd, const char* text, size_t left) {
    while (left > 0) {
        ssize_t n = ::write(fd, text, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text += n;
        left -= size_t(n);
    }
    return true;
}
void put(int fd, const char* text) { put(fd, text, std::strlen(text)); }

const char* signal_name(int sig) {
    switch (sig) {
    case SIGSEGV: return " (invalid memory access)";
    case SIGBUS: return " (bus error)";
    case SIGFPE: return " (arithmetic fault)";
    case SIGILL: return " (illegal instruction)";
    case SIGABRT: return " (abort)";
    default: return "";
    }
}

// The temporary file of the report, made afresh: never opened through a
// link or onto what is there. What stands at its name (a report cut short,
// a link) is taken away first; a link goes, the file it points to stays.
int create_report_temp() noexcept {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(reportTemp.path, kFlags, 0644);
    if (fd < 0 && errno == EEXIST && ::unlink(reportTemp.path) == 0) fd = ::open(reportTemp.path, kFlags, 0644);
    return fd;
}

// Writes the parts one after the other to the standard error and, when the
// file is named, to the report file through its temporary file, so that an
// old report is replaced whole. The report follows the rules of every write:
// an old report that is no regular file, or that may not be written, stays
// as it is, and it keeps its permissions. Only system calls: nothing
// allocates, nothing throws, so that it also serves inside a signal handler.
void write_report(std::initializer_list<std::string_view> parts) noexcept {
    for (std::string_view p : parts) put(STDERR_FILENO, p.data(), p.size());
    if (!signalReport.armed) return;
    mode_t mode = 0;  // stays 0 for a report not there yet: no file allowed to be replaced has it
    if (detail::replace_check(signalReport.path, mode) != 0) return;
    reportTemp.writer = pthread_self();
    reportTemp.pending = true;
    const int fd = create_report_temp();
    if (fd < 0) {
        reportTemp.pending = false;
        return;
    }
    bool ok = true;
    for (std::string_view p : parts) ok = ok && put(fd, p.data(), p.size());
    if (ok && mode != 0) ::fchmod(fd, mode);
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (!ok || ::rename(reportTemp.path, signalReport.path) != 0) ::unlink(reportTemp.path);
    reportTemp.pending = false;
}

extern "C" void on_fatal_signal(int sig) {
    char number[16];
    int n = 0;
    char digits[16];
    for (int v = sig; v > 0 || n == 0; v /= 10) digits[n++] = char('0' + v % 10);
    for (int i = 0; i < n; ++i) number[i] = digits[n - 1 - i];
    number[n] = 0;
    // A save that the fault stopped leaves no temporary file beside its file.
    detail::remove_pending_temps();
    write_report({signalReport.heading, "fatal signal ", number, signal_name(sig), "\n"});
    // The signal's own ending follows (a core file where the system keeps them).
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// write_report, a line end on the standard error, and the end of the process.
[[noreturn]] void write_report_and_exit(std::initializer_list<std::string_view> parts) noexcept {
    write_report(parts);
    put(STDERR_FILENO, "\n");
    std::_Exit(1);
}

}  // namespace

namespace detail {

// The report of an exception: "uncaught exception: " and what it says.
void report_uncaught(std::exception_ptr e) noexcept {
    const char* what = nullptr;
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        what = x.what();
    } catch (...) {
    }
    if (what) write_report_and_exit({signalReport.heading, "uncaught exception: ", what});
    write_report_and_exit({signalReport.heading, "uncaught exception of an unknown kind"});
}

}  // namespace detail

namespace {

void on_terminate() {
    if (std::exception_ptr e = std::current_exception()) detail::report_uncaught(e);
    write_report_and_exit({signalReport.heading, "std::terminate"});
}

void install_handlers() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // A stack of its own, so that a stack overflow can still be reported.
    static char altStack[64 * 1024];
    stack_t ss{};
    ss.ss_sp = altStack;
    ss.ss_size = sizeof altStack;
    sigaltstack(&ss, nullptr);
    struct sigaction sa {};
    sa.sa_handler = on_fatal_signal;
    sa.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigaction(sig, &sa, nullptr);
    detail::remove_on_ending_signals(reportTemp);
    std::set_terminate(on_terminate);
}

}  // namespace

namespace detail {

void tell_out_of_memory() noexcept {
    try {
        message_box("Not enough memory to finish the command.\n\nThe command was stopped where the memory ran out.",
                    "Error ", MB_ICONHAND | MB_TASKMODAL);
    } catch (...) {
        write_report_and_exit({signalReport.heading, "out of memory, and no box could say so"});
    }
}

}  // namespace detail

void set_error_report_file(std::string_view logical, std::string_view heading) {
    heading = heading.substr(0, kMaxErrorHeading);
    detail::state().errorFile = std::string(logical);
    signalReport.armed = false;
    // An empty view may hold no pointer at all: copy only what there is.
    if (!heading.empty()) std::memcpy(signalReport.heading, heading.data(), heading.size());
    signalReport.heading[heading.size()] = 0;
    if (logical.empty()) return;
    // The folder is made now: after a fatal signal there is no making it.
    std::filesystem::path path = map_path(logical);
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    // A report file that is a symbolic link stays one: the file it points to
    // is replaced, in that file's folder.
    if (std::filesystem::path target; detail::write_target(path, target)) path = std::move(target);
    const std::string p = path.string(), t = p + ".tmp";
    if (t.size() < sizeof reportTemp.path) {
        std::memcpy(signalReport.path, p.c_str(), p.size() + 1);
        std::memcpy(reportTemp.path, t.c_str(), t.size() + 1);
        signalReport.armed = true;
    }
    install_handlers();
}

std::string error_report_file() { return detail::state().errorFile; }

void fatal_error(std::string_view report) {
    std::fflush(nullptr);
    write_report_and_exit({report});
}

}  // namespace platform
