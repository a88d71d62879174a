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
        return NcLine::Skipped;
    double nx = x, ny = y;
    if (!read_word(line, ended, xAt, nx) || !read_word(line, ended, yAt, ny)) return NcLine::LeftOut;
    x = nx;
    y = ny;
    return NcLine::Point;
}

model::Entity nc_entity(std::string_view text, int* leftOut) {
    model::Entity entity;
    double x = 0.0, y = 0.0;
    int unusable = 0;
    for_each_line(text, [&](std::string_view line, bool ended) {
        const NcLine kind = nc_line_point(line, ended, x, y);
        if (kind == NcLine::LeftOut) ++unusable;
        if (kind != NcLine::Point) return;
        model::PointRow p;
        p.entity_no = 1;
        p.point_no = static_cast<int>(entity.size()) + 1;
        p.x = x;
        p.y = y;
        entity.push_back(p);
    });
    if (leftOut) *leftOut = unusable;
    return entity;
}

}  // namespace import
