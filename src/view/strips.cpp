// The status and prompt strips, their paint handlers, the main window's and
// the machine-type label's paint handlers, the pen-position helper and the
// date-and-time text.
#include "view/view.h"

#include "model/queries.h"
#include "windows/handles.h"
#include "platform/numtext.h"
#include "settings/settings_state.h"
#include "settings/settings.h"
#include "windows/settings_window_fields.h"

namespace view {

using handles::promptStrip;
using handles::statusStrip;
using platform::rgb;

namespace {
// Writes `text` at the strip's text pen position (2, 8).
void write_strip_text(platform::Control strip, const std::string& text) {
    platform::set_pen_pos(strip, 2, 8);
    platform::draw_text(strip, text);
}

// The two outline frames of an exposed strip, then its text.
void repaint_strip_frame(platform::Control strip, int right, const std::string& text) {
    if (!platform::exists(strip)) return;
    platform::set_pen_color(strip, stripFrameColor);
    platform::draw_rectangle(strip, false, -3, 1, right, 34);
    platform::set_pen_color(strip, rgb(0, 0, 0));
    platform::draw_rectangle(strip, false, -3, 1, right, 34);
    write_strip_text(strip, text);
}
}  // namespace

// Filling the strip with statusColor over its text area first wipes the old text, so a shorter new
// status leaves no trailing characters. A caller changes statusColor or statusText and then calls
// this to show them.
void paint_status() {
    if (!platform::exists(statusStrip)) return;
    platform::set_pen_color(statusStrip, statusColor);
    // The fill stops at 794, inside the frame that onPaint_Ixax outlines out to 797, so repainting
    // the text keeps the frame.
    platform::draw_rectangle(statusStrip, true, 0, 3, 794, 32);
    platform::set_text_color(statusStrip, rgb(0, 0, 0));
    write_strip_text(statusStrip, statusText);
}

// Unlike the status strip, the prompt's colours are fixed (teal fill, white text); only promptText
// varies.
void paint_prompt() {
    if (!platform::exists(promptStrip)) return;
    platform::set_pen_color(promptStrip, rgb(0, 128, 128));
    platform::draw_rectangle(promptStrip, true, 0, 3, 715, 32);
    platform::set_text_color(promptStrip, rgb(255, 255, 255));
    write_strip_text(promptStrip, promptText);
}

void set_status_idle() {
    statusColor = rgb(0, 255, 0);
    statusText = kIdleStatus;
    paint_status();
}

// Painting after clearing is what erases the old prompt: the fill covers it and an empty text is
// written.
void set_prompt_idle() {
    promptText.clear();
    paint_prompt();
}

void warn_busy() {
    platform::message_box("OTHER FUNCTION STILL ACTIVE - RMOUSE OR ESC TO CLOSE ",
                          "Illogical action", platform::kStyleNotice);
}

// The exposed rectangle is ignored; the whole frame and the current statusText are redrawn on
// every paint.
void onPaint_Ixax(int, int, int, int) { repaint_strip_frame(statusStrip, 797, statusText); }

void onPaint_xax(int, int, int, int) { repaint_strip_frame(promptStrip, 719, promptText); }

void Painx(int, int, int, int) {
    paint_prompt();
    paint_status();
}

// With a machineType of 0 or below, nothing is drawn on the label.
void onPaint_mtyp(int, int, int, int) {
    if (settings::machineType > 0) windows::show_machine_type();
}

void move_pen(platform::Control control, int x, int y) { platform::set_pen_pos(control, x, y); }

// Day, month, hour, minute and second are zero-padded to two digits; the year is written unpadded.
std::string time_stamp() {
    platform::DateTime t = platform::now();
    return platform::fmt(" %02d/", t.day) + platform::fmt("%02d/", t.month) +
           platform::fmt("%d - ", t.year) + platform::fmt("%02d:", t.hour) +
           platform::fmt("%02d:", t.minute) + platform::fmt("%02d ", t.second);
}

void show_new_size() {
    promptText = model::measure_new_size();
    paint_prompt();
}

}  // namespace view
