// Proposals of the scheduling assistant applied on the user-interface thread: what each
// job leaves in the database, the document's lists, the chart and the queue, with the
// ERP stand-in serving the test database. The wizard's own commit to the ERP tables is
// made here with plain SQL, as the assistant would have made it before it closed.

#include "JobTestWorld.h"

#include "chart/ChartDateText.h"
#include "model/CodeLookup.h"
#include "model/ViewMode.h"
#include "res/Resource.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Outcome = CAssistantJobApply::Outcome;

const std::vector<std::string> kAllSteps{"Updating...", "Updating Data...", "Updating Screen..."};

class JobApplyTest : public ::testing::TestWithParam<std::string>, public JobTestWorld
{
protected:
    void SetUp() override { ASSERT_TRUE(Open(GetParam())); }
    void TearDown() override { Close(); }
};

} // namespace

// --- Job 0: Schedule New Engineer on a bar -----------------------------------------------------

TEST_P(JobApplyTest, OrderBarWithTheSameEngineerIsRestyledInPlace)
{
    Reset(ViewMode::OrdersByEngineer);
    const int bar = PlaceOrder("SO1", 0);
    view.m_selectedBar = bar;
    const int barsBefore = view.m_chart.GetBlockCount();

    EXPECT_EQ(Outcome::Applied, Apply(Job(AssistantJob::EngineerForBar, "SO1", 0, 0, "E1"), Proposal("E1")));

    EXPECT_EQ(kAllSteps, steps);
    EXPECT_EQ(barsBefore, view.m_chart.GetBlockCount()) << "no bar added or removed";
    EXPECT_EQ(1, Bars("SO1", 0));
    EXPECT_EQ("2024-01-08 10:00:00", Value("SELECT pstm FROM tssoc200 WHERE orno = 'SO1'").substr(0, 19));
    EXPECT_EQ("1", Count("tssoc200_audit WHERE orno = 'SO1'"));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(0, frame.busy.Get()) << "the busy flag is cleared at the end";
}

TEST_P(JobApplyTest, ActivityBarWithTheSameEngineerIsRestyledInPlace)
{
    Reset(ViewMode::ActivitiesByEngineer);
    PlaceActivity("SO1", 1, 2, "E1", 0);
    const int barsBefore = view.m_chart.GetBlockCount();

    EXPECT_EQ(Outcome::Applied, Apply(Job(AssistantJob::EngineerForBar, "SO1", 1, 2, "E1"), Proposal("E1")));

    EXPECT_EQ(barsBefore, view.m_chart.GetBlockCount());
    EXPECT_EQ(1, Bars("SO1", 0));
    EXPECT_EQ("2024-01-08 10:00:00", Value("SELECT pstm FROM tssoc206 WHERE orno = 'SO1' AND asln = 2").substr(0, 19));
}

// The bars of the activity show its lines as a load reads them: the restyled bar the
// actual times of its line (work began there), the bar of another engineer's line the
// times the write gave it.
TEST_P(JobApplyTest, TheActivitysBarsShowItsLinesAsStored)
{
    Reset(ViewMode::ActivitiesByEngineer);
    m_database->ExecuteScript("INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm) VALUES "
                              "('SO1', 5, 1, 'E2', '2024-01-08 08:00:00', '2024-01-08 12:00:00')");
    const int started = PlaceActivity("SO1", 1, 2, "E1", 0);
    const int other = PlaceActivity("SO1", 1, 5, "E2", 1);

    EXPECT_EQ(Outcome::Applied, Apply(Job(AssistantJob::EngineerForBar, "SO1", 1, 2, "E1"), Proposal("E1")));

    const auto shown = [&](int bar) {
        return view.m_chart.GetBlockStart(bar).Str() + " - " + view.m_chart.GetBlockEnd(bar).Str();
    };
    const auto text = [](int hour, int minute) {
        return ChartDateText::ToText(COleDateTime(2024, 1, 8, hour, minute, 0)).Str();
    };
    EXPECT_EQ(text(8, 0) + " - " + text(10, 30), shown(started)) << "the line's actual times";
    EXPECT_EQ(text(10, 0) + " - " + text(12, 0), shown(other)) << "the times written to every line";
}

