// Import pieces written out flat, as tests give them: the two tags, then the
// X, Y pairs of the points. `flat` also checks the layout the joining relies
// on: each piece's points follow those of the piece before it.
#pragma once

#include "model/assemble.h"
#include "model/drawing.h"

#include <gtest/gtest.h>

#include <vector>

namespace testsupport {

using FlatPiece = std::vector<double>;

inline model::ImportPieces pieces_of(const std::vector<FlatPiece>& flat) {
    model::ImportPieces list;
    for (const FlatPiece& f : flat) {
        const std::size_t first = list.points.size();
        for (std::size_t i = 2; i + 1 < f.size(); i += 2) list.points.push_back({f[i], f[i + 1]});
        model::end_piece(list, first);
        list.pieces.back().tag1 = f.size() > 0 ? f[0] : 0;
        list.pieces.back().tag2 = f.size() > 1 ? f[1] : 1;
    }
    return list;
}

inline std::vector<FlatPiece> flat(const model::ImportPieces& list) {
    std::vector<FlatPiece> out;
    std::size_t next = 0;
    for (const model::ImportPiece& p : list.pieces) {
        EXPECT_GE(p.first, next) << "piece " << out.size() + 1 << " starts inside the piece before it";
        EXPECT_LE(p.first + p.count, list.points.size()) << "piece " << out.size() + 1 << " ends past the points";
        if (p.first < next || p.first + p.count > list.points.size()) return out;
        next = p.first + p.count;
        FlatPiece f{p.tag1, p.tag2};
        for (const model::XY& q : model::points_of(list, p)) {
            f.push_back(q.x);
            f.push_back(q.y);
        }
        out.push_back(f);
    }
    return out;
}

}  // namespace testsupport
