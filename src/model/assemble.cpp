#include "model/assemble.h"

#include "model/drawing.h"
#include "model/end_index.h"
#include "model/key_sort.h"
#include "model/queries.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace model {

namespace {

// The leftmost-point search of normalize_entities takes only points left of this (mm).
constexpr double kLeftmostSearchStart = 10000;

bool has_point(const ImportPiece& p) { return p.size() >= 4; }
double first_x(const ImportPiece& p) { return p[2]; }
double first_y(const ImportPiece& p) { return p[3]; }
double last_x(const ImportPiece& p) { return p[p.size() - 2]; }
double last_y(const ImportPiece& p) { return p[p.size() - 1]; }

bool is_closed_piece(const ImportPiece& p) {
    return has_point(p) && first_x(p) == last_x(p) && first_y(p) == last_y(p);
}

// Appends `from` without its tags and first point.
void append_after_first(ImportPiece& to, const ImportPiece& from) {
    if (from.size() > 4) to.insert(to.end(), from.begin() + 4, from.end());
}

// Reverses the X, Y pairs of a piece in place; the tags become 0 and 1.
void reverse_pairs(ImportPiece& p) {
    if (p.size() < 2) return;
    const std::size_t pairs = (p.size() - 2) / 2;
    for (std::size_t i = 0, j = pairs; i + 1 < j; ++i, --j) {
        std::swap(p[2 + 2 * i], p[2 + 2 * (j - 1)]);
        std::swap(p[3 + 2 * i], p[3 + 2 * (j - 1)]);
    }
    p[0] = 0;
    p[1] = 1;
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
    std::size_t joinedSize;  // what the taken pieces add to the head
};

struct Work {
    std::vector<char> gone;       // kLoose, kJoined or kHead per position
    std::vector<uint32_t> chain;  // joined positions, kReversedJoin when taken reversed
    std::vector<Run> runs;
    EndIndex index;
    std::vector<KeyedPosition> keys;
    std::vector<uint64_t> xKeys;
    std::vector<PointRow> rows;  // the drawing's rows in their new order
    std::vector<std::size_t> rowStarts;
    std::vector<uint32_t> newPlace;  // each entity's position after the sort
    SortSpace sort;
};

Work& work() {
    static Work w;
    return w;
}

void trim_work() {
    Work& w = work();
    if (w.gone.capacity() > kKeepPositions || w.keys.capacity() > kKeepPositions ||
        w.rows.capacity() > kKeepPositions)
        w = Work();
}

constexpr uint32_t kReversedJoin = uint32_t(1) << 31;

// What a joined piece adds to the chain: all of it but its first point, or
// taken reversed, all of it but its last point.
std::size_t joined_size(const ImportPiece& p, bool reversedJoin) {
    if (!reversedJoin) return p.size() > 4 ? p.size() - 4 : 0;
    return p.size() >= 6 ? ((p.size() - 6) / 2 + 1) * 2 : 0;
}

void append_joined(ImportPiece& to, const ImportPiece& p, bool reversedJoin) {
    if (!reversedJoin) {
        append_after_first(to, p);
        return;
    }
    // Its points in reverse order, without its last point (= the chain's end).
    for (std::size_t k = p.size() - 2; k >= 4; k -= 2) {
        to.push_back(p[k - 2]);
        to.push_back(p[k - 1]);
    }
}

// Grows the piece at `head` at its end from the loose pieces (those that
// start there first, else those that end there, taken reversed; of several
// the highest position), then once from its other end, as long as any piece
// is loose; a closed head followed by a closed piece does not grow. The
// search follows the chain's two end points only: the pieces taken are
// listed in w.chain and copied onto the head afterwards.
Run grow_head(const std::vector<ImportPiece>& pieces, std::size_t head, std::size_t& loose, Work& w) {
    EndIndex& index = w.index;
    const std::size_t n = pieces.size();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const ImportPiece& h = pieces[head];
    const bool headHasPoint = has_point(h);
    double sx = headHasPoint ? first_x(h) : nan, sy = headHasPoint ? first_y(h) : nan;
    double ex = headHasPoint ? last_x(h) : nan, ey = headHasPoint ? last_y(h) : nan;
    uint32_t endPoint = index.point_at(ex, ey);
    std::size_t second = head + 1;  // the first loose piece behind the head
    Run run{head, w.chain.size(), 0, 0, false, 0};
    while (loose >= 1) {
        while (second < n && w.gone[second] != kLoose) ++second;
        if (sx == ex && sy == ey && is_closed_piece(pieces[second])) break;
        uint32_t joined = 0;
        uint32_t other = EndIndex::kNone;  // the joined piece's far end
        if (const uint32_t p = index.last_start(endPoint, w.gone, other)) {
            joined = p;
        } else if (const uint32_t q = index.last_end(endPoint, w.gone, other)) {
            joined = q | kReversedJoin;
        }
        if (joined) {
            endPoint = other;
            // An end with a coordinate that is not a number meets nothing,
            // whatever its other coordinate.
            ex = endPoint == EndIndex::kNone ? nan : index.x_of(endPoint);
            ey = endPoint == EndIndex::kNone ? nan : index.y_of(endPoint);
            w.gone[joined & ~kReversedJoin] = kJoined;
            w.chain.push_back(joined);
            run.joinedSize += joined_size(pieces[joined & ~kReversedJoin], joined & kReversedJoin);
            --loose;
            continue;
        }
        if (run.reversed) break;
        run.reversed = true;
        run.turn = w.chain.size();
        std::swap(sx, ex);
        std::swap(sy, ey);
        endPoint = index.point_at(ex, ey);
    }
    run.end = w.chain.size();
    // A later head that took nothing stays as the file has it: only the
    // first piece turns without growing, as it always has.
    if (head > 0 && run.begin == run.end) run.reversed = false;
    if (!run.reversed) run.turn = run.end;
    return run;
}

// Moves the pieces that were not joined to a head to the front, in their order.
void drop_gone(std::vector<ImportPiece>& pieces, const std::vector<char>& gone) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (gone[i] == kJoined) continue;
        if (kept != i) pieces[kept] = std::move(pieces[i]);
        ++kept;
    }
    pieces.resize(kept);
}

}  // namespace

