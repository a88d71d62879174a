// The DXF text as group-code pairs, and the LINE, ARC and polyline readers:
// line ends, value forms, values that look like codes or names, the ARC run
// and its order, object planes, cut-off entities and the kinds left out.
#include "import/dxf_pairs.h"
#include "import/dxf_reader.h"
#include "import/dxf_source.h"

#include "import/import_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

using namespace importtest;
using import::DxfFault;
using import::read_dxf;

import::DxfRead read(const std::string& text) {
    return read_dxf(text, settings::curveStepRad, settings::curveAngleRad);
}

std::vector<std::string> lwpolyline(const std::vector<std::array<double, 3>>& v, int flags,
                                    const std::vector<std::string>& extra = {}) {
    std::vector<std::string> e = {"  0", "LWPOLYLINE", "  5", "2F", "100", "AcDbEntity", "  8", "0",
                                  "100", "AcDbPolyline", " 90", std::to_string(v.size()), " 70",
                                  std::to_string(flags), " 43", "0.0"};
    e.insert(e.end(), extra.begin(), extra.end());
    for (const auto& p : v) {
        const std::vector<std::string> vertex = {" 10", num(p[0]), " 20", num(p[1])};
        e.insert(e.end(), vertex.begin(), vertex.end());
        if (p[2] != 0) {
            e.push_back(" 42");
            e.push_back(num(p[2]));
        }
    }
    return e;
}

std::vector<std::string> r12_polyline(const std::vector<std::array<double, 3>>& v, int flags) {
    std::vector<std::string> e = {"  0", "POLYLINE", "  8", "0", " 66", "1", " 10", "0.0",
                                  " 20", "0.0", " 30", "0.0", " 70", std::to_string(flags)};
    for (const auto& p : v) {
        const std::vector<std::string> vertex = {"  0", "VERTEX", "  8", "0", " 10", num(p[0]),
                                                 " 20", num(p[1]), " 30", "0.0"};
        e.insert(e.end(), vertex.begin(), vertex.end());
        if (p[2] != 0) {
            e.push_back(" 42");
            e.push_back(num(p[2]));
        }
    }
    for (const char* s : {"  0", "SEQEND", "  8", "0"}) e.push_back(s);
    return e;
}

// `entity` with `value` in place of the value of the first `code` after the line `from`.
std::vector<std::string> valued(std::vector<std::string> entity, const std::string& from, const std::string& code,
                                const std::string& value) {
    const auto start = std::find(entity.begin(), entity.end(), from);
    *(std::find(start, entity.end(), code) + 1) = value;
    return entity;
}

class Reader : public ImportTest {};

TEST_F(Reader, PairsTrimCodesAndValuesWhateverTheLineEnds) {
    const auto file = dxf_file("AC1009", {r12_line(1.25, 2.5, 10, 20)});
    const std::vector<Pt> want = {{1.25, 2.5}, {10, 20}};
    for (const char* eol : {"\r\n", "\n", "\r"}) {
        const auto r = read(lines(file, eol));
        ASSERT_EQ(r.pieces.pieces.size(), 1u) << "line end " << int(eol[0]);
        const auto pts = points_of(flat(r.pieces)[0]);
        EXPECT_DOUBLE_EQ(pts[0].x, 1.25);
        EXPECT_DOUBLE_EQ(pts[1].y, 20);
    }
    // No line end after the last line, blanks and tabs around codes and values.
    std::string text = lines(dxf_file("", {{"0", "LINE", "\t8 ", "0", "10", "  7.5 ", " 20",
                                            "1\t", "11", "3", "21", "4"}}));
    text.resize(text.size() - 2);
    const auto r = read(text);
    ASSERT_EQ(r.pieces.pieces.size(), 1u);
    EXPECT_EQ(flat(r.pieces)[0], (testsupport::FlatPiece{0, 1, 7.5, 1, 3, 4}));
    EXPECT_EQ(r.fault, DxfFault::None);
}

TEST_F(Reader, ValuesWithExponentsInEitherCase) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {{"6.1e-17", 6.1e-17}, {"1.5E+01", 15}, {"-2.5E-1", -0.25}, {"1.25e1", 12.5},
                 {"-4.22994972382185e-014", -4.22994972382185e-14}, {"12", 12}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(import::value_number(c.text), c.value) << c.text;
        const auto r = read(lines(dxf_file("", {{"  0", "LINE", " 10", c.text, " 20", "1", " 11",
                                                 "0", " 21", "0"}})));
        ASSERT_EQ(r.pieces.pieces.size(), 1u);
        EXPECT_DOUBLE_EQ(flat(r.pieces)[0][2], std::round(c.value * 100) / 100) << c.text;
    }
    // A value without a number reads as 0 (a LINE or ARC coordinate of that
    // kind leaves its entity out).
    EXPECT_EQ(import::value_number("name"), 0);
    // Beyond a double: 0 as a value, and told as a number no double carries.
    for (const char* beyond : {"1e5000", "-1E400"}) {
        import::ValueFaults faults;
        EXPECT_EQ(import::value_number(beyond, faults), 0) << beyond;
        EXPECT_TRUE(faults.unusable) << beyond;
        EXPECT_FALSE(faults.textAfter) << beyond;
    }
}

// `entity` read between two LINEs in a file of `version`: the two LINEs are
// read whole, and `entity` alone is left out, counted as `leftOutAs`, with no
// damaged line passed over.
void expect_left_out_between_two_lines(const std::string& version, const std::vector<std::string>& entity,
                                       const std::string& leftOutAs) {
    const auto r = read(lines(dxf_file(version, {r12_line(1, 2, 3, 4), entity, r12_line(3, 4, 5, 6)})));
    EXPECT_EQ(r.fault, DxfFault::None);
    ASSERT_EQ(r.pieces.pieces.size(), 2u);
    EXPECT_EQ(flat(r.pieces)[0], (testsupport::FlatPiece{0, 1, 1, 2, 3, 4}));
    EXPECT_EQ(flat(r.pieces)[1], (testsupport::FlatPiece{0, 1, 3, 4, 5, 6}));
    EXPECT_EQ(r.leftOut, (std::vector<std::pair<std::string, int>>{{leftOutAs, 1}}));
    EXPECT_EQ(r.damagedLines, 0);
}

