// Timings of the steps that run over whole drawings: path preparation with the
// buffer rebuild after every edit, and the assembly of imported pieces.
#include "model/assemble.h"
#include "model/drawing.h"
#include "model/nest.h"
#include "path/buffer.h"
#include "path/prepare.h"
#include "settings/settings_state.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace {

// n points in entities of 100, each a closed ring of a zigzag.
model::Drawing ring_drawing(int n) {
    model::Drawing d;
    const int per = 100;
    for (int start = 0, no = 1; start < n; start += per, ++no) {
        model::Entity e;
        const int k = std::min(per, n - start);
        for (int j = 0; j < k; ++j) {
            model::PointRow r;
            r.entity_no = no;
            r.point_no = j + 1;
            const double a = 2 * 3.141592653589793 * j / per;
            r.x = (no % 50) * 30 + 10 * std::cos(a) + (j % 2) * 0.3;
            r.y = (no / 50) * 30 + 10 * std::sin(a);
            e.push_back(r);
        }
        d.push_back(std::move(e));
    }
    return d;
}

void BM_PrepareAndRebuild(benchmark::State& state) {
    settings::resolutionX = settings::resolutionY = 0.025;
    settings::machineType = 1;
    model::drawing = ring_drawing(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        path::prepare_path();
        path::rebuild_buffer();
        benchmark::DoNotOptimize(path::masterBufferAddr);
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    model::drawing.clear();
}
BENCHMARK(BM_PrepareAndRebuild)
    ->Arg(10000)->Arg(100000)->Arg(1000000)
    ->Unit(benchmark::kMillisecond)->Complexity();

// Segments {x1, y1, x2, y2} as LINE pieces, in their order.
model::ImportPieces pieces_of(const std::vector<std::array<double, 4>>& segments) {
    model::ImportPieces list;
    for (const auto& [x1, y1, x2, y2] : segments) {
        const std::size_t first = list.points.size();
        list.points.push_back({x1, y1});
        list.points.push_back({x2, y2});
        model::end_piece(list, first);
    }
    return list;
}

// n LINE pieces: the sides of closed polygons of 50 sides each, shuffled, about
// half of them pointing backwards, on coordinates rounded to two decimals.
model::ImportPieces line_pieces(int n) {
    std::mt19937 rng(99);
    std::vector<std::array<double, 4>> pieces;
    const int sides = 50;
    for (int start = 0, poly = 0; start < n; start += sides, ++poly) {
        const int k = std::min(sides, n - start);
        auto corner = [&](int j) {
            const double a = 2 * 3.141592653589793 * (j % k) / k;
            return std::pair<double, double>{
                std::round(((poly % 100) * 40 + 15 * std::cos(a)) * 100) / 100,
                std::round(((poly / 100) * 40 + 15 * std::sin(a)) * 100) / 100};
        };
        for (int j = 0; j < k; ++j) {
            auto [x1, y1] = corner(j);
            auto [x2, y2] = corner(j + 1);
            if (rng() % 2) std::swap(x1, x2), std::swap(y1, y2);
            pieces.push_back({x1, y1, x2, y2});
        }
    }
    std::shuffle(pieces.begin(), pieces.end(), rng);
    return pieces_of(pieces);
}

void BM_AssembleLinePieces(benchmark::State& state) {
    const model::ImportPieces input = line_pieces(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        model::importPieces = input;
        model::drawing.clear();  // the importer clears the drawing before it assembles
        state.ResumeTiming();
        // The importer's sequence; the first piece's polygon closes, the rest
        // are passed on as they are.
        if (model::importPieces.pieces.size() > 1) model::join_consecutive_entities();
        if (model::importPieces.pieces.size() > 1) model::join_pieces_at_ends();
        if (model::importPieces.pieces.size() == 1) model::normalize_single_chain();
        model::convert_pieces_to_entities();
        model::drop_duplicate_points(model::drawing);
        model::shift_to_block_start(settings::blockStart);
        model::normalize_entities();
        benchmark::DoNotOptimize(model::drawing.data());
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    model::drawing.clear();
}
BENCHMARK(BM_AssembleLinePieces)
    ->Arg(1000)->Arg(10000)->Arg(100000)
    ->Unit(benchmark::kMillisecond)->Complexity();

// Worst case for the joining itself: one long chain of n pieces, shuffled, so
// that every piece is joined to the first one. The million shows the growth
// once nothing fits in the caches any more.
void BM_JoinOneLongChain(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::mt19937 rng(5);
    std::vector<std::array<double, 4>> segments;
    for (int i = 0; i < n; ++i) {
        double a = i, b = i + 1;
        if (rng() % 2) std::swap(a, b);
        segments.push_back({a, 0, b, 0});
    }
    std::shuffle(segments.begin() + 1, segments.end(), rng);
    const model::ImportPieces input = pieces_of(segments);
    for (auto _ : state) {
        state.PauseTiming();
        model::importPieces = input;
        state.ResumeTiming();
        model::join_pieces_at_ends();
        benchmark::DoNotOptimize(model::importPieces.points.data());
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_JoinOneLongChain)
    ->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)
    ->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
