#include "import/nc_reader.h"

#include "platform/numtext.h"

#include <cmath>
#include <utility>

namespace import {
namespace {

bool is_letter(char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }

// What may stand right after the number of an X or Y word (the word is cut
// at the next blank): a tab, the next word's letter, a comment's "(" or ";",
// the ")" that ends a comment (the first X or Y of a line may stand in one:
// " (G01 X5 Y6)"), or the "*" of a checksum ("X3.0*30").
bool may_follow_number(char ch) {
    return ch == '\t' || is_letter(ch) || ch == '(' || ch == ')' || ch == ';' || ch == '*';
}

// The coordinate after the letter at `at`: the blanks after the letter
// passed over, its characters up to the next blank or the end of the line,
// read by the general value parser. Point when `value` was read; NoNumber
// when the text holds no number, TextAfter when the number runs into text
// that begins no word or comment ("100,75", "1.2.3"), LeftOut for one too
// large for a double.
NcLine read_word(std::string_view line, std::size_t at, double& value) {
    const std::size_t from = line.find_first_not_of(' ', at + 1);
    if (from == std::string_view::npos) return NcLine::NoNumber;
    // No number holds a blank, so only the tabs that the parser passes over
    // before one could take it past the blank that ends the word ("X\t 5").
    std::string_view word = line.substr(from);
    if (word[0] == '\t') word = word.substr(0, word.find(' '));
    std::size_t end = 0;
    const platform::Parsed parsed = platform::object_from_text(word, &end);
    if (parsed.status != 0) return NcLine::NoNumber;
    if (end < word.size() && word[end] != ' ' && !may_follow_number(word[end])) return NcLine::TextAfter;
    if (!std::isfinite(parsed.value)) return NcLine::LeftOut;
    value = parsed.value;
    return NcLine::Point;
}

bool is_axis_letter(char ch) { return ch == 'X' || ch == 'Y' || ch == 'x' || ch == 'y'; }
bool starts_number(char ch) { return (ch >= '0' && ch <= '9') || ch == '-' || ch == '+' || ch == '.'; }

// A dwell word: G in either case, blanks or none, then 4 with leading zeros
// or none (G4, G04), not followed by another digit or a point. `at` is just
// past the G.
bool is_dwell_word(std::string_view line, std::size_t at) {
    while (at < line.size() && line[at] == ' ') ++at;
    while (at < line.size() && line[at] == '0') ++at;
    if (at >= line.size() || line[at] != '4') return false;
    ++at;
    return at == line.size() || !((line[at] >= '0' && line[at] <= '9') || line[at] == '.');
}

// An X or Y word outside parentheses and before a ';': the letter in either
// case, blanks or none, then a digit, a sign or a point; and no dwell word
// there (G04 X1.5 waits, it moves nothing).
bool is_move_without_gxy(std::string_view line) {
    int depth = 0;
    bool axis = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        if (ch == '(') {
            ++depth;
        } else if (ch == ')') {
            if (depth > 0) --depth;
        } else if (ch == ';') {
            break;
        } else if (depth > 0) {
            continue;
        } else if (ch == 'G' || ch == 'g') {
            if (is_dwell_word(line, i + 1)) return false;
        } else if (is_axis_letter(ch)) {
            std::size_t j = i + 1;
            while (j < line.size() && line[j] == ' ') ++j;
            axis = axis || (j < line.size() && starts_number(line[j]));
        }
    }
    return axis;
}

}  // namespace

int count_lines(std::string_view text) {
    int lines = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        ++lines;
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) break;
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

NcLine nc_line_point(std::string_view line, double& x, double& y) {
    if (!line.empty() && line[0] == '(') return NcLine::Skipped;
    const std::size_t g = line.find('G'), xAt = line.find('X'), yAt = line.find('Y');
    if (g == std::string_view::npos || xAt == std::string_view::npos ||
        yAt == std::string_view::npos)
        return is_move_without_gxy(line) ? NcLine::WithoutGXY : NcLine::Skipped;
    double nx = x, ny = y;
    const NcLine xWord = read_word(line, xAt, nx), yWord = read_word(line, yAt, ny);
    for (const NcLine fault : {NcLine::TextAfter, NcLine::LeftOut, NcLine::NoNumber})
        if (xWord == fault || yWord == fault) return fault;
    x = nx;
    y = ny;
    return NcLine::Point;
}

namespace {

void take_line(NcReading& r, std::string_view line) {
    ++r.lines;
    switch (nc_line_point(line, r.x, r.y)) {
        case NcLine::LeftOut: ++r.leftOut.tooLarge; return;
        case NcLine::NoNumber: ++r.leftOut.noNumber; return;
        case NcLine::TextAfter: ++r.leftOut.textAfter; return;
        case NcLine::WithoutGXY: ++r.leftOut.withoutGXY; return;
        case NcLine::Skipped: return;
        case NcLine::Point: break;
    }
    if (r.reachable && !r.reachable(r.x, r.y)) {
        ++r.leftOut.unreachable;
        return;
    }
    model::PointRow p;
    p.entity_no = 1;
    p.point_no = static_cast<int>(r.entity.size()) + 1;
    p.x = r.x;
    p.y = r.y;
    r.entity.push_back(p);
}

// A line longer than kMaxNcLineBytes has ended: counted, and left out.
void take_too_long_line(NcReading& r) {
    ++r.lines;
    ++r.leftOut.tooLong;
    r.tooLong = false;
}

}  // namespace

void nc_read_part(NcReading& r, std::string_view part) {
    const std::size_t n = part.size();
    std::size_t start = 0;
    if (r.afterCR && n > 0 && part[0] == '\n') start = 1;  // the LF of a CR LF that the parts split
    r.afterCR = false;
    while (start < n) {
        std::size_t end = start;
        while (end < n && part[end] != '\n' && part[end] != '\r') ++end;
        const std::string_view piece = part.substr(start, end - start);
        const bool tooLong = r.tooLong || r.carry.size() + piece.size() > kMaxNcLineBytes;
        if (end == n) {
            // The line goes on in the next part; of one too long, nothing is kept.
            if (tooLong) {
                r.tooLong = true;
                r.carry.clear();
            } else {
                r.carry += piece;
            }
            return;
        }
        if (tooLong) {
            r.carry.clear();
            take_too_long_line(r);
        } else if (r.carry.empty()) {
            take_line(r, piece);
        } else {
            r.carry += piece;
            take_line(r, r.carry);
            r.carry.clear();
        }
        if (part[end] == '\r') {
            if (end + 1 == n) r.afterCR = true;
            else if (part[end + 1] == '\n') ++end;
        }
        start = end + 1;
    }
}

void nc_read_end(NcReading& r) {
    if (r.tooLong) {
        take_too_long_line(r);
        return;
    }
    if (r.carry.empty()) return;
    take_line(r, r.carry);
    r.carry.clear();
}

model::Entity nc_entity(std::string_view text, NcLeftOut* leftOut) {
    NcReading r;
    nc_read_part(r, text);
    nc_read_end(r);
    if (leftOut) *leftOut = r.leftOut;
    return std::move(r.entity);
}

}  // namespace import