TEST_P(JobApplyTest, AnotherEngineerWithARowTakesTheBarOver)
{
    Reset(ViewMode::OrdersByEngineer);
    PlaceOrder("SO1", 0);

    EXPECT_EQ(Outcome::Applied, Apply(Job(AssistantJob::EngineerForBar, "SO1", 0, 0, "E1"), Proposal("E2")));

    EXPECT_EQ(0, Bars("SO1", 0));
    EXPECT_EQ(1, Bars("SO1", 1));
    EXPECT_EQ("E2", Value("SELECT emno FROM tssoc200 WHERE orno = 'SO1'"));
    CServiceOrder listed;
    listed.orno = "SO1";
    ASSERT_TRUE(doc.m_chartOrders.FindOrder(listed));
    EXPECT_EQ(CString("E1"), listed.emno) << "the document's order lists are left as they are";
}

TEST_P(JobApplyTest, AnotherEngineerWithoutARowGivesTheMessageWhileTheWindowIsOpen)
{
    Reset(ViewMode::OrdersByEngineer);
    PlaceOrder("SO1", 0);

    EXPECT_EQ(Outcome::NotVisible, Apply(Job(AssistantJob::EngineerForBar, "SO1", 0, 0, "E1"), Proposal("E9")));

    EXPECT_EQ(std::vector<int>{IDS_ENGINEER_NOT_SHOWN}, messages);
    EXPECT_EQ(kAllSteps, steps) << "the message comes after the last step, before the window closes";
    EXPECT_GT(busyDuringMessage, 0);
    EXPECT_EQ(1, Bars("SO1", 0)) << "the selected bar is unchanged";
    EXPECT_EQ("E9", Value("SELECT emno FROM tssoc200 WHERE orno = 'SO1'")) << "the proposal stays written";
}

