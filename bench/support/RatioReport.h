#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// A console report that ends with the verdict on each goal of the benchmark program: the
// ratio of chosen benchmarks to their floors, wall time and CPU time side by side (the
// machine may be shared, so wall time alone can mislead), each beside its goal, and the
// limits that a measured side must stay under. Every goal prints "met" or "missed"; a goal
// whose benchmarks did not all run (filtered out, or failed) prints "not measured".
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
        std::vector<std::string> floors;   // their times added up; none for a limit alone
        double goal;                       // at most this many times the floor (plus `plus`)
        // Judged by wall time where a part runs in a process of its own, whose CPU time is
        // not the benchmark thread's; otherwise by CPU time.
        bool byWall = false;
        // Judged by this counter of the runs (a median or percentile the benchmark took of
        // its own runs) instead of their times; limit and plus are then in its unit.
        std::string counter;
        // The floors' counter, when it is another one (a benchmark that times the command
        // and its floor in turns and keeps both in counters of its own).
        std::string floorCounter;
        // The measured side must also stay under this (seconds, or the counter's unit) when
        // above 0.
        double limit = 0;
        // Added to goal times the floor (seconds, or the counter's unit).
        double plus = 0;
    };

    // A goal without a floor: the measured side under the limit (seconds, or the counter's unit).
    static Ratio Limit(std::vector<std::string> measuredNames, double limit, bool byWall = false,
                       std::string counter = {})
    {
        Ratio ratio(std::move(measuredNames), std::vector<std::string>{}, 0);
        ratio.limit = limit;
        ratio.byWall = byWall;
        ratio.counter = std::move(counter);
        return ratio;
    }

    // A ratio and limit judged by a counter of the runs (median_ms, say).
    static Ratio ByCounter(std::string measuredName, std::string floorName, double goal, std::string counter,
                           double limit = 0)
    {
        Ratio ratio(std::move(measuredName), std::move(floorName), goal);
        ratio.counter = std::move(counter);
        ratio.limit = limit;
        return ratio;
    }

    // A ratio whose measured side must also stay under the limit (seconds).
    static Ratio WithLimit(Ratio ratio, double limit)
    {
        ratio.limit = limit;
        return ratio;
    }

    explicit RatioReport(std::vector<Ratio> ratios) : m_ratios(std::move(ratios)) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        benchmark::ConsoleReporter::ReportRuns(runs);
        // Seconds per iteration, so floors of different display units add up. A benchmark run
        // with repetitions counts with its median, which comes after the repetitions.
        for (const Run &run : runs) {
            if (run.error_occurred || run.iterations <= 0)
                continue;
            std::string name;
            if (run.run_type == Run::RT_Iteration)
                name = run.benchmark_name();
            else if (run.aggregate_name == "median")
                name = run.run_name.str();
            else
                continue;
            const double iterations = static_cast<double>(run.iterations);
            Measures &measures = m_measures[name];
            measures.wall = run.real_accumulated_time / iterations;
            measures.cpu = run.cpu_accumulated_time / iterations;
            for (const auto &[counterName, counter] : run.counters)
                measures.counters[counterName] = counter.value;
        }
    }

    void Finalize() override
    {
        benchmark::ConsoleReporter::Finalize();
        for (const Ratio &ratio : m_ratios)
            PrintVerdict(ratio);
        std::fflush(stdout);
    }

private:
    struct Measures
    {
        double wall = 0;
        double cpu = 0;
        std::map<std::string, double> counters;
    };
    // Wall and CPU time, or the counter twice.
    using Pair = std::pair<double, double>;

    void PrintVerdict(const Ratio &ratio) const
    {
        Pair measured{0, 0};
        Pair floor{0, 0};
        std::string measuredNames;
        std::string floorNames;
        const bool hasFloor = !ratio.floors.empty();
        const std::string &floorCounter = ratio.floorCounter.empty() ? ratio.counter : ratio.floorCounter;
        const bool complete = AddUp(ratio.measured, ratio.counter, measured, measuredNames)
                              && (!hasFloor || AddUp(ratio.floors, floorCounter, floor, floorNames));
        if (!complete || (hasFloor && (floor.first <= 0 || floor.second <= 0))) {
            std::printf("goal %s%s%s: not measured\n", JoinNames(ratio.measured).c_str(), hasFloor ? " / " : "",
                        JoinNames(ratio.floors).c_str());
            return;
        }
        const bool byCounter = !ratio.counter.empty();
        const std::string unit = byCounter ? "" : " s";
        const char *measure = byCounter ? "counter" : ratio.byWall ? "wall time" : "CPU time";
        // A counter stands in both places of the pair.
        const double judged = ratio.byWall ? measured.first : measured.second;
        const double judgedFloor = ratio.byWall ? floor.first : floor.second;
        bool met = ratio.limit <= 0 || judged <= ratio.limit;
        const std::string limitText = ratio.limit > 0 ? Formatted(", under %g%s", ratio.limit, unit.c_str()) : "";
        if (!hasFloor) {
            std::printf("limit %s: %.4g%s (goal under %g%s, by %s): %s\n", measuredNames.c_str(), judged, unit.c_str(),
                        ratio.limit, unit.c_str(), measure, met ? "met" : "missed");
            return;
        }
        met = met && judged <= ratio.goal * judgedFloor + ratio.plus;
        const std::string plusText = ratio.plus > 0 ? Formatted(" plus %g%s", ratio.plus, unit.c_str()) : "";
        const std::string sides = byCounter ? Formatted("%.2f (%.4g / %.4g)", judged / judgedFloor, judged, judgedFloor)
                                            : Formatted("wall %.2f, CPU %.2f (%.4g s / %.4g s)",
                                                        measured.first / floor.first, measured.second / floor.second,
                                                        judged, judgedFloor);
        std::printf("ratio %s / %s: %s (goal at most %.2f times%s%s, by %s): %s\n", measuredNames.c_str(),
                    floorNames.c_str(), sides.c_str(), ratio.goal, plusText.c_str(), limitText.c_str(), measure,
                    met ? "met" : "missed");
    }

    // The sum of the named benchmarks' measures and their names joined by " + "; false when
    // one of them has none.
    bool AddUp(const std::vector<std::string> &names, const std::string &counterName, Pair &sum,
               std::string &joined) const
    {
        for (const std::string &name : names) {
            const auto part = m_measures.find(name);
            if (part == m_measures.end())
                return false;
            if (counterName.empty()) {
                sum.first += part->second.wall;
                sum.second += part->second.cpu;
            } else {
                const auto counter = part->second.counters.find(counterName);
                if (counter == part->second.counters.end())
                    return false;
                sum.first += counter->second;
                sum.second += counter->second;
            }
            joined += (joined.empty() ? "" : " + ") + name + (counterName.empty() ? "" : " " + counterName);
        }
        return !names.empty();
    }

    static std::string JoinNames(const std::vector<std::string> &names)
    {
        std::string joined;
        for (const std::string &name : names)
            joined += (joined.empty() ? "" : " + ") + name;
        return joined;
    }

    template<typename... Args>
    static std::string Formatted(const char *format, Args... args)
    {
        char buffer[256];
        std::snprintf(buffer, sizeof buffer, format, args...);
        return buffer;
    }

    std::vector<Ratio> m_ratios;
    std::map<std::string, Measures> m_measures;
};