void join_consecutive_entities() {
    std::vector<ImportPiece>& pieces = importPieces;
    const std::size_t n = pieces.size();
    if (n <= 1) return;
    // The result is gathered in place at the front: pieces[0..kept) are done,
    // pieces[kept] is the run while joining. A piece is compared before its
    // place is written, and kept never passes the piece being read.
    std::size_t kept = 0;
    bool joining = false;
    auto keep = [&](std::size_t i) {
        if (kept != i) pieces[kept] = std::move(pieces[i]);
        ++kept;
    };
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const ImportPiece& a = pieces[i];
        const ImportPiece& b = pieces[i + 1];
        const bool joined = has_point(a) && has_point(b) && a[1] == b[1] && a[0] == b[0] &&
                            last_x(a) == first_x(b) && last_y(a) == first_y(b);
        if (joined) {
            if (!joining) {
                if (kept != i) pieces[kept] = std::move(pieces[i]);
                joining = true;
            }
            append_after_first(pieces[kept], b);
        } else {
            if (joining) {
                ++kept;
                joining = false;
            } else {
                keep(i);
            }
            if (i + 2 == n) keep(i + 1);
        }
    }
    if (joining) ++kept;
    pieces.resize(kept);
}

void join_pieces_at_ends() {
    std::vector<ImportPiece>& pieces = importPieces;
    const std::size_t n = pieces.size();
    if (n < 2) return;
    Work& w = work();
    // The other pieces (positions 1..n-1, 0-based) by their start and end points.
    EndIndex& index = w.index;
    index.build(pieces);
    w.gone.assign(n, kLoose);
    w.chain.clear();
    w.runs.clear();

    // Piece 1 grows first; once it can grow no more, the first piece still
    // loose grows the same way, and so on. Every loose piece lies behind the
    // head that grows, since each head is the first loose piece.
    std::size_t loose = n - 1;
    for (std::size_t head = 0; head < n;) {
        w.gone[head] = kHead;
        w.runs.push_back(grow_head(pieces, head, loose, w));
        do ++head;
        while (head < n && w.gone[head] != kLoose);
        if (head < n) --loose;
    }

    // The joined pieces are copied onto their heads once the chains are
    // known. They lie anywhere in memory, so they are fetched a few joins
    // ahead: first the piece, then its points.
    constexpr std::size_t kAhead = 8;
    const std::size_t links = w.chain.size();
    for (const Run& run : w.runs) {
        ImportPiece& head = pieces[run.head];
        head.reserve(head.size() + run.joinedSize);
        for (std::size_t k = run.begin; k < run.end; ++k) {
            if (k + 2 * kAhead < links) __builtin_prefetch(&pieces[w.chain[k + 2 * kAhead] & ~kReversedJoin]);
            if (k + kAhead < links) __builtin_prefetch(pieces[w.chain[k + kAhead] & ~kReversedJoin].data());
            if (k == run.turn) reverse_pairs(head);
            const uint32_t c = w.chain[k];
            append_joined(head, pieces[c & ~kReversedJoin], c & kReversedJoin);
        }
        if (run.reversed && run.turn == run.end) reverse_pairs(head);
    }

    drop_gone(pieces, w.gone);
    trim_work();
}

