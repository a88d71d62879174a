// Path preparation: repeated points and the travel direction into every point.
#include "support/program_fixture.h"
#include "model/drawing.h"
#include "path/buffer.h"
#include "path/prepare.h"
#include "platform/platform.h"
#include "settings/settings_state.h"

#include "support/drawing_builders.h"
#include "platform/test_api.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using model::Entity;
using model::PointRow;

// Test-side point; set_drawing turns lists of these into entities of the global drawing.
struct P {
    double x, y;
};

model::Entity make_entity(int no, const std::vector<P>& pts) { return testsupport::entity(no, pts); }

// Rebuilds the global drawing from scratch, numbering entities 1, 2, 3 in the order given. An
// empty list leaves the drawing empty.
void set_drawing(const std::vector<std::vector<P>>& entities) {
    model::drawing.clear();
    int no = 0;
    for (const auto& pts : entities) model::drawing.push_back(make_entity(++no, pts));
}

// Directions in degrees, entity by entity.
std::vector<std::vector<double>> directions() {
    // Reads back what prepare_path stored, times 10, so each value is in degrees. The result has
    // one inner vector per entity and one value per point that survived preparation.
    std::vector<std::vector<double>> out;
    for (const Entity& e : model::drawing) {
        out.emplace_back();
        for (const PointRow& r : e) out.back().push_back(r.direction_div10 * 10);
    }
    return out;
}

// Every test starts from a reset program, an empty drawing and machine type 1, so tests that
// change machineType do not affect later ones.
class PreparePath : public ::testing::Test {
protected:
    void SetUp() override {
        kelvortest::reset_program();
        model::drawing.clear();
        settings::machineType = 1;
    }
};

// Values are compared as stored, in tenths of a degree. The first point is measured from the start
// position (1, 1): (0, 0) lies down-left of it, so it gets -135, stored as -13.5. Each
// counterclockwise turn then adds 90, giving 0, 90, 180, 270 rather than wrapping back to -90.
TEST_F(PreparePath, CounterClockwiseSquareFromTheOrigin) {
    // Type 2 differs only in steps that this square does not reach.
    for (int type : {1, 2, 3, 4}) {
        settings::machineType = type;
        set_drawing({{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}});
        path::prepare_path();
        std::vector<double> stored;
        for (const PointRow& r : model::drawing[0]) stored.push_back(r.direction_div10);
        EXPECT_EQ(stored, (std::vector<double>{-13.5, 0, 9, 18, 27})) << "type " << type;
    }
}

// One scenario: a label for messages, the machine type, the entities' points, and the expected
// degrees in the same entity-by-point shape that directions() returns.
struct DirectionCase {
    const char* what;
    int type;
    std::vector<std::vector<P>> drawing;
    std::vector<std::vector<double>> degrees;
};

