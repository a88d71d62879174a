// Joining imported pieces, the single chain's start, and the cutting order of entities.
#include "model/assemble.h"
#include "model/drawing.h"
#include "model/queries.h"
#include "view/view_state.h"

#include "support/drawing_builders.h"
#include "support/import_pieces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using ImportPiece = testsupport::FlatPiece;
using testsupport::flat;
using testsupport::pieces_of;

struct P {
    double x, y;
};

// Builds an import piece as its two tags followed by x,y pairs, so the first point sits at indices
// 2 and 3 and the last at size-2 and size-1. An empty list gives a piece of the tags only. For
// example piece({{1, 2}, {3, 4}}) is {0, 1, 1, 2, 3, 4}.
ImportPiece piece(const std::vector<P>& pts, double tag1 = 0, double tag2 = 1) {
    ImportPiece p{tag1, tag2};
    for (const P& q : pts) {
        p.push_back(q.x);
        p.push_back(q.y);
    }
    return p;
}

// The joining at the ends as the plain search over all pieces: piece 1
// grows, then the first piece still loose, and so on. The pieces taken are
// erased at once, so the heads that have grown are d[0..h) and the loose
// pieces lie behind d[h].
void reference_join_at_ends(std::vector<ImportPiece>& d) {
    // A piece counts as closed when its first point equals its last by ==, so a single-point piece
    // is closed and a point with a NaN coordinate never closes one.
    auto closed = [](const ImportPiece& p) {
        return p[2] == p[p.size() - 2] && p[3] == p[p.size() - 1];
    };
    // Each pass grows head h. The outer loop ends once no piece is left behind the head, so the
    // last remaining piece never becomes a head of its own.
    for (std::size_t h = 0; h + 1 < d.size(); ++h) {
        bool reversed = false, took = false;
        ImportPiece beforeTurn;
        // Example: heads {5,0}-{10,0} with {0,0}-{5,0} behind. Nothing meets (10, 0), so the head
        // turns to (10,0),(5,0). The second piece ends at (5,0) and is appended backwards as
        // (0,0), giving (10,0),(5,0),(0,0). The next search finds nothing, and since the head has
        // already turned, it stops.
        for (;;) {
            // The pieces behind h shrink as they are taken, so this is checked on every step, not
            // only when the head is chosen.
            if (d.size() - h < 2) break;
            // Two closed pieces in a row stop the head before any search or turn. That is why a
            // closed head followed by a closed piece takes nothing, not even a later piece that
            // starts at its end.
            if (closed(d[h]) && closed(d[h + 1])) break;
            const double ex = d[h][d[h].size() - 2], ey = d[h][d[h].size() - 1];
            // Index 0 can never be a loose piece here because i starts above h, so 0 means no
            // match. Both scans keep the last match in list order, not the first.
            std::size_t starts = 0, ends = 0;
            for (std::size_t i = h + 1; i < d.size(); ++i) {
                if (d[i][2] == ex && d[i][3] == ey) starts = i;
                if (d[i][d[i].size() - 2] == ex && d[i][d[i].size() - 1] == ey) ends = i;
            }
            // A piece starting at the head's end is preferred over one ending there, whichever
            // lies earlier in the list.
            if (starts) {
                // Skipping four values drops the taken piece's tags and its first point, which
                // equals the head's end, so that point is not doubled.
                d[h].insert(d[h].end(), d[starts].begin() + 4, d[starts].end());
                // Erasing at once keeps the loose pieces in their old order. The continue then
                // searches again from the head's new end.
                d.erase(d.begin() + static_cast<std::ptrdiff_t>(starts));
                took = true;
                continue;
            }
            if (ends) {
                // A copy taken before the erase below shifts the pieces behind it.
                const ImportPiece q = d[ends];
                // The taken piece is walked backwards from its last point but one, since its last
                // point equals the head's end. For q = {0, 1, 2, 0, 1, 0} only (2, 0) is appended,
                // and the size_t loop stops when k drops from 2 to 0.
                for (std::size_t k = q.size() - 4; k >= 2; k -= 2) {
                    d[h].push_back(q[k]);
                    d[h].push_back(q[k + 1]);
                }
                d.erase(d.begin() + static_cast<std::ptrdiff_t>(ends));
                took = true;
                continue;
            }
            // Reaching here a second time means nothing fits at either end of the head any more.
            if (reversed) {
                // A later head that took nothing keeps its direction and tags.
                if (h > 0 && !took) d[h] = beforeTurn;
                break;
            }
            // The head turns once so that it can grow from its former start. The unturned form is
            // saved so that a later head which took nothing can get it back.
            beforeTurn = d[h];
            // The turned piece gets the tags 0 and 1, whatever the head carried. The first head
            // keeps this turned form even when it took nothing.
            ImportPiece r{0, 1};
            // Copies every point in reverse, from the last (at size-2) down to the first (at index
            // 2).
            for (std::size_t k = d[h].size() - 2; k >= 2; k -= 2) {
                r.push_back(d[h][k]);
                r.push_back(d[h][k + 1]);
            }
            d[h] = r;
            reversed = true;
        }
    }
}

