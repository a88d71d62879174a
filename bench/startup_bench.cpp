// Start-up speed: from launching the program to its main window being
// mapped (every picture is composed before the window is shown), against
// the same for a bare Qt 6 window of the same size (bench_startup_limit),
// both started on the X display of DISPLAY, one after the other in every
// iteration. Each process is ended as soon as its window is mapped; its
// resident memory (VmRSS) is read first.
//
// Run it on an X display of at least 1920 x 1080, for instance
//     Xvfb :24 -screen 0 1920x1080x24 &  DISPLAY=:24 build/bench_startup_bench
// It prints the medians and the line "limit ratio startup: <ours / limit>".
#include "settings/settings_state.h"

#include <benchmark/benchmark.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/select.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::string build_dir() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    std::string exe(path, static_cast<size_t>(n));
    return exe.substr(0, exe.rfind('/'));
}

Display* display() {
    static Display* d = [] {
        Display* opened = XOpenDisplay(nullptr);
        if (opened) XSelectInput(opened, DefaultRootWindow(opened), SubstructureNotifyMask);
        return opened;
    }();
    return d;
}

// The resident set of a process, in kilobytes; 0 when unreadable.
long vm_rss_kb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

struct Launch {
    double ms = 0;
    long rssKb = 0;
};

// Starts `program`, waits for a top-level window of 1920 x 1080 to be
// mapped on the display, then ends the process.
Launch launch(const std::string& program) {
    Display* d = display();
    XSync(d, False);
    while (XPending(d)) {
        XEvent stale;
        XNextEvent(d, &stale);
    }
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    Launch result;
    const int fd = ConnectionNumber(d);
    for (bool mapped = false; !mapped;) {
        if (!XPending(d)) {
            fd_set in;
            FD_ZERO(&in);
            FD_SET(fd, &in);
            timeval wait{10, 0};
            if (select(fd + 1, &in, nullptr, nullptr, &wait) <= 0) break;  // no window in 10 s
            continue;
        }
        XEvent e;
        XNextEvent(d, &e);
        if (e.type != MapNotify) continue;
        XWindowAttributes a;
        if (XGetWindowAttributes(d, e.xmap.window, &a) && a.width == 1920 && a.height == 1080) {
            result.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            result.rssKb = vm_rss_kb(pid);
            mapped = true;
        }
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return result;
}

std::vector<Launch> ours, limit;

void BM_StartupToMainWindowMapped(benchmark::State& state) {
    const std::string dir = build_dir();
    for (auto _ : state) {
        const Launch bare = launch(dir + "/bench_startup_limit");
        const Launch program = launch(dir + "/kelvor");
        if (bare.ms <= 0 || program.ms <= 0) {
            state.SkipWithError("a window was not mapped within 10 s");
            break;
        }
        limit.push_back(bare);
        ours.push_back(program);
        state.SetIterationTime(program.ms / 1000.0);
    }
}
BENCHMARK(BM_StartupToMainWindowMapped)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

template <class F>
double median(const std::vector<Launch>& runs, F value) {
    std::vector<double> v;
    for (const Launch& r : runs) v.push_back(value(r));
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (!display()) {
        std::fprintf(stderr, "startup_bench: no X display (set DISPLAY to a 1920 x 1080 screen)\n");
        return 1;
    }
    // The program on the X window system, with a drive C: of its own under
    // the build folder holding the default settings file (a missing one
    // would stop start-up at its notice).
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    const std::string root = build_dir() + "/startup_bench_root";
    mkdir(root.c_str(), 0755);
    mkdir((root + "/kelvor").c_str(), 0755);
    std::ofstream(root + "/kelvor/kelvor.cfg") << settings::join_default_config_line();
    setenv("KELVOR_ROOT", root.c_str(), 1);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto ms = [](const Launch& r) { return r.ms; };
    const auto mb = [](const Launch& r) { return r.rssKb / 1024.0; };
    if (!ours.empty() && median(limit, ms) > 0) {
        std::printf("start-up to the main window mapped: %.1f ms, bare window %.1f ms (medians of %zu)\n",
                    median(ours, ms), median(limit, ms), ours.size());
        std::printf("VmRSS after start-up: %.1f MB, bare window %.1f MB\n", median(ours, mb), median(limit, mb));
        std::printf("limit ratio startup: %.2f\n", median(ours, ms) / median(limit, ms));
    }
    return 0;
}
