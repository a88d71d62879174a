// Writing the NC program of a million records (10,000 closed circles of 100
// points), as SAVE CNC FILE does before the file is written, beside its
// limit: the same move blocks formatted with std::to_chars into one buffer.
// The goal's line "limit ratio nc_write_1M: ..." gives ours / limit.
#include "model/drawing.h"
#include "path/buffer.h"
#include "path/nc_output.h"
#include "path/prepare.h"
#include "settings/settings_state.h"

#include "limit_ratio.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <malloc.h>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kCirclePoints = 100;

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
// the records, then the program text.
std::string nc_program() {
    const path::NcSettings& s = kNcSettings;
    return path::nc_program_text(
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

void BM_WriteNcProgram(benchmark::State& state) {
    use_circles(static_cast<int>(state.range(0)));
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = nc_program();
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    model::drawing.clear();
}
BENCHMARK(BM_WriteNcProgram)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_NcBlocksToChars(benchmark::State& state) {
    use_circles(static_cast<int>(state.range(0)));
    // The limit must be the same blocks: its text is the program's moves.
    std::vector<char> buffer;
    const size_t bytes = nc_blocks_to_chars(buffer).size();
    if (nc_program().find(nc_blocks_to_chars(buffer)) == std::string::npos)
        state.SkipWithError("the limit's blocks differ from the program's");
    for (auto _ : state) {
        benchmark::DoNotOptimize(nc_blocks_to_chars(buffer).data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    model::drawing.clear();
}
BENCHMARK(BM_NcBlocksToChars)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Freed memory stays with the allocator, so that every benchmark after its
    // first iteration runs in memory it already touched: a megabyte of pages
    // met for the first time costs several milliseconds on a virtual machine,
    // more than formatting it, and that cost is the machine's, not the
    // writer's (the limit reuses its buffer for the same reason).
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    benchmark::Initialize(&argc, argv);
    benchlimit::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchlimit::print_limit_ratio(reporter, "nc_write_1M", "BM_WriteNcProgram/1000000",
                                  "BM_NcBlocksToChars/1000000");
    benchmark::Shutdown();
    return 0;
}
