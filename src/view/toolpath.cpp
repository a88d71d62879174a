// Drawing the cutting-path buffer into the back buffer: the normal view with
// entity colours, selection, start, end and turn labels; the plain view; and
// the control points of the spline being entered.
#include "view/view.h"

#include "platform/handles.h"
#include "model/drawing.h"
#include "path/path_buffer.h"
#include "platform/numtext.h"
#include "settings/settings_state.h"

#include <cstdlib>
#include <vector>

namespace view {

using handles::canvas;
using handles::canvasPixmap;
using path::PathRecord;
using platform::Colour;
using platform::rgb;

namespace {

constexpr Colour kRed = rgb(255, 0, 0);
constexpr Colour kCyan = rgb(0, 255, 255);
constexpr Colour kBlue = rgb(0, 128, 255);
constexpr Colour kBlack = rgb(0, 0, 0);
constexpr Colour kWhite = rgb(255, 255, 255);
constexpr Colour kYellow = rgb(255, 255, 0);

Colour entity_colour(int entity_no) {
    switch (entity_no) {
        case 1: return rgb(255, 255, 0);
        case 2: return rgb(0, 255, 0);
        case 3: return rgb(255, 176, 176);
        default: return rgb(255, 176, 96);
    }
}

struct Px {
    int col, row;
};

// The records' pixel positions, converted once per record: steps to
// millimetres first, then to pixels, so that a record lands on the same pixel
// as the same point drawn from millimetres (a half-pixel case such as 1250 mm
// at scale 0.73 otherwise rounds the other way).
struct Scale {
    double resX, resY, scale, originX, originY;
};

Scale current_scale() {
    return {settings::resolutionX, settings::resolutionY, viewScale, viewOriginX, viewOriginY};
}

Px record_px(const PathRecord& r, const Scale& s) {
    return {to_pixel(r.x_steps * s.resX * s.scale + s.originX),
            kCanvasHeight - to_pixel(r.y_steps * s.resY * s.scale + s.originY)};
}

// The records to walk: none when the block is missing or the count is not positive.
int walk_count() {
    if (path::masterBufferAddr == nullptr || path::masterDrawCount <= 0) return 0;
    return path::masterDrawCount < path::kMaxRecords ? path::masterDrawCount : path::kMaxRecords;
}

void square(Colour c, bool filled, Px p, int k) {
    platform::set_pen_color(canvasPixmap, c);
    platform::draw_rectangle(canvasPixmap, filled, p.col - k, p.row - k, p.col + k, p.row + k);
}

// One segment as a run of its own: in the plain view a mark follows every
// segment and may lie under the next, so longer runs would change the pixels.
void segment(Px from, Px to) {
    const int xy[] = {from.col, from.row, to.col, to.row};
    platform::draw_polyline(canvasPixmap, xy, 2);
}

void label(Colour c, int col, int row, const std::string& text) {
    platform::set_text_color(canvasPixmap, c);
    platform::set_pen_pos(canvasPixmap, col, row);
    platform::draw_text(canvasPixmap, text);
}

// Consecutive segments of one pen drawn as one polyline. Anything else drawn
// in between flushes first, so the pixels come out in the same order as
// segment-by-segment drawing.
class SegmentRun {
public:
    void add(Px from, Px to, Colour colour, int width) {
        size_t n = xy_.size();
        if (n == 0 || colour != colour_ || width != width_ || xy_[n - 2] != from.col ||
            xy_[n - 1] != from.row) {
            flush();
            colour_ = colour;
            width_ = width;
            xy_.push_back(from.col);
            xy_.push_back(from.row);
        }
        xy_.push_back(to.col);
        xy_.push_back(to.row);
    }
    void flush() {
        if (xy_.size() >= 4) {
            platform::set_pen_color(canvasPixmap, colour_);
            if (width_ != 1) platform::set_pen_width(canvasPixmap, width_);
            platform::draw_polyline(canvasPixmap, xy_.data(), static_cast<int>(xy_.size() / 2));
            if (width_ != 1) platform::set_pen_width(canvasPixmap, 1);
        }
        xy_.clear();
    }
    void release() {
        xy_.clear();
        if (xy_.capacity() > kKeep) std::vector<int>().swap(xy_);
    }

private:
    static constexpr size_t kKeep = 1 << 16;
    std::vector<int> xy_;
    Colour colour_ = 0;
    int width_ = 1;
};

}  // namespace

void draw_toolpath() {
    if (!platform::exists(canvasPixmap)) return;
    const int count = walk_count();
    if (count > 20000 && platform::exists(canvas)) {
        platform::set_font(canvas, "Anka/coder", 30);
        platform::set_text_color(canvas, kYellow);
        platform::set_pen_pos(canvas, 500, 250);
        platform::draw_text(canvas, "PLEASE WAIT - RECALCULATING DATA");
        platform::set_font(canvas, "Anka/coder", 14);
    }
    platform::set_pen_color(canvasPixmap, kYellow);
    platform::set_pen_style(canvasPixmap, platform::PS_SOLID);
    platform::set_pen_width(canvasPixmap, 1);

    const PathRecord* rec = path::masterBufferAddr;
    const Scale scale = current_scale();
    const double limit = settings::interpolationLimit;
    SegmentRun run;
    int turns = 0;
    int P = 0;
    bool selectedSegment = false;
    Px prevPx{0, 0};
    for (int i = 1; i <= count; ++i) {
        const PathRecord& cur = rec[i - 1];
        const Px curPx = record_px(cur, scale);
        const int D = cur.direction;
        if (i >= 2) {
            const PathRecord& prev = rec[i - 2];
            if (cur.point_no > 2) {
                if (selectedSegment)
                    run.add(prevPx, curPx, kCyan, 3);
                else
                    run.add(prevPx, curPx, entity_colour(cur.entity_no), 1);
            }
            if (cur.point_no == 2) {
                run.flush();
                square(prev.flag != 0 ? kCyan : kRed, false, prevPx, 7);
                label(rgb(0, 255, 0), prevPx.col, prevPx.row, platform::fmt(" %dS", prev.entity_no));
                run.add(prevPx, curPx, prev.flag != 0 ? kBlue : kRed, 1);
            }
            const long long X = std::llabs(static_cast<long long>(D) - P);
            const bool turn = X > 180;
            const bool beyondLimit = X > limit && i > 2;
            if (turn || beyondLimit || prev.flag == 1) {
                run.flush();
                if (turn) {
                    square(kRed, true, prevPx, 4);
                    ++turns;
                    label(kRed, prevPx.col, prevPx.row - 5, platform::fmt(" R%d", turns));
                }
                if (beyondLimit) square(rgb(85, 170, 238), false, prevPx, 3);
                if (prev.flag == 1) {
                    square(kWhite, true, prevPx, 3);
                    square(kBlack, true, prevPx, 2);
                }
            }
        }
        if (cur.z_steps == path::kEntityEndMark) {
            run.flush();
            square(rgb(224, 224, 224), false, curPx, 5);
            label(kWhite, curPx.col, curPx.row - 25, platform::fmt(" %dE", cur.entity_no));
        }
        P = D;
        selectedSegment = i < count && cur.flag != 0 && rec[i].flag != 0;
        prevPx = curPx;
    }
    run.flush();
    run.release();
    if (!model::polylineInProgress.empty()) draw_current_polyline();
    platform::set_pen_mix_mode(canvasPixmap, platform::R2_COPYPEN);
}

void draw_buffer_plain() {
    if (!platform::exists(canvasPixmap)) return;
    platform::set_pen_width(canvasPixmap, 1);
    const int count = walk_count();
    const PathRecord* rec = path::masterBufferAddr;
    const Scale scale = current_scale();
    auto point_mark = [](Px p) {
        square(kWhite, false, p, 3);
        square(kBlack, true, p, 2);
    };
    Px prevPx{0, 0};
    for (int i = 1; i <= count; ++i) {
        const PathRecord& cur = rec[i - 1];
        const Px curPx = record_px(cur, scale);
        if (i >= 2) {
            if (cur.point_no > 1) {
                platform::set_pen_style(canvasPixmap, platform::PS_DOT);
                segment(prevPx, curPx);
                platform::set_pen_style(canvasPixmap, platform::PS_SOLID);
            }
            if (cur.point_no == 2) {
                square(kRed, false, prevPx, 5);
                square(kBlack, true, prevPx, 4);
                platform::set_pen_color(canvasPixmap, kRed);
                segment(prevPx, curPx);
            }
            point_mark(prevPx);
        }
        prevPx = curPx;
    }
    if (count > 0) point_mark(prevPx);
    platform::set_pen_pos(canvasPixmap, 1, 10);
    platform::set_pen_mix_mode(canvasPixmap, platform::R2_COPYPEN);
}

void draw_current_polyline() {
    if (!platform::exists(canvasPixmap)) return;
    const auto& pts = model::polylineInProgress;
    Px prevPx{0, 0};
    for (size_t k = 0; k < pts.size(); ++k) {
        const Px p{pixel_col(pts[k].x), pixel_row(pts[k].y)};
        if (k == 0) prevPx = p;
        platform::set_pen_width(canvasPixmap, 1);
        platform::set_pen_style(canvasPixmap, platform::PS_DOT);
        platform::set_pen_color(canvasPixmap, kBlack);
        platform::draw_line(canvasPixmap, prevPx.col, prevPx.row, p.col, p.row);
        platform::set_pen_style(canvasPixmap, platform::PS_SOLID);
        Colour c = kBlack;
        switch (pts[k].mark) {
            case 0: c = kBlue; break;
            case 1: c = rgb(0, 255, 0); break;
            case 2: c = kRed; break;
            default: break;
        }
        square(c, true, p, 5);
        square(kYellow, false, p, 7);
        prevPx = p;
    }
    platform::set_pen_style(canvasPixmap, platform::PS_SOLID);
}

}  // namespace view
