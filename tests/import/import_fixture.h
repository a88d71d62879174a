// Shared set-up for the import tests: a clean program state with a curve
// angle and arc step of 4 degrees and the block start at 50 mm, and small
// builders for DXF texts.
#pragma once

#include "model/assemble.h"
#include "model/drawing.h"
#include "settings/settings_state.h"
#include "support/fixture_files.h"
#include "support/import_pieces.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace importtest {

constexpr double kFourDegrees = 4 * 3.141592653589793 / 180;

class ImportTest : public kelvortest::ProgramTest {
protected:
    void SetUp() override {
        kelvortest::ProgramTest::SetUp();
        settings::curveAngleRad = kFourDegrees;
        settings::curveStepRad = 0.0698132;
        settings::blockStart = 50;
    }
};

// Lines joined with the given line end, one after the last line too.
inline std::string lines(const std::vector<std::string>& ls, const std::string& eol = "\r\n") {
    std::string s;
    for (const std::string& l : ls) s += l + eol;
    return s;
}

inline std::string num(double v) {
    std::ostringstream o;
    o.imbue(std::locale::classic());
    o << v;
    return o.str();
}

// Entities in the R12 layout: codes right-aligned in three columns.
inline std::vector<std::string> r12_line(double x1, double y1, double x2, double y2,
                                         const std::string& layer = "0") {
    return {"  0", "LINE", "  8", layer, " 10", num(x1), " 20", num(y1), " 30", "0.0",
            " 11", num(x2), " 21", num(y2), " 31", "0.0"};
}
inline std::vector<std::string> r12_arc(double cx, double cy, double r, double a1, double a2) {
    return {"  0", "ARC", "  8", "0", " 10", num(cx), " 20", num(cy), " 30", "0.0",
            " 40", num(r), " 50", num(a1), " 51", num(a2)};
}

// A whole file: a header naming `version` (none when empty) and one ENTITIES
// section holding `body`.
inline std::vector<std::string> dxf_file(const std::string& version,
                                         const std::vector<std::vector<std::string>>& body) {
    std::vector<std::string> out;
    if (!version.empty())
        out = {"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", version, "  0", "ENDSEC"};
    for (const char* l : {"  0", "SECTION", "  2", "ENTITIES"}) out.push_back(l);
    for (const auto& e : body) out.insert(out.end(), e.begin(), e.end());
    for (const char* l : {"  0", "ENDSEC", "  0", "EOF"}) out.push_back(l);
    return out;
}

using testsupport::fixtures_dir;
using testsupport::read_bytes;

// The X, Y pairs of a piece (after its two tags).
struct Pt {
    double x, y;
};
using testsupport::flat;
inline std::vector<Pt> points_of(const testsupport::FlatPiece& p) {
    std::vector<Pt> out;
    for (std::size_t i = 2; i + 1 < p.size(); i += 2) out.push_back({p[i], p[i + 1]});
    return out;
}
inline std::vector<Pt> points_of(const model::Entity& e) {
    std::vector<Pt> out;
    for (const model::PointRow& r : e) out.push_back({r.x, r.y});
    return out;
}

// Two drawings with the same points, field by field.
inline bool same_drawing(const model::Drawing& a, const model::Drawing& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].size() != b[i].size()) return false;
        for (std::size_t j = 0; j < a[i].size(); ++j) {
            const model::PointRow &p = a[i][j], &q = b[i][j];
            if (p.entity_no != q.entity_no || p.point_no != q.point_no || p.x != q.x || p.y != q.y ||
                p.closed_flag != q.closed_flag || p.direction_div10 != q.direction_div10 ||
                p.selected != q.selected)
                return false;
        }
    }
    return true;
}

}  // namespace importtest
