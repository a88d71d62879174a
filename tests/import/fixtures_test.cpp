// Every shared DXF fixture against the description beside it, which an
// independent reader wrote: the entities read (in file order, end points and
// vertices within the two-decimal rounding), every arc and bulged segment
// through the right side of its chord, the kinds left out, and the number of
// closed and open contours after joining, as the fixtures' README and JSON
// describe them.
#include "import/dxf_import.h"
#include "import/dxf_reader.h"
#include "settings/settings_state.h"

#include "import/import_fixture.h"
#include "import/json_min.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

namespace {

using namespace importtest;
using jsonmin::Value;

constexpr double kPi = 3.141592653589793;
// A coordinate read back from "%1.2f" lies within half a hundredth of the value.
constexpr double kRounding = 0.0051;
// A tilted plane's points are rounded in the plane and again on the drawing,
// and the comparison takes its shift from a rounded point too.
constexpr double kTiltedSlack = 0.02;

// The plane of an entity (its extrusion) and the arbitrary-axis rule that
// puts its points onto the drawing's X and Y (the elevation left aside).
struct Axes {
    double ax[3] = {1, 0, 0}, ay[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    bool plain = true;
};

Axes axes_of(const Value& e) {
    Axes a;
    if (!e.has("extrusion")) return a;
    const Value& x = e["extrusion"];
    double n[3] = {x[0].num, x[1].num, x[2].num};
    const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    for (double& v : n) v /= len;
    double ax[3];
    if (std::fabs(n[0]) < 1.0 / 64 && std::fabs(n[1]) < 1.0 / 64) {
        ax[0] = n[2], ax[1] = 0, ax[2] = -n[0];
    } else {
        ax[0] = -n[1], ax[1] = n[0], ax[2] = 0;
    }
    const double al = std::sqrt(ax[0] * ax[0] + ax[1] * ax[1] + ax[2] * ax[2]);
    for (int i = 0; i < 3; ++i) {
        a.ax[i] = ax[i] / al;
        a.n[i] = n[i];
    }
    a.ay[0] = n[1] * a.ax[2] - n[2] * a.ax[1];
    a.ay[1] = n[2] * a.ax[0] - n[0] * a.ax[2];
    a.ay[2] = n[0] * a.ax[1] - n[1] * a.ax[0];
    a.plain = false;
    return a;
}

Pt to_drawing(const Axes& a, double x, double y) {
    return {x * a.ax[0] + y * a.ay[0], x * a.ax[1] + y * a.ay[1]};
}

// Each coordinate within the tolerance (the rounding acts on each alone).
bool near(Pt p, Pt q, double tol) { return std::fabs(p.x - q.x) <= tol && std::fabs(p.y - q.y) <= tol; }

double distance_to_run(Pt m, const std::vector<Pt>& run) {
    double best = INFINITY;
    for (std::size_t i = 0; i + 1 < run.size(); ++i) {
        const Pt a = run[i], b = run[i + 1];
        const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
        double t = l2 > 0 ? ((m.x - a.x) * dx + (m.y - a.y) * dy) / l2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        best = std::min(best, std::hypot(m.x - (a.x + t * dx), m.y - (a.y + t * dy)));
    }
    return best;
}

// One expected entity in the drawing's coordinates. `shift` absorbs the
// elevation of a tilted plane, which the description does not carry: the
// points must match up to one translation along the plane's normal.
struct Expected {
    std::string type;
    std::vector<Pt> points;    // LINE ends, ARC ends, polyline vertices (+ the closing vertex)
    std::vector<Pt> midpoints; // arc middles: of an ARC, of every bulged segment
    std::vector<double> tolerances;
    bool tilted = false;
    double nx = 0, ny = 0;
};

// The largest angle step of a run: ARC entities stay below the arc step,
// bulged segments below 4/3 of their threshold or a 120th of the sweep.
double sagitta_tolerance(double r, double sweep, double threshold) {
    const double step = std::max(4.0 / 3.0 * threshold, sweep / 120);
    return r * (1 - std::cos(step / 2)) + 0.015;
}

void add_bulge_middle(Expected& x, const Axes& a, const Value& v1, const Value& v2, double b,
                      double threshold) {
    const double x1 = v1[0].num, y1 = v1[1].num, x2 = v2[0].num, y2 = v2[1].num;
    const double c = std::hypot(x2 - x1, y2 - y1);
    if (b == 0 || c == 0) return;
    // A positive bulge runs counter-clockwise: its middle lies right of the chord.
    const double h = b * c / 2;
    const Pt m{(x1 + x2) / 2 + h * (y2 - y1) / c, (y1 + y2) / 2 - h * (x2 - x1) / c};
    const double r = c * (1 + b * b) / (4 * std::fabs(b));
    x.midpoints.push_back(to_drawing(a, m.x, m.y));
    x.tolerances.push_back(sagitta_tolerance(r, 4 * std::atan(std::fabs(b)), threshold));
}

bool is_2000(const Value& d) {
    if (d["header_acadver"].is_null()) return false;
    const std::string v = d["header_acadver"].str.substr(0, 6);
    for (const char* k : {"AC1012", "AC1014", "AC1015", "AC1018", "AC1021", "AC1024", "AC1027", "AC1032"})
        if (v == k) return true;
    return false;
}

// What the description says the importer reads, in file order.
std::vector<Expected> expected_entities(const Value& d) {
    const bool r2000 = is_2000(d);
    std::vector<Expected> out;
    for (const Value& e : d["entities"].items) {
        const std::string type = e["type"].str;
        const Axes a = axes_of(e);
        Expected x;
        x.type = type;
        if (type == "LINE") {
            x.points = {{e["start"][0].num, e["start"][1].num}, {e["end"][0].num, e["end"][1].num}};
        } else if (type == "ARC") {
            x.points = {{e["start_point_wcs"][0].num, e["start_point_wcs"][1].num},
                        {e["end_point_wcs"][0].num, e["end_point_wcs"][1].num}};
            const double a0 = e["start_angle"].num, a1 = e["end_angle"].num;
            double sweep = a1 - a0;
            if (sweep < 0) sweep = 360 - std::fabs(a1 - a0);
            const double mid = (a0 + sweep / 2) * kPi / 180, r = e["radius"].num;
            x.midpoints.push_back(to_drawing(a, e["center"][0].num + r * std::cos(mid),
                                             e["center"][1].num + r * std::sin(mid)));
            x.tolerances.push_back(sagitta_tolerance(r, 0, 0.0698132 * 3 / 4));
        } else if ((type == "LWPOLYLINE" && r2000) ||
                   (type == "POLYLINE" && (!r2000 || e["mode"].str == "AcDb2dPolyline"))) {
            const Value& vs = e["vertices"];
            if (vs.size() == 0) continue;
            const bool flat = e["vertex_format"].str == "x,y,bulge" || type == "LWPOLYLINE";
            auto bulge = [&](std::size_t i) { return flat ? vs[i][2].num : vs[i][3].num; };
            const bool closed = (static_cast<int>(e["flags"].num) & 1) != 0;
            const std::size_t n = vs.size();
            for (std::size_t i = 0; i < n; ++i) {
                x.points.push_back(to_drawing(a, vs[i][0].num, vs[i][1].num));
                if (i + 1 < n) add_bulge_middle(x, a, vs[i], vs[i + 1], bulge(i), kFourDegrees);
            }
            const bool lastApart = vs[n - 1][0].num != vs[0][0].num || vs[n - 1][1].num != vs[0][1].num;
            if (closed || (bulge(n - 1) != 0 && lastApart)) {
                // The closing segment takes the last vertex's bulge; without the
                // closed flag its arc is divided by 2 degrees.
                add_bulge_middle(x, a, vs[n - 1], vs[0], bulge(n - 1),
                                 closed ? kFourDegrees : 0.03491);
                x.points.push_back(x.points.front());
            }
        } else {
            continue;
        }
        x.tilted = !a.plain && !(std::fabs(a.n[0]) < 1e-12 && std::fabs(a.n[1]) < 1e-12);
        x.nx = a.n[0];
        x.ny = a.n[1];
        out.push_back(x);
    }
    return out;
}

// The contours each file holds once every chain of pieces is joined, closed
// and open, as the fixtures' README and the JSON readings describe them.
struct Contours {
    int closed, open;
};
const std::map<std::string, Contours> kContours = {
    // One heavy POLYLINE, flags 1: a 1 x 1 square.
    {"bjnortier_1x1rectangle.dxf", {1, 0}},
    // Two slots of an ARC and three LINEs each, the closed POLYLINE, and the
    // outline of four LINEs and four ARCs (drawn in a mirrored plane).
    {"bjnortier_issue42.dxf", {4, 0}},
    // One LWPOLYLINE with flags 1, one open one.
    {"bjnortier_lwpolylines.dxf", {1, 1}},
    // A single ARC.
    {"dxfparser_arc1.dxf", {0, 1}},
    // Eight LINEs, each starting where the one before ends, from (-10, -10)
    // to (10, -10).
    {"dxfparser_extendeddata.dxf", {0, 1}},
    // Twelve 3D POLYLINEs whose last vertex repeats the first.
    {"dxfparser_polylines.dxf", {12, 0}},
    // Thirteen LINEs and nine ARCs whose ends meet in fours at (3.5, 1.5)
    // and (2.05, 0.75): the join, followed by hand through the pieces in file
    // order, closes one contour and leaves the rest as one open one.
    {"ezdxf_AC1003_LINE_Example.dxf", {1, 1}},
    // Two LINEs, the second starting where the first ends.
    {"ezdxf_ASCII_R12.dxf", {0, 1}},
    // 30 2D POLYLINEs: 14 with flags 1, and 6 open ones whose last vertex
    // carries a bulge and so closes with an arc; the other 10 stay open.
    {"ezdxf_POLI-ALL210_12.DXF", {20, 10}},
    // Nothing the importer reads.
    {"ezdxf_R12_with_trash_beyond_EOF.dxf", {0, 0}},
    // One 3D POLYLINE whose last vertex repeats the first.
    {"ezdxf_cc_dxflib.dxf", {1, 0}},
    // An empty ENTITIES section.
    {"ezdxf_small_r14.dxf", {0, 0}},
    // An open POLYLINE, an ARC and two LINEs forming one closed contour.
    {"gen_r12_mixed_polyline_arc_lines.dxf", {1, 0}},
    {"gen_r12_mixed_polyline_arc_lines_crlf.dxf", {1, 0}},
    // A slot of four vertices with flags 1.
    {"gen_r12_polyline_bulge_closed_flag1.dxf", {1, 0}},
    {"gen_r12_polyline_bulge_closed_flag1_crlf.dxf", {1, 0}},
    // Flags 129: the JSON reads it closed, and so does the importer.
    {"gen_r12_polyline_bulge_flag129.dxf", {1, 0}},
    {"gen_r12_polyline_bulge_flag129_crlf.dxf", {1, 0}},
    // One rounded rectangle of four LINEs and four ARCs, in contour order.
    {"gen_r12_rounded_rect_lines_arcs.dxf", {1, 0}},
    {"gen_r12_rounded_rect_lines_arcs_crlf.dxf", {1, 0}},
    // One heavy POLYLINE with flags 1.
    {"gen_r2000_heavy_polyline_bulge_closed.dxf", {1, 0}},
    {"gen_r2000_heavy_polyline_bulge_closed_crlf.dxf", {1, 0}},
    // A triangle of three LINEs (the CIRCLE, SPLINE and TEXT are not read).
    {"gen_r2000_line_contour_with_circle_spline_text.dxf", {1, 0}},
    {"gen_r2000_line_contour_with_circle_spline_text_crlf.dxf", {1, 0}},
    // One closed LWPOLYLINE each.
    {"gen_r2000_lwpolyline_10_vertices.dxf", {1, 0}},
    {"gen_r2000_lwpolyline_10_vertices_crlf.dxf", {1, 0}},
    {"gen_r2000_lwpolyline_70_vertices.dxf", {1, 0}},
    {"gen_r2000_lwpolyline_70_vertices_crlf.dxf", {1, 0}},
    // A closed rounded rectangle and an open wave.
    {"gen_r2000_lwpolyline_bulges.dxf", {1, 1}},
    {"gen_r2000_lwpolyline_bulges_crlf.dxf", {1, 1}},
    // Contour A (an open LWPOLYLINE and a LINE), contour B (two LINEs and an
    // open LWPOLYLINE) and a closed LWPOLYLINE square.
    {"gen_r2000_mixed_lines_lwpolylines.dxf", {3, 0}},
    {"gen_r2000_mixed_lines_lwpolylines_crlf.dxf", {3, 0}},
};

void check_entity(const Expected& x, const std::vector<Pt>& got, const std::string& where) {
    ASSERT_FALSE(got.empty()) << where;
    if (x.type == "ARC") {
        // Either direction: the reader may take an arc end first.
        const bool forward = near(got.front(), x.points[0], kRounding) && near(got.back(), x.points[1], kRounding);
        const bool back = near(got.front(), x.points[1], kRounding) && near(got.back(), x.points[0], kRounding);
        EXPECT_TRUE(forward || back) << where << " arc ends";
    } else {
        // The vertices in order, as a subsequence of the run, up to one shift
        // along the plane's normal for a tilted plane.
        Pt shift{0, 0};
        if (x.tilted) {
            shift = {got.front().x - x.points.front().x, got.front().y - x.points.front().y};
            const double cross = shift.x * x.ny - shift.y * x.nx;
            EXPECT_NEAR(cross, 0, 0.02) << where << " shift off the plane's normal";
        }
        std::size_t k = 0;
        for (Pt q : x.points) {
            const Pt want{q.x + shift.x, q.y + shift.y};
            while (k < got.size() && !near(got[k], want, kRounding + (x.tilted ? kTiltedSlack : 0))) ++k;
            ASSERT_LT(k, got.size()) << where << " vertex (" << q.x << ", " << q.y << ") missing";
        }
        EXPECT_TRUE(near(got.back(), {x.points.back().x + shift.x, x.points.back().y + shift.y},
                         kRounding + (x.tilted ? kTiltedSlack : 0)))
            << where << " last point";
    }
    for (std::size_t i = 0; i < x.midpoints.size(); ++i) {
        Pt m = x.midpoints[i];
        if (x.tilted) {
            m.x += got.front().x - x.points.front().x;
            m.y += got.front().y - x.points.front().y;
        }
        EXPECT_LE(distance_to_run(m, got), x.tolerances[i] + (x.tilted ? kTiltedSlack : 0))
            << where << " arc middle " << i << " (" << m.x << ", " << m.y << ")";
    }
}

class Fixtures : public ImportTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(Fixtures, ReadsWhatTheDescriptionHolds) {
    const std::string path = fixtures_dir() + "/dxf/" + GetParam();
    const std::string bytes = read_bytes(path);
    const Value d = jsonmin::parse(read_bytes(path + ".json"));
    const std::vector<Expected> ex = expected_entities(d);

