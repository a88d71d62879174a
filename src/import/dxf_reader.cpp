#include "import/dxf_reader.h"

#include "import/bulge.h"
#include "import/dxf_pairs.h"
#include "model/curves.h"
#include "model/geometry.h"
#include "platform/numtext.h"
#include "platform/platform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace import {

namespace {

// An ARC keeps its counter-clockwise order while the Y of its first point,
// taken as a magnitude, is at most this much above the end of the last piece.
constexpr double kArcOrderSlack = 0.2;

// ---------------------------------------------------------------- object coordinates
// The extrusion direction of an entity (codes 210, 220, 230) and its
// elevation; ARC centres and polyline vertices are given in the plane
// perpendicular to it (the arbitrary-axis rule), LINE end points are not.
struct Plane {
    double nx = 0, ny = 0, nz = 1;
    double elevation = 0;
};

// `faults` gathers what is wrong with the value.
bool read_plane_code(const DxfPair& p, Plane& plane, ValueFaults& faults) {
    switch (p.code) {
        case 210: plane.nx = value_number(p.value, faults); return true;
        case 220: plane.ny = value_number(p.value, faults); return true;
        case 230: plane.nz = value_number(p.value, faults); return true;
        default: return false;
    }
}

bool is_plain(const Plane& p) { return p.nx == 0 && p.ny == 0 && p.nz > 0; }

// Maps the points of a piece from the entity's plane onto the drawing's X and
// Y, rounded to two decimals again. A mirrored plane (0, 0, -1) only negates X.
void plane_to_drawing(const Plane& plane, std::span<model::XY> points) {
    if (is_plain(plane)) return;
    const double len = std::sqrt(plane.nx * plane.nx + plane.ny * plane.ny + plane.nz * plane.nz);
    if (!(len > 0) || !std::isfinite(len)) return;
    const std::array<double, 3> n{plane.nx / len, plane.ny / len, plane.nz / len};
    std::array<double, 3> ax;
    if (std::fabs(n[0]) < 1.0 / 64 && std::fabs(n[1]) < 1.0 / 64)
        ax = {n[2], 0, -n[0]};  // world Y x N
    else
        ax = {-n[1], n[0], 0};  // world Z x N
    const double al = std::sqrt(ax[0] * ax[0] + ax[1] * ax[1] + ax[2] * ax[2]);
    for (double& v : ax) v /= al;
    const std::array<double, 3> ay{n[1] * ax[2] - n[2] * ax[1], n[2] * ax[0] - n[0] * ax[2],
                                   n[0] * ax[1] - n[1] * ax[0]};
    const double z = plane.elevation;
    for (model::XY& p : points) {
        const double x = p.x, y = p.y;
        p.x = round2(x * ax[0] + y * ay[0] + z * n[0]);
        p.y = round2(x * ax[1] + y * ay[1] + z * n[1]);
    }
}

// ---------------------------------------------------------------- the walk
struct Walk {
    DxfCursor c;
    DxfRead out;
    double arcStep = 0;
    double bulgeStep = 0;
    bool lineArcRead = false;   // a LINE or ARC piece exists
    double previousEndY = 0;    // Y of the last point of the last LINE or ARC piece
    std::vector<BulgeVertex> vertices;  // the polyline being read; its memory serves them all
    // Where each name stands in out.leftOut: a file of many kinds is counted
    // in one pass.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> leftOutAt;
    // Where the ENTITIES section being read ends, once a window showed it.
    struct SectionEnd {
        std::size_t window = 0;  // the window last looked through for it (1 for the first)
        bool found = false;
        std::size_t at = 0;  // in the text
    } sectionEnd;
};

// The entity the cursor is in ended at a code 0 pair (not at a cut).
bool ended(const DxfCursor& c) { return c.more || c.eof; }

void leave_out(Walk& w, std::string_view name) {
    if (const auto at = w.leftOutAt.find(name); at != w.leftOutAt.end()) {
        ++w.out.leftOut[at->second].second;
        return;
    }
    w.leftOutAt.emplace(std::string(name), w.out.leftOut.size());
    w.out.leftOut.emplace_back(std::string(name), 1);
}

// An entity of a kind that is read, checked once its end is reached: one
// that held a value no double carries (NaN, an infinity, a number too large)
// or a number with other text after it (a decimal comma, a second point),
// one whose last value line was missing (the next entity's code line read in
// its place), or one in which the walk had to get back in step past damaged
// lines (before it had all its values, for a LINE or an ARC; anywhere, for a
// polyline, whose vertices no count can vouch for), is left out whole and
// counted under its kind and the reason. Each would make a wrong shape: a
// coordinate read as 0, a vertex missing, values that belong to other codes.
// Getting back in step always lands on a code 0, the entity's end: no value
// of the entity follows it. So damage that begins at a damaged name after
// the entity (a code 0 in step, whose value names nothing) breaks nothing of
// it, and neither does damage after a heavy polyline's last vertex (any
// before it does: a damaged name there may be a VERTEX lost).
struct EntityCheck {
    int resyncs = 0;
    int resyncsAtName = 0;
    int valuesLost = 0;
    ValueFaults values{};   // of every value read as a number
    bool noNumber = false;  // a coordinate's value holds no number at all
    // Set once all of the entity's data is read (a heavy polyline's
    // vertices), with whether damage broke it before then.
    bool readWhole = false;
    bool brokenBefore = false;
};
EntityCheck start_check(const Walk& w) { return {w.c.resyncs, w.c.resyncsAtName, w.c.valuesLost}; }
// Whether the walk got back in step inside the entity, or a value line of
// it was missing.
bool broken_so_far(const Walk& w, const EntityCheck& check, bool complete) {
    const bool resyncedInside = w.c.resyncs - check.resyncs > w.c.resyncsAtName - check.resyncsAtName;
    return (resyncedInside && !complete) || w.c.valuesLost != check.valuesLost;
}
// All of the entity's data is read: what follows cannot break it.
void mark_read_whole(const Walk& w, EntityCheck& check) {
    check.brokenBefore = w.c.resyncs != check.resyncs || w.c.valuesLost != check.valuesLost;
    check.readWhole = true;
}
// True when the entity may be used; otherwise counted as left out.
// `complete`: every value the entity needs was read.
bool passes(Walk& w, const EntityCheck& check, std::string_view kind, bool complete) {
    if (check.readWhole ? check.brokenBefore : broken_so_far(w, check, complete)) {
        leave_out(w, std::string(kind) + std::string(kBrokenByDamage));
        return false;
    }
    if (check.values.unusable) {
        leave_out(w, std::string(kind) + std::string(kNotANumber));
        return false;
    }
    if (check.values.textAfter) {
        leave_out(w, std::string(kind) + std::string(kTextAfterNumber));
        return false;
    }
    return true;
}

// The same for a polyline, which is left out also when a vertex's X, Y or
// bulge holds no number: it would stand as 0, a vertex or a bulge the
// drawing does not hold.
bool vertices_pass(Walk& w, const EntityCheck& check, std::string_view kind) {
    if (!passes(w, check, kind, false)) return false;
    if (check.noNumber) {
        leave_out(w, std::string(kind) + std::string(kNoNumber));
        return false;
    }
    return true;
}

// The same for a LINE or an ARC, which is left out also when one of its
// coordinates is missing (`complete` false) or holds no number: either would
// stand as 0 or as what another entity left, a point the drawing does not hold.
bool coordinates_pass(Walk& w, const EntityCheck& check, std::string_view kind, bool complete) {
    if (!passes(w, check, kind, complete)) return false;
    if (!complete || check.noNumber) {
        leave_out(w, std::string(kind) + std::string(complete ? kNoNumber : kWithoutCoordinate));
        return false;
    }
    return true;
}

// A coordinate read as `v` from `value`: a value that holds no number reads
// as 0, so only a 0 needs the second look.
void check_number(EntityCheck& check, double v, std::string_view value) {
    if (v == 0 && platform::object_from_text(value).status != 0) check.noNumber = true;
}

// The points appended since `first` become a piece of this kind.
void add_piece(Walk& w, std::size_t first, PieceKind kind) {
    model::end_piece(w.out.pieces, first);
    w.out.kinds.push_back(kind);
}

// The last piece read (its points the last ones appended).
std::span<model::XY> last_piece_points(Walk& w) {
    return model::points_of(w.out.pieces, w.out.pieces.pieces.back());
}

void read_line(Walk& w) {
    double v[4] = {0, 0, 0, 0};  // start X, Y, end X, Y, rounded to two decimals
    constexpr uint64_t kEndCodes = 1ull << 10 | 1ull << 20 | 1ull << 11 | 1ull << 21;
    double r = 0;
    EntityCheck check = start_check(w);
    unsigned seen = 0;  // bit k: v[k] was read
    for (next_pair_rounded(w.c, kEndCodes, r, check.values); w.c.more && w.c.pair.code != 0;
         next_pair_rounded(w.c, kEndCodes, r, check.values)) {
        switch (w.c.pair.code) {
            case 10: v[0] = r; seen |= 1; break;
            case 20: v[1] = r; seen |= 2; break;
            case 11: v[2] = r; seen |= 4; break;
            case 21: v[3] = r; seen |= 8; break;
            default: continue;
        }
        check_number(check, r, w.c.pair.value);
    }
    ++w.out.lineCount;
    if (!ended(w.c)) {
        w.out.fault = DxfFault::LineCut;
        return;
    }
    if (!coordinates_pass(w, check, "LINE", seen == 15)) return;
    std::vector<model::XY>& points = w.out.pieces.points;
    const std::size_t first = points.size();
    points.push_back({v[0], v[1]});
    points.push_back({v[2], v[3]});
    w.previousEndY = points.back().y;
    w.lineArcRead = true;
    add_piece(w, first, PieceKind::LineArc);
}

// An angle in degrees brought into [0, 360); one already in [0, 360] is kept
// as it stands, so an ARC from 0 to 360 stays a whole turn.
double one_turn_degrees(double deg) {
    if (deg >= 0 && deg <= 360) return deg;
    const double folded = std::fmod(deg, 360.0);
    return folded < 0 ? folded + 360 : folded;
}

void read_arc(Walk& w) {
    double cx = 0, cy = 0, radius = 0, startDeg = 0, endDeg = 0;
    Plane plane;
    EntityCheck check = start_check(w);
    ValueFaults& bad = check.values;
    unsigned seen = 0;  // centre X, Y, radius, start and end angle read
    for (next_pair(w.c); w.c.more && w.c.pair.code != 0; next_pair(w.c)) {
        const DxfPair& p = w.c.pair;
        double* coordinate = nullptr;
        switch (p.code) {
            case 10: coordinate = &cx; seen |= 1; break;
            case 20: coordinate = &cy; seen |= 2; break;
            case 30: plane.elevation = value_number(p.value, bad); break;
            case 40: coordinate = &radius; seen |= 4; break;
            case 50: coordinate = &startDeg; seen |= 8; break;
            case 51: coordinate = &endDeg; seen |= 16; break;
            default: read_plane_code(p, plane, bad); break;
        }
        if (!coordinate) continue;
        *coordinate = value_number(p.value, bad);
        check_number(check, *coordinate, p.value);
    }
    ++w.out.arcCount;
    if (!ended(w.c)) {
        w.out.fault = DxfFault::ArcCut;
        return;
    }
    if (!coordinates_pass(w, check, "ARC", seen == 31)) return;
    // Counter-clockwise from the start angle to the end angle, both taken in
    // one turn: an ARC never sweeps more than a turn, however large its angles.
    startDeg = one_turn_degrees(startDeg);
    endDeg = one_turn_degrees(endDeg);
    double sweep = endDeg - startDeg;
    if (sweep < 0) sweep = 360 - std::fabs(endDeg - startDeg);
    // ARC angles are converted with pi to ten decimals.
    const double sweepRad = sweep * model::piShort / 180;
    if (const long long n = model::arc_point_count(sweepRad, w.arcStep); n > model::kMaxCurvePoints) {
        w.out.fault = DxfFault::ArcTooLong;
        w.out.arcPoints = n;
        return;
    }
    const model::PointList pts = model::arc_points({cx, cy}, radius, startDeg * model::piShort / 180, sweepRad, w.arcStep);
    if (pts.empty()) return;  // no points (a sweep that is not a number)
    std::vector<model::XY>& points = w.out.pieces.points;
    const std::size_t first = points.size();
    points.insert(points.end(), pts.begin(), pts.end());
    add_piece(w, first, PieceKind::LineArc);
    const std::span<model::XY> piece = last_piece_points(w);
    plane_to_drawing(plane, piece);
    const double yS = piece.front().y;
    if (!w.lineArcRead) w.previousEndY = yS;
    if (std::fabs(yS) - w.previousEndY > kArcOrderSlack) std::reverse(piece.begin(), piece.end());
    w.previousEndY = piece.back().y;
    w.lineArcRead = true;
}

// The codes of a vertex: X, Y and the bulge to the next vertex.
constexpr uint64_t kVertexCodes = 1ull << 10 | 1ull << 20 | 1ull << 42;
// `number` is the value of a pair with one of kVertexCodes.
void read_vertex_code(int code, double number, BulgeVertex& v) {
    switch (code) {
        case 10: v.x = number; break;
        case 20: v.y = number; break;
        case 42: v.bulge = number; break;
        default: break;
    }
}
void read_vertex_code(const DxfPair& p, BulgeVertex& v, EntityCheck& check) {
    if (p.code != 10 && p.code != 20 && p.code != 42) return;
    const double number = value_number(p.value, check.values);
    check_number(check, number, p.value);
    read_vertex_code(p.code, number, v);
}

void convert_polyline(Walk& w, std::vector<BulgeVertex>& vertices, int flags, const Plane& plane) {
    if (vertices.empty()) return;
    // Bit 1 of the flags closes the polyline: the closing segment ends at the
    // first vertex and takes the last vertex's bulge.
    if (flags & 1) vertices.push_back({vertices.front().x, vertices.front().y, 0});
    bulge_to_points(vertices, w.bulgeStep, w.out.pieces);
    w.out.kinds.push_back(PieceKind::Polyline);
    plane_to_drawing(plane, last_piece_points(w));
}

void read_lwpolyline(Walk& w) {
    std::vector<BulgeVertex>& vertices = w.vertices;
    vertices.clear();
    BulgeVertex v;
    bool started = false;
    int flags = 0;
    Plane plane;
    double number = 0;  // the value of a vertex code
    EntityCheck check = start_check(w);
    ValueFaults& bad = check.values;
    for (next_pair_number(w.c, kVertexCodes, number, bad); w.c.more && w.c.pair.code != 0;
         next_pair_number(w.c, kVertexCodes, number, bad)) {
        const DxfPair& p = w.c.pair;
        if (p.code == 10) {
            // A code 10 starts the next vertex; a 42 belongs to the vertex
            // whose code 10 came last.
            if (started) vertices.push_back(v);
            v = {};
            started = true;
        }
        if (p.code == 70) flags = value_int(p.value, bad);
        else if (p.code == 38) plane.elevation = value_number(p.value, bad);
        else if (!read_plane_code(p, plane, bad) && (p.code == 10 || p.code == 20 || p.code == 42)) {
            check_number(check, number, p.value);
            read_vertex_code(p.code, number, v);
        }
    }
    ++w.out.lwPolylineCount;
    if (!ended(w.c)) {
        w.out.fault = DxfFault::VertexCut;
        return;
    }
    if (started) vertices.push_back(v);
    // Damage anywhere in it may have taken a vertex's Y or bulge, or the
    // plane that follows the vertices, or put a value in another's place
    // before the walk noticed: its vertex count cannot tell.
    if (!vertices_pass(w, check, "LWPOLYLINE")) return;
    convert_polyline(w, vertices, flags, plane);
}

// The kind a heavy polyline's subclass marker names, for the left-out count.
std::string_view heavy_kind(std::string_view marker) {
    if (marker == "AcDb3dPolyline") return "3D POLYLINE";
    if (marker == "AcDbPolyFaceMesh") return "POLYFACE MESH";
    if (marker == "AcDbPolygonMesh") return "POLYGON MESH";
    return "POLYLINE";
}

// A POLYLINE header, its VERTEX entities and the SEQEND. Another entity
// before the SEQEND ends the polyline there.
void read_polyline(Walk& w) {
    int flags = 0;
    Plane plane;
    std::string marker;  // a copy: the value's line is gone once the walk moves on
    EntityCheck check = start_check(w);
    ValueFaults& bad = check.values;
    for (next_pair(w.c); w.c.more && w.c.pair.code != 0; next_pair(w.c)) {
        const DxfPair& p = w.c.pair;
        if (p.code == 70) flags = value_int(p.value, bad);
        else if (p.code == 30) plane.elevation = value_number(p.value, bad);
        else if (p.code == 100 && p.value != "AcDbEntity") marker = p.value;
        else read_plane_code(p, plane, bad);
    }
    std::vector<BulgeVertex>& vertices = w.vertices;
    vertices.clear();
    while (w.c.more && w.c.pair.value == "VERTEX") {
        BulgeVertex v;
        for (next_pair(w.c); w.c.more && w.c.pair.code != 0; next_pair(w.c))
            read_vertex_code(w.c.pair, v, check);
        if (!w.c.more) break;
        vertices.push_back(v);
    }
    const bool sequenceEnd = at(w.c, 0, "SEQEND");
    if (!w.c.more && !sequenceEnd) {
        if (w.out.r12 || marker == "AcDb2dPolyline") {
            w.out.fault = DxfFault::VertexCut;
            ++(w.out.r12 ? w.out.polylineCount : w.out.heavyPolylineCount);
        }
        return;
    }
    // Any damage up to here may have taken a VERTEX (a damaged name after a
    // vertex may be the next one's); the SEQEND's own pairs hold none.
    mark_read_whole(w, check);
    if (sequenceEnd) skip_to_next_entity(w.c);
    if (w.out.r12) {
        ++w.out.polylineCount;
    } else if (marker == "AcDb2dPolyline") {
        ++w.out.heavyPolylineCount;
    } else {
        leave_out(w, heavy_kind(marker));
        return;
    }
    // Nothing tells how many vertices a POLYLINE has: after damage in it, one
    // may be missing.
    if (!vertices_pass(w, check, "POLYLINE")) return;
    convert_polyline(w, vertices, flags, plane);
}

// Kinds that are neither read nor worth a mention: the parts of other
// entities and the paper-space window.
bool is_part_or_window(std::string_view name) {
    return name == "SEQEND" || name == "VERTEX" || name == "ATTRIB" || name == "VIEWPORT";
}

// Where the section whose entities go on at `from` in the window ends: past
// the next line that reads ENDSEC in it, or npos when the window holds none.
// A line ENDSEC is looked for at each S, a letter the entities of a drawing
// seldom hold.
std::size_t section_end(std::string_view text, std::size_t from) {
    constexpr std::string_view kEnd = "ENDSEC";
    constexpr std::size_t kS = 3;  // where the S stands in it
    auto line_edge = [](char ch) { return ch == '\n' || ch == '\r' || ch == ' ' || ch == '\t'; };
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    for (const char* p = begin + std::min(from + kS, text.size()); p < end; ++p) {
        p = static_cast<const char*>(std::memchr(p, 'S', static_cast<std::size_t>(end - p)));
        if (!p) break;
        const char* const word = p - kS;
        if (static_cast<std::size_t>(end - word) < kEnd.size() ||
            std::string_view(word, kEnd.size()) != kEnd)
            continue;
        const char* const after = word + kEnd.size();
        if ((word == begin || line_edge(word[-1])) && (after == end || line_edge(*after)))
            return static_cast<std::size_t>(after - begin);
    }
    return std::string_view::npos;
}

// How far into the text the ENTITIES section the walk is in ends, as far as
// the windows show: where its ENDSEC stands, or else the text's end. Each
// window is looked through once, and none after the one that shows it.
std::size_t section_end_in_text(Walk& w) {
    Walk::SectionEnd& end = w.sectionEnd;
    if (!end.found && end.window != w.c.lines.windows) {
        end.window = w.c.lines.windows;
        if (const std::size_t at = section_end(w.c.text, w.c.pos); at != std::string_view::npos) {
            end.found = true;
            end.at = offset_in_text(w.c.lines, w.c.text, at);
        }
    }
    return end.found ? end.at : std::max(w.c.lines.source.size, text_offset(w.c));
}

// Room in `list` for `need` more entries. A full list grows to what the rest
// of the ENTITIES section would need at the rate of the text read so far, an
// eighth more, or to twice its size if that is more. A large file's lists
// are then copied once or twice, early, while they are small, and never
// leave a block of nearly their own size behind, in memory that stays with
// the process, beside the lists themselves; and the sections that follow the
// entities (objects, blocks) reserve nothing once the section's end is in
// the window (before then the text's end stands for it: that room is
// reserved, never filled). What is expected is never more than a drawing
// the cutting path can hold would need, `need` entries for each of its
// points, so that a file far larger than its entities (a hole, a long tail
// of other data) reserves no room in proportion to its size; past that, a
// list grows by doubling.
template <class T>
void make_room(std::vector<T>& list, std::size_t need, Walk& w) {
    if (list.capacity() - list.size() >= need) return;
    constexpr std::size_t kJudgedBytes = 1 << 16;  // the rate is judged on this much text at least
    const std::size_t at = text_offset(w.c);
    const double rate = static_cast<double>(list.size() + need) /
                        static_cast<double>(std::max(at, kJudgedBytes));
    const double sectionEnd = static_cast<double>(section_end_in_text(w));
    const double most = static_cast<double>(need) * static_cast<double>(model::kMaxCurvePoints);
    const auto expected = static_cast<std::size_t>(std::min(rate * sectionEnd * 1.125, most));
    list.reserve(std::max({expected, 2 * list.size(), list.size() + need}));
    platform::prefer_large_pages(list.data(), list.capacity() * sizeof(T));
}

// Entity by entity up to the section's end; the cursor is on the first pair
// after the section name.
void read_entities_section(Walk& w) {
    w.sectionEnd = {};
    while (w.c.more && w.out.fault == DxfFault::None) {
        if (w.c.pair.code != 0) {
            next_pair(w.c);
            continue;
        }
        const std::string_view name = w.c.pair.value;
        if (name == "ENDSEC") return;
        // Room for one more piece of two points, as a LINE gives.
        make_room(w.out.pieces.pieces, 1, w);
        make_room(w.out.kinds, 1, w);
        make_room(w.out.pieces.points, 2, w);
        if (name == "LINE") read_line(w);
        else if (name == "ARC") read_arc(w);
        else if (name == "POLYLINE") read_polyline(w);
        else if (name == "LWPOLYLINE" && !w.out.r12) read_lwpolyline(w);
        else {
            if (!is_part_or_window(name)) leave_out(w, name);
            skip_to_next_entity(w.c);
        }
    }
}

}  // namespace

