// The import drivers: which driver a file reaches, joining, the single
// chain's start, placement at the block start and above a kept drawing,
// the messages and what an import that ends early leaves.
#include "import/dxf_import.h"

#include "model/assemble.h"
#include "path/path_state.h"

#include "import/import_fixture.h"
#include "support/drawing_builders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using namespace importtest;
using import::DxfDriver;
using import::import_dxf;

const char* const kLoaded = " DXF FILE LOADED SUCCESFULY ";
const char* const kNoObject =
    "No object loaded !\n\nFile error or format not supported - please send file to '";

class Import : public ImportTest {};

std::vector<Pt> entity_points(std::size_t i) { return points_of(model::drawing.at(i)); }

void expect_points(const std::vector<Pt>& got, const std::vector<Pt>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_DOUBLE_EQ(got[i].x, want[i].x) << "point " << i;
        EXPECT_DOUBLE_EQ(got[i].y, want[i].y) << "point " << i;
    }
}

bool starts_with(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

TEST_F(Import, OneLineLandsAtTheBlockStart) {
    const auto r = import_dxf(lines(dxf_file("AC1009", {r12_line(0, 0, 100, 0)})), {}, 0);
    ASSERT_TRUE(r.loaded);
    EXPECT_EQ(r.driver, DxfDriver::R12LinesArcs);
    EXPECT_EQ(r.status, kLoaded);
    EXPECT_TRUE(r.messages.empty());
    ASSERT_EQ(model::drawing.size(), 1u);
    expect_points(entity_points(0), {{55, 5}, {155, 5}});
    EXPECT_EQ(model::drawing[0][0].closed_flag, 0);
}

TEST_F(Import, TwoSquaresInBothOrders) {
    const auto square = dxf_file("AC1009", {r12_line(0, 0, 10, 0), r12_line(10, 0, 10, 10),
                                            r12_line(10, 10, 0, 10), r12_line(0, 10, 0, 0)});
    ASSERT_TRUE(import_dxf(lines(square), {}, 0).loaded);
    ASSERT_EQ(model::drawing.size(), 1u);
    expect_points(entity_points(0), {{55, 5}, {65, 5}, {65, 15}, {55, 15}, {55, 5}});
    EXPECT_EQ(model::drawing[0][0].closed_flag, 1);

    // Drawn from (10, 0): the closed chain is turned to start at its first leftmost point.
    const auto turned = dxf_file("AC1009", {r12_line(10, 0, 10, 10), r12_line(10, 10, 0, 10),
                                            r12_line(0, 10, 0, 0), r12_line(0, 0, 10, 0)});
    ASSERT_TRUE(import_dxf(lines(turned), {}, 0).loaded);
    expect_points(entity_points(0), {{55, 15}, {55, 5}, {65, 5}, {65, 15}, {55, 15}});
    // Two lines that follow on share their meeting point once.
    ASSERT_TRUE(import_dxf(lines(dxf_file("AC1009", {r12_line(0, 0, 10, 0), r12_line(10, 0, 10, 10)})), {}, 0).loaded);
    EXPECT_EQ(entity_points(0).size(), 3u);
}

// Zig-zag chains of LINEs, every line drawn in a random direction and all of
// them shuffled: chain c runs from (0, 100c) in steps of 10 mm along X,
// alternately 5 mm up and down.
std::vector<std::vector<std::string>> shuffled_chains(int chains, int linesEach, unsigned seed) {
    std::vector<std::vector<std::string>> body;
    std::mt19937 rng(seed);
    for (int c = 0; c < chains; ++c)
        for (int k = 0; k < linesEach; ++k) {
            double x1 = 10.0 * k, y1 = 100.0 * c + (k % 2) * 5;
            double x2 = 10.0 * (k + 1), y2 = 100.0 * c + ((k + 1) % 2) * 5;
            if (rng() % 2) std::swap(x1, x2), std::swap(y1, y2);
            body.push_back(r12_line(x1, y1, x2, y2));
        }
    std::shuffle(body.begin(), body.end(), rng);
    return body;
}

TEST_F(Import, EveryChainOfPiecesBecomesOneContour) {
    struct Case {
        const char* what;
        std::string file;
        int closed, open;
        std::size_t points;  // of every contour
    };
    // Two 50 mm squares whose sides alternate in the file: A1, B1, A2, B2, ...
    const auto squares = dxf_file("AC1009", {r12_line(0, 0, 50, 0), r12_line(100, 0, 150, 0),
                                             r12_line(50, 0, 50, 50), r12_line(150, 0, 150, 50),
                                             r12_line(50, 50, 0, 50), r12_line(150, 50, 100, 50),
                                             r12_line(0, 50, 0, 0), r12_line(100, 50, 100, 0)});
    const Case cases[] = {
        {"interleaved squares", lines(squares), 2, 0, 5},
        {"5 shuffled chains of 2000 lines", lines(dxf_file("AC1009", shuffled_chains(5, 2000, 7))), 0, 5, 2001},
        {"issue42", read_bytes(fixtures_dir() + "/dxf/bjnortier_issue42.dxf"), 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = import_dxf(c.file, {}, 0);
        ASSERT_TRUE(r.loaded);
        int closed = 0, open = 0;
        for (const model::Entity& e : model::drawing) {
            (e.front().x == e.back().x && e.front().y == e.back().y ? closed : open)++;
            if (c.points) {
                EXPECT_EQ(e.size(), c.points);
            }
        }
        EXPECT_EQ(closed, c.closed);
        EXPECT_EQ(open, c.open);
    }
    // Each zig-zag chain comes whole: its points are its corners in order,
    // from one end to the other, in its own row.
    ASSERT_TRUE(import_dxf(lines(dxf_file("AC1009", shuffled_chains(3, 50, 11))), {}, 0).loaded);
    ASSERT_EQ(model::drawing.size(), 3u);
    for (const model::Entity& e : model::drawing) {
        ASSERT_EQ(e.size(), 51u);
        const double step = e[1].x - e[0].x;
        EXPECT_EQ(std::fabs(step), 10);
        for (std::size_t k = 1; k < e.size(); ++k) {
            EXPECT_DOUBLE_EQ(e[k].x - e[k - 1].x, step);
            EXPECT_DOUBLE_EQ(std::fabs(e[k].y - e[k - 1].y), 5);
            EXPECT_LE(std::fabs(e[k].y - e.front().y), 5);  // in its own row
        }
    }
}

TEST_F(Import, AFileThatWasOneChainImportsAsBefore) {
    // Pieces that the first piece's growth alone joins into one chain: the
    // chain, its order and its start are those of the first piece growing
    // at its end, turning, and growing from its other end.
    struct Case {
        const char* what;
        std::vector<std::vector<std::string>> body;
        std::vector<Pt> want;
        int closedFlag;
    };
    const Case cases[] = {
        // (10,0)-(20,5) grows by (20,5)-(30,0), by (30,0)-(40,5) taken reversed,
        // turns, and takes (0,0)-(10,0) reversed: (40,5) .. (0,0), open, so it
        // keeps that start; placed at X 55, Y 5.
        {"open chain grown at both ends",
         {r12_line(10, 0, 20, 5), r12_line(40, 5, 30, 0), r12_line(0, 0, 10, 0), r12_line(20, 5, 30, 0)},
         {{95, 10}, {85, 5}, {75, 10}, {65, 5}, {55, 5}},
         0},
        // (10,0)-(10,10) takes (0,0)-(10,10) reversed, then (0,0)-(10,0):
        // closed, and turned to start at its leftmost point (0, 0).
        {"closed chain",
         {r12_line(10, 0, 10, 10), r12_line(0, 0, 10, 0), r12_line(0, 0, 10, 10)},
         {{55, 5}, {65, 5}, {65, 15}, {55, 5}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(import_dxf(lines(dxf_file("AC1009", c.body)), {}, 0).loaded);
        ASSERT_EQ(model::drawing.size(), 1u);
        expect_points(entity_points(0), c.want);
        EXPECT_EQ(model::drawing[0][0].closed_flag, c.closedFlag);
    }
}

TEST_F(Import, NewObjectsGoAboveAndAfterAKeptDrawing) {
    const model::Drawing kept = {testsupport::entity(1, {{0, 0}, {50, 100}}),
                                 testsupport::entity(2, {{60, 20}, {70, 30}})};
    const auto square = dxf_file("AC1009", {r12_line(0, 0, 10, 0), r12_line(10, 0, 10, 10),
                                            r12_line(10, 10, 0, 10), r12_line(0, 10, 0, 0)});
    ASSERT_TRUE(import_dxf(lines(square), kept, 100).loaded);
    ASSERT_EQ(model::drawing.size(), 3u);
    expect_points(entity_points(0), {{0, 0}, {50, 100}});
    expect_points(entity_points(2), {{55, 106}, {65, 106}, {65, 116}, {55, 116}, {55, 106}});
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < model::drawing[i].size(); ++j) {
            EXPECT_EQ(model::drawing[i][j].entity_no, static_cast<int>(i + 1));
            EXPECT_EQ(model::drawing[i][j].point_no, static_cast<int>(j + 1));
        }
}

TEST_F(Import, R12PolylinesComeBeforeLinesAndArcsAndReportSuccess) {
    const auto file = dxf_file("AC1009", {r12_arc(0, 0, 5, 0, 90),
                                          {"  0", "POLYLINE", " 70", "1", "  0", "VERTEX", " 10", "100",
                                           " 20", "0", "  0", "VERTEX", " 10", "110", " 20", "0", "  0",
                                           "VERTEX", " 10", "110", " 20", "10", "  0", "SEQEND"}});
    const auto r = import_dxf(lines(file), {}, 0);
    ASSERT_TRUE(r.loaded);
    EXPECT_EQ(r.driver, DxfDriver::R12Polylines);
    EXPECT_EQ(r.status, kLoaded);
    ASSERT_EQ(model::drawing.size(), 2u);
    EXPECT_EQ(model::drawing[0].size(), 4u) << "the polyline first";
    EXPECT_EQ(model::drawing[0][0].closed_flag, 1);
}

TEST_F(Import, Dxf2000ImportsPolylinesLinesAndArcsTogetherInFileOrder) {
    // A closed square of LWPOLYLINE, then two lines and a heavy polyline that
    // make one more closed contour.
    const std::vector<std::string> square = {
        "  0", "LWPOLYLINE", "100", "AcDbPolyline", " 90", "4", " 70", "1", " 10", "100", " 20", "0",
        " 10", "110", " 20", "0", " 10", "110", " 20", "10", " 10", "100", " 20", "10"};
    const std::vector<std::string> heavy = {
        "  0", "POLYLINE", "100", "AcDb2dPolyline", " 70", "0", "  0", "VERTEX", "100", "AcDb2dVertex",
        " 10", "10", " 20", "10", "  0", "VERTEX", "100", "AcDb2dVertex", " 10", "0", " 20", "10",
        "  0", "SEQEND"};
    const auto file = dxf_file("AC1015", {square, r12_line(0, 0, 10, 0), r12_line(10, 0, 10, 10), heavy,
                                          r12_line(0, 10, 0, 0)});
    const auto r = import_dxf(lines(file), {}, 0);
    ASSERT_TRUE(r.loaded);
    EXPECT_EQ(r.status, kLoaded);
    ASSERT_EQ(model::drawing.size(), 2u);
    // Left to right: the line contour, then the square.
    expect_points(entity_points(0), {{55, 5}, {65, 5}, {65, 15}, {55, 15}, {55, 5}});
    expect_points(entity_points(1), {{155, 5}, {165, 5}, {165, 15}, {155, 15}, {155, 5}});
}

TEST_F(Import, AFileWithNothingToReadSaysSoAndKeepsTheKeptDrawing) {
    const model::Drawing kept = {testsupport::entity(1, {{0, 0}, {5, 5}})};
    const std::vector<std::string> circle = {"  0", "CIRCLE", "  8", "0", " 10", "1", " 20", "1", " 40", "3"};

    auto r = import_dxf(lines(dxf_file("AC1015", {circle})), kept, 5);
    EXPECT_FALSE(r.loaded);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_TRUE(starts_with(r.messages[0].text, kNoObject)) << r.messages[0].text;
    EXPECT_NE(r.messages[0].text.find("\nNot imported:\n   1 CIRCLE\n"), std::string::npos);
    EXPECT_EQ(r.messages[0].title, "Error in DXF file");
    EXPECT_EQ(r.messages[0].style, 8240);
    EXPECT_TRUE(same_drawing(model::drawing, kept));

    r = import_dxf(lines(dxf_file("AC1009", {circle})), kept, 5);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_TRUE(starts_with(r.messages[0].text, "DXF file incomplete\n\nPlease send a file to '"));
    EXPECT_EQ(r.messages[0].title, "DXF File summary");
    EXPECT_EQ(r.status, "");
    EXPECT_TRUE(same_drawing(model::drawing, kept));

    r = import_dxf(lines({"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1015", "  0",
                          "ENDSEC", "  0", "EOF"}),
                   {}, 0);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text, "DXF file incomplete\n\nThere is no 'ENTITIES ' section\n");
    EXPECT_EQ(r.messages[0].title, "DXF File summary");

    // An R12 polyline without a vertex reads nothing: no success.
    r = import_dxf(lines(dxf_file("AC1009", {{"  0", "POLYLINE", " 70", "1", "  0", "SEQEND"}})), {}, 0);
    EXPECT_FALSE(r.loaded);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_TRUE(starts_with(r.messages[0].text, kNoObject));
    EXPECT_TRUE(model::drawing.empty());
}

TEST_F(Import, AReaderFaultAbandonsTheImport) {
    const model::Drawing kept = {testsupport::entity(1, {{0, 0}, {5, 5}})};
    // Cut off inside its only LINE: the fault, then nothing loaded.
    std::vector<std::string> cut = {"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1015",
                                    "  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES",
                                    "  0", "LINE", " 10", "1", " 20", "2"};
    auto r = import_dxf(lines(cut), kept, 5);
    EXPECT_FALSE(r.loaded);
    ASSERT_EQ(r.messages.size(), 2u);
    EXPECT_EQ(r.messages[0].text, " DXF File demaged \n  Fault : LINE whitout 'end' field ");
    EXPECT_EQ(r.messages[0].title, "Error ");
    EXPECT_EQ(r.messages[0].style, 8240);
    EXPECT_TRUE(starts_with(r.messages[1].text, kNoObject));
    EXPECT_TRUE(same_drawing(model::drawing, kept));

    // In R12 after a complete LINE: the fault alone, nothing of the file kept.
    cut[7] = "AC1009";
    std::vector<std::string> withLine(cut.begin(), cut.begin() + 14);
    for (const auto& l : r12_line(0, 0, 1, 1)) withLine.push_back(l);
    withLine.insert(withLine.end(), {"  0", "ARC", " 10", "1"});
    r = import_dxf(lines(withLine), {}, 0);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text, " DXF File demaged \n  Fault : ARC whitout 'end' field ");
    EXPECT_TRUE(model::drawing.empty());
    EXPECT_TRUE(model::importPieces.pieces.empty());
}

TEST_F(Import, CoordinatesTooLargeForTheDrawingAreRefused) {
    const model::Drawing kept = {testsupport::entity(1, {{0, 0}, {5, 5}})};
    auto line_to = [](const std::string& x2) {
        auto l = r12_line(0, 0, 10, 0);
        l[11] = x2;  // the value of code 11
        return l;
    };
    // A number beyond a double: that LINE is left out and told, the other loads.
    auto r = import_dxf(lines(dxf_file("AC1009", {r12_line(0, 0, 0, 10), line_to("1e5000")})), {}, 0);
    EXPECT_TRUE(r.loaded);
    ASSERT_EQ(model::drawing.size(), 1u);
    EXPECT_EQ(model::drawing[0].size(), 2u);
    for (const auto& e : model::drawing)
        for (const auto& p : e) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text,
              "Some entities were not imported:\n\n   1 LINE with a number too large or not a number\n");
    // Numbers inside a double whose arc points overflow it: the file is
    // refused and the kept drawing stays.
    for (const double big : {1.7e308, -1.7e308}) {
        SCOPED_TRACE(big);
        r = import_dxf(lines(dxf_file("AC1009", {r12_arc(big, 0, 1.7e308, 0, 180)})), kept, 5);
        EXPECT_FALSE(r.loaded);
        ASSERT_EQ(r.messages.size(), 1u);
        EXPECT_TRUE(starts_with(r.messages[0].text, kNoObject));
        EXPECT_TRUE(same_drawing(model::drawing, kept));
    }
}

