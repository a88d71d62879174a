// Start, message loop and event delivery: the application object routes key
// and wheel events the Windows way, the handler tables call the program.
#include "platform/qt_internal.h"

#include <QApplication>
#include <QFontDatabase>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>
#include <QWheelEvent>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace platform {
namespace detail {
namespace {

constexpr int VK_MENU = 18, VK_F10 = 121;

// A key from the window system comes to notify() twice: first for the window
// (a QWindow, no widget), which hands the same event on to its focused widget
// through notify() again. Qt then passes it from that widget up to its parents
// without notify(). The key is therefore taken at its first widget receiver,
// once; a widget that re-sends the same event to another one (a combo box to
// its text part) does not make a second key.
class Application : public QApplication {
public:
    Application(int& argc, char** argv) : QApplication(argc, argv) {}

    // A handler's exception must not unwind through Qt, which cannot carry it.
    // Memory that runs out stops the command and is told in a box (once the
    // command has unwound, what it held is free again): the handlers are run
    // that way, and memory that runs out in the toolkit's own work between
    // them is told here. Any other exception is an unrecoverable error.
    bool notify(QObject* o, QEvent* e) override {
        try {
            return dispatch(o, e);
        } catch (const std::bad_alloc&) {
        } catch (...) {
            report_uncaught(std::current_exception());
        }
        tell_out_of_memory();
        return true;
    }

private:
    bool dispatch(QObject* o, QEvent* e) {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (e != keyInFlight_ && o->isWidgetType()) return key(o, static_cast<QKeyEvent*>(e));
            break;
        case QEvent::Wheel:
            if (o->isWidgetType()) {
                int done = wheel(o, static_cast<QWheelEvent*>(e));
                if (done) return true;
            }
            break;
        case QEvent::FocusIn:
            if (o->isWidgetType())
                if (Control c = control_of(o)) {
                    if (c != state().focus) state().wheelRemainder = 0;
                    state().focus = c;
                }
            break;
        case QEvent::ApplicationDeactivate:
        case QEvent::WindowBlocked:
            // The program lost the keyboard, or a modal window (a message
            // box) has opened over this one: Qt drops the keys the window
            // system still sends to a blocked window, so the release of a key
            // held now may never be seen. What is held is forgotten; a press
            // since the last query still counts, and a key still held is down
            // again at its next repeat.
            for (bool& k : state().keyState) k = false;
            break;
        default:
            break;
        }
        return QApplication::notify(o, e);
    }

    bool key(QObject* o, QKeyEvent* e) {
        QEvent* outer = keyInFlight_;
        keyInFlight_ = e;
        State& st = state();
        int vk = vk_from_qt(e->key(), e->modifiers() & Qt::KeypadModifier);
        Control c = control_of(o);
        bool result;
        if (e->type() == QEvent::KeyPress) {
            // A repeat of a held key is no new press: that the key is still
            // down is its state, so a key held past one query and let go
            // before the next is not heard twice.
            if (vk) {
                st.keyState[vk & 0xFF] = true;
                if (!e->isAutoRepeat()) st.keyPressed[vk & 0xFF] = true;
            }
            // Alt combinations and F10 are system keys: they never arrive as 256.
            bool system = (e->modifiers() & Qt::AltModifier) || vk == VK_MENU || vk == VK_F10;
            if (c && vk && !system) deliver_key_down(c, vk, e->isAutoRepeat());
            result = QApplication::notify(o, e);
        } else {
            result = QApplication::notify(o, e);
            // One key-up per release: Qt's auto-repeat releases are not reported.
            if (!e->isAutoRepeat()) {
                if (vk) st.keyState[vk & 0xFF] = false;
                if (c && vk) deliver_key_up(c, vk, mask_from_qt(e->modifiers()));
            }
        }
        keyInFlight_ = outer;
        return result;
    }

    // A drawing surface that hears the mouse (the drawing area) takes the wheel.
    static bool takes_wheel(Control c) {
        Rec* r = rec(c);
        return r && r->on.mouse && r->surface && r->inner;
    }

    // The wheel over a drawing area goes to that area, whichever control has
    // the keyboard focus, as on today's desktops; elsewhere it goes to the
    // focused window, as on Windows. Always in whole notches of 120.
    bool wheel(QObject* o, QWheelEvent* e) {
        Control under = control_of(o);
        if (!under) return false;  // not one of the program's windows
        State& st = state();
        Control target = takes_wheel(under) ? under : st.focus;
        Rec* r = rec(target);
        if (takes_wheel(target)) {
            if (target != st.wheelTarget) {
                st.wheelTarget = target;
                st.wheelRemainder = 0;
            }
            st.wheelRemainder += e->angleDelta().y();
            QPoint p = r->inner->mapFromGlobal(e->globalPosition()).toPoint();
            int flags = mouse_flags(e->modifiers(), e->buttons());
            while (st.wheelRemainder >= 120 || st.wheelRemainder <= -120) {
                int notch = st.wheelRemainder > 0 ? 120 : -120;
                st.wheelRemainder -= notch;
                deliver_mouse(target, WM_MOUSEWHEEL, p.x(), p.y(), notch * 65536 + flags);
            }
            return true;
        }
        return under != target;  // only the focused control may scroll itself
    }

