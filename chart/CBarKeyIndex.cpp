#include "chart/CBarKeyIndex.h"

#include "model/CodeLookup.h"
#include "model/ValueConversions.h"

#include <algorithm>

std::string CBarKeyIndex::LineKey(const std::string &order, long line)
{
    return order + '\x01' + std::to_string(line);
}

std::string CBarKeyIndex::AssignmentKey(const std::string &line, long assignment)
{
    return line + '\x01' + std::to_string(assignment);
}

CBarKeyIndex::Keys CBarKeyIndex::KeysOf(const CString &user1, const CString &user2, const CString &user4)
{
    Keys keys;
    keys.order = WithoutTrailingBlanks(user1).Str();
    keys.line = LineKey(keys.order, StringToLong(user2));
    keys.assignment = AssignmentKey(keys.line, StringToLong(user4));
    return keys;
}

void CBarKeyIndex::Add(int bar, const CString &user1, const CString &user2, const CString &user4)
{
    if (bar < 0)
        return;
    Keys keys = KeysOf(user1, user2, user4);
    // New bars take the highest index, so appending keeps every list ascending; a bar
    // index that is not the next one (a caller that bypassed the chart) is rebuilt in.
    if (static_cast<std::size_t>(bar) != m_keys.size()) {
        if (static_cast<std::size_t>(bar) < m_keys.size())
            Remove(bar);
        while (m_keys.size() < static_cast<std::size_t>(bar))
            m_keys.push_back(Keys{"\x02", "\x02", "\x02"});
    }
    m_byOrder[keys.order].push_back(bar);
    m_byLine[keys.line].push_back(bar);
    m_byAssignment[keys.assignment].push_back(bar);
    m_keys.push_back(std::move(keys));
}

void CBarKeyIndex::Erase(Map &map, const std::string &key, int bar)
{
    const auto found = map.find(key);
    if (found == map.end())
        return;
    std::vector<int> &bars = found->second;
    const auto at = std::lower_bound(bars.begin(), bars.end(), bar);
    if (at != bars.end() && *at == bar)
        bars.erase(at);
    if (bars.empty())
        map.erase(found);
}

void CBarKeyIndex::Insert(Map &map, const std::string &key, int bar)
{
    std::vector<int> &bars = map[key];
    const auto at = std::lower_bound(bars.begin(), bars.end(), bar);
    if (at == bars.end() || *at != bar)
        bars.insert(at, bar);
}

void CBarKeyIndex::Rekey(int bar, const CString &user1, const CString &user2, const CString &user4)
{
    if (bar < 0 || static_cast<std::size_t>(bar) >= m_keys.size())
        return;
    Keys &keys = m_keys[static_cast<std::size_t>(bar)];
    Erase(m_byOrder, keys.order, bar);
    Erase(m_byLine, keys.line, bar);
    Erase(m_byAssignment, keys.assignment, bar);
    keys = KeysOf(user1, user2, user4);
    Insert(m_byOrder, keys.order, bar);
    Insert(m_byLine, keys.line, bar);
    Insert(m_byAssignment, keys.assignment, bar);
}

void CBarKeyIndex::Remove(int bar)
{
    Remove(std::vector<int>{bar});
}

void CBarKeyIndex::Remove(const std::vector<int> &bars)
{
    std::vector<int> removed;
    removed.reserve(bars.size());
    for (int bar : bars) {
        if (bar >= 0 && static_cast<std::size_t>(bar) < m_keys.size() && (removed.empty() || bar > removed.back()))
            removed.push_back(bar);
    }
    if (removed.empty())
        return;
    for (int bar : removed) {
        const Keys &keys = m_keys[static_cast<std::size_t>(bar)];
        Erase(m_byOrder, keys.order, bar);
        Erase(m_byLine, keys.line, bar);
        Erase(m_byAssignment, keys.assignment, bar);
    }
    std::size_t next = 0;
    std::size_t kept = 0;
    for (std::size_t at = 0; at < m_keys.size(); ++at) {
        if (next < removed.size() && static_cast<std::size_t>(removed[next]) == at) {
            ++next;
            continue;
        }
        if (kept != at)
            m_keys[kept] = std::move(m_keys[at]);
        ++kept;
    }
    m_keys.resize(kept);
    // The bars above move down by the number removed below them: one pass over the
    // lists for the whole batch, no key is hashed.
    const int lowest = removed.front();
    for (Map *map : {&m_byOrder, &m_byLine, &m_byAssignment}) {
        for (auto &entry : *map) {
            std::vector<int> &list = entry.second;
            if (list.back() < lowest)
                continue;
            for (auto at = std::upper_bound(list.begin(), list.end(), lowest); at != list.end(); ++at)
                *at -= static_cast<int>(std::lower_bound(removed.begin(), removed.end(), *at) - removed.begin());
        }
    }
}

void CBarKeyIndex::Clear()
{
    m_keys.clear();
    m_byOrder.clear();
    m_byLine.clear();
    m_byAssignment.clear();
}

const std::vector<int> *CBarKeyIndex::Find(const Map &map, const std::string &key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

const std::vector<int> *CBarKeyIndex::ByOrder(const CString &orderNumber) const
{
    return Find(m_byOrder, WithoutTrailingBlanks(orderNumber).Str());
}

const std::vector<int> *CBarKeyIndex::ByLine(const CString &orderNumber, long line) const
{
    return Find(m_byLine, LineKey(WithoutTrailingBlanks(orderNumber).Str(), line));
}

const std::vector<int> *CBarKeyIndex::ByAssignment(const CString &orderNumber, long line, long assignment) const
{
    return Find(m_byAssignment, AssignmentKey(LineKey(WithoutTrailingBlanks(orderNumber).Str(), line), assignment));
}