TEST_F(Import, APointBeyondTheMachinesRangeRefusesTheFile) {
    // 0.025 mm a step: a signed 32-bit step count ends near 53,687 m. The
    // cutting path would end before such a point, and nothing drawn after it
    // would ever show, so the file is refused and the kept drawing stays.
    settings::resolutionX = settings::resolutionY = 0.025;
    const model::Drawing kept = {testsupport::entity(1, {{0, 0}, {5, 5}})};
    // A kept drawing that reaches 53,000 m, near the top of the range: a file
    // that lies well inside the range alone (Y 5 to 1,000,005 mm once at the
    // block start) is raised above it, to 54,000 m, beyond the range.
    const model::Drawing keptNearTop = {testsupport::entity(1, {{0, 0}, {0, 5.3e7}})};
    struct Case {
        const char* version;
        const model::Drawing& kept;
        double keptMaxY;
        std::vector<std::vector<std::string>> body;
    };
    const Case cases[] = {
        {"AC1009", kept, 5, {r12_line(0, 0, 10, 0), r12_line(0, 0, 6e7, 0)}},
        {"AC1009", kept, 5, {r12_line(0, 0, 10, 0), r12_line(0, 0, 0, -6e7)}},
        {"AC1009", kept, 5, {r12_line(0, 0, 10, 0), r12_line(0, 0, 1e300, 1)}},
        {"AC1009", keptNearTop, 5.3e7, {r12_line(0, 0, 0, 1e6)}},
        {"AC1015", keptNearTop, 5.3e7, {r12_line(0, 0, 0, 1e6)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << ", kept drawing up to " << c.keptMaxY);
        const auto r = import_dxf(lines(dxf_file(c.version, c.body)), c.kept, c.keptMaxY);
        EXPECT_FALSE(r.loaded);
        ASSERT_EQ(r.messages.size(), 1u);
        EXPECT_EQ(r.messages[0].text,
                  "DXF file out of range\n\nThe drawing reaches beyond the machine's range.\nNo object loaded.\n");
        EXPECT_EQ(r.messages[0].title, "Error in DXF file");
        EXPECT_TRUE(same_drawing(model::drawing, c.kept));
    }
    EXPECT_TRUE(import_dxf(lines(dxf_file("AC1009", {r12_line(0, 0, 5e7, 0)})), {}, 0).loaded);
    // The same kept drawing beside a file of 10 mm stays inside the range.
    for (const char* version : {"AC1009", "AC1015"}) {
        SCOPED_TRACE(version);
        EXPECT_TRUE(import_dxf(lines(dxf_file(version, {r12_line(0, 0, 0, 10)})), keptNearTop, 5.3e7).loaded);
    }
}

TEST_F(Import, KindsLeftOutAreNamedAfterASuccessfulImport) {
    const std::vector<std::string> circle = {"  0", "CIRCLE", "  8", "0", " 10", "1", " 20", "1", " 40", "3"};
    const std::vector<std::string> text = {"  0", "TEXT", "  8", "0", "  1", "hello"};
    const auto r = import_dxf(lines(dxf_file("AC1015", {circle, r12_line(0, 0, 1, 0), text, circle})), {}, 0);
    ASSERT_TRUE(r.loaded);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].text,
              "Some entities were not imported:\n\n   2 CIRCLE\n   1 TEXT\n\n"
              "Only LINE, ARC and polyline entities are read.\n");
    EXPECT_EQ(r.messages[0].title, "Info message");
    // Twenty kinds are named; the rest are summed up in one line. A
    // twenty-first kind alone takes that line under its own name.
    struct Many {
        int kinds;
        std::string last;  // the line after the twenty named
    };
    for (const Many& m : {Many{20, ""}, Many{21, "   2 KIND21\n"}, Many{22, "   4 of 2 other kinds\n"},
                          Many{30, "  20 of 10 other kinds\n"}}) {
        SCOPED_TRACE(m.kinds);
        std::vector<std::vector<std::string>> body = {r12_line(0, 0, 1, 0)};
        std::string want = "Some entities were not imported:\n\n";
        for (int k = 1; k <= m.kinds; ++k) {
            const std::string name = "KIND" + std::to_string(k);
            body.push_back({"  0", name, "  8", "0"});
            body.push_back({"  0", name, "  8", "0"});
            if (k <= 20) want += "   2 " + name + "\n";
        }
        want += m.last + "\nOnly LINE, ARC and polyline entities are read.\n";
        const auto many = import_dxf(lines(dxf_file("AC1009", body)), {}, 0);
        ASSERT_EQ(many.messages.size(), 1u);
        EXPECT_EQ(many.messages[0].text, want);
    }
}