TEST_F(PreparePath, DirectionRulesPerMachineType) {
    // Degrees of a step with dy / dx = 2, about 63.43. From (0, 0) to (1, 2) type 1 expects about
    // -296.57, below -270. Type 2 adds 360 and is back at about 63.43.
    const double a63 = std::atan(2.0) * 180 / 3.141592653589793;
    const std::vector<DirectionCase> cases = {
        {"+X after 225 stays 360", 1, {{{1, 2}, {-9, -8}, {1, -8}}}, {{90, 225, 360}}},
        {"+X after 225 is 0 on type 2", 2, {{{1, 2}, {-9, -8}, {1, -8}}}, {{90, 225, 0}}},
        {"down after a step towards +X", 1, {{{1, 2}, {11, 12}, {11, 0}}}, {{90, 45, -90}}},
        {"down after a step towards -X", 1, {{{1, 2}, {-9, 12}, {-9, 0}}}, {{90, 135, 270}}},
        {"down-left with P <= 0", 1, {{{0, 0}, {-10, -10}}}, {{-135, -135}}},
        {"up-right after P <= -180", 1, {{{0, 0}, {-10, 10}, {0, 20}}}, {{-135, -225, -315}}},
        {"up-right after P <= -180, type 2", 2, {{{0, 0}, {-10, 10}, {0, 20}}},
         {{-135, -225, 45}}},
        {"down-right after P >= 180", 1, {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, -10}}},
         {{-135, 0, 90, 180, 270, 315}}},
        {"down-right after P >= 180, type 2", 2,
         {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, -10}}},
         {{-135, 0, 90, 180, 270, -45}}},
        {"below -270 stays on type 1", 1, {{{0, 0}, {1, 2}}}, {{-135, a63 - 360}}},
        {"below -270 raised on type 2", 2, {{{0, 0}, {1, 2}}}, {{-135, (a63 - 360) + 360}}},
        {"repeated last point of the entity before", 1, {{{0, 0}, {10, 0}}, {{10, 0}, {20, 0}}},
         {{-135, 0}, {-90, 0}}},
        {"first point at the start position (1, 1)", 1, {{{1, 1}}}, {{-90}}},
        {"up after P < -90", 1, {{{0, 0}, {-10, 10}, {-10, 20}}}, {{-135, -225, -270}}},
        // P exactly 0 (after a step towards +X): up-left is 180 - |a|, straight
        // back is 180, and |0 - 180| = 180 is no reason to subtract 360.
        {"up-left at P = 0", 1, {{{0, 0}, {10, 0}, {5, 5}}}, {{-135, 0, 135}}},
        {"straight back at P = 0", 1, {{{0, 0}, {10, 0}, {0, 0}}}, {{-135, 0, 180}}},
        // P exactly -90 (straight down): up again is 90, |-90 - 90| = 180.
        {"down then up, P = -90", 1, {{{0, 0}, {10, 0}, {10, -10}, {10, 0}}}, {{-135, 0, -90, 90}}},
        // Up then down: the step up was not towards +X, so down is 270,
        // |90 - 270| = 180.
        {"up then down after +X", 1, {{{0, 0}, {10, 0}, {10, 10}, {10, 0}}}, {{-135, 0, 90, 270}}},
        {"two steps up", 1, {{{0, 0}, {0, 10}, {0, 20}}}, {{-135, -270, -270}}},
        // -270 is not below -270: type 2 keeps it.
        {"two steps up, -270 stays on type 2", 2, {{{0, 0}, {0, 10}, {0, 20}}}, {{-135, -270, -270}}},
        // P exactly -180 (straight left after a negative direction), then up-right.
        {"up-right at P = -180", 1, {{{0, 0}, {-10, 0}, {-5, 5}}}, {{-135, -180, -315}}},
        {"up-right at P = -180, type 2", 2, {{{0, 0}, {-10, 0}, {-5, 5}}}, {{-135, -180, 45}}},
        // P exactly 180 (straight back from 0), then down-right: a + 360.
        {"down-right at P = 180", 1, {{{0, 0}, {10, 0}, {0, 0}, {5, -5}}}, {{-135, 0, 180, 315}}},
        {"down-right at P = 180, type 2", 2, {{{0, 0}, {10, 0}, {0, 0}, {5, -5}}},
         {{-135, 0, 180, -45}}},
    };
    // Each scenario runs on every type that shares its expected rule, so one table covers all four
    // types.
    for (const DirectionCase& c : cases) {
        // Types 3 and 4 follow the rule of type 1.
        const std::vector<int> types = c.type == 2 ? std::vector<int>{2} : std::vector<int>{1, 3, 4};
        for (int type : types) {
            settings::machineType = type;
            // The drawing is rebuilt for each type because prepare_path changes it in place: it
            // drops repeated points and writes directions.
            set_drawing(c.drawing);
            path::prepare_path();
            const auto got = directions();
            // Sizes are asserted first so the index loops below never read past either vector, and
            // so a dropped or extra point fails here.
            ASSERT_EQ(got.size(), c.degrees.size()) << c.what;
            for (std::size_t i = 0; i < got.size(); ++i) {
                ASSERT_EQ(got[i].size(), c.degrees[i].size()) << c.what;
                // A tolerance is used because the a63 cases come from floating-point arithmetic.
                // Whole-degree cases meet it exactly.
                for (std::size_t j = 0; j < got[i].size(); ++j)
                    EXPECT_NEAR(got[i][j], c.degrees[i][j], 1e-9)
                        << c.what << " type " << type << " point " << j + 1;
            }
        }
    }
}

// Exact equality: -225 and -315 must be stored as the doubles nearest -22.5 and -31.5, not as
// values that are merely close to them.
TEST_F(PreparePath, WholeDirectionsAreStoredAsTheNearestTenth) {
    // 135 / 10 and friends: the stored value is exactly the literal tenth.
    set_drawing({{{0, 0}, {-10, 10}, {0, 20}}});
    path::prepare_path();
    EXPECT_EQ(model::drawing[0][1].direction_div10, -22.5);
    EXPECT_EQ(model::drawing[0][2].direction_div10, -31.5);
}

