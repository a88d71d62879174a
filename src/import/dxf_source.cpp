#include "import/dxf_source.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace import {

DxfSource text_source(std::string_view text, std::size_t partBytes) {
    partBytes = std::max<std::size_t>(partBytes, 1);
    auto next = [text, partBytes, at = std::size_t(0)](std::string_view& part, std::string&) mutable {
        if (at >= text.size()) return false;
        part = text.substr(at, partBytes);
        at += part.size();
        return true;
    };
    return {std::move(next), text.size()};
}

namespace {

// The first CR or LF among the first `n` bytes at `p`, or `n`.
std::size_t first_line_end(const char* p, std::size_t n) {
    const void* lf = std::memchr(p, '\n', n);
    const std::size_t before = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - p) : n;
    const void* cr = std::memchr(p, '\r', before);
    return cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - p) : before;
}

// Just past the last CR or LF among the first `n` bytes at `p`; 0 when there is none.
std::size_t past_last_line_end(const char* p, std::size_t n) {
    const void* lf = ::memrchr(p, '\n', n);
    const std::size_t from = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - p) + 1 : 0;
    const void* cr = ::memrchr(p + from, '\r', n - from);
    return cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - p) + 1 : from;
}

// Just past the last line end of `part` that is whole: a CR that is the
// part's last byte is left out, as the next part may begin with its LF.
std::size_t past_whole_lines(std::string_view part) {
    const std::size_t end = past_last_line_end(part.data(), part.size());
    if (end == part.size() && part.back() == '\r') return past_last_line_end(part.data(), part.size() - 1);
    return end;
}

// Appends to the line being joined what of `piece` is kept of it: no more
// than one byte past the longest line.
void keep_line_start(std::string& joined, std::string_view piece) {
    const std::size_t kept = std::min(joined.size(), kMaxDxfLineBytes + 1);
    joined.append(piece.substr(0, kMaxDxfLineBytes + 1 - kept));
}

// The source's next part in `rest`; false at its end.
bool take_part(DxfLines& lines) {
    std::string_view part;
    if (lines.ended || !lines.source.next || !lines.source.next(part, lines.failure)) {
        lines.ended = true;
        return false;
    }
    lines.taken += part.size();
    lines.rest = part;
    return true;
}

// A window is handed out: counted.
bool handed(DxfLines& lines) {
    ++lines.windows;
    return true;
}

}  // namespace

bool next_lines(DxfLines& lines, std::string_view& window) {
    if (!window.empty() && window.data() == lines.joined.data()) lines.joined.clear();
    window = {};
    std::string& joined = lines.joined;
    for (;;) {
        if (lines.rest.empty()) {
            if (take_part(lines)) continue;
            // The last line, with no line end after it (or a CR alone).
            window = joined;
            return !window.empty() && handed(lines);
        }
        if (!joined.empty() && joined.back() == '\r') {
            // A CR ended the last part: an LF that begins this one is part of its line end.
            if (lines.rest.front() == '\n') {
                joined += '\n';
                lines.rest.remove_prefix(1);
            }
            window = joined;
            return handed(lines);
        }
        if (joined.empty()) {
            // The whole lines of the part, read where they stand.
            if (const std::size_t end = past_whole_lines(lines.rest)) {
                window = lines.rest.substr(0, end);
                lines.rest.remove_prefix(end);
                return handed(lines);
            }
        }
        // The part ends inside a line, or a line that the last parts split ends in it.
        const char* const p = lines.rest.data();
        const std::size_t n = lines.rest.size();
        const std::size_t e = first_line_end(p, n);
        keep_line_start(joined, lines.rest.substr(0, e));
        if (e == n || (p[e] == '\r' && e + 1 == n)) {
            if (e < n) joined += '\r';
            lines.rest = {};
            continue;
        }
        const std::size_t after = e + (p[e] == '\r' && p[e + 1] == '\n' ? 2 : 1);
        joined.append(p + e, after - e);
        lines.rest.remove_prefix(after);
        window = joined;
        return handed(lines);
    }
}

std::size_t offset_in_text(const DxfLines& lines, std::string_view window, std::size_t at) {
    return lines.taken - lines.rest.size() - (window.size() - at);
}

}  // namespace import
