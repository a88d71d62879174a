#include "import/nc_reader.h"

#include "platform/numtext.h"

#include <array>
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

bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }
bool starts_number(char ch) { return is_digit(ch) || ch == '-' || ch == '+' || ch == '.'; }

// A G word of none of the codes read here.
constexpr int kOtherG = -1;

// The number of the G word whose letter stands just before `at`: blanks or
// none, then its whole number (G4, G04, G004 are 4; kOtherG when it has no
// digits), whether a point follows the digits, and whether a digit other
// than zero follows the point (G91.1 is not G91 to the modes, while G92.1
// still sets the position).
struct GCode {
    int code = kOtherG;
    bool pointed = false;
    bool fraction = false;
};
GCode g_code(std::string_view line, std::size_t at) {
    constexpr int kLargest = 1000;  // above every code read here; more digits keep it there
    while (at < line.size() && line[at] == ' ') ++at;
    const std::size_t first = at;
    int code = 0;
    for (; at < line.size() && is_digit(line[at]); ++at)
        if (code < kLargest) code = code * 10 + (line[at] - '0');
    GCode g;
    if (at == first) return g;
    g.code = code;
    g.pointed = at < line.size() && line[at] == '.';
    if (g.pointed)
        for (++at; at < line.size() && is_digit(line[at]); ++at) g.fraction = g.fraction || line[at] != '0';
    return g;
}

// Marks in `words` the G codes, whatever their decimal part, that make a
// line's X and Y no place the program goes to.
void set_point_word(int code, NcPointWords& words) {
    switch (code) {
        case 92: words.setPosition = true; break;
        case 28: case 30: words.home = true; break;
        case 53: words.machine = true; break;
        case 10: words.offset = true; break;
        default: break;
    }
}

// Sets `modes` from one G code.
void set_mode(int code, NcModes& modes) {
    switch (code) {
        case 0: case 1: case 80: modes.arc = false; break;
        case 2: case 3: modes.arc = true; break;
        case 90: modes.incremental = false; break;
        case 91: modes.incremental = true; break;
        case 20: modes.inches = true; break;
        case 21: modes.inches = false; break;
        default: break;
    }
}

// What a character is to the scan of a line's words.
enum WordChar : unsigned char { kPlain, kOpen, kClose, kSemicolon, kCapitalG, kSmallG, kCapitalX, kCapitalY, kSmallXY };
constexpr std::array<WordChar, 256> kWordChars = [] {
    std::array<WordChar, 256> t{};
    t['('] = kOpen;
    t[')'] = kClose;
    t[';'] = kSemicolon;
    t['G'] = kCapitalG;
    t['g'] = kSmallG;
    t['X'] = kCapitalX;
    t['Y'] = kCapitalY;
    t['x'] = t['y'] = kSmallXY;
    return t;
}();