// Consecutive joining into a separate result list.
void reference_join_consecutive(std::vector<ImportPiece>& d) {
    // Zero or one piece is left as it is.
    if (d.size() <= 1) return;
    std::vector<ImportPiece> result;
    ImportPiece run;
    bool joining = false;
    for (std::size_t i = 0; i + 1 < d.size(); ++i) {
        const ImportPiece& a = d[i];
        const ImportPiece& b = d[i + 1];
        // Two neighbours join when both have a point, their tags are equal and the first's last
        // point equals the second's first by ==. So 0 and -0 meet, but a 0.001 gap does not.
        // Testing the original a instead of the run is enough, because a run always ends at the
        // last point of the piece last added.
        const bool joined = a.size() >= 4 && b.size() >= 4 && a[1] == b[1] && a[0] == b[0] &&
                            a[a.size() - 2] == b[2] && a[a.size() - 1] == b[3];
        if (joined) {
            // A run starts as a copy of a, so a joined piece keeps the first piece's tags.
            if (!joining) run = a;
            joining = true;
            // b is appended without its tags and its first point, which repeats the run's end.
            run.insert(run.end(), b.begin() + 4, b.end());
        } else {
            // A break either closes the run, which already holds a, or passes a on unchanged.
            result.push_back(joining ? run : a);
            joining = false;
            // The loop never visits the last piece as an a, so when the last pair does not join,
            // that piece is pushed here.
            if (i + 2 == d.size()) result.push_back(b);
        }
    }
    // A run that reaches the last piece is still open when the loop ends. Example: four pieces
    // joining as 0-1 and 2-3 give run 0-1, pushed at the break between 1 and 2, then run 2-3,
    // pushed here.
    if (joining) result.push_back(run);
    d = result;
}

// The tests work on the global model::importPieces and model::drawing. SetUp empties both so that
// each test starts from nothing.
class Assemble : public ::testing::Test {
protected:
    void SetUp() override {
        model::importPieces = {};
        model::drawing.clear();
    }
};

TEST_F(Assemble, LinesInFileOrderBecomeOneClosedPiece) {
    // Three segments with equal tags, each beginning where the one before ends, fold into one
    // piece whose last point repeats its first.
    model::importPieces = pieces_of(std::vector<ImportPiece>{piece({{0, 0}, {10, 0}}), piece({{10, 0}, {10, 10}}),
                           piece({{10, 10}, {0, 0}})});
    model::join_consecutive_entities();
    ASSERT_EQ(model::importPieces.pieces.size(), 1u);
    EXPECT_EQ(flat(model::importPieces)[0], piece({{0, 0}, {10, 0}, {10, 10}, {0, 0}}));
}

TEST_F(Assemble, ConsecutiveJoiningKeepsPiecesThatDoNotFollowOn) {
    struct Case {
        const char* what;
        std::vector<ImportPiece> in, out;
    };
    // In "nothing follows on", the second piece ends at (10, 0), but the first piece ends at (10,
    // 10) and the third starts at (0, 0), so no neighbours meet. In "run in the middle", the
    // single point (5, 5) is not the start of (0,0)-(1,0).
    const std::vector<Case> cases = {
        {"nothing follows on",
         {piece({{10, 0}, {10, 10}}), piece({{0, 0}, {10, 0}}), piece({{0, 0}, {10, 10}})},
         {piece({{10, 0}, {10, 10}}), piece({{0, 0}, {10, 0}}), piece({{0, 0}, {10, 10}})}},
        {"run in the middle",
         {piece({{5, 5}}), piece({{0, 0}, {1, 0}}), piece({{1, 0}, {2, 0}}), piece({{9, 9}, {8, 8}})},
         {piece({{5, 5}}), piece({{0, 0}, {1, 0}, {2, 0}}), piece({{9, 9}, {8, 8}})}},
        {"two runs",
         {piece({{0, 0}, {1, 0}}), piece({{1, 0}, {2, 0}}), piece({{7, 7}, {8, 8}}),
          piece({{8, 8}, {9, 9}})},
         {piece({{0, 0}, {1, 0}, {2, 0}}), piece({{7, 7}, {8, 8}, {9, 9}})}},
        {"tags must match", {piece({{0, 0}, {1, 0}}), piece({{1, 0}, {2, 0}}, 0, 2)},
         {piece({{0, 0}, {1, 0}}), piece({{1, 0}, {2, 0}}, 0, 2)}},
        {"joined piece keeps the first piece's tags",
         {piece({{0, 0}, {1, 0}}, 3, 4), piece({{1, 0}, {2, 0}}, 3, 4)},
         {piece({{0, 0}, {1, 0}, {2, 0}}, 3, 4)}},
        {"0.001 apart is apart", {piece({{0, 0}, {1, 0}}), piece({{1.001, 0}, {2, 0}})},
         {piece({{0, 0}, {1, 0}}), piece({{1.001, 0}, {2, 0}})}},
        {"0 and -0 meet", {piece({{0, 0}, {-0.0, 1}}), piece({{0.0, 1}, {2, 2}})},
         {piece({{0, 0}, {-0.0, 1}, {2, 2}})}},
        {"one piece", {piece({{0, 0}, {1, 1}})}, {piece({{0, 0}, {1, 1}})}},
    };
    // All cases run in one test, so each case assigns importPieces afresh instead of relying on
    // SetUp.
    for (const Case& c : cases) {
        model::importPieces = pieces_of(c.in);
        model::join_consecutive_entities();
        EXPECT_EQ(flat(model::importPieces), c.out) << c.what;
    }
}

