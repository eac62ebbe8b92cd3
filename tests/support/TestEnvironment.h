#pragma once

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

// Sets environment variables for a scope and puts each back as it was (or removes it)
// afterwards, in reverse order, so that tests run later in the same process see the
// environment that the program's main set up.
class ScopedEnvironment
{
public:
    ScopedEnvironment() = default;
    ~ScopedEnvironment()
    {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

    void Set(const std::string &name, const std::string &value)
    {
        std::optional<std::string> previous;
        if (const char *current = std::getenv(name.c_str()))
            previous = current;
        m_saved.emplace_back(name, std::move(previous));
        setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};
