// One straight move of the simulated machine in whole steps.
#include "support/program_fixture.h"
#include "path/buffer.h"
#include "path/interpolate.h"
#include "settings/settings_state.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

namespace {

// Machine position in whole steps; the defaulted equality lets EXPECT_EQ compare whole positions.
struct Pos {
    long long x, y, z;
    bool operator==(const Pos&) const = default;
};

// Reads the simulated machine position from the settings globals that interpolate_move advances.
Pos machine() { return {settings::machinePosX, settings::machinePosY, settings::machinePosZ}; }

// What each iteration did, recorded by the per-step hook.
std::vector<Pos> trace;
// Once the trace holds this many entries, record_step ends the move.
long long stopAfter = 0;  // 0 = never
int plusYCalls = 0;

// Runs once per interpolation iteration, after that iteration's steps, so trace.size() is the
// number of iterations made. Setting moveStepIndex to moveLength ends the loop early: with
// stopAfter 3 a move to X10 stops at (3,0,0).
void record_step() {
    trace.push_back(machine());
    if (stopAfter > 0 && static_cast<long long>(trace.size()) == stopAfter)
        path::moveStepIndex = path::moveLength;
}
void count_plus_y() { ++plusYCalls; }

// Sets the machine position and path::runPosition to the same point, so each case starts both from
// the given position.
void start_at(Pos p) {
    settings::machinePosX = p.x;
    settings::machinePosY = p.y;
    settings::machinePosZ = p.z;
    path::runPosition[0] = p.x;
    path::runPosition[1] = p.y;
    path::runPosition[2] = p.z;
}

// Clears the record first so no field from an earlier case carries over; the targets are narrowed
// to int32_t, so every target used here must fit in that range.
void aim_at(Pos t) {
    path::currentRecord = {};
    path::currentRecord.x_steps = static_cast<int32_t>(t.x);
    path::currentRecord.y_steps = static_cast<int32_t>(t.y);
    path::currentRecord.z_steps = static_cast<int32_t>(t.z);
}

// Iterations (from 1) at which the given axis (0 X, 1 Y, 2 Z) moved.
std::vector<long long> steps_of(int axis, Pos start) {
    std::vector<long long> out;
    // Starting from the start position makes iteration 1 count against it: with start X 0 and
    // traced X 1, 1, 2, X moved at {1, 3}.
    Pos prev = start;
    for (std::size_t i = 0; i < trace.size(); ++i) {
        const long long a[3] = {prev.x, prev.y, prev.z};
        const long long b[3] = {trace[i].x, trace[i].y, trace[i].z};
        if (a[axis] != b[axis]) out.push_back(static_cast<long long>(i + 1));
        prev = trace[i];
    }
    return out;
}

// trace, stopAfter and plusYCalls are file-level globals, so each test clears them and reinstalls
// both hooks before it runs.
class Interpolation : public ::testing::Test {
protected:
    void SetUp() override {
        kelvortest::reset_program();
        path::onMoveStep = record_step;
        path::onPlusYIteration = count_plus_y;
        trace.clear();
        stopAfter = 0;
        plusYCalls = 0;
        start_at({0, 0, 0});
    }
    // Removes the hooks so no later code calls into this file's globals.
    void TearDown() override {
        path::onMoveStep = nullptr;
        path::onPlusYIteration = nullptr;
    }
};

// Step lists hold 1-based iterations. Each ratio is the move length over that axis's distance: for
// a move to (10,4,0), ratioY is 10 / 4 = 2.5.
struct MoveCase {
    Pos from, to;
    int direction;  // the dominant axis and its sense: 333 +X, 331 -X, 328 +Y, 336 -Y, 329 +Z, 337 -Z
    long long length;
    double ratioX, ratioY, ratioZ;
    std::vector<long long> xSteps, ySteps, zSteps;
};

TEST_F(Interpolation, StepSequences) {
    // Step k of a minor axis falls on iteration k times its ratio, rounded with halves upwards: a
    // ratio of 2.5 gives 2.5, 5, 7.5, 10 and so steps at 3, 5, 8, 10.
    const std::vector<long long> every4{1, 2, 3, 4}, every3{1, 2, 3}, none{};
    const std::vector<MoveCase> cases = {
        {{0, 0, 0}, {10, 4, 0}, 333, 10, 0, 2.5, 0,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {3, 5, 8, 10}, none},
        {{0, 0, 0}, {4, 4, 0}, 328, 4, 1, 0, 0, every4, every4, none},
        {{0, 0, 0}, {3, 3, 3}, 328, 3, 1, 0, 1, every3, every3, every3},
        {{0, 0, 0}, {-7, 2, 0}, 331, 7, 0, 3.5, 0, {1, 2, 3, 4, 5, 6, 7}, {4, 7}, none},
        {{0, 0, 0}, {10, 3, 0}, 333, 10, 0, 10.0 / 3, 0,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {3, 7, 10}, none},
        {{5, 5, 0}, {5, 5, 5}, 329, 5, 0, 0, 0, none, none, {1, 2, 3, 4, 5}},
        // Halves exactly on the way (7 / 6 * 3 = 3.5) round upwards.
        {{0, 0, 0}, {6, -7, 0}, 336, 7, 7.0 / 6, 0, 0, {1, 2, 4, 5, 6, 7},
         {1, 2, 3, 4, 5, 6, 7}, none},
        {{3, 3, 5}, {3, -1, 0}, 337, 5, 0, 1.25, 0, none, {1, 3, 4, 5}, {1, 2, 3, 4, 5}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "to " << c.to.x << "," << c.to.y << "," << c.to.z);
        trace.clear();
        start_at(c.from);
        aim_at(c.to);
        path::prepare_move();
        EXPECT_EQ(path::moveDirection, c.direction);
        EXPECT_EQ(path::moveLength, c.length);
        // A ratio of zero in a case means that ratio is not checked.
        if (c.ratioX) {
            EXPECT_DOUBLE_EQ(path::stepRatioX, c.ratioX);
        }
        if (c.ratioY) {
            EXPECT_DOUBLE_EQ(path::stepRatioY, c.ratioY);
        }
        if (c.ratioZ) {
            EXPECT_DOUBLE_EQ(path::stepRatioZ, c.ratioZ);
        }
        path::interpolate_move();
        EXPECT_EQ(static_cast<long long>(trace.size()), c.length);
        EXPECT_EQ(steps_of(0, c.from), c.xSteps);
        EXPECT_EQ(steps_of(1, c.from), c.ySteps);
        EXPECT_EQ(steps_of(2, c.from), c.zSteps);
        EXPECT_EQ(machine(), c.to);
    }
}

// The six accumulators pair the axes by sense, X+, X-, Y+, Y-, Z+, Z-. Moving Y by 5 and Z by 2
// over a length of 10 puts 10 / 5 = 2 in the Y slot of the sense travelled and 10 / 2 = 5 in the Z
// slot; the dominant axis keeps 0.
TEST_F(Interpolation, AccumulatorsStartAtTheRatioOfTheSenseTravelled) {
    start_at({10, 10, 10});
    aim_at({0, 15, 12});  // X dominant (10), Y up 5, Z up 2
    path::prepare_move();
    EXPECT_EQ(path::stepAccumulators, (std::array<double, 6>{0, 0, 2, 0, 5, 0}));
    aim_at({20, 5, 8});  // X dominant, Y down 5, Z down 2
    path::prepare_move();
    EXPECT_EQ(path::stepAccumulators, (std::array<double, 6>{0, 0, 0, 2, 0, 5}));
}

TEST_F(Interpolation, TargetEqualToThePositionMakesNoIteration) {
    start_at({4, 4, 4});
    aim_at({4, 4, 4});
    path::prepare_move();
    EXPECT_EQ(path::moveDirection, 336);  // Y, on the tie of three zero distances
    EXPECT_EQ(path::moveLength, 0);
    path::interpolate_move();
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(machine(), (Pos{4, 4, 4}));
}

TEST_F(Interpolation, EveryAxisMakesExactlyItsStepsAndEndsOnTheTarget) {
    std::mt19937_64 rng(42);
    std::uniform_int_distribution<int> small(-60, 60), wide(-40000, 40000);
    for (int round = 0; round < 3000; ++round) {
        // Every tenth round picks from the wide range so that long moves are tested too; Z values
        // are quartered.
        auto pick = [&] { return round % 10 == 0 ? wide(rng) : small(rng); };
        const Pos from{pick(), pick(), pick() / 4};
        const Pos to{pick(), pick(), pick() / 4};
        trace.clear();
        start_at(from);
        aim_at(to);
        path::prepare_move();
        path::interpolate_move();
        ASSERT_EQ(machine(), to) << round;
        const long long d[3] = {std::llabs(to.x - from.x), std::llabs(to.y - from.y),
                                std::llabs(to.z - from.z)};
        // The longest axis distance is the number of iterations the move must make.
        const long long D = std::max({d[0], d[1], d[2]});
        ASSERT_EQ(static_cast<long long>(trace.size()), D);
        for (int axis = 0; axis < 3; ++axis) {
            // One step at most per iteration, always towards the target, the
            // last one on the last iteration.
            const auto it = steps_of(axis, from);
            ASSERT_EQ(static_cast<long long>(it.size()), d[axis]) << round << " axis " << axis;
            if (!it.empty()) {
                // An axis whose last step came early would mean it ended its travel before the
                // others.
                EXPECT_EQ(it.back(), D);
            }
        }
    }
}

TEST_F(Interpolation, LongMovesLoseNoStep) {
    // Ratios whose sums drift furthest from whole numbers in a double.
    const Pos cases[] = {{3000001, 2999999, 3}, {-2999999, 1000003, -1999999}, {2097152, 2097151, 1}};
    for (const Pos& to : cases) {
        trace.clear();
        start_at({0, 0, 0});
        aim_at(to);
        path::prepare_move();
        // The hooks are removed so the moves of about three million iterations do not record a
        // trace entry at each one.
        path::onMoveStep = nullptr;
        path::onPlusYIteration = nullptr;
        path::interpolate_move();
        EXPECT_EQ(machine(), to);
    }
}

TEST_F(Interpolation, AHookCanEndTheMoveEarly) {
    aim_at({10, 0, 0});
    path::prepare_move();
    stopAfter = 3;
    path::interpolate_move();
    EXPECT_EQ(trace.size(), 3u);
    EXPECT_EQ(machine(), (Pos{3, 0, 0}));
}

TEST_F(Interpolation, PendingMessagesBeforeEveryIterationTowardsPlusYOnly) {
    aim_at({1, 6, 0});
    path::prepare_move();
    path::interpolate_move();
    // The move to (1,6,0) is Y-dominant upwards with length 6, so the hook runs once per
    // iteration; the return move runs towards -Y and calls it none.
    EXPECT_EQ(plusYCalls, 6);
    plusYCalls = 0;
    aim_at({1, 0, 0});
    start_at({1, 6, 0});
    path::prepare_move();
    path::interpolate_move();
    EXPECT_EQ(plusYCalls, 0);
}

TEST_F(Interpolation, ClosingZMoveSetUpByHand) {
    // The run's closing move: Z up to 0 when it is below, nothing otherwise.
    for (long long z : {-3LL, 0LL, 5LL}) {
        trace.clear();
        start_at({7, 8, z});
        // For z = -3 the length is 3 and Z climbs to 0; for z at or above 0 the length is zero or
        // negative and the test expects no iteration.
        path::moveLength = 0 - settings::machinePosZ;
        path::moveDirection = path::kDirPlusZ;
        // Zeroed accumulators keep X and Y from stepping, since prepare_move is not called here.
        path::stepAccumulators.fill(0);
        path::interpolate_move();
        EXPECT_EQ(machine(), (Pos{7, 8, z < 0 ? 0 : z})) << z;
        EXPECT_EQ(static_cast<long long>(trace.size()), z < 0 ? -z : 0);
    }
}

}  // namespace
