#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

// Wall and CPU milliseconds of one call, CPU time being the calling thread's, for the
// benchmarks that time rounds themselves (interleaved with their floors, or in processes of
// their own) and judge the medians.
struct Timed
{
    double wall = 0;
    double cpu = 0;
};

template<typename Call>
Timed Time(Call &&call)
{
    timespec cpuStart{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpuStart);
    const auto wallStart = std::chrono::steady_clock::now();
    call();
    const auto wallEnd = std::chrono::steady_clock::now();
    timespec cpuEnd{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpuEnd);
    const double cpu = static_cast<double>(cpuEnd.tv_sec - cpuStart.tv_sec) * 1e3
        + static_cast<double>(cpuEnd.tv_nsec - cpuStart.tv_nsec) / 1e6;
    return {std::chrono::duration<double, std::milli>(wallEnd - wallStart).count(), cpu};
}

inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
