// Drawing the cutting-path buffer into the back buffer: the normal view with
// entity colours, selection, start, end and turn labels; the plain view; and
// the control points of the spline being entered.
#include "view/view.h"

#include "windows/handles.h"
#include "model/drawing.h"
#include "path/path_state.h"
#include "platform/numtext.h"
#include "settings/settings_state.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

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

// The records' pixel positions: steps to millimetres first, then to pixels,
// so that a record lands on the same pixel as the same point drawn from
// millimetres (a half-pixel case such as 1250 mm at scale 0.73 otherwise
// rounds the other way).
// `near` says that every step count a record can hold lands well inside
// +-kFarPixel at this view, so that its pixels need no holding there.
struct Scale {
    double resX, resY, scale, originX, originY;
    bool near;
};

bool within_far_pixels(double res, double origin) {
    const double farthest = 2147483648.0 * std::fabs(res * viewScale) + std::fabs(origin) + 1;
    return farthest < kFarPixel / 2;  // false for a NaN too
}

Scale current_scale() {
    return {settings::resolutionX, settings::resolutionY, viewScale, viewOriginX, viewOriginY,
            within_far_pixels(settings::resolutionX, viewOriginX) &&
                within_far_pixels(settings::resolutionY, viewOriginY)};
}

template <bool Near>
inline int record_coord(double v) {
    if constexpr (Near) return platform::round_half_up_to_int(v);
    return to_pixel(v);
}

template <bool Near>
inline Px record_px(const PathRecord& r, const Scale& s) {
    return {record_coord<Near>(r.x_steps * s.resX * s.scale + s.originX),
            kCanvasHeight - record_coord<Near>(r.y_steps * s.resY * s.scale + s.originY)};
}

inline Px record_px(const PathRecord& r, const Scale& s) {
    return s.near ? record_px<true>(r, s) : record_px<false>(r, s);
}

// The pixel positions of a stretch of records, converted together in one
// tight loop, as column, row pairs that a polyline takes as they are. Point 0
// is the last record of the stretch before (the walk's prev). The records a
// little ahead are asked for while these are converted, so that reading a
// long buffer from memory does not hold the walk up.
class PixelStretch {
public:
    static constexpr int kRecords = 512;
    static constexpr int kAhead = 48;  // records, about 1.3 kB

    // `readable` records from r on belong to the walk.
    void convert(const PathRecord* r, int n, int readable, const Scale& s) {
        xy_[0] = xy_[2 * last_];
        xy_[1] = xy_[2 * last_ + 1];
        if (s.near)
            convert_as<true>(r, n, readable, s);
        else
            convert_as<false>(r, n, readable, s);
        last_ = n;
    }
    Px at(int k) const { return {xy_[2 * k], xy_[2 * k + 1]}; }
    const int* from(int k) const { return xy_ + 2 * k; }

private:
    template <bool Near>
    void convert_as(const PathRecord* r, int n, int readable, const Scale& s) {
        for (int k = 0; k < n; ++k) {
            if (k + kAhead < readable) __builtin_prefetch(r + k + kAhead);
            const Px p = record_px<Near>(r[k], s);
            xy_[2 * k + 2] = p.col;
            xy_[2 * k + 3] = p.row;
        }
    }

    int xy_[2 * (kRecords + 1)] = {};
    int last_ = 0;
};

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

void label(Colour c, int col, int row, std::string_view text) {
    platform::set_text_color(canvasPixmap, c);
    platform::set_pen_pos(canvasPixmap, col, row);
    platform::draw_text(canvasPixmap, text);
}

// A label's text, a number between a leading blank and a letter (" 12S",
// " R3"): what " %dS" writes, without a format to read.
class LabelText {
public:
    LabelText(std::string_view before, int number, std::string_view after) {
        char* p = std::copy(before.begin(), before.end(), text_);
        p = std::to_chars(p, text_ + sizeof text_, number).ptr;
        size_ = static_cast<size_t>(std::copy(after.begin(), after.end(), p) - text_);
    }
    operator std::string_view() const { return {text_, size_}; }

private:
    char text_[24];
    size_t size_ = 0;
};

