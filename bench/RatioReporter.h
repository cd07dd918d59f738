#pragma once

// Console output as usual, plus each benchmark's time per iteration (the
// median when repeated) so a program can print its RATIO lines afterwards.

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // Without colour: the RATIO lines after the table must start clean.
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool repeated = run.repetitions > 1;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (repeated ? median : run.run_type == Run::RT_Iteration) {
                nanoseconds_[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Ours over baseline; 0 when either did not run (a --benchmark_filter left it out).
    [[nodiscard]] double ratio(const std::string& ours, const std::string& baseline) const {
        const auto o = nanoseconds_.find(ours), b = nanoseconds_.find(baseline);
        return o == nanoseconds_.end() || b == nanoseconds_.end() ? 0.0 : o->second / b->second;
    }

    // Time per iteration in the benchmark's own unit; 0 when it did not run.
    [[nodiscard]] double perIteration(const std::string& name) const {
        const auto found = nanoseconds_.find(name);
        return found == nanoseconds_.end() ? 0.0 : found->second;
    }

  private:
    std::map<std::string, double> nanoseconds_;
};
