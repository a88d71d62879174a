// Goals measured against a limit taken in the same run: a reporter that keeps
// the real time per iteration of every benchmark (the median, with
// repetitions), and the one line per goal that gives ours / limit.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace benchlimit {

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
        if (it == all.end() || it->second.empty()) return 0;
        std::vector<double> v = it->second;
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    }

private:
    std::map<std::string, std::vector<double>> all;
    std::map<std::string, double> medians;
};

// "limit ratio <goal>: <ours / limit>", when both ran.
inline void print_limit_ratio(const RatioReporter& reporter, const char* goal, const std::string& ours,
                              const std::string& limit) {
    const double a = reporter.median(ours), b = reporter.median(limit);
    if (a > 0 && b > 0) std::printf("limit ratio %s: %.2f\n", goal, a / b);
}

}  // namespace benchlimit
