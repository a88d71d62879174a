// NC program and DXF drawing output: the fixed texts line by line, and
// everything else by reading the files back with small readers of the
// G-code subset and of DXF group codes.
#include "support/program_fixture.h"
#include "model/curves.h"
#include "model/drawing.h"
#include "path/buffer.h"
#include "path/dxf_output.h"
#include "path/nc_output.h"
#include "path/prepare.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "settings/settings_state.h"
#include "output_fixture.h"
#include "gcode_reader.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using path::PathRecord;
using pathtest::lines_of;
using pathtest::OutputFiles;
using pathtest::Program;
using pathtest::read_gcode;

// Records of entities given as step pairs; the last point of each is marked.
std::vector<PathRecord> records_of(const std::vector<std::vector<std::pair<int, int>>>& ents) {
    std::vector<PathRecord> r;
    int e = 0;
    for (const auto& ent : ents) {
        ++e;
        for (size_t k = 0; k < ent.size(); ++k) {
            r.push_back({e, static_cast<int>(k + 1), ent[k].first, ent[k].second,
                         k + 1 == ent.size() ? 5 : 0, 0, 0});
        }
    }
    return r;
}

path::NcSettings test_settings() {
    path::NcSettings s;
    s.resolutionX = 0.025;
    s.resolutionY = 0.025;
    s.straightSpeed = 2700;
    s.curvedSpeed = 1700;
    s.straightThreshold = 70;
    s.pauseEnabled = true;
    s.pauseMs = 600;
    s.pauseTriggerAngle = 88;
    return s;
}

const std::string kHeader = "(KELVOR test header)\n";

std::string nc(const std::vector<PathRecord>& r, const path::NcSettings& s = test_settings()) {
    return path::nc_program_text(r.data(), static_cast<int>(r.size()), s, kHeader);
}

// mm of 40 steps per mm
int mm(double v) { return static_cast<int>(std::lround(v * 40)); }

// A closed 100 mm square from the origin, and an open 2-point line, and a
// single point.
std::vector<PathRecord> sample_records() {
    return records_of({{{0, 0}, {mm(100), 0}, {mm(100), mm(100)}, {0, mm(100)}, {0, 0}},
                       {{mm(150), mm(10)}, {mm(151.5), mm(10.025)}},
                       {{-mm(5), -mm(7.5)}}});
}

TEST(NcProgram, FixedTextsOpenAndCloseTheProgram) {
    auto lines = lines_of(nc(sample_records()));
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[0], "(KELVOR test header)");
    EXPECT_EQ(lines[1], "( PCS - 3 )");
    EXPECT_EQ(lines[2].rfind("( TIME - ", 0), 0u) << lines[2];
    EXPECT_EQ(lines[2].substr(lines[2].size() - 2), " )");
    EXPECT_EQ(lines[3], "( MIN ANGLE:90.00 )");
    EXPECT_EQ(lines[4], "N1 M03");
    EXPECT_EQ(lines[5], "N2 G04 P3000");
    EXPECT_EQ(lines[6], "N3 G21 G90 G17");
    EXPECT_EQ(lines[7], "N4 G00 X0.000 Y0.000");
    EXPECT_EQ(lines[8], "N5 G01 X100.000 Y0.000 F2700");
    size_t n = lines.size();
    // GCC 12 at -O3 warns (-Wrestrict) inside its own inlined string code
    // when a literal is put before a temporary string: nothing overlaps here.
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
    EXPECT_EQ(lines[n - 2], "N" + std::to_string(n - 5) + " M5");
    EXPECT_EQ(lines[n - 1], "N" + std::to_string(n - 4) + " M30");
#pragma GCC diagnostic pop
}

TEST(NcProgram, ReadsBackToTheBufferPointsInCuttingOrder) {
    auto recs = sample_records();
    Program p = read_gcode(nc(recs));
    EXPECT_TRUE(p.metric);
    EXPECT_TRUE(p.absolute);
    ASSERT_EQ(p.moves.size(), recs.size());
    for (size_t k = 0; k < recs.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(std::lround(p.moves[k].x / 0.025), recs[k].x_steps);
        EXPECT_EQ(std::lround(p.moves[k].y / 0.025), recs[k].y_steps);
        // A rapid move to the first point only: the way to every later
        // entity is cut, at the straight speed.
        EXPECT_EQ(p.moves[k].rapid, k == 0);
        if (k > 0 && recs[k].point_no == 1) {
            EXPECT_DOUBLE_EQ(p.moves[k].feed, 2700);
        }
    }
    // Blocks numbered 1, 2, 3, ... without gaps.
    for (size_t k = 0; k < p.blockNumbers.size(); ++k) EXPECT_EQ(p.blockNumbers[k], int(k + 1));
    EXPECT_EQ(p.mWords, (std::vector<std::string>{"M03", "M5", "M30"}));
}

