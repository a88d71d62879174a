#include "import/dxf_import.h"

#include "import/bulge.h"
#include "import/import_state.h"
#include "model/curves.h"
#include "model/assemble.h"
#include "model/nest.h"
#include "model/queries.h"
#include "path/buffer.h"
#include "path/path_state.h"
#include "path/prepare.h"
#include "settings/settings_state.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>
#include <string>
#include <utility>

namespace import {

namespace {

// Message-box styles: task-modal with the exclamation or information icon, OK.
constexpr int kWarningBox = 0x2030;
constexpr int kInfoBox = 0x2040;

// What the status strip says once a drawing has been loaded, whichever
// reader loaded it. The import runs to its end before the strip is seen, so
// a text of the work in progress would only stay behind once the work is
// over.
const char* const kLoadedStatus = " DXF FILE LOADED SUCCESFULY ";

// A box names at most this many kinds left out, one a line; the rest are
// summed up in one more line. A single kind beyond them takes that line under
// its own name.
constexpr std::size_t kMaxKindLines = 20;

// "   7 CIRCLE": a count right-aligned in four columns, then what it counts.
std::string count_line(long long count, const std::string& what) {
    std::string n = std::to_string(count);
    return std::string(n.size() < 4 ? 4 - n.size() : 0, ' ') + n + " " + what + "\n";
}

// The lines of the kinds left out, in order of first sight.
std::string left_out_lines(const DxfRead& read) {
    std::string s;
    const std::size_t named =
        read.leftOut.size() == kMaxKindLines + 1 ? read.leftOut.size() : std::min(read.leftOut.size(), kMaxKindLines);
    for (std::size_t i = 0; i < named; ++i) s += count_line(read.leftOut[i].second, read.leftOut[i].first);
    if (read.leftOut.size() > named) {
        long long rest = 0;
        for (std::size_t i = named; i < read.leftOut.size(); ++i) rest += read.leftOut[i].second;
        s += count_line(rest, "of " + std::to_string(read.leftOut.size() - named) + " other kinds");
    }
    return s;
}

// Whether an entity of a kind that is not read was left out (the others
// carry their reason after the name).
bool kind_not_read_left_out(const DxfRead& read) {
    for (const auto& [kind, count] : read.leftOut) {
        const std::string_view name = kind;
        if (std::none_of(std::begin(kLeftOutReasons), std::end(kLeftOutReasons),
                         [name](std::string_view reason) { return name.ends_with(reason); }))
            return true;
    }
    return false;
}

// "1 damaged line was passed over ..." when the reading had to get back in step.
std::string damaged_lines_note(const DxfRead& read) {
    const int n = read.damagedLines;
    return std::to_string(n) + (n == 1 ? " damaged line was" : " damaged lines were") +
           " passed over\n(no group code where one belongs; the reading went on at the next entity).\n";
}

// The end of a failure box that names what was left out, if anything was.
std::string left_out_note(const DxfRead& read) {
    std::string s;
    if (!read.leftOut.empty()) s = "\nNot imported:\n" + left_out_lines(read);
    // GCC 12 at -O3 warns (-Wrestrict) inside its own inlined string code
    // when a literal is put before a temporary string: nothing overlaps here.
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
    if (read.damagedLines > 0) s += "\n" + damaged_lines_note(read);
#pragma GCC diagnostic pop
    return s;
}

DxfMessage incomplete_r12(const DxfRead& read) {
    return {"DXF file incomplete\n\nPlease send a file to '" + std::string(kSupportAddress) +
                "' for detailed analisys\n" + left_out_note(read),
            "DXF File summary", kWarningBox};
}

DxfMessage no_entities_section() {
    return {"DXF file incomplete\n\nThere is no 'ENTITIES ' section\n", "DXF File summary",
            kWarningBox};
}

DxfMessage no_object_loaded(const DxfRead& read) {
    return {"No object loaded !\n\nFile error or format not supported - please send file to '" +
                std::string(kSupportAddress) + "' for analysis \n" + left_out_note(read),
            "Error in DXF file", kWarningBox};
}

DxfMessage fault_message(DxfFault fault) {
    const char* what = fault == DxfFault::LineCut  ? "LINE"
                       : fault == DxfFault::ArcCut ? "ARC"
                                                   : "VERTEX";
    return {std::string(" DXF File demaged \n  Fault : ") + what + " whitout 'end' field ",
            "Error ", kWarningBox};
}

DxfMessage too_many_points(std::size_t points) {
    return {"DXF file too large\n\nThe drawing would hold " + std::to_string(points) +
                " points; the cutting path holds at most " + std::to_string(path::kMaxRecords) +
                ".\n",
            "Error in DXF file", kWarningBox};
}

// The one box at the end of an import that loaded: what was left out and
// the damaged lines passed over.
DxfMessage left_out_summary(const DxfRead& read) {
    std::string text;
    if (!read.leftOut.empty()) {
        text = "Some entities were not imported:\n\n" + left_out_lines(read);
        if (kind_not_read_left_out(read)) text += "\nOnly LINE, ARC and polyline entities are read.\n";
    }
    // GCC 12 at -O3 warns (-Wrestrict) inside its own inlined string code
    // when a literal is put before a temporary string: nothing overlaps here.
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
    if (read.damagedLines > 0) text += (text.empty() ? "" : "\n") + damaged_lines_note(read);
#pragma GCC diagnostic pop
    return {text, "Info message", kInfoBox};
}

// The pieces a driver works on, in its order: the R12 polyline driver puts
// the polylines before the lines and arcs; the 2000 driver keeps file order.
model::ImportPieces pieces_for(DxfDriver driver, DxfRead& read) {
    // The kinds serve the ordering alone, and go with it.
    const std::vector<PieceKind> kinds = std::move(read.kinds);
    if (driver == DxfDriver::Dxf2000 || std::is_partitioned(kinds.begin(), kinds.end(), [](PieceKind k) {
            return k == PieceKind::Polyline;
        }))
        return std::move(read.pieces);
    model::ImportPieces out;
    out.pieces.reserve(read.pieces.pieces.size());
    out.points.reserve(read.pieces.points.size());
    for (PieceKind first : {PieceKind::Polyline, PieceKind::LineArc})
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            if (kinds[i] != first) continue;
            const std::span<const model::XY> pts = model::points_of(std::as_const(read.pieces), read.pieces.pieces[i]);
            const std::size_t at = out.points.size();
            out.points.insert(out.points.end(), pts.begin(), pts.end());
            out.pieces.push_back(read.pieces.pieces[i]);
            out.pieces.back().first = at;
        }
    read.pieces = {};
    return out;
}

void join_pieces() {
    if (model::importPieces.pieces.size() > 1) model::join_consecutive_entities();
    if (model::importPieces.pieces.size() > 1) model::join_pieces_at_ends();
}

// The new entities above the kept drawing, after it in the cutting order.
void place_after_kept(const model::Drawing& kept, double keptMaxY) {
    if (kept.empty()) return;
    const double lift = keptMaxY + 1;
    for (model::Entity& e : model::drawing)
        for (model::PointRow& p : e) p.y += lift;
    model::workDrawing = kept;
    model::workDrawing.reserve(kept.size() + model::drawing.size());
    for (model::Entity& e : model::drawing) model::workDrawing.push_back(std::move(e));
    model::renumber_entities();
    model::drawing = std::move(model::workDrawing);
    model::workDrawing.clear();
}

// What the coordinates allow: huge radii or positions can overflow on the
// way through arcs, bulges and rounding (NotNumber, whatever else is wrong),
// and a point without a machine position at the axis resolutions would end
// the cutting path there, so whatever is drawn after it would never show
// (OutOfRange). One pass over the points.
enum class Reach { Fine, NotNumber, OutOfRange };

// Below this many steps from the origin on both axes a point is sure to have
// a machine position: well inside 32 bits, whatever the division's rounding.
constexpr double kSureSteps = 2e9;

// Whether every point lies where it is sure to have a machine position, when
// the largest magnitudes of X and Y are known (NaN when a coordinate is not a
// number); with no points, false, and reach_of tells.
bool surely_near(const model::XY& reach) {
    return reach.x < kSureSteps * settings::resolutionX && reach.y < kSureSteps * settings::resolutionY;
}

// `near`: the drawing is known to lie where surely_near holds.
Reach reach_of(const model::Drawing& d, bool near) {
    if (near) return Reach::Fine;
    // Drawings nearly always lie well inside the range: one pass that only
    // compares magnitudes clears them. A coordinate that is not a number
    // fails the comparison, so such a drawing, and one that reaches further
    // out, is checked point by point.
    const double sureX = kSureSteps * settings::resolutionX, sureY = kSureSteps * settings::resolutionY;
    near = true;
    for (const model::Entity& e : d)
        for (const model::PointRow& p : e) near &= (std::fabs(p.x) < sureX) & (std::fabs(p.y) < sureY);
    if (near) return Reach::Fine;
    bool outside = false;
    for (const model::Entity& e : d)
        for (const model::PointRow& p : e) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return Reach::NotNumber;
            if (!outside && !path::has_machine_position(p.x, p.y)) outside = true;
        }
    return outside ? Reach::OutOfRange : Reach::Fine;
}

