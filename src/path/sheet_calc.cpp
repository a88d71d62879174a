#include "path/sheet_calc.h"

#include <cmath>

namespace path {

namespace {

constexpr const char* kNoInputText =
    " No input data !  \n EditBox of first |Ticknes| and |Pcs| must be entered";
constexpr const char* kNoInputTitle = "Caution ";

const char* const kCountCaptions[3] = {"Pcs (Thicknes - 1)", "Pcs (Thicknes - 2)", "Pcs (Thicknes - 3)"};

}  // namespace

std::optional<CalcMessage> sheet_count_refusal(const SheetEntries& e) {
    for (int g = 0; g < 3; ++g)
        if (auto refusal = piece_count_refusal(e.pieces[g], kCountCaptions[g])) return refusal;
    return std::nullopt;
}

double sheet_block_height(const SheetEntries& e) {
    return e.thickness[0] * e.pieces[0] + e.thickness[1] * e.pieces[1] +
           e.thickness[2] * e.pieces[2];
}

CalcProgram make_sheet_program(const SheetEntries& e, const StepScale& scale) {
    CalcProgram p;
    const double xs = e.xStart, ys = e.yStart, xe = e.xEnd;
    const double t1 = e.thickness[0];
    if (!(t1 > 0) || !(e.pieces[0] > 0)) {
        p.refusal = {kNoInputText, kNoInputTitle, kCalcBoxStyle};
        return p;
    }
    if (auto refusal = sheet_count_refusal(e)) {
        p.refusal = *refusal;
        return p;
    }
    p.made = true;
    model::PointList& pts = p.points;
    auto add = [&pts](double x, double y) { pts.push_back({x, y}); };

    // Approach, bottom cut, up to the first level and the first sheet cut back.
    add(2, 2);
    add(xs, ys);
    add(xe, ys);
    add(xe, t1);
    add(xs, t1);
    bool atLeft = true;
    double level = std::trunc(t1);

    // Every further level: a vertical move at the current end, then the sheet
    // cut across. Group 1 has had its first level; groups 2 and 3 only count
    // with both a thickness and a piece count.
    for (int g = 0; g < 3; ++g) {
        const double t = e.thickness[g];
        const int count = g == 0 ? piece_count(e.pieces[0]) - 1 : piece_count(e.pieces[g]);
        if (g > 0 && !(t > 0 && count > 0)) continue;
        for (int i = 1; i <= count && !program_overflows(pts); ++i) {
            level = std::trunc(level + t);
            const double from = atLeft ? xs : xe, to = atLeft ? xe : xs;
            add(from, level);
            add(to, level);
            atLeft = !atLeft;
        }
    }

    // Leaving: from the left end first out past Xs and once more along the top
    // level; then down the right end, back along the bottom cut, up the left
    // end to the top level and out to x = 5, down to (5, 5).
    if (!atLeft) {
        add(xe, ys);
    } else {
        add(xs - 10, level);
        add(xe, level);
        add(xe, ys);
    }
    add(xs, ys);
    add(xs, level);
    add(5, level);
    add(5, 5);

    check_program_fits(p, scale);
    return p;
}

}  // namespace path
