#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The verdicts of goals that a benchmark judges from its own figures (a median of rounds it
// times itself, an absolute time), collected while the benchmarks run and printed after
// the report: one line each, met or missed.
class Verdicts
{
public:
    // value at most goal; unit follows both numbers ("" or " ms").
    static void Add(const std::string &what, double value, double goal, const char *unit = "")
    {
        char line[512];
        std::snprintf(line, sizeof line, "%s: %.2f%s (goal at most %.2f%s): %s", what.c_str(), value, unit, goal, unit,
                      value <= goal ? "met" : "missed");
        Lines().push_back(line);
    }

    static void Print()
    {
        for (const std::string &line : Lines())
            std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }

private:
    static std::vector<std::string> &Lines()
    {
        static std::vector<std::string> lines;
        return lines;
    }
};
