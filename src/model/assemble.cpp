#include "model/assemble.h"

#include "model/drawing.h"
#include "model/end_index.h"
#include "model/key_sort.h"
#include "model/queries.h"
#include "platform/platform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace model {

namespace {

// The leftmost-point search of normalize_entities takes only points left of this (mm).
constexpr double kLeftmostSearchStart = 10000;

bool same_point(const XY& a, const XY& b) { return a.x == b.x && a.y == b.y; }

bool is_closed_piece(const ImportPieces& list, const ImportPiece& p) {
    return p.count > 0 && same_point(list.points[p.first], list.points[p.first + p.count - 1]);
}

// The work memory of the joining and of the cutting order, kept from one call
// to the next, so that an import does not fault in fresh pages for its tables
// at every step; dropped after a call on more than kKeepPositions pieces.
constexpr std::size_t kKeepPositions = std::size_t(1) << 18;

// What became of a piece in the joining at the ends.
constexpr char kLoose = 0;   // still to be joined or to grow
constexpr char kJoined = 1;  // joined to a head: it leaves the drawing
constexpr char kHead = 2;    // grows, or has grown: it stays

// One head's chain: the pieces it took, w.chain[begin..end), and where it
// turned to grow from its other end.
struct Run {
    std::size_t head;
    std::size_t begin, end;
    std::size_t turn;  // the first piece taken after the turn (end: none after it)
    bool reversed;     // whether it turned
};

// A piece as its entity will stand once placed: its points without their
// repeats, and where a closed one starts (0: where it starts already).
struct PieceShape {
    uint32_t count;
    uint32_t start;
};

struct Work {
    std::vector<char> gone;       // kLoose, kJoined or kHead per position
    std::vector<uint32_t> chain;  // joined positions, kReversedJoin when taken reversed
    std::vector<Run> runs;
    EndIndex index;
    ImportPieces joined;  // the joined pieces being written
    std::vector<KeyedPosition> keys;
    std::vector<uint64_t> xKeys;
    std::vector<PieceShape> shapes;  // per piece, for the placing in one pass
    std::vector<Entity> sorted;  // the entities in their new order, emptied after each sort
    SortSpace sort;
};

Work& work() {
    static Work w;
    return w;
}

void trim_work() {
    Work& w = work();
    if (w.gone.capacity() > kKeepPositions || w.keys.capacity() > kKeepPositions ||
        w.shapes.capacity() > kKeepPositions || w.sorted.capacity() > kKeepPositions ||
        w.joined.points.capacity() > kKeepPositions)
        w = Work();
}

constexpr uint32_t kReversedJoin = uint32_t(1) << 31;

// The coordinates of a piece end (EndIndex's numbering).
XY end_coordinates(const ImportPieces& list, uint32_t end) {
    const ImportPiece& p = list.pieces[end >> 1];
    return list.points[end & 1 ? p.first + p.count - 1 : p.first];
}

// Grows the piece at `head` at its end from the loose pieces (those that
// start there first, else those that end there, taken reversed; of several
// the highest position), then once from its other end, as long as any piece
// is loose; a closed head followed by a closed piece does not grow. The
// search follows the chain's two end points only: the pieces taken are
// listed in w.chain and copied after the head afterwards. Where just two
// piece ends meet, the step to the next piece is the index's `across`, so
// that a long chain is walked without touching the points.
Run grow_head(const ImportPieces& list, std::size_t head, std::size_t& loose, Work& w) {
    EndIndex& index = w.index;
    const std::vector<ImportPiece>& pieces = list.pieces;
    const std::size_t n = pieces.size();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const ImportPiece& h = pieces[head];
    XY s{nan, nan}, e{nan, nan};
    if (h.count > 0) {
        s = list.points[h.first];
        e = list.points[h.first + h.count - 1];
    }
    // The chain ends at the far end of the last piece taken (`last`), or,
    // before any is taken from this side, at the point of `e` (`at`).
    constexpr uint32_t kNoPiece = EndIndex::kNothing;
    uint32_t last = kNoPiece;
    uint32_t at = index.point_at(e.x, e.y);
    std::size_t second = head + 1;  // the first loose piece behind the head
    Run run{head, w.chain.size(), 0, 0, false};
    while (loose >= 1) {
        while (second < n && w.gone[second] != kLoose) ++second;
        if (is_closed_piece(list, pieces[second]) &&
            same_point(s, last == kNoPiece ? e : end_coordinates(list, last)))
            break;
        // The end of the joined piece where the chain ends: at its start it
        // is taken as it is, at its end reversed.
        uint32_t found = EndIndex::kNothing;
        const uint32_t across = last == kNoPiece ? EndIndex::kSeveral : index.across(last);
        if (across == EndIndex::kSeveral) {
            found = index.loose_end_at(last == kNoPiece ? at : index.point_of(last), w.gone);
        } else if (across != EndIndex::kNothing && w.gone[across >> 1] == kLoose) {
            found = across;
        }
        if (found != EndIndex::kNothing) {
            const uint32_t position = found >> 1;
            w.gone[position] = kJoined;
            w.chain.push_back(found & 1 ? position | kReversedJoin : position);
            last = found ^ 1;
            --loose;
            continue;
        }
        if (run.reversed) break;
        run.reversed = true;
        run.turn = w.chain.size();
        // The chain turns round: its end so far becomes its start.
        if (last != kNoPiece) e = end_coordinates(list, last);
        std::swap(s, e);
        last = kNoPiece;
        at = index.point_at(e.x, e.y);
    }
    run.end = w.chain.size();
    // A later head that took nothing stays as the file has it: only the
    // first piece turns without growing, as it always has.
    if (head > 0 && run.begin == run.end) run.reversed = false;
    if (!run.reversed) run.turn = run.end;
    return run;
}

// Moves `count` points from `from` down to `to` (to <= from) within one array.
void move_points_down(std::vector<XY>& points, std::size_t from, std::size_t count, std::size_t to) {
    if (to == from || count == 0) return;
    std::copy(points.begin() + static_cast<std::ptrdiff_t>(from),
              points.begin() + static_cast<std::ptrdiff_t>(from + count),
              points.begin() + static_cast<std::ptrdiff_t>(to));
}

// w.keys, which hold each entity's number, and w.xKeys, the X of its first
// point, by X; on equal X the number decides, then the previous order.
// Sorted by the number first when the numbers are out of order, so that the
// stable sort by X leaves equal X in number order.
void order_by_first_x(Work& w, bool numbersAscend) {
    if (!numbersAscend) stable_sort_by_key(w.keys, w.sort);
    for (KeyedPosition& k : w.keys) k.key = w.xKeys[k.position];
    stable_sort_by_key(w.keys, w.sort);
}

// The sort key of an entity's first X: entities without points and X that
// is not a number go last.
uint64_t first_x_key(bool empty, double x) { return order_key(empty || std::isnan(x) ? INFINITY : x); }

}  // namespace

