#pragma once

// What became of one action of the walk. An action says what it asks of the board (its
// kind, the item it aims at and a check that the planning tables or the ERP changed as it
// asks); the walk sees the message boxes the board shows, the calls the ERP refused with
// the condition that refused them, and the faults it armed itself. From these the action
// ends done, refused and told, refused silently, not offered, cancelled or with nothing to
// do, and every refusal and every box that reports a failure is put down to what caused it.
// A refusal or a failure box that nothing explains is a finding, as a difference from a
// fresh load is; so is a failure box in an action that ended done (the board said it did not
// do what it did).

#include <functional>
#include <set>
#include <string>
#include <vector>

enum class Outcome { Done, RefusedTold, RefusedSilently, NotOffered, Cancelled, NothingToDo };

const char *OutcomeName(Outcome outcome);

// One message box the board showed during the action.
struct WalkBox
{
    std::string text; // one line
    unsigned style = 0;
    int answer = 0;

    // A question the walk answered from its seed.
    bool Question() const;
    // A box that reports a failure: a warning or error icon, or a text that says something
    // was not saved, cannot be done or could not be done.
    bool Failure() const;
    // The text as the report counts it: numbers (order numbers, dates) as "#".
    std::string Counted() const;
    // A box that tells the planner why the item the change stored is not shown: the
    // assistant's engineer outside the selection, a proposal the view does not show.
    bool TellsNotShown() const;
};

// One call the ERP refused, with the condition it named.
struct ErpRefusal
{
    std::string call;
    std::string condition;

    // The function of the call.
    std::string Function() const;
    // The ERP's own rules on the state of an item (a completed, blocked or released item,
    // a Final plan, an engineer who holds the activity already): the board may leave these
    // to the ERP.
    bool ErpRule() const;
    // Conditions a board meets when its picture of the item is older than the ERP's rows
    // (another party changed the item meanwhile): another status, a line that is gone.
    bool StaleItem() const;
};

// What one action asked and what the walk saw of it.
struct ActionRecord
{
    // The kind the report counts the action under, and the item kind ("order", "activity",
    // "planned activity", or "" for an action on no item).
    std::string kind;
    std::string item;
    // The orders the action aims at (for "changed elsewhere").
    std::set<std::string> orders;
    // Whether the change asked was carried out; empty for an action that asks no change of
    // the planning data (it is done when it was sent).
    std::function<bool()> done;
    // The item's stored state in words, before the action and as the check reads it after
    // (for a refusal's finding).
    std::string before;
    std::function<std::string()> after;
    // What the walk notes of a change once it is done (what a fresh load shows otherwise).
    std::function<void()> whenDone;
    // What the walk notes of the action when it met the fault the walk armed.
    std::function<void()> whenFaultMet;
    // Why the command was not offered (shown grey, not in its menu, the drag did not start).
    std::string notOffered;
    // The walk cancelled a dialog the command opened.
    bool cancelled = false;
    // The command found nothing to act on (a Transfer while no planned activity is open for
    // it): it asked no change, so none is checked and it is not counted done.
    bool nothingToDo = false;
    // Another party's action (another board, the ERP by itself): the refusals it meets and
    // the boxes it shows are that party's, not the board's (the other board is driven by
    // calls on whatever item the seed picks, not by a planner's input).
    bool otherParty = false;
    // Texts of boxes the board shows by a rule of its own whose condition holds for the
    // target (found before the action was sent), each with the condition.
    std::vector<std::pair<std::string, std::string>> boardRules;
    // The ERP functions the change goes through (any one of them; none when the action names
    // none), and whether the board called one of them on the item.
    std::vector<std::string> erpFunctions;
    bool erpCalled = false;

    // Seen by the walk.
    std::vector<WalkBox> boxes;
    std::vector<ErpRefusal> refusals;
    // The fault the walk armed and the board met ("" when none).
    std::string fault;
    // The orders the action aims at were changed by another party since the board last
    // fetched the changes.
    bool changedElsewhere = false;
    // What the action works from is older than the stored item (a clipboard record taken
    // before the item changed): why ("" when it is not). The board reads the item afresh by
    // its keys and sends what the record names; it is the ERP's refusal of that (another
    // status, a line that is gone) that such a record explains, not a box or a silence of
    // the board's own.
    std::string stale;
    // The command changes no time (an appointment, a release, an interruption and their
    // removals): every assignment line of the orders it aims at keeps its times.
    bool movesNoTime = false;
    // What the walk saw the board do that no rule allows, apart from the change itself (a
    // bar whose type lets it move that the chart did not move): each is a finding.
    std::vector<std::string> broken;
};

// The outcome of an action and what the walk put its refusals and failure boxes down to.
struct Judgement
{
    Outcome outcome = Outcome::Done;
    // What a refusal was put down to ("" for an action that was not refused).
    std::string cause;
    // What no cause explains: an unexplained refusal, a failure box the walk did not
    // provoke, a call the ERP refused for no reason of its own ("" when none).
    std::string finding;
};

Judgement Judge(const ActionRecord &record);
