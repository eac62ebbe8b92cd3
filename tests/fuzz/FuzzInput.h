#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Hands out the pieces of one fuzz input: a few leading bytes steer the target (which
// parser, which engine), the rest is the text under test.
class FuzzInput
{
public:
    FuzzInput(const std::uint8_t *data, std::size_t size)
        : m_text(reinterpret_cast<const char *>(data), size)
    {
    }

    // The next byte, 0 once the input is used up.
    std::uint8_t TakeByte()
    {
        if (m_position >= m_text.size())
            return 0;
        return static_cast<std::uint8_t>(m_text[m_position++]);
    }

    // Text up to the next NUL byte (or the end), the NUL consumed.
    std::string TakeText()
    {
        const std::size_t end = m_text.find('\0', m_position);
        const std::size_t stop = end == std::string_view::npos ? m_text.size() : end;
        std::string text(m_text.substr(m_position, stop - m_position));
        m_position = end == std::string_view::npos ? m_text.size() : end + 1;
        return text;
    }

    // Everything not taken yet.
    std::string TakeRest()
    {
        std::string rest(m_text.substr(m_position));
        m_position = m_text.size();
        return rest;
    }

private:
    std::string_view m_text;
    std::size_t m_position = 0;
};

// Stops the run with a message libFuzzer keeps beside the crashing input.
[[noreturn]] void FuzzFailure(const char *what);
