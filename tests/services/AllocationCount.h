#pragma once

#include <cstddef>

// Counts the bytes this thread allocates with operator new while it lives: the cost of
// copying text shows up here without a clock.
class AllocationCount
{
public:
    AllocationCount();
    ~AllocationCount();
    AllocationCount(const AllocationCount &) = delete;
    AllocationCount &operator=(const AllocationCount &) = delete;

    std::size_t Bytes() const;

private:
    std::size_t m_before;
    bool m_wasCounting;
};