TEST(NcProgram, EveryMoveLineHoldsItsGWordXAndYAndCommentsStartTheirLines) {
    for (const std::string& l : lines_of(nc(sample_records()))) {
        if (l.find("G00") != std::string::npos || l.find("G01") != std::string::npos) {
            EXPECT_NE(l.find(" X"), std::string::npos) << l;
            EXPECT_NE(l.find(" Y"), std::string::npos) << l;
        }
        ASSERT_FALSE(l.empty());
        if (l.find('(') != std::string::npos) {
            EXPECT_EQ(l[0], '(') << l;
        }
        if (l[0] != '(') {
            // No move coordinate words on lines that are not moves (the NC
            // import takes any line with G, X and Y for a point).
            bool move = l.find("G00") != std::string::npos || l.find("G01") != std::string::npos;
            if (!move) {
                EXPECT_EQ(l.find('X'), std::string::npos) << l;
            }
        }
    }
}

TEST(NcProgram, CoordinatesUseThreeDecimalsOfMillimetres) {
    struct Case { int steps; const char* text; };
    const Case cases[] = {{1, "0.025"}, {-1, "-0.025"}, {0, "0.000"}, {40, "1.000"},
                          {84000, "2100.000"}, {-3, "-0.075"}};
    for (const Case& c : cases) {
        std::string t = nc(records_of({{{c.steps, 0}}}));
        EXPECT_NE(t.find(std::string("G00 X") + c.text + " Y0.000"), std::string::npos)
            << c.steps;
    }
    // Other resolutions put points between the thousandths: "%1.3f" rounds
    // the exact value, a half of the last digit to the even one, and keeps
    // the sign of a negative value that rounds to zero.
    struct Fine { double resolution; int steps; const char* text; };
    const Fine fine[] = {{0.0625, 1, "0.062"},   {0.0625, 3, "0.188"},   {0.0625, 5, "0.312"},
                         {0.0625, -1, "-0.062"}, {0.0625, -3, "-0.188"}, {0.0001, -1, "-0.000"},
                         {0.0001, 5, "0.001"},   {0.0001, 4, "0.000"},   {0.0001, 99995, "10.000"},
                         {1.0 / 3, 1, "0.333"},  {1.0 / 3, 2, "0.667"},  {1e6, 123456, "123456000000.000"}};
    for (const Fine& c : fine) {
        auto s = test_settings();
        s.resolutionX = c.resolution;
        std::string t = nc(records_of({{{c.steps, 0}}}), s);
        EXPECT_NE(t.find(std::string("G00 X") + c.text + " Y0.000\n"), std::string::npos)
            << c.resolution << " x " << c.steps;
    }
}

TEST(NcProgram, FeedFollowsTheSegmentLengthAgainstTheThreshold) {
    struct Case { double lengthMm; double feed; };
    const Case cases[] = {
        {100.0, 2700}, {70.0, 2700},      // at least the threshold: straight speed
        {69.975, 1700}, {10.0, 1700},     // shorter: curved speed
        {0.025, 1700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lengthMm);
        Program p = read_gcode(nc(records_of({{{0, 0}, {mm(c.lengthMm), 0}}})));
        ASSERT_EQ(p.moves.size(), 2u);
        EXPECT_DOUBLE_EQ(p.moves[1].feed, c.feed);
    }
    // Along one entity the feed changes with every change of segment class.
    Program p = read_gcode(nc(records_of(
        {{{0, 0}, {mm(100), 0}, {mm(105), mm(1)}, {mm(110), mm(3)}, {mm(110), mm(200)}}})));
    ASSERT_EQ(p.moves.size(), 5u);
    EXPECT_DOUBLE_EQ(p.moves[1].feed, 2700);
    EXPECT_DOUBLE_EQ(p.moves[2].feed, 1700);
    EXPECT_DOUBLE_EQ(p.moves[3].feed, 1700);
    EXPECT_DOUBLE_EQ(p.moves[4].feed, 2700);
}