    const import::DxfRead read = import::read_dxf(bytes, settings::curveStepRad, settings::curveAngleRad);
    EXPECT_EQ(read.fault, import::DxfFault::None);
    EXPECT_EQ(read.r12, !is_2000(d));
    ASSERT_EQ(read.pieces.pieces.size(), ex.size());
    for (std::size_t i = 0; i < ex.size(); ++i)
        check_entity(ex[i], points_of(flat(read.pieces)[i]), GetParam() + " entity " + std::to_string(i) + " " + ex[i].type);

    // The kinds left out: every other model-space and paper-space kind but
    // the paper-space window.
    std::map<std::string, int> want;
    for (const char* list : {"entities", "paperspace_entities"}) {
        if (!d.has(list)) continue;
        for (const Value& e : d[list].items) {
            const std::string t = e["type"].str;
            const bool read2000 = t == "LINE" || t == "ARC" || t == "LWPOLYLINE" ||
                                  (t == "POLYLINE" && e["mode"].str == "AcDb2dPolyline");
            const bool read12 = t == "LINE" || t == "ARC" || t == "POLYLINE";
            if (t != "VIEWPORT" && !(is_2000(d) ? read2000 : read12)) ++want[t];
        }
    }
    std::map<std::string, int> got(read.leftOut.begin(), read.leftOut.end());
    EXPECT_EQ(got, want);

