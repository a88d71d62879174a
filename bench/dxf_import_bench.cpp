// The whole DXF import over generated files: reading, joining, placing, path
// preparation and the buffer rebuild. The files are also written to
// $TMPDIR/kelvor-dxf-bench/ so that bench/ezdxf_read_time.py can time a
// general DXF library reading the same bytes.
//
//   lines_10000.dxf, lines_100000.dxf,   R12: one closed 10,000-, 100,000- or
//   lines_1000000.dxf                    1,000,000-gon as LINE segments in
//                                        shuffled order, each drawn in a
//                                        random direction
//   lwpolylines_20000.dxf                R2000: 20,000 closed LWPOLYLINE squares
//                                        in a grid, every other with a bulged side
//
// Each goal's limit is a single pass over the same bytes that finds every
// line and parses its number with std::from_chars; the two sides are timed
// in alternating pairs (limit_ratio.h). "limit ratio dxf_lines_100k: ..." and
// "limit ratio dxf_lwpolylines_20k: ..." import from the text in memory;
// "limit ratio dxf_lines_1M: ..." imports the file as the import command
// does, reading it in parts included, against a limit that reads the file into memory
// of its own and then parses it. "peak rss ratio dxf_lines_1M: ..." gives the
// import's peak resident memory over the file's size, measured in a fresh
// process of this bench (see peak_rss_child).
#include "import/dxf_import.h"
#include "model/assemble.h"
#include "path/buffer.h"
#include "path/prepare.h"
#include "platform/platform.h"
#include "settings/settings_state.h"

#include "limit_ratio.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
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
    std::string text = name == "lines_10000.dxf"     ? shuffled_lines(10000)
                       : name == "lines_100000.dxf"  ? shuffled_lines(100000)
                       : name == "lines_1000000.dxf" ? shuffled_lines(1000000)
                                                     : lwpolyline_grid(20000);
    std::filesystem::create_directories(bench_dir());
    std::ofstream(bench_dir() / name, std::ios::binary) << text;
    return files[name] = std::move(text);
}

void use_import_settings() {
    settings::resolutionX = settings::resolutionY = 0.025;
    settings::curveStepRad = settings::curveAngleRad = 4 * 3.141592653589793 / 180;
}

// The path made of what an import loaded, as the import command makes it;
// true when the import loaded the file's `entities` entities.
bool finish_import(const import::DxfImport& r, std::size_t entities) {
    path::prepare_path();
    path::rebuild_buffer();
    return r.loaded && model::drawing.size() == entities;
}

// What the import command does after the file dialog, from the text on.
bool import_text(const std::string& text, std::size_t entities) {
    return finish_import(import::import_dxf(text, {}, 0), entities);
}

// The same from the file, read in parts as the import command reads it.
bool import_file(const std::string& file, std::size_t entities) {
    platform::FileParts parts;
    if (!platform::open_file_parts(file, parts)) return false;
    return finish_import(import::import_dxf(import::file_source(parts), {}, 0), entities);
}

