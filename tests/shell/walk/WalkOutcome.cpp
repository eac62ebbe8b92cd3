#include "WalkOutcome.h"

#include "platform/ui/WindowConstants.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lower(std::string text)
{
    for (char &c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool StartsWith(const std::string &text, const std::string &start)
{
    return text.compare(0, start.size(), start) == 0;
}

} // namespace

const char *OutcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Done: return "done";
    case Outcome::RefusedTold: return "refused and told";
    case Outcome::RefusedSilently: return "refused silently";
    case Outcome::NotOffered: return "not offered";
    case Outcome::Cancelled: return "cancelled";
    case Outcome::NothingToDo: return "nothing to do";
    }
    return "?";
}

// --- Boxes ---------------------------------------------------------------------------------

bool WalkBox::Question() const
{
    const unsigned buttons = style & MB_TYPEMASK;
    return buttons == MB_YESNO || buttons == MB_YESNOCANCEL || buttons == MB_OKCANCEL;
}

bool WalkBox::Failure() const
{
    if (Question())
        return false;
    const unsigned icon = style & MB_ICONMASK;
    if (icon == MB_ICONHAND || icon == MB_ICONEXCLAMATION)
        return true;
    const std::string lower = Lower(text);
    return lower.find("not saved") != std::string::npos || lower.find("cannot") != std::string::npos
        || lower.find("could not") != std::string::npos;
}

std::string WalkBox::Counted() const
{
    std::string counted;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            if (counted.empty() || counted.back() != '#')
                counted += '#';
        } else {
            counted += c;
        }
    }
    return counted;
}

bool WalkBox::TellsNotShown() const
{
    return text.find("will not be visible") != std::string::npos
        || text.find("does not show the item") != std::string::npos;
}

// --- Refusals of the ERP ---------------------------------------------------------------------

std::string ErpRefusal::Function() const
{
    const std::size_t dot = call.find('.');
    const std::size_t open = call.find('(');
    if (dot == std::string::npos || open == std::string::npos || open < dot)
        return call;
    return call.substr(dot + 1, open - dot - 1);
}

bool ErpRefusal::ErpRule() const
{
    static const char *const rules[] = {"completed item", "blocked order", "released already", "order not released",
                                        "order released", "plan final", "plan linked to an order",
                                        "engineer holds the activity already"};
    return std::any_of(std::begin(rules), std::end(rules),
                       [&](const char *rule) { return StartsWith(condition, rule); });
}

bool ErpRefusal::StaleItem() const
{
    static const char *const stale[] = {"status differs", "from holds no such line", "unknown order",
                                        "unknown activity", "unknown line", "unknown plan", "unknown item"};
    return std::any_of(std::begin(stale), std::end(stale),
                       [&](const char *condition_) { return StartsWith(condition, condition_); });
}

// --- Judgement -------------------------------------------------------------------------------

