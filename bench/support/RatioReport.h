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
        Ratio(std::string measuredName, std::string floorName, double goalRatio)
            : measured{std::move(measuredName)}, floors{std::move(floorName)}, goal(goalRatio)
        {
        }
        Ratio(std::string measuredName, std::vector<std::string> floorNames, double goalRatio)
            : measured{std::move(measuredName)}, floors(std::move(floorNames)), goal(goalRatio)
        {
        }
        // A measured side of several parts too (a command in process plus the process start
        // every run of the program pays, say).
        Ratio(std::vector<std::string> measuredNames, std::vector<std::string> floorNames, double goalRatio)
            : measured(std::move(measuredNames)), floors(std::move(floorNames)), goal(goalRatio)
        {
        }

        std::vector<std::string> measured; // their times added up
        std::vector<std::string> floors;   // their times added up
        double goal;                       // at most this many times the floor
        // Judged by wall time where a part runs in a process of its own, whose CPU time is
        // not the benchmark thread's; otherwise by CPU time.
        bool byWall = false;
    };

    explicit RatioReport(std::vector<Ratio> ratios) : m_ratios(std::move(ratios)) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        benchmark::ConsoleReporter::ReportRuns(runs);
        // Seconds per iteration, so floors of different display units add up. A benchmark run
        // with repetitions counts with its median, which comes after the repetitions.
        for (const Run &run : runs) {
            if (run.error_occurred || run.iterations <= 0)
                continue;
            const double iterations = static_cast<double>(run.iterations);
            const std::pair<double, double> perIteration{run.real_accumulated_time / iterations,
                                                         run.cpu_accumulated_time / iterations};
            if (run.run_type == Run::RT_Iteration)
                m_times[run.benchmark_name()] = perIteration;
            else if (run.aggregate_name == "median")
                m_times[run.run_name.str()] = perIteration;
        }
    }

    void Finalize() override
    {
        benchmark::ConsoleReporter::Finalize();
        for (const Ratio &ratio : m_ratios) {
            std::pair<double, double> measured{0, 0};
            std::pair<double, double> floor{0, 0};
            std::string measuredNames;
            std::string floorNames;
            if (!AddUp(ratio.measured, measured, measuredNames) || !AddUp(ratio.floors, floor, floorNames)
                || floor.first <= 0 || floor.second <= 0)
                continue;
            const double wall = measured.first / floor.first;
            const double cpu = measured.second / floor.second;
            const double judged = ratio.byWall ? wall : cpu;
            std::printf("ratio %s / %s: wall %.2f, CPU %.2f (goal at most %.2f, by %s time): %s\n",
                        measuredNames.c_str(), floorNames.c_str(), wall, cpu, ratio.goal, ratio.byWall ? "wall" : "CPU",
                        judged <= ratio.goal ? "met" : "missed");
        }
        std::fflush(stdout);
    }

private:
    // The sum of the named benchmarks' times and their names joined by " + "; false when one
    // of them has no time.
    bool AddUp(const std::vector<std::string> &names, std::pair<double, double> &sum, std::string &joined) const
    {
        for (const std::string &name : names) {
            const auto part = m_times.find(name);
            if (part == m_times.end())
                return false;
            sum.first += part->second.first;
            sum.second += part->second.second;
            joined += (joined.empty() ? "" : " + ") + name;
        }
        return !names.empty();
    }

    std::vector<Ratio> m_ratios;
    std::map<std::string, std::pair<double, double>> m_times; // wall, CPU
};
