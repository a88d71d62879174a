// The start and end points of imported pieces, for the joining at the ends:
// for a point, the highest position of a piece still there that starts (or
// ends) at it; for a piece's end, the one other piece end at its point when
// just two meet there. Used by assemble.cpp only.
#pragma once

#include "model/drawing.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace model {

// The distinct points of the pieces, each with the highest position that
// starts there and the highest that ends there; for every position its two
// points and the next lower position with the same start and with the same
// end. Points compare exactly, as doubles compare (0 equals -0); a point with
// a coordinate that is not a number equals nothing and is not entered.
// Building it again reuses its storage.
//
// A piece end is named by a number: twice the piece's position, plus 1 for
// its end point (so end ^ 1 is the piece's other end).
class EndIndex {
public:
    static constexpr uint32_t kNone = UINT32_MAX;
    // What across() gives when not just one other end meets the end's point.
    static constexpr uint32_t kNothing = UINT32_MAX;      // no other: the end is not entered, or alone
    static constexpr uint32_t kSeveral = UINT32_MAX - 1;  // two or more others

    // Enters the end points of pieces 1..n-1 (piece 0 is not entered).
    void build(const ImportPieces& list);
    // The number of a point, kNone when no piece starts or ends there.
    uint32_t point_at(double x, double y) const;
    // The point of an entered piece end, kNone when the end is not entered.
    uint32_t point_of(uint32_t end) const {
        const Position& p = positions_[end >> 1];
        return end & 1 ? p.endPoint : p.startPoint;
    }
    // The other piece end at the point of `end` when just two ends meet
    // there (they may be the two ends of one piece), else kNothing or
    // kSeveral. A long chain of pieces is walked through this table alone,
    // which is small enough to stay in the caches.
    uint32_t across(uint32_t end) const { return across_[end]; }
    // The end at `point` of the highest position that starts there and is
    // not gone, else of the highest that ends there; kNothing when there is
    // none (or `point` is kNone).
    uint32_t loose_end_at(uint32_t point, const std::vector<char>& gone);

private:
    // A slot of the open-addressing table, which holds the points
    // themselves. A slot whose x is not a number is empty. A point's number
    // is its slot.
    struct Point {
        double x, y;
        uint32_t start, end;            // 0: no piece left with this start (end)
        uint32_t firstEnd, secondEnd;   // the first two ends entered here, kNothing: none;
                                        // secondEnd kSeveral: more than two
    };

    uint32_t enter(double x, double y, uint64_t h);
    // Enters piece end `end` at `point` among the ends that meet there.
    void meet(uint32_t point, uint32_t end);

    std::vector<Point> points_;    // the table, a power of two in size
    std::size_t mask_ = 0;
    // What a position's piece links to.
    struct Position {
        uint32_t startPoint, endPoint;  // kNone: not entered
        uint32_t belowStart, belowEnd;  // the next lower position, 0: none
    };
    std::vector<Position> positions_;
    std::vector<uint32_t> across_;  // per piece end

    // Drops the gone pieces from the top of one of a point's lists (`top`)
    // and returns the highest left there, or 0.
    uint32_t highest_left(uint32_t& top, uint32_t Position::*below, const std::vector<char>& gone);
};

}  // namespace model
