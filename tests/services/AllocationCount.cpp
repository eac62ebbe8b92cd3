#include "AllocationCount.h"

#include <cstdlib>
#include <new>

// The program's own operator new, so that the bytes allocated can be counted; only a
// thread that counts pays for the counter.
namespace {

thread_local bool t_counting = false;
thread_local std::size_t t_bytes = 0;

} // namespace

void *operator new(std::size_t size)
{
    if (t_counting)
        t_bytes += size;
    if (void *memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}

AllocationCount::AllocationCount() : m_before(t_bytes), m_wasCounting(t_counting)
{
    t_counting = true;
}

AllocationCount::~AllocationCount()
{
    t_counting = m_wasCounting;
}

std::size_t AllocationCount::Bytes() const
{
    return t_bytes - m_before;
}
