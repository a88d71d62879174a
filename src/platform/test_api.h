// The window layer's scripted mode, for tests only: the program itself never
// includes this header.
#pragma once

#include "platform/platform.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// ----------------------------------------------------------- scripted mode
// For tests: message boxes and file dialogs answer from queues and record
// what they showed, timers fire only when a test says so, the clock moves
// only by sleep_ms or advance_clock, and the screen size can be set.
namespace test {
void enable_scripted();
bool scripted();
// Destroys every control and handler and clears the queues and records.
void reset();

using Box = Message;  // text, title, style
void queue_answer(int answer);
const std::vector<Box>& boxes();
void clear_boxes();
// On: message boxes are still recorded (and the hook called), then shown as
// the toolkit's own modal boxes and answered by real input, as for the
// operator (the window suite). Off after reset.
void show_real_boxes(bool on);

struct Dialog { bool save; std::string title, initial_name; FileFilters filters; };
void queue_file(std::string path);  // "" cancels
const std::vector<Dialog>& dialogs();

void set_screen_size(int w, int h);
void set_key_down(int vk, bool down);
// Whether the program holds the key as down now (its presses and releases
// as they reached it), without taking a press as key_down does.
bool key_held(int vk);
void set_modifiers(int mask);
void advance_clock(long long ms);

// Fires the timer as a tick would; false when it is not running.
bool fire_timer(Control window, int id);
// The interval in ms a running timer was started with; 0 when it is not running.
int timer_interval(Control window, int id);
// Delivers events as the operator's actions would.
void click(Control c);
void mouse(Control c, int event, int x, int y, int flags = 0);
void key_down(int vk, int mods = 0);             // to the program-wide hook
void key_up(Control c, int vk, int mods = 0);
// Replaces the field's text as typing would (a DigitsField drops what is not
// a digit) and fires Change once.
void type_text(Control field, std::string_view text);
void choose_item(Control combo, std::string_view text);  // selects and fires Change
void scroll(Control bar, int pos);
// Asks the window's frame to close, as the window manager's close box does.
void close_request(Control window);
// The addresses that shell_open was asked to open (scripted mode opens nothing).
const std::vector<std::string>& opened_addresses();
// Whether a window of its own is shown minimised.
bool minimised(Control window);

// The handlers bound to controls. bound_routine gives the routine bound to
// `c` for `kind` (Scroll: the registered form; `c` Screen with Event: the
// program-wide hook) as an address: 0 when nothing is bound, kNotARoutine
// when what is bound is not a plain routine (a lambda, a bound object).
constexpr std::uintptr_t kNotARoutine = 1;
std::uintptr_t bound_routine(Control c, EventKind kind);
template <class R, class... A>
std::uintptr_t routine_address(R (*routine)(A...)) {
    return reinterpret_cast<std::uintptr_t>(routine);
}
struct Binding { Control control; EventKind kind; };
// Every control and kind with a handler, the Screen's hook included.
std::vector<Binding> bindings();

// Called by message_box when a box is shown (after recording it).
void on_box(std::function<void(const Box&)> hook);

// The operator's input as real Qt events, entering Qt where the window
// system's events enter it, so that Qt's routing and this layer's dispatch
// run as they do for the operator. `c`'s window must be shown.
// Keys: `c`'s window is activated and `c` given the focus first (a dropped-
// down list that is open holds the keyboard instead). `mods` 1 Shift, 2 Ctrl,
// 4 Alt, plus KEYPAD for the key of the numeric keypad (Enter, the digits).
constexpr int KEYPAD = 0x100;
void send_key(Control c, int vk, int mods = 0);   // press, then release
void send_key_press(Control c, int vk, int mods = 0, bool autoRepeat = false);
void send_key_release(Control c, int vk, int mods = 0, bool autoRepeat = false);
// Types printable ASCII text, one press and release per character.
void send_text(Control c, std::string_view text);
// A mouse message (512 move; 513, 514 left down and up; 515 the second press
// of a double click; 516 to 518 right; 519 to 521 middle) at x, y of `c`'s
// client area, with flags 1 Shift, 2 Ctrl, 4 Alt. Qt finds the widget under
// that point (the one on top) and makes the double click from the presses.
void send_mouse(Control c, int message, int x, int y, int flags = 0);
// The pointer moved to the middle of `c`, then a left press and release
// there, as real Qt events.
void send_click(Control c);
// A turn of the wheel by `delta` (120 a notch, positive away from the user)
// with the pointer at x, y of `c`; flags as for the mouse, plus 8, 16, 32 the
// buttons held.
void send_wheel(Control c, int x, int y, int delta, int flags = 0);
// Types a key into a message box of Qt's own (no control of the program)
// lying over `owner`'s window.
void send_key_to_foreign_window(Control owner, int vk);
// Presses and lets go `vk` in the real box that is open now (show_real_boxes),
// as the window system sends it: `autoRepeat` for the repeats of a key held
// down. Whether the box is still open afterwards.
bool send_key_to_open_box(int vk, bool autoRepeat = false);
// The height of `combo`'s dropped-down list while it is shown, else 0.
int dropped_list_height(Control combo);
// The control as the screen shows it: w * h colours, row by row.
std::vector<Colour> grab(Control c, int& w, int& h);
// Off: text on surfaces is always laid out by the toolkit instead of being
// copied from rendered glyphs (to compare the two). On after reset.
void use_glyph_text(bool on);
// Whether plain text written on `c` in its present font is copied from
// rendered glyphs: the face passed the check that both ways give the same
// pixels.
bool text_from_glyphs(Control c);
}  // namespace test

}  // namespace platform
