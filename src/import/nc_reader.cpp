#include "import/nc_reader.h"

#include "platform/numtext.h"

#include <cmath>

namespace import {
namespace {

// The coordinate after the letter at `at`: its characters up to the next
// blank or the end of the line, read by the general value parser.
void read_word(std::string_view line, bool ended, std::size_t at, double& value) {
    if (at + 1 == line.size() && !ended) return;  // the text ends at the letter
    std::string_view rest = line.substr(at + 1);
    rest = rest.substr(0, rest.find(' '));
    // A number too large for a double reads as no number (0), never as an
    // infinite coordinate.
    const double v = platform::object_from_text(rest).value;
    value = std::isfinite(v) ? v : 0.0;
}

}  // namespace

int count_lines(std::string_view text) {
    int lines = 0;
    for_each_line(text, [&](std::string_view, bool) { ++lines; });
    return lines;
}

bool nc_line_point(std::string_view line, bool ended, double& x, double& y) {
    if (!line.empty() && line[0] == '(') return false;
    const std::size_t g = line.find('G'), xAt = line.find('X'), yAt = line.find('Y');
    if (g == std::string_view::npos || xAt == std::string_view::npos ||
        yAt == std::string_view::npos)
        return false;
    read_word(line, ended, xAt, x);
    read_word(line, ended, yAt, y);
    return true;
}

model::Entity nc_entity(std::string_view text) {
    model::Entity entity;
    double x = 0.0, y = 0.0;
    for_each_line(text, [&](std::string_view line, bool ended) {
        if (!nc_line_point(line, ended, x, y)) return;
        model::PointRow p;
        p.entity_no = 1;
        p.point_no = static_cast<int>(entity.size()) + 1;
        p.x = x;
        p.y = y;
        entity.push_back(p);
    });
    return entity;
}

}  // namespace import