void join_consecutive_entities() {
    std::vector<ImportPiece>& pieces = importPieces.pieces;
    std::vector<XY>& points = importPieces.points;
    const std::size_t n = pieces.size();
    if (n <= 1) return;
    // The result is gathered in place at the front: pieces[0..kept) and
    // points[0..written) are done, `run` is the piece being gathered. Each
    // piece's points lie behind those written, so they are read before
    // anything is written over them.
    std::size_t kept = 0;
    ImportPiece a = pieces[0];
    ImportPiece run = a;
    run.first = 0;
    move_points_down(points, a.first, a.count, 0);
    std::size_t written = a.count;
    for (std::size_t i = 1; i < n; ++i) {
        const ImportPiece b = pieces[i];
        // A's last point is the last one written: a joined B with a single
        // point adds nothing, and A's last point equals B's only one.
        const bool joined = a.count > 0 && b.count > 0 && a.tag2 == b.tag2 && a.tag1 == b.tag1 &&
                            same_point(points[written - 1], points[b.first]);
        if (joined) {
            // B without its first point.
            move_points_down(points, b.first + 1, b.count - 1, written);
            run.count += b.count - 1;
            written += b.count - 1;
        } else {
            pieces[kept++] = run;
            run = b;
            run.first = written;
            move_points_down(points, b.first, b.count, written);
            written += b.count;
        }
        a = b;
    }
    pieces[kept++] = run;
    pieces.resize(kept);
    points.resize(written);
}

