// Inside the window layer: the table of controls and the Qt objects behind
// them. Only the platform's own .cpp files include this header.
#pragma once

#include "platform/platform.h"
#include "platform/test_api.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <pthread.h>
#include <sys/types.h>

namespace platform::detail {

// The persistent image of a drawable window, strip, label or pixmap, with its
// pen state. The image is made, filled with the background, by the first call
// that draws into it (pixels()); until then the surface shows its background,
// so a window that nothing draws into before it is shown costs no image.
// Drawing calls write into the image at once.
struct Surface {
    QSize size;                     // of the image, made or not
    QImage image;                   // Format_RGB32; null until pixels() makes it
    Colour penColour = 0;
    Colour textColour = 0;
    Colour background = rgb(240, 240, 240);
    int penWidth = 1;
    int penStyle = PS_SOLID;
    int mixMode = R2_COPYPEN;
    int penX = 0, penY = 0;
    int dashPhase = 0;              // position in the dash pattern of a styled pen
    QFont font;
    QWidget* widget = nullptr;      // the widget that shows the image, if any
    bool updatePending = false;
};

struct Handlers {
    MouseHandler mouse;
    ClickHandler click;
    KeyUpHandler keyUp;
    ChangeHandler change;
    TimerHandler timer;
    PaintHandler paint;
    EventHandler event;
    ScrollHandler scroll;
    ClickHandler closeRequest;
};

struct Rec {
    Kind kind = Kind::Window;
    Control id = 0;
    Control parent = 0;
    std::string caption;
    long style = 0;
    int x = 0, y = 0, w = 0, h = 0;
    bool topLevel = false;          // a window of its own on the screen
    bool isBitmap = false;          // made by create_bitmap
    QPointer<QWidget> outer;        // geometry, visibility, caption
    QPointer<QWidget> inner;        // client area: children, mouse, focus, surface
    std::unique_ptr<Surface> surface;
    Handlers on;
    Control bitmap = 0;             // picture button's bitmap
    Colour background = -1, foreground = -1;
};

struct TimerRec {
    // Only outside scripted mode. Owned by the window's widget (the
    // application for a control without one), so it goes with the window.
    QPointer<QTimer> timer;
    int ms = 0;
    bool running = false;
};

struct State {
    std::vector<std::unique_ptr<Rec>> recs{1};   // index = id; 0 unused
    QHash<const QWidget*, Control> byWidget;
    Control mainWindow = 0;
    Control focus = 0;
    EventHandler screenHook;
    std::map<std::pair<Control, int>, TimerRec> timers;
    bool scripted = false;
    bool quitRequested = false;
    int changeNotification = 0;     // of the Change handler running
    int wheelRemainder = 0;
    Control wheelTarget = 0;
    bool keyState[256] = {};        // down now
    bool keyPressed[256] = {};      // pressed since key_down last asked
    int scriptedModifiers = 0;
    int screenW = 1920, screenH = 1080;
    long long clock = 0;
    std::deque<int> answers;
    std::vector<test::Box> boxes;
    std::function<void(const test::Box&)> boxHook;
    bool realBoxes = false;  // scripted mode: boxes still shown and answered by input
    std::deque<std::string> files;
    std::vector<test::Dialog> dialogs;
    std::vector<std::string> opened;
    std::string errorFile;
    QFont hintFont;
};

// Inline: every drawing call looks its surface up, and the drawing area
// makes a hundred thousand of them at a repaint.
inline State& state() {
    static State s;
    return s;
}
inline Rec* rec(Control c) {       // nullptr when c does not exist
    auto& v = state().recs;
    if (c <= 0 || c >= static_cast<Control>(v.size())) return nullptr;
    return v[c].get();
}
Surface* surface(Control c);       // nullptr when c has no image (labels get one on demand)
Control control_of(const QObject* o);   // the control a widget belongs to, 0 if none
void register_widget(QWidget* w, Control c);

// Qt key to Windows virtual-key code (0 when the key has none).
int vk_from_qt(int qtKey, bool keypad);
int mask_from_qt(Qt::KeyboardModifiers m);
int mouse_flags(Qt::KeyboardModifiers m, Qt::MouseButtons b);

// Colour reference to and from a QRgb.
inline uint32_t to_rgb32(Colour c) {
    return 0xFF000000u | (uint32_t(red_of(c)) << 16) | (uint32_t(green_of(c)) << 8) | uint32_t(blue_of(c));
}
inline Colour from_rgb32(uint32_t p) {
    return rgb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}
QColor to_qcolor(Colour c);

// Font resolution: a face that is not installed falls back to a monospaced face.
QFont make_font(std::string_view face, int points, int attrs);
// The face of text drawn on a surface before any set_font.
QFont default_surface_font();

// Draws the run of connected lines through xy[0..2n) with the surface's pen
// when it is a solid pen of width 1 or 3 (the pixels of n-1 separate lines);
// false, drawing nothing, for any other pen.
bool draw_solid_run(Surface& s, const int* xy, int n);

// Writes text at the pen position in the text colour (glyphs.cpp).
void write_text(Surface& s, std::string_view text);

// The surface's image, made and filled with its background when nothing has
// drawn into it yet. Writing through it detaches it from an image it shares.
QImage& pixels(Surface& s);
// Gives a surface the image `image` (shared, not copied) and its size.
void hold_image(Surface& s, const QImage& image);
// Shows a surface's new pixels at the next paint (coalesced).
void surface_changed(Surface& s);
// Creates the image of a label on demand.
Surface* ensure_surface(Control c);
void fill_surface(Surface& s, Colour c);

// Delivery of events to the program's handlers (copies the handler first, so
// a handler may replace itself).
void deliver_mouse(Control c, int message, int x, int y, int flags);
void deliver_click(Control c);
void deliver_change(Control c, int notification);
void deliver_key_up(Control c, int vk, int mask);
void deliver_scroll(Control c, int pos);
void deliver_paint(Control c);
// The program-wide hook and the control's own Event handler for a key-down.
void deliver_key_down(Control c, int vk, bool repeat);

// Runs the close path of a window (main window: ends the loop; others hide).
void close_path(Control c);
// The frame's close request: the window's own handler when it has one, else
// the close path.
void frame_close_request(Control c);
// Runs the Timer handler of `window` for timer `id`.
void fire_timer_now(Control window, int id);
long long real_clock_ms();
void destroy_all();
void clear_timers();
// Writes the report of an exception that no handler caught as an
// unrecoverable error and ends the process. Nothing on the way allocates, so
// that it also serves when memory has run out.
[[noreturn]] void report_uncaught(std::exception_ptr e) noexcept;
// A command ran out of memory and was stopped: says so in a box. Only when
// even the box cannot be shown is it an unrecoverable error.
void tell_out_of_memory() noexcept;
// Forgets the mouse buttons that test input holds down.
void reset_test_input();
// The file a write replaces: `path` itself, or, when it is a symbolic link
// (or a chain of them), the file the links end at, which need not exist yet.
// Writing there keeps the link a link and gives its target the new text.
// False for a loop of links or a link that cannot be read.
bool write_target(std::filesystem::path path, std::filesystem::path& target);
// Why a file could not be read, written, or made in its folder (the folder
// itself, or the temporary file in it), for the system's error number, in
// the operator's words.
enum class FileAccess { Read, Write, Folder };
std::string file_failure(int error, FileAccess access);
// Opens the regular file at `path` for reading, or says why not (only a
// regular file is read): the descriptor, and the file's size when opened in
// `size`; -1 with `why` set when it is refused.
int open_regular_file(const std::filesystem::path& path, std::size_t& size, std::string& why);
// Whether a write may replace the file at `path` (no link: write_target's
// answer): one that does not exist yet may be made; one that does must be a
// regular file (a folder, a pipe or a device stays as it is) that the
// effective user may write and that has at least one write bit, since root
// may write any file and a file nobody may write was made read-only on
// purpose. The rename that replaces a file needs only the folder's
// permission, so this is asked first. 0 when it may, `mode` then the file's
// permissions when it exists; otherwise kNotARegularFile, with `mode` the
// type and permissions of what stands there, or the system's error number
// (EACCES for a file the user may not write). Only system calls: it serves
// the error report too.
constexpr int kNotARegularFile = -1;
int replace_check(const char* path, mode_t& mode) noexcept;

// The temporary file of a write in progress. Its name is in `path`, and the
// thread that writes it in `writer`, whenever `pending` is set, so that a
// signal that ends the program can remove it.
struct PendingTemp {
    std::atomic<bool> pending{false};
    pthread_t writer{};
    char path[4096] = {};
};
// From now on SIGTERM, SIGHUP, SIGINT and SIGQUIT remove the file `temp`
// names while it is pending, and then end the program by the signal's own
// action, as without the handler. A signal that the program was started
// ignoring stays ignored. At most kMaxPendingTemps are watched; one already
// watched is not added again.
constexpr int kMaxPendingTemps = 2;
void remove_on_ending_signals(PendingTemp& temp) noexcept;
// Removes the pending files of every watched write at once, from the thread
// it is called in: for a fatal signal's handler, which cannot hand its signal
// on to the writer's thread as the ending signals do (a fault is raised again
// where it happens). Only system calls, safe in a signal handler.
void remove_pending_temps() noexcept;

}  // namespace platform::detail
