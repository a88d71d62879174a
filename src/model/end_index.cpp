#include "model/end_index.h"

#include "platform/platform.h"

#include <array>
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

bool entered(double x, double y) { return !std::isnan(x) && !std::isnan(y); }

// A piece's two end points and their hashes, while it waits to be entered.
struct Ends {
    double sx, sy, ex, ey;
    uint64_t hs, he;
};

// How far ahead of the piece being entered its slots are fetched.
constexpr std::size_t kFetchAhead = 8;
constexpr std::size_t kRing = 16;  // a power of two above kFetchAhead

}  // namespace

void EndIndex::build(const ImportPieces& list) {
    const std::vector<ImportPiece>& pieces = list.pieces;
    const XY* points = list.points.data();
    const std::size_t n = pieces.size();
    // A table of at least two slots per piece: never full (a piece has at
    // most two points of its own), and under half full in the usual case
    // where the pieces meet in pairs.
    std::size_t size = 16;
    while (size < 2 * n) size *= 2;
    // An x that is not a number marks an empty slot; the table is written
    // once, as it is filled.
    platform::reserve_fresh(points_, size);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    points_.assign(size, Point{nan, nan, 0, 0, kNothing, kNothing});
    mask_ = size - 1;
    positions_.assign(n, Position{kNone, kNone, 0, 0});
    across_.assign(2 * n, kNothing);

    // The table is larger than the caches for big imports, so the slots of
    // the piece a few places ahead are fetched while this one is entered; its
    // end points and their hashes wait in a small ring until their turn.
    std::array<Ends, kRing> ring;
    auto take = [&](std::size_t i) {
        Ends& e = ring[i % kRing];
        const ImportPiece& p = pieces[i];
        if (p.count > 0) {
            const XY& s = points[p.first];
            const XY& t = points[p.first + p.count - 1];
            e = {s.x, s.y, t.x, t.y, 0, 0};
            e.hs = hash(e.sx, e.sy);
            e.he = hash(e.ex, e.ey);
            __builtin_prefetch(&points_[e.hs & mask_]);
            __builtin_prefetch(&points_[e.he & mask_]);
        } else {
            e = {nan, nan, nan, nan, 0, 0};
        }
    };
    for (std::size_t i = 1; i < n && i <= kFetchAhead; ++i) take(i);
    for (std::size_t i = 1; i < n; ++i) {
        if (i + kFetchAhead < n) take(i + kFetchAhead);
        const Ends& e = ring[i % kRing];
        const auto position = static_cast<uint32_t>(i);
        // Positions arrive in ascending order, so each point's lists run from
        // the highest position down.
        const uint32_t s = entered(e.sx, e.sy) ? enter(e.sx, e.sy, e.hs) : kNone;
        const uint32_t t = entered(e.ex, e.ey) ? enter(e.ex, e.ey, e.he) : kNone;
        if (s != kNone) {
            positions_[i].startPoint = s;
            positions_[i].belowStart = points_[s].start;
            points_[s].start = position;
            meet(s, 2 * position);
        }
        if (t != kNone) {
            positions_[i].endPoint = t;
            positions_[i].belowEnd = points_[t].end;
            points_[t].end = position;
            meet(t, 2 * position + 1);
        }
    }
}

void EndIndex::meet(uint32_t point, uint32_t end) {
    Point& p = points_[point];
    if (p.firstEnd == kNothing) {
        p.firstEnd = end;
    } else if (p.secondEnd == kNothing) {
        p.secondEnd = end;
        across_[end] = p.firstEnd;
        across_[p.firstEnd] = end;
    } else {
        if (p.secondEnd != kSeveral) {
            across_[p.firstEnd] = kSeveral;
            across_[p.secondEnd] = kSeveral;
            p.secondEnd = kSeveral;
        }
        across_[end] = kSeveral;
    }
}

uint32_t EndIndex::point_at(double x, double y) const {
    if (!entered(x, y) || points_.empty()) return kNone;
    for (std::size_t i = hash(x, y) & mask_;; i = (i + 1) & mask_) {
        const Point& p = points_[i];
        if (std::isnan(p.x)) return kNone;
        if (p.x == x && p.y == y) return static_cast<uint32_t>(i);
    }
}

uint32_t EndIndex::enter(double x, double y, uint64_t h) {
    std::size_t i = h & mask_;
    for (;; i = (i + 1) & mask_) {
        Point& p = points_[i];
        if (std::isnan(p.x)) break;
        if (p.x == x && p.y == y) return static_cast<uint32_t>(i);
    }
    points_[i] = {x, y, 0, 0, kNothing, kNothing};
    return static_cast<uint32_t>(i);
}

uint32_t EndIndex::loose_end_at(uint32_t point, const std::vector<char>& gone) {
    if (point == kNone) return kNothing;
    Point& p = points_[point];
    if (const uint32_t start = highest_left(p.start, &Position::belowStart, gone)) return 2 * start;
    if (const uint32_t end = highest_left(p.end, &Position::belowEnd, gone)) return 2 * end + 1;
    return kNothing;
}

uint32_t EndIndex::highest_left(uint32_t& top, uint32_t Position::*below, const std::vector<char>& gone) {
    if (top != 0 && gone[top]) {
        uint32_t next = positions_[top].*below;
        while (next != 0 && gone[next]) next = positions_[next].*below;
        top = next;
    }
    return top;
}

}  // namespace model
