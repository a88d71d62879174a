// The plain sheet calculator: slices a foam block into horizontal sheets of up
// to three thicknesses with one zig-zag cut. Pure: values in, values out.
#pragma once

#include "path/calc_program.h"

#include <optional>

namespace path {

// The window's entries as numbers (an empty or unreadable field is 0).
struct SheetEntries {
    double xStart = 0;           // Xs: where every sheet cut starts, and the start point
    double yStart = 0;           // Ys: the bottom cut's level
    double xEnd = 0;             // Xe: where every sheet cut ends
    double thickness[3] = {};    // t1..t3, mm
    double pieces[3] = {};       // p1..p3, whole numbers of 0 or more
};

// The refusal of the first count that is not a whole number of 0 or more;
// ANALYZE shows it instead of a height, MAKE A PROGRAM instead of a program.
std::optional<CalcMessage> sheet_count_refusal(const SheetEntries& e);

// ANALYZE: the block height the sheets need, t1*p1 + t2*p2 + t3*p3 (for
// counts that sheet_count_refusal let pass).
double sheet_block_height(const SheetEntries& e);

// MAKE A PROGRAM: the cutting path from near the machine origin through every
// sheet level and out of the block again. Refused without a first thickness
// and count, for a count that is not a whole number of 0 or more, or when the
// path would not fit the cutting-path buffer.
CalcProgram make_sheet_program(const SheetEntries& e, const StepScale& scale);

}  // namespace path