// A value that is a number no double carries (NaN, an infinity, a number too
// large) leaves its entity out whole, counted under its kind; the entities
// around it are read. So does a LINE coordinate that holds no number at all.
TEST_F(Reader, EntitiesWithANumberNoDoubleCarriesAreLeftOutAndCounted) {
    // As many digits as the longest line holds: far more than a double carries.
    const std::string tooMany(import::kMaxDxfLineBytes, '7');
    auto line_with = [](const std::string& x1) {
        auto l = r12_line(0, 0, 10, 0);
        l[5] = x1;  // the value of code 10
        return l;
    };
    auto arc_with_radius = [](const std::string& r) {
        auto a = r12_arc(5, 5, 1, 0, 90);
        a[11] = r;  // the value of code 40
        return a;
    };
    auto lw_with_y = [](const std::string& y) {
        auto e = lwpolyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, 1);
        e[e.size() - 1] = y;  // the last vertex's code 20
        return e;
    };
    auto r12_poly_with_x = [](const std::string& x) {
        auto e = r12_polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, 1);
        e[19] = x;  // the first vertex's code 10
        return e;
    };
    const std::string lineOut = "LINE with a number too large or not a number";
    struct Case {
        const char* what;
        std::string version;
        std::vector<std::string> entity;
        std::string leftOutAs;
    };
    const Case cases[] = {
        {"NaN start X", "AC1009", line_with("nan"), lineOut},
        {"NaN in capitals", "AC1015", line_with("NaN"), lineOut},
        {"infinity", "AC1009", line_with("-inf"), lineOut},
        {"beyond a double", "AC1009", line_with("1e400"), lineOut},
        {"65,536 digits", "AC1009", line_with(tooMany), lineOut},
        // With a plus, and as older C runtimes print NaN and the infinities.
        {"plus NaN", "AC1009", line_with("+nan"), lineOut},
        {"plus infinity", "AC1009", line_with("+INF"), lineOut},
        {"runtime quiet NaN", "AC1009", line_with("1.#QNAN0"), lineOut},
        {"runtime indefinite", "AC1009", line_with("-1.#IND00"), lineOut},
        {"runtime infinity", "AC1009", line_with("1.#INF00"), lineOut},
        {"runtime NaN rounded", "AC1009", line_with("1.#R"), lineOut},
        {"ARC radius as the runtime prints", "AC1009", arc_with_radius("1.#INF"),
         "ARC with a number too large or not a number"},
        {"LWPOLYLINE vertex plus NaN", "AC1015", lw_with_y("+nan"),
         "LWPOLYLINE with a number too large or not a number"},
        {"LWPOLYLINE vertex as the runtime prints", "AC1015", lw_with_y("-1.#IND00"),
         "LWPOLYLINE with a number too large or not a number"},
        {"ARC radius", "AC1009", arc_with_radius("NAN"), "ARC with a number too large or not a number"},
        {"LWPOLYLINE vertex", "AC1015", lw_with_y("nan"), "LWPOLYLINE with a number too large or not a number"},
        {"R12 POLYLINE vertex", "AC1009", r12_poly_with_x("-1e999"),
         "POLYLINE with a number too large or not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expect_left_out_between_two_lines(c.version, c.entity, c.leftOutAs);
    }
    // No number at all: no start X, so no LINE, rather than one from 0.
    for (const char* none : {"abc", "#QNAN", "+", "+-nan", "nan1", "", "-", "."}) {
        SCOPED_TRACE(none);
        const auto r = read(lines(dxf_file("AC1009", {line_with(none)})));
        EXPECT_TRUE(r.pieces.pieces.empty());
        EXPECT_EQ(r.leftOut, (std::vector<std::pair<std::string, int>>{{"LINE with a coordinate that holds no number", 1}}));
    }
    // Nor a polyline with a vertex at 0 it does not have, or a bulge of 0
    // (a straight segment) in place of its arc; a vertex that is 0 stays.
    auto lw_with_bulge = [](const std::string& b) {
        auto e = lwpolyline({{0, 0, 0.5}, {10, 0, 0}, {10, 10, 0}}, 1);
        e[e.size() - 9] = b;  // the first vertex's code 42
        return e;
    };
    auto lw_bulge_code = lwpolyline({{0, 0, 0.5}, {10, 0, 0}, {10, 10, 0}}, 1);
    ASSERT_EQ(lw_bulge_code[lw_bulge_code.size() - 10], " 42") << "the fixture's first bulge moved";
    for (const char* none : {"abc", "", "-"}) {
        SCOPED_TRACE(none);
        const struct {
            std::string version;
            std::vector<std::string> entity;
            const char* leftOutAs;
        } polys[] = {
            {"AC1015", lw_with_y(none), "LWPOLYLINE with a coordinate that holds no number"},
            {"AC1015", lw_with_bulge(none), "LWPOLYLINE with a coordinate that holds no number"},
            {"AC1009", r12_poly_with_x(none), "POLYLINE with a coordinate that holds no number"},
        };
        for (const auto& c : polys) {
            const auto r = read(lines(dxf_file(c.version, {c.entity, r12_line(3, 4, 5, 6)})));
            ASSERT_EQ(r.pieces.pieces.size(), 1u);
            EXPECT_EQ(flat(r.pieces)[0], (testsupport::FlatPiece{0, 1, 3, 4, 5, 6}));
            EXPECT_EQ(r.leftOut, (std::vector<std::pair<std::string, int>>{{c.leftOutAs, 1}}));
        }
    }
    for (const char* zero : {"0", "-0", "0.0"}) {
        SCOPED_TRACE(zero);
        EXPECT_EQ(read(lines(dxf_file("AC1015", {lw_with_y(zero)}))).pieces.pieces.size(), 1u);
        EXPECT_EQ(read(lines(dxf_file("AC1009", {r12_poly_with_x(zero)}))).pieces.pieces.size(), 1u);
    }
    // A number with other text behind it than a '#' reads as that number, and
    // the text after it is told apart from a number no double carries.
    const struct {
        const char* text;
        bool textAfter;
    } after[] = {{"1.5abc", true}, {"+2", false}, {"-3.25 #", true}, {"4e1x", true}, {"2.5e", true},
                 {"7 ", false}, {"1e+", true}};
    for (const auto& c : after) {
        import::ValueFaults faults;
        EXPECT_EQ(import::value_number(c.text, faults), std::strtod(c.text, nullptr)) << c.text;
        EXPECT_FALSE(faults.unusable) << c.text;
        EXPECT_EQ(faults.textAfter, c.textAfter) << c.text;
    }
}

