// The window layer: windows, controls, events, timers, message
// boxes, file dialogs, drawing surfaces and a few operating-system services.
// Everything above this layer speaks in its terms (control ids, Windows event
// numbers, Windows colours and style numbers); only platform/ knows that Qt is
// underneath. No Qt type appears in this header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// A window, control, pixmap or bitmap. 0 is "none".
using Control = int;

// Colour as the Windows colour reference: red + 256 * green + 65536 * blue.
using Colour = int;
constexpr Colour rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr int red_of(Colour c) { return c & 0xFF; }
constexpr int green_of(Colour c) { return (c >> 8) & 0xFF; }
constexpr int blue_of(Colour c) { return (c >> 16) & 0xFF; }

// The desktop as a whole: its size is the screen size, and its Event handler
// is the program-wide hook.
constexpr Control Screen = -1;

// ---------------------------------------------------------------- start, run
// Creates the application object. Call once before anything else. It sets
// the memory allocator as set_allocator does.
void init(int argc, char** argv);
// Keeps freed blocks of up to 32 MB in the heap (glibc only): the pictures
// built at start-up and every import take and give back blocks of some MB
// over and over, and a block mapped anew pays a page fault per page each time.
void set_allocator();
// Asks the system to back a block the allocator mapped for itself (32 MB and
// more; smaller ones are left alone), not touched yet, with large pages where
// it keeps them: its pages then fault in 2 MB at a time instead of 4 KB.
// Such a block is met afresh at every use: a file's text, an import's tables.
void prefer_large_pages(const void* data, std::size_t bytes);
// Room for `n` elements in `v`: when it has less, its block is given back
// first (its elements are not kept) and a new one is taken, on large pages
// where it is large enough for them.
template <class T>
void reserve_fresh(std::vector<T>& v, std::size_t n) {
    if (v.capacity() >= n) return;
    v = {};
    v.reserve(n);
    prefer_large_pages(v.data(), n * sizeof(T));
}
// Shows `window` (mode 3: maximised, 0 or 1: normal) and runs the message
// loop until the main window closes. Returns the process exit code (0).
int run_message_loop(Control window, int mode);
// Ends the message loop (as when the main window closes).
void quit();
// Processes pending events inside a long loop. When they closed the main
// window, the process ends here at once with exit code 0.
void do_events();

// ---------------------------------------------------------- windows, controls
enum class Kind {
    Window,         // top-level window (owned by `parent` when given)
    ChildWindow,    // painted child window inside its parent (the drawing area)
    Strip,          // painted child strip (status, prompt, machine type)
    Pixmap,         // off-screen drawing surface, never shown
    PushButton,
    PictureButton,  // shows its bitmap, not its caption
    Label,
    GroupBox,
    EditField,
    DigitsField,    // an edit field whose typed keys are filtered to digits
    ComboBox,       // editable drop-down combo box
    CheckBox,
    RadioButton,
    ScrollBar,      // horizontal
    ProgressBar,
    RichEdit,       // multi-line read-only text box
};

// Window styles (Windows numbers where the program uses them). How a Window's
// style becomes a frame (style 0 stands for WS_OVERLAPPEDWINDOW):
// - WS_CHILD without WS_POPUP: a child window in the parent's client area.
// - WS_POPUP (with or without WS_CHILD): a window of its own, owned by the
//   parent's window, with no title bar unless the style holds all of
//   WS_CAPTION; WS_BORDER (or WS_DLGFRAME) gives it a one-pixel black border.
// - neither: an overlapped window owned by the parent's window, always with a
//   title bar; a close box only with WS_SYSMENU.
// A window of its own lies at x, y on the screen, whichever its parent; its
// size is the client size (the window manager adds its frame outside). A
// window without WS_THICKFRAME cannot be resized. A ChildWindow takes the same
// border rule; a bordered window's client area (surface, children, mouse
// coordinates) lies inside the border. Closing a window from its frame runs
// close_window for it.
constexpr long WS_CHILD = 0x40000000L;
constexpr long WS_POPUP = 0x80000000L;
constexpr long WS_BORDER = 0x00800000L;
constexpr long WS_CAPTION = 0x00C00000L;
constexpr long WS_SYSMENU = 0x00080000L;
constexpr long WS_OVERLAPPEDWINDOW = 0x00CF0000L;
constexpr long WS_DLGFRAME = 0x00400000L;

