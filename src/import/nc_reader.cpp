#include "import/nc_reader.h"

#include "platform/numtext.h"

#include <cmath>

namespace import {
namespace {

// The coordinate after the letter at `at`: its characters up to the next
// blank or the end of the line, read by the general value parser. False for
// a number too large for a double: that is no coordinate at all.
bool read_word(std::string_view line, bool ended, std::size_t at, double& value) {
    if (at + 1 == line.size() && !ended) return true;  // the text ends at the letter
    std::string_view rest = line.substr(at + 1);
    rest = rest.substr(0, rest.find(' '));
    const double v = platform::object_from_text(rest).value;
    if (!std::isfinite(v)) return false;
    value = v;
    return true;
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
    for_each_line(text, [&](std::string_view, bool) { ++lines; });
    return lines;
}

NcLine nc_line_point(std::string_view line, bool ended, double& x, double& y) {
    if (!line.empty() && line[0] == '(') return NcLine::Skipped;
    const std::size_t g = line.find('G'), xAt = line.find('X'), yAt = line.find('Y');
    if (g == std::string_view::npos || xAt == std::string_view::npos ||
        yAt == std::string_view::npos)
        return is_move_without_gxy(line) ? NcLine::WithoutGXY : NcLine::Skipped;
    double nx = x, ny = y;
    if (!read_word(line, ended, xAt, nx) || !read_word(line, ended, yAt, ny)) return NcLine::LeftOut;
    x = nx;
    y = ny;
    return NcLine::Point;
}

model::Entity nc_entity(std::string_view text, NcLeftOut* leftOut) {
    model::Entity entity;
    double x = 0.0, y = 0.0;
    NcLeftOut counts;
    for_each_line(text, [&](std::string_view line, bool ended) {
        const NcLine kind = nc_line_point(line, ended, x, y);
        if (kind == NcLine::LeftOut) ++counts.tooLarge;
        if (kind == NcLine::WithoutGXY) ++counts.withoutGXY;
        if (kind != NcLine::Point) return;
        model::PointRow p;
        p.entity_no = 1;
        p.point_no = static_cast<int>(entity.size()) + 1;
        p.x = x;
        p.y = y;
        entity.push_back(p);
    });
    if (leftOut) *leftOut = counts;
    return entity;
}

}  // namespace import
