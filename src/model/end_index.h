// The start and end points of imported pieces, for the joining at the ends:
// for a point, the highest position of a piece still there that starts (or
// ends) at it. Used by assemble.cpp only.
#pragma once

#include "model/assemble.h"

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
class EndIndex {
public:
    static constexpr uint32_t kNone = UINT32_MAX;

    // Enters the end points of pieces 1..n-1 (piece 0 is not entered).
    void build(const ImportPieces& list);
    // The number of a point, kNone when no piece starts or ends there.
    uint32_t point_at(double x, double y) const;
    double x_of(uint32_t point) const { return points_[point].x; }
    double y_of(uint32_t point) const { return points_[point].y; }
    // The highest position whose piece starts (ends) at `point` and is not
    // gone, or 0; `other` becomes the number of that piece's other end point
    // (kNone when it has none).
    uint32_t last_start(uint32_t point, const std::vector<char>& gone, uint32_t& other);
    uint32_t last_end(uint32_t point, const std::vector<char>& gone, uint32_t& other);

private:
    // A slot of the open-addressing table, which holds the points
    // themselves: one memory access finds a point, the highest pieces that
    // start and end there, and those pieces' other end points, so that a
    // step along a chain of pieces costs one random access. A slot whose x
    // is not a number is empty. A point's number is its slot.
    struct Point {
        double x, y;
        uint32_t start, end;  // 0: no piece left with this start (end)
        uint32_t startOther;  // the end point of piece `start`
        uint32_t endOther;    // the start point of piece `end`
    };

    uint32_t enter(double x, double y, uint64_t h);

    std::vector<Point> points_;    // the table, a power of two in size
    std::size_t mask_ = 0;
    // What a position's piece links to.
    struct Position {
        uint32_t startPoint, endPoint;  // kNone: not entered
        uint32_t belowStart, belowEnd;  // the next lower position, 0: none
    };
    std::vector<Position> positions_;

    // Drops the gone pieces from the top of one of a point's lists (`top`,
    // with its piece's other end `topOther`); the rest as last_start.
    uint32_t highest_left(uint32_t& top, uint32_t& topOther, uint32_t Position::*below,
                          uint32_t Position::*otherEnd, const std::vector<char>& gone,
                          uint32_t& other);
};

}  // namespace model