// Creates a control of `kind` at x, y (relative to the parent's client area,
// or to the group box it lies in; a top-level window: on the screen) with the
// given size. Windows are created hidden, controls visible and enabled.
// A `style` of 0 gives the default style of the kind. For a PictureButton a
// non-zero style is the id of the bitmap it shows (as the toolkit's create).
// A ComboBox's h is the height of its dropped-down list; its face has the
// height of one line. get_position returns the values given here.
Control create(Kind kind, std::string_view caption, Control parent, int x, int y, int w,
               int h, long style = 0);
Kind kind_of(Control c);
Control parent_of(Control c);
bool exists(Control c);

void set_text(Control c, std::string_view text);   // never fires a handler
std::string get_text(Control c);
void set_check(Control c, bool on);                 // never fires a handler
bool is_checked(Control c);
void set_enabled(Control c, bool on);
bool is_enabled(Control c);
void set_visible(Control c, bool on);
bool is_visible(Control c);                         // its own flag, not its parents'

void open_window(Control c, int mode);              // show a window (0 normal, 3 maximised)
void close_window(Control c);                       // the main window: ends the loop; others hide
void set_focus(Control c);
Control focus();
void select_all_text(Control c);
void get_position(Control c, int& x, int& y, int& w, int& h);

void add_item(Control combo, std::string_view text);
std::vector<std::string> items(Control combo);

void set_scroll_range(Control bar, int min, int max);
void set_scroll_pos(Control bar, int pos);          // never fires a handler
int scroll_pos(Control bar);

void set_background(Control c, Colour colour);
void set_foreground(Control c, Colour colour);
// Background: a drawable surface is filled with it at once; a Label shows its
// text on it again (dropping what was drawn on it). Foreground: the colour of
// a control's text and of the text the program draws on a surface.
// Font of a control's own text (and of text drawn on a surface).
// attrs: 1 bold, 2 italic, 4 underline. Points are Windows points at 96
// pixels per inch (pixel size = points * 4 / 3). A face that is not
// installed falls back to "DejaVu Sans Mono" (else the system's fixed face).
void set_font(Control c, std::string_view face, int points, int attrs = 0);
// The face that the font set on `c` resolves to on this machine.
std::string resolved_font_family(Control c);
void set_hint(Control c, std::string_view text);
// The font of every tool-tip: as the toolkit's hint font call, it takes the
// face and always uses 11 points, normal.
void set_hint_font(std::string_view face, int points = 11, int attrs = 0);
void set_caption(Control window, std::string_view text);  // a window's title
void set_window_icon(Control window, std::string_view file);

// --------------------------------------------------------------- bitmaps
// A bitmap from pixel rows: `pixels` holds w * h colours, row by row (missing
// ones are black). Moved in, the rows become the bitmap's pixels in place.
Control create_bitmap(int w, int h, std::vector<Colour> pixels);
void set_bitmap(Control button, Control bitmap);
Control bitmap_of(Control button);
void bitmap_size(Control bitmap, int& w, int& h);
// Ends a bitmap that nothing uses any more; anything else is left alone.
void free_bitmap(Control bitmap);

// ---------------------------------------------------------------- events
// Event kinds with the toolkit's codes.
enum EventKind { Mouse = 3, Click = 4, KeyUp = 6, Change = 9, Scroll = 12, Timer = 16,
                 Paint = 17, Event = 19 };

// Mouse messages and flags.
constexpr int WM_MOUSEMOVE = 512, WM_LBUTTONDOWN = 513, WM_LBUTTONUP = 514,
              WM_LBUTTONDBLCLK = 515, WM_RBUTTONDOWN = 516, WM_RBUTTONUP = 517,
              WM_RBUTTONDBLCLK = 518, WM_MOUSEWHEEL = 522;
constexpr int WM_KEYDOWN = 256, WM_KEYUP = 257, WM_CHAR = 258;
constexpr int MOD_SHIFT = 1, MOD_CTRL = 2, MOD_ALT = 4;

// Windows virtual-key codes used by the program.
constexpr int VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17,
              VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35,
              VK_HOME = 36, VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40,
              VK_INSERT = 45, VK_DELETE = 46, VK_NUMPAD0 = 96, VK_MULTIPLY = 106,
              VK_ADD = 107, VK_SUBTRACT = 109, VK_DECIMAL = 110, VK_DIVIDE = 111,
              VK_F1 = 112, VK_F12 = 123, VK_OEM_PLUS = 187, VK_OEM_COMMA = 188,
              VK_OEM_MINUS = 189, VK_OEM_PERIOD = 190;

