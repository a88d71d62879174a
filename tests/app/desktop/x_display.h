// What the window suite asks of the X display it runs on: the window
// manager's view of a window (its state, the stacking order), and real
// pointer input and close requests that go through the X server and the
// window manager as the operator's would. Each question is a short command
// (xprop, xdotool, wmctrl), bounded in time so that nothing can hang.
#pragma once

#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform.h"

namespace desktop {

// How long a wait for a state may take before the test fails.
constexpr int kDeadlineMs = 60000;

// The command's output; "" when it fails or does not end within 30 s.
inline std::string run(const std::string& command) {
    std::string out;
    FILE* p = ::popen(("timeout 30 " + command + " 2>/dev/null").c_str(), "r");
    if (!p) return out;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    ::pclose(p);
    return out;
}

inline std::string hex(unsigned long long id) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "0x%llx", id);
    return buf;
}

// "Normal", "Iconic" or "Withdrawn" as the window manager set WM_STATE; "" when unset.
inline std::string wm_state(unsigned long long window) {
    const std::string out = run("xprop -id " + hex(window) + " WM_STATE");
    const std::string key = "window state: ";
    const size_t at = out.find(key);
    if (at == std::string::npos) return "";
    const size_t end = out.find('\n', at);
    return out.substr(at + key.size(), end == std::string::npos ? std::string::npos : end - at - key.size());
}

// The managed windows, bottom first, as the window manager stacks them.
inline std::vector<unsigned long long> stacking() {
    std::vector<unsigned long long> ids;
    const std::string out = run("xprop -root _NET_CLIENT_LIST_STACKING");
    for (size_t at = out.find("0x"); at != std::string::npos; at = out.find("0x", at + 2))
        ids.push_back(std::strtoull(out.c_str() + at, nullptr, 16));
    return ids;
}

// Position (0-based, bottom first) of `window` in the stacking order, -1 when absent.
inline int stacked_at(unsigned long long window) {
    const std::vector<unsigned long long> ids = stacking();
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == window) return static_cast<int>(i);
    return -1;
}

// The window's title as the window manager reads it (_NET_WM_NAME), "" when unset.
inline std::string title_of(unsigned long long window) {
    const std::string out = run("xprop -id " + hex(window) + " _NET_WM_NAME");
    const size_t first = out.find('"'), last = out.rfind('"');
    return first == std::string::npos || last == first ? "" : out.substr(first + 1, last - first - 1);
}

// The window the window manager has made active, 0 when none.
inline unsigned long long active_window() {
    const std::string out = run("xprop -root _NET_ACTIVE_WINDOW");
    const size_t at = out.find("0x");
    return at == std::string::npos ? 0 : std::strtoull(out.c_str() + at, nullptr, 16);
}

// The colour "#RRGGBB" of the pixel at (x, y) of the window as it is on the
// screen; "" when it cannot be read.
inline std::string pixel_of(unsigned long long window, int x, int y) {
    const std::string out = run("import -window " + hex(window) + " -crop 1x1+" + std::to_string(x) + "+" +
                                std::to_string(y) + " -depth 8 txt:-");
    const size_t at = out.rfind('#');  // on the pixel's line, after the header's
    return at == std::string::npos || out.size() < at + 7 ? "" : out.substr(at, 7);
}

// The pointer moved to (x, y) of the screen, and a left click there, through
// the X server's input (XTEST), as a real mouse does.
inline void pointer_to(int x, int y) {
    run("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y));
}
inline void click_at(int x, int y) {
    run("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
}

// The window manager asked to close the window, as its close box does.
inline void close_box(unsigned long long window) { run("wmctrl -i -c " + hex(window)); }

// Processes the program's events until `done` holds or `ms` have passed.
template <class F>
bool wait_until(F done, int ms = kDeadlineMs) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        platform::do_events();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Processes the program's events for `ms`: for a check that something does
// not happen (a window stays as it is), never to wait for something to come.
inline void settle(int ms) {
    wait_until([] { return false; }, ms);
}

}  // namespace desktop
