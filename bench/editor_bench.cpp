// Timings of the editor's per-event work over large drawings: pushing an undo
// snapshot of an unchanged drawing (a held key pushes one per repeat), and
// after one entity changed.
#include "editor/undo.h"
#include "model/drawing.h"

#include <benchmark/benchmark.h>

namespace {

// n points in entities of 100.
model::Drawing big_drawing(int n) {
    model::Drawing d;
    for (int start = 0, no = 1; start < n; start += 100, ++no) {
        model::Entity e;
        for (int j = 0; j < 100 && start + j < n; ++j) {
            model::PointRow r;
            r.entity_no = no;
            r.point_no = j + 1;
            r.x = no * 3.0 + j * 0.25;
            r.y = j * 0.5;
            e.push_back(r);
        }
        d.push_back(std::move(e));
    }
    return d;
}

void BM_PushUnchanged(benchmark::State& state) {
    model::drawing = big_drawing(static_cast<int>(state.range(0)));
    model::clear_undo();
    model::push_undo();
    for (auto _ : state) {
        model::push_undo();
        if (model::undo_depth() > 1000) {
            state.PauseTiming();
            model::clear_undo();
            model::push_undo();
            state.ResumeTiming();
        }
    }
    model::clear_undo();
}
BENCHMARK(BM_PushUnchanged)->Arg(10000)->Arg(1000000);

void BM_PushOneEntityChanged(benchmark::State& state) {
    model::drawing = big_drawing(static_cast<int>(state.range(0)));
    model::clear_undo();
    model::push_undo();
    for (auto _ : state) {
        model::drawing[0][0].x += 1;
        model::push_undo();
        if (model::undo_depth() > 1000) {
            state.PauseTiming();
            model::clear_undo();
            model::push_undo();
            state.ResumeTiming();
        }
    }
    model::clear_undo();
}
BENCHMARK(BM_PushOneEntityChanged)->Arg(10000)->Arg(1000000);

}  // namespace

BENCHMARK_MAIN();
