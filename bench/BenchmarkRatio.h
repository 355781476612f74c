#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

// The console reporter, remembering each benchmark's real time per iteration so that a
// benchmark program can print its ratio against a baseline measured in the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
            seconds_[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Seconds per iteration of the first benchmark whose name starts with `prefix`; 0 when
    // none ran (a filter left it out).
    double seconds(const std::string& prefix) const {
        const auto found = seconds_.lower_bound(prefix);
        if (found == seconds_.end() || found->first.compare(0, prefix.size(), prefix) != 0) return 0.0;
        return found->second;
    }

    // Prints "<what>: <ratio> (goal ...)" when both ran.
    void printRatio(const char* what, const std::string& measured, const std::string& baseline, const char* goal) const {
        const double a = seconds(measured);
        const double b = seconds(baseline);
        if (a <= 0.0 || b <= 0.0) return;
        std::printf("%s: %.3f (goal %s)\n", what, a / b, goal);
    }

private:
    std::map<std::string, double> seconds_;
};