void run_import(benchmark::State& state, const std::string& name, std::size_t entities) {
    use_import_settings();
    const std::string& text = file_text(name);
    for (auto _ : state) {
        if (!import_text(text, entities)) {
            state.SkipWithError("the import did not load what the file holds");
            break;
        }
        benchmark::DoNotOptimize(path::masterRecordCount);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["points"] = static_cast<double>(path::masterRecordCount);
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

// The limit of an import from the file: the file read with one call into
// memory of its size, taken for it and given back after, then parsed.
double read_and_parse(const std::string& file) {
    const int fd = ::open(file.c_str(), O_RDONLY);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) return 0;
    const auto size = static_cast<std::size_t>(st.st_size);
    const std::unique_ptr<char[]> bytes(new char[size]);
    std::size_t got = 0;
    for (ssize_t n; got < size && (n = ::read(fd, bytes.get() + got, size - got)) > 0;) got += static_cast<std::size_t>(n);
    ::close(fd);
    std::size_t lines = 0;
    return parse_every_line({bytes.get(), got}, lines);
}

void BM_DxfImport_Lines10000(benchmark::State& s) { run_import(s, "lines_10000.dxf", 1); }

// A goal over a text in memory.
void add_text_goal(const char* goal, const std::string& name, std::size_t entities) {
    benchlimit::add_goal(
        goal, 41, [name] { use_import_settings(), file_text(name); },
        [name, entities] {
            if (!import_text(file_text(name), entities)) std::fprintf(stderr, "dxf_import_bench: %s not loaded\n", name.c_str());
        },
        [name] {
            std::size_t lines = 0;
            benchmark::DoNotOptimize(parse_every_line(file_text(name), lines));
        });
}

std::string bench_file(const std::string& name) { return (bench_dir() / name).string(); }

// The peak resident memory of an import from the file, in a process of its
// own: this bench run again with "--peak-rss-child=<file>" (see main). The
// child reads its resident set (VmRSS) before the file is read, with the
// program's allocator setting and its libraries loaded, sets its peak back to
// it where the system allows (writing 5 to /proc/self/clear_refs), imports
// as the import command does, and reads the peak (VmHWM): the import's own
// peak is the difference.
long status_kb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, n, field) == 0) return std::atol(line.c_str() + n);
    return -1;
}

int peak_rss_child(const std::string& file) {
    use_import_settings();
    const long before = status_kb("VmRSS:");
    std::ofstream("/proc/self/clear_refs") << "5";
    if (!import_file(file, 1)) return 1;
    std::printf("%ld %ld\n", before, status_kb("VmHWM:"));
    return 0;
}

void print_peak_rss(const char* goal, const std::string& file) {
    int out[2];
    if (::pipe(out) != 0) return;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        const std::string arg = "--peak-rss-child=" + file;
        ::execl("/proc/self/exe", "dxf_import_bench", arg.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    char buf[128] = {};
    const ssize_t n = pid > 0 ? ::read(out[0], buf, sizeof buf - 1) : -1;
    ::close(out[0]);
    int status = 0;
    if (pid > 0) ::waitpid(pid, &status, 0);
    long before = 0, peak = 0;
    if (n <= 0 || std::sscanf(buf, "%ld %ld", &before, &peak) != 2 || !WIFEXITED(status) || WEXITSTATUS(status)) {
        std::fprintf(stderr, "dxf_import_bench: the peak of %s could not be measured\n", goal);
        return;
    }
    const double fileKb = static_cast<double>(std::filesystem::file_size(file)) / 1024;
    std::printf("%s: file %.1f MB, resident %.1f MB before the import, peak %.1f MB (%.2f times the file)\n", goal,
                fileKb / 1024, before / 1024.0, peak / 1024.0, peak / fileKb);
    std::printf("peak rss ratio %s: %.2f\n", goal, (peak - before) / fileKb);
}

}  // namespace

BENCHMARK(BM_DxfImport_Lines10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    const std::string child = "--peak-rss-child=";
    if (argc == 2 && std::string(argv[1]).rfind(child, 0) == 0) return peak_rss_child(argv[1] + child.size());
    add_text_goal("dxf_lines_100k", "lines_100000.dxf", 1);
    add_text_goal("dxf_lwpolylines_20k", "lwpolylines_20000.dxf", 20000);
    const std::string lines1M = bench_file("lines_1000000.dxf");
    benchlimit::add_goal(
        "dxf_lines_1M", 15, [] { use_import_settings(), file_text("lines_1000000.dxf"); },
        [lines1M] {
            if (!import_file(lines1M, 1)) std::fprintf(stderr, "dxf_import_bench: lines_1000000.dxf not loaded\n");
        },
        [lines1M] { benchmark::DoNotOptimize(read_and_parse(lines1M)); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchlimit::print_limit_ratios();
    file_text("lines_1000000.dxf");
    print_peak_rss("dxf_lines_1M", lines1M);
    benchmark::Shutdown();
    return 0;
}