int dxf_version_of(std::string_view acadver) {
    static constexpr std::pair<std::string_view, int> kVersions[] = {
        {"AC1009", 12},   {"AC1012", 13},   {"AC1014", 14},   {"AC1015", 2000}, {"AC1018", 2004},
        {"AC1021", 2007}, {"AC1024", 2010}, {"AC1027", 2013}, {"AC1032", 2018}};
    for (const auto& [text, version] : kVersions)
        if (acadver.substr(0, 6) == text) return version;
    return 0;
}

DxfRead read_dxf(DxfSource source, double arcStep, double bulgeStep, model::ImportPieces storage) {
    Walk w;
    w.out.pieces = std::move(storage);
    open_pairs(w.c, std::move(source));
    w.arcStep = arcStep;
    w.bulgeStep = bulgeStep;
    while (w.c.more && w.out.fault == DxfFault::None) {
        const bool version = w.c.pair.code == 9 && w.c.pair.value == "$ACADVER";
        const bool section = w.c.pair.code == 0 && w.c.pair.value == "SECTION";
        next_pair(w.c);
        if (version) {
            // A later $ACADVER with a known version replaces an earlier one.
            if (const int v = w.c.more ? dxf_version_of(w.c.pair.value) : 0) w.out.version = v;
            w.out.r12 = w.out.version == 0 || w.out.version == 12;
        } else if (section && at(w.c, 2, "ENTITIES")) {
            ++w.out.sections;
            next_pair(w.c);
            read_entities_section(w);
        }
    }
    w.out.damagedLines = w.c.damagedLines;
    w.out.readFailure = std::move(w.c.lines.failure);
    return std::move(w.out);
}

DxfRead read_dxf(std::string_view text, double arcStep, double bulgeStep, model::ImportPieces storage) {
    return read_dxf(text_source(text), arcStep, bulgeStep, std::move(storage));
}

}  // namespace import
