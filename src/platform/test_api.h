// The window layer's scripted mode, for tests only: the program itself never
// includes this header.
#pragma once

#include "platform/platform.h"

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

struct Box { std::string text, title; int style; };
void queue_answer(int answer);
const std::vector<Box>& boxes();
void clear_boxes();

struct Dialog { bool save; std::string title, initial_name; FileFilters filters; };
void queue_file(std::string path);  // "" cancels
const std::vector<Dialog>& dialogs();

void set_screen_size(int w, int h);
void set_key_down(int vk, bool down);
void set_modifiers(int mask);
void advance_clock(long long ms);

// Fires the timer as a tick would; false when it is not running.
bool fire_timer(Control window, int id);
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
// Called by message_box when a box is shown (after recording it).
void on_box(std::function<void(const Box&)> hook);
}  // namespace test

}  // namespace platform
