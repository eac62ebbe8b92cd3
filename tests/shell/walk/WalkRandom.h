#pragma once

// The walk's choices, all from one seed: the same seed makes the same choices on the same
// board. Answers to questions, which the frame may ask on another thread, come from a
// stream of their own.

#include <cstdint>
#include <mutex>
#include <random>
#include <vector>

class WalkRandom
{
public:
    explicit WalkRandom(std::uint64_t seed) : m_choices(seed), m_answers(seed ^ 0x9E3779B97F4A7C15ull) {}

    // 0 to count - 1 (count above 0).
    int Below(int count) { return static_cast<int>(m_choices() % static_cast<std::uint64_t>(count)); }
    bool Chance(int percent) { return Below(100) < percent; }
    template<typename T>
    const T &Pick(const std::vector<T> &items)
    {
        return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
    }
    // Yes to a question in percent of the cases.
    bool AnswerYes(int percent)
    {
        std::lock_guard lock(m_mutex);
        return static_cast<int>(m_answers() % 100) < percent;
    }

private:
    std::mt19937_64 m_choices;
    std::mutex m_mutex;
    std::mt19937_64 m_answers;
};