TEST_F(Assemble, ConsecutiveJoiningInPlaceMatchesTheSeparateList) {
    // A fixed seed makes every round repeatable.
    std::mt19937 rng(555);
    // Points lie only at x = 0, 1 or 2 with y = 0, so neighbours often meet. About one piece in
    // six gets the second tag 2, which breaks a run.
    std::uniform_int_distribution<int> c(0, 2), len(1, 3), tag(0, 5);
    for (int round = 0; round < 200; ++round) {
        std::vector<ImportPiece> pieces;
        // Rounds use 1 to 30 pieces.
        const int n = 1 + round % 30;
        for (int i = 0; i < n; ++i) {
            std::vector<P> pts;
            const int k = len(rng);
            for (int j = 0; j < k; ++j) pts.push_back({c(rng) * 1.0, 0});
            pieces.push_back(piece(pts, 0, tag(rng) == 0 ? 2 : 1));
        }
        std::vector<ImportPiece> ref = pieces;
        reference_join_consecutive(ref);
        model::importPieces = pieces_of(pieces);
        model::join_consecutive_entities();
        ASSERT_EQ(flat(model::importPieces), ref) << "round " << round;
    }
}

TEST_F(Assemble, JoiningAtTheEnds) {
    struct Case {
        const char* what;
        std::vector<ImportPiece> in, out;
    };
    // Trace of "of several starting there the last wins": the head ends at (1, 0), where both
    // later pieces start. The last one is taken, adding (3, 0). Nothing meets (3, 0), so the head
    // turns to (3,0),(1,0),(0,0). Nothing meets (0, 0) either, and only (1,0)-(2,0) remains behind
    // the head, so it never becomes a head.
    const std::vector<Case> cases = {
        {"reversed piece, then a following one",
         {piece({{10, 0}, {10, 10}}), piece({{0, 0}, {10, 0}}), piece({{0, 0}, {10, 10}})},
         {piece({{10, 0}, {10, 10}, {0, 0}, {10, 0}})}},
        {"grows from its other end after one reversal",
         {piece({{5, 0}, {10, 0}}), piece({{0, 0}, {5, 0}})},
         {piece({{10, 0}, {5, 0}, {0, 0}})}},
        {"of several starting there the last wins",
         {piece({{0, 0}, {1, 0}}), piece({{1, 0}, {2, 0}}), piece({{1, 0}, {3, 0}})},
         {piece({{3, 0}, {1, 0}, {0, 0}}), piece({{1, 0}, {2, 0}})}},
        {"a piece starting there beats a later one ending there",
         {piece({{0, 0}, {1, 0}}), piece({{1, 0}, {5, 5}}), piece({{2, 0}, {1, 0}})},
         {piece({{5, 5}, {1, 0}, {0, 0}}), piece({{2, 0}, {1, 0}})}},
        {"two closed pieces at the head: the first takes nothing, not even a piece at its end",
         {piece({{0, 0}, {1, 0}, {0, 0}}), piece({{5, 5}, {6, 5}, {5, 5}}),
          piece({{0, 0}, {9, 9}})},
         {piece({{0, 0}, {1, 0}, {0, 0}}), piece({{5, 5}, {6, 5}, {5, 5}}),
          piece({{0, 0}, {9, 9}})}},
        {"closed pieces only, some starting where another does: none takes another",
         {piece({{0, 0}, {1, 0}, {0, 0}}), piece({{1, 0}, {2, 0}, {1, 0}}), piece({{0, 0}, {0, 1}, {0, 0}})},
         {piece({{0, 0}, {1, 0}, {0, 0}}), piece({{1, 0}, {2, 0}, {1, 0}}), piece({{0, 0}, {0, 1}, {0, 0}})}},
        {"rounded ends meet, 0.001 apart do not",
         {piece({{0, 0}, {1.25, 0}}), piece({{3, 3}, {1.25, 0}}), piece({{3.001, 3}, {7, 7}})},
         {piece({{3, 3}, {1.25, 0}, {0, 0}}), piece({{3.001, 3}, {7, 7}})}},
        {"pieces that fit nowhere keep their order",
         {piece({{0, 0}, {1, 0}}), piece({{50, 50}, {51, 50}}), piece({{1, 0}, {2, 0}}),
          piece({{40, 40}, {41, 40}})},
         {piece({{2, 0}, {1, 0}, {0, 0}}), piece({{50, 50}, {51, 50}}),
          piece({{40, 40}, {41, 40}})}},
        {"every chain grows, not only the first: two squares whose sides alternate",
         {piece({{0, 0}, {50, 0}}), piece({{100, 0}, {150, 0}}), piece({{50, 0}, {50, 50}}),
          piece({{150, 0}, {150, 50}}), piece({{50, 50}, {0, 50}}), piece({{150, 50}, {100, 50}}),
          piece({{0, 50}, {0, 0}}), piece({{100, 50}, {100, 0}})},
         {piece({{0, 0}, {0, 50}, {50, 50}, {50, 0}, {0, 0}}),
          // The last chain stops once no piece is loose, before any turn.
          piece({{100, 0}, {150, 0}, {150, 50}, {100, 50}, {100, 0}})}},
        {"a later chain turns to grow from its start",
         {piece({{0, 0}, {1, 0}}), piece({{10, 0}, {11, 0}}), piece({{9, 0}, {10, 0}})},
         {piece({{1, 0}, {0, 0}}), piece({{11, 0}, {10, 0}, {9, 0}})}},
        {"a later piece that takes nothing keeps its direction and tags",
         {piece({{0, 0}, {1, 0}}), piece({{5, 5}, {6, 6}}, 3, 4), piece({{20, 20}, {21, 21}})},
         {piece({{1, 0}, {0, 0}}), piece({{5, 5}, {6, 6}}, 3, 4), piece({{20, 20}, {21, 21}})}},
    };
    // Each case is checked against both join_pieces_at_ends and the reference, so the expected
    // lists pin down the reference's tie-breaks as well.
    for (const Case& c : cases) {
        model::importPieces = pieces_of(c.in);
        model::join_pieces_at_ends();
        EXPECT_EQ(flat(model::importPieces), c.out) << c.what;
        std::vector<ImportPiece> ref = c.in;
        reference_join_at_ends(ref);
        EXPECT_EQ(ref, c.out) << c.what << " (reference)";
    }
}

