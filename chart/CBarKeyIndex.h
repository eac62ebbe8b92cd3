#pragma once

#include "platform/afx/CString.h"

#include <string>
#include <unordered_map>
#include <vector>

// The chart's bars by the keys of their user texts, so that finding the bars of an order
// or activity does not read every bar of the control. The index changes when a bar is
// added (appended with the highest index), taken off (its index erased, the higher ones
// lowered), given new user texts after a done change (Rekey) or when the chart is
// cleared. Every list holds bar indexes in ascending order.
//
// Keys: user text 1 with its trailing blanks cut; with it user text 2 read as a number
// (the activity line); with both user text 4 read as a number (the assignment line).
class CBarKeyIndex
{
public:
    void Add(int bar, const CString &user1, const CString &user2, const CString &user4);
    void Remove(int bar);
    // The bar keeps its index and takes the keys of its new user texts.
    void Rekey(int bar, const CString &user1, const CString &user2, const CString &user4);
    // Several bars in one pass (ascending, no repeats).
    void Remove(const std::vector<int> &bars);
    void Clear();

    // Null when no bar has the key.
    const std::vector<int> *ByOrder(const CString &orderNumber) const;
    const std::vector<int> *ByLine(const CString &orderNumber, long line) const;
    const std::vector<int> *ByAssignment(const CString &orderNumber, long line, long assignment) const;

private:
    struct Keys
    {
        std::string order;
        std::string line;
        std::string assignment;
    };
    using Map = std::unordered_map<std::string, std::vector<int>>;
    static std::string LineKey(const std::string &order, long line);
    static std::string AssignmentKey(const std::string &line, long assignment);
    static const std::vector<int> *Find(const Map &map, const std::string &key);
    static void Erase(Map &map, const std::string &key, int bar);
    static void Insert(Map &map, const std::string &key, int bar);
    static Keys KeysOf(const CString &user1, const CString &user2, const CString &user4);

    std::vector<Keys> m_keys; // by bar index
    Map m_byOrder;
    Map m_byLine;
    Map m_byAssignment;
};