// A line where a group code belongs that is none (a stray blank line, a
// stray word) puts the pairs out of step: the reading passes over the lines
// up to the next entity name and goes on there, and counts those lines. An
// entity of a kind that is read and that the damage fell into before all its
// values were read is left out.
TEST_F(Reader, DamagedLinesArePassedOverToTheNextEntityAndCounted) {
    const std::vector<std::string> circle = {"  0", "CIRCLE", "  8", "0", " 10", "1", " 20", "1", " 40", "3"};
    auto with = [](std::vector<std::string> e, std::size_t at, const std::string& line) {
        e.insert(e.begin() + static_cast<std::ptrdiff_t>(at), line);
        return e;
    };
    auto without_last = [](std::vector<std::string> e) {
        e.pop_back();
        return e;
    };
    using LeftOut = std::vector<std::pair<std::string, int>>;
    const std::string broken = "LINE broken by damaged lines";
    struct Case {
        const char* what;
        std::vector<std::vector<std::string>> body;
        std::size_t pieces;  // the LINEs around the damage: (1,2)-(3,4) and (3,4)-(5,6)
        LeftOut leftOut;
        int damagedLines;
    };
    const Case cases[] = {
        // The fault as met: the second LINE was lost and only the CIRCLE told.
        {"blank line after a CIRCLE", {r12_line(1, 2, 3, 4), with(circle, 10, ""), r12_line(3, 4, 5, 6)}, 2,
         {{"CIRCLE", 1}}, 1},
        // The blank line, then the 10 lines of the LINE's codes 20 to 31.
        {"blank line inside a LINE", {r12_line(1, 2, 3, 4), with(r12_line(9, 9, 9, 9), 6, ""), r12_line(3, 4, 5, 6)},
         2, {{broken, 1}}, 11},
        // A stray word before the layer code: its value "0" is followed by a
        // code line, not by a name, so the reading does not start there.
        {"stray word before a layer 0", {r12_line(1, 2, 3, 4), with(r12_line(9, 9, 9, 9), 2, "junk"),
                                         r12_line(3, 4, 5, 6)},
         2, {{broken, 1}}, 15},
        {"blank line inside a polyline's vertex",
         {r12_line(1, 2, 3, 4), with(r12_polyline({{0, 0, 0}, {9, 0, 0}, {9, 9, 0}}, 1), 22, ""),
          r12_line(3, 4, 5, 6)},
         2, {{"POLYLINE broken by damaged lines", 1}}, 3},
        // After the last value a LINE needs: nothing of it is lost.
        {"blank line between two LINEs", {r12_line(1, 2, 3, 4), {""}, r12_line(3, 4, 5, 6)}, 2, {}, 1},
        // Its Y2 value line deleted: the next LINE's "0" reads as Y2 and its
        // name stands where a code belongs. The LINE cut short is left out,
        // and the next one is read whole: no line is passed over.
        {"a LINE's last value line missing",
         {r12_line(1, 2, 3, 4), without_last(r12_line(9, 9, 9, 9)), r12_line(3, 4, 5, 6)}, 2, {{broken, 1}}, 0},
        // A blank line after the code 11 makes the end X "0" read as a code
        // 0, and the code line 21 as the name of an entity: no kind of
        // entity, but damage from the "0" to the next LINE (the "0", 21, its
        // 9, 31 and its 0.0).
        {"a blank line before a LINE's end X of 0",
         {r12_line(1, 2, 3, 4), with(r12_line(9, 9, 0, 9), 11, ""), r12_line(3, 4, 5, 6)}, 2, {{broken, 1}}, 5},
        // The same in an ARC after its code 50: the "0", 51 and its 90.
        {"a blank line before an ARC's start angle of 0",
         {r12_line(1, 2, 3, 4), with(r12_arc(9, 9, 1, 0, 90), 13, ""), r12_line(3, 4, 5, 6)}, 2,
         {{"ARC broken by damaged lines", 1}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = read(lines(dxf_file("AC1009", c.body)));
        EXPECT_EQ(r.fault, DxfFault::None);
        ASSERT_EQ(r.pieces.pieces.size(), c.pieces);
        EXPECT_EQ(flat(r.pieces)[0], (testsupport::FlatPiece{0, 1, 1, 2, 3, 4}));
        EXPECT_EQ(flat(r.pieces)[1], (testsupport::FlatPiece{0, 1, 3, 4, 5, 6}));
        EXPECT_EQ(r.leftOut, c.leftOut);
        EXPECT_EQ(r.damagedLines, c.damagedLines);
    }
    // A lightweight polyline that damage fell into anywhere is left out: its
    // vertex count (code 90) cannot tell a Y, a bulge or its plane lost after
    // the last vertex's code 10. The triangle (0,0) (9,0) (9,9); the damaged
    // lines are the blank one and those up to the LINE after it.
    const auto lw = lwpolyline({{0, 0, 0}, {9, 0, 0}, {9, 9, 0}}, 1);
    const auto lwBulged = lwpolyline({{0, 0, 0}, {9, 0, 0}, {9, 9, 1}}, 1);
    struct LwCase {
        const char* what;
        std::vector<std::string> entity;
        int damagedLines;
    };
    const LwCase lwCases[] = {
        {"before the last vertex", with(lw, lw.size() - 4, ""), 5},
        {"before the last vertex's Y", with(lw, lw.size() - 2, ""), 3},
        {"before the last vertex's bulge", with(lwBulged, lwBulged.size() - 2, ""), 3},
        {"after the last vertex", with(lw, lw.size(), ""), 1},
        {"before the vertex count", with(lw, 10, ""), 19},
    };
    for (const LwCase& c : lwCases) {
        SCOPED_TRACE(c.what);
        const auto r = read(lines(dxf_file("AC1015", {r12_line(1, 2, 3, 4), c.entity, r12_line(3, 4, 5, 6)})));
        EXPECT_EQ(r.fault, DxfFault::None);
        ASSERT_EQ(r.pieces.pieces.size(), 2u);
        EXPECT_EQ(flat(r.pieces)[0], (testsupport::FlatPiece{0, 1, 1, 2, 3, 4}));
        EXPECT_EQ(flat(r.pieces)[1], (testsupport::FlatPiece{0, 1, 3, 4, 5, 6}));
        EXPECT_EQ(r.leftOut, (LeftOut{{"LWPOLYLINE broken by damaged lines", 1}}));
        EXPECT_EQ(r.damagedLines, c.damagedLines);
    }
    // A heavy polyline has all its data once its last VERTEX is read: damage
    // among its SEQEND's own pairs takes nothing from it, so it is kept, and
    // the lines passed over are counted. The closed triangle as an R12
    // POLYLINE and as a 2000 file's 2-D one; the damaged lines are the stray
    // one and those up to the LINE after it.
    const std::vector<std::array<double, 3>> triangle = {{0, 0, 0}, {9, 0, 0}, {9, 9, 0}};
    std::vector<std::string> heavy = {"  0", "POLYLINE", "100", "AcDbEntity", "  8",  "0",
                                      "100", "AcDb2dPolyline", " 66", "1", " 70", "1"};
    for (const auto& v : triangle)
        for (const std::string& l : {std::string("  0"), std::string("VERTEX"), std::string("100"),
                                     std::string("AcDb2dVertex"), std::string(" 10"), num(v[0]), std::string(" 20"),
                                     num(v[1])})
            heavy.push_back(l);
    for (const char* l : {"  0", "SEQEND", "100", "AcDbEntity", "  8", "0"}) heavy.push_back(l);
    const auto r12Heavy = r12_polyline(triangle, 1);  // its SEQEND: "  0", "SEQEND", "  8", "0"
    struct HeavyCase {
        const char* what;
        const char* version;
        std::vector<std::string> entity;
        int damagedLines;
    };
    const HeavyCase heavyCases[] = {
        {"R12: a stray word after SEQEND", "AC1009", with(r12Heavy, r12Heavy.size() - 2, "junk"), 3},
        {"R12: a blank line after the SEQEND's layer", "AC1009", with(r12Heavy, r12Heavy.size(), ""), 1},
        {"2000: a stray word after SEQEND", "AC1015", with(heavy, heavy.size() - 4, "junk"), 5},
        {"2000: a blank line after the SEQEND's layer", "AC1015", with(heavy, heavy.size(), ""), 1},
    };
    for (const HeavyCase& c : heavyCases) {
        SCOPED_TRACE(c.what);
        const auto r = read(lines(dxf_file(c.version, {r12_line(1, 2, 3, 4), c.entity, r12_line(3, 4, 5, 6)})));
        EXPECT_EQ(r.fault, DxfFault::None);
        ASSERT_EQ(r.pieces.pieces.size(), 3u);
        EXPECT_EQ(flat(r.pieces)[0], (testsupport::FlatPiece{0, 1, 1, 2, 3, 4}));
        EXPECT_EQ(flat(r.pieces)[1], (testsupport::FlatPiece{0, 1, 0, 0, 9, 0, 9, 9, 0, 0}));
        EXPECT_EQ(flat(r.pieces)[2], (testsupport::FlatPiece{0, 1, 3, 4, 5, 6}));
        EXPECT_TRUE(r.leftOut.empty());
        EXPECT_EQ(r.damagedLines, c.damagedLines);
    }
    // Damage in the header: the version before it stays, the entities are read.
    std::vector<std::string> file = dxf_file("AC1015", {r12_line(1, 2, 3, 4)});
    file.insert(file.begin() + 8, "");
    auto r = read(lines(file));
    EXPECT_EQ(r.version, 2000);
    EXPECT_EQ(r.pieces.pieces.size(), 1u);
    EXPECT_EQ(r.damagedLines, 1);
    // Blank lines at the very end of a text without EOF are only line ends.
    file = dxf_file("AC1009", {r12_line(1, 2, 3, 4)});
    file.resize(file.size() - 2);
    r = read(lines(file) + "\r\n \r\n\r\n");
    EXPECT_EQ(r.pieces.pieces.size(), 1u);
    EXPECT_EQ(r.damagedLines, 0);
    // A code 0 with a blank value ends the text instead of 0 / EOF: two
    // damaged lines, the 0 and its value, whatever ends the lines.
    for (const char* eol : {"\r\n", "\n", "\r"})
        for (const char* blank : {"", "  "}) {
            SCOPED_TRACE(testing::Message() << "line end " << (eol[0] == '\n' ? "LF" : eol[1] ? "CR LF" : "CR")
                                            << ", value of " << std::strlen(blank) << " blanks");
            r = read(lines(file, eol) + "  0" + eol + blank + eol);
            EXPECT_EQ(r.fault, DxfFault::None);
            EXPECT_EQ(r.pieces.pieces.size(), 1u);
            EXPECT_EQ(r.damagedLines, 2);
        }
}

// A code 0 in step whose value names nothing ("12.5", a blank line, "line")
// ends the entity before it, which had all its pairs by then: that entity is
// read, and only the lines from the 0 to the next entity are passed over.
TEST_F(Reader, AnEntityReadWholeBeforeADamagedNameIsKept) {
    // The damaged entity: its 0, the damaged name and six lines of pairs.
    auto damaged = [](const std::string& name) {
        return std::vector<std::string>{"  0", name, "  8", "0", " 10", "7", " 20", "7"};
    };
    const int kDamagedLines = 8;
    const std::vector<std::array<double, 3>> triangle = {{0, 0, 0}, {9, 0, 0}, {9, 9, 0}};
    const testsupport::FlatPiece trianglePiece = {0, 1, 0, 0, 9, 0, 9, 9};
    struct Kind {
        const char* what;
        const char* version;
        std::vector<std::string> entity;
    };
    const Kind kinds[] = {
        {"LWPOLYLINE", "AC1015", lwpolyline(triangle, 0)},
        {"POLYLINE with its SEQEND", "AC1009", r12_polyline(triangle, 0)},
        {"LINE", "AC1009", r12_line(1, 2, 3, 4)},
        {"ARC", "AC1009", r12_arc(0, 0, 10, 0, 90)},
    };
    for (const Kind& k : kinds)
        for (const char* name : {"12.5", "", "line"}) {
            SCOPED_TRACE(std::string(k.what) + " before 0 / \"" + name + "\"");
            const auto r = read(lines(dxf_file(k.version, {k.entity, damaged(name), r12_line(3, 4, 5, 6)})));
            EXPECT_EQ(r.fault, DxfFault::None);
            ASSERT_EQ(r.pieces.pieces.size(), 2u);
            const testsupport::FlatPiece first = flat(r.pieces)[0];
            if (k.entity[1] == "ARC") {
                // A quarter turn from (10, 0) to (0, 10).
                const std::vector<Pt> pts = points_of(first);
                ASSERT_GT(pts.size(), 2u);
                EXPECT_DOUBLE_EQ(pts.front().x, 10);
                EXPECT_DOUBLE_EQ(pts.front().y, 0);
                EXPECT_DOUBLE_EQ(pts.back().x, 0);
                EXPECT_DOUBLE_EQ(pts.back().y, 10);
            } else {
                const testsupport::FlatPiece line = {0, 1, 1, 2, 3, 4};
                EXPECT_EQ(first, k.entity[1] == "LINE" ? line : trianglePiece);
            }
            EXPECT_EQ(flat(r.pieces)[1], (testsupport::FlatPiece{0, 1, 3, 4, 5, 6}));
            EXPECT_TRUE(r.leftOut.empty());
            EXPECT_EQ(r.damagedLines, kDamagedLines);
        }
    // A damaged name between a POLYLINE's vertices may be a VERTEX lost: the
    // POLYLINE is left out. The 0, the name and the ten lines of the vertex.
    std::vector<std::string> lostVertex = r12_polyline({{0, 0, 0}, {9, 0, 0}, {9, 5, 0}, {9, 9, 0}}, 0);
    lostVertex[14 + 2 * 10 + 1] = "vertex";  // the third vertex's name
    const auto r = read(lines(dxf_file("AC1009", {lostVertex, r12_line(3, 4, 5, 6)})));
    ASSERT_EQ(r.pieces.pieces.size(), 1u);
    EXPECT_EQ(r.leftOut, (std::vector<std::pair<std::string, int>>{{"POLYLINE broken by damaged lines", 1}}));
    EXPECT_EQ(r.damagedLines, 10);
}

// A LINE or an ARC that lacks one of its coordinates, or whose coordinate
// holds no number at all, would be drawn with a point it does not have (0,
// or what another entity left): it is left out and counted under its kind
// and the reason, and the entities around it are read.
TEST_F(Reader, LinesAndArcsWithoutAllTheirCoordinatesAreLeftOutAndCounted) {
    auto without = [](std::vector<std::string> e, const std::vector<std::string>& codes) {
        for (const std::string& code : codes) {
            const auto at = std::find(e.begin(), e.end(), code);
            e.erase(at, at + 2);  // the code and its value
        }
        return e;
    };
    auto valued = [](std::vector<std::string> e, const std::string& code, const std::string& value) {
        *(std::find(e.begin(), e.end(), code) + 1) = value;
        return e;
    };
    const auto line = r12_line(9, 8, 7, 6);
    const auto arc = r12_arc(9, 8, 2, 0, 90);
    const std::string lineWithout = "LINE without one of its coordinates", arcWithout = "ARC without one of its coordinates";
    const std::string lineNoNumber = "LINE with a coordinate that holds no number",
                      arcNoNumber = "ARC with a coordinate that holds no number";
    struct Case {
        const char* what;
        std::vector<std::string> entity;
        std::string leftOutAs;
    };
    const Case cases[] = {
        {"LINE without its end Y", without(line, {" 21"}), lineWithout},
        {"LINE without its end point", without(line, {" 11", " 21"}), lineWithout},
        {"LINE without its start X", without(line, {" 10"}), lineWithout},
        {"LINE without its start Y", without(line, {" 20"}), lineWithout},
        {"LINE of names and Z alone", without(line, {" 10", " 20", " 11", " 21"}), lineWithout},
        {"ARC without its end angle", without(arc, {" 51"}), arcWithout},
        {"ARC without its start angle", without(arc, {" 50"}), arcWithout},
        {"ARC without its radius", without(arc, {" 40"}), arcWithout},
        {"ARC without its centre X", without(arc, {" 10"}), arcWithout},
        {"ARC without its centre Y", without(arc, {" 20"}), arcWithout},
        {"LINE end Y empty", valued(line, " 21", ""), lineNoNumber},
        {"LINE end X a word", valued(line, " 11", "abc"), lineNoNumber},
        {"LINE start Y blanks", valued(line, " 20", "   "), lineNoNumber},
        {"ARC radius a word", valued(arc, " 40", "abc"), arcNoNumber},
        {"ARC end angle empty", valued(arc, " 51", ""), arcNoNumber},
        {"ARC centre Y a sign", valued(arc, " 20", "-"), arcNoNumber},
    };
    for (const char* version : {"AC1009", "AC1015"})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " " + version);
            expect_left_out_between_two_lines(version, c.entity, c.leftOutAs);
        }
    // A value of 0 is a number, written in any form; a Z or a code the
    // readers do not use may be empty.
    for (const char* zero : {"0", "-0", "0.0", ".0", "0e5", "+0", " 0 "}) {
        SCOPED_TRACE(zero);
        auto l = valued(valued(line, " 21", zero), " 31", "");
        l.insert(l.begin() + 2, {"  6", ""});
        const auto r = read(lines(dxf_file("AC1009", {l, valued(arc, " 50", zero)})));
        ASSERT_EQ(r.pieces.pieces.size(), 2u);
        EXPECT_EQ(flat(r.pieces)[0], (testsupport::FlatPiece{0, 1, 9, 8, 7, 0}));
        EXPECT_TRUE(r.leftOut.empty());
    }
}

