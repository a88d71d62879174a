// The rectangle maker: cuts a foam block into a grid of nX x nY equal
// rectangles, every horizontal cut first (rows in a zig-zag), then every
// vertical cut. Pure: values in, values out.
#pragma once

#include "path/calc_program.h"

#include <optional>

namespace path {

// The window's entries as numbers (an empty or unreadable field is 0).
struct RectEntries {
    double xStart = 0;    // Xs: the grid's left edge
    double yStart = 0;    // Ys: the grid's bottom edge
    double lengthX = 0;   // Lx: width of one rectangle
    double lengthY = 0;   // Ly: height of one rectangle
    double countX = 0;    // nX, a whole number of 0 or more
    double countY = 0;    // nY, likewise
    double overrunH = 0;  // hO: horizontal cuts run this far past the grid
    double overrunV = 0;  // vO: vertical cuts run this far past the grid
};

enum class RectMode { Grid, VerticalCycle };

// ANALYZE: the grid's right edge, top edge and the right end of the
// horizontal cuts (all from the machine origin); with a vertical overrun
// above the Y start, the notice and the Y start it asks for. A count that is
// not a whole number of 0 or more gives only its refusal.
struct RectAnalysis {
    std::optional<CalcMessage> refusal;  // when set, nothing else is
    double width = 0;    // W = Lx * nX + Xs
    double height = 0;   // H = Ly * nY + Ys
    double width2 = 0;   // W + hO
    std::optional<CalcMessage> notice;
    double yStart = 0;   // the Y start field's new value when `notice` is set
};
RectAnalysis analyze_rectangles(const RectEntries& e);

// MAKE A PROGRAM in either mode. Refused for a count that is not a whole
// number of 0 or more; with the start field to correct, when the vertical
// overrun exceeds the Y start (and, in vertical cycle mode, the horizontal
// overrun the X start); or when the path would not fit the cutting-path
// buffer.
CalcProgram make_rect_program(const RectEntries& e, RectMode mode, const StepScale& scale);

}  // namespace path