// Consecutive segments of one pen, points `first` .. `last` of the stretch,
// drawn as one polyline. Anything else drawn in between flushes first, so the
// pixels come out in the same order as segment-by-segment drawing (each
// segment of a polyline has the pixels it has alone, so where a run is cut
// changes none of them).
class SegmentRun {
public:
    void add(int from, Colour colour, int width, const PixelStretch& px) {
        if (last_ != from || colour != colour_ || width != width_) {
            flush(px);
            first_ = from;
            colour_ = colour;
            width_ = width;
        }
        last_ = from + 1;
    }
    // Whether the segment from point `from` in this colour with the thin pen
    // only lengthens the run.
    bool lengthens(int from, Colour colour) const { return last_ == from && colour == colour_ && width_ == 1; }
    // Lengthens the run to point `last`.
    void lengthen_to(int last) { last_ = last; }
    void flush(const PixelStretch& px) {
        if (last_ > first_) {
            platform::set_pen_color(canvasPixmap, colour_);
            if (width_ != 1) platform::set_pen_width(canvasPixmap, width_);
            platform::draw_polyline(canvasPixmap, px.from(first_), last_ - first_ + 1);
            if (width_ != 1) platform::set_pen_width(canvasPixmap, 1);
        }
        first_ = last_ = -1;
    }

private:
    int first_ = -1, last_ = -1;
    Colour colour_ = 0;
    int width_ = 1;
};

// The largest change of direction (whole degrees) that is neither a turn
// (over 180) nor beyond `limit`: a whole number is above the limit exactly
// when it is above the limit's whole part. No change is beyond a limit that
// is not a number; every change, none included, is beyond a negative one.
long long quiet_change(double limit) {
    if (std::isnan(limit)) return 180;
    if (limit < 0) return -1;
    return limit < 180 ? static_cast<long long>(limit) : 180;
}

// Whether the segment into `cur` only goes on with its entity's line: between
// two unmarked points, neither the first segment of an entity nor into its
// end, no turn, no change of direction beyond the limit (`quiet` as above).
inline bool only_carries_on(const PathRecord& prev, const PathRecord& cur, long long quiet) {
    const long long change = std::llabs(static_cast<long long>(cur.direction) - prev.direction);
    return (prev.flag | cur.flag) == 0 && cur.point_no > 2 && cur.z_steps != path::kEntityEndMark &&
           change <= quiet;
}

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
    const long long quiet = quiet_change(limit);
    // The walk goes through the buffer a stretch at a time: the stretch's
    // records are made pixels first, then drawn. Point k of the stretch is
    // record base + k (counted from 1), point 0 the record before it.
    PixelStretch px;
    SegmentRun run;
    int turns = 0;
    bool selectedSegment = false;
    for (int base = 0; base < count; base += PixelStretch::kRecords) {
        const int n = std::min(PixelStretch::kRecords, count - base);
        run.flush(px);
        px.convert(rec + base, n, count - base, scale);
        for (int k = 1; k <= n; ++k) {
            const int i = base + k;
            const PathRecord& cur = rec[i - 1];
            if (i >= 3 && only_carries_on(rec[i - 2], cur, quiet)) {
                // Most records of a long path only lengthen the run, and
                // those after them mostly do the same.
                const Colour colour = entity_colour(cur.entity_no);
                if (run.lengthens(k - 1, colour)) {
                    int last = k;
                    while (last < n && only_carries_on(rec[i + last - k - 1], rec[i + last - k], quiet) &&
                           entity_colour(rec[i + last - k].entity_no) == colour)
                        ++last;
                    run.lengthen_to(last);
                    k = last;
                    continue;
                }
            }
            const Px curPx = px.at(k);
            if (i >= 2) {
                const PathRecord& prev = rec[i - 2];
                const Px prevPx = px.at(k - 1);
                if (cur.point_no > 2) {
                    if (selectedSegment)
                        run.add(k - 1, kCyan, 3, px);
                    else
                        run.add(k - 1, entity_colour(cur.entity_no), 1, px);
                }
                if (cur.point_no == 2) {
                    run.flush(px);
                    square(prev.flag != 0 ? kCyan : kRed, false, prevPx, 7);
                    label(rgb(0, 255, 0), prevPx.col, prevPx.row, LabelText(" ", prev.entity_no, "S"));
                    run.add(k - 1, prev.flag != 0 ? kBlue : kRed, 1, px);
                }
                const long long X = std::llabs(static_cast<long long>(cur.direction) - prev.direction);
                const bool turn = X > 180;
                const bool beyondLimit = X > limit && i > 2;
                if (turn || beyondLimit || prev.flag == 1) {
                    run.flush(px);
                    if (turn) {
                        square(kRed, true, prevPx, 4);
                        ++turns;
                        label(kRed, prevPx.col, prevPx.row - 5, LabelText(" R", turns, ""));
                    }
                    if (beyondLimit) square(rgb(85, 170, 238), false, prevPx, 3);
                    if (prev.flag == 1) {
                        square(kWhite, true, prevPx, 3);
                        square(kBlack, true, prevPx, 2);
                    }
                }
            }
            if (cur.z_steps == path::kEntityEndMark) {
                run.flush(px);
                square(rgb(224, 224, 224), false, curPx, 5);
                label(kWhite, curPx.col, curPx.row - 25, LabelText(" ", cur.entity_no, "E"));
            }
            selectedSegment = i < count && cur.flag != 0 && rec[i].flag != 0;
        }
    }
    run.flush(px);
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