// The one box at the end counts every entity left out and the damaged lines
// passed over, whatever mix of them the file holds.
TEST_F(Import, TheEndBoxCountsEntitiesLeftOutAndDamagedLines) {
    const std::vector<std::string> circle = {"  0", "CIRCLE", "  8", "0", " 10", "1", " 20", "1", " 40", "3"};
    auto nan_line = r12_line(20, 0, 30, 0);
    nan_line[13] = "nan";  // end Y
    // LINEs and an ARC of the kinds that are read, left out for what is
    // wrong in them: a blank line before the code 20, no end Y, a radius
    // that is no number.
    auto blank_line = r12_line(20, 0, 30, 0);
    blank_line.insert(blank_line.begin() + 6, "");
    auto short_line = r12_line(20, 0, 30, 0);
    short_line.resize(12);
    auto wordy_arc = r12_arc(20, 0, 5, 0, 90);
    wordy_arc[11] = "five";
    const std::string damageNote =
        " damaged lines were passed over\n(no group code where one belongs; the reading went on at the next "
        "entity).\n";
    struct Case {
        const char* what;
        std::vector<std::vector<std::string>> body;
        std::string text;
    };
    const Case cases[] = {
        {"a damaged line alone", {r12_line(0, 0, 10, 0), {""}, r12_line(10, 0, 10, 10)},
         "1 damaged line was passed over\n(no group code where one belongs; the reading went on at the next "
         "entity).\n"},
        {"every reason",
         {r12_line(0, 0, 10, 0), circle, {""}, r12_line(10, 0, 10, 10), nan_line, {"", "junk"}, circle},
         "Some entities were not imported:\n\n   2 CIRCLE\n   1 LINE with a number too large or not a number\n\n"
         "Only LINE, ARC and polyline entities are read.\n\n"
         "3 damaged lines were passed over\n(no group code where one belongs; the reading went on at the next "
         "entity).\n"},
        // Only entities of the kinds that are read are left out: the box
        // does not add which kinds are read.
        {"a LINE broken by damaged lines alone", {r12_line(0, 0, 10, 0), blank_line, r12_line(10, 0, 10, 10)},
         "Some entities were not imported:\n\n   1 LINE broken by damaged lines\n\n11" + damageNote},
        {"a LINE and an ARC without all their coordinates",
         {r12_line(0, 0, 10, 0), short_line, wordy_arc, r12_line(10, 0, 10, 10)},
         "Some entities were not imported:\n\n   1 LINE without one of its coordinates\n"
         "   1 ARC with a coordinate that holds no number\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = import_dxf(lines(dxf_file("AC1009", c.body)), {}, 0);
        ASSERT_TRUE(r.loaded);
        ASSERT_EQ(model::drawing.size(), 1u);
        EXPECT_EQ(model::drawing[0].size(), 3u);  // the two LINEs joined
        ASSERT_EQ(r.messages.size(), 1u);
        EXPECT_EQ(r.messages[0].text, c.text);
        EXPECT_EQ(r.messages[0].title, "Info message");
    }
    // Nothing loaded: the failure box carries the same counts.
    const auto r = import_dxf(lines(dxf_file("AC1015", {nan_line, {""}, circle})), {}, 0);
    EXPECT_FALSE(r.loaded);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_TRUE(r.messages[0].text.ends_with(
        "\nNot imported:\n   1 LINE with a number too large or not a number\n   1 CIRCLE\n\n"
        "1 damaged line was passed over\n(no group code where one belongs; the reading went on at the next "
        "entity).\n"))
        << r.messages[0].text;
}

TEST_F(Import, MorePointsThanTheCuttingPathHoldsAreRefused) {
    std::vector<testsupport::XY> many(static_cast<std::size_t>(path::kMaxRecords), {1, 1});
    const model::Drawing kept = {testsupport::entity(1, many)};
    const auto r = import_dxf(lines(dxf_file("AC1009", {r12_line(0, 0, 1, 0)})), kept, 1);
    EXPECT_FALSE(r.loaded);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_TRUE(starts_with(r.messages[0].text, "DXF file too large")) << r.messages[0].text;
    EXPECT_EQ(model::drawing.size(), 1u);
    EXPECT_EQ(model::drawing[0].size(), many.size());
}

TEST_F(Import, RoundPiecesKeepsTheTags) {
    model::importPieces = testsupport::pieces_of({{0, 1, 1.004, 2.006}});
    import::round_pieces();
    EXPECT_EQ(flat(model::importPieces)[0], (testsupport::FlatPiece{0, 1, 1, 2.01}));
}

TEST_F(Import, LineEndsDoNotChangeTheResult) {
    const auto file = dxf_file("AC1015", {r12_line(0, 0, 10.25, 0), r12_arc(10.25, 5, 5, 270, 90),
                                          r12_line(10.25, 10, 0, 10), r12_line(0, 10, 0, 0)});
    ASSERT_TRUE(import_dxf(lines(file, "\r\n"), {}, 0).loaded);
    const model::Drawing crlf = model::drawing;
    for (const char* eol : {"\n", "\r"}) {
        ASSERT_TRUE(import_dxf(lines(file, eol), {}, 0).loaded);
        EXPECT_TRUE(same_drawing(model::drawing, crlf));
    }
    ASSERT_EQ(crlf.size(), 1u);
    EXPECT_EQ(crlf[0].front().x, crlf[0].back().x);
}

}  // namespace
