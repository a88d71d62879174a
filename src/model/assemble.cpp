#include "model/assemble.h"

#include "model/drawing.h"
#include "model/queries.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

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

// Whole millimetre values leave the low bits of a double empty, so both
// coordinates go through a full 64-bit mixer.
uint64_t mix(uint64_t v) {
    v += 0x9E3779B97F4A7C15ull;
    v = (v ^ (v >> 30)) * 0xBF58476D1CE4E5B9ull;
    v = (v ^ (v >> 27)) * 0x94D049BB133111EBull;
    return v ^ (v >> 31);
}

// For every point, the pieces that start (or end) there, latest position
// first: an open-addressing table of points, each slot holding the highest
// position with that point, and for every position the next lower one with
// the same point. Points compare exactly, as doubles compare (0 equals -0);
// a coordinate that is not a number equals nothing and is not entered.
class EndIndex {
public:
    explicit EndIndex(std::size_t pieces) : below_(pieces, 0) {
        std::size_t size = 16;
        while (size < 2 * pieces) size *= 2;
        slots_.assign(size, Slot{});
        mask_ = size - 1;
    }

    // Positions must be added in ascending order; position 0 is never added.
    void add(double x, double y, uint32_t position) {
        if (std::isnan(x) || std::isnan(y)) return;
        Slot& s = slot(x, y);
        if (!s.used) {
            s.x = x;
            s.y = y;
            s.used = true;
        }
        below_[position] = s.top;
        s.top = position;
    }

    // The highest position at (x, y) whose piece is still there, or 0.
    uint32_t last_alive(double x, double y, const std::vector<char>& gone) {
        if (std::isnan(x) || std::isnan(y)) return 0;
        Slot& s = slot(x, y);
        while (s.top != 0 && gone[s.top]) s.top = below_[s.top];
        return s.top;
    }

private:
    struct Slot {
        double x = 0, y = 0;
        uint32_t top = 0;  // 0: no piece left at this point
        bool used = false;
    };

    Slot& slot(double x, double y) {
        const uint64_t a = std::bit_cast<uint64_t>(x + 0.0);  // -0 becomes +0
        const uint64_t b = std::bit_cast<uint64_t>(y + 0.0);
        std::size_t i = static_cast<std::size_t>(mix(a ^ mix(b))) & mask_;
        // A slot keeps its point after its pieces are consumed, so probing
        // never stops early at a hole.
        while (slots_[i].used) {
            if (slots_[i].x == x && slots_[i].y == y) return slots_[i];
            i = (i + 1) & mask_;
        }
        return slots_[i];
    }

    std::vector<Slot> slots_;
    std::vector<uint32_t> below_;
    std::size_t mask_ = 0;
};

}  // namespace

void join_consecutive_entities() {
    std::vector<ImportPiece>& pieces = importPieces;
    const std::size_t n = pieces.size();
    if (n <= 1) return;
    std::vector<ImportPiece> result;
    result.reserve(n);
    ImportPiece run;
    bool joining = false;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        ImportPiece& a = pieces[i];
        ImportPiece& b = pieces[i + 1];
        const bool joined = has_point(a) && has_point(b) && a[1] == b[1] && a[0] == b[0] &&
                            last_x(a) == first_x(b) && last_y(a) == first_y(b);
        if (joined) {
            if (!joining) {
                run = std::move(a);
                joining = true;
            }
            append_after_first(run, b);
        } else {
            if (joining) {
                result.push_back(std::move(run));
                run.clear();
                joining = false;
            } else {
                result.push_back(std::move(a));
            }
            if (i + 2 == n) result.push_back(std::move(b));
        }
    }
    if (joining) result.push_back(std::move(run));
    pieces = std::move(result);
}