Judgement Judge(const ActionRecord &record)
{
    Judgement judgement;
    const bool answeredNo = std::any_of(record.boxes.begin(), record.boxes.end(), [](const WalkBox &box) {
        return box.Question() && box.answer != IDYES && box.answer != IDOK;
    });
    // A refusal is told by any box that is no question (a rule's information included).
    const bool told = std::any_of(record.boxes.begin(), record.boxes.end(), [](const WalkBox &box) {
        return !box.Question();
    });
    if (!record.notOffered.empty())
        judgement.outcome = Outcome::NotOffered;
    else if (record.nothingToDo)
        judgement.outcome = Outcome::NothingToDo;
    else if (!record.done || record.done())
        judgement.outcome = Outcome::Done;
    else if (record.cancelled || answeredNo)
        judgement.outcome = Outcome::Cancelled;
    else
        judgement.outcome = told ? Outcome::RefusedTold : Outcome::RefusedSilently;

    // What explains a refusal, in the order the report names it.
    std::vector<std::string> causes;
    std::string findings;
    const auto find = [&](const std::string &text) { findings += (findings.empty() ? "" : "; ") + text; };
    if (!record.fault.empty())
        causes.push_back("scripted fault (" + record.fault + ")");
    if (record.changedElsewhere)
        causes.push_back("changed elsewhere");
    if (!record.stale.empty())
        causes.push_back(record.stale);
    // Another party's change since the board last fetched the changes explains what the
    // board meets of it; a record older than the item explains the ERP's refusal alone.
    const bool stale = record.changedElsewhere || !record.stale.empty();
    for (const std::string &seen : record.broken)
        find(seen);
    bool erpExplained = false;
    for (const ErpRefusal &refusal : record.refusals) {
        if (record.otherParty) {
            causes.push_back("another party's call refused: " + refusal.condition);
            erpExplained = true;
        } else if (refusal.ErpRule()) {
            causes.push_back("the ERP's rule: " + refusal.condition);
            erpExplained = true;
        } else if (refusal.StaleItem() && (stale || !record.fault.empty())) {
            causes.push_back("the ERP: " + refusal.condition + " (changed elsewhere)");
            erpExplained = true;
        } else if (record.fault.empty()) {
            find("the ERP refused " + refusal.Function() + " (" + refusal.condition + "): " + refusal.call);
        }
    }
    for (const WalkBox &box : record.boxes) {
        if (box.Question())
            continue;
        // The change is stored as asked, yet the board said it failed or could not be done:
        // whatever rule the box tells, the two contradict each other (a fault the walk armed
        // may fail the board's own write after the ERP stored the change).
        if (box.Failure() && judgement.outcome == Outcome::Done && !record.otherParty && record.fault.empty()) {
            find("done, yet the board said \"" + box.text + "\"");
            continue;
        }
        const auto rule = std::find_if(record.boardRules.begin(), record.boardRules.end(),
                                       [&](const auto &entry) { return entry.first == box.text; });
        if (rule != record.boardRules.end()) {
            causes.push_back("the board's rule: " + rule->second);
            continue;
        }
        if (!box.Failure() || !record.fault.empty() || record.changedElsewhere || erpExplained || record.otherParty)
            continue;
        find("a box the walk did not provoke: \"" + box.text + "\"");
    }
    // A change that goes through the ERP, neither refused by a rule nor failed, yet the board
    // never asked the ERP for it: a board that said nothing has reported it done. Stored as
    // asked or left as it was, the planner was told it is done while the ERP knows nothing.
    const bool failureTold = std::any_of(record.boxes.begin(), record.boxes.end(),
                                         [](const WalkBox &box) { return box.Failure(); });
    bool withoutErp = false;
    if (!record.erpFunctions.empty() && !record.erpCalled && record.fault.empty() && !record.changedElsewhere
        && !record.otherParty
        && !failureTold && (judgement.outcome == Outcome::Done || judgement.outcome == Outcome::RefusedSilently)) {
        bool ruled = false;
        for (const auto &[text, condition] : record.boardRules)
            ruled = ruled || text.empty();
        if (judgement.outcome == Outcome::Done || !ruled) {
            std::string functions;
            for (const std::string &function : record.erpFunctions)
                functions += (functions.empty() ? "" : " or ") + function;
            find(std::string("done without the ERP: the board told no failure, yet never called ") + functions
                 + (judgement.outcome == Outcome::Done ? " (it stored the change itself)"
                                                       : " (the item stayed as it was)"));
            withoutErp = true;
        }
    }
    // Rules under which the board refuses without a word.
    if (judgement.outcome == Outcome::RefusedSilently) {
        for (const auto &[text, condition] : record.boardRules) {
            if (text.empty())
                causes.push_back("the board's rule: " + condition);
        }
    }
    const bool refused = judgement.outcome == Outcome::RefusedTold || judgement.outcome == Outcome::RefusedSilently;
    if (refused) {
        if (!causes.empty())
            judgement.cause = causes.front();
        else if (!withoutErp)
            find(std::string("unexplained: ") + OutcomeName(judgement.outcome)
                 + (record.after ? "; the item before: " + record.before + "; after: " + record.after() : ""));
    }
    judgement.finding = findings;
    return judgement;
}