// A value line is one number, blanks around it aside. A number with other
// text straight after it (a decimal comma, a second point, letters, an E
// without its exponent) says something other than its number, which would
// reach the machine as if it were right: the entity is left out and counted
// under its kind, in every reader and for every value it reads, and the
// entities around it are read. The same number written with blanks, a plus
// or an exponent gives the same entity as written plainly.
TEST_F(Reader, AValueWithOtherTextAfterItsNumberLeavesItsEntityOut) {
    const std::vector<std::array<double, 3>> bulged = {{0, 0, 0.5}, {10, 0, 0}, {10, 10, 0}};
    auto heavy = [&bulged](int flags) {
        auto e = r12_polyline(bulged, flags);
        e.insert(e.begin() + 2, {"100", "AcDb2dPolyline"});
        return e;
    };
    // The ARC and the LWPOLYLINE carry their extrusion direction, the plain one.
    const std::vector<std::string> upwards = {"210", "0", "220", "0", "230", "1"};
    const auto line = r12_line(15, 8, 7, 6);
    auto arc = r12_arc(9, 8, 15, 0, 90);
    arc.insert(arc.end(), upwards.begin(), upwards.end());
    const auto r12poly = r12_polyline(bulged, 1);
    const auto lw = lwpolyline(bulged, 1, upwards);
    const auto heavyPoly = heavy(1);
    struct Place {
        const char* what;
        std::string version;
        std::function<std::vector<std::string>(const std::string&)> entity;
        std::string plain;  // the value as the entity is written plainly
        std::string kind;   // the name it is left out under
    };
    const Place places[] = {
        {"LINE start X", "AC1009", [&](const std::string& v) { return valued(line, "LINE", " 10", v); }, "15", "LINE"},
        {"LINE end Y", "AC1015", [&](const std::string& v) { return valued(line, "LINE", " 21", v); }, "6", "LINE"},
        {"ARC centre X", "AC1009", [&](const std::string& v) { return valued(arc, "ARC", " 10", v); }, "9", "ARC"},
        {"ARC radius", "AC1009", [&](const std::string& v) { return valued(arc, "ARC", " 40", v); }, "15", "ARC"},
        {"ARC start angle", "AC1015", [&](const std::string& v) { return valued(arc, "ARC", " 50", v); }, "0", "ARC"},
        {"ARC elevation", "AC1009", [&](const std::string& v) { return valued(arc, "ARC", " 30", v); }, "0.0", "ARC"},
        {"ARC extrusion X", "AC1009", [&](const std::string& v) { return valued(arc, "ARC", "210", v); }, "0", "ARC"},
        {"ARC extrusion Y", "AC1015", [&](const std::string& v) { return valued(arc, "ARC", "220", v); }, "0", "ARC"},
        {"R12 POLYLINE vertex X", "AC1009", [&](const std::string& v) { return valued(r12poly, "VERTEX", " 10", v); },
         "0", "POLYLINE"},
        {"R12 POLYLINE bulge", "AC1009", [&](const std::string& v) { return valued(r12poly, "VERTEX", " 42", v); },
         "0.5", "POLYLINE"},
        {"R12 POLYLINE flags", "AC1009", [&](const std::string& v) { return valued(r12poly, "POLYLINE", " 70", v); },
         "1", "POLYLINE"},
        {"LWPOLYLINE vertex Y", "AC1015", [&](const std::string& v) { return valued(lw, "AcDbPolyline", " 20", v); },
         "0", "LWPOLYLINE"},
        {"LWPOLYLINE bulge", "AC1015", [&](const std::string& v) { return valued(lw, "AcDbPolyline", " 42", v); },
         "0.5", "LWPOLYLINE"},
        {"LWPOLYLINE flags", "AC1015", [&](const std::string& v) { return valued(lw, "AcDbPolyline", " 70", v); },
         "1", "LWPOLYLINE"},
        {"LWPOLYLINE extrusion X", "AC1015", [&](const std::string& v) { return valued(lw, "AcDbPolyline", "210", v); },
         "0", "LWPOLYLINE"},
        {"LWPOLYLINE extrusion Y", "AC1015", [&](const std::string& v) { return valued(lw, "AcDbPolyline", "220", v); },
         "0", "LWPOLYLINE"},
        {"LWPOLYLINE extrusion Z", "AC1015", [&](const std::string& v) { return valued(lw, "AcDbPolyline", "230", v); },
         "1", "LWPOLYLINE"},
        {"heavy POLYLINE vertex X", "AC1015",
         [&](const std::string& v) { return valued(heavyPoly, "VERTEX", " 10", v); }, "0", "POLYLINE"},
        {"heavy POLYLINE bulge", "AC1015", [&](const std::string& v) { return valued(heavyPoly, "VERTEX", " 42", v); },
         "0.5", "POLYLINE"},
        {"heavy POLYLINE flags", "AC1015",
         [&](const std::string& v) { return valued(heavyPoly, "POLYLINE", " 70", v); }, "1", "POLYLINE"},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.what);
        const std::string& p = place.plain;
        const auto plainly = read(lines(dxf_file(place.version, {place.entity(p)})));
        ASSERT_EQ(plainly.pieces.pieces.size(), 1u) << "the plain entity";
        ASSERT_TRUE(plainly.leftOut.empty());
        for (const std::string& bad : std::vector<std::string>{p + ",75", "100,75", p + "abc", "1.2.3", p + "e", "1,000.5", p + "-",
                                       " " + p + " 5", p + ".5.", "0x10"}) {
            SCOPED_TRACE("value '" + bad + "'");
            expect_left_out_between_two_lines(place.version, place.entity(bad),
                                              place.kind + " with a number followed by other text");
        }
        for (const std::string& same : {" " + p + " ", "\t" + p + "\t", "+" + p, p + "E+00", p + "e0"}) {
            SCOPED_TRACE("value '" + same + "'");
            const auto r = read(lines(dxf_file(place.version, {place.entity(same)})));
            EXPECT_TRUE(r.leftOut.empty());
            EXPECT_EQ(flat(r.pieces), flat(plainly.pieces));
        }
    }
}

