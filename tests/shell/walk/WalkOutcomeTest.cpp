// The walk's judge: what an action's record makes of it (done, refused and told, refused
// silently, cancelled, not offered, nothing to do), what a refusal is put down to and what is
// a finding. Each row is one case; a case judged otherwise fails with its name.

#include "WalkOutcome.h"
#include "WalkReport.h"
#include "WalkTour.h"

#include "platform/ui/WindowConstants.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

WalkBox Told(const std::string &text, unsigned icon = MB_ICONEXCLAMATION)
{
    return {text, MB_OK | icon, IDOK};
}

WalkBox Asked(const std::string &text, int answer)
{
    return {text, MB_YESNO | MB_ICONQUESTION, answer};
}

std::function<bool()> Changed(bool changed)
{
    return [changed] { return changed; };
}

struct JudgeCase
{
    const char *name;
    std::function<void(ActionRecord &record)> make;
    Outcome outcome;
    // The start of the cause ("" for none).
    std::string cause;
    // A text the finding holds ("" for no finding).
    std::string finding;
};

const std::vector<JudgeCase> &Cases()
{
    static const std::vector<JudgeCase> cases = {
        {"done as asked", [](ActionRecord &r) { r.done = Changed(true); }, Outcome::Done, "", ""},
        {"done when sent: the action asks no change of the planning data", [](ActionRecord &) {}, Outcome::Done, "", ""},
        {"done, with a box that informs",
         [](ActionRecord &r) {
             r.done = Changed(true);
             r.boxes = {Told("For service order SO0000001 it is recommended that 2 people are assigned.",
                             MB_ICONINFORMATION)};
         },
         Outcome::Done, "", ""},
        {"done, yet the board said it cannot be done: a contradiction",
         [](ActionRecord &r) {
             r.done = Changed(true);
             r.boxes = {Told("Order cannot be moved between different configurations")};
             r.boardRules = {{"Order cannot be moved between different configurations", "another configuration's row"}};
         },
         Outcome::Done, "", "done, yet the board said \"Order cannot be moved between different configurations\""},
        {"done by the ERP while the fault the walk armed failed the board's own write",
         [](ActionRecord &r) {
             r.done = Changed(true);
             r.fault = "inserts into tssoc200_audit refused";
             r.boxes = {Told("Order not saved.", MB_ICONHAND)};
         },
         Outcome::Done, "", ""},
        {"refused and told by the board's rule",
         [](ActionRecord &r) {
             r.done = Changed(false);
             r.boxes = {Told("Order cannot be moved.")};
             r.boardRules = {{"Order cannot be moved.", "status 20"}};
         },
         Outcome::RefusedTold, "the board's rule: status 20", ""},
        {"refused silently by a rule of the board's that says nothing",
         [](ActionRecord &r) {
             r.done = Changed(false);
             r.boardRules = {{"", "the engineer rejected the assignment"}};
         },
         Outcome::RefusedSilently, "the board's rule: the engineer rejected the assignment", ""},
        {"refused silently without a rule",
         [](ActionRecord &r) {
             r.done = Changed(false);
             r.before = "status 10";
             r.after = [] { return std::string("status 10"); };
         },
         Outcome::RefusedSilently, "", "unexplained: refused silently; the item before: status 10; after: status 10"},
        {"refused silently where the rule tells: the telling is missing",
         [](ActionRecord &r) {
             r.done = Changed(false);
             r.boardRules = {{"Activity is already assigned to the Engineer.", "the engineer holds the activity"}};
         },
         Outcome::RefusedSilently, "", "unexplained: refused silently"},
        {"cancelled by a question answered No",
         [](ActionRecord &r) {
             r.done = Changed(false);
             r.boxes = {Asked("Save Order?", IDNO)};
         },
         Outcome::Cancelled, "", ""},
        {"cancelled in a dialog",
         [](ActionRecord &r) {
             r.done = Changed(false);
             r.cancelled = true;
         },
         Outcome::Cancelled, "", ""},
        {"refused by the fault the walk armed",
         [](ActionRecord &r) {
             r.done = Changed(false);
             r.fault = "the ERP's next call return -1";
             r.boxes = {Told("Order not saved.", MB_ICONHAND)};
         },
         Outcome::RefusedTold, "scripted fault (the ERP's next call return -1)", ""},
        {"refused by the ERP's rule, told",
         [](ActionRecord &r) {
             r.done = Changed(false);
             r.refusals = {{"vodeveve400021.rescheduleorder(100,\"SO0000001\")", "blocked order"}};
             r.boxes = {Told("Order not saved.", MB_ICONHAND)};
         },
         Outcome::RefusedTold, "the ERP's rule: blocked order", ""},
        {"the ERP's refusal of Remove.only.header.engineer, told as the order not unassigned",
         [](ActionRecord &r) {
             r.done = Changed(false);
             r.refusals = {{"vodeveve400021.Remove.only.header.engineer(100,\"SO0000001\")", "order not released"}};
             r.boxes = {Told("Order could not be unassigned.")};
             r.boardRules = {{"Order Header Employee cannot be removed from a Released Order.", "a released order"}};
         },
         Outcome::RefusedTold, "the ERP's rule: order not released", ""},
        {"refused by the ERP for no reason of its own",
         [](ActionRecord &r) {
             r.done = Changed(false);
             r.refusals = {{"vodeveve400021.rescheduleorder(100,\"SO0000001\")", "finish before start"}};
             r.boxes = {Told("Order not saved.", MB_ICONHAND)};
         },
         Outcome::RefusedTold, "", "the ERP refused rescheduleorder (finish before start)"},
        {"refused because another party changed the item meanwhile",
         [](ActionRecord &r) {
             r.done = Changed(false);
             r.changedElsewhere = true;
             r.refusals = {{"vodeveve400021.rescheduleorder(100,\"SO0000001\")", "status differs"}};
             r.boxes = {Told("Order not saved.", MB_ICONHAND)};
         },
         Outcome::RefusedTold, "changed elsewhere", ""},
        {"refused because the clipboard's record is older than the item: the ERP refused what it names",
         [](ActionRecord &r) {
             r.done = Changed(false);
             r.stale = "the clipboard's record is older than the item";
             r.refusals = {{"vodeveve400021.rescheduleactivity(100,\"SO0000001\")", "from holds no such line"}};
             r.boxes = {Told("Activity not saved.", MB_ICONHAND)};
         },
         Outcome::RefusedTold, "the clipboard's record is older than the item", ""},
        {"an old clipboard record explains no failure box the ERP did not give",
         [](ActionRecord &r) {
             r.done = Changed(false);
             r.stale = "the clipboard's record is older than the item";
             r.boxes = {Told("Activity not saved.", MB_ICONHAND)};
         },
         Outcome::RefusedTold, "the clipboard's record is older than the item",
         "a box the walk did not provoke: \"Activity not saved.\""},
        {"an old clipboard record explains no silence without the ERP",
         [](ActionRecord &r) {
             r.done = Changed(false);
             r.stale = "the clipboard's record is older than the item";
             r.erpFunctions = {"rescheduleorder"};
         },
         Outcome::RefusedSilently, "the clipboard's record is older than the item",
         "done without the ERP: the board told no failure, yet never called rescheduleorder"},
        {"a bar the chart did not move, though its type moves",
         [](ActionRecord &r) {
             r.done = Changed(false);
             r.notOffered = "the chart started no move of the bar";
             r.broken = {"the chart started no move of order SO0000001, whose state gives its bar type 2"};
         },
         Outcome::NotOffered, "", "the chart started no move of order SO0000001, whose state gives its bar type 2"},
        {"a failure box nothing explains",
         [](ActionRecord &r) {
             r.done = Changed(false);
             r.boxes = {Told("Order not saved.", MB_ICONHAND)};
         },
         Outcome::RefusedTold, "", "a box the walk did not provoke: \"Order not saved.\""},
        {"another party's call refused",
         [](ActionRecord &r) {
             r.done = Changed(false);
             r.otherParty = true;
             r.refusals = {{"vodeveve400021.releaseorder(100,\"SO0000001\")", "released already"}};
         },
         Outcome::RefusedSilently, "another party's call refused: released already", ""},
        {"not offered",
         [](ActionRecord &r) {
             r.done = Changed(false);
             r.notOffered = "Release shown grey";
         },
         Outcome::NotOffered, "", ""},
        {"a Release the board reports done without calling the ERP: the item stayed, nothing was said",
         [](ActionRecord &r) {
             r.done = Changed(false);
             r.erpFunctions = {"releaseorder"};
             r.before = "status 10";
             r.after = [] { return std::string("status 10"); };
         },
         Outcome::RefusedSilently, "", "done without the ERP: the board told no failure, yet never called releaseorder"},
        {"a Release the board stored itself without calling the ERP",
         [](ActionRecord &r) {
             r.done = Changed(true);
             r.erpFunctions = {"releaseorder"};
         },
         Outcome::Done, "", "done without the ERP: the board told no failure, yet never called releaseorder"},
        {"a Release through the ERP: done",
         [](ActionRecord &r) {
             r.done = Changed(true);
             r.erpFunctions = {"releaseorder"};
             r.erpCalled = true;
         },
         Outcome::Done, "", ""},
        {"a Release the board refused by its silent rule, calling no ERP: explained",
         [](ActionRecord &r) {
             r.done = Changed(false);
             r.erpFunctions = {"releaseorder"};
             r.boardRules = {{"", "a start outside the planning horizon"}};
         },
         Outcome::RefusedSilently, "the board's rule: a start outside the planning horizon", ""},
        {"a Release that failed and told so without the ERP's call: no claim of done",
         [](ActionRecord &r) {
             r.done = Changed(false);
             r.erpFunctions = {"releaseorder"};
             r.boxes = {Told("Order not saved.", MB_ICONHAND)};
         },
         Outcome::RefusedTold, "", "a box the walk did not provoke: \"Order not saved.\""},
        {"a Transfer with nothing open: nothing to do, not done",
         [](ActionRecord &r) {
             r.done = Changed(true);
             r.nothingToDo = true;
         },
         Outcome::NothingToDo, "", ""},
    };
    return cases;
}

} // namespace

