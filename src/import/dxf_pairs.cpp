#include "import/dxf_pairs.h"

#include "platform/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace import {

namespace {

bool is_blank(char ch) { return ch == ' ' || ch == '\t'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

// The next line of the cursor's text without its line end; false at the end
// of the text. A line ends at the first CR or LF; CR LF is one line end. The
// next LF is found once and kept in the cursor, so every byte of the text is
// searched at most once for each of the two, whatever the line ends.
bool next_line(DxfCursor& c, std::string_view& line) {
    const std::size_t size = c.text.size();
    if (c.pos >= size) return false;
    const char* const text = c.text.data();
    if (c.nextLf < c.pos) {
        const void* lf = std::memchr(text + c.pos, '\n', size - c.pos);
        c.nextLf = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - text) : size;
    }
    const char* const begin = text + c.pos;
    std::size_t end = c.nextLf;
    if (const void* cr = std::memchr(begin, '\r', end - c.pos))
        end = static_cast<std::size_t>(static_cast<const char*>(cr) - text);
    line = {begin, end - c.pos};
    if (end < size) {
        if (text[end] == '\r' && end + 1 < size && text[end + 1] == '\n') ++end;
        ++end;
    }
    c.pos = end;
    return true;
}

bool parse_code(std::string_view s, int& code) {
    s = trimmed(s);
    if (s.empty()) return false;
    if (s.front() == '+') s.remove_prefix(1);
    // Codes are short runs of digits: read them here, the rest by from_chars.
    if (!s.empty() && s.size() <= 4) {
        int v = 0;
        bool digits = true;
        for (char ch : s) {
            if (ch < '0' || ch > '9') {
                digits = false;
                break;
            }
            v = v * 10 + (ch - '0');
        }
        if (digits) {
            code = v;
            return true;
        }
    }
    const auto res = std::from_chars(s.data(), s.data() + s.size(), code);
    return res.ec == std::errc() && res.ptr == s.data() + s.size();
}

}  // namespace

DxfCursor open_pairs(std::string_view text) {
    DxfCursor c;
    c.text = text;
    c.nextLf = std::min(text.find('\n'), text.size());
    c.more = true;
    next_pair(c);
    return c;
}

void next_pair(DxfCursor& c) {
    if (!c.more) return;
    std::string_view codeLine, valueLine;
    if (!next_line(c, codeLine)) {
        c.more = false;
        return;
    }
    int code = 0;
    if (!parse_code(codeLine, code)) {
        // A blank line where a code belongs, at the very end, is only a
        // trailing line end; anything else means the pairs are out of step.
        c.damaged = !trimmed(codeLine).empty() || c.pos < c.text.size();
        c.more = false;
        return;
    }
    if (!next_line(c, valueLine)) {
        c.damaged = true;
        c.more = false;
        return;
    }
    c.pair = {code, trimmed(valueLine)};
    if (code == 0 && c.pair.value == "EOF") {
        c.eof = true;
        c.more = false;
    }
}

void skip_to_next_entity(DxfCursor& c) {
    do next_pair(c);
    while (c.more && c.pair.code != 0);
}

double value_number(std::string_view value) {
    // Most values are plain numbers: read them at once; anything else (a
    // leading plus, text after the number, no number) goes to the general parser.
    double v = 0;
    const auto res = std::from_chars(value.data(), value.data() + value.size(), v);
    if (res.ec == std::errc() && res.ptr == value.data() + value.size() && std::isfinite(v) &&
        !value.empty() && (value[0] == '-' || value[0] == '.' || (value[0] >= '0' && value[0] <= '9')))
        return v;
    // A number too large for a double reads as no number: an infinite
    // coordinate would poison every later step.
    const double parsed = platform::object_from_text(value).value;
    return std::isfinite(parsed) ? parsed : 0.0;
}

int value_int(std::string_view value) {
    const double v = std::trunc(value_number(value));
    if (!(v > std::numeric_limits<int>::min() && v < std::numeric_limits<int>::max())) return 0;
    return static_cast<int>(v);
}

}  // namespace import