TEST(NcProgram, TravelBetweenEntitiesIsACuttingMoveAtTheStraightSpeed) {
    // The second entity is cut in short segments (curved speed): the feed
    // changes back after the travel.
    const auto t = nc(records_of({{{0, 0}, {mm(10), 0}},
                                  {{0, mm(100)}, {mm(5), mm(100)}, {mm(10), mm(100)}},
                                  {{mm(10), mm(100)}, {mm(10), mm(300)}}}));  // starts where the last ended
    Program p = read_gcode(t);
    ASSERT_EQ(p.moves.size(), 6u);
    EXPECT_TRUE(p.moves[0].rapid);
    for (size_t k = 1; k < p.moves.size(); ++k) EXPECT_FALSE(p.moves[k].rapid) << k;
    EXPECT_DOUBLE_EQ(p.moves[1].feed, 1700);  // 10 mm: curved
    EXPECT_DOUBLE_EQ(p.moves[2].feed, 2700);  // the travel of 100.5 mm
    EXPECT_DOUBLE_EQ(p.moves[2].y, 100);
    EXPECT_DOUBLE_EQ(p.moves[3].feed, 1700);
    // No travel block to the third entity: it starts where the second ended.
    EXPECT_DOUBLE_EQ(p.moves[5].y, 300);
    EXPECT_DOUBLE_EQ(p.moves[5].feed, 2700);
    int rapids = 0;
    for (const auto& l : lines_of(t)) rapids += l.find("G00") != std::string::npos;
    EXPECT_EQ(rapids, 1);
}

TEST(NcProgram, NoMoveRepeatsThePositionBeforeIt) {
    // Repeated points within an entity, at its end and across entities.
    Program p = read_gcode(nc(records_of({{{0, 0}, {0, 0}, {mm(10), 0}, {mm(10), 0}},
                                          {{mm(10), 0}, {mm(20), 0}, {mm(20), 0}}, {{mm(20), 0}}})));
    ASSERT_EQ(p.moves.size(), 3u);
    for (size_t k = 1; k < p.moves.size(); ++k)
        EXPECT_FALSE(p.moves[k].x == p.moves[k - 1].x && p.moves[k].y == p.moves[k - 1].y) << k;
}