TEST(WalkJudge, JudgesEachCaseOfTheTable)
{
    for (const JudgeCase &judgeCase : Cases()) {
        ActionRecord record;
        record.kind = "a case";
        judgeCase.make(record);
        const Judgement judgement = Judge(record);
        EXPECT_EQ(OutcomeName(judgement.outcome), std::string(OutcomeName(judgeCase.outcome))) << judgeCase.name;
        EXPECT_EQ(judgement.cause.substr(0, judgeCase.cause.size()), judgeCase.cause) << judgeCase.name;
        EXPECT_EQ(judgement.cause.empty(), judgeCase.cause.empty()) << judgeCase.name << ": cause " << judgement.cause;
        if (judgeCase.finding.empty())
            EXPECT_EQ(judgement.finding, "") << judgeCase.name;
        else
            EXPECT_NE(judgement.finding.find(judgeCase.finding), std::string::npos)
                << judgeCase.name << ": the finding is \"" << judgement.finding << "\"";
    }
}

// The floor of kinds a walk ends done: a Transfer sent by its keys after Find counts for the
// Transfer item command (either one turns every open planned activity into an order); a
// Transfer that found nothing open counts for neither.
TEST(WalkTourFloor, ATransferDoneEitherWayMeetsTheFloor)
{
    struct FloorCase
    {
        const char *name;
        const char *doneKind; // the kind of the done Transfer, "" for none
        bool missed;
    };
    const FloorCase cases[] = {
        {"a Transfer from the frame", "item command: Transfer", false},
        {"a Transfer by its keys after Find", "find, then Transfer by its keys", false},
        {"no Transfer done", "", true},
    };
    const std::vector<WalkTour::FloorKind> transfer = {
        {"item command: Transfer", "planned activity", "find, then Transfer by its keys"}};
    for (const FloorCase &floorCase : cases) {
        WalkReport report;
        ActionRecord nothingOpen;
        nothingOpen.kind = "item command: Transfer";
        nothingOpen.item = "nothing open";
        nothingOpen.nothingToDo = true;
        report.Ended(nothingOpen, Judge(nothingOpen));
        if (*floorCase.doneKind) {
            ActionRecord done;
            done.kind = floorCase.doneKind;
            done.item = "planned activity";
            report.Ended(done, Judge(done));
        }
        const std::string missed = WalkTour::Missed(report, transfer);
        EXPECT_EQ(!missed.empty(), floorCase.missed) << floorCase.name << ": " << missed;
    }
}
