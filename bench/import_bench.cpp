// Timings of reading NC programs: the contour of a long program, its lines
// counted in the same pass as the import counts them (one move per line,
// blocks numbered, a comment now and then).
#include "import/nc_reader.h"
#include "platform/numtext.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string long_program(int lines) {
    std::string text = "(generated program)\r\nN1 G21 G90\r\n";
    for (int k = 0; k < lines; ++k) {
        // GCC 12 at -O3 warns (-Wrestrict) inside its own inlined string code
        // when a literal is put before a temporary string: nothing overlaps here.
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
        text += "N" + platform::fmt("%d", k + 2) + " G01 X" + platform::fmt("%1.3f", k * 0.025) +
                " Y" + platform::fmt("%1.3f", (k % 4000) * 0.05) + (k % 50 ? "\r\n" : " F1700\r\n");
#pragma GCC diagnostic pop
        if (k % 1000 == 0) text += "(section)\r\n";
    }
    return text;
}

void BM_NcContour(benchmark::State& state) {
    const std::string text = long_program(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(import::nc_entity(text));
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(text.size()));
}
BENCHMARK(BM_NcContour)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
