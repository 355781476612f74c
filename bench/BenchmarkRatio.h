#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Initializes the library with `repetitions` runs of every benchmark unless the command
// line names its own number; the figures printed are medians over them. The repetitions
// of all benchmarks are interleaved, so that a change in the machine's load meanwhile
// falls on a measurement and its baseline alike.
inline void initializeRepeated(int* argc, char** argv, int repetitions = 7) {
    static std::vector<std::string> words;
    static std::vector<char*> args;
    bool named = false;
    bool interleaving = false;
    for (int i = 0; i < *argc; ++i) {
        words.emplace_back(argv[i]);
        named = named || words.back().rfind("--benchmark_repetitions", 0) == 0;
        interleaving = interleaving || words.back().rfind("--benchmark_enable_random_interleaving", 0) == 0;
    }
    if (!named) words.push_back("--benchmark_repetitions=" + std::to_string(repetitions));
    if (!interleaving) words.push_back("--benchmark_enable_random_interleaving=true");
    for (std::string& word : words) args.push_back(&word[0]);
    args.push_back(nullptr);
    int count = static_cast<int>(words.size());
    benchmark::Initialize(&count, args.data());
}

// The console reporter, remembering each benchmark's real time per iteration (and its
// counters) in every repetition, so that a benchmark program can print the median of the
// repetitions against a baseline measured in the same run. With repetitions only their
// summary lines are shown.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown;
        for (const Run& run : runs) {
            // A failed repetition is shown: it has no summary to stand for it.
            const bool repeated = run.run_type == Run::RT_Iteration && run.repetitions > 1 && !run.error_occurred;
            if (!repeated) shown.push_back(run);
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
            Samples& samples = samples_[nameOf(run)];
            samples.seconds.push_back(run.real_accumulated_time / static_cast<double>(run.iterations));
            for (const auto& counter : run.counters) samples.counters[counter.first].push_back(counter.second.value);
        }
        if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
    }

    // The median over the repetitions of the seconds per iteration of the benchmark named
    // `name` ("Function" or "Function/arguments", without the library's settings such as
    // "iterations:8" or "real_time"); 0 when it did not run (a filter left it out).
    double seconds(const std::string& name) const {
        const Samples* samples = find(name);
        return samples ? median(samples->seconds) : 0.0;
    }

    // The median over the repetitions of a counter the benchmark set; 0 when it has none.
    double counter(const std::string& benchmark, const std::string& name) const {
        const Samples* samples = find(benchmark);
        if (!samples) return 0.0;
        const auto found = samples->counters.find(name);
        return found == samples->counters.end() ? 0.0 : median(found->second);
    }

    // Prints "<what>: <ratio> (goal ...)" when both ran.
    void printRatio(const char* what, const std::string& measured, const std::string& baseline,
                    const char* goal) const {
        const double a = seconds(measured);
        const double b = seconds(baseline);
        if (a <= 0.0 || b <= 0.0) return;
        std::printf("%s: %.3f (goal %s)\n", what, a / b, goal);
    }

private:
    struct Samples {
        std::vector<double> seconds;
        std::map<std::string, std::vector<double>> counters;
    };

    // A whole name, never a prefix: "Receive/2048" must not stand for "Receive/20480".
    static std::string nameOf(const Run& run) {
        benchmark::BenchmarkName name = run.run_name;
        name.min_time.clear();
        name.min_warmup_time.clear();
        name.iterations.clear();
        name.repetitions.clear();
        name.time_type.clear();
        return name.str();
    }

    const Samples* find(const std::string& name) const {
        const auto found = samples_.find(name);
        return found == samples_.end() ? nullptr : &found->second;
    }

    static double median(std::vector<double> values) {
        if (values.empty()) return 0.0;
        std::sort(values.begin(), values.end());
        const size_t middle = values.size() / 2;
        return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
    }

    std::map<std::string, Samples> samples_;
};
