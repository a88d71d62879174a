#include "import/dxf_pairs.h"

#include "model/geometry.h"
#include "platform/numtext.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace import {

namespace {

bool is_blank(char ch) { return ch == ' ' || ch == '\t'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

// The position of the first CR or LF at or after `i`, or `size`. Eight bytes
// are tested at a time: a byte equal to CR or LF makes its top bit stand in
// `hit`, and a byte can only be marked wrongly above a true mark, so the
// lowest mark is the first line end.
std::size_t line_end(const char* text, std::size_t i, std::size_t size) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr uint64_t kOnes = 0x0101010101010101ull, kTops = 0x8080808080808080ull;
        for (; i + 8 <= size; i += 8) {
            uint64_t v;
            std::memcpy(&v, text + i, 8);
            const uint64_t lf = v ^ (kOnes * '\n'), cr = v ^ (kOnes * '\r');
            const uint64_t hit = ((lf - kOnes) & ~lf & kTops) | ((cr - kOnes) & ~cr & kTops);
            if (hit) return i + static_cast<std::size_t>(std::countr_zero(hit) >> 3);
        }
    }
    while (i < size && text[i] != '\n' && text[i] != '\r') ++i;
    return i;
}

// The next line from `pos` without its line end; false at the end of the text.
[[gnu::always_inline]] inline bool next_line(std::string_view text, std::size_t& pos, std::string_view& line) {
    if (pos >= text.size()) return false;
    std::size_t end = line_end(text.data(), pos, text.size());
    line = text.substr(pos, end - pos);
    if (end < text.size()) {
        // CR LF is one line end; a lone CR or LF is one too.
        if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
        ++end;
    }
    pos = end;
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

namespace {

// The next window of lines, once the walk has read the last one: the pair's
// value is kept first, as the window it may stand in is let go. False at the
// end of the text.
bool next_window(DxfCursor& c) {
    if (c.pair.value.data() != c.held.data()) {
        c.held.assign(c.pair.value);
        c.pair.value = c.held;
    }
    c.pos = 0;
    return next_lines(c.lines, c.text);
}

// The next line from `pos` without its line end, from the next window when
// the walk has read this one; false at the end of the text.
[[gnu::always_inline]] inline bool read_line(DxfCursor& c, std::string_view& line) {
    return next_line(c.text, c.pos, line) || (next_window(c) && next_line(c.text, c.pos, line));
}

// Where a line that read_line gave begins in the window.
std::size_t start_of(const DxfCursor& c, std::string_view line) {
    return static_cast<std::size_t>(line.data() - c.text.data());
}

// A line of blanks alone (one too long is damage, whatever it holds).
bool blank_line(std::string_view line) { return !too_long(line) && trimmed(line).empty(); }

}  // namespace

void open_pairs(DxfCursor& c, DxfSource source) {
    c.lines.source = std::move(source);
    c.more = true;
    next_pair(c);
}

std::size_t text_offset(const DxfCursor& c) { return offset_in_text(c.lines, c.text, c.pos); }

namespace {

// The common code line, read in one scan: blanks, one to four digits and the
// line end. Sets `code` and moves `pos` past the line end; false (and `pos`
// left alone) for any other line, which the general reading takes.
[[gnu::always_inline]] inline bool short_code_line(std::string_view text, std::size_t& pos, int& code) {
    const char* const start = text.data() + pos;
    const char* p = start;
    const char* const end = text.data() + text.size();
    while (p < end && *p == ' ') ++p;
    const char* const digits = p;
    int v = 0;
    while (p < end && p - digits < 4 && static_cast<unsigned>(*p - '0') < 10) v = v * 10 + (*p++ - '0');
    if (p == digits || p == end || (*p != '\n' && *p != '\r') ||
        static_cast<std::size_t>(p - start) > kMaxDxfLineBytes)
        return false;
    if (*p == '\r' && p + 1 < end && p[1] == '\n') ++p;
    pos = static_cast<std::size_t>(p + 1 - text.data());
    code = v;
    return true;
}

}  // namespace

namespace {

// A line that can name an entity (or a section's start or end): capital
// letters, digits and underlines, at least one letter among them. A value
// line after a "0" that is a layer name or a number is followed by a code
// line, which holds no letter.
bool entity_name(std::string_view s) {
    bool letter = false;
    for (char ch : s) {
        if (ch >= 'A' && ch <= 'Z') letter = true;
        else if (!(ch >= '0' && ch <= '9') && ch != '_') return false;
    }
    return letter;
}

void get_back_in_step(DxfCursor& c, const std::string_view* noCode);

// The value line of a pair whose code line has been read. A code 0 whose
// value names no entity is no entity's start: either the name itself is
// damaged, or a line lost or added before it (a stray blank line) made a
// value read as the code 0, and the pairs are out of step from there. Only
// in the second case is its "value" a code line, the next pair's. A value
// line too long is no value of any code: the walk gets back in step from
// there, as after a damaged name when the code is 0.
[[gnu::always_inline]] inline void take_value_line(DxfCursor& c, int code) {
    std::string_view valueLine;
    if (!read_line(c, valueLine)) {
        c.more = false;  // a code without its value: the text is cut there
        return;
    }
    const std::string_view value = trimmed(valueLine);
    if (const bool tooLong = too_long(valueLine); tooLong || (code == 0 && !entity_name(value))) {
        int codeAfter = 0;
        const bool damagedName = code == 0 && (tooLong || !parse_code(value, codeAfter));
        const int resyncs = c.resyncs;
        c.pos = start_of(c, valueLine);
        get_back_in_step(c, nullptr);
        if (damagedName && c.resyncs != resyncs) ++c.resyncsAtName;
        return;
    }
    c.pair = {code, value};
    if (code == 0 && value == "EOF") {
        c.eof = true;
        c.more = false;
    }
}

// Adds `n` lines to the damaged ones; the count stops at the largest int, as
// a file read in parts may hold more lines than an int counts.
void count_damaged(DxfCursor& c, long long n) {
    c.damagedLines = static_cast<int>(std::min<long long>(c.damagedLines + n, std::numeric_limits<int>::max()));
}

// Whether the line at the walk's position names an entity; the walk then
// takes it as the value of a pair 0 and goes on from there, and otherwise
// stays where it was.
bool land_on_name(DxfCursor& c) {
    std::string_view name;
    if (!read_line(c, name)) return false;
    c.pos = start_of(c, name);
    if (too_long(name) || !entity_name(trimmed(name))) return false;
    ++c.resyncs;
    take_value_line(c, 0);
    return true;
}

// The code line just read is none (`noCode`, the walk standing past it), or
// is a code 0 whose value names no entity, or the value line after it is too
// long (`noCode` null, the walk standing at that value line). Passes over the
// lines from the code line to the next line "0" that is followed by an entity
// name, and takes that pair; every line passed over counts as damaged. Blank
// lines alone up to the end of the text are only trailing line ends.
void get_back_in_step(DxfCursor& c, const std::string_view* noCode) {
    // An entity name where a code belongs, right after a value "0": the last
    // pair's value line is missing, and what was read as its value is the
    // code line of this entity. The last pair is lost, and the walk goes on
    // at this entity, which is whole: no line is passed over.
    if (noCode && c.pair.value == "0" && !too_long(*noCode) && entity_name(trimmed(*noCode))) {
        ++c.resyncs;
        ++c.valuesLost;
        c.pos = start_of(c, *noCode);
        take_value_line(c, 0);
        return;
    }
    // The lines passed over are counted once a line that is not blank shows
    // that the blank ones before it were no trailing line ends.
    bool blanksAlone = noCode && blank_line(*noCode);
    long long passed = 1;  // the line where a code belongs
    std::string_view line;
    while (read_line(c, line)) {
        if (blanksAlone && blank_line(line)) {
            ++passed;
            continue;
        }
        blanksAlone = false;
        if (!too_long(line) && trimmed(line) == "0" && land_on_name(c)) {
            count_damaged(c, passed);
            return;
        }
        ++passed;
    }
    if (!blanksAlone) count_damaged(c, passed);
    c.more = false;
}

}  // namespace

void next_pair(DxfCursor& c) {
    if (!c.more) return;
    int code = 0;
    if (!short_code_line(c.text, c.pos, code)) {
        std::string_view codeLine;
        if (!read_line(c, codeLine)) {
            c.more = false;
            return;
        }
        if (too_long(codeLine) || !parse_code(codeLine, code)) {
            get_back_in_step(c, &codeLine);
            return;
        }
    }
    take_value_line(c, code);
}

void skip_to_next_entity(DxfCursor& c) {
    do next_pair(c);
    while (c.more && c.pair.code != 0);
}

namespace {

// A plain decimal ("-12.5", ".75", "3."): a leading minus or none, digits
// with at most one point among them, nothing else.
struct PlainDecimal {
    uint64_t digitsValue = 0;  // the digits as one whole number
    int digits = 0;            // how many digits
    int after = 0;             // how many of them follow the point
    bool negative = false;
};
// Up to this many digits, the decimal is read as the exact quotient of its
// digits and a power of ten.
constexpr int kExactDigits = platform::kExactDecimalDigits;

// Reads a leading minus or none and digits with at most one point among them
// into `d`; returns where that run stops.
const char* scan_decimal(const char* p, const char* end, PlainDecimal& d) {
    // The digits before the point, then those after it, are gathered in
    // locals: `d` could share memory with the text as far as the compiler
    // knows, and would be stored at every character.
    const bool negative = p < end && *p == '-';
    if (negative) ++p;
    uint64_t value = 0;
    // Takes the run of digits at p into `value`; returns how many there were.
    auto take_digits = [&] {
        const char* const from = p;
        while (p < end && static_cast<unsigned>(*p - '0') < 10) value = value * 10 + static_cast<uint64_t>(*p++ - '0');
        return static_cast<int>(p - from);
    };
    int digits = take_digits();
    int after = 0;
    if (p < end && *p == '.') {
        ++p;
        after = take_digits();
        digits += after;
    }
    d.negative = negative;
    d.digitsValue = value;
    d.digits = digits;
    d.after = after;
    return p;
}

// False for anything but a plain decimal of 1 .. kExactDigits digits.
bool plain_decimal(std::string_view s, PlainDecimal& d) {
    const char* const end = s.data() + s.size();
    return scan_decimal(s.data(), end, d) == end && d.digits > 0 && d.digits <= kExactDigits;
}

double nearest_double(const PlainDecimal& d) {
    return platform::exact_decimal(d.digitsValue, d.after, d.negative);
}

// Below this magnitude, a decimal with at most two digits after the point is
// its own rounding to two decimals: the rounding's product with 100 (below
// 1e11) lies within a few units in its last place of a whole number, far
// inside the rounding's noise margin (about 0.1 there). Larger values are
// left to the rounding itself, whose margin grows with them.
constexpr double kRoundedBelow = 1e9;

// NaN and the infinities as older C runtimes print them: a number directly
// followed by '#' ("1.#QNAN0", "-1.#IND00", "1.#INF00", "1.#R"). The
// general parser would read the number before the '#' alone.
bool runtime_not_a_number(std::string_view value) {
    const char* p = value.data();
    const char* const end = p + value.size();
    while (p < end && (is_blank(*p) || *p == '\r' || *p == '\n')) ++p;
    if (p < end && *p == '+') ++p;
    PlainDecimal d;
    p = scan_decimal(p, end, d);
    return d.digits > 0 && p < end && *p == '#';
}

// Whether `value` holds nothing after the number that the general parser
// read up to `end` but blanks.
bool only_blanks_after(std::string_view value, std::size_t end) {
    return std::all_of(value.begin() + static_cast<std::ptrdiff_t>(end), value.end(), is_blank);
}

}  // namespace

double value_number(std::string_view value, ValueFaults& faults) {
    if (PlainDecimal d; plain_decimal(value, d)) return nearest_double(d);
    double v = 0;
    // Longer numbers and those with an exponent are read at once as well;
    // anything else (a leading plus, text after the number, no number) goes
    // to the general parser. NaN and the infinities are written out with a
    // plus before them as well as without it.
    const bool plus = !value.empty() && value[0] == '+' && !(value.size() > 1 && value[1] == '-');
    const std::string_view body = plus ? value.substr(1) : value;
    const auto res = std::from_chars(body.data(), body.data() + body.size(), v);
    if (res.ec == std::errc() && res.ptr == body.data() + body.size()) {
        if (std::isfinite(v)) return v;
        faults.unusable = true;  // NaN or an infinity written out
        return 0.0;
    }
    if (runtime_not_a_number(value)) {
        faults.unusable = true;
        return 0.0;
    }
    // A number too large for a double reads as 0 and is told: an infinite
    // coordinate would poison every later step.
    std::size_t end = 0;
    const platform::Parsed parsed = platform::object_from_text(value, &end);
    if (!std::isfinite(parsed.value)) {
        faults.unusable = true;
        return 0.0;
    }
    if (parsed.status == 0 && !only_blanks_after(value, end)) faults.textAfter = true;
    return parsed.value;
}

double value_number(std::string_view value) {
    ValueFaults faults;
    return value_number(value, faults);
}

namespace {

// A plain decimal that is its own rounding to two decimals: true, with the
// rounded value in `v`.
bool rounded_as_read(const PlainDecimal& d, double& v) {
    if (d.digits == 0 || d.digits > kExactDigits || d.after > 2) return false;
    v = nearest_double(d);
    if (!(std::fabs(v) < kRoundedBelow)) return false;
    // The rounding turns a zero of either sign into +0.
    if (d.digitsValue == 0) v = 0.0;
    return true;
}

// The value line at `c.pos` when it holds a plain decimal alone (leading
// blanks aside), read in the scan that finds its line end: its digits in `d`,
// the pair becomes `code` with that value and the cursor moves past the line
// end when `accept(d)` holds. False (nothing moved) for any other line.
template <class Accept>
bool decimal_value_line(DxfCursor& c, int code, PlainDecimal& d, Accept accept) {
    const char* const start = c.text.data() + c.pos;
    const char* p = start;
    const char* const end = c.text.data() + c.text.size();
    if (p >= end) return false;
    while (p < end && is_blank(*p)) ++p;
    const char* const value = p;
    p = scan_decimal(p, end, d);
    if ((p < end && *p != '\n' && *p != '\r') || static_cast<std::size_t>(p - start) > kMaxDxfLineBytes) return false;
    if (!accept(d)) return false;
    c.pair = {code, std::string_view(value, static_cast<std::size_t>(p - value))};
    if (p < end) {
        if (*p == '\r' && p + 1 < end && p[1] == '\n') ++p;
        ++p;
    }
    c.pos = static_cast<std::size_t>(p - c.text.data());
    return true;
}

bool in_codes(int code, uint64_t codes) { return static_cast<unsigned>(code) < 64 && (codes >> code & 1); }

}  // namespace

namespace {

// next_pair_rounded and next_pair_number: `fast(d)` takes a plain decimal
// value line or refuses it, `general(value)` reads any other value.
template <class Fast, class General>
void next_pair_read(DxfCursor& c, uint64_t codes, Fast fast, General general) {
    if (!c.more) return;
    if (int code = 0; short_code_line(c.text, c.pos, code)) {
        const bool wanted = in_codes(code, codes);
        if (PlainDecimal d; wanted && decimal_value_line(c, code, d, fast)) return;
        take_value_line(c, code);
        if (c.more && wanted) general(c.pair.value);
        return;
    }
    next_pair(c);
    if (c.more && in_codes(c.pair.code, codes)) general(c.pair.value);
}

}  // namespace

void next_pair_rounded(DxfCursor& c, uint64_t codes, double& rounded, ValueFaults& faults) {
    next_pair_read(
        c, codes, [&](const PlainDecimal& d) { return rounded_as_read(d, rounded); },
        [&](std::string_view value) { rounded = value_rounded(value, faults); });
}

void next_pair_number(DxfCursor& c, uint64_t codes, double& number, ValueFaults& faults) {
    next_pair_read(
        c, codes,
        [&](const PlainDecimal& d) {
            if (d.digits == 0 || d.digits > kExactDigits) return false;
            number = nearest_double(d);
            return true;
        },
        [&](std::string_view value) { number = value_number(value, faults); });
}

double value_rounded(std::string_view value, ValueFaults& faults) {
    if (PlainDecimal d; plain_decimal(value, d))
        if (double v; rounded_as_read(d, v)) return v;
    return model::round_decimals(value_number(value, faults), 2);
}

double value_rounded(std::string_view value) {
    ValueFaults faults;
    return value_rounded(value, faults);
}

int value_int(std::string_view value, ValueFaults& faults) {
    const double v = std::trunc(value_number(value, faults));
    if (!(v > std::numeric_limits<int>::min() && v < std::numeric_limits<int>::max())) return 0;
    return static_cast<int>(v);
}

}  // namespace import