void normalize_single_chain() {
    if (importPieces.size() != 1) return;
    ImportPiece& piece = importPieces[0];
    const std::size_t count = piece.size() >= 2 ? (piece.size() - 2) / 2 : 0;
    std::vector<double> pts(piece.begin() + 2, piece.begin() + 2 + 2 * count);
    if (count > 0) {
        double minX = pts[0], minY = pts[1];
        for (std::size_t i = 0; i < count; ++i) {
            minX = std::min(minX, pts[2 * i]);
            minY = std::min(minY, pts[2 * i + 1]);
        }
        for (std::size_t i = 0; i < count; ++i) {
            pts[2 * i] -= minX;
            pts[2 * i + 1] -= minY;
        }
        // The leftmost point, the first one on equal X; the search starts
        // from the first point.
        std::size_t k = 0;
        for (std::size_t i = 1; i < count; ++i)
            if (pts[2 * i] < pts[2 * k]) k = i;
        const bool closed = pts[0] == pts[2 * (count - 1)] && pts[1] == pts[2 * count - 1];
        if (k > 0 && closed) {
            std::vector<double> turned;
            turned.reserve(pts.size());
            // Pk .. Pn-1, then P1 .. Pk.
            for (std::size_t i = k; i + 1 < count; ++i) {
                turned.push_back(pts[2 * i]);
                turned.push_back(pts[2 * i + 1]);
            }
            for (std::size_t i = 0; i <= k; ++i) {
                turned.push_back(pts[2 * i]);
                turned.push_back(pts[2 * i + 1]);
            }
            pts = std::move(turned);
        }
        double maxX = pts[0], maxY = pts[1];
        minX = pts[0];
        minY = pts[1];
        for (std::size_t i = 0; i < pts.size() / 2; ++i) {
            minX = std::min(minX, pts[2 * i]);
            maxX = std::max(maxX, pts[2 * i]);
            minY = std::min(minY, pts[2 * i + 1]);
            maxY = std::max(maxY, pts[2 * i + 1]);
        }
        zoomBox = {maxX, minX, maxY, minY};
        objectWidth = maxX - minX;
        objectHeight = maxY - minY;
        boundsWidth = objectWidth;
        boundsHeight = objectHeight;
        boundsMinX = minX;
        boundsMinY = minY;
    }
    ImportPiece out;
    out.reserve(pts.size() + 2);
    out.push_back(0);
    out.push_back(1);
    out.insert(out.end(), pts.begin(), pts.end());
    piece = std::move(out);
}

void convert_pieces_to_entities() {
    // Entity i takes over the memory of the old entity at its place.
    drawing.resize(importPieces.size());
    for (std::size_t i = 0; i < importPieces.size(); ++i) {
        const ImportPiece& piece = importPieces[i];
        Entity& e = drawing[i];
        const std::size_t count = piece.size() >= 2 ? (piece.size() - 2) / 2 : 0;
        e.assign(count, PointRow{});
        for (std::size_t k = 0; k < count; ++k) {
            PointRow& r = e[k];
            r.entity_no = static_cast<int>(i + 1);
            r.point_no = static_cast<int>(k + 1);
            r.x = piece[2 + 2 * k];
            r.y = piece[3 + 2 * k];
        }
    }
    importPieces.clear();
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
        w.xKeys[i] = order_key(e.empty() || std::isnan(e[0].x) ? INFINITY : e[0].x);
    }
    // By X; on equal X the previous number decides, then the previous order.
    // Sorted by the number first when the numbers are out of order, so that
    // the stable sort by X leaves equal X in number order.
    if (!numbersAscend) stable_sort_by_key(w.keys, w.sort);
    for (KeyedPosition& k : w.keys) k.key = w.xKeys[k.position];
    stable_sort_by_key(w.keys, w.sort);

    // The rows are gathered in their new order in one work buffer, read in
    // the old order (which follows memory) and written to their new places;
    // then entity k takes the rows of its new place into its own memory.
    // The entities' memory thus stays in drawing order, so later passes
    // (path preparation, each repaint) go through memory in order, and no
    // entity is allocated anew unless its memory is too small for its new
    // rows or more than twice too large.
    std::vector<PointRow>& rows = w.rows;
    std::vector<std::size_t>& starts = w.rowStarts;
    std::vector<uint32_t>& newPlace = w.newPlace;
    starts.resize(count + 1);
    newPlace.resize(count);
    std::size_t total = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const uint32_t p = w.keys[k].position;
        newPlace[p] = static_cast<uint32_t>(k);
        starts[k] = total;
        total += drawing[p].size();
    }
    starts[count] = total;
    rows.resize(total);
    // The places written lie anywhere in the buffer: those of the entities
    // a few ahead are fetched for writing.
    constexpr std::size_t kAhead = 8;
    for (std::size_t p = 0; p < count; ++p) {
        if (p + kAhead < count) {
            const uint32_t ahead = newPlace[p + kAhead];
            if (starts[ahead + 1] > starts[ahead]) {
                __builtin_prefetch(rows.data() + starts[ahead], 1);
                __builtin_prefetch(rows.data() + starts[ahead + 1] - 1, 1);
            }
        }
        const Entity& from = drawing[p];
        const uint32_t k = newPlace[p];
        PointRow* to = rows.data() + starts[k];
        const int no = static_cast<int>(k + 1);
        for (std::size_t j = 0; j < from.size(); ++j) {
            to[j] = from[j];
            to[j].entity_no = no;
        }
    }
    for (std::size_t k = 0; k < count; ++k) {
        Entity& e = drawing[k];
        const std::size_t size = starts[k + 1] - starts[k];
        if (e.capacity() < size || e.capacity() > 2 * size + 4) Entity().swap(e);
        e.assign(rows.data() + starts[k], rows.data() + starts[k + 1]);
    }
    trim_work();
}

}  // namespace model
