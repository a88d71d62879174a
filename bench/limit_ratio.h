// Goals measured against a limit in the same run. A goal's two sides are
// timed in alternating pairs inside one benchmark, "limit/<goal>": each
// iteration runs ours and the limit once, ours first in one iteration and the
// limit first in the next, so that a busy spell of the machine, or what one
// side leaves in the caches, falls on both alike. The goal's line gives the
// median of the pairs' ratios, ours / limit, over every pair of the run
// (repetitions included).
//
// There is also a reporter that keeps the median real time per iteration of
// every plain benchmark, for the benches that print other ratios beside
// their goals.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace benchlimit {

inline double median_of(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                all[r.run_name.str()].push_back(r.real_accumulated_time / r.iterations);
            else if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medians[r.run_name.str()] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // The median real time per iteration of `name`, in seconds; 0 when it did not run.
    double median(const std::string& name) const {
        if (auto m = medians.find(name); m != medians.end()) return m->second;
        auto it = all.find(name);
        return it == all.end() ? 0 : median_of(it->second);
    }

private:
    std::map<std::string, std::vector<double>> all;
    std::map<std::string, double> medians;
};

// One goal: how its data is made (once, before its first pair), its two
// sides, and the seconds each side took in every pair.
struct Goal {
    std::string name;
    std::function<void()> prepare, ours, limit, finish;
    std::vector<double> oursSeconds, limitSeconds, ratios;
};

inline std::vector<std::unique_ptr<Goal>>& goals() {
    static std::vector<std::unique_ptr<Goal>> g;
    return g;
}

inline double seconds_of(const std::function<void()>& side) {
    const auto start = std::chrono::steady_clock::now();
    side();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Registers the goal's benchmark, of `pairs` pairs a run. Each side runs once
// untimed first, so that neither is timed on memory met for the first time
// while the other is not; `finish` runs after the last pair.
inline void add_goal(const std::string& name, int pairs, std::function<void()> prepare, std::function<void()> ours,
                     std::function<void()> limit, std::function<void()> finish = [] {}) {
    goals().push_back(std::make_unique<Goal>(
        Goal{name, std::move(prepare), std::move(ours), std::move(limit), std::move(finish), {}, {}, {}}));
    Goal* g = goals().back().get();
    benchmark::RegisterBenchmark(("limit/" + name).c_str(), [g](benchmark::State& state) {
        g->prepare();
        g->ours();
        g->limit();
        bool oursFirst = true;
        std::vector<double> ours, limit;
        for (auto _ : state) {
            double o, l;
            if (oursFirst) {
                o = seconds_of(g->ours);
                l = seconds_of(g->limit);
            } else {
                l = seconds_of(g->limit);
                o = seconds_of(g->ours);
            }
            oursFirst = !oursFirst;
            state.SetIterationTime(o + l);
            ours.push_back(o);
            limit.push_back(l);
            g->ratios.push_back(o / l);
        }
        g->finish();
        g->oursSeconds.insert(g->oursSeconds.end(), ours.begin(), ours.end());
        g->limitSeconds.insert(g->limitSeconds.end(), limit.begin(), limit.end());
        state.counters["ours_ms"] = median_of(ours) * 1e3;
        state.counters["limit_ms"] = median_of(limit) * 1e3;
    })
        ->Iterations(pairs)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

// For every goal that ran: "limit ratio <goal>: <median of ours / limit>",
// after a line with the median times and the number of pairs.
inline void print_limit_ratios() {
    for (const auto& g : goals()) {
        if (g->ratios.empty()) continue;
        std::printf("%s: ours %.2f ms, limit %.2f ms (medians of %zu alternating pairs)\n", g->name.c_str(),
                    median_of(g->oursSeconds) * 1e3, median_of(g->limitSeconds) * 1e3, g->ratios.size());
        std::printf("limit ratio %s: %.2f\n", g->name.c_str(), median_of(g->ratios));
    }
}

}  // namespace benchlimit