void join_pieces_at_ends() {
    std::vector<ImportPiece>& pieces = importPieces;
    const std::size_t n = pieces.size();
    if (n < 2) return;

    // The other pieces (positions 1..n-1, 0-based) by their start and end points.
    EndIndex byStart(n), byEnd(n);
    for (std::size_t i = 1; i < n; ++i) {
        const ImportPiece& p = pieces[i];
        if (!has_point(p)) continue;
        byStart.add(first_x(p), first_y(p), static_cast<uint32_t>(i));
        byEnd.add(last_x(p), last_y(p), static_cast<uint32_t>(i));
    }
    std::vector<char> gone(n, 0);
    std::size_t second = 1;  // the first piece still in the drawing after piece 1
    std::size_t left = n;
    ImportPiece& head = pieces[0];
    bool reversed = false;

    while (left >= 2) {
        while (second < n && gone[second]) ++second;
        if (is_closed_piece(head) && is_closed_piece(pieces[second])) break;
        bool joined = false;
        if (has_point(head)) {
            const double ex = last_x(head), ey = last_y(head);
            if (std::size_t p = byStart.last_alive(ex, ey, gone)) {
                append_after_first(head, pieces[p]);
                gone[p] = 1;
                joined = true;
            } else if (std::size_t q = byEnd.last_alive(ex, ey, gone)) {
                const ImportPiece& piece = pieces[q];
                // Its points in reverse order, without its last point (= e).
                for (std::size_t k = piece.size() - 2; k >= 4; k -= 2) {
                    head.push_back(piece[k - 2]);
                    head.push_back(piece[k - 1]);
                }
                gone[q] = 1;
                joined = true;
            }
        }
        if (joined) {
            --left;
            continue;
        }
        if (reversed) break;
        reverse_pairs(head);
        reversed = true;
    }

    std::vector<ImportPiece> result;
    result.reserve(left);
    for (std::size_t i = 0; i < n; ++i)
        if (!gone[i]) result.push_back(std::move(pieces[i]));
    pieces = std::move(result);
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
    Drawing result;
    result.reserve(importPieces.size());
    int i = 0;
    for (const ImportPiece& piece : importPieces) {
        ++i;
        Entity e;
        const std::size_t count = piece.size() >= 2 ? (piece.size() - 2) / 2 : 0;
        e.reserve(count);
        for (std::size_t k = 0; k < count; ++k) {
            PointRow r;
            r.entity_no = i;
            r.point_no = static_cast<int>(k + 1);
            r.x = piece[2 + 2 * k];
            r.y = piece[3 + 2 * k];
            e.push_back(r);
        }
        result.push_back(std::move(e));
    }
    importPieces.clear();
    drawing = std::move(result);
}

void normalize_entities() {
    for (Entity& e : drawing) {
        const std::size_t n = e.size();
        if (n == 0) continue;
        // The leftmost point, the first one on equal X. Only points left of
        // 10000 mm count; an entity lying wholly beyond keeps its start.
        std::size_t d = n;
        double minX = kLeftmostSearchStart;
        for (std::size_t i = 0; i < n; ++i)
            if (e[i].x < minX) {
                minX = e[i].x;
                d = i;
            }
        const bool closed = e[0].x == e[n - 1].x && e[0].y == e[n - 1].y;
        if (d > 0 && d < n && closed) {
            Entity turned;
            turned.reserve(n);
            turned.insert(turned.end(), e.begin() + static_cast<std::ptrdiff_t>(d), e.end() - 1);
            turned.insert(turned.end(), e.begin(), e.begin() + static_cast<std::ptrdiff_t>(d));
            turned.push_back(e[d]);
            e = std::move(turned);
        }
        for (std::size_t i = 0; i < e.size(); ++i) e[i].point_no = static_cast<int>(i + 1);
    }
    // By the X of the first point; on equal X the previous number decides.
    // Entities without points and X that is not a number go last.
    auto key_x = [](const Entity& e) {
        return e.empty() || std::isnan(e[0].x) ? INFINITY : e[0].x;
    };
    auto key_no = [](const Entity& e) { return e.empty() ? 0 : e[0].entity_no; };
    std::stable_sort(drawing.begin(), drawing.end(), [&](const Entity& a, const Entity& b) {
        const double xa = key_x(a), xb = key_x(b);
        if (xa != xb) return xa < xb;
        return key_no(a) < key_no(b);
    });
    for (std::size_t i = 0; i < drawing.size(); ++i)
        for (PointRow& r : drawing[i]) r.entity_no = static_cast<int>(i + 1);
}

}  // namespace model
