#include "WalkReport.h"

#include "platform/ui/WindowConstants.h"

#include <cstdio>
#include <sstream>

namespace {

const char *AnswerName(const WalkBox &box)
{
    if (!box.Question())
        return "seen";
    switch (box.answer) {
    case IDYES: return "yes";
    case IDNO: return "no";
    case IDOK: return "ok";
    case IDCANCEL: return "cancel";
    default: return "other";
    }
}

} // namespace

void WalkReport::Sent(const std::string &kind, double seconds)
{
    Kind &entry = m_kinds[kind];
    ++entry.count;
    entry.seconds += seconds;
}

void WalkReport::Settled(const std::string &kind, double seconds, int passes)
{
    m_kinds[kind].settleSeconds += seconds;
    ++m_settles;
    m_settleSeconds += seconds;
    m_settlePasses += passes;
}

void WalkReport::Ended(const ActionRecord &record, const Judgement &judgement)
{
    ++m_outcomes[{record.kind, record.item}][static_cast<std::size_t>(judgement.outcome)];
    if (!judgement.cause.empty())
        ++m_causes[judgement.cause];
    for (const WalkBox &box : record.boxes) {
        Box &entry = m_boxes[box.Counted()];
        ++entry.count;
        entry.failure = entry.failure || box.Failure();
        ++entry.answers[AnswerName(box)];
    }
}

void WalkReport::Compared(double seconds, const std::vector<std::string> &setAside, int erpItems)
{
    ++m_comparisons;
    m_compareSeconds += seconds;
    for (const std::string &name : setAside)
        ++m_setAside[name];
    m_erpItems += erpItems;
}

void WalkReport::Followed(double seconds, const std::vector<std::string> &setAside)
{
    ++m_follows;
    m_followSeconds += seconds;
    for (const std::string &name : setAside)
        ++m_followSetAside[name];
}

void WalkReport::Checked(int items)
{
    m_invariantChecks += items;
}

void WalkReport::Broke(const std::string &invariant, bool lookedPast, const std::string &text)
{
    Break &entry = m_breaks[invariant];
    if (entry.count++ == 0)
        entry.first = text;
    entry.lookedPast = lookedPast;
}

WalkReport::Counts WalkReport::OutcomesOf(const std::string &kind, const std::string &item) const
{
    Counts counts{};
    for (const auto &[key, entry] : m_outcomes) {
        if (key.first != kind || (!item.empty() && key.second != item))
            continue;
        for (std::size_t i = 0; i < counts.size(); ++i)
            counts[i] += entry[i];
    }
    return counts;
}

std::string WalkReport::CountsText(const Counts &counts)
{
    std::string text;
    for (std::size_t i = 0; i < counts.size(); ++i)
        text += std::string(i ? ", " : "") + OutcomeName(static_cast<Outcome>(i)) + " " + std::to_string(counts[i]);
    return text;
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
    char line[300];
    text << "Random walk on " << engine << ", seed " << seed << ": " << actions << " of " << steps
         << " actions sent\n\nactions by kind                              count   ms per action   of which settling\n";
    for (const auto &[kind, entry] : m_kinds) {
        std::snprintf(line, sizeof line, "  %-42s %6d %12.1f %12.1f\n", kind.c_str(), entry.count,
                      1000.0 * entry.seconds / entry.count, 1000.0 * entry.settleSeconds / entry.count);
        text << line;
    }
    std::snprintf(line, sizeof line, "  %-42s %6d %12.1f\n", "all", actions, actions ? 1000.0 * seconds / actions : 0.0);
    text << line;
    std::snprintf(line, sizeof line, "  %-42s %6d %12.1f\n", "(of which waiting for the board to settle)", m_settles,
                  m_settles ? 1000.0 * m_settleSeconds / m_settles : 0.0);
    text << line;
    std::snprintf(line, sizeof line, "  update-UI passes while settling: %.1f per action\n",
                  m_settles ? static_cast<double>(m_settlePasses) / m_settles : 0.0);
    text << line;

    std::snprintf(line, sizeof line, "\n%-56s %6s %6s %6s %6s %6s %6s\n", "outcomes by kind (and item)", "done",
                  "told", "silent", "n.off.", "canc.", "none");
    text << line;
    for (const auto &[key, counts] : m_outcomes) {
        const std::string name = key.first + (key.second.empty() ? "" : " [" + key.second + "]");
        std::snprintf(line, sizeof line, "  %-54s %6d %6d %6d %6d %6d %6d\n", name.c_str(), counts[0], counts[1],
                      counts[2], counts[3], counts[4], counts[5]);
        text << line;
    }
    text << "(told: refused and told; silent: refused silently; n.off.: not offered; canc.: cancelled; none: nothing "
            "to do)\n"
         << "\nrefusals put down to:\n";
    for (const auto &[cause, count] : m_causes)
        text << "  " << cause << ": " << count << "\n";
    text << "\nmessage boxes by text (count, answers; * reports a failure):\n";
    for (const auto &[boxText, box] : m_boxes) {
        text << "  " << (box.failure ? "* " : "  ") << "\"" << boxText << "\": " << box.count << " (";
        bool first = true;
        for (const auto &[answer, count] : box.answers) {
            text << (first ? "" : ", ") << answer << " " << count;
            first = false;
        }
        text << ")\n";
    }

    std::snprintf(line, sizeof line,
                  "\ncomparisons with a fresh load: %d, %.1f ms each; the ERP's items held against the database: %d\n",
                  m_comparisons, m_comparisons ? 1000.0 * m_compareSeconds / m_comparisons : 0.0, m_erpItems);
    text << line << "intended differences set aside (comparisons):\n";
    for (const auto &[name, count] : m_setAside)
        text << "  " << name << ": " << count << "\n";
    std::snprintf(line, sizeof line,
                  "the other board fetched the changes and was compared with a fresh load: %d times, %.1f ms each\n",
                  m_follows, m_follows ? 1000.0 * m_followSeconds / m_follows : 0.0);
    text << line << "intended differences set aside there (comparisons):\n";
    for (const auto &[name, count] : m_followSetAside)
        text << "  " << name << ": " << count << "\n";
    text << "items held to the planner's invariants after done actions: " << m_invariantChecks << "\n";
    for (const auto &[invariant, entry] : m_breaks)
        text << "  " << invariant << " broken " << entry.count << (entry.lookedPast ? " times (looked past)" : " times")
             << ", first: " << entry.first << "\n";
    return text.str();
}
