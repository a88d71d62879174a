// A saved NC program read back line by line by a strict reader of the
// README's NC program layout, which shares nothing with the writer: the
// numbers are read with std::from_chars, the corners judged with acos, and
// every rule of the layout is checked against the drawing and the cutting
// path it was written from.
#include "path/output_fixture.h"
#include "model/curves.h"
#include "model/drawing.h"
#include "path/buffer.h"
#include "path/nc_output.h"
#include "path/prepare.h"
#include "platform/test_api.h"
#include "settings/settings_state.h"
#include "windows/output.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using pathtest::OutputFiles;

// The fixture's resolution and cutting settings.
constexpr double kStepMm = 0.025;
constexpr double kStraight = 2700, kCurved = 1700, kThreshold = 70;
constexpr double kPauseMs = 600, kTrigger = 88;
constexpr double kPi = 3.141592653589793;

double number(const std::string& text) {
    double v = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    EXPECT_TRUE(res.ec == std::errc() && res.ptr == text.data() + text.size()) << "not a number: " << text;
    return v;
}

// Millimetres with three decimals as whole machine steps.
long long steps_of(const std::string& mm) {
    const double v = number(mm);
    const double s = v / kStepMm;
    EXPECT_NEAR(s, std::round(s), 1e-6) << mm << " is not on a machine step";
    return std::llround(s);
}

struct Position {
    long long x, y;
    bool operator==(const Position&) const = default;
};

// One line of the program after the four comment lines.
struct Block {
    int number = 0;
    std::string words;
    bool move = false, rapid = false, dwell = false;
    Position to{};
    std::optional<long long> feed;
    long long dwellMs = 0;
};

struct ReadProgram {
    std::vector<std::string> comments;
    std::vector<Block> blocks;
};

ReadProgram read_program(const std::string& text) {
    ReadProgram p;
    EXPECT_EQ(text.find('\r'), std::string::npos) << "the program has LF line ends only";
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    std::istringstream in(text);
    std::string line;
    const std::regex blockLine(R"(N(\d+) (.*))");
    const std::regex moveWords(R"((G00|G01) X(-?\d+\.\d{3}) Y(-?\d+\.\d{3})(?: F(\d+))?)");
    const std::regex dwellWords(R"(G04 P(\d+))");
    while (std::getline(in, line)) {
        if (!line.empty() && line.front() == '(') {
            EXPECT_TRUE(p.blocks.empty()) << "comment after the first block: " << line;
            EXPECT_EQ(line.back(), ')') << line;
            p.comments.push_back(line);
            continue;
        }
        std::smatch m;
        if (!std::regex_match(line, m, blockLine)) {
            ADD_FAILURE() << "neither a comment nor a numbered block: '" << line << "'";
            continue;
        }
        Block b;
        b.number = std::atoi(m[1].str().c_str());
        b.words = m[2].str();
        std::smatch w;
        if (std::regex_match(b.words, w, moveWords)) {
            b.move = true;
            b.rapid = w[1] == "G00";
            b.to = {steps_of(w[2].str()), steps_of(w[3].str())};
            if (w[4].matched) b.feed = std::atoll(w[4].str().c_str());
        } else if (std::regex_match(b.words, w, dwellWords)) {
            b.dwell = true;
            b.dwellMs = std::atoll(w[1].str().c_str());
        } else {
            // Anything else names no coordinate: the NC import takes any line
            // with G, X and Y for a point.
            EXPECT_EQ(b.words.find('X'), std::string::npos) << line;
            EXPECT_EQ(b.words.find('Y'), std::string::npos) << line;
        }
        p.blocks.push_back(b);
    }
    return p;
}

// The turn in degrees between two directions, 0 .. 180.
double turn_between(double ax, double ay, double bx, double by) {
    const double c = (ax * bx + ay * by) / (std::hypot(ax, ay) * std::hypot(bx, by));
    return std::acos(std::max(-1.0, std::min(1.0, c))) * 180 / kPi;
}

struct Corner {
    Position at;
    double turn;
};

