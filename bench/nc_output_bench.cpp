// Writing the NC program of a million records (10,000 closed circles of 100
// points) as SAVE CNC FILE does, beside its limit: the same move blocks
// formatted with std::to_chars into one buffer. Two goals, each timed in
// alternating pairs (limit_ratio.h): "limit ratio nc_write_1M: ..." for the
// program text alone, "limit ratio nc_save_1M: ..." for the text and its
// file, against the limit's text written in one piece and synced to the disk.
#include "model/drawing.h"
#include "path/buffer.h"
#include "path/nc_output.h"
#include "path/prepare.h"
#include "platform/platform.h"
#include "settings/settings_state.h"

#include "limit_ratio.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kCirclePoints = 100;
constexpr int kRecords = 1000000;

// Closed circles of 100 points (the last repeats the first), radius 30 mm,
// spread over the default foam block, made into the cutting path as SAVE CNC
// FILE finds it.
void use_circles(int records) {
    settings::resolutionX = settings::resolutionY = 0.025;
    std::mt19937 rng(12345);
    std::uniform_real_distribution<double> cx(80, 2070), cy(30, 1220);
    model::drawing.clear();
    for (int start = 0, no = 1; start < records; start += kCirclePoints, ++no) {
        const double x0 = cx(rng), y0 = cy(rng);
        model::Entity e;
        const int k = std::min(kCirclePoints, records - start);
        for (int j = 0; j < k; ++j) {
            const double a = 2 * 3.141592653589793 * j / (kCirclePoints - 1);
            e.push_back({no, j + 1, x0 + 30 * std::cos(a), y0 + 30 * std::sin(a), 0.0, 1, 0});
        }
        model::drawing.push_back(std::move(e));
    }
    path::rebuild_buffer();
}

const path::NcSettings kNcSettings{.straightSpeed = 2700, .curvedSpeed = 1700, .straightThreshold = 70,
                                   .pauseEnabled = true, .pauseMs = 600, .pauseTriggerAngle = 88};

// What SAVE CNC FILE does before the file is written: the drawing's points of
// the records, then the program text, in parts.
std::vector<std::string> nc_program() {
    const path::NcSettings& s = kNcSettings;
    return path::nc_program_parts(
        path::masterBufferAddr, path::masterRecordCount, s, path::kNcHeaderText,
        path::drawing_points_of(path::masterBufferAddr, path::masterRecordCount, model::drawing,
                                s.resolutionX, s.resolutionY));
}

// The limit: the move blocks of the same program, formatted with std::to_chars
// into one buffer and nothing else decided. On these circles the feed changes
// at every entity's first two records (the travel to it is straight, its
// short segments curved) and no corner is sharp enough to dwell. The buffer
// is `out`'s, sized once and reused, so that only the formatting is timed.
std::string_view nc_blocks_to_chars(std::vector<char>& out) {
    const path::NcSettings& s = kNcSettings;
    const path::PathRecord* r = path::masterBufferAddr;
    const int n = path::masterRecordCount;
    out.resize(static_cast<size_t>(n) * 48);
    char* p = out.data();
    for (int k = 0; k < n; ++k) {
        *p++ = 'N';
        p = std::to_chars(p, p + 12, k + 4).ptr;
        const char* g = k == 0 ? " G00 X" : " G01 X";
        p = std::copy(g, g + 6, p);
        p = std::to_chars(p, p + 24, r[k].x_steps * s.resolutionX, std::chars_format::fixed, 3).ptr;
        *p++ = ' ';
        *p++ = 'Y';
        p = std::to_chars(p, p + 24, r[k].y_steps * s.resolutionY, std::chars_format::fixed, 3).ptr;
        if (k > 0 && r[k].point_no <= 2) {
            *p++ = ' ';
            *p++ = 'F';
            p = std::to_chars(p, p + 12, std::lround(r[k].point_no == 1 ? s.straightSpeed : s.curvedSpeed)).ptr;
        }
        *p++ = '\n';
    }
    return {out.data(), static_cast<size_t>(p - out.data())};
}

// SAVE CNC FILE's own file, and the limit's, in a folder of the bench.
std::string bench_file(const char* name) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kelvor-nc-bench";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// The limit's file: one write of its text, the sync to the disk and the close.
void write_once(const std::string& file, std::string_view text) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || ::fsync(fd) != 0)
        std::fprintf(stderr, "nc_output_bench: the limit could not write %s\n", file.c_str());
    if (fd >= 0) ::close(fd);
}

struct Goals {
    std::vector<char> buffer;  // the limit's, sized once and reused
    const std::string ours = bench_file("ours.nc"), limit = bench_file("limit.nc");

    void prepare() {
        use_circles(kRecords);
        // The limit must be the same blocks: its text is the program's moves.
        const std::vector<std::string> parts = nc_program();
        std::string text;
        for (const std::string& p : parts) text += p;
        if (text.find(nc_blocks_to_chars(buffer)) == std::string::npos)
            std::fprintf(stderr, "nc_output_bench: the limit's blocks differ from the program's\n");
    }
    void finish() {
        model::drawing.clear();
        std::filesystem::remove(ours);
        std::filesystem::remove(limit);
    }
};

Goals& goals() {
    static Goals g;
    return g;
}

}  // namespace

int main(int argc, char** argv) {
    Goals& g = goals();
    // The program text alone, against its blocks formatted.
    benchlimit::add_goal(
        "nc_write_1M", 21, [&] { g.prepare(); },
        [] { benchmark::DoNotOptimize(nc_program().data()); },
        [&] { benchmark::DoNotOptimize(nc_blocks_to_chars(g.buffer).data()); }, [&] { g.finish(); });
    // SAVE CNC FILE: the program text and the file it is written to, against
    // the blocks formatted, written in one piece and synced to the disk.
    benchlimit::add_goal(
        "nc_save_1M", 21, [&] { g.prepare(); },
        [&] {
            const std::vector<std::string> program = nc_program();
            const std::vector<std::string_view> parts(program.begin(), program.end());
            if (!platform::write_file(g.ours, parts)) std::fprintf(stderr, "nc_output_bench: SAVE CNC FILE failed\n");
        },
        [&] { write_once(g.limit, nc_blocks_to_chars(g.buffer)); }, [&] { g.finish(); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchlimit::print_limit_ratios();
    benchmark::Shutdown();
    return 0;
}
