#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// A console report that ends with the ratios of chosen benchmarks to their floors, wall
// time and CPU time side by side (the machine may be shared, so wall time alone can
// mislead), each beside its goal.
class RatioReport : public benchmark::ConsoleReporter
{
public:
    struct Ratio
    {
        std::string measured;
        std::string floor;
        double goal; // at most this many times the floor
    };

    explicit RatioReport(std::vector<Ratio> ratios) : m_ratios(std::move(ratios)) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[run.benchmark_name()] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
        }
    }

    void Finalize() override
    {
        benchmark::ConsoleReporter::Finalize();
        for (const Ratio &ratio : m_ratios) {
            const auto measured = m_times.find(ratio.measured);
            const auto floor = m_times.find(ratio.floor);
            if (measured == m_times.end() || floor == m_times.end() || floor->second.first <= 0
                || floor->second.second <= 0)
                continue;
            const double wall = measured->second.first / floor->second.first;
            const double cpu = measured->second.second / floor->second.second;
            std::printf("ratio %s / %s: wall %.2f, CPU %.2f (goal at most %.2f): %s\n", ratio.measured.c_str(),
                        ratio.floor.c_str(), wall, cpu, ratio.goal, cpu <= ratio.goal ? "met" : "missed");
        }
        std::fflush(stdout);
    }

private:
    std::vector<Ratio> m_ratios;
    std::map<std::string, std::pair<double, double>> m_times; // wall, CPU
};