// Every point inside an entity where the drawn path turns, judged on the
// drawing's own millimetres; a point repeated exactly is one point.
std::vector<Corner> corners_of(const model::Drawing& d) {
    std::vector<Corner> out;
    for (const model::Entity& e : d) {
        std::vector<model::PointRow> distinct;
        for (const model::PointRow& r : e)
            if (distinct.empty() || r.x != distinct.back().x || r.y != distinct.back().y) distinct.push_back(r);
        for (size_t k = 1; k + 1 < distinct.size(); ++k) {
            const auto &a = distinct[k - 1], &b = distinct[k], &c = distinct[k + 1];
            const double t = turn_between(b.x - a.x, b.y - a.y, c.x - b.x, c.y - b.y);
            out.push_back({{std::llround(b.x / kStepMm), std::llround(b.y / kStepMm)}, t});
        }
    }
    return out;
}

model::Entity entity_of(int no, const std::vector<model::XY>& pts) {
    model::Entity e;
    for (const model::XY& p : pts) e.push_back({no, static_cast<int>(e.size()) + 1, p.x, p.y, 0.0, 0, 0});
    return e;
}

TEST_F(OutputFiles, ASavedProgramReadsBackToItsPathFeedsDwellsAndComments) {
    // The buffer is rebuilt from the drawing as it stands (a keyboard move
    // does so), so that the repeated points stay in it.
    model::drawing = {
        // Sharp corners; the corner at (200, 0) is repeated exactly and so is
        // a point along the top side.
        entity_of(1, {{0, 0}, {200, 0}, {200, 0}, {200, 120}, {100, 120}, {100, 120}, {0, 120}, {0, 0}}),
        // A circle of short segments, cut at the curved speed.
        entity_of(2, model::circle_points({350, 80}, 40, 5 * kPi / 180)),
        // An acute corner of about 33.7 degrees, then a long leg.
        entity_of(3, {{300, 200}, {420, 200}, {330, 260}, {330, 300}}),
        // An arc that starts where the last entity ended: no travel block to it.
        entity_of(4, model::arc_points({360, 300}, 30, kPi, -kPi, 10 * kPi / 180)),
        // A circle finer than a machine step: its points fall on the same
        // steps and its staircase has no corners.
        entity_of(5, model::circle_points({500, 50}, 2, kPi / 360)),
        // A lone point a short way on: the travel to it is short, and cut at
        // the straight speed all the same.
        entity_of(6, {{510, 50}}),
    };
    model::drawing[3].front().x = 330;
    model::drawing[3].front().y = 300;
    path::rebuild_buffer();
    ASSERT_EQ(path::bufferLeftOut, 0);
    const path::PathRecord* rec = path::masterBufferAddr;
    const int count = path::masterRecordCount;
    ASSERT_GT(count, 200);

    const auto file = dir / "job.nc";
    platform::test::queue_file(file.string());
    windows::write_nc_program();
    EXPECT_TRUE(platform::test::boxes().empty());
    const ReadProgram p = read_program(read(file));

    // The header and the three comments.
    ASSERT_EQ(p.comments.size(), 4u);
    EXPECT_EQ(p.comments[0] + "\n", path::kNcHeaderText);
    EXPECT_EQ(p.comments[1], "( PCS - 6 )");
    std::smatch m;
    const std::regex timeComment(R"(\( TIME - (\d+):(\d\d):(\d\d) \))");
    const std::regex angleComment(R"(\( MIN ANGLE:(\d+\.\d\d) \))");
    ASSERT_TRUE(std::regex_match(p.comments[2], m, timeComment)) << p.comments[2];
    const long long seconds = std::atoll(m[1].str().c_str()) * 3600 + std::atoll(m[2].str().c_str()) * 60 +
                              std::atoll(m[3].str().c_str());
    EXPECT_LT(std::atoi(m[2].str().c_str()), 60);
    EXPECT_LT(std::atoi(m[3].str().c_str()), 60);
    ASSERT_TRUE(std::regex_match(p.comments[3], m, angleComment)) << p.comments[3];
    const double minAngle = number(m[1].str());

    // Blocks numbered 1, 2, 3 ... without gaps; the opening and closing blocks.
    ASSERT_GE(p.blocks.size(), 6u);
    for (size_t k = 0; k < p.blocks.size(); ++k) EXPECT_EQ(p.blocks[k].number, static_cast<int>(k + 1));
    EXPECT_EQ(p.blocks[0].words, "M03");
    EXPECT_EQ(p.blocks[1].words, "G04 P3000");
    EXPECT_EQ(p.blocks[2].words, "G21 G90 G17");
    EXPECT_EQ(p.blocks[p.blocks.size() - 2].words, "M5");
    EXPECT_EQ(p.blocks.back().words, "M30");

    // The moves: the records in cutting order, each record that leaves the
    // position of the move before it; one rapid move, to the first point;
    // the way to every later entity cut at the straight speed, every other
    // segment at the speed its length gives; F only where the feed changes.
    struct Expected {
        Position to;
        bool travel;
    };
    std::vector<Expected> expected;
    for (int k = 0; k < count; ++k) {
        const Position at{rec[k].x_steps, rec[k].y_steps};
        if (!expected.empty() && expected.back().to == at) continue;
        expected.push_back({at, k > 0 && rec[k].point_no == 1});
    }
    std::vector<const Block*> moves;
    for (const Block& b : p.blocks)
        if (b.move) moves.push_back(&b);
    ASSERT_EQ(moves.size(), expected.size());
    double cutMinutes = 0;
    std::optional<long long> feedInForce;
    for (size_t k = 0; k < moves.size(); ++k) {
        SCOPED_TRACE(moves[k]->words);
        EXPECT_EQ(moves[k]->to, expected[k].to) << "move " << k;
        EXPECT_EQ(moves[k]->rapid, k == 0);
        if (k == 0) {
            EXPECT_FALSE(moves[k]->feed.has_value());
            continue;
        }
        const double length = std::hypot(static_cast<double>(moves[k]->to.x - moves[k - 1]->to.x),
                                         static_cast<double>(moves[k]->to.y - moves[k - 1]->to.y)) *
                              kStepMm;
        const double feed = expected[k].travel || length >= kThreshold ? kStraight : kCurved;
        EXPECT_EQ(moves[k]->feed.has_value(), feedInForce != std::llround(feed)) << "move " << k;
        if (moves[k]->feed) feedInForce = *moves[k]->feed;
        EXPECT_EQ(feedInForce, std::llround(feed)) << "move " << k;
        cutMinutes += length / feed;
    }

    // Dwells: one at each corner sharper than the trigger angle, after the
    // move arriving there and before the move leaving; none anywhere else.
    const std::vector<Corner> corners = corners_of(model::drawing);
    std::vector<Position> sharp;
    double sharpest = 180;
    for (const Corner& c : corners) {
        // The drawing keeps clear of the trigger angle: no corner is a near call.
        EXPECT_GT(std::fabs(c.turn - kTrigger), 1.0);
        if (c.turn > kTrigger) sharp.push_back(c.at);
        sharpest = std::min(sharpest, 180 - c.turn);
    }
    ASSERT_EQ(sharp.size(), 4u);  // three of the rectangle, one of the zigzag
    std::vector<Position> dwellsAt;
    long long dwellMs = 0;
    for (size_t k = 3; k < p.blocks.size(); ++k) {
        if (!p.blocks[k].dwell) continue;
        ASSERT_TRUE(p.blocks[k - 1].move) << "a dwell follows a move: block " << k + 1;
        ASSERT_TRUE(k + 1 < p.blocks.size() && p.blocks[k + 1].move) << "and is left by one: block " << k + 1;
        EXPECT_EQ(p.blocks[k].dwellMs, kPauseMs);
        dwellsAt.push_back(p.blocks[k - 1].to);
        dwellMs += p.blocks[k].dwellMs;
    }
    EXPECT_EQ(dwellsAt, sharp);

    // The comments carry what the blocks make: the sharpest corner, and the
    // cutting time at the feeds with every dwell and the opening 3 s.
    EXPECT_NEAR(minAngle, sharpest, 0.005 + 1e-9);
    EXPECT_NEAR(sharpest, 33.69, 0.01);
    const double total = cutMinutes * 60 + (dwellMs + 3000) / 1000.0;
    EXPECT_LE(std::fabs(static_cast<double>(seconds) - total), 0.5 + 1e-6) << total;
}

}  // namespace
