// The walk itself: actions drawn from the table by the seed, each followed by the comparison
// of the board with a fresh load and of the database with what the ERP holds.

#include "WalkActions.h"
#include "WalkBoard.h"
#include "WalkInvariants.h"
#include "WalkReport.h"
#include "WalkTour.h"

#include "platform/afx/SystemClock.h"
#include "platform/ui/IdleUpdateTrigger.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

namespace {

constexpr int kFaultPercent = 10;
// The walk's clock moves on a minute a step.
constexpr int kClockStepSeconds = 60;
// The board that follows fetches the changes every so many steps (and at the walk's end).
constexpr int kFollowSteps = 5;
// The actions a failure message lists; the whole log goes to a file beside.
constexpr std::size_t kListedActions = 300;
// A long walk tells how far it has come every so many steps.
constexpr int kProgressSteps = 500;
// A walk that writes a report writes the report so far every so many steps.
constexpr int kReportSoFarSteps = 100;

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string CurrentTestName()
{
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    return info ? std::string(info->test_suite_name()) + "." + info->name() : std::string("*");
}

} // namespace

std::string WalkBoard::CompareWithFreshLoad()
{
    IntendedDifferences::Context context;
    context.queueSorted = m_doc.m_settings.dspr != 0;
    context.queueMovedByHand = m_queueMovedByHand;
    context.ordersChangedElsewhere = m_changedElsewhere;
    context.transferredItems = m_transferred;
    context.movedByAssistant = m_movedByAssistant;
    context.interruptedAsBars = m_interruptedAsBars;
    context.ordersKeptInPlace = m_keptInPlace;
    context.viewOrder = Trimmed(m_frame->m_activitiesByOrderOrder.orno);
    context.horizonFrom = m_doc.m_settings.pbst.Format("%Y-%m-%d").Str();
    context.horizonTo = m_doc.m_settings.pbet.Format("%Y-%m-%d").Str();
    const FreshLoadOracle::Outcome outcome = m_fresh.Compare(*m_frame, m_doc, context);
    const std::string ledger = m_ledger->Differences();
    // What the fresh load sets aside of the interrupted orders drawn as bars is held to the
    // planning tables instead.
    const std::string interrupted = InterruptedBarsAsStored();
    m_lastSetAside = outcome.setAside;
    m_lastSetAside.insert(m_lastSetAside.end(), m_ledger->SetAside().begin(), m_ledger->SetAside().end());
    return outcome.differences + ledger + interrupted;
}

