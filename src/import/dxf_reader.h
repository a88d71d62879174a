// Reading the entities of a DXF text into import pieces: the version from the
// header's $ACADVER, then every ENTITIES section entity by entity. LINE and
// ARC are read in both families; the R12 family reads every POLYLINE, the
// 2000 family lightweight polylines and 2-D heavy polylines. Every other kind
// is counted as left out, and so is an entity that holds a number no double
// carries or a number with other text after it, or that damaged lines broke,
// and a LINE or an ARC that lacks one of its coordinates.
#pragma once

#include "import/dxf_source.h"
#include "model/assemble.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace import {

// How a piece was read; the drivers order the pieces by it.
enum class PieceKind { LineArc, Polyline };

// The reasons that follow an entity's name in DxfRead::leftOut: a value that
// is a number no double carries (NaN, an infinity, too large), a value that
// holds more than its number ("100,75", "12abc", "1.2.3"), damaged lines
// inside the entity, a coordinate whose value holds no number at all, and,
// for a LINE or an ARC, a coordinate that is missing.
inline constexpr std::string_view kNotANumber = " with a number too large or not a number";
inline constexpr std::string_view kTextAfterNumber = " with a number followed by other text";
inline constexpr std::string_view kBrokenByDamage = " broken by damaged lines";
inline constexpr std::string_view kWithoutCoordinate = " without one of its coordinates";
inline constexpr std::string_view kNoNumber = " with a coordinate that holds no number";
inline constexpr std::string_view kLeftOutReasons[] = {kNotANumber, kTextAfterNumber, kBrokenByDamage,
                                                       kWithoutCoordinate, kNoNumber};

// A DXF reader fault: the text ended (or broke off) inside an entity.
// ArcTooLong: an ARC would need more points than the cutting path holds.
enum class DxfFault { None, LineCut, ArcCut, VertexCut, ArcTooLong };

struct DxfRead {
    int version = 0;             // the version table's number, 0 when none was recognised
    bool r12 = true;             // the family the version chose (0 and 12: R12)
    int sections = 0;            // ENTITIES sections found
    // The entities the readers recognised in the ENTITIES sections (a
    // polyline counts in its family's count also when it brought no vertex).
    int lineCount = 0, arcCount = 0, polylineCount = 0, lwPolylineCount = 0,
        heavyPolylineCount = 0;
    model::ImportPieces pieces;     // in file order
    std::vector<PieceKind> kinds;   // the kind of each piece (the import empties it)
    // Entities left out: name and number, in order of first sight. Kinds
    // that are not read stand under their name; entities of kinds that are
    // read, left out whole, under their name followed by one of
    // kLeftOutReasons.
    std::vector<std::pair<std::string, int>> leftOut;
    // Lines passed over where the pairs were out of step (a code line that
    // is not a whole number, up to the next entity name).
    int damagedLines = 0;
    DxfFault fault = DxfFault::None;
    long long arcPoints = 0;     // the points of the ARC refused as too long
    // Why the text could not be read to its end (the file's reading failed
    // part-way); empty when it was.
    std::string readFailure;
};

// The version table of $ACADVER: its first six characters, or 0 when none matches.
int dxf_version_of(std::string_view acadver);

// Reads the whole text from `source`. ARC entities are divided by `arcStep` (radians,
// through model::arc_points), bulged polyline segments by `bulgeStep`. The
// pieces are read into `storage`, which must be empty, so that its memory
// serves again.
DxfRead read_dxf(DxfSource source, double arcStep, double bulgeStep, model::ImportPieces storage = {});
// The same for a text in memory.
DxfRead read_dxf(std::string_view text, double arcStep, double bulgeStep, model::ImportPieces storage = {});

}  // namespace import