// Mouse (drawable windows only, with mouse tracking: moves arrive with no
// button held; the second press of a double click comes only as 515/518; the
// wheel goes to the window that has the focus, in whole notches of 120, with
// x, y the pointer in that window's client pixels):
// event (message number), x, y (client pixels), flags (for the wheel
// the distance * 65536, positive away from the user; plus 1 Shift, 2 Ctrl,
// 4 Alt, 8 left, 16 right, 32 middle button held).
using MouseHandler = std::function<void(int event, int x, int y, int flags)>;
using ClickHandler = std::function<void()>;
using KeyUpHandler = std::function<void(int key, int shift)>;
using ChangeHandler = std::function<void()>;
using TimerHandler = std::function<void(int id)>;
using PaintHandler = std::function<void(int x1, int y1, int x2, int y2)>;
using EventHandler = std::function<void(int message, int wParam, int lParam)>;
using ScrollHandler = std::function<void(Control c, int kind, const std::vector<int>& values)>;

// One handler per control and kind; setting one replaces the previous one.
void on_mouse(Control c, MouseHandler h);
void on_click(Control c, ClickHandler h);
void on_key_up(Control c, KeyUpHandler h);
void on_change(Control c, ChangeHandler h);
// While a Change handler runs, what caused it, with the Windows notification
// numbers: an item chosen from a combo box's list (1), a combo box's text
// edited (5), an edit field's text edited (0x300), a combo box losing the
// keyboard focus to another control or window of the program (4: not to its
// own dropped-down list, nor when the program's windows lose it to another
// program's); 0 outside a Change.
constexpr int CBN_SELCHANGE = 1, CBN_KILLFOCUS = 4, CBN_EDITCHANGE = 5, EN_CHANGE = 0x300;
int change_notification();
void on_timer(Control c, TimerHandler h);
void on_paint(Control c, PaintHandler h);
// on_event(Screen, h) installs the program-wide hook: it sees every key-down
// (message 256, wParam the virtual-key code, lParam 1 plus bit 30 for an
// auto-repeat) once, whichever of the program's windows has the focus, before
// the control handles the key. Alt combinations and F10 never arrive; Enter
// and keypad Enter are both 13. A control's own Event handler hears the
// key-downs it receives, after the hook. Only key-downs are passed to either.
// KeyUp: one per release (Qt's auto-repeat releases are left out), to the
// control that has the focus.
void on_event(Control c, EventHandler h);
// The registered form of a scroll bar's handler: values are {position}.
void register_scroll(Control c, ScrollHandler h);
// A window whose frame is asked to close (the window manager's close box or
// key) runs `h` instead of being hidden; the handler closes it itself. Closing
// it with close_window never runs `h`.
void on_close_request(Control window, ClickHandler h);

// Runs the Paint handler of `c` at once (as the toolkit's repaint does), then
// shows the surface. The Paint handler also runs once, after the pending
// events, when a drawable window or strip is shown; other exposures only copy
// the persistent image to the screen.
void repaint(Control c);

// The state of the modifier keys as a mask (1 Shift, 2 Ctrl, 4 Alt).
int modifier_mask();
// Whether a key is down right now or was pressed since the previous query of
// the same key (the End key during a simulation: a short tap between two
// queries still counts once).
bool key_down(int vk);
// Forgets a press of the key made since its last query (a key held down
// still counts): a loop that polls the key hears only the presses made
// while it runs.
void forget_key_press(int vk);

// ---------------------------------------------------------------- timers
// Per-window repeating timers; a handler usually stops its own at its tick.
// Any control may own timers; starting a running timer restarts its interval.
void start_timer(Control window, int id, int ms);
void stop_timer(Control window, int id);
bool timer_running(Control window, int id);

// ---------------------------------------------------------- message boxes
// A style is the Windows flags or-ed together: one button set, at most one
// icon, the default button and the modality. Every box holds the whole
// program until answered (the task-modal behaviour); paint and timer events
// still arrive meanwhile, so stop a one-shot timer first.
constexpr int MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3,
              MB_YESNO = 0x4, MB_RETRYCANCEL = 0x5;
constexpr int MB_ICONHAND = 0x10, MB_ICONQUESTION = 0x20, MB_ICONEXCLAMATION = 0x30,
              MB_ICONASTERISK = 0x40;  // stop, question, exclamation, information
