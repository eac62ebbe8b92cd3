#pragma once

// The walk's short report: the actions sent by kind with their time, the comparisons made
// with the time they took, the intended differences they set aside, and the ERP's items
// held against the database.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class WalkReport
{
public:
    void Sent(const std::string &kind, double seconds);
    void Compared(double seconds, const std::vector<std::string> &setAside, int erpItems);

    std::string Text(const std::string &engine, std::uint64_t seed, int steps) const;

private:
    struct Kind
    {
        int count = 0;
        double seconds = 0.0;
    };
    std::map<std::string, Kind> m_kinds;
    std::map<std::string, int> m_setAside;
    int m_comparisons = 0;
    double m_compareSeconds = 0.0;
    int m_erpItems = 0;
};
