// The whole DXF import over generated files: reading, joining, placing, path
// preparation and the buffer rebuild. The files are also written to
// $TMPDIR/kelvor-dxf-bench/ so that bench/ezdxf_read_time.py can time a
// general DXF library reading the same bytes.
//
//   lines_10000.dxf, lines_100000.dxf  R12: one closed 10,000- or 100,000-gon
//                                      as LINE segments in shuffled order, each
//                                      drawn in a random direction
//   lwpolylines_20000.dxf              R2000: 20,000 closed LWPOLYLINE squares
//                                      in a grid, every other with a bulged side
//
// Each goal's limit is a single pass over the same bytes that finds every
// line and parses its number with std::from_chars; the lines
// "limit ratio dxf_lines_100k: ..." and "limit ratio dxf_lwpolylines_20k: ..."
// give ours / limit.
#include "import/dxf_import.h"
#include "model/assemble.h"
#include "path/buffer.h"
#include "path/prepare.h"
#include "settings/settings_state.h"

#include "limit_ratio.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

std::string fixed(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

void pair(std::string& s, const char* code, const std::string& value) {
    s += code;
    s += "\r\n";
    s += value;
    s += "\r\n";
}

std::string header(const char* version) {
    std::string s;
    pair(s, "  0", "SECTION");
    pair(s, "  2", "HEADER");
    pair(s, "  9", "$ACADVER");
    pair(s, "  1", version);
    pair(s, "  0", "ENDSEC");
    pair(s, "  0", "SECTION");
    pair(s, "  2", "ENTITIES");
    return s;
}

std::string footer() {
    std::string s;
    pair(s, "  0", "ENDSEC");
    pair(s, "  0", "EOF");
    return s;
}

std::string shuffled_lines(int n) {
    struct Seg {
        double x1, y1, x2, y2;
    };
    std::vector<Seg> segs;
    std::vector<std::pair<double, double>> pts;
    const double r = 5000;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * 3.141592653589793 * i / n;
        pts.push_back({std::round(r * std::cos(a) * 100) / 100, std::round(r * std::sin(a) * 100) / 100});
    }
    std::mt19937 rng(12345);
    for (int i = 0; i < n; ++i) {
        auto a = pts[i], b = pts[(i + 1) % n];
        if (rng() & 1) std::swap(a, b);
        segs.push_back({a.first, a.second, b.first, b.second});
    }
    std::shuffle(segs.begin(), segs.end(), rng);
    std::string s = header("AC1009");
    int handle = 0x100;
    for (const Seg& g : segs) {
        char h[16];
        std::snprintf(h, sizeof h, "%X", handle++);
        pair(s, "  0", "LINE");
        pair(s, "  5", h);
        pair(s, "  8", "0");
        pair(s, " 10", fixed(g.x1));
        pair(s, " 20", fixed(g.y1));
        pair(s, " 30", "0.0");
        pair(s, " 11", fixed(g.x2));
        pair(s, " 21", fixed(g.y2));
        pair(s, " 31", "0.0");
    }
    return s + footer();
}

std::string lwpolyline_grid(int n) {
    std::string s = header("AC1015");
    const int per = 150;
    for (int i = 0; i < n; ++i) {
        const double x = (i % per) * 14.0, y = (i / per) * 14.0;
        char h[16];
        std::snprintf(h, sizeof h, "%X", 0x100 + i);
        pair(s, "  0", "LWPOLYLINE");
        pair(s, "  5", h);
        pair(s, "330", "1F");
        pair(s, "100", "AcDbEntity");
        pair(s, "  8", "0");
        pair(s, "100", "AcDbPolyline");
        pair(s, " 90", "4");
        pair(s, " 70", "1");
        pair(s, " 43", "0.0");
        const double v[4][2] = {{x, y}, {x + 10, y}, {x + 10, y + 10}, {x, y + 10}};
        for (int k = 0; k < 4; ++k) {
            pair(s, " 10", fixed(v[k][0]));
            pair(s, " 20", fixed(v[k][1]));
            if (k == 1 && i % 2) pair(s, " 42", "0.41421356237309503");
        }
    }
    return s + footer();
}