constexpr int MB_DEFBUTTON1 = 0x000, MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200;
constexpr int MB_SYSTEMMODAL = 0x1000, MB_TASKMODAL = 0x2000;
// The masks that pick each part out of a style.
constexpr int MB_TYPEMASK = 0xF, MB_ICONMASK = 0xF0, MB_DEFMASK = 0xF00;
// The styles the program shows.
constexpr int kStyleNotice = MB_ICONEXCLAMATION | MB_TASKMODAL;         // 0x2030 information, warning
constexpr int kStyleError = MB_ICONHAND | MB_TASKMODAL;                 // 0x2010 a failed action
constexpr int kStyleYesNo = MB_ICONQUESTION | MB_YESNO;                 // 0x24 a question
constexpr int kStyleYesNoCancel = MB_ICONEXCLAMATION | MB_YESNOCANCEL;  // 0x33 a warning question
constexpr int kStyleStop = MB_ICONHAND;                                 // 0x10 the program cannot go on
constexpr int kStylePlain = MB_OK;                                      // 0 no icon
// Answers: the button the operator pressed.
constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;
int message_box(std::string_view text, std::string_view title, int style);
// A box as a value: code that shows nothing itself hands on what a box would
// say in this form, and the code that shows boxes shows it.
struct Message {
    std::string text, title;
    int style = 0;
};
inline int message_box(const Message& m) { return message_box(m.text, m.title, m.style); }

// ------------------------------------------------------------ file dialogs
// A filter is {name, pattern}, e.g. {"NC File", "*.nc"}. The result is the
// chosen file's full path, or "" when the dialog was cancelled.
using FileFilters = std::vector<std::pair<std::string, std::string>>;
std::string open_file_dialog(Control owner, std::string_view title,
                             std::string_view initial_name, const FileFilters& filters);
std::string save_file_dialog(Control owner, std::string_view title,
                             std::string_view initial_name, const FileFilters& filters);

// ------------------------------------------------------------ drawing
// Every drawable window (Window, ChildWindow, Strip, Pixmap, Label) keeps a
// persistent image; the calls paint into it at once and the window's paint
// event copies it to the screen. Windows conventions: no anti-aliasing; a
// rectangle leaves out its right and bottom edge; a line leaves out its last
// pixel; text ignores the mix mode and is placed by its top-left corner.
// Pen widths above 1 are round and cover both ends; styled pens (dash, dot)
// apply to width 1 and leave their gaps untouched; text has no background.
// A Label gets its image when first drawn on (filled with its background).
constexpr int R2_XORPEN = 7, R2_COPYPEN = 13;
constexpr int PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4;

void set_pen_color(Control s, Colour colour);
Colour pen_color(Control s);
void set_pen_width(Control s, int width);
void set_pen_style(Control s, int style);
void set_pen_mix_mode(Control s, int mode);
int pen_mix_mode(Control s);
void set_text_color(Control s, Colour colour);
void set_pen_pos(Control s, int x, int y);
void draw_line(Control s, int x1, int y1, int x2, int y2);
// A run of connected lines through xy[0..2n): the same pixels as n-1 draw_line calls.
void draw_polyline(Control s, const int* xy, int n);
void draw_rectangle(Control s, bool filled, int x1, int y1, int x2, int y2);
void draw_round_rect(Control s, bool filled, int x1, int y1, int x2, int y2, int rw, int rh);
void draw_ellipse(Control s, bool filled, int x1, int y1, int x2, int y2);
// Writes text at the pen position in the text colour and the surface's font.
void draw_text(Control s, std::string_view text);
void text_extent(Control s, std::string_view text, int& w, int& h);
// Fills from x, y outwards up to pixels of `border` colour with the pen colour.
void flood_fill(Control s, int x, int y, Colour border);
// Copies the whole of `src` onto `dst` with its top-left corner at x, y
// (clipped, whatever the mix mode). draw_bitmap leaves out the pixels of the
// toolkit's transparent colour rgb(255, 0, 255).
void copy_pixmap(Control dst, int x, int y, Control src);
void draw_bitmap(Control s, int x, int y, Control bitmap);
Colour get_pixel(Control s, int x, int y);   // -1 outside the surface
void surface_size(Control s, int& w, int& h);
// Writes the surface to a PNG file (for tests and inspection).
bool save_png(Control s, const std::string& file);

// ------------------------------------------------------------- system
// The primary screen's whole size in logical pixels (panels included).
void screen_size(int& w, int& h);
struct DateTime { int year, month, day, hour, minute, second; };
DateTime now();  // scripted mode: 14.1.2024 12:00:00 plus the test clock
// Milliseconds of a monotonic clock; in scripted mode a clock the test moves.
long long clock_ms();
// Waits (or, in scripted mode, moves the test clock).
void sleep_ms(int ms);
// Asks the desktop to open an address (a web page in the default browser).
// The address goes to the desktop's opener as its one argument, never through
// a shell; an empty address, or one starting with '-', opens nothing. The
// result is not reported.
void shell_open(std::string_view address);