// The lists are reserved for what the ENTITIES section holds: a large
// section after it (objects, here 16 MB) reserves nothing.
TEST_F(Reader, ListsAreReservedForTheEntitiesAndNotForTheSectionsAfterThem) {
    std::vector<std::vector<std::string>> body;
    for (int i = 0; i < 1000; ++i) body.push_back(r12_line(i, 0, i, 10));
    std::vector<std::string> file = dxf_file("AC1015", body);
    file.resize(file.size() - 2);  // the EOF
    std::string text = lines(file) + "  0\r\nSECTION\r\n  2\r\nOBJECTS\r\n";
    const std::string object = "  0\r\nXRECORD\r\n  5\r\n1F\r\n  1\r\nAC1015\r\n";
    while (text.size() < (16u << 20)) text += object;
    text += "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
    const auto r = read(text);
    ASSERT_EQ(r.pieces.pieces.size(), 1000u);
    ASSERT_EQ(r.pieces.points.size(), 2000u);
    // Twice what is read, as a list that doubles may hold, and an eighth more.
    EXPECT_LE(r.pieces.points.capacity(), 4500u);
    EXPECT_LE(r.pieces.pieces.capacity(), 2250u);
    EXPECT_LE(r.kinds.capacity(), 2250u);
}

TEST_F(Reader, PlainDecimalsReadAsTheNearestDoubleAndRoundToTwoDecimals) {
    // The expected values are the compiler's own readings of the same text.
    struct Case {
        const char* text;
        double value;
    } cases[] = {{"0.1", 0.1},
                 {"-0.3", -0.3},
                 {"1234.56", 1234.56},
                 {"5000.01", 5000.01},
                 {".75", .75},
                 {"-.005", -.005},
                 {"3.", 3.},
                 {"000012.50", 12.5},
                 {"123456789012345", 123456789012345.0},
                 {"0.123456789012345", 0.123456789012345},
                 {"1234567890.123456", 1234567890.123456},  // 16 digits
                 {"0.30000000000000004", 0.30000000000000004},
                 {"-0", -0.0},
                 {"-", 0},
                 {".", 0},
                 {"1.2.3", 1.2},
                 {"--1", 0}};
    for (const Case& c : cases) {
        const double v = import::value_number(c.text);
        EXPECT_EQ(v, c.value) << c.text;
        EXPECT_EQ(std::signbit(v), std::signbit(c.value)) << c.text;
    }
    // Coordinates to two decimals, halves away from zero; a zero of either
    // sign is +0.
    const Case rounded[] = {{"12.345", 12.35},  {"-12.345", -12.35}, {"2.675", 2.68},
                            {"1.005", 1.01},    {"0.004", 0},        {"-0", 0},
                            {"-0.00", 0},       {"1234.5", 1234.5},  {"-7.25", -7.25},
                            {"999999999.99", 999999999.99},          {"1e2", 100},
                            {"+3.14159", 3.14}};
    for (const Case& c : rounded) {
        const double v = import::value_rounded(c.text);
        EXPECT_EQ(v, c.value) << c.text;
        EXPECT_EQ(std::signbit(v), std::signbit(c.value)) << c.text;
    }
    // The same as a LINE's start X, whatever the line ends and the blanks
    // around the value.
    // GCC 12 at -O3 warns (-Wrestrict) inside its own inlined string code
    // when a literal is put before a temporary string: nothing overlaps here.
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
    for (const Case& c : rounded)
        for (const char* eol : {"\r\n", "\n", "\r"})
            for (const std::string& value : {std::string(c.text), " " + std::string(c.text) + "\t"}) {
                const auto r = read(lines(dxf_file("", {{"  0", "LINE", " 10", value, " 20", "1", " 11",
                                                         "0", " 21", "0"}}), eol));
                ASSERT_EQ(r.pieces.pieces.size(), 1u) << c.text;
                const double x = flat(r.pieces)[0][2];
                EXPECT_EQ(x, c.value) << c.text << " line end " << int(eol[0]);
                EXPECT_EQ(std::signbit(x), std::signbit(c.value)) << c.text;
            }
#pragma GCC diagnostic pop
}