TEST(NcProgram, DwellsAtCornersSharperThanTheTriggerAngle) {
    // A square: three inner corners of 90 degrees (the closing point ends the cut).
    const auto square = records_of({{{0, 0}, {mm(100), 0}, {mm(100), mm(100)}, {0, mm(100)}, {0, 0}}});
    struct Case {
        const char* name;
        bool enabled;
        double trigger, ms;
        size_t dwells;
    };
    const Case cases[] = {
        {"enabled, 88 degrees", true, 88, 600, 3},
        {"trigger equals the turn", true, 90, 600, 0},
        {"disabled", false, 88, 600, 0},
        {"zero pause", true, 88, 0, 0},
        {"small trigger", true, 1, 250, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = test_settings();
        s.pauseEnabled = c.enabled;
        s.pauseTriggerAngle = c.trigger;
        s.pauseMs = c.ms;
        Program p = read_gcode(nc(square, s));
        // The opening dwell is block 2, before any move.
        ASSERT_GE(p.dwells.size(), 1u);
        EXPECT_EQ(p.dwells[0], (std::pair<size_t, double>{0, 3000}));
        ASSERT_EQ(p.dwells.size() - 1, c.dwells);
        for (size_t k = 1; k < p.dwells.size(); ++k) {
            // After arriving at corner k (moves 0..k made), before leaving it.
            EXPECT_EQ(p.dwells[k].first, k + 1);
            EXPECT_DOUBLE_EQ(p.dwells[k].second, c.ms);
        }
    }
}

TEST(NcProgram, CornerBehindARepeatedPointStillDwellsAndGentleBendsDoNot) {
    // The repeated point (equal steps) hides no corner.
    Program p = read_gcode(
        nc(records_of({{{0, 0}, {mm(50), 0}, {mm(50), 0}, {mm(50), mm(50)}}})));
    ASSERT_EQ(p.moves.size(), 3u);  // the repeated point makes no move
    ASSERT_EQ(p.dwells.size(), 2u);
    EXPECT_EQ(p.dwells[1].first, 2u);
    // A 45 degree bend and a reversal.
    Program bend = read_gcode(nc(records_of({{{0, 0}, {mm(50), 0}, {mm(100), mm(50)}}})));
    EXPECT_EQ(bend.dwells.size(), 1u);
    Program back = read_gcode(nc(records_of({{{0, 0}, {mm(50), 0}, {0, 0}}})));
    EXPECT_EQ(back.dwells.size(), 2u);
    // No dwell between two entities.
    Program two = read_gcode(nc(records_of({{{0, 0}, {mm(50), 0}}, {{mm(50), mm(50)}, {0, mm(50)}}})));
    EXPECT_EQ(two.dwells.size(), 1u);
}

TEST(NcProgram, MinimumAngleIsTheSharpestCorner) {
    struct Case { std::vector<std::vector<std::pair<int, int>>> ents; const char* line; };
    const Case cases[] = {
        {{{{0, 0}, {mm(100), 0}}}, "( MIN ANGLE:180.00 )"},
        {{{{0, 0}}}, "( MIN ANGLE:180.00 )"},
        {{{{0, 0}, {mm(10), 0}, {mm(10), mm(10)}}}, "( MIN ANGLE:90.00 )"},
        {{{{0, 0}, {mm(10), 0}, {0, mm(10)}}}, "( MIN ANGLE:45.00 )"},
        {{{{0, 0}, {mm(10), 0}, {0, 0}}}, "( MIN ANGLE:0.00 )"},
        // The sharpest over all entities.
        {{{{0, 0}, {mm(10), 0}, {mm(20), mm(10)}}, {{0, 0}, {mm(10), 0}, {mm(10), mm(10)}}},
         "( MIN ANGLE:90.00 )"},
    };
    for (const Case& c : cases) EXPECT_EQ(lines_of(nc(records_of(c.ents)))[3], c.line);
}

TEST(NcProgram, TimeCommentAddsCuttingTimeAndDwells) {
    struct Case { std::vector<std::vector<std::pair<int, int>>> ents; const char* line; };
    const Case cases[] = {
        // 2700 mm at 2700 mm/min plus the 3 s opening dwell.
        {{{{0, 0}, {mm(2700), 0}}}, "( TIME - 0:01:03 )"},
        // Nothing cut: the opening dwell only.
        {{{{0, 0}}}, "( TIME - 0:00:03 )"},
        // 100 + 100 mm at 2700, one 0.6 s corner dwell, 3 s: 4.44 + 0.6 + 3 = 8 s.
        {{{{0, 0}, {mm(100), 0}, {mm(100), mm(100)}}}, "( TIME - 0:00:08 )"},
        // Two hours of cutting.
        {{{{0, 0}, {mm(324000), 0}}}, "( TIME - 2:00:03 )"},
        // 2700 mm cut, 2700 mm of travel to the next entity at 2700 mm/min, a
        // point entity: 1 + 1 min and 3 s.
        {{{{0, 0}, {mm(2700), 0}}, {{mm(2700), mm(2700)}}}, "( TIME - 0:02:03 )"},
    };
    for (const Case& c : cases) EXPECT_EQ(lines_of(nc(records_of(c.ents)))[2], c.line);
}

TEST(NcProgram, HeaderWithoutLineFeedGetsOne) {
    auto r = records_of({{{0, 0}}});
    std::string t = path::nc_program_text(r.data(), 1, test_settings(), "(H)");
    EXPECT_EQ(t.rfind("(H)\n( PCS - 1 )\n", 0), 0u);
}

// ------------------------------------------------------------------ DXF
struct DxfPolyline {
    int flags = 0;
    std::vector<std::pair<double, double>> vertices;
};
struct DxfFile {
    std::string version;
    std::vector<DxfPolyline> polylines;
    bool sawEof = false;
};

// Reads group-code / value pairs the way R12 readers do.
DxfFile read_dxf(const std::string& text) {
    DxfFile f;
    std::vector<std::pair<int, std::string>> pairs;
    std::vector<std::string> ls;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t e = text.find("\r\n", pos);
        EXPECT_NE(e, std::string::npos) << "line without CR LF at " << pos;
        if (e == std::string::npos) break;
        ls.push_back(text.substr(pos, e - pos));
        pos = e + 2;
    }
    EXPECT_EQ(ls.size() % 2, 0u);
    for (size_t i = 0; i + 1 < ls.size(); i += 2) {
        EXPECT_EQ(ls[i].size(), 3u) << "group code not right-aligned: '" << ls[i] << "'";
        pairs.push_back({std::atoi(ls[i].c_str()), ls[i + 1]});
    }
    std::string section, entity;
    DxfPolyline* poly = nullptr;
    for (size_t i = 0; i < pairs.size(); ++i) {
        auto [code, value] = pairs[i];
        if (code == 0) {
            entity = value;
            if (value == "SECTION") section.clear();
            if (value == "EOF") f.sawEof = true;
            if (value == "POLYLINE") {
                f.polylines.push_back({});
                poly = &f.polylines.back();
            }
            if (value == "VERTEX") {
                EXPECT_NE(poly, nullptr);
                if (poly) poly->vertices.push_back({0, 0});
            }
            if (value == "SEQEND") poly = nullptr;
            continue;
        }
        if (code == 2 && entity == "SECTION") section = value;
        if (code == 9 && value == "$ACADVER") f.version = pairs.at(i + 1).second;
        if (entity == "POLYLINE" && code == 70 && poly) poly->flags = std::atoi(value.c_str());
        if (entity == "POLYLINE" && code == 66) {
            EXPECT_EQ(value, "1");
        }
        if (entity == "VERTEX" && poly && (code == 10 || code == 20)) {
            double v = platform::object_from_text(value).value;
            (code == 10 ? poly->vertices.back().first : poly->vertices.back().second) = v;
        }
    }
    return f;
}

