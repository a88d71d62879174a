#include "path/rect_maker.h"

namespace path {

namespace {

constexpr const char* kTitle = "ATTENTION";
constexpr const char* kYStartGrid =
    "Parameter Y-START POSITION, must be greater than or equal to the OVERRUN parameter\n\n"
    " Parameter Y start will be increased";
constexpr const char* kYStartCycle =
    "Parameter Y-START POSITION, must be greater than or equal to the OVERRUN Y parameter\n\n"
    " Parameter Y start will be increased";
constexpr const char* kXStartCycle =
    "Parameter X-START POSITION, must be greater than or equal to the OVERRUN X parameter\n\n"
    " Parameter X start will be increased";

// The lines the path runs along.
struct Lines {
    double W, H;    // the grid's right and top edges
    double XL, XR;  // left and right overrun lines
    double YT, YB;  // travel lines above and below the grid
};

std::optional<CalcMessage> count_refusal(const RectEntries& e) {
    if (auto refusal = piece_count_refusal(e.countX, "Pcs along X")) return refusal;
    return piece_count_refusal(e.countY, "Pcs along Y");
}

Lines lines_of(const RectEntries& e) {
    Lines l;
    l.W = e.lengthX * e.countX + e.xStart;
    l.H = e.lengthY * e.countY + e.yStart;
    l.XL = e.xStart - e.overrunH;
    l.XR = l.W + e.overrunH;
    l.YT = l.H + e.overrunV;
    l.YB = e.yStart - e.overrunV;
    return l;
}

}  // namespace

RectAnalysis analyze_rectangles(const RectEntries& e) {
    RectAnalysis a;
    if ((a.refusal = count_refusal(e))) return a;
    const Lines l = lines_of(e);
    a.width = l.W;
    a.height = l.H;
    a.width2 = l.XR;
    if (e.overrunV > e.yStart) {
        a.notice = CalcMessage{kYStartGrid, kTitle, kCalcBoxStyle};
        a.yStart = e.overrunV;
    }
    return a;
}

CalcProgram make_rect_program(const RectEntries& e, RectMode mode, const StepScale& scale) {
    CalcProgram p;
    const bool cycle = mode == RectMode::VerticalCycle;
    if (auto refusal = count_refusal(e)) {
        p.refusal = *refusal;
        return p;
    }
    if (e.overrunV > e.yStart) {
        p.refusal = {cycle ? kYStartCycle : kYStartGrid, kTitle, kCalcBoxStyle};
        p.correct = StartField::Y;
        p.correctedValue = e.overrunV;
        return p;
    }
    if (cycle && e.overrunH > e.xStart) {
        p.refusal = {kXStartCycle, kTitle, kCalcBoxStyle};
        p.correct = StartField::X;
        p.correctedValue = e.overrunH;
        return p;
    }
    p.made = true;
    const Lines l = lines_of(e);
    const double xs = e.xStart, ys = e.yStart;
    model::PointList& pts = p.points;
    auto add = [&pts](double x, double y) { pts.push_back({x, y}); };

    // Bottom cut, then the rows in a zig-zag; the last row, when it is cut
    // leftwards, stops at the grid's left edge where the first column starts.
    add(1, ys);
    add(l.XL, ys);
    add(l.XR, ys);
    bool onRight = true;
    const int rows = piece_count(e.countY), columns = piece_count(e.countX);
    for (int r = 1; r <= rows && !program_overflows(pts); ++r) {
        const double y = ys + r * e.lengthY;
        if (onRight) {
            add(l.XR, y);
            add(r == rows ? xs : l.XL, y);
        } else {
            add(l.XL, y);
            add(l.XR, y);
        }
        onRight = !onRight;
    }

    // Over to the first column, which is cut downwards along x = Xs.
    if (!cycle) {
        if (onRight) {
            add(l.XR, l.YT);
            add(xs, l.YT);
        }
    } else if (onRight) {
        add(l.XR, l.YT);
        add(l.XL, l.YT);
        add(l.XL, l.YT);
        add(xs, l.YT);
    } else {
        add(l.XL, l.H);
        add(l.XL, l.YT);
        add(xs, l.YT);
    }
    add(xs, l.YB);

    // The columns: alternately up and down (grid), or each one downwards after
    // a return along the outside of the block (vertical cycle).
    bool below = true;
    for (int c = 1; c <= columns && !program_overflows(pts); ++c) {
        const double x = xs + c * e.lengthX;
        if (cycle) {
            add(l.XL - 0.5, l.YB);
            add(l.XL, l.YB);
            add(l.XL, l.YT);
            add(x, l.YT);
            add(x, l.YB);
        } else {
            add(x, below ? l.YB : l.YT);
            add(x, below ? l.YT : l.YB);
            below = !below;
        }
    }

    // Leaving the block towards the machine origin along the bottom line.
    if (cycle) {
        add(l.W, l.YB);
        add(5, l.YB);
    } else if (!below) {
        add(l.XR, l.YT);
        add(l.XR, l.YB);
        add(3, l.YB);
    } else {
        add(l.XR, l.YB);
        add(5, l.YB);
    }

    check_program_fits(p, scale);
    return p;
}

}  // namespace path