TEST_F(Assemble, IndexedJoiningMatchesThePlainSearchOnShuffledInput) {
    std::mt19937 rng(1234);
    for (int round = 0; round < 200; ++round) {
        // Segments on a small grid, so that many pieces share end points and
        // the tie-breaks matter; some run backwards, some have several points.
        const int grid = 2 + round % 6;
        std::uniform_int_distribution<int> c(0, grid);
        std::uniform_int_distribution<int> len(1, 3);
        std::vector<ImportPiece> pieces;
        // Every twentieth round uses 300 pieces; the others use 2 to 41.
        const int n = round % 20 == 19 ? 300 : 2 + round % 40;
        for (int i = 0; i < n; ++i) {
            std::vector<P> pts;
            // Each piece gets 2 to 4 points.
            const int k = len(rng) + 1;
            for (int j = 0; j < k; ++j) pts.push_back({c(rng) * 1.5, c(rng) * 0.25});
            pieces.push_back(piece(pts));
        }
        // The shuffle makes the file order unrelated to how the pieces connect.
        std::shuffle(pieces.begin(), pieces.end(), rng);

        std::vector<ImportPiece> ref = pieces;
        reference_join_at_ends(ref);
        model::importPieces = pieces_of(pieces);
        model::join_pieces_at_ends();
        ASSERT_EQ(flat(model::importPieces), ref) << "round " << round;
    }
}

TEST_F(Assemble, SingleClosedChainStartsAtItsLeftmostPointAtTheOrigin) {
    // (2, 0) is the leftmost point, so the closed chain is rotated to start there, keeping its
    // closing repeat. It is then moved by (-2, 0) so that its smallest x and y are 0.
    model::importPieces = pieces_of(std::vector<ImportPiece>{piece({{5, 5}, {15, 5}, {15, 0}, {2, 0}, {5, 5}})});
    model::normalize_single_chain();
    ASSERT_EQ(model::importPieces.pieces.size(), 1u);
    EXPECT_EQ(flat(model::importPieces)[0], piece({{0, 0}, {3, 5}, {13, 5}, {13, 0}, {0, 0}}));
    EXPECT_EQ(model::zoomBox, (std::array<double, 4>{13, 0, 5, 0}));
    // Object and bounds sizes are the moved chain's extents, 13 by 5.
    EXPECT_EQ(model::objectWidth, 13);
    EXPECT_EQ(model::objectHeight, 5);
    EXPECT_EQ(model::boundsWidth, 13);
    EXPECT_EQ(model::boundsHeight, 5);
    EXPECT_EQ(model::boundsMinX, 0);
    EXPECT_EQ(model::boundsMinY, 0);
}

TEST_F(Assemble, SingleChainCases) {
    struct Case {
        const char* what;
        ImportPiece in, out;
    };
    // Each chain is moved so that its smallest x and y become 0, and the result carries the tags 0
    // and 1 whatever the input had. In the tie case, (1, 9) and (1, 2) share x = 1. The first of
    // them, (1, 9), becomes the start, and the shift by (-1, -2) gives (0, 7), (0, 0), (3, 2), (0,
    // 7).
    const std::vector<Case> cases = {
        {"open chain only moves", piece({{5, 5}, {15, 5}, {2, 0}}, 7, 8),
         piece({{3, 5}, {13, 5}, {0, 0}})},
        {"leftmost tie: the first wins", piece({{4, 4}, {1, 9}, {1, 2}, {4, 4}}),
         piece({{0, 7}, {0, 0}, {3, 2}, {0, 7}})},
        {"first point among the leftmost stays first", piece({{1, 1}, {5, 1}, {1, 3}, {1, 1}}),
         piece({{0, 0}, {4, 0}, {0, 2}, {0, 0}})},
        {"far beyond any fixed start value",
         piece({{30000, 5}, {40000, 5}, {25000, 0}, {30000, 5}}),
         piece({{0, 0}, {5000, 5}, {15000, 5}, {0, 0}})},
    };
    for (const Case& c : cases) {
        model::importPieces = pieces_of(std::vector<ImportPiece>{c.in});
        model::normalize_single_chain();
        ASSERT_EQ(model::importPieces.pieces.size(), 1u);
        EXPECT_EQ(flat(model::importPieces)[0], c.out) << c.what;
    }
}

// Wraps the support builder so that tests can write entity(number, points).
model::Entity entity(int no, const std::vector<P>& pts) { return testsupport::entity(no, pts); }