    QEvent* keyInFlight_ = nullptr;
};

QElapsedTimer& monotonic() {
    static QElapsedTimer t;
    return t;
}

template <typename F>
F handler_copy(Control c, F Handlers::*member) {
    Rec* r = rec(c);
    return r ? r->on.*member : F();
}

// Runs one handler of the program, a command. Memory that runs out in it
// stops that command with a box, before the exception could unwind through
// the toolkit's frames, which neither carry it nor free what they hold.
template <typename F>
void run_command(F&& handler) {
    try {
        handler();
        return;
    } catch (const std::bad_alloc&) {
    }
    tell_out_of_memory();  // once the exception, and what it held, is gone
}

}  // namespace

long long real_clock_ms() { return monotonic().isValid() ? monotonic().elapsed() : 0; }

void deliver_mouse(Control c, int message, int x, int y, int flags) {
    if (auto h = handler_copy(c, &Handlers::mouse)) run_command([&] { h(message, x, y, flags); });
}
void deliver_click(Control c) {
    if (auto h = handler_copy(c, &Handlers::click)) run_command(h);
}
void deliver_change(Control c, int notification) {
    auto h = handler_copy(c, &Handlers::change);
    if (!h) return;
    State& st = state();
    const int outer = st.changeNotification;
    st.changeNotification = notification;
    run_command(h);
    st.changeNotification = outer;
}
void deliver_key_up(Control c, int vk, int mask) {
    if (auto h = handler_copy(c, &Handlers::keyUp)) run_command([&] { h(vk, mask); });
}
void deliver_scroll(Control c, int pos) {
    if (auto h = handler_copy(c, &Handlers::scroll)) run_command([&] { h(c, Scroll, std::vector<int>{pos}); });
}
void deliver_paint(Control c) {
    Rec* r = rec(c);
    if (!r || !r->on.paint) return;
    int w = r->surface ? r->surface->size.width() : r->w;
    int h = r->surface ? r->surface->size.height() : r->h;
    auto handler = r->on.paint;
    run_command([&] { handler(0, 0, w, h); });
}

void deliver_key_down(Control c, int vk, bool repeat) {
    int lParam = 1 | (repeat ? 1 << 30 : 0);
    if (auto hook = state().screenHook) run_command([&] { hook(WM_KEYDOWN, vk, lParam); });
    if (c != Screen)
        if (auto h = handler_copy(c, &Handlers::event)) run_command([&] { h(WM_KEYDOWN, vk, lParam); });
}

void surface_changed(Surface& s) {
    if (s.widget && !s.updatePending) {
        s.updatePending = true;
        s.widget->update();
    }
}

void close_path(Control c) {
    Rec* r = rec(c);
    if (!r || !r->outer) return;
    r->outer->hide();
    if (c == state().mainWindow) quit();
}

void frame_close_request(Control c) {
    if (auto h = handler_copy(c, &Handlers::closeRequest)) run_command(h);
    else close_path(c);
}

void fire_timer_now(Control window, int id) {
    if (auto h = handler_copy(window, &Handlers::timer)) run_command([&] { h(id); });
}

void clear_timers() {
    for (auto& [key, t] : state().timers) delete t.timer.data();
    state().timers.clear();
}

}  // namespace detail

using namespace detail;

namespace {

// Blocks of this size and more get a mapping of their own from the allocator.
constexpr std::size_t kMappedBlockBytes = std::size_t(32) << 20;
constexpr std::size_t kLargePageBytes = std::size_t(2) << 20;

}  // namespace

void set_allocator() {
#if defined(__GLIBC__)
    // Blocks below 32 MB (the largest the allocator would come to by itself)
    // come from the heap, and up to 64 MB freed at its top stay there.
    // Without this a block of a few MB is mapped anew whenever its size is
    // asked for again (the canvases, masks and rows of the pictures, an
    // import's point and piece tables, the path buffer), and its pages fault
    // in again each time: at start-up that cost more than the drawing itself.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kMappedBlockBytes));
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

void prefer_large_pages(const void* data, std::size_t bytes) {
#if defined(MADV_HUGEPAGE)
    if (bytes < kMappedBlockBytes) return;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + kLargePageBytes - 1) & ~(kLargePageBytes - 1);
    const std::uintptr_t end = (start + bytes) & ~(kLargePageBytes - 1);
    // Only advice: where the system keeps no large pages, nothing changes.
    if (end > first) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#endif
}

