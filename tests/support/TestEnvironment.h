#pragma once

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

// The tests run in a fixed time zone with daylight saving, whatever the machine's zone.
inline void PinBerlinTime()
{
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
}

// Runs a scope in the given time zone (Berlin by default: daylight saving, which CI's UTC
// lacks) and puts the previous zone back afterwards.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char *zone = "Europe/Berlin")
    {
        if (const char *previous = std::getenv("TZ"))
            m_previous = previous;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (m_previous)
            setenv("TZ", m_previous->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone &) = delete;
    ScopedTimeZone &operator=(const ScopedTimeZone &) = delete;

private:
    std::optional<std::string> m_previous;
};

// Switches the process locale for one test and back to "C" afterwards.
class ScopedLocale
{
public:
    explicit ScopedLocale(const char *name)
        : m_ok(std::setlocale(LC_ALL, name) != nullptr)
    {
    }
    ~ScopedLocale() { std::setlocale(LC_ALL, "C"); }
    ScopedLocale(const ScopedLocale &) = delete;
    ScopedLocale &operator=(const ScopedLocale &) = delete;
    bool ok() const { return m_ok; }

private:
    bool m_ok;
};