TEST_F(Assemble, PiecesBecomeNumberedEntities) {
    model::importPieces = pieces_of(std::vector<ImportPiece>{piece({{1, 2}, {3, 4}}), piece({{5, 6}})});
    // Every piece is consumed. Each becomes an entity numbered from 1, with its points numbered
    // from 1 and all flags 0. A single-point piece still becomes an entity.
    model::convert_pieces_to_entities();
    EXPECT_TRUE(model::importPieces.pieces.empty());
    ASSERT_EQ(model::drawing.size(), 2u);
    ASSERT_EQ(model::drawing[0].size(), 2u);
    const model::PointRow& r = model::drawing[0][1];
    EXPECT_EQ(r.entity_no, 1);
    EXPECT_EQ(r.point_no, 2);
    EXPECT_EQ(r.x, 3);
    EXPECT_EQ(r.y, 4);
    EXPECT_EQ(r.closed_flag, 0);
    EXPECT_EQ(r.direction_div10, 0);
    EXPECT_EQ(r.selected, 0);
    EXPECT_EQ(model::drawing[1][0].entity_no, 2);
}

TEST_F(Assemble, NormalizeEntitiesSortsAndTurnsClosedOnes) {
    model::drawing = {
        entity(1, {{30, 0}, {40, 0}, {40, 10}, {30, 10}, {30, 0}}),
        entity(2, {{20, 10}, {20, 0}, {10, 0}, {10, 10}, {20, 10}}),  // closed, leftmost point 3
        entity(3, {{20, 5}, {5, 5}}),                                  // open: keeps its start
        entity(4, {{20, 7}, {21, 7}}),                                 // ties with entity 3
    };
    // Only entity 2 carries the closed flag, on its first row. The (10, 0) row is marked so that
    // its movement can be followed.
    model::drawing[1][0].closed_flag = 1;
    model::drawing[1][2].selected = 1;
    // Entity 2 turns to start at (10, 0) and moves to the front with first x 10. Entities 3 and 4
    // both start at x 20 and keep their order by number. Entity 1 already starts at its leftmost x
    // 30 and goes last.
    model::normalize_entities();
    ASSERT_EQ(model::drawing.size(), 4u);
    auto xy = [](const model::Entity& e) {
        std::vector<std::pair<double, double>> v;
        for (const auto& r : e) v.push_back({r.x, r.y});
        return v;
    };
    using V = std::vector<std::pair<double, double>>;
    EXPECT_EQ(xy(model::drawing[0]), (V{{10, 0}, {10, 10}, {20, 10}, {20, 0}, {10, 0}}));
    EXPECT_EQ(xy(model::drawing[1]), (V{{20, 5}, {5, 5}}));
    EXPECT_EQ(xy(model::drawing[2]), (V{{20, 7}, {21, 7}}));
    EXPECT_EQ(xy(model::drawing[3]), (V{{30, 0}, {40, 0}, {40, 10}, {30, 10}, {30, 0}}));
    // Rows keep their fields: the flag stays on the row that carried it, the
    // mark travels with its point (now first and last).
    EXPECT_EQ(model::drawing[0][2].closed_flag, 1);
    EXPECT_EQ(model::drawing[0][0].closed_flag, 0);
    EXPECT_EQ(model::drawing[0][0].selected, 1);
    EXPECT_EQ(model::drawing[0][4].selected, 1);
    // Whatever moved, entities are renumbered 1..n in their new order, and the points within each
    // are renumbered 1..m.
    for (std::size_t i = 0; i < model::drawing.size(); ++i)
        for (std::size_t j = 0; j < model::drawing[i].size(); ++j) {
            EXPECT_EQ(model::drawing[i][j].entity_no, static_cast<int>(i + 1));
            EXPECT_EQ(model::drawing[i][j].point_no, static_cast<int>(j + 1));
        }
}

