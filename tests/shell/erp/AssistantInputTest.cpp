// The scheduling assistant's commands given with real input on the demo company, its engine
// and wizard stand-ins running as their own processes (the wizard, headless, stands for a
// planner who accepts its proposal and writes it as the ERP would). Schedule New Engineer
// from a queue row's menu shows what was stored: the item leaves the queue for a bar on the
// proposed engineer's row at the stored times, coloured by its stored status, and the board
// equals a fresh load. The status bar tells the latest job's outcome, not an earlier one's.

#include "FreshLoadInputFixture.h"

#include "chart/ChartDateText.h"
#include "model/ViewMode.h"
#include "platform/com/AutomationRegistry.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CResources.h"
#include "res/Resource.h"
#include "services/UiDispatcher.h"

#include <QTest>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

// Which queue row a case asks the assistant about.
enum class QueueItem { FreeOrderWithPlannedStart, OrderWithoutPlannedStart, Activity };

struct QueueRowCase
{
    const char *name;
    ViewMode mode;
    QueueItem item;
};

const QueueRowCase kCases[] = {
    {"a free order with a planned start", ViewMode::OrdersByEngineer, QueueItem::FreeOrderWithPlannedStart},
    {"an order without a planned start", ViewMode::OrdersByEngineer, QueueItem::OrderWithoutPlannedStart},
    {"an activity", ViewMode::ActivitiesByEngineer, QueueItem::Activity},
};

class AssistantInput : public FreshLoadInput
{
protected:
    void SetUp() override
    {
        FreshLoadInput::SetUp();
        if (HasFatalFailure())
            return;
        GiveTheChartRoom();
        // The engine and the wizard stand-ins; the wizard logs in to the board's database and
        // computes its own proposal (the first engineer of the selected centres, from now on).
        AutomationRegistry::Instance().RegisterLocalServer("ZefAssistant.Engine", PLANDORA_ASSISTANT_ENGINE);
        m_doc.m_settings.zefpath = PLANDORA_ASSISTANT_WIZARD_DIR;
        const std::string connection = m_database->ConnectionString();
        m_doc.m_login = ConnectionValue(connection, "uid").c_str();
        m_doc.m_password = ConnectionValue(connection, "pwd").c_str();
        m_doc.m_dataSource = m_database->Dsn().c_str();
        Scenario("");
    }
    static void Scenario(const std::string &text)
    {
        std::ofstream(std::getenv("PLANDORA_ASSISTANT_SCENARIO"), std::ios::trunc) << text;
    }
    void TearDown() override
    {
        if (m_frame)
            m_frame->GetJobRegistry().WaitIdle(std::chrono::seconds(30));
        FreshLoadInput::TearDown();
    }

    // A queue row of the case's kind whose order nothing has touched yet.
    int PickRow(QueueItem item)
    {
        return QueueRow([&](int row) {
            const std::string orno = RowOrder(row);
            if (Count("SELECT COUNT(*) FROM tssoc200_audit WHERE orno = '" + orno + "'") > 0
                || Count("SELECT COUNT(*) FROM tssoc200 WHERE orno = '" + orno + "' AND ityn = 1") > 0)
                return false;
            if (item == QueueItem::Activity)
                return true;
            CServiceOrder order;
            order.orno = orno.c_str();
            if (!m_doc.m_queueOrders.FindOrder(order) || !Trimmed(order.emno).empty())
                return false;
            return item == QueueItem::FreeOrderWithPlannedStart ? order.osta == 5 && order.pstm.IsValid()
                                                                : !order.pstm.IsValid();
        });
    }

    // Schedule New Engineer from the row's menu; returns once the wizard has ended and what
    // the board makes of its proposal has run.
    void ScheduleNewEngineer(int row)
    {
        ASSERT_EQ(Input().ContextMenuOnRow(row, ID_SCHEDULE_NEW_ENGINEER), FrameInputDriver::Pick::Chosen);
        ASSERT_NO_FATAL_FAILURE(WaitForTheAssistant());
    }
    void WaitForTheAssistant()
    {
        ASSERT_TRUE(m_frame->GetJobRegistry().WaitIdle(std::chrono::seconds(60))) << "the assistant never ended";
        // The proposal comes back through the user-interface thread's queue.
        QTest::qWait(200);
        QCoreApplication::processEvents();
    }
    CString StatusMessage() { return m_frame->GetStatusBar().GetPaneText(CMainFrame::PaneMessage); }
    // A bar on the screen of an order whose rows nothing has touched yet.
    int UntouchedBarOnScreen()
    {
        return FindBar([&](int bar) {
            return Input().BarPoint(bar)
                && Count("SELECT COUNT(*) FROM tssoc200_audit WHERE orno = '" + BarOrder(bar) + "'") == 0;
        });
    }

