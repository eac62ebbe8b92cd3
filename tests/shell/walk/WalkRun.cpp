// The walk itself: actions drawn from the table by the seed, each followed by the comparison
// of the board with a fresh load and of the database with what the ERP holds.

#include "WalkActions.h"
#include "WalkBoard.h"
#include "WalkReport.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

constexpr int kFaultPercent = 10;
// The actions a failure message lists; the whole log goes to a file beside.
constexpr std::size_t kListedActions = 300;
// A long walk tells how far it has come every so many steps.
constexpr int kProgressSteps = 500;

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
    context.activityLinesGoneUnaudited = m_linesGoneUnaudited;
    context.ordersKeptInPlace = m_keptInPlace;
    context.viewOrder = Trimmed(m_frame->m_activitiesByOrderOrder.orno);
    context.horizonFrom = m_doc.m_settings.pbst.Format("%Y-%m-%d").Str();
    context.horizonTo = m_doc.m_settings.pbet.Format("%Y-%m-%d").Str();
    const FreshLoadOracle::Outcome outcome = m_fresh.Compare(*m_frame, m_doc, context);
    const std::string ledger = m_ledger->Differences();
    m_lastSetAside = outcome.setAside;
    m_lastSetAside.insert(m_lastSetAside.end(), m_ledger->SetAside().begin(), m_ledger->SetAside().end());
    return outcome.differences + ledger;
}

void WalkBoard::Walk(std::uint64_t seed, int steps)
{
    m_random = std::make_unique<WalkRandom>(seed);
    // The ERP's planning method decides whose appointments the board offers: the orders'
    // (10) or the activities' (5). An odd seed walks with the first, an even one with the
    // second, so that both kinds of appointment are walked.
    m_doc.m_planningMethod = seed % 2 != 0 ? 10 : 5;
    Fresh().Document().m_planningMethod = m_doc.m_planningMethod;
    WalkReport report;
    std::vector<std::string> log;
    const std::vector<WalkAction> &actions = WalkActions::All();
    int totalWeight = 0;
    for (const WalkAction &action : actions)
        totalWeight += action.weight;

    // The report of the steps walked, on the output and appended to PLANDORA_WALK_REPORT's
    // file (a walk that stops at a difference reports the steps before it).
    const auto writeReport = [&](int stoppedAt) {
        std::string text = report.Text(Engine(), seed, steps);
        if (stoppedAt > 0)
            text += "stopped by a difference at step " + std::to_string(stoppedAt) + "\n";
        std::cout << text;
        if (const char *path = std::getenv("PLANDORA_WALK_REPORT")) {
            std::ofstream file(path, std::ios::app);
            file << text << "\n";
        }
    };
    const auto fail = [&](int step, const std::string &what) {
        writeReport(step);
        std::ostringstream text;
        text << "Random walk on " << Engine() << ", seed " << seed << ", step " << step << " of " << steps
             << " differs from a fresh load.\nReplay: PLANDORA_WALK_SEED=" << seed << " PLANDORA_WALK_STEPS=" << step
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
        text << "What differs:" << what;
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
        if (!differences.empty())
            fail(step, differences);
        return differences.empty();
    };

    if (!compare(0))
        return;
    for (int step = 1; step <= steps; ++step) {
        const WalkAction *sent = nullptr;
        std::string notes;
        for (int attempt = 0; attempt < 30 && !sent && !HasFailure(); ++attempt) {
            int draw = m_random->Below(totalWeight);
            const WalkAction *action = &actions.front();
            for (const WalkAction &candidate : actions) {
                if (draw < candidate.weight) {
                    action = &candidate;
                    break;
                }
                draw -= candidate.weight;
            }
            TakeNotes();
            const auto start = std::chrono::steady_clock::now();
            if (action->faults != Faults::None && m_random->Chance(kFaultPercent))
                ArmFault(action->faults == Faults::ErpCalls);
            const bool done = action->send(*this);
            Settle();
            DisarmFaults();
            notes = TakeNotes();
            if (done) {
                sent = action;
                report.Sent(action->kind, SecondsSince(start));
            }
        }
        log.push_back(std::to_string(step) + ". " + (sent ? sent->kind : "nothing to do") + ": " + notes);
        if (HasFailure()) {
            fail(step, "\n  the action failed (see above)");
            return;
        }
        if (!compare(step))
            return;
        if (step % kProgressSteps == 0)
            std::cout << Engine() << " seed " << seed << ": " << step << " of " << steps << " steps" << std::endl;
    }
    writeReport(0);
}
