#pragma once

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <string>

// The tests run in a fixed time zone with daylight saving, whatever the machine's zone.
inline void PinBerlinTime()
{
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
}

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
