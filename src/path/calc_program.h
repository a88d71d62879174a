// What the two block calculators hand back: the generated program as a flat
// point list, or the message that refused it. Pure: nothing here touches the
// windows, the drawing or the settings.
#pragma once

#include "model/drawing.h"

#include <optional>
#include <string>

namespace path {

// A message box the caller shows: text, title and Windows style number.
struct CalcMessage {
    std::string text;
    std::string title;
    int style = 0;
};

// The exclamation box, task-modal, of the calculators' notices and refusals.
constexpr int kCalcBoxStyle = 0x2030;

// A start field the rectangle maker rewrites after refusing (its value then
// holds the overrun that the start must reach).
enum class StartField { None, X, Y };

struct CalcProgram {
    bool made = false;                        // false: refused, `points` is empty
    CalcMessage refusal;                      // when refused
    StartField correct = StartField::None;    // when refused: the field to rewrite
    double correctedValue = 0;                //   and its new value
    model::PointList points;                  // when made: the path, in cutting order
};

// The machine's axis resolutions (mm per step) that the program must fit.
struct StepScale {
    double x = 0.025;
    double y = 0.025;
};

// Refuses `p` (clearing its points) when the list holds more points than the
// cutting-path buffer has records, or a point has no machine position in
// 32-bit steps at `scale`. Returns p.made.
bool check_program_fits(CalcProgram& p, const StepScale& scale);

// The refusal of a piece count that is not a whole number of 0 or more (a
// fraction, a negative number, no number at all); `caption` names its field.
// Empty for a count the generators can cut.
std::optional<CalcMessage> piece_count_refusal(double count, const std::string& caption);
// A count that piece_count_refusal let pass, as the loops count it: one
// beyond what the cutting path could ever hold stops there, so that the size
// check refuses it without every piece being made.
int piece_count(double count);

// Whether a generator should stop adding points: the list already holds more
// than the buffer can take, so the program is refused whatever follows.
bool program_overflows(const model::PointList& points);

// The program as one open entity numbered 1: {1, point number, x, y, 0, 0, 0}.
model::Entity program_entity(const model::PointList& points);

}  // namespace path
