#include "WalkReport.h"

#include <cstdio>
#include <sstream>

void WalkReport::Sent(const std::string &kind, double seconds)
{
    Kind &entry = m_kinds[kind];
    ++entry.count;
    entry.seconds += seconds;
}

void WalkReport::Compared(double seconds, const std::vector<std::string> &setAside, int erpItems)
{
    ++m_comparisons;
    m_compareSeconds += seconds;
    for (const std::string &name : setAside)
        ++m_setAside[name];
    m_erpItems += erpItems;
}

std::string WalkReport::Text(const std::string &engine, std::uint64_t seed, int steps) const
{
    std::ostringstream text;
    int actions = 0;
    double seconds = 0.0;
    for (const auto &[kind, entry] : m_kinds) {
        actions += entry.count;
        seconds += entry.seconds;
    }
    char line[200];
    text << "Random walk on " << engine << ", seed " << seed << ": " << actions << " of " << steps
         << " actions sent\n\nactions by kind                              count   ms per action\n";
    for (const auto &[kind, entry] : m_kinds) {
        std::snprintf(line, sizeof line, "  %-42s %6d %12.1f\n", kind.c_str(), entry.count,
                      1000.0 * entry.seconds / entry.count);
        text << line;
    }
    std::snprintf(line, sizeof line, "  %-42s %6d %12.1f\n", "all", actions, actions ? 1000.0 * seconds / actions : 0.0);
    text << line;
    std::snprintf(line, sizeof line,
                  "\ncomparisons with a fresh load: %d, %.1f ms each; the ERP's items held against the database: %d\n",
                  m_comparisons, m_comparisons ? 1000.0 * m_compareSeconds / m_comparisons : 0.0, m_erpItems);
    text << line << "intended differences set aside (comparisons):\n";
    for (const auto &[name, count] : m_setAside)
        text << "  " << name << ": " << count << "\n";
    return text.str();
}