std::filesystem::path bench_dir() {
    return std::filesystem::temp_directory_path() / "kelvor-dxf-bench";
}

// The generated files, made once and written to bench_dir().
const std::string& file_text(const std::string& name) {
    static std::map<std::string, std::string> files;
    auto it = files.find(name);
    if (it != files.end()) return it->second;
    std::string text = name == "lines_10000.dxf"    ? shuffled_lines(10000)
                       : name == "lines_100000.dxf" ? shuffled_lines(100000)
                                                    : lwpolyline_grid(20000);
    std::filesystem::create_directories(bench_dir());
    std::ofstream(bench_dir() / name, std::ios::binary) << text;
    return files[name] = std::move(text);
}

void run_import(benchmark::State& state, const std::string& name, std::size_t entities) {
    settings::resolutionX = settings::resolutionY = 0.025;
    settings::curveStepRad = settings::curveAngleRad = 4 * 3.141592653589793 / 180;
    const std::string& text = file_text(name);
    std::size_t points = 0;
    for (auto _ : state) {
        const import::DxfImport r = import::import_dxf(text, {}, 0);
        path::prepare_path();
        path::rebuild_buffer();
        if (!r.loaded || model::drawing.size() != entities) {
            state.SkipWithError("the import did not load what the file holds");
            break;
        }
        points = static_cast<std::size_t>(path::masterRecordCount);
        benchmark::DoNotOptimize(points);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["points"] = static_cast<double>(points);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The limit: one pass over the bytes, every line found and its number (after
// the leading blanks) parsed with std::from_chars; a line that holds no
// number ("LINE", "AcDbPolyline") is passed over. Returns the sum of the
// numbers and counts the lines, so that nothing is left out.
[[gnu::noinline]] double parse_every_line(std::string_view text, std::size_t& lines) {
    double sum = 0;
    lines = 0;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        const char* eol = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        if (!eol) eol = end;
        while (p < eol && *p == ' ') ++p;
        double v = 0;
        if (std::from_chars(p, eol, v).ec == std::errc()) sum += v;
        ++lines;
        p = eol + 1;
    }
    return sum;
}

void run_limit(benchmark::State& state, const std::string& name) {
    const std::string& text = file_text(name);
    std::size_t lines = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(parse_every_line(text, lines));
        benchmark::DoNotOptimize(lines);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["lines"] = static_cast<double>(lines);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_DxfImport_Lines10000(benchmark::State& s) { run_import(s, "lines_10000.dxf", 1); }
void BM_DxfImport_Lines100000(benchmark::State& s) { run_import(s, "lines_100000.dxf", 1); }
void BM_DxfImport_LwPolylines20000(benchmark::State& s) { run_import(s, "lwpolylines_20000.dxf", 20000); }
void BM_ParseLines_Lines100000(benchmark::State& s) { run_limit(s, "lines_100000.dxf"); }
void BM_ParseLines_LwPolylines20000(benchmark::State& s) { run_limit(s, "lwpolylines_20000.dxf"); }

}  // namespace

BENCHMARK(BM_DxfImport_Lines10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DxfImport_Lines100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DxfImport_LwPolylines20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseLines_Lines100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseLines_LwPolylines20000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchlimit::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchlimit::print_limit_ratio(reporter, "dxf_lines_100k", "BM_DxfImport_Lines100000",
                                  "BM_ParseLines_Lines100000");
    benchlimit::print_limit_ratio(reporter, "dxf_lwpolylines_20k", "BM_DxfImport_LwPolylines20000",
                                  "BM_ParseLines_LwPolylines20000");
    benchmark::Shutdown();
    return 0;
}