// ------------------------------------------------------------- files
// Maps a logical Windows path ("C:\kelvor\kelvor.cfg") onto the local file
// system: drive C: becomes $KELVOR_ROOT (default ~/.local/share/kelvor/c),
// every component lower-cased, `\` and `/` both separators, "." and ".."
// resolved without leaving the drive; another drive letter X becomes the
// folder "x" beside drive C's folder. A path without a drive is taken as it is
// (relative paths stay relative, with `\` read as `/`).
std::filesystem::path map_path(std::string_view logical);
// Reads a whole file; false when it cannot be opened or read, with the
// reason in `reason` when given (kNoSuchFile, "There is no permission to read
// it." and the like). A file longer than `maxBytes` is refused with kTooLarge
// before any room is taken for it, also one that grows past it while it is
// read or whose size the system does not give.
inline constexpr const char* kNoSuchFile = "The file does not exist.";
inline constexpr const char* kTooLarge = "It is larger than any file of its kind can be.";
inline constexpr std::size_t kNoReadLimit = std::size_t(-1);
bool read_file(std::string_view logical, std::string& contents, std::string* reason = nullptr,
               std::size_t maxBytes = kNoReadLimit);
// Reads a file from its start in parts of at most kReadPartBytes, handing
// each to `take` in order, until the end or until `take` returns false, so
// that only one part is held at a time. False when the file cannot be opened
// or read, with the reason as read_file gives it.
inline constexpr std::size_t kReadPartBytes = 1 << 20;
bool read_file_parts(std::string_view logical, const std::function<bool(std::string_view)>& take,
                     std::string* reason = nullptr);
// The same for a reader that asks for each part itself: the file opened as
// read_file opens it (only a regular file, refused for the same reasons),
// then read part after part into `room`. It is closed at its end, after a
// failed read, and when the struct goes.
struct FileParts {
    int fd = -1;
    std::size_t size = 0;  // the file's size when it was opened
    std::string room;      // where each part is read
    FileParts() = default;
    FileParts(const FileParts&) = delete;
    FileParts& operator=(const FileParts&) = delete;
    ~FileParts();
};
bool open_file_parts(std::string_view logical, FileParts& file, std::string* reason = nullptr);
// The next part, at most kReadPartBytes, valid until the next call; false at
// the file's end, and when the read fails, with the reason as read_file
// gives it.
bool read_part(FileParts& file, std::string_view& part, std::string* reason = nullptr);
// The directory entry of a file: its size in bytes and its last-write date
// and time (local time). False (the entry untouched) when there is no such file.
struct FileEntry { long long size = 0; DateTime modified{}; };
bool file_entry(std::string_view logical, FileEntry& entry);
// Writes a whole file through a temporary file in the same folder, renamed
// over the old one; folders are created first. A symbolic link stays a link:
// the file it points to is replaced, in that file's folder. An existing file
// the user may not write (for root: one without any write permission bit) is
// not replaced. False (the old file kept) on any failure, with the reason in
// `reason` when given ("It is a pipe, not a file.", "The disk is full." and
// the like). The temporary file is named after the file, cut short where the
// whole name would pass the system's limit on a name, and it is removed when
// SIGTERM, SIGHUP, SIGINT, SIGQUIT or a fatal signal (once the error report's
// file is named) ends the program during the write.
bool write_file(std::string_view logical, std::string_view contents, std::string* reason = nullptr);
// The same for a text given in parts, written one after the other.
bool write_file(std::string_view logical, std::span<const std::string_view> parts, std::string* reason = nullptr);

// Names the file that an unrecoverable internal error is reported to. From
// then on a fatal signal, an exception that no handler caught and
// std::terminate write their report there and end the process ("" names none).
// Such a report begins with `heading` (at most kMaxErrorHeading characters are
// kept), then says what happened.
constexpr size_t kMaxErrorHeading = 255;
void set_error_report_file(std::string_view logical, std::string_view heading = {});
std::string error_report_file();
// Writes `report` to the error report file and ends the process (exit 1).
[[noreturn]] void fatal_error(std::string_view report);

// The scripted mode that tests run the layer in is declared in
// platform/test_api.h.

}  // namespace platform
