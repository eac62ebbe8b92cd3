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
            : measured(std::move(measuredName)), floors{std::move(floorName)}, goal(goalRatio)
        {
        }
        Ratio(std::string measuredName, std::vector<std::string> floorNames, double goalRatio)
            : measured(std::move(measuredName)), floors(std::move(floorNames)), goal(goalRatio)
        {
        }

        std::string measured;
        std::vector<std::string> floors; // their times added up
        double goal;                     // at most this many times the floor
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
            const auto measured = m_times.find(ratio.measured);
            std::pair<double, double> floor{0, 0};
            std::string floorNames;
            bool complete = measured != m_times.end();
            for (const std::string &name : ratio.floors) {
                const auto part = m_times.find(name);
                if (part == m_times.end()) {
                    complete = false;
                    break;
                }
                floor.first += part->second.first;
                floor.second += part->second.second;
                floorNames += (floorNames.empty() ? "" : " + ") + name;
            }
            if (!complete || floor.first <= 0 || floor.second <= 0)
                continue;
            const double wall = measured->second.first / floor.first;
            const double cpu = measured->second.second / floor.second;
            std::printf("ratio %s / %s: wall %.2f, CPU %.2f (goal at most %.2f): %s\n", ratio.measured.c_str(),
                        floorNames.c_str(), wall, cpu, ratio.goal, cpu <= ratio.goal ? "met" : "missed");
        }
        std::fflush(stdout);
    }

private:
    std::vector<Ratio> m_ratios;
    std::map<std::string, std::pair<double, double>> m_times; // wall, CPU
};
