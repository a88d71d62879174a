// Turning loose imported pieces into entities: joining pieces that meet end to
// end, the canonical start of a single imported chain, and the left-to-right
// cutting order of entities.
#pragma once

#include "model/drawing.h"

#include <cstddef>
#include <span>

namespace model {

// The pieces an importer has read (importPieces, model/drawing.h) are worked
// on by the joining steps below and converted into entities by
// convert_pieces_to_entities.

// The points of one piece of `list`.
inline std::span<XY> points_of(ImportPieces& list, const ImportPiece& p) {
    return {list.points.data() + p.first, p.count};
}
inline std::span<const XY> points_of(const ImportPieces& list, const ImportPiece& p) {
    return {list.points.data() + p.first, p.count};
}
// Makes the points appended to list.points from `first` on a new piece, with
// the tags 0 and 1.
inline void end_piece(ImportPieces& list, std::size_t first) {
    list.pieces.push_back({0, 1, first, list.points.size() - first});
}
// Empties the list; its memory is kept for the next import.
inline void clear_pieces(ImportPieces& list) {
    list.pieces.clear();
    list.points.clear();
}

// Joins each piece to the next when the first ends exactly where the next starts.
void join_consecutive_entities();
// Grows the first piece at its end from the other pieces (reversing those that
// end there), then once more from its other end; then the first piece still
// loose grows the same way from the pieces still loose, and so on, so that
// every chain of pieces becomes one piece. End points are looked up in an
// index, so the whole join is about linear in the number of pieces.
void join_pieces_at_ends();
// For exactly one piece: moves it to the origin, starts a closed piece at its
// leftmost point, records its extents (zoom box, object and bounds sizes).
void normalize_single_chain();
// Replaces model::drawing by the pieces as entities {i, k, X, Y, 0, 0, 0};
// importPieces is emptied.
void convert_pieces_to_entities();
// Starts every closed entity at its leftmost point, sorts the entities by the
// X of their first point (ties keep their order) and renumbers.
void normalize_entities();
// What convert_pieces_to_entities, shift_to_block_start(blockStart),
// drop_duplicate_points on the drawing and normalize_entities make of the
// pieces one after the other, with every entity written once, in its place.
// Returns the largest magnitude of X and of Y among the drawing's points
// (NaN when a coordinate is not a number; 0 without points).
XY place_pieces_as_entities(double blockStart);

}  // namespace model