// A closed piece is cut from its leftmost point, so that point places it in
// the cutting order, not the point it was drawn from; an open piece keeps
// its start and is placed by it. Each piece has its own number of points, so
// the order shows in the sizes. Both the drawing's ordering and the import's
// placing of pieces decide it so.
TEST_F(Assemble, AClosedPieceTakesItsPlaceInTheOrderFromItsLeftmostPoint) {
    struct Case {
        const char* what;
        std::vector<std::vector<P>> pieces;
        std::vector<std::size_t> sizes;  // of the entities in cutting order
    };
    // Expected sizes: in the first case, the closed piece's leftmost x of 20 beats the open start
    // at 50. In the second, 10 beats 30. In the third, the open piece at 30 goes first, because
    // the other open piece is placed by its start at 50 and not by its point at 5.
    const std::vector<Case> cases = {
        {"closed, drawn from right of the open one's start, reaching left of it",
         {{{50, 0}, {60, 0}}, {{100, 10}, {100, 40}, {20, 40}, {20, 10}, {100, 10}}},
         {5, 2}},
        {"two closed: drawn further right but reaching further left comes first",
         {{{30, 0}, {40, 0}, {40, 10}, {30, 10}, {30, 0}},
          {{60, 5}, {60, 20}, {35, 20}, {10, 20}, {10, 5}, {60, 5}}},
         {6, 5}},
        {"open, reaching left of another's start, stays behind it",
         {{{50, 0}, {5, 0}}, {{30, 3}, {31, 3}, {32, 3}}},
         {3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model::drawing.clear();
        std::vector<ImportPiece> pieces;
        // Each shape is given both as an entity and as an import piece, so both paths see the same
        // input.
        for (std::size_t i = 0; i < c.pieces.size(); ++i) {
            model::drawing.push_back(entity(static_cast<int>(i + 1), c.pieces[i]));
            pieces.push_back(piece(c.pieces[i]));
        }
        auto sizes = [] {
            std::vector<std::size_t> v;
            for (const model::Entity& e : model::drawing) v.push_back(e.size());
            return v;
        };
        model::normalize_entities();
        EXPECT_EQ(sizes(), c.sizes) << "ordering the drawing";
        model::drawing.clear();
        model::importPieces = pieces_of(pieces);
        // place_pieces_as_entities also moves the pieces, but only their order is checked here,
        // through the sizes.
        model::place_pieces_as_entities(0);
        EXPECT_EQ(sizes(), c.sizes) << "placing imported pieces";
    }
}

TEST_F(Assemble, NormalizeEntitiesTakesOnlyLeftmostPointsBelow10000) {
    struct Case {
        const char* what;
        std::vector<P> in, out;
    };
    // A closed entity turns only to a leftmost point whose x is below 10000. When no point
    // qualifies, the entity keeps its start, as in the first two cases, where every x is 10000 or
    // more.
    const std::vector<Case> cases = {
        {"wholly beyond 10000 keeps its start",
         {{12000, 0}, {11000, 5}, {12000, 5}, {12000, 0}},
         {{12000, 0}, {11000, 5}, {12000, 5}, {12000, 0}}},
        {"a point at exactly 10000 is not taken",
         {{10500, 0}, {10000, 5}, {10500, 5}, {10500, 0}},
         {{10500, 0}, {10000, 5}, {10500, 5}, {10500, 0}}},
        {"just below 10000 is taken",
         {{12000, 0}, {9999.5, 5}, {12000, 5}, {12000, 0}},
         {{9999.5, 5}, {12000, 5}, {12000, 0}, {9999.5, 5}}},
    };
    for (const Case& c : cases) {
        model::drawing = {entity(1, c.in)};
        model::normalize_entities();
        ASSERT_EQ(model::drawing[0].size(), c.out.size()) << c.what;
        for (std::size_t j = 0; j < c.out.size(); ++j) {
            EXPECT_EQ(model::drawing[0][j].x, c.out[j].x) << c.what << " point " << j + 1;
            EXPECT_EQ(model::drawing[0][j].y, c.out[j].y) << c.what << " point " << j + 1;
            EXPECT_EQ(model::drawing[0][j].point_no, static_cast<int>(j + 1)) << c.what;
        }
    }
}

TEST_F(Assemble, NormalizeEntitiesOrdersManyEntitiesStably) {
    // Many entities with few distinct first x: sorted by x, ties in their
    // previous order, every entity carried whole to its new place.
    std::mt19937 rng(77);
    // First x values from 0 to 9 across 500 entities force many ties. y records each entity's
    // original number, and the second point at x 50 keeps the first point the leftmost.
    std::uniform_int_distribution<int> xs(0, 9);
    model::drawing.clear();
    for (int i = 1; i <= 500; ++i)
        model::drawing.push_back(entity(i, {{xs(rng) * 1.0, i * 1.0}, {50, i * 1.0}}));
    model::normalize_entities();
    ASSERT_EQ(model::drawing.size(), 500u);
    for (std::size_t i = 0; i < model::drawing.size(); ++i) {
        const model::Entity& e = model::drawing[i];
        ASSERT_EQ(e.size(), 2u);
        EXPECT_EQ(e[0].entity_no, static_cast<int>(i + 1));
        EXPECT_EQ(e[1].y, e[0].y);  // the rows of one entity stay together
        if (i > 0) {
            const model::PointRow& prev = model::drawing[i - 1][0];
            ASSERT_LE(prev.x, e[0].x);
            // Among equal x values, a rising y shows that the earlier order survived.
            if (prev.x == e[0].x) {
                EXPECT_LT(prev.y, e[0].y);  // y holds the old position
            }
        }
    }
}

TEST_F(Assemble, NormalizeEntitiesCarriesEntitiesOfAnySizeToPlacesOfAnyOtherSize) {
    // Long entities move to places that held short ones and back, an empty
    // entity goes last; every entity arrives whole, and none keeps memory
    // far larger than its rows.
    auto run = [](double x0, int n, double y) {
        std::vector<P> v;
        for (int k = 0; k < n; ++k) v.push_back({x0 + k, y});
        return v;
    };
    // First x values of 50, 40, 30, 20 and 10 sort entities 6, 5, 4, 2 and 1 in that order, and
    // the empty entity 3 goes last.
    model::drawing = {
        entity(1, run(50, 2, 1)),    // goes last but one
        entity(2, run(40, 300, 2)),
        entity(3, {}),
        entity(4, run(30, 1, 4)),
        entity(5, run(20, 2, 5)),
        entity(6, run(10, 120, 6)),
    };
    model::normalize_entities();
    const std::vector<std::pair<double, std::size_t>> want = {
        {6, 120}, {5, 2}, {4, 1}, {2, 300}, {1, 2}, {0, 0}};  // old entity's y, size
    ASSERT_EQ(model::drawing.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        const model::Entity& e = model::drawing[i];
        ASSERT_EQ(e.size(), want[i].second) << "place " << i + 1;
        // The capacity must be at most 2*size+4, for example 8 for a two-row entity. So a short
        // entity put where a 300-row one was does not keep that buffer.
        EXPECT_LE(e.capacity(), 2 * e.size() + 4) << "place " << i + 1;
        for (std::size_t j = 0; j < e.size(); ++j) {
            EXPECT_EQ(e[j].y, want[i].first) << "place " << i + 1;
            EXPECT_EQ(e[j].x, e[0].x + static_cast<double>(j)) << "place " << i + 1;
            EXPECT_EQ(e[j].entity_no, static_cast<int>(i + 1));
            EXPECT_EQ(e[j].point_no, static_cast<int>(j + 1));
        }
    }
}

TEST_F(Assemble, OneOpenEntityIsLeftAsItIs) {
    // The leftmost point (1, 1) is not first, but the entity is open, so it neither turns nor
    // moves.
    model::drawing = {entity(1, {{5, 5}, {1, 1}, {9, 0}})};
    const model::Drawing before = model::drawing;
    model::normalize_entities();
    ASSERT_EQ(model::drawing.size(), 1u);
    for (std::size_t j = 0; j < 3; ++j) {
        EXPECT_EQ(model::drawing[0][j].x, before[0][j].x);
        EXPECT_EQ(model::drawing[0][j].point_no, before[0][j].point_no);
    }
}

TEST_F(Assemble, JoiningMatchesThePlainSearchWithSinglePointsAndUnnumberedCoordinates) {
    // Single-point pieces, points that differ only in the sign of 0 and
    // coordinates that are not numbers, over several sizes in a row so that
    // the work memory of one join is reused by the next.
    std::mt19937 rng(4321);
    const double nan = std::nan("");
    const std::vector<double> coords = {0.0, -0.0, 1.5, 3.0, nan};
    std::uniform_int_distribution<std::size_t> pick(0, coords.size() - 1);
    std::uniform_int_distribution<int> len(1, 4);
    for (int round = 0; round < 120; ++round) {
        // Every third round joins 400 pieces, and the sizes change from round to round so the
        // join's work memory meets both larger and smaller inputs.
        const int n = round % 3 == 0 ? 400 : 2 + round % 25;
        std::vector<ImportPiece> pieces;
        for (int i = 0; i < n; ++i) {
            std::vector<P> pts;
            const int k = len(rng);
            // y is drawn through pick % 4, so y is never NaN, and 0.0 comes up twice as often as
            // the other values. x can be NaN, and a point with NaN meets no point, not even
            // itself.
            for (int j = 0; j < k; ++j) pts.push_back({coords[pick(rng)], coords[pick(rng) % 4]});
            pieces.push_back(piece(pts));
        }
        std::vector<ImportPiece> ref = pieces;
        reference_join_at_ends(ref);
        model::importPieces = pieces_of(pieces);
        model::join_pieces_at_ends();
        const std::vector<ImportPiece> got = flat(model::importPieces);
        ASSERT_EQ(got.size(), ref.size()) << "round " << round;
        for (std::size_t i = 0; i < ref.size(); ++i) {
            // NaN != NaN, so the pieces are compared by their bits.
            ASSERT_EQ(got[i].size(), ref[i].size()) << "round " << round << " piece " << i;
            for (std::size_t k = 0; k < ref[i].size(); ++k)
                ASSERT_EQ(std::bit_cast<uint64_t>(got[i][k]), std::bit_cast<uint64_t>(ref[i][k]))
                    << "round " << round << " piece " << i << " value " << k;
        }
    }
}

TEST_F(Assemble, PiecesWithoutPointsAreNeitherJoinedNorLost) {
    model::importPieces = pieces_of(std::vector<ImportPiece>{piece({{0, 0}, {1, 0}}), ImportPiece{0, 1}, piece({{1, 0}, {2, 0}}),
                           ImportPiece{0, 1}});
    // The two pieces with points join and turn as in the reference. The empty pieces match nothing
    // and stay behind the head, in their order.
    model::join_pieces_at_ends();
    EXPECT_EQ(flat(model::importPieces),
              (std::vector<ImportPiece>{piece({{2, 0}, {1, 0}, {0, 0}}), ImportPiece{0, 1}, ImportPiece{0, 1}}));
    // A first piece without points only has its tags set by the turn.
    model::importPieces = pieces_of(std::vector<ImportPiece>{ImportPiece{3, 4}, piece({{1, 0}, {2, 0}})});
    model::join_pieces_at_ends();
    EXPECT_EQ(flat(model::importPieces), (std::vector<ImportPiece>{ImportPiece{0, 1}, piece({{1, 0}, {2, 0}})}));
}

TEST_F(Assemble, NormalizeEntitiesOrdersAsTheStableSortByXThenNumber) {
    // Numbers out of order (as a caller may leave them), equal X, -0 and 0,
    // X that is not a number, infinite X and empty entities: the order is
    // that of a stable sort by (X, number), NaN and empty taken as +infinity
    // and an empty entity's number as 0.
    std::mt19937 rng(99);
    const std::vector<double> xs = {3.0, -0.0, 0.0, 2.5, -1.0, std::nan(""), INFINITY, -INFINITY, 20000.0};
    // The range includes xs.size() itself, which the loop turns into an empty entity, about one
    // draw in ten.
    std::uniform_int_distribution<std::size_t> pick(0, xs.size());
    // Numbers from -3 to 6 repeat, and some are negative, so ties in x often fall back on equal or
    // negative numbers.
    std::uniform_int_distribution<int> number(-3, 6);
    for (int round = 0; round < 60; ++round) {
        // Every tenth round sorts 3000 entities.
        const int n = round % 10 == 9 ? 3000 : 1 + round % 30;
        model::Drawing d;
        for (int i = 0; i < n; ++i) {
            const std::size_t k = pick(rng);
            if (k == xs.size()) {
                d.push_back({});
                continue;
            }
            // The second point at x 50 on the same y keeps each entity open, so only ordering is
            // exercised. y records the entity's original position.
            model::Entity e = entity(number(rng), {{xs[k], double(i)}, {50, double(i)}});
            d.push_back(e);
        }
        std::vector<std::size_t> order(d.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        auto x_of = [&](std::size_t i) {
            // -0 and 0 compare equal here, so those entities fall back on their numbers. -INFINITY
            // sorts first.
            return d[i].empty() || std::isnan(d[i][0].x) ? INFINITY : d[i][0].x;
        };
        auto no_of = [&](std::size_t i) { return d[i].empty() ? 0 : d[i][0].entity_no; };
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            if (x_of(a) != x_of(b)) return x_of(a) < x_of(b);
            return no_of(a) < no_of(b);
        });
        model::drawing = d;
        model::normalize_entities();
        ASSERT_EQ(model::drawing.size(), d.size());
        for (std::size_t k = 0; k < order.size(); ++k) {
            const model::Entity& got = model::drawing[k];
            const model::Entity& want = d[order[k]];
            ASSERT_EQ(got.size(), want.size()) << "round " << round << " position " << k;
            if (!want.empty()) {
                // The matching y shows that the right entity landed at this position, and its
                // first row is renumbered to the position.
                EXPECT_EQ(got[0].y, want[0].y) << "round " << round << " position " << k;
                EXPECT_EQ(got[0].entity_no, static_cast<int>(k + 1));
            }
        }
    }
}

TEST_F(Assemble, PlacingPiecesMovesThemToTheBlockStartDropsRepeatsTurnsAndOrders) {
    // The smallest X is 1 and the smallest Y 0, so with the block start at 50
    // every point moves by (54, 5). The two first points of the last piece
    // differ by one unit in the last place of 1, far below one of 55: they
    // become one point only once moved.
    const double justAbove1 = std::nextafter(1.0, 2.0);
    model::importPieces = pieces_of(std::vector<ImportPiece>{
        piece({{30, 10}, {30, 10}, {40, 10}}),                    // open, a repeat
        piece({{25, 0}, {25, 5}, {20, 5}, {20, 0}, {25, 0}}),     // closed, leftmost at its third
        piece({{90, 3}}),
        ImportPiece{0, 1},                                        // no points
        piece({{1, 7}, {justAbove1, 7}, {2, 7}}),
    });
    // reach is the largest moved x and y: 144 from (90, 3), and 15 from the points at y 10.
    const model::XY reach = model::place_pieces_as_entities(50);
    EXPECT_TRUE(model::importPieces.pieces.empty());
    EXPECT_EQ(model::boundsMinX, 1);
    EXPECT_EQ(model::boundsMinY, 0);
    EXPECT_EQ(reach.x, 144);
    EXPECT_EQ(reach.y, 15);
    using V = std::vector<std::pair<double, double>>;
    // Sorted by first x after moving: the last piece (55) comes first. Next is the closed piece,
    // turned to its leftmost point (20, 5), now (74, 10). Then comes the open piece with its
    // repeated point dropped, then the single point, and the empty piece goes last.
    const std::vector<V> want = {
        {{55, 12}, {56, 12}},
        {{74, 10}, {74, 5}, {79, 5}, {79, 10}, {74, 10}},
        {{84, 15}, {94, 15}},
        {{144, 8}},
        {},
    };
    ASSERT_EQ(model::drawing.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        const model::Entity& e = model::drawing[i];
        V got;
        for (const model::PointRow& r : e) got.push_back({r.x, r.y});
        EXPECT_EQ(got, want[i]) << "entity " << i + 1;
        for (std::size_t j = 0; j < e.size(); ++j) {
            EXPECT_EQ(e[j].entity_no, static_cast<int>(i + 1));
            EXPECT_EQ(e[j].point_no, static_cast<int>(j + 1));
            EXPECT_EQ(e[j].direction_div10, 0);
            EXPECT_EQ(e[j].closed_flag, 0);
            EXPECT_EQ(e[j].selected, 0);
        }
    }
}

TEST_F(Assemble, PlacingPiecesTellsACoordinateThatIsNotANumber) {
    // The NaN is only in x, so the smallest y is still 0 and y moves by 5 as before.
    model::importPieces = pieces_of(std::vector<ImportPiece>{
        piece({{0, 0}, {3, 4}}), piece({{std::nan(""), 1}, {2, 2}})});
    const model::XY reach = model::place_pieces_as_entities(0);
    EXPECT_TRUE(std::isnan(reach.x));
    EXPECT_EQ(reach.y, 9);  // 4 moved up by 5
    model::importPieces = {};
    // With no pieces, reach is (0, 0) and the drawing stays empty.
    const model::XY none = model::place_pieces_as_entities(0);
    EXPECT_EQ(none.x, 0);
    EXPECT_EQ(none.y, 0);
    EXPECT_TRUE(model::drawing.empty());
}

}  // namespace