// The double `got` is `want`, bit for bit; when not, both with the digits
// that tell them apart.
testing::AssertionResult same_double(double got, double want) {
    if (std::bit_cast<uint64_t>(got) == std::bit_cast<uint64_t>(want)) return testing::AssertionSuccess();
    auto digits = [](double v) {
        char text[32];
        return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
    };
    return testing::AssertionFailure() << digits(got) << " where " << digits(want) << " belongs";
}

// A plain decimal of up to 15 digits is read as its digits divided by a
// power of ten, a longer one by the general parser: either way it is the
// double the C library reads, in every reader. Coordinates come out rounded
// to two decimals, as the library reads the value rounded by hand; from 2^52
// hundredths up there is no hundredth left to round, and the value stands
// as read. Values read unrounded (centres, radii, angles, vertices and
// bulges) are what value_number gives, and a lightweight polyline's vertex
// and bulge what its scan gives, both the library's reading of the very text.
TEST_F(Reader, LongDecimalsReadAsTheCLibraryReadsThemInEveryReader) {
    const struct {
        const char* text;
        const char* hundredths;  // the value rounded to two decimals by hand (none is near a half)
    } values[] = {
        // 15 digits, the most that the scan reads itself, all after the point.
        {"-.123456789012345", "-0.12"},
        // 16 digits: all after the point, they would be divided by 10^16;
        // the others make a whole number beyond 2^53, which no double holds
        // exactly.
        {".1234567890123456", "0.12"},
        {".9863755637632009", "0.99"},
        {"9872607.248451229", "9872607.25"},
        {"-9823.188504021733", "-9823.19"},
        {"-99384347420157.91", "-99384347420157.91"},
        // 17 digits, the first row all after the point.
        {"-.20402341823425439", "-0.2"},
        {"98765.432109876543", "98765.43"},
        {"-822997921.06690171", "-822997921.07"},
        {"212774303513288.90", "212774303513288.90"},
        // 20 digits, whose whole number 2^64 + 125 is beyond 64 bits.
        {"184467440737095517.41", "184467440737095517.41"},
    };
    const auto line = r12_line(0, 0, 10, 0);
    // Radius 1 from 0 degrees: the ARC starts at (1, its centre's Y), at
    // either end of its piece.
    const auto arc = r12_arc(0, 5, 1, 0, 90);
    const std::vector<std::array<double, 3>> corner = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    const auto r12poly = r12_polyline(corner, 0);
    const auto lw = lwpolyline(corner, 0);
    auto heavy = r12_polyline(corner, 0);
    heavy.insert(heavy.begin() + 2, {"100", "AcDb2dPolyline"});
    using Points = std::vector<Pt>;
    struct Place {
        const char* what;
        const char* version;
        std::function<std::vector<std::string>(const std::string&)> entity;
        std::function<double(const Points&)> coordinate;  // where the value stands in the piece
    };
    auto firstX = [](const Points& pts) { return pts.front().x; };
    const Place places[] = {
        {"LINE start X", "AC1009", [&](const std::string& v) { return valued(line, "LINE", " 10", v); }, firstX},
        {"LINE end Y", "AC1015", [&](const std::string& v) { return valued(line, "LINE", " 21", v); },
         [](const Points& pts) { return pts.back().y; }},
        {"ARC centre Y", "AC1009", [&](const std::string& v) { return valued(arc, "ARC", " 20", v); },
         [](const Points& pts) { return (pts.front().x == 1 ? pts.front() : pts.back()).y; }},
        {"R12 POLYLINE vertex X", "AC1009", [&](const std::string& v) { return valued(r12poly, "VERTEX", " 10", v); },
         firstX},
        {"LWPOLYLINE vertex X", "AC1015", [&](const std::string& v) { return valued(lw, "AcDbPolyline", " 10", v); },
         firstX},
        {"heavy POLYLINE vertex X", "AC1015", [&](const std::string& v) { return valued(heavy, "VERTEX", " 10", v); },
         firstX},
    };
    for (const auto& value : values) {
        SCOPED_TRACE(value.text);
        const double exact = std::strtod(value.text, nullptr), rounded = std::strtod(value.hundredths, nullptr);
        import::ValueFaults faults;
        EXPECT_TRUE(same_double(import::value_number(value.text, faults), exact));
        // As the lightweight polyline's scan reads a bulge.
        const std::string pair = lines({"  0", "LWPOLYLINE", " 42", value.text, "  0", "EOF"});
        import::DxfCursor c;
        import::open_pairs(c, import::text_source(pair));
        double number = 0;
        import::next_pair_number(c, 1ull << 42, number, faults);
        ASSERT_EQ(c.pair.code, 42);
        EXPECT_TRUE(same_double(number, exact)) << "in the scan";
        EXPECT_FALSE(faults.unusable || faults.textAfter);
        for (const Place& place : places) {
            SCOPED_TRACE(place.what);
            const auto r = read(lines(dxf_file(place.version, {place.entity(value.text)})));
            EXPECT_EQ(r.fault, DxfFault::None);
            EXPECT_TRUE(r.leftOut.empty());
            ASSERT_EQ(r.pieces.pieces.size(), 1u);
            const auto pts = points_of(flat(r.pieces)[0]);
            ASSERT_FALSE(pts.empty());
            EXPECT_TRUE(same_double(place.coordinate(pts), rounded));
        }
    }
}

TEST_F(Reader, ValuesThatLookLikeCodesOrNamesStayValues) {
    // Handle 10, colour 20, a layer called LINE, a layer named 0, a layer
    // starting with EOF: none of them is a code, an entity or the end.
    const auto file = dxf_file("AC1015", {
        {"  0", "LINE", "  5", "10", "100", "AcDbEntity", "  8", "LINE", " 62", "20", "100", "AcDbLine",
         " 10", "1", " 20", "2", " 30", "0", " 11", "3", " 21", "4", " 31", "0"},
        {"  0", "LINE", "  5", "20", "  8", "0", " 10", "5", " 20", "6", " 11", "7", " 21", "8"},
        {"  0", "LINE", "  5", "70", "  8", "EOF_PARTS", " 10", "9", " 20", "10", " 11", "11", " 21", "12"},
    });
    const auto r = read(lines(file));
    ASSERT_EQ(r.pieces.pieces.size(), 3u);
    EXPECT_EQ(r.lineCount, 3);
    EXPECT_EQ(flat(r.pieces)[0], (testsupport::FlatPiece{0, 1, 1, 2, 3, 4}));
    EXPECT_EQ(flat(r.pieces)[1], (testsupport::FlatPiece{0, 1, 5, 6, 7, 8}));
    EXPECT_EQ(flat(r.pieces)[2], (testsupport::FlatPiece{0, 1, 9, 10, 11, 12}));
}