void WalkBoard::Walk(std::uint64_t seed, int steps, bool tour)
{
    m_random = std::make_unique<WalkRandom>(seed);
    // The ERP's planning method decides whose appointments the board offers: the orders'
    // (10) or the activities' (5). An odd seed walks with the first, an even one with the
    // second, so that both kinds of appointment are walked.
    m_doc.m_planningMethod = seed % 2 != 0 ? 10 : 5;
    Fresh().Document().m_planningMethod = m_doc.m_planningMethod;
    LoadFollower(ViewMode::OrdersByEngineer);
    m_report = WalkReport();
    WalkReport &report = m_report;
    std::vector<std::string> log;
    // PLANDORA_WALK_LEAVE_OUT names action kinds the random part does not draw (commas
    // between them): to look past a finding whose mend is still to come.
    std::vector<WalkAction> actions = WalkActions::All();
    if (const char *leaveOut = std::getenv("PLANDORA_WALK_LEAVE_OUT")) {
        const std::string kinds = std::string(",") + leaveOut + ",";
        for (WalkAction &action : actions) {
            if (kinds.find(std::string(",") + action.kind + ",") != std::string::npos)
                action.weight = 0;
        }
    }
    // PLANDORA_WALK_LOOK_PAST names invariants (span, duration, horizon; commas between) whose
    // breaks the report counts while the walk goes on: to look past a finding whose mend is
    // still to come.
    std::set<std::string> lookPast;
    if (const char *names = std::getenv("PLANDORA_WALK_LOOK_PAST")) {
        std::istringstream list(names);
        for (std::string name; std::getline(list, name, ',');)
            lookPast.insert(name);
    }
    int totalWeight = 0;
    for (const WalkAction &action : actions)
        totalWeight += action.weight;
    const std::vector<TourStep> tourSteps = tour ? WalkTour::Steps(m_doc.m_planningMethod) : std::vector<TourStep>();
    std::size_t tourStep = 0;
    int tourAttempts = 0;

    // The report of the steps walked, on the output and appended to PLANDORA_WALK_REPORT's
    // file (a walk that stops at a difference reports the steps before it).
    const auto writeReport = [&](int stoppedAt) {
        // PLANDORA_WALK_LOG names a file for every step's line of the walk.
        if (const char *path = std::getenv("PLANDORA_WALK_LOG")) {
            std::ofstream file(path, std::ios::app);
            for (const std::string &line : log)
                file << line << "\n";
        }
        std::string text = report.Text(Engine(), seed, steps);
        if (stoppedAt > 0)
            text += "stopped by a finding at step " + std::to_string(stoppedAt) + "\n";
        std::cout << text;
        if (const char *path = std::getenv("PLANDORA_WALK_REPORT")) {
            std::ofstream file(path, std::ios::app);
            file << text << "\n";
        }
    };
    const auto fail = [&](int step, const std::string &headline, const std::string &what) {
        writeReport(step);
        std::ostringstream text;
        std::string knobs;
        for (const char *knob : {"PLANDORA_WALK_TOUR", "PLANDORA_WALK_LEAVE_OUT", "PLANDORA_WALK_LOOK_PAST"}) {
            if (const char *value = std::getenv(knob))
                knobs += std::string(knob) + "=\"" + value + "\" ";
        }
        text << "Random walk on " << Engine() << ", seed " << seed << ", step " << step << " of " << steps << " "
             << headline << ".\nReplay: " << knobs << "PLANDORA_WALK_SEED=" << seed << " PLANDORA_WALK_STEPS=" << step
             << " build/tests/shell/walk/test_shell_walk --gtest_filter='" << CurrentTestName() << "'\n";
        if (log.size() > kListedActions) {
            const std::string path = "/tmp/plandora-walk-" + std::to_string(seed) + ".log";
            std::ofstream file(path);
            for (const std::string &line : log)
                file << line << "\n";
            text << "The first " << log.size() - kListedActions << " actions are in " << path << ".\n";
        }
        text << "Actions so far:\n";
        for (std::size_t i = log.size() > kListedActions ? log.size() - kListedActions : 0; i < log.size(); ++i)
            text << log[i] << "\n";
        text << what;
        ADD_FAILURE() << text.str();
    };

    const auto compare = [&](int step) {
        TakeNotes();
        const auto start = std::chrono::steady_clock::now();
        const int erpItems = m_ledger->Noted();
        const std::string differences = CompareWithFreshLoad();
        report.Compared(SecondsSince(start), m_lastSetAside, erpItems);
        // What the fresh load's own commands showed belongs to no action of the walk.
        TakeNotes();
        TakeErpRefusals();
        if (!differences.empty())
            fail(step, "differs from a fresh load", "What differs:" + differences);
        // What a fresh load would draw alike: the lanes of overlapping bars, from the control.
        const std::string drawnOver = differences.empty() ? WalkInvariants::OverlapsDrawnOver(*this) : "";
        if (!drawnOver.empty())
            fail(step, "draws overlapping bars over each other", "Where:" + drawnOver);
        return differences.empty() && drawnOver.empty();
    };
    // The next action: the tour's while it lasts, a follow-up an action asked for, or one
    // drawn from the table by its weight.
    const auto draw = [&](WalkAction &followUp) -> const WalkAction * {
        if (tourStep < tourSteps.size())
            return &tourSteps[tourStep].action;
        followUp = WalkAction{"follow-up", 0, Faults::None, std::move(m_followUp)};
        m_followUp = nullptr;
        if (followUp.send)
            return &followUp;
        int weight = m_random->Below(totalWeight);
        for (const WalkAction &candidate : actions) {
            if (weight < candidate.weight)
                return &candidate;
            weight -= candidate.weight;
        }
        return &actions.front();
    };
    // The tour goes on once its step ended done, or its attempts are used up.
    const auto advanceTour = [&](const ActionRecord &record, const Judgement &judgement) {
        if (tourStep >= tourSteps.size())
            return;
        const TourStep &wanted = tourSteps[tourStep];
        const bool reached = wanted.kind.empty()
                          || (record.kind == wanted.kind && (wanted.item.empty() || record.item == wanted.item)
                              && judgement.outcome == Outcome::Done);
        if (reached || ++tourAttempts >= wanted.attempts) {
            ++tourStep;
            tourAttempts = 0;
        }
        AnswerYesPercent(tourStep < tourSteps.size() ? 100 : 85);
    };

    AnswerYesPercent(tourSteps.empty() ? 85 : 100);
    if (!compare(0))
        return;
    // The demo data's own orders that do not span their activities are left out of the
    // span's check until an action makes them span.
    m_ordersNotSpanning = WalkInvariants::OrdersNotSpanning(*this);
    m_plannedAlone = WalkInvariants::PlannedAlone(*this);
    // The tour's actions count among the walk's steps: a replay of step N stops at step N.
    m_tourTaken = false;
    for (int step = 1; step <= steps; ++step) {
        SystemClock::Advance(kClockStepSeconds);
        const bool touring = tourStep < tourSteps.size();
        bool sent = false;
        std::string sentKind = "nothing to do";
        std::string notes;
        Judgement judgement;
        ActionRecord sentRecord;
        for (int attempt = 0; attempt < 30 && !sent && !HasFailure(); ++attempt) {
            WalkAction followUp;
            const WalkAction *action = draw(followUp);
            TakeNotes();
            BeginAction(action->kind);
            const auto start = std::chrono::steady_clock::now();
            if (action->faults != Faults::None && m_random->Chance(kFaultPercent))
                ArmFault(action->faults == Faults::ErpCalls);
            sent = action->send(*this);
            const auto settling = std::chrono::steady_clock::now();
            const int passes = IdleUpdateTrigger::PassCount();
            Settle();
            const double settled = SecondsSince(settling);
            const int settlePasses = IdleUpdateTrigger::PassCount() - passes;
            const std::string faultMet = DisarmFaults();
            const ActionRecord record = TakeAction(faultMet);
            if (!record.fault.empty() && record.whenFaultMet)
                record.whenFaultMet();
            notes = TakeNotes();
            for (const ErpRefusal &refusal : record.refusals)
                notes += "; the ERP refused " + refusal.Function() + " (" + refusal.condition + ")";
            if (sent) {
                sentKind = (touring ? "tour: " : "") + record.kind;
                judgement = Judge(record);
                // A refusal that nothing explains names what the board asked the ERP meanwhile.
                if (judgement.finding.rfind("unexplained", 0) == 0) {
                    std::string calls;
                    for (const std::string &call : m_tap->Calls())
                        calls += "\n    " + call;
                    judgement.finding += calls.empty() ? "; the board asked the ERP nothing" : "; the board asked the ERP:" + calls;
                }
                if (judgement.outcome == Outcome::Done && record.whenDone)
                    record.whenDone();
                // What a fresh load cannot see: the shape of what the done change stored.
                if (judgement.outcome == Outcome::Done && !record.otherParty) {
                    int checked = 0;
                    std::string broken;
                    for (const WalkInvariants::Broken &each : WalkInvariants::Check(*this, record, checked)) {
                        report.Broke(each.invariant, lookPast.count(each.invariant) > 0,
                                     "step " + std::to_string(step) + ", " + record.kind + ": " + each.text);
                        if (!lookPast.count(each.invariant))
                            broken += "\n  " + each.text;
                    }
                    report.Checked(checked);
                    if (!broken.empty())
                        judgement.finding += (judgement.finding.empty() ? "" : "; ")
                                           + std::string("the done change broke what a planner relies on:") + broken;
                }
                WalkInvariants::NoteSpans(*this, record);
                WalkInvariants::NotePlannedAlone(*this, record);
                report.Sent(record.kind, SecondsSince(start));
                report.Settled(record.kind, settled, settlePasses);
                report.Ended(record, judgement);
                notes += " => " + std::string(OutcomeName(judgement.outcome))
                       + (judgement.cause.empty() ? "" : " (" + judgement.cause + ")");
                advanceTour(record, judgement);
                sentRecord = record;
            } else if (touring) {
                // Nothing to do for the tour's step on this board: the tour goes on.
                advanceTour(record, Judgement{Outcome::NotOffered, "", ""});
            }
        }
        log.push_back(std::to_string(step) + ". " + sentKind + ": " + notes);
        if (HasFailure()) {
            fail(step, "failed", "\n  the action failed (see above)");
            return;
        }
        if (!judgement.finding.empty()) {
            fail(step, "met a finding", "The finding: " + judgement.finding);
            return;
        }
        if (!compare(step))
            return;
        NoteForFollower(sentRecord);
        if (step % kFollowSteps == 0 || step == steps) {
            const std::string missed = Follow();
            if (!missed.empty()) {
                fail(step, "left the other board behind", "What the other board did not get:" + missed);
                return;
            }
        }
        if (step % kProgressSteps == 0)
            std::cout << Engine() << " seed " << seed << ": " << step << " steps" << std::endl;
        // The report so far, beside the report's file: a long walk stopped from outside
        // leaves its tables.
        const char *reportPath = std::getenv("PLANDORA_WALK_REPORT");
        if (reportPath && step % kReportSoFarSteps == 0)
            std::ofstream(std::string(reportPath) + ".so-far", std::ios::trunc) << report.Text(Engine(), seed, steps);
    }
    m_tourTaken = tour && tourStep >= tourSteps.size();
    writeReport(0);
}