    // The whole import: contours after joining.
    const import::DxfImport result = import::import_dxf(bytes, {}, 0);
    if (ex.empty()) {
        EXPECT_FALSE(result.loaded);
        EXPECT_TRUE(model::drawing.empty());
        return;
    }
    ASSERT_TRUE(result.loaded);
    int closed = 0, open = 0;
    for (const model::Entity& e : model::drawing)
        (e.front().x == e.back().x && e.front().y == e.back().y ? closed : open)++;
    ASSERT_EQ(kContours.count(GetParam()), 1u) << "no contour count for " << GetParam();
    EXPECT_EQ(closed, kContours.at(GetParam()).closed);
    EXPECT_EQ(open, kContours.at(GetParam()).open);
}

// Read from the file a part at a time, as the import command reads it, and
// in parts of a few bytes that split its lines everywhere, the fixture gives
// the pieces, the kinds left out and the damaged lines of the reading above.
TEST_P(Fixtures, ReadInPartsGivesWhatTheWholeTextGives) {
    const std::string path = fixtures_dir() + "/dxf/" + GetParam();
    const std::string bytes = read_bytes(path);
    const import::DxfRead whole = import::read_dxf(bytes, settings::curveStepRad, settings::curveAngleRad);
    auto expect_as_whole = [&whole](const import::DxfRead& r) {
        EXPECT_EQ(flat(r.pieces), flat(whole.pieces));
        EXPECT_EQ(r.leftOut, whole.leftOut);
        EXPECT_EQ(r.damagedLines, whole.damagedLines);
        EXPECT_EQ(r.fault, whole.fault);
        EXPECT_TRUE(r.readFailure.empty());
    };
    platform::FileParts parts;
    ASSERT_TRUE(platform::open_file_parts(path, parts));
    expect_as_whole(import::read_dxf(import::file_source(parts), settings::curveStepRad, settings::curveAngleRad));
    for (const std::size_t size : {std::size_t(1), std::size_t(7), std::size_t(4096)}) {
        SCOPED_TRACE("parts of " + std::to_string(size) + " bytes");
        expect_as_whole(
            import::read_dxf(import::text_source(bytes, size), settings::curveStepRad, settings::curveAngleRad));
    }
}

std::vector<std::string> fixture_names() {
    std::vector<std::string> names;
    for (const auto& f : std::filesystem::directory_iterator(fixtures_dir() + "/dxf")) {
        const std::string n = f.path().filename().string();
        if (testsupport::is_fixture_file(n)) names.push_back(n);
    }
    std::sort(names.begin(), names.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Dxf, Fixtures, ::testing::ValuesIn(fixture_names()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string n = info.param;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

TEST(FixtureSet, HoldsEveryDescribedFile) {
    EXPECT_EQ(fixture_names().size(), 32u);
    for (const std::string& n : fixture_names()) EXPECT_EQ(kContours.count(n), 1u) << n;
}

}  // namespace