TEST_F(Reader, LightweightPolylineVertexValuesReadInEveryForm) {
    // The vertices come out rounded to two decimals, a zero of either sign as +0.
    struct Case {
        const char* text;
        double value;
    } cases[] = {{"7.5", 7.5},   {" 7.5\t", 7.5}, {"-0", 0},       {".25", .25},    {"1e1", 10},
                 {"+2", 2},
                 {"-3.125", -3.13}, {"0.123456789012345", 0.12}, {"1234567.123456789", 1234567.12}};
    for (const Case& c : cases)
        for (const char* eol : {"\r\n", "\n", "\r"}) {
            const auto r = read(lines(dxf_file("AC1015", {{"  0", "LWPOLYLINE", "100", "AcDbPolyline", " 90",
                                                           "2", " 70", "0", " 10", c.text, " 20", c.text,
                                                           " 42", c.text, " 10", "3", " 20", "4"}}),
                                      eol));
            ASSERT_EQ(r.pieces.pieces.size(), 1u) << c.text;
            const auto pts = points_of(flat(r.pieces)[0]);
            ASSERT_FALSE(pts.empty()) << c.text;
            EXPECT_EQ(pts.front().x, c.value) << c.text << " line end " << int(eol[0]);
            EXPECT_EQ(pts.front().y, c.value) << c.text;
            EXPECT_EQ(std::signbit(pts.front().x), std::signbit(c.value)) << c.text;
            EXPECT_EQ(pts.back().x, 3) << c.text;
            // A bulge makes an arc of more than the two vertices.
            EXPECT_EQ(pts.size() > 2, c.value != 0) << c.text;
        }
}

TEST_F(Reader, LightweightPolylinesOfTenAndSeventyVerticesKeepTheirVerticesAndFlags) {
    for (int n : {10, 70}) {
        std::vector<std::array<double, 3>> v;
        for (int i = 0; i < n; ++i) v.push_back({std::cos(i * 2 * M_PI / n) * 50, std::sin(i * 2 * M_PI / n) * 50, 0});
        const auto r = read(lines(dxf_file("AC1015", {lwpolyline(v, 1)})));
        ASSERT_EQ(r.pieces.pieces.size(), 1u);
        const auto pts = points_of(flat(r.pieces)[0]);
        EXPECT_EQ(pts.size(), static_cast<std::size_t>(n + 1)) << n << " vertices and the closing one";
        EXPECT_DOUBLE_EQ(pts.back().x, pts.front().x);
        EXPECT_DOUBLE_EQ(pts.back().y, pts.front().y);
    }
}

TEST_F(Reader, ClosedBitOfTheFlagsClosesAPolyline) {
    const std::vector<std::array<double, 3>> v = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    for (int flags : {0, 1, 128, 129, 9}) {
        const bool closed = flags & 1;
        for (bool light : {true, false}) {
            const auto r = read(lines(light ? dxf_file("AC1015", {lwpolyline(v, flags)})
                                            : dxf_file("AC1009", {r12_polyline(v, flags)})));
            ASSERT_EQ(r.pieces.pieces.size(), 1u);
            EXPECT_EQ(points_of(flat(r.pieces)[0]).size(), closed ? 4u : 3u) << flags << (light ? " light" : " R12");
        }
    }
    // The flags belong to their own polyline.
    const auto r = read(lines(dxf_file("AC1009", {r12_polyline(v, 1), r12_polyline(v, 0)})));
    ASSERT_EQ(r.pieces.pieces.size(), 2u);
    EXPECT_EQ(points_of(flat(r.pieces)[1]).size(), 3u);
}

TEST_F(Reader, ClosingSegmentTakesTheLastVertexBulge) {
    const auto r = read(lines(dxf_file("AC1015", {lwpolyline({{0, 0, 0}, {100, 0, 0}, {100, 100, 1}}, 1)})));
    const auto pts = points_of(flat(r.pieces)[0]);
    // The half circle from (100, 100) back to (0, 0) bulges away from (100, 0).
    bool outside = false;
    for (Pt p : pts) outside |= p.y - p.x > 60;
    EXPECT_TRUE(outside);
    EXPECT_DOUBLE_EQ(pts.back().x, 0);
    EXPECT_DOUBLE_EQ(pts.back().y, 0);
}

TEST_F(Reader, ArcFromZeroToNinetyDegrees) {
    const auto r = read(lines(dxf_file("AC1009", {r12_arc(5, 5, 2.5, 0, 90)})));
    ASSERT_EQ(r.pieces.pieces.size(), 1u);
    const auto pts = points_of(flat(r.pieces)[0]);
    ASSERT_EQ(pts.size(), 24u);
    EXPECT_DOUBLE_EQ(pts[0].x, 7.5);
    EXPECT_DOUBLE_EQ(pts[0].y, 5);
    EXPECT_DOUBLE_EQ(pts[1].x, 7.49);
    EXPECT_DOUBLE_EQ(pts[1].y, 5.17);
    EXPECT_DOUBLE_EQ(pts[23].x, 5);
    EXPECT_DOUBLE_EQ(pts[23].y, 7.5);
}

TEST_F(Reader, ArcSweepRunsCounterClockwiseThroughZero) {
    struct Case {
        double a1, a2;
        std::size_t points;
    } cases[] = {{350, 10, 6}, {45, 45, 2}, {98.25, 441.75, 87}};
    for (const Case& c : cases) {
        const auto r = read(lines(dxf_file("AC1009", {r12_arc(0, 10, 1, c.a1, c.a2)})));
        ASSERT_EQ(r.pieces.pieces.size(), 1u);
        EXPECT_EQ(points_of(flat(r.pieces)[0]).size(), c.points) << c.a1 << " to " << c.a2;
    }
}

TEST_F(Reader, ArcAnglesOfManyTurnsReadAsTheSameAnglesInOneTurn) {
    // Each pair of angles against the same ARC written with both in one turn.
    struct Case {
        double a1, a2, b1, b2;
    } cases[] = {{27020000, 0, 200, 0},   {-90, 0, 270, 0},  {-370, 30, 350, 30},
                 {10, 1090, 10, 10},      {0, 720, 0, 0},    {-3600090, 10, 270, 10},
                 {-27020000, -0.5, 160, 359.5}};
    for (const Case& c : cases) {
        const auto far = read(lines(dxf_file("AC1009", {r12_arc(0, 10, 1, c.a1, c.a2)})));
        const auto near = read(lines(dxf_file("AC1009", {r12_arc(0, 10, 1, c.b1, c.b2)})));
        ASSERT_EQ(far.pieces.pieces.size(), 1u) << c.a1 << " to " << c.a2;
        ASSERT_EQ(near.pieces.pieces.size(), 1u);
        EXPECT_EQ(flat(far.pieces)[0], flat(near.pieces)[0]) << c.a1 << " to " << c.a2;
    }
    // A whole turn written from 0 to 360 stays a whole turn.
    const auto whole = read(lines(dxf_file("AC1009", {r12_arc(0, 10, 1, 0, 360)})));
    const auto half = read(lines(dxf_file("AC1009", {r12_arc(0, 10, 1, 0, 180)})));
    ASSERT_EQ(whole.pieces.pieces.size(), 1u);
    ASSERT_EQ(half.pieces.pieces.size(), 1u);
    const auto pts = points_of(flat(whole.pieces)[0]);
    EXPECT_GT(pts.size(), points_of(flat(half.pieces)[0]).size() + 2);
    EXPECT_DOUBLE_EQ(pts.front().x, pts.back().x);
    EXPECT_DOUBLE_EQ(pts.front().y, pts.back().y);
}