DxfMessage out_of_range() {
    return {"DXF file out of range\n\nThe drawing reaches beyond the machine's range.\nNo object loaded.\n",
            "Error in DXF file", kWarningBox};
}

std::size_t point_count(const model::Drawing& d) {
    std::size_t n = 0;
    for (const model::Entity& e : d) n += e.size();
    return n;
}

// Whether the file held nothing of what the import reads: no LINE, ARC or
// polyline of its family (or no ENTITIES section), and no damaged line that
// may have hidden one. A file whose entities were all refused is damaged,
// not empty.
bool holds_nothing_to_load(const DxfRead& read) {
    return read.lineCount == 0 && read.arcCount == 0 && read.polylineCount == 0 && read.lwPolylineCount == 0 &&
           read.heavyPolylineCount == 0 && read.damagedLines == 0;
}

DxfDriver choose_driver(const DxfRead& read) {
    if (!read.r12) return read.sections > 0 ? DxfDriver::Dxf2000 : DxfDriver::None;
    if (read.sections == 0) return DxfDriver::None;
    if (read.polylineCount > 0) return DxfDriver::R12Polylines;
    if (read.arcCount > 0 || read.lineCount > 0) return DxfDriver::R12LinesArcs;
    return DxfDriver::None;
}

// The steps from joined pieces to placed entities, as each driver runs them.
// True when the drawing is known to lie where surely_near holds.
bool assemble(DxfDriver driver, const model::Drawing& kept, double keptMaxY) {
    if (driver == DxfDriver::R12LinesArcs) {
        // The readers round every coordinate to two decimals as they read it,
        // so round_pieces has nothing left to do here.
        join_pieces();
        if (model::importPieces.pieces.size() == 1) model::normalize_single_chain();
        model::convert_pieces_to_entities();
        model::drop_duplicate_points(model::drawing);
        model::shift_to_block_start(settings::blockStart);
        place_after_kept(kept, keptMaxY);
        model::mark_closed_entities();
    } else if (driver == DxfDriver::R12Polylines) {
        join_pieces();
        model::convert_pieces_to_entities();
        model::drop_duplicate_points(model::drawing);
        model::shift_to_block_start(settings::blockStart);
        model::mark_closed_entities();
        place_after_kept(kept, keptMaxY);
    } else {
        // Dropping the repeats once, after the shift, drops what dropping them
        // before and after it would (points equal before it are equal after
        // it); turning a closed entity to its leftmost point makes no repeat.
        join_pieces();
        const model::XY reach = model::place_pieces_as_entities(settings::blockStart);
        place_after_kept(kept, keptMaxY);
        return kept.empty() && surely_near(reach);
    }
    return false;
}

}  // namespace