void join_pieces_at_ends() {
    ImportPieces& list = importPieces;
    const std::size_t n = list.pieces.size();
    if (n < 2) return;
    // A closed head followed by a closed piece does not grow: when every
    // piece is closed, nothing joins, and the index is not needed.
    if (std::all_of(list.pieces.begin(), list.pieces.end(),
                    [&](const ImportPiece& p) { return is_closed_piece(list, p); }))
        return;
    Work& w = work();
    // The other pieces (positions 1..n-1, 0-based) by their start and end points.
    EndIndex& index = w.index;
    index.build(list);
    w.gone.assign(n, kLoose);
    w.chain.clear();
    w.runs.clear();

    // Piece 1 grows first; once it can grow no more, the first piece still
    // loose grows the same way, and so on. Every loose piece lies behind the
    // head that grows, since each head is the first loose piece.
    std::size_t loose = n - 1;
    for (std::size_t head = 0; head < n;) {
        w.gone[head] = kHead;
        w.runs.push_back(grow_head(list, head, loose, w));
        do ++head;
        while (head < n && w.gone[head] != kLoose);
        if (head < n) --loose;
    }

    if (w.chain.empty()) {
        // Nothing joined: every piece is a head of its own, in its place, and
        // only the first may have turned round.
        if (w.runs.front().reversed) {
            ImportPiece& first = list.pieces.front();
            const std::span<XY> pts = points_of(list, first);
            std::reverse(pts.begin(), pts.end());
            first.tag1 = 0;
            first.tag2 = 1;
        }
        trim_work();
        return;
    }

    // The chains are written, in the order of their heads, into a second
    // list, which then takes the place of the first: each head's points,
    // those of the pieces it took before its turn, the whole turned round,
    // then those it took after. A joined piece gives all of its points but
    // its first, or taken reversed, all but its last in reverse order. The
    // joined pieces lie anywhere in memory: each one's entry in the list is
    // fetched some joins ahead, and its points, found there, half as many.
    ImportPieces& out = w.joined;
    clear_pieces(out);
    out.pieces.reserve(w.runs.size());
    out.points.reserve(list.points.size());
    constexpr std::size_t kAhead = 8;
    const std::size_t links = w.chain.size();
    for (std::size_t k = 0; k < links && k < 2 * kAhead; ++k)
        __builtin_prefetch(&list.pieces[w.chain[k] & ~kReversedJoin]);
    const XY* in = list.points.data();
    for (const Run& run : w.runs) {
        const ImportPiece& h = list.pieces[run.head];
        ImportPiece piece = h;
        piece.first = out.points.size();
        out.points.insert(out.points.end(), in + h.first, in + h.first + h.count);
        for (std::size_t k = run.begin; k <= run.end; ++k) {
            if (k == run.turn && run.reversed) {
                std::reverse(out.points.begin() + static_cast<std::ptrdiff_t>(piece.first), out.points.end());
                piece.tag1 = 0;
                piece.tag2 = 1;
            }
            if (k == run.end) break;
            if (k + 2 * kAhead < links) __builtin_prefetch(&list.pieces[w.chain[k + 2 * kAhead] & ~kReversedJoin]);
            if (k + kAhead < links) {
                const ImportPiece& ahead = list.pieces[w.chain[k + kAhead] & ~kReversedJoin];
                __builtin_prefetch(in + ahead.first);
            }
            const uint32_t c = w.chain[k];
            const ImportPiece& p = list.pieces[c & ~kReversedJoin];
            if (p.count < 2) continue;
            if (c & kReversedJoin) {
                for (std::size_t j = p.count - 1; j-- > 0;) out.points.push_back(in[p.first + j]);
            } else {
                out.points.insert(out.points.end(), in + p.first + 1, in + p.first + p.count);
            }
        }
        piece.count = out.points.size() - piece.first;
        out.pieces.push_back(piece);
    }
    std::swap(list, out);
    trim_work();
}