TEST_F(Reader, ArcOrderFollowsTheEndOfTheLastPiece) {
    // An ARC about (0, yc) of radius 1 from 0 degrees starts at (1, yc).
    struct Case {
        double previousEnd;  // NAN: the ARC is the first piece
        double yc;
        bool reversed;
    } cases[] = {{NAN, 0, false},  {NAN, -0.05, false}, {NAN, -0.2, true}, {2.9, 3.0, false},
                 {2.9, 3.2, true}, {2.9, -3.0, false},  {2.9, -3.2, true}, {2.9, 0, false}};
    for (const Case& c : cases) {
        std::vector<std::vector<std::string>> body;
        if (!std::isnan(c.previousEnd)) body.push_back(r12_line(20, 0, 20, c.previousEnd));
        body.push_back(r12_arc(0, c.yc, 1, 0, 90));
        const auto r = read(lines(dxf_file("AC1009", body)));
        const auto pts = points_of(flat(r.pieces).back());
        EXPECT_DOUBLE_EQ(pts.front().x, c.reversed ? 0 : 1) << c.previousEnd << " / " << c.yc;
    }
}

TEST_F(Reader, MirroredPlaneNegatesXOfArcsAndPolylinesButNotOfLines) {
    const std::vector<std::string> mirror = {"210", "0.0", "220", "0.0", "230", "-1.0"};
    auto arc = r12_arc(10, 0, 5, 0, 90);
    arc.insert(arc.end(), mirror.begin(), mirror.end());
    auto line = r12_line(1, 2, 3, 4);
    line.insert(line.end(), mirror.begin(), mirror.end());
    auto r = read(lines(dxf_file("AC1009", {line, arc})));
    ASSERT_EQ(r.pieces.pieces.size(), 2u);
    EXPECT_EQ(flat(r.pieces)[0], (testsupport::FlatPiece{0, 1, 1, 2, 3, 4}));
    const auto pts = points_of(flat(r.pieces)[1]);
    EXPECT_DOUBLE_EQ(pts.front().x, -15);
    EXPECT_DOUBLE_EQ(pts.back().x, -10);
    EXPECT_DOUBLE_EQ(pts.back().y, 5);

    r = read(lines(dxf_file("AC1015", {lwpolyline({{0, 0, 1}, {100, 0, 0}}, 0, mirror)})));
    const auto bulged = points_of(flat(r.pieces)[0]);
    EXPECT_DOUBLE_EQ(bulged.back().x, -100);
    // Counter-clockwise seen from below: the half circle lies under the chord.
    EXPECT_LT(bulged[5].y, 0);
    EXPECT_DOUBLE_EQ(bulged[5].x, -points_of(flat(read(lines(dxf_file(
                                       "AC1015", {lwpolyline({{0, 0, 1}, {100, 0, 0}}, 0)}))).pieces)[0])[5].x);
}

TEST_F(Reader, CutOffEntitiesAreFaults) {
    struct Case {
        std::vector<std::string> body;
        std::string version;
        DxfFault fault;
    } cases[] = {
        {{"  0", "LINE", " 10", "1", " 20", "2"}, "AC1009", DxfFault::LineCut},
        {{"  0", "ARC", " 10", "1", " 20", "2", " 40", "1"}, "AC1009", DxfFault::ArcCut},
        {{"  0", "LWPOLYLINE", "100", "AcDbPolyline", " 10", "1", " 20", "2"}, "AC1015", DxfFault::VertexCut},
        {{"  0", "POLYLINE", " 70", "1", "  0", "VERTEX", " 10", "1", " 20", "2", "  0", "VERTEX", " 10"},
         "AC1009", DxfFault::VertexCut},
        {{"  0", "POLYLINE", " 70", "1"}, "AC1009", DxfFault::VertexCut},
        {{"  0", "LINE", " 10", "1", "x20", "2"}, "AC1009", DxfFault::LineCut},  // out of step
    };
    for (const Case& c : cases) {
        std::vector<std::string> text = {"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1",
                                         c.version, "  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES"};
        for (const auto& l : r12_line(0, 0, 5, 5)) text.push_back(l);
        text.insert(text.end(), c.body.begin(), c.body.end());
        const auto r = read(lines(text));
        EXPECT_EQ(r.fault, c.fault) << c.body[1];
        EXPECT_EQ(r.pieces.pieces.size(), 1u) << "the LINE before it was read";
    }
    // A polyline ended by another entity before its SEQEND keeps its vertices.
    const auto r = read(lines(dxf_file("AC1009", {{"  0", "POLYLINE", "  0", "VERTEX", " 10", "1", " 20", "2",
                                                   "  0", "VERTEX", " 10", "3", " 20", "4"},
                                                  r12_line(0, 0, 5, 5)})));
    EXPECT_EQ(r.fault, DxfFault::None);
    ASSERT_EQ(r.pieces.pieces.size(), 2u);
    EXPECT_EQ(flat(r.pieces)[0], (testsupport::FlatPiece{0, 1, 1, 2, 3, 4}));
}

TEST_F(Reader, KindsThatAreNotReadAreCountedByName) {
    const std::vector<std::string> circle = {"  0", "CIRCLE", "  8", "0", " 10", "1", " 20", "1", " 40", "3"};
    const std::vector<std::string> text = {"  0", "TEXT", "  8", "0", "  1", "LINE"};
    const std::vector<std::string> poly3d = {"  0", "POLYLINE", "100", "AcDbEntity", "100", "AcDb3dPolyline",
                                             " 70", "8", "  0", "VERTEX", " 10", "1", " 20", "1",
                                             "  0", "SEQEND"};
    const auto lw = lwpolyline({{0, 0, 0}, {1, 1, 0}}, 0);
    auto r = read(lines(dxf_file("AC1015", {circle, text, circle, poly3d, lw, r12_line(0, 0, 1, 0)})));
    EXPECT_EQ(r.leftOut, (std::vector<std::pair<std::string, int>>{{"CIRCLE", 2}, {"TEXT", 1}, {"3D POLYLINE", 1}}));
    EXPECT_EQ(r.pieces.pieces.size(), 2u);
    // The R12 family reads every POLYLINE but no lightweight one.
    r = read(lines(dxf_file("AC1009", {circle, poly3d, lw})));
    EXPECT_EQ(r.leftOut, (std::vector<std::pair<std::string, int>>{{"CIRCLE", 1}, {"LWPOLYLINE", 1}}));
    EXPECT_EQ(r.polylineCount, 1);
    EXPECT_EQ(r.pieces.pieces.size(), 1u);
}

TEST_F(Reader, VersionTableChoosesTheFamily) {
    struct Case {
        const char* acadver;
        int version;
        bool r12;
    } cases[] = {{"AC1009", 12, true},   {"AC1003", 0, true},    {"AC1012", 13, false},
                 {"AC1014", 14, false},  {"AC1015", 2000, false}, {"AC1018", 2004, false},
                 {"AC1021", 2007, false}, {"AC1024", 2010, false}, {"AC1027", 2013, false},
                 {"AC1032", 2018, false}, {"AC10", 0, true}};
    for (const Case& c : cases) {
        const auto r = read(lines(dxf_file(c.acadver, {r12_line(0, 0, 1, 1)})));
        EXPECT_EQ(r.version, c.version) << c.acadver;
        EXPECT_EQ(r.r12, c.r12) << c.acadver;
    }
    EXPECT_TRUE(read(lines(dxf_file("", {r12_line(0, 0, 1, 1)}))).r12) << "no header";
    // Reading stops at EOF: what follows it is not read.
    const auto r = read(lines(dxf_file("AC1009", {r12_line(0, 0, 1, 1)})) + "0\nLINE\ntrash\n");
    EXPECT_EQ(r.pieces.pieces.size(), 1u);
    EXPECT_EQ(r.fault, DxfFault::None);
}

}  // namespace