// What the words of one line say, read in one pass: where its first capital
// G, X and Y stand (anywhere in the line, comments included, as the line
// rule has it) and whether that X or Y stands in a comment (in parentheses,
// or from a ';' on), whether a capital G stands outside comments, and, of
// its words outside comments, whether an X or Y word is among them (the
// letter in either case, blanks or none, then a digit, a sign or a point), a
// dwell word (G4, G04, not G4.1) and the words of NcPointWords. Its G words
// outside comments set `modes`.
struct LineWords {
    std::size_t g = std::string_view::npos, x = std::string_view::npos, y = std::string_view::npos;
    bool xInComment = false, yInComment = false;
    bool gOutside = false;
    bool axis = false;
    bool dwell = false;
    NcPointWords point;  // `comment` aside
};
LineWords read_words(std::string_view line, NcModes& modes) {
    LineWords words;
    const auto axis_word_at = [&line, &words](std::size_t i) {
        std::size_t j = i + 1;
        while (j < line.size() && line[j] == ' ') ++j;
        words.axis = words.axis || (j < line.size() && starts_number(line[j]));
    };
    const auto char_at = [&line](std::size_t i) { return kWordChars[static_cast<unsigned char>(line[i])]; };
    int depth = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Most characters are plain: passed over in a loop of their own.
        while (char_at(i) == kPlain)
            if (++i == line.size()) return words;
        switch (char_at(i)) {
            case kPlain: break;
            case kOpen: ++depth; break;
            case kClose: depth -= depth > 0; break;
            case kSemicolon:
                // The rest of the line is a comment, where only the first
                // capital letters are still looked for.
                if (words.g == std::string_view::npos) words.g = line.find('G', i);
                if (words.x == std::string_view::npos) {
                    words.x = line.find('X', i);
                    words.xInComment = true;
                }
                if (words.y == std::string_view::npos) {
                    words.y = line.find('Y', i);
                    words.yInComment = true;
                }
                return words;
            case kCapitalG:
                if (words.g == std::string_view::npos) words.g = i;
                words.gOutside = words.gOutside || depth == 0;
                [[fallthrough]];
            case kSmallG:
                if (depth == 0) {
                    const GCode g = g_code(line, i + 1);
                    if (!g.fraction) {
                        words.dwell = words.dwell || (g.code == 4 && !g.pointed);
                        set_mode(g.code, modes);
                    }
                    set_point_word(g.code, words.point);
                }
                break;
            case kCapitalX:
                if (words.x == std::string_view::npos) {
                    words.x = i;
                    words.xInComment = depth > 0;
                }
                if (depth == 0) axis_word_at(i);
                break;
            case kCapitalY:
                if (words.y == std::string_view::npos) {
                    words.y = i;
                    words.yInComment = depth > 0;
                }
                if (depth == 0) axis_word_at(i);
                break;
            case kSmallXY:
                if (depth == 0) axis_word_at(i);
                break;
        }
    }
    return words;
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

NcLine nc_line_point(std::string_view line, double& x, double& y, NcModes& modes, NcPointWords* pointWords) {
    if (!line.empty() && line[0] == '(') return NcLine::Skipped;
    const LineWords words = read_words(line, modes);
    if (words.g == std::string_view::npos || words.x == std::string_view::npos ||
        words.y == std::string_view::npos)
        return words.axis && !words.dwell ? NcLine::WithoutGXY : NcLine::Skipped;
    double nx = x, ny = y;
    const NcLine xWord = read_word(line, words.x, nx), yWord = read_word(line, words.y, ny);
    for (const NcLine fault : {NcLine::TextAfter, NcLine::LeftOut, NcLine::NoNumber})
        if (xWord == fault || yWord == fault) return fault;
    x = nx;
    y = ny;
    if (pointWords) {
        *pointWords = words.point;
        pointWords->comment = !words.gOutside || words.xInComment || words.yInComment;
    }
    return NcLine::Point;
}

namespace {

void take_line(NcReading& r, std::string_view line) {
    ++r.lines;
    NcPointWords words;
    switch (nc_line_point(line, r.x, r.y, r.modes, &words)) {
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
    const NcModes& m = r.modes;
    if (m.arc || m.incremental || m.inches) {
        ++r.notFollowed.points;
        r.notFollowed.arc += m.arc;
        r.notFollowed.incremental += m.incremental;
        r.notFollowed.inches += m.inches;
    }
    if (words.setPosition || words.home || words.machine || words.offset || words.comment) {
        NcNotGoneTo& n = r.notGoneTo;
        ++n.points;
        n.setPosition += words.setPosition;
        n.home += words.home;
        n.machine += words.machine;
        n.offset += words.offset;
        n.comment += words.comment;
    }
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

model::Entity nc_entity(std::string_view text, NcLeftOut* leftOut, NcNotFollowed* notFollowed,
                        NcNotGoneTo* notGoneTo) {
    NcReading r;
    nc_read_part(r, text);
    nc_read_end(r);
    if (leftOut) *leftOut = r.leftOut;
    if (notFollowed) *notFollowed = r.notFollowed;
    if (notGoneTo) *notGoneTo = r.notGoneTo;
    return std::move(r.entity);
}

}  // namespace import