void round_pieces() {
    for (model::XY& p : model::importPieces.points) p = {round2(p.x), round2(p.y)};
}

namespace {

// The pieces are read into the memory the last import's pieces left.
DxfRead read_pieces(DxfSource source) {
    model::ImportPieces storage = std::move(model::importPieces);
    model::clear_pieces(storage);
    return read_dxf(std::move(source), settings::curveStepRad, settings::curveAngleRad, std::move(storage));
}

DxfImport import_read(DxfRead&& pieces, const model::Drawing& kept, double keptMaxY) {
    DxfImport result;
    result.read = std::move(pieces);
    DxfRead& read = result.read;
    auto fail = [&](DxfImport& r) -> DxfImport {
        model::clear_pieces(model::importPieces);
        model::drawing = kept;
        r.loaded = false;
        return std::move(r);
    };

    if (!read.readFailure.empty()) {
        result.unreadable = read.readFailure;
        return fail(result);
    }
    result.driver = choose_driver(read);
    if (result.driver == DxfDriver::None) {
        result.messages.push_back(read.r12 ? incomplete_r12(read) : no_entities_section());
        result.nothingToLoad = holds_nothing_to_load(read);
        return fail(result);
    }
    if (read.fault == DxfFault::ArcTooLong) {
        result.messages.push_back({model::curve_run_refusal(read.arcPoints), "Error in DXF file", kWarningBox});
        return fail(result);
    }
    if (read.fault != DxfFault::None) {
        result.messages.push_back(fault_message(read.fault));
        if (result.driver == DxfDriver::Dxf2000 && read.pieces.pieces.empty())
            result.messages.push_back(no_object_loaded(read));
        return fail(result);
    }
    if (read.pieces.pieces.empty()) {
        result.messages.push_back(no_object_loaded(read));
        result.nothingToLoad = holds_nothing_to_load(read);
        return fail(result);
    }

    model::importPieces = pieces_for(result.driver, read);
    model::drawing.clear();
    const bool near = assemble(result.driver, kept, keptMaxY);
    const Reach reach = reach_of(model::drawing, near);
    if (reach == Reach::NotNumber) {
        result.messages.push_back(no_object_loaded(read));
        return fail(result);
    }
    if (reach == Reach::OutOfRange) {
        result.messages.push_back(out_of_range());
        return fail(result);
    }
    if (const std::size_t n = point_count(model::drawing);
        n > static_cast<std::size_t>(path::kMaxRecords)) {
        result.messages.push_back(too_many_points(n));
        return fail(result);
    }
    result.status = kLoadedStatus;
    if (!read.leftOut.empty() || read.damagedLines > 0) result.messages.push_back(left_out_summary(read));
    result.loaded = true;
    return result;
}

}  // namespace

DxfImport import_dxf(DxfSource source, const model::Drawing& kept, double keptMaxY) {
    return import_read(read_pieces(std::move(source)), kept, keptMaxY);
}

DxfImport import_dxf(std::string_view text, const model::Drawing& kept, double keptMaxY) {
    return import_dxf(text_source(text), kept, keptMaxY);
}

DxfSource file_source(platform::FileParts& parts) {
    auto next = [&parts](std::string_view& part, std::string& failure) {
        return platform::read_part(parts, part, &failure);
    };
    return {std::move(next), parts.size};
}

}  // namespace import