void normalize_single_chain() {
    if (importPieces.pieces.size() != 1) return;
    ImportPiece& piece = importPieces.pieces[0];
    const std::span<XY> pts = points_of(importPieces, piece);
    const std::size_t count = pts.size();
    if (count > 0) {
        double minX = pts[0].x, minY = pts[0].y;
        for (const XY& p : pts) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
        }
        for (XY& p : pts) {
            p.x -= minX;
            p.y -= minY;
        }
        // The leftmost point, the first one on equal X; the search starts
        // from the first point.
        std::size_t k = 0;
        for (std::size_t i = 1; i < count; ++i)
            if (pts[i].x < pts[k].x) k = i;
        if (k > 0 && same_point(pts[0], pts[count - 1])) {
            // Pk .. Pn-1, then P1 .. Pk: the old closing point gives way to
            // the copy of Pk.
            std::rotate(pts.begin(), pts.begin() + static_cast<std::ptrdiff_t>(k), pts.end() - 1);
            pts[count - 1] = pts[0];
        }
        double maxX = pts[0].x, maxY = pts[0].y;
        minX = pts[0].x;
        minY = pts[0].y;
        for (const XY& p : pts) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        zoomBox = {maxX, minX, maxY, minY};
        objectWidth = maxX - minX;
        objectHeight = maxY - minY;
        boundsWidth = objectWidth;
        boundsHeight = objectHeight;
        boundsMinX = minX;
        boundsMinY = minY;
    }
    piece.tag1 = 0;
    piece.tag2 = 1;
}

void convert_pieces_to_entities() {
    // Entity i takes over the memory of the old entity at its place.
    const std::vector<ImportPiece>& pieces = importPieces.pieces;
    drawing.resize(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::span<const XY> pts = points_of(std::as_const(importPieces), pieces[i]);
        Entity& e = drawing[i];
        platform::reserve_fresh(e, pts.size());
        e.assign(pts.size(), PointRow{});
        for (std::size_t k = 0; k < pts.size(); ++k) {
            PointRow& r = e[k];
            r.entity_no = static_cast<int>(i + 1);
            r.point_no = static_cast<int>(k + 1);
            r.x = pts[k].x;
            r.y = pts[k].y;
        }
    }
    clear_pieces(importPieces);
}

void normalize_entities() {
    // One pass over the entities turns the closed ones, renumbers their
    // points and takes the sort keys: the X of the first point (entities
    // without points and X that is not a number go last) and the number it
    // carries.
    Work& w = work();
    const std::size_t count = drawing.size();
    w.keys.resize(count);
    w.xKeys.resize(count);
    bool numbersAscend = true;
    int previousNo = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Entity& e = drawing[i];
        const std::size_t n = e.size();
        if (n > 0) {
            // The leftmost point, the first one on equal X. Only points left
            // of 10000 mm count; an entity lying wholly beyond keeps its start.
            std::size_t d = n;
            double minX = kLeftmostSearchStart;
            for (std::size_t k = 0; k < n; ++k)
                if (e[k].x < minX) {
                    minX = e[k].x;
                    d = k;
                }
            const bool closed = e[0].x == e[n - 1].x && e[0].y == e[n - 1].y;
            if (d > 0 && d + 1 < n && closed) {
                // Points d .. n-2, then 0 .. d-1, then point d again: the old
                // closing point gives way to the copy.
                e.pop_back();
                std::rotate(e.begin(), e.begin() + static_cast<std::ptrdiff_t>(d), e.end());
                e.push_back(e.front());
            }
            for (std::size_t k = 0; k < n; ++k) e[k].point_no = static_cast<int>(k + 1);
        }
        const int no = e.empty() ? 0 : e[0].entity_no;
        if (i > 0 && no < previousNo) numbersAscend = false;
        previousNo = no;
        w.keys[i] = {order_key(no), static_cast<uint32_t>(i)};
        w.xKeys[i] = first_x_key(e.empty(), e.empty() ? 0 : e[0].x);
    }
    order_by_first_x(w, numbersAscend);

    // The entities move to their new places, each with its rows where they
    // are (only the vectors' handles move), and take their new numbers.
    std::vector<Entity>& sorted = w.sorted;
    sorted.resize(count);
    for (std::size_t k = 0; k < count; ++k) {
        Entity& e = sorted[k];
        e = std::move(drawing[w.keys[k].position]);
        const int no = static_cast<int>(k + 1);
        for (PointRow& r : e) r.entity_no = no;
    }
    drawing.swap(sorted);
    sorted.clear();
    trim_work();
}

