// A DXF text as it comes in, part after part (a file read a piece at a time,
// or a text in memory), handed to the pair reading in windows of whole lines,
// so that only the part at hand and one line that parts split are held.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace import {

// Where a DXF text comes from.
struct DxfSource {
    // Sets `part` to the next part of the text and returns true; false at the
    // end of the text, and when the rest of it cannot be read (`failure` then
    // says why). A part stays valid until the next call.
    std::function<bool(std::string_view& part, std::string& failure)> next;
    // The text's size in bytes as far as it is known beforehand (0 when it is
    // not): the readers size their lists by it.
    std::size_t size = 0;
};

// A text in memory, handed out in parts of `partBytes` (all of it at once
// unless told otherwise). The text must outlive the reading.
DxfSource text_source(std::string_view text, std::size_t partBytes = std::string_view::npos);

// The longest DXF line read, in bytes without its line end. A group code
// takes a few characters, a text value at most 2,049, a number a few dozen;
// this leaves room many times over, as the NC import's bound does, while a
// longer line is no DXF line at all (a file without line ends, a binary
// file). Such a line is passed over as damaged, and no more than one byte
// beyond this much of it is ever held, however long it runs.
inline constexpr std::size_t kMaxDxfLineBytes = std::size_t(1) << 16;

// Whether a line (without its line end) is longer than any DXF line can be.
inline bool too_long(std::string_view line) { return line.size() > kMaxDxfLineBytes; }

// The reading of a source into windows of whole lines.
struct DxfLines {
    DxfSource source;
    std::string_view rest;  // what of the source's last part no window took yet
    std::string joined;     // the start of a line that parts split; a window of its own once it ends
    bool ended = false;     // the source has handed out its last part
    std::size_t taken = 0;  // the bytes the source handed out
    std::size_t windows = 0;  // the windows handed out
    std::string failure;    // why the text could not be read to its end; empty when it was
};

// The next window after `window` (which is let go): whole lines, each with
// its line end (CR LF, LF or CR, wherever the parts split them), but the last
// line of the text, which may have none. A line that parts split comes as a
// window of its own, cut short one byte past kMaxDxfLineBytes when it is
// longer, so that too_long still tells it. False at the end of the text.
bool next_lines(DxfLines& lines, std::string_view& window);

// How many bytes of the text lie before `at` in `window` (more, after a line
// cut short).
std::size_t offset_in_text(const DxfLines& lines, std::string_view window, std::size_t at);

}  // namespace import
