// Reading the text of an NC program (G-code) into one contour. The words are
// not interpreted: every line that holds the capital letters G, X and Y gives
// one point, in file order, so an arc comes in as its end point and feeds,
// Z values and the like are passed over.
#pragma once

#include "model/drawing.h"

#include <string_view>

namespace import {

// Calls f(line, ended) for every line of `text`, in order: `line` without its
// line end, `ended` whether a line end followed it. CR LF, LF and a lone CR
// each end a line; the last line counts also when nothing ends it, and an
// empty text has no line.
template <class F>
void for_each_line(std::string_view text, F&& f) {
    std::size_t start = 0;
    const std::size_t n = text.size();
    while (start < n) {
        std::size_t end = start;
        while (end < n && text[end] != '\n' && text[end] != '\r') ++end;
        if (end == n) {
            f(text.substr(start), false);
            return;
        }
        f(text.substr(start, end - start), true);
        start = end + (text[end] == '\r' && end + 1 < n && text[end + 1] == '\n' ? 2 : 1);
    }
}

// The number of lines of `text` as for_each_line counts them.
int count_lines(std::string_view text);

// What one line gives.
enum class NcLine {
    Skipped,     // a comment line, or one without G, X or Y and without axis words, or a dwell
    Point,       // a point
    LeftOut,     // G, X and Y, but a number too large for a double: no point
    WithoutGXY,  // an X or Y word, but not the capital G, X and Y a point needs, and no dwell: no point
};

// The lines of a program that give no point although they hold something.
struct NcLeftOut {
    int tooLarge = 0;    // NcLine::LeftOut
    int withoutGXY = 0;  // NcLine::WithoutGXY
};

// The line rule for one line (without its line end; `ended` as for_each_line
// gives it). A line is skipped when it begins with "(" or lacks any of the
// capital letters G, X and Y. Otherwise x and y become the numbers that follow
// the first X and the first Y, read up to the next blank or the line's end; a
// text that holds no number gives 0, while one too large for a double leaves
// the line out. When the X or Y is the very last character of a text that
// ends without a line end, that coordinate keeps the value it came in with.
// x and y change only for a Point. A line that is skipped but holds an X or
// Y word (the letter in either case, then a number: "X100 Y50" after a G01
// line, "g01 x1 y1", "G01 X5") outside parentheses and a ';' comment is
// WithoutGXY, unless it is a dwell (a G4 or G04 word there: "G04 X1.5"
// waits 1.5 s and moves nothing).
NcLine nc_line_point(std::string_view line, bool ended, double& x, double& y);

// The contour of a whole NC program: one point per accepted line, numbered
// {entity 1, point k} from 1, closed flag, direction and selection 0; X and Y
// as they stand in the file (mm, not rounded). Repeated points are kept.
// The coordinates carry over from line to line, starting at 0. Empty when no
// line holds G, X and Y. `leftOut`, when given, counts the lines left out.
model::Entity nc_entity(std::string_view text, NcLeftOut* leftOut = nullptr);

}  // namespace import