XY place_pieces_as_entities(double blockStart) {
    const std::vector<ImportPiece>& pieces = importPieces.pieces;
    const XY* const points = importPieces.points.data();
    const std::size_t count = pieces.size();

    // The smallest X and Y, as shift_to_block_start finds them on the entities.
    bool found = false;
    double minX = 0, minY = 0;
    for (const ImportPiece& piece : pieces)
        for (std::size_t k = piece.first; k < piece.first + piece.count; ++k) {
            const XY& p = points[k];
            if (!found) {
                found = true;
                minX = p.x;
                minY = p.y;
                continue;
            }
            if (p.x < minX) minX = p.x;
            if (p.y < minY) minY = p.y;
        }
    double dx = 0, dy = 0;
    if (found) {
        boundsMinX = minX;
        boundsMinY = minY;
        dx = blockStart + 5 - minX;
        dy = 5 - minY;
    }
    // Without points there is nothing to move, and adding 0 is not the same
    // as leaving alone: it turns -0 into 0.
    auto moved = [&](const XY& p) { return found ? XY{p.x + dx, p.y + dy} : p; };
    auto same = [](const XY& a, const XY& b) { return a.x == b.x && a.y == b.y; };

    // Each piece's entity before it is written: how many points stay once
    // the repeats go, where a closed one starts (its leftmost point, the
    // first one on equal X, of those left of 10000 mm), and the sort keys.
    Work& w = work();
    w.keys.resize(count);
    w.xKeys.resize(count);
    w.shapes.resize(count);
    bool numbersAscend = true;
    int previousNo = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const ImportPiece& piece = pieces[i];
        uint32_t n = 0, d = 0;
        double leftX = kLeftmostSearchStart;
        bool left = false;
        XY first{}, previous{};
        for (std::size_t k = 0; k < piece.count; ++k) {
            const XY p = moved(points[piece.first + k]);
            if (k > 0 && same(p, previous)) continue;
            if (k == 0) first = p;
            if (p.x < leftX) {
                leftX = p.x;
                d = n;
                left = true;
            }
            previous = p;
            ++n;
        }
        const bool turns = left && d > 0 && d + 1 < n && same(first, previous);
        w.shapes[i] = {n, turns ? d : 0};
        const int no = n > 0 ? static_cast<int>(i + 1) : 0;
        if (no < previousNo) numbersAscend = false;
        previousNo = no;
        w.keys[i] = {order_key(no), static_cast<uint32_t>(i)};
        w.xKeys[i] = first_x_key(n == 0, turns ? leftX : first.x);
    }
    order_by_first_x(w, numbersAscend);

    // Every entity written once, in its place: the points of a closed one
    // that turns from its start d on to the one before its closing point,
    // then from the first to d, and d again to close it.
    double reachX = 0, reachY = 0;
    auto reach = [](double& far, double v) {
        const double a = std::fabs(v);
        if (a > far || a != a) far = a;
    };
    drawing.resize(count);
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t i = w.keys[k].position;
        const ImportPiece& piece = pieces[i];
        const auto [n, d] = w.shapes[i];
        Entity& e = drawing[k];
        platform::reserve_fresh(e, n);
        e.assign(n, PointRow{});
        const int no = static_cast<int>(k + 1);
        const uint32_t last = d > 0 ? n - 1 : n;  // a turned entity's closing point gives way to d
        uint32_t j = 0;
        XY previous{};
        for (std::size_t m = 0; m < piece.count && j < last; ++m) {
            const XY p = moved(points[piece.first + m]);
            if (m > 0 && same(p, previous)) continue;
            previous = p;
            PointRow& r = e[j < d ? j + last - d : j - d];
            r.x = p.x;
            r.y = p.y;
            ++j;
        }
        if (d > 0) e[n - 1] = e[0];
        for (uint32_t m = 0; m < n; ++m) {
            PointRow& r = e[m];
            r.entity_no = no;
            r.point_no = static_cast<int>(m + 1);
            reach(reachX, r.x);
            reach(reachY, r.y);
        }
    }
    clear_pieces(importPieces);
    trim_work();
    return {reachX, reachY};
}

}  // namespace model