// The database refuses the job's write (a trigger stands in for a lost connection or a
// lock): the planner is told, and the screen keeps showing what the database holds.
TEST_P(JobApplyTest, ARefusedWriteShowsTheNoticeAndLeavesTheBarWhereItWas)
{
    struct Case
    {
        const char *name;
        ViewMode mode;
        const char *table;
    };
    const Case cases[] = {{"order bar", ViewMode::OrdersByEngineer, "tssoc200"}, {"activity bar", ViewMode::ActivitiesByEngineer, "tssoc206"}};
    for (const Case &c : cases) {
        Reset(c.mode);
        if (c.mode == ViewMode::OrdersByEngineer)
            PlaceOrder("SO1", 0);
        else
            PlaceActivity("SO1", 1, 2, "E1", 0);
        messages.clear();
        const std::string table = c.table;
        if (GetParam() == "sqlite") {
            m_database->Execute("CREATE TRIGGER refuse_job_write BEFORE UPDATE ON " + table
                                + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        } else {
            m_database->Execute("CREATE OR REPLACE FUNCTION refuse_job_write() RETURNS trigger AS $$ BEGIN "
                                "RAISE EXCEPTION 'refused'; END; $$ LANGUAGE plpgsql");
            m_database->Execute("CREATE TRIGGER refuse_job_write BEFORE UPDATE ON " + table
                                + " FOR EACH ROW EXECUTE FUNCTION refuse_job_write()");
        }
        const Outcome outcome =
            Apply(Job(AssistantJob::EngineerForBar, "SO1", c.mode == ViewMode::OrdersByEngineer ? 0 : 1,
                      c.mode == ViewMode::OrdersByEngineer ? 0 : 2, "E1"),
                  Proposal("E2"));
        m_database->Execute(GetParam() == "sqlite" ? std::string("DROP TRIGGER refuse_job_write")
                                                   : "DROP TRIGGER refuse_job_write ON " + table);

        EXPECT_EQ(Outcome::NotStored, outcome) << c.name;
        EXPECT_EQ(std::vector<int>{CAssistantJobApply::NotStoredMessage}, messages) << c.name;
        EXPECT_EQ(1, Bars("SO1", 0)) << c.name << ": the bar stays on its engineer's row";
        EXPECT_EQ(0, Bars("SO1", 1)) << c.name;
        EXPECT_EQ(0, frame.busy.Get()) << c.name;
    }
}

// A reload while the wizard was open rebuilt the chart: the bar the command saw has
// another index now, or is gone. The bar is found again by its keys.
TEST_P(JobApplyTest, AReloadDuringTheWizardRemovesNoWrongBar)
{
    Reset(ViewMode::OrdersByEngineer);
    PlaceOrder("SO1", 0);
    const AssistantJob job = Job(AssistantJob::EngineerForBar, "SO1", 0, 0, "E1");

    // The reload: the same rows, the bars in another order.
    Reset(ViewMode::OrdersByEngineer);
    PlaceOrder("SO2", 0);
    PlaceOrder("SO1", 0);
    EXPECT_EQ(Outcome::Applied, Apply(job, Proposal("E2")));
    EXPECT_EQ(1, Bars("SO2", 0)) << "the bar at the command's old index stays";
    EXPECT_EQ(0, Bars("SO1", 0));
    EXPECT_EQ(1, Bars("SO1", 1));

    // A reload that no longer shows the order: the database is written, the screen left alone.
    Reset(ViewMode::OrdersByEngineer);
    PlaceOrder("SO2", 0);
    EXPECT_EQ(Outcome::ScreenSkipped, Apply(job, Proposal("E2")));
    EXPECT_EQ(1, Bars("SO2", 0));
    EXPECT_EQ(0, Bars("SO1"));
}

// The wizard stays open for minutes with the frame usable: a proposal the planner accepted
// there is written even when the frame has changed its view mode meanwhile. The chart,
// the queue and the lists of the new mode are left alone, and the status bar says so.
TEST_P(JobApplyTest, AProposalGivenInAnotherViewModeIsWrittenWithoutTouchingTheNewScreen)
{
    struct Case
    {
        const char *name;
        ViewMode jobMode;
        ViewMode frameMode;
        const char *written; // the proposal as the database holds it afterwards
        const char *expected;
        const char *audit;
    };
    const Case cases[] = {
        {"order bar, orders to activities", ViewMode::OrdersByEngineer, ViewMode::ActivitiesByEngineer, "SELECT emno || ' ' || pstm FROM tssoc200 WHERE orno = 'SO1'",
         "E2 2024-01-08 10:00:00", "tssoc200_audit WHERE orno = 'SO1'"},
        {"activity bar, activities by engineer to by order", ViewMode::ActivitiesByEngineer, ViewMode::ActivitiesByOrder,
         // The activity's engineer line keeps its engineer; the wizard itself wrote the new one.
         "SELECT emno || ' ' || pstm FROM tssoc206 WHERE orno = 'SO1' AND asln = 2", "E1 2024-01-08 10:00:00",
         "tssoc206_audit WHERE orno = 'SO1' AND asln = 2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Reset(c.jobMode);
        m_database->ExecuteScript("DELETE FROM tssoc200_audit; DELETE FROM tssoc206_audit");
        const bool orders = c.jobMode == ViewMode::OrdersByEngineer;
        if (orders)
            PlaceOrder("SO1", 0);
        else
            PlaceActivity("SO1", 1, 2, "E1", 0);
        const AssistantJob job = orders ? Job(AssistantJob::EngineerForBar, "SO1", 0, 0, "E1")
                                        : Job(AssistantJob::EngineerForBar, "SO1", 1, 2, "E1");
        // The frame's new mode shows the item on the first row as it reads it.
        Reset(c.frameMode);
        if (orders)
            QueueOrder("SO1");
        else
            PlaceActivity("SO1", 1, 2, "E1", 0);
        const int barsBefore = view.m_chart.GetBlockCount();
        steps.clear();
        messages.clear();
        statuses.clear();

        EXPECT_EQ(Outcome::ScreenSkipped, Apply(job, Proposal("E2")));

        EXPECT_EQ(c.expected, Value(c.written).substr(0, 22));
        EXPECT_EQ("1", Count(c.audit)) << "written with its audit row";
        EXPECT_EQ(kAllSteps, steps);
        EXPECT_EQ(std::vector<std::string>{"The assistant's proposal was stored; the current view does not show "
                                           "the item it changed."},
                  statuses);
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(barsBefore, view.m_chart.GetBlockCount()) << "the new mode's chart is left alone";
        EXPECT_EQ(0, Bars("SO1", 1));
        if (orders) {
            EXPECT_EQ(std::vector<std::string>{"SO1"}, queue.Keys()) << "the new mode's queue is left alone";
            EXPECT_EQ(1, doc.m_queueOrders.GetCount());
            EXPECT_EQ(0, doc.m_chartOrders.GetCount());
        } else {
            EXPECT_EQ(1, Bars("SO1", 0));
            EXPECT_EQ(1, doc.m_chartActivities.GetCount());
        }
        EXPECT_EQ(0, frame.busy.Get());
    }
}

// The proposal for an order bar is written as a whole row, and every column but the engineer
// and the two planned times keeps what the stored row holds: also when the chart no longer
// holds the order (the frame switched to another view mode, or reloaded its own without the
// order), and when the chart's copy is older than the stored row (the assistant itself sets
// a free order's status to planned, another board books an appointment).
TEST_P(JobApplyTest, AnOrdersProposalKeepsEveryOtherColumnOfItsStoredRow)
{
    struct Case
    {
        const char *name;
        std::optional<ViewMode> reloadIn; // the mode the frame reloads in after the job began
        const char *shown;                // the order the reloaded chart shows instead
        const char *changedSinceLoad;     // the stored row's change after the chart's load
        Outcome outcome;
    };
    const Case cases[] = {
        {"after a switch to activities by engineer", ViewMode::ActivitiesByEngineer, nullptr, nullptr,
         Outcome::ScreenSkipped},
        {"after a reload of orders by engineer without the order", ViewMode::OrdersByEngineer, "SO2", nullptr,
         Outcome::ScreenSkipped},
        {"on the chart, its status and appointment changed since the load", std::nullopt, nullptr,
         "osta = 15, appo = 1", Outcome::Applied},
    };
    const std::string row = "SELECT * FROM tssoc200 WHERE orno = 'SO1'";
    const std::map<std::string, std::string> original = Row(row);
    ASSERT_EQ("CFG1", original.at("ccfg"));
    ASSERT_EQ("10", original.at("osta"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Reset(ViewMode::OrdersByEngineer);
        PlaceOrder("SO1", 0);
        const AssistantJob job = Job(AssistantJob::EngineerForBar, "SO1", 0, 0, "E1");
        if (c.reloadIn)
            Reset(*c.reloadIn);
        if (c.shown)
            PlaceOrder(c.shown, 0);
        if (c.changedSinceLoad)
            m_database->Execute(std::string("UPDATE tssoc200 SET ") + c.changedSinceLoad + " WHERE orno = 'SO1'");
        const std::map<std::string, std::string> stored = Row(row);

        EXPECT_EQ(c.outcome, Apply(job, Proposal("E2")));

        const std::map<std::string, std::string> written = Row(row);
        ASSERT_EQ(stored.size(), written.size());
        for (const auto &[column, before] : stored) {
            const std::string &after = written.at(column);
            if (column == "emno")
                EXPECT_EQ("E2", after);
            else if (column == "pstm")
                EXPECT_EQ("2024-01-08 10:00:00", after.substr(0, 19));
            else if (column == "pftm")
                EXPECT_EQ("2024-01-08 12:00:00", after.substr(0, 19));
            else
                EXPECT_EQ(before, after) << column;
        }
        if (c.reloadIn) {
            EXPECT_EQ(c.shown ? 1 : 0, doc.m_chartOrders.GetCount()) << "the lists are left as they are";
        }
        // The next case starts from the original row again.
        m_database->Execute("UPDATE tssoc200 SET emno = 'E1', pstm = '" + original.at("pstm").substr(0, 19)
                            + "', pftm = '" + original.at("pftm").substr(0, 19) + "', osta = " + original.at("osta")
                            + ", appo = " + original.at("appo") + " WHERE orno = 'SO1'");
    }
}

// --- Cancel --------------------------------------------------------------------------------------

// Cancel before the write drops the proposal (nothing written, nothing moved); Cancel
// after it is not asked: the steps run to the end so that database and screen agree.
TEST_P(JobApplyTest, CancelIsAskedBeforeTheWriteOnly)
{
    struct Case
    {
        int cancelAt;
        Outcome outcome;
        const char *audits;
        int barsOnE2;
    };
    for (const Case &c : {Case{0, Outcome::Cancelled, "0", 0}, Case{1, Outcome::Cancelled, "0", 0},
                          Case{2, Outcome::Applied, "1", 1}}) {
        Reset(ViewMode::OrdersByEngineer);
        m_database->ExecuteScript("DELETE FROM tssoc200_audit");
        PlaceOrder("SO1", 0);
        steps.clear();
        EXPECT_EQ(c.outcome, Apply(Job(AssistantJob::EngineerForBar, "SO1", 0, 0, "E1"), Proposal("E2"), c.cancelAt))
            << c.cancelAt;
        EXPECT_EQ(c.audits, Count("tssoc200_audit WHERE orno = 'SO1'")) << c.cancelAt;
        EXPECT_EQ(c.barsOnE2, Bars("SO1", 1)) << c.cancelAt;
        EXPECT_EQ(0, frame.busy.Get()) << c.cancelAt;
    }
}

// --- Job 1: Schedule New Order on an engineer row --------------------------------------------------

TEST_P(JobApplyTest, ANewOrderForTheRowLeavesTheQueueForABarOnThatRow)
{
    Reset(ViewMode::OrdersByEngineer);
    QueueOrder("SO6");
    m_database->ExecuteScript("UPDATE tssoc200 SET emno = 'E2', osta = 10, pstm = '2024-01-08 10:00:00', "
                              "pftm = '2024-01-08 12:00:00' WHERE orno = 'SO6'");

    EXPECT_EQ(Outcome::Applied, Apply(Job(AssistantJob::OrderForRow, "", 0, 0, "E2"), Proposal("", "SO6")));
    EXPECT_TRUE(queue.rows.empty());
    EXPECT_EQ(1, Bars("SO6", 1));
    // The lists follow: the queue's would show the order again with the next filter.
    CServiceOrder listed;
    listed.orno = "SO6";
    EXPECT_FALSE(doc.m_queueOrders.FindOrder(listed));
    EXPECT_TRUE(doc.m_chartOrders.FindOrder(listed));

    // Re-read with another engineer than the row's: nothing changes on the screen.
    Reset(ViewMode::OrdersByEngineer);
    QueueOrder("SO6");
    EXPECT_EQ(Outcome::Ended, Apply(Job(AssistantJob::OrderForRow, "", 0, 0, "E1"), Proposal("", "SO6")));
    EXPECT_EQ(std::vector<std::string>{"SO6"}, queue.Keys());
    EXPECT_EQ(0, Bars("SO6"));
}

// --- Job 2: Schedule New Engineer on a queue row -------------------------------------------------

TEST_P(JobApplyTest, AnUnplannedQueueOrderIsReplacedInPlaceAndSelected)
{
    Reset(ViewMode::OrdersByEngineer);
    // The queue (in order of order number) shows the order between two others.
    QueueOrder("SO1");
    QueueOrder("SO6");
    QueueOrder("SO9");
    m_database->ExecuteScript("UPDATE tssoc200 SET emno = 'E2' WHERE orno = 'SO6'");

    EXPECT_EQ(Outcome::Applied, Apply(Job(AssistantJob::EngineerForQueueRow, "SO6"), Proposal("E2")));

    EXPECT_EQ((std::vector<std::string>{"SO1", "SO6", "SO9"}), queue.Keys());
    EXPECT_EQ("E2", queue.rows[1].emno);
    EXPECT_EQ(1, queue.selected);
    EXPECT_EQ(1, queue.flashUpdates);
    CServiceOrder listed;
    listed.orno = "SO6";
    ASSERT_EQ(1, doc.m_queueOrders.FindOrder(listed));
    EXPECT_EQ(CString("E2"), listed.emno);
    EXPECT_EQ(0, Bars("SO6"));
}

TEST_P(JobApplyTest, AQueueOrderWhoseStoredEngineerDiffersEndsTheJob)
{
    Reset(ViewMode::OrdersByEngineer);
    QueueOrder("SO6");
    EXPECT_EQ(Outcome::Ended, Apply(Job(AssistantJob::EngineerForQueueRow, "SO6"), Proposal("E2")));
    EXPECT_EQ(std::vector<std::string>{"SO6"}, queue.Keys());
    EXPECT_EQ("", queue.rows[0].emno);
}

TEST_P(JobApplyTest, AQueueActivityMovesToTheProposedEngineersRow)
{
    Reset(ViewMode::ActivitiesByEngineer);
    QueueActivity("SO6", 1);
    m_database->ExecuteScript("INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm) VALUES "
                              "('SO6', 1, 1, 'E2', '2024-01-08 10:00:00', '2024-01-08 12:00:00');"
                              "UPDATE tssoc210 SET asta = 10, pstm = '2024-01-08 10:00:00', pftm = '2024-01-08 12:00:00' "
                              "WHERE orno = 'SO6' AND acln = 1");

    EXPECT_EQ(Outcome::Applied, Apply(Job(AssistantJob::EngineerForQueueRow, "SO6", 1), Proposal("E2")));

    EXPECT_TRUE(queue.rows.empty());
    EXPECT_EQ(1, Bars("SO6", 1));
    EXPECT_EQ(0, doc.m_queueActivities.GetCount());
    EXPECT_EQ(1, doc.m_chartActivities.GetCount());
}

TEST_P(JobApplyTest, AnUnplannedQueueActivityIsReplacedInPlaceAndSelectedWhileItsListCopyStays)
{
    Reset(ViewMode::ActivitiesByEngineer);
    QueueActivity("SO1", 1);
    QueueActivity("SO6", 1);
    // An assignment line for E2, but no planned start: the activity stays in the queue.
    m_database->ExecuteScript("INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm) VALUES "
                              "('SO6', 1, 1, 'E2', NULL, NULL)");

    EXPECT_EQ(Outcome::Applied, Apply(Job(AssistantJob::EngineerForQueueRow, "SO6", 1), Proposal("E2")));

    EXPECT_EQ((std::vector<std::string>{"SO1/1", "SO6/1"}), queue.Keys());
    EXPECT_EQ("E2", queue.rows[1].emno);
    EXPECT_EQ(1, queue.selected);
    EXPECT_EQ(1, queue.flashUpdates);
    EXPECT_EQ(0, Bars("SO6"));
    CServiceActivity listed;
    listed.orno = "SO6";
    listed.acln = 1;
    ASSERT_EQ(1, doc.m_queueActivities.FindActivity(listed));
    EXPECT_EQ(CString(""), listed.emno) << "the queue list keeps its former copy";
    EXPECT_EQ(0, doc.m_chartActivities.GetCount());
}

// --- Jobs 1 and 2: the line an engineer's bar shows ------------------------------------------------

// The activity holds another engineer's line with a lower number, written first (the order a
// database that is not told any reads them in): the bar on E2's row is E2's own line, at its
// stored times, for a new activity on E2's row and for the queue row proposed to E2.
TEST_P(JobApplyTest, TheBarOnAnEngineersRowShowsThatEngineersLine)
{
    const struct
    {
        const char *name;
        int code;
    } cases[] = {
        {"Schedule New Activity on E2's row", AssistantJob::OrderForRow},
        {"Schedule New Engineer on the queue row", AssistantJob::EngineerForQueueRow},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Reset(ViewMode::ActivitiesByEngineer);
        QueueActivity("SO6", 1);
        m_database->ExecuteScript("DELETE FROM tssoc206 WHERE orno = 'SO6';"
                                  "INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm) VALUES "
                                  "('SO6', 1, 1, 'E1', '2024-01-09 08:00:00', '2024-01-09 09:00:00');"
                                  "INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm) VALUES "
                                  "('SO6', 2, 1, 'E2', '2024-01-08 10:00:00', '2024-01-08 12:00:00');"
                                  "UPDATE tssoc210 SET asta = 10, pstm = '2024-01-08 10:00:00', "
                                  "pftm = '2024-01-08 12:00:00' WHERE orno = 'SO6' AND acln = 1");
        const AssistantJob job = c.code == AssistantJob::OrderForRow ? Job(c.code, "", 0, 0, "E2") : Job(c.code, "SO6", 1);

        EXPECT_EQ(Outcome::Applied, Apply(job, Proposal("E2", "SO6", 1)));

        ASSERT_EQ(1, Bars("SO6", 1)) << "one bar on E2's row";
        EXPECT_EQ(0, Bars("SO6", 0)) << "none on E1's row";
        int bar = 0;
        while (view.m_chart.GetBlockUser1(bar) != "SO6")
            ++bar;
        EXPECT_EQ("2", view.m_chart.GetBlockUser4(bar).Str()) << "the bar carries E2's line number";
        const auto text = [](int hour) { return ChartDateText::ToText(COleDateTime(2024, 1, 8, hour, 0, 0)).Str(); };
        EXPECT_EQ(text(10), view.m_chart.GetBlockStart(bar).Str());
        EXPECT_EQ(text(12), view.m_chart.GetBlockEnd(bar).Str());
        CServiceActivity listed;
        listed.orno = "SO6";
        listed.acln = 1;
        ASSERT_EQ(1, doc.m_chartActivities.FindActivity(listed));
        EXPECT_EQ(2, listed.asln) << "the chart's list holds E2's line";
        EXPECT_EQ("E2", WithoutTrailingBlanks(listed.emno).Str());
    }
}

// The ERP's record text of the activity is the base of the rebuilt activity: when the
// call fails, the job ends before it writes or moves anything.
TEST_P(JobApplyTest, AFailedActivityReadEndsTheJobWithoutAChange)
{
    Reset(ViewMode::ActivitiesByEngineer);
    QueueActivity("SO6", 1);
    m_database->ExecuteScript("INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm) VALUES "
                              "('SO6', 1, 1, 'E2', '2024-01-08 10:00:00', '2024-01-08 12:00:00')");
    m_database->ExecuteScript("DELETE FROM tssoc200_audit; DELETE FROM tssoc206_audit; DELETE FROM tssoc210_audit");
    Script("Get.Full.Activity.Details", "return", "-20");

    EXPECT_EQ(Outcome::Ended, Apply(Job(AssistantJob::EngineerForQueueRow, "SO6", 1), Proposal("E2")));

    EXPECT_EQ(std::vector<std::string>{"SO6/1"}, queue.Keys());
    EXPECT_EQ(1, doc.m_queueActivities.GetCount());
    EXPECT_EQ(0, doc.m_chartActivities.GetCount());
    EXPECT_EQ(0, Bars("SO6"));
    EXPECT_EQ("0", Count("tssoc206_audit"));
    EXPECT_EQ("0", Count("tssoc210_audit"));
    EXPECT_EQ(0, frame.busy.Get());
}

INSTANTIATE_TEST_SUITE_P(Engines, JobApplyTest, testing::ValuesIn(TestEngines()), TestEngineName());