void init(int argc, char** argv) {
    if (qApp) return;
    set_allocator();
    // A write beyond the file-size limit of the shell that started the
    // program fails (EFBIG) and is told like any failed write, instead of
    // ending the program with the operator's work.
    std::signal(SIGXFSZ, SIG_IGN);
    // Absolute window positions and a frameless main window need X11; under
    // Wayland the program asks for its X server.
    if (!std::getenv("QT_QPA_PLATFORM") && std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "xcb", 1);
    static int s_argc;
    static std::vector<char*> s_argv;
    s_argc = argc;
    s_argv.assign(argv, argv + argc);
    s_argv.push_back(nullptr);
    static std::string name = "kelvor";
    if (s_argc == 0) {
        s_argc = 1;
        s_argv.insert(s_argv.begin(), name.data());
    }
    new Application(s_argc, s_argv.data());
    QApplication::setStyle("Fusion");
    QApplication::setQuitOnLastWindowClosed(false);
    // The toolkit's default font: 8 points at 96 pixels per inch, in a
    // narrow sans-serif face. The fixed layout sizes its labels and buttons
    // for a narrow face; a standard-width one cuts "X-Start at (mm)" short.
    QFont f = QApplication::font();
    // Font databases may name a face with its foundry ("Nimbus Sans Narrow [urw]").
    const QStringList families = QFontDatabase::families();
    bool chosen = false;
    for (const char* narrow : {"Nimbus Sans Narrow", "DejaVu Sans Condensed"}) {
        for (const QString& family : families) {
            if (family == narrow || family.startsWith(QString(narrow) + " [")) {
                f.setFamily(family);
                chosen = true;
                break;
            }
        }
        if (chosen) break;
    }
    f.setPixelSize(11);
    QApplication::setFont(f);
    monotonic().start();
}

int run_message_loop(Control window, int mode) {
    State& st = state();
    if (rec(window)) st.mainWindow = window;
    open_window(window, mode);
    if (st.quitRequested) return 0;
    QApplication::exec();
    return 0;
}

void quit() {
    state().quitRequested = true;
    QCoreApplication::exit(0);
}

void do_events() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Closing the main window ends the process at once, also in the middle of
    // a long loop that lets events through (the simulation).
    if (state().quitRequested && !state().scripted) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
}

void on_mouse(Control c, MouseHandler h) { if (Rec* r = rec(c)) r->on.mouse = std::move(h); }
void on_click(Control c, ClickHandler h) { if (Rec* r = rec(c)) r->on.click = std::move(h); }
void on_key_up(Control c, KeyUpHandler h) { if (Rec* r = rec(c)) r->on.keyUp = std::move(h); }
void on_change(Control c, ChangeHandler h) { if (Rec* r = rec(c)) r->on.change = std::move(h); }
void on_timer(Control c, TimerHandler h) { if (Rec* r = rec(c)) r->on.timer = std::move(h); }
void on_paint(Control c, PaintHandler h) { if (Rec* r = rec(c)) r->on.paint = std::move(h); }
void on_event(Control c, EventHandler h) {
    if (c == Screen) state().screenHook = std::move(h);
    else if (Rec* r = rec(c)) r->on.event = std::move(h);
}
void register_scroll(Control c, ScrollHandler h) { if (Rec* r = rec(c)) r->on.scroll = std::move(h); }
void on_close_request(Control window, ClickHandler h) {
    if (Rec* r = rec(window)) r->on.closeRequest = std::move(h);
}

void repaint(Control c) {
    deliver_paint(c);
    Rec* r = rec(c);
    if (!r) return;
    if (r->surface) surface_changed(*r->surface);
    else if (r->inner) r->inner->update();
}

int change_notification() { return state().changeNotification; }

int modifier_mask() {
    if (state().scripted) return state().scriptedModifiers;
    return mask_from_qt(QGuiApplication::queryKeyboardModifiers());
}

// Down now, or pressed since the previous query: a tap between two queries
// (the simulation polls the End key between its event rounds) is not lost.
bool key_down(int vk) {
    State& st = state();
    bool pressed = st.keyPressed[vk & 0xFF];
    st.keyPressed[vk & 0xFF] = false;
    return st.keyState[vk & 0xFF] || pressed;
}

void forget_key_press(int vk) { state().keyPressed[vk & 0xFF] = false; }

void start_timer(Control window, int id, int ms) {
    State& st = state();
    TimerRec& t = st.timers[{window, id}];
    t.ms = ms;
    t.running = true;
    if (st.scripted) return;
    if (!t.timer) {
        Rec* r = rec(window);
        QObject* owner = r && r->outer ? static_cast<QObject*>(r->outer.data()) : qApp;
        t.timer = new QTimer(owner);
        QObject::connect(t.timer, &QTimer::timeout, [window, id] { fire_timer_now(window, id); });
    }
    t.timer->start(ms);  // a running timer starts its interval again
}

void stop_timer(Control window, int id) {
    auto& timers = state().timers;
    auto it = timers.find({window, id});
    if (it == timers.end()) return;
    it->second.running = false;
    if (it->second.timer) it->second.timer->stop();
}

bool timer_running(Control window, int id) {
    auto& timers = state().timers;
    auto it = timers.find({window, id});
    return it != timers.end() && it->second.running;
}

}  // namespace platform
