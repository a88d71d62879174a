#include "model/end_index.h"

#include <bit>
#include <cmath>
#include <limits>

namespace model {

namespace {

// Whole millimetre values leave the low bits of a double empty, so both
// coordinates go through a full 64-bit mixer.
uint64_t mix(uint64_t v) {
    v += 0x9E3779B97F4A7C15ull;
    v = (v ^ (v >> 30)) * 0xBF58476D1CE4E5B9ull;
    v = (v ^ (v >> 27)) * 0x94D049BB133111EBull;
    return v ^ (v >> 31);
}

uint64_t hash(double x, double y) {
    const uint64_t a = std::bit_cast<uint64_t>(x + 0.0);  // -0 becomes +0
    const uint64_t b = std::bit_cast<uint64_t>(y + 0.0);
    return mix(a ^ mix(b));
}

// A slot holds the high half of its point's hash beside the point's number
// + 1, so that most probes of other points are told apart without reading
// the point; 0 is an empty slot.
uint32_t tag(uint64_t h) { return static_cast<uint32_t>(h >> 32); }
uint32_t tag_of(uint64_t slot) { return static_cast<uint32_t>(slot >> 32); }
uint32_t point_of(uint64_t slot) { return static_cast<uint32_t>(slot) - 1; }
uint64_t slot_value(uint64_t h, uint32_t point) { return (uint64_t(tag(h)) << 32) | (uint64_t(point) + 1); }

bool entered(double x, double y) { return !std::isnan(x) && !std::isnan(y); }

bool has_point(const ImportPiece& p) { return p.size() >= 4; }

}  // namespace

void EndIndex::build(const std::vector<ImportPiece>& pieces) {
    const std::size_t n = pieces.size();
    // Room for one distinct point per piece at half load; more points grow it.
    std::size_t size = 16;
    while (size < 2 * n) size *= 2;
    slots_.assign(size, 0);
    mask_ = size - 1;
    points_.clear();
    points_.reserve(n);
    startPoint_.assign(n, kNone);
    endPoint_.assign(n, kNone);
    belowStart_.resize(n);
    belowEnd_.resize(n);

    // The end points first, in one pass over the pieces whose loads do not
    // wait on each other; then the table, fed from that compact copy.
    ends_.resize(n);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (std::size_t i = 1; i < n; ++i) {
        const ImportPiece& p = pieces[i];
        ends_[i] = has_point(p) ? Ends{p[2], p[3], p[p.size() - 2], p[p.size() - 1]} : Ends{nan, nan, nan, nan};
    }
    for (std::size_t i = 1; i < n; ++i) {
        const Ends& e = ends_[i];
        const auto position = static_cast<uint32_t>(i);
        // Positions arrive in ascending order, so each point's lists run from
        // the highest position down.
        if (entered(e.sx, e.sy)) {
            const uint32_t s = enter(e.sx, e.sy, hash(e.sx, e.sy));
            startPoint_[i] = s;
            belowStart_[i] = points_[s].start;
            points_[s].start = position;
        }
        if (entered(e.ex, e.ey)) {
            const uint32_t t = enter(e.ex, e.ey, hash(e.ex, e.ey));
            endPoint_[i] = t;
            belowEnd_[i] = points_[t].end;
            points_[t].end = position;
        }
    }
}

uint32_t EndIndex::point_at(double x, double y) const {
    if (!entered(x, y)) return kNone;
    const uint64_t h = hash(x, y);
    for (std::size_t i = h & mask_;; i = (i + 1) & mask_) {
        const uint64_t v = slots_[i];
        if (v == 0) return kNone;
        if (tag_of(v) == tag(h) && points_[point_of(v)].x == x && points_[point_of(v)].y == y)
            return point_of(v);
    }
}

uint32_t EndIndex::enter(double x, double y, uint64_t h) {
    std::size_t i = h & mask_;
    for (;; i = (i + 1) & mask_) {
        const uint64_t v = slots_[i];
        if (v == 0) break;
        if (tag_of(v) == tag(h) && points_[point_of(v)].x == x && points_[point_of(v)].y == y)
            return point_of(v);
    }
    const auto point = static_cast<uint32_t>(points_.size());
    points_.push_back({x, y, 0, 0});
    slots_[i] = slot_value(h, point);
    if (2 * points_.size() > slots_.size()) grow();
    return point;
}

void EndIndex::grow() {
    slots_.assign(slots_.size() * 2, 0);
    mask_ = slots_.size() - 1;
    for (std::size_t p = 0; p < points_.size(); ++p) {
        const uint64_t h = hash(points_[p].x, points_[p].y);
        std::size_t i = h & mask_;
        while (slots_[i] != 0) i = (i + 1) & mask_;
        slots_[i] = slot_value(h, static_cast<uint32_t>(p));
    }
}

uint32_t EndIndex::last_start(uint32_t point, const std::vector<char>& gone) {
    if (point == kNone) return 0;
    uint32_t& top = points_[point].start;
    while (top != 0 && gone[top]) top = belowStart_[top];
    return top;
}

uint32_t EndIndex::last_end(uint32_t point, const std::vector<char>& gone) {
    if (point == kNone) return 0;
    uint32_t& top = points_[point].end;
    while (top != 0 && gone[top]) top = belowEnd_[top];
    return top;
}

}  // namespace model