// Checks that a second preparation of an already prepared drawing leaves every field bit for bit
// unchanged, on every machine type.
TEST_F(PreparePath, RunningTwiceChangesNothing) {
    // A fixed seed makes every failing round reproducible.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> coord(-50, 50), len(1, 12), count(1, 6);
    for (int type = 1; type <= 4; ++type) {
        settings::machineType = type;
        for (int round = 0; round < 50; ++round) {
            std::vector<std::vector<P>> ents(static_cast<std::size_t>(count(rng)));
            for (auto& e : ents) {
                const int n = len(rng);
                for (int k = 0; k < n; ++k)
                    e.push_back({coord(rng) * 0.5, coord(rng) * 0.5});
            }
            set_drawing(ents);
            // The flag alternates between rounds and is flipped before the second run, so a result
            // that depended on it would show up as a difference.
            path::pathLastStepRight = round % 2;
            path::prepare_path();
            // Copy of the drawing after the first pass, compared field by field after the second
            // pass.
            const model::Drawing once = model::drawing;
            path::pathLastStepRight = 1 - path::pathLastStepRight;
            path::prepare_path();
            ASSERT_EQ(model::drawing.size(), once.size());
            for (std::size_t i = 0; i < once.size(); ++i) {
                ASSERT_EQ(model::drawing[i].size(), once[i].size());
                for (std::size_t j = 0; j < once[i].size(); ++j) {
                    const PointRow &a = once[i][j], &b = model::drawing[i][j];
                    EXPECT_EQ(a.point_no, b.point_no);
                    EXPECT_EQ(a.x, b.x);
                    EXPECT_EQ(a.y, b.y);
                    EXPECT_EQ(a.direction_div10, b.direction_div10)
                        << "type " << type << " entity " << i + 1 << " point " << j + 1;
                }
            }
        }
    }
}

// With no entities, prepare_path still sets the NC header line: one line in parentheses, ending in
// a newline.
TEST_F(PreparePath, EmptyDrawingSetsOnlyTheNcValues) {
    path::prepare_path();
    EXPECT_TRUE(model::drawing.empty());
    ASSERT_FALSE(path::ncHeaderLine.empty());
    EXPECT_EQ(path::ncHeaderLine.front(), '(');
    EXPECT_EQ(path::ncHeaderLine.back(), '\n');
    EXPECT_NE(path::ncHeaderLine.find("KELVOR"), std::string::npos);
    EXPECT_NE(path::ncHeaderLine.find("3.03"), std::string::npos);
}

// Four points in, three out. Had the repeat been kept, (5, 0) would be measured from itself
// instead of from (0, 0).
TEST_F(PreparePath, PrepareDropsRepeatsBeforeMeasuring) {
    // The repeated point is gone, so (5, 0) is measured from (0, 0), not from itself.
    set_drawing({{{0, 0}, {5, 0}, {5, 0}, {5, 5}}});
    path::prepare_path();
    ASSERT_EQ(model::drawing[0].size(), 3u);
    EXPECT_EQ(directions()[0], (std::vector<double>{-135, 0, 90}));
}

TEST_F(PreparePath, EveryStepGetsTheArcTangentOfItsOwnQuotient) {
    // A long rightward zig-zag with thousands of different quotients, drawn
    // twice and prepared twice: each step's direction is the arc tangent of
    // its own dy / dx, whatever steps came before it.
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> run(1, 500), rise(1, 300);
    std::vector<P> shape;
    // Every step moves right by 0.01 to 5.00 and alternately down and up by 0.01 to 3.00. So dx >
    // 0, dy is never 0, and consecutive quotients alternate in sign.
    double x = 2, y = 1;  // every step runs rightwards, from (1, 1) on
    for (int k = 0; k < 3000; ++k) {
        x += run(rng) * 0.01;
        y += (k % 2 ? 1 : -1) * rise(rng) * 0.01;
        shape.push_back({x, y});
    }
    std::vector<P> again, third;
    // The copies are shifted by 10000 and 20000 in x so that no entity starts on the previous
    // entity's last point. The loop below checks only steps within an entity.
    for (const P& q : shape) again.push_back({q.x + 10000, q.y});
    for (const P& q : shape) third.push_back({q.x + 20000, q.y});
    settings::machineType = 1;
    set_drawing({shape, again, third});
    // The second pass runs on data that is already prepared and must store the same arc tangents
    // again.
    for (int pass = 0; pass < 2; ++pass) {
        path::prepare_path();
        for (const Entity& e : model::drawing)
            for (std::size_t j = 1; j < e.size(); ++j) {
                const double dx = e[j].x - e[j - 1].x, dy = e[j].y - e[j - 1].y;
                // Holds by construction, since |dy| >= 0.01. This guards the quotient below
                // against a zero rise.
                ASSERT_NE(dy, 0);
                const double expected = std::atan(dy / dx) * 180 / 3.141592653589793;
                // The stored tenth must be exactly the computed degrees divided by 10, with no
                // rounding or offset, for every step of all three entities.
                ASSERT_EQ(e[j].direction_div10, expected / 10) << "pass " << pass << " point " << j + 1;
            }
    }
}

}  // namespace