    // The bars of the order (and activity line) on the chart.
    std::vector<int> BarsOf(const std::string &orno, int line)
    {
        std::vector<int> bars;
        for (int bar = 0; bar < Gantt().GetBlockCount(); ++bar) {
            if (BarOrder(bar) == orno && (line == 0 || std::stoi("0" + Trimmed(Gantt().GetBlockUser2(bar))) == line))
                bars.push_back(bar);
        }
        return bars;
    }
    std::string BarTime(const CString &text) { return DateText(ChartDateText::FromText(text)); }
    static std::string Seconds(const std::string &stored) { return stored.substr(0, 19); }

    // Where the assistant's worker hands its proposal back to this thread.
    UiDispatcher m_dispatcher;
};

} // namespace

TEST_P(AssistantInput, ScheduleNewEngineerFromAQueueRowShowsWhatWasStored)
{
    for (const QueueRowCase &test : kCases) {
        SCOPED_TRACE(test.name);
        if (m_frame->m_viewMode != test.mode)
            ASSERT_NO_FATAL_FAILURE(SwitchTo(test.mode));
        const int row = PickRow(test.item);
        ASSERT_GE(row, 0) << "the demo company has no such queue row";
        const std::string orno = RowOrder(row);
        const bool activity = test.item == QueueItem::Activity;
        const int line = activity ? std::stoi(Trimmed(Queue().GetListCtrl().GetItemText(row, 3))) : 0;

        ASSERT_NO_FATAL_FAILURE(ScheduleNewEngineer(row));

        // What the wizard stored for the accepted proposal.
        const std::string where =
            " WHERE orno = '" + orno + "'" + (activity ? " AND acln = " + std::to_string(line) : "");
        const std::string engineer = Value(std::string("SELECT emno FROM ") + (activity ? "tssoc206" : "tssoc200") + where
                                           + (activity ? " ORDER BY asln" : ""));
        ASSERT_NE(engineer, "") << "the wizard stored no engineer";
        const std::string table = activity ? "tssoc210" : "tssoc200";
        const std::string status = activity ? "asta" : "osta";
        EXPECT_EQ(Count("SELECT " + status + " FROM " + table + where), 10) << "the proposal makes the item planned";
        const std::string start = Seconds(Value("SELECT pstm FROM " + table + where));
        const std::string finish = Seconds(Value("SELECT pftm FROM " + table + where));

        // The item left the queue for a bar on the proposed engineer's row at the stored times.
        EXPECT_LT(FindRow([&](int r) {
                      return RowOrder(r) == orno
                          && (!activity || std::stoi(Trimmed(Queue().GetListCtrl().GetItemText(r, 3))) == line);
                  }),
                  0)
            << "the item stays in the queue";
        const std::vector<int> bars = BarsOf(orno, line);
        ASSERT_EQ(bars.size(), 1u) << "one bar for the item";
        EXPECT_EQ(Trimmed(Gantt().GetRowUser1(Gantt().GetBlockRow(bars[0]))), engineer);
        EXPECT_EQ(BarTime(Gantt().GetBlockStart(bars[0])), start);
        EXPECT_EQ(BarTime(Gantt().GetBlockEnd(bars[0])), finish);
        // The colour, the texts and every other row and bar as a fresh load shows them.
        ExpectFreshLoad(std::string("after Schedule New Engineer for ") + test.name);
    }
}

// A proposal that comes back after the planner switched the view leaves its note in the status
// bar; the next job, shown on the chart, takes that note back.
TEST_P(AssistantInput, TheStatusBarTellsTheLatestJobsOutcome)
{
    const CString note = AfxLoadString(IDS_PROPOSAL_NOT_SHOWN);
    // The wizard stays open while the planner switches to activities by engineer.
    Scenario("wizard-hang-ms = 3000\n");
    const int first = UntouchedBarOnScreen();
    ASSERT_GE(first, 0);
    ASSERT_EQ(Input().ContextMenuOnBar(first, ID_SCHEDULE_NEW_ENGINEER), FrameInputDriver::Pick::Chosen);
    ASSERT_NO_FATAL_FAILURE(SwitchTo(ViewMode::ActivitiesByEngineer));
    ASSERT_NO_FATAL_FAILURE(WaitForTheAssistant());
    ASSERT_EQ(StatusMessage(), note) << "the first job's change is not shown";

    Scenario("");
    const int second = UntouchedBarOnScreen();
    ASSERT_GE(second, 0);
    const std::string orno = BarOrder(second);
    ASSERT_EQ(Input().ContextMenuOnBar(second, ID_SCHEDULE_NEW_ENGINEER), FrameInputDriver::Pick::Chosen);
    ASSERT_NO_FATAL_FAILURE(WaitForTheAssistant());
    EXPECT_GT(Count("SELECT COUNT(*) FROM tssoc210_audit WHERE orno = '" + orno + "'"), 0)
        << "the second job's proposal was not written";
    EXPECT_NE(StatusMessage(), note) << "the status bar still tells the first job's outcome";
}

INSTANTIATE_TEST_SUITE_P(Engines, AssistantInput, ::testing::ValuesIn(TestEngines()), TestEngineName());