TEST_F(OutputFiles, DxfOpensWithTheR12HeaderAndPolylineLayout) {
    model::Drawing d{entity({{1.5, -2.25}, {10, 20}}, 1, 0)};
    auto ls = lines_of(path::dxf_drawing_text(d));
    const std::vector<std::string> expect = {
        "  0\r", "SECTION\r", "  2\r", "HEADER\r", "  9\r", "$ACADVER\r", "  1\r", "AC1009\r",
        "  0\r", "ENDSEC\r", "  0\r", "SECTION\r", "  2\r", "ENTITIES\r", "  0\r", "POLYLINE\r",
        "  8\r", "0\r", " 66\r", "1\r", " 10\r", "0.000000\r", " 20\r", "0.000000\r",
        " 30\r", "0.000000\r", " 70\r", "0\r", "  0\r", "VERTEX\r", "  8\r", "0\r", " 10\r",
        "1.500000\r", " 20\r", "-2.250000\r", " 30\r", "0.000000\r"};
    ASSERT_GE(ls.size(), expect.size());
    for (size_t i = 0; i < expect.size(); ++i) EXPECT_EQ(ls[i], expect[i]) << i;
    size_t n = ls.size();
    EXPECT_EQ(ls[n - 7], "SEQEND\r");
    EXPECT_EQ(ls[n - 3], "ENDSEC\r");
    EXPECT_EQ(ls[n - 1], "EOF\r");
}

TEST_F(OutputFiles, DxfReadsBackToTheDrawingPoints) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> pts;
        int closed;
        int flags;
        size_t vertices;
    };
    const Case cases[] = {
        {"open", {{0, 0}, {100.125, 0}, {100.125, -50.5}}, 0, 0, 3},
        // The repeated closing point is carried by the closed flag.
        {"closed square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, 1, 1, 4},
        // Closed is what the points say, not a stale closed_flag: a flag
        // without the repeated point would make readers add a closing segment.
        {"flagged closed, ends apart", {{0, 0}, {10, 0}, {10, 10}}, 1, 0, 3},
        {"ends meet, flag not set", {{0, 0}, {10, 0}, {10, 10}, {0, 0}}, 0, 1, 3},
        {"two equal points", {{5, 5}, {5, 5}}, 0, 1, 1},
        {"one point", {{3.333333, 4}}, 0, 0, 1},
        {"fine values", {{0.000001, 123456.789012}, {-0.5, -1e-6}}, 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model::Entity e = entity(c.pts, 1, c.closed);
        DxfFile f = read_dxf(path::dxf_drawing_text({e}));
        EXPECT_EQ(f.version, "AC1009");
        EXPECT_TRUE(f.sawEof);
        ASSERT_EQ(f.polylines.size(), 1u);
        EXPECT_EQ(f.polylines[0].flags, c.flags);
        auto v = f.polylines[0].vertices;
        ASSERT_EQ(v.size(), c.vertices);
        // R12 readers close a polyline of flags 1 with a copy of its first vertex.
        if (f.polylines[0].flags == 1) v.push_back(v.front());
        ASSERT_EQ(v.size(), c.pts.size());
        for (size_t k = 0; k < v.size(); ++k) {
            EXPECT_NEAR(v[k].first, c.pts[k].first, 5e-7);
            EXPECT_NEAR(v[k].second, c.pts[k].second, 5e-7);
        }
    }
}

}  // namespace
