/*
 * Checks and packs the programs that the block calculators generate. Piece counts are vetted and
 * capped before a program is generated. check_program_fits refuses a finished list that the
 * cutting-path buffer or the step range cannot hold, and program_entity turns an accepted list
 * into one numbered entity.
 */
#include "path/calc_program.h"

#include "path/buffer.h"
#include "path/path_state.h"
#include "platform/numtext.h"

#include <cmath>
#include <string>

namespace path {

bool program_overflows(const model::PointList& points) {
    return points.size() > static_cast<size_t>(kMaxRecords);
}

bool check_program_fits(CalcProgram& p, const StepScale& scale) {
    if (!p.made) return false;
    std::string text;
    // The size test comes first, so an oversized list is refused without converting every point.
    if (program_overflows(p.points)) {
        text = "THE PROGRAM WOULD HAVE MORE POINTS THAN THE CUTTING PATH CAN HOLD (" +
               std::to_string(kMaxRecords) + ")\n\nReduce the number of pieces.";
    } else {
        // steps only receives each conversion. Both axes of every point are tested, and the first
        // failure ends the scan.
        int steps = 0;
        for (const model::XY& q : p.points) {
            if (!mm_to_steps(q.x, scale.x, steps) || !mm_to_steps(q.y, scale.y, steps)) {
                text = "THE PROGRAM WOULD REACH BEYOND THE MACHINE'S RANGE\n\n"
                       "Reduce the sizes or the start position.";
                break;
            }
        }
    }
    if (text.empty()) return true;
    // A refused program keeps no points, so made being false always comes with an empty list.
    p.made = false;
    p.refusal = {text, "ATTENTION", kCalcBoxStyle};
    p.points.clear();
    return false;
}

std::optional<CalcMessage> piece_count_refusal(double count, const std::string& caption) {
    // A NaN fails count >= 0, so a field holding no number is refused just like 2.5 or -1.
    if (count >= 0 && count == std::trunc(count)) return std::nullopt;
    return CalcMessage{"\"" + caption + "\" holds " + platform::fmt("%g", count) +
                           "\n\nThe number of pieces must be a whole number, 0 or more.",
                       "ATTENTION", kCalcBoxStyle};
}

int piece_count(double count) {
    // Counts above the buffer size collapse to kMaxRecords + 1, so a count of 1e9 still fails the
    // size check instead of being cast straight to int.
    return count > kMaxRecords ? kMaxRecords + 1 : static_cast<int>(count);
}

model::Entity program_entity(const model::PointList& points) {
    model::Entity e;
    e.reserve(points.size());
    int n = 0;
    // Point numbers run from 1 in list order. Every point goes to entity 1, with its remaining
    // fields zero.
    for (const model::XY& q : points) e.push_back({1, ++n, q.x, q.y, 0, 0, 0});
    return e;
}

}  // namespace path
