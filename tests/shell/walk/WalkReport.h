#pragma once

// The walk's report: the actions sent by kind with their time and their outcomes (per item
// kind where the kind has items), what the refusals were put down to, every message box
// by its text, the comparisons made with the time they took, the intended differences
// they set aside, and the ERP's items held against the database.

#include "WalkOutcome.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class WalkReport
{
public:
    void Sent(const std::string &kind, double seconds);
    // The time the walk waited for what an action of the kind started (part of the action's
    // time), and the frames' update-UI passes meanwhile.
    void Settled(const std::string &kind, double seconds, int passes);
    // The outcome of an action sent, with the boxes it met.
    void Ended(const ActionRecord &record, const Judgement &judgement);
    void Compared(double seconds, const std::vector<std::string> &setAside, int erpItems);
    // The following board fetched the changes and was compared with a fresh load of its view.
    void Followed(double seconds, const std::vector<std::string> &setAside);
    // What the invariants checked after the actions that ended done, and an invariant a done
    // change broke (looked past: the walk went on).
    void Checked(int items);
    void Broke(const std::string &invariant, bool lookedPast, const std::string &text);

    // The outcomes of a kind (and item kind, "" for all item kinds of it).
    using Counts = std::array<int, 6>;
    Counts OutcomesOf(const std::string &kind, const std::string &item) const;
    // The outcome counts as a line: "done 3, refused and told 1, ...".
    static std::string CountsText(const Counts &counts);

    std::string Text(const std::string &engine, std::uint64_t seed, int steps) const;

private:
    struct Kind
    {
        int count = 0;
        double seconds = 0.0;
        double settleSeconds = 0.0;
    };
    struct Box
    {
        int count = 0;
        bool failure = false;
        std::map<std::string, int> answers;
    };
    std::map<std::string, Kind> m_kinds;
    std::map<std::pair<std::string, std::string>, Counts> m_outcomes;
    std::map<std::string, int> m_causes;
    std::map<std::string, Box> m_boxes;
    std::map<std::string, int> m_setAside;
    double m_settleSeconds = 0.0;
    int m_settles = 0;
    int m_settlePasses = 0;
    int m_comparisons = 0;
    double m_compareSeconds = 0.0;
    int m_erpItems = 0;
    int m_follows = 0;
    double m_followSeconds = 0.0;
    std::map<std::string, int> m_followSetAside;
    int m_invariantChecks = 0;
    struct Break
    {
        int count = 0;
        bool lookedPast = false;
        std::string first;
    };
    std::map<std::string, Break> m_breaks;
};
