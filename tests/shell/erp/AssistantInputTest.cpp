// The scheduling assistant's commands given with real input on the demo company, its engine
// and wizard stand-ins running as their own processes (the wizard, headless, stands for a
// planner who accepts its proposal and writes it as the ERP would). Schedule New Engineer
// from a queue row's menu shows what was stored: the item leaves the queue for a bar on the
// proposed engineer's row at the stored times, coloured by its stored status, and the board
// equals a fresh load. The status bar tells the latest job's outcome, not an earlier one's.

#include "FreshLoadInputFixture.h"

#include "chart/ChartDateText.h"
#include "model/ValueConversions.h"
#include "model/ViewMode.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/gantt/GanttControl.h"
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
#include <map>
#include <memory>
#include <optional>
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
    // A point on an engineer's row between its bars, and that engineer.
    std::optional<QPoint> RoomOnARow(std::string &engineer)
    {
        GanttControl &control = *Gantt().GetControl();
        for (int chartRow = 0; chartRow < Gantt().GetRowCount(); ++chartRow) {
            const std::optional<QPoint> header = Input().RowHeaderPoint(chartRow);
            if (!header || Trimmed(Gantt().GetRowUser1(chartRow)).empty())
                continue;
            for (int x = control.chartArea().left() + 20; x < control.chartArea().right(); x += 15) {
                const QPoint point(x, header->y());
                if (control.barAtPoint(point) == -1 && control.rowAtPoint(point) == chartRow) {
                    engineer = Trimmed(Gantt().GetRowUser1(chartRow));
                    return point;
                }
            }
        }
        return std::nullopt;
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
        if (!activity && !start.empty()) {
            // The order took its activities along and spans them.
            const std::string planned = " FROM tssoc210" + where + " AND pstm IS NOT NULL";
            if (Count("SELECT COUNT(*)" + planned) > 0) {
                EXPECT_GE(Seconds(Value("SELECT MIN(pstm)" + planned)), start) << "an activity starts before the order";
                EXPECT_LE(Seconds(Value("SELECT MAX(pftm)" + planned)), finish) << "an activity ends after the order";
            }
        }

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

// Schedule New Order on an engineer's row in orders by engineer: the assistant proposes a
// free order of the queue whose activities lie apart (its duration is their work, its planned
// times span them with the gaps between) for that engineer from the clicked time, for as long
// as it lasts. Written as the ERP would move the order, its activities come along, keeping
// their places within it, so that the order and the engineer's order-level line span them;
// the job reads the order, its activities and lines back, and the order leaves the queue for
// a bar on the row that spans it.
TEST_P(AssistantInput, ScheduleNewOrderPlansTheOrderWithItsActivities)
{
    const int row = QueueRow([&](int r) {
        const std::string orno = RowOrder(r);
        return Count("SELECT COUNT(*) FROM tssoc210 WHERE orno = '" + orno + "' AND pstm IS NOT NULL") >= 2
            && Count("SELECT COUNT(*) FROM tssoc200 WHERE orno = '" + orno
                     + "' AND osta = 5 AND (emno IS NULL OR emno = '') AND blyn = 0 AND ityn = 0")
            == 1
            && Count("SELECT COUNT(*) FROM tssoc200_audit WHERE orno = '" + orno + "'") == 0;
    });
    ASSERT_GE(row, 0) << "the demo company has no free order whose activities lie apart";
    const std::string orno = RowOrder(row);
    const std::string where = " WHERE orno = '" + orno + "'";
    const long orderStart = LocalTime(Value("SELECT pstm FROM tssoc200" + where).c_str());
    // Each planned activity's place in the order and its length.
    const auto places = [&](long from) {
        std::map<std::string, std::pair<long, long>> activities;
        CAdoRecordsetPtr rows = m_database->Query("SELECT acln, pstm, pftm FROM tssoc210" + where + " AND pstm IS NOT NULL");
        for (; !rows->IsEOF(); rows->MoveNext()) {
            const long start = LocalTime(rows->GetText(1).Str().c_str());
            activities[rows->GetText(0).Str()] = {start - from, LocalTime(rows->GetText(2).Str().c_str()) - start};
        }
        return activities;
    };
    const auto before = places(orderStart);

    std::string engineer;
    const std::optional<QPoint> point = RoomOnARow(engineer);
    ASSERT_TRUE(point) << "no engineer row with room on the screen";
    const COleDateTime clicked = Gantt().GetTimeAtPoint(point->x(), point->y());
    ASSERT_EQ(clicked.GetStatus(), COleDateTime::valid);
    // The assistant's proposal: the order for the row's engineer from the clicked time, for as
    // long as it lasts.
    const long start = OleDateTimeToTime(clicked);
    const long length = LocalTime(Value("SELECT pftm FROM tssoc200" + where).c_str()) - orderStart;
    const COleDateTime finish = clicked + COleDateTimeSpan(0, 0, 0, static_cast<int>(length));
    Scenario("answer = " + orno + ";0;" + clicked.Format("%Y/%m/%d %H:%M:%S").Str() + ";"
             + finish.Format("%Y/%m/%d %H:%M:%S").Str() + ";" + engineer + "\n");

    ASSERT_EQ(Input().ContextMenuOnChart(*point, ID_SCHEDULE_NEW_ORDER), FrameInputDriver::Pick::Chosen);
    ASSERT_NO_FATAL_FAILURE(WaitForTheAssistant());

    // The order on the engineer from the proposed start, its activities where they stood
    // within it, the order and the engineer's order-level line spanning them.
    ASSERT_EQ(Value("SELECT emno FROM tssoc200" + where), engineer);
    EXPECT_EQ(Count("SELECT osta FROM tssoc200" + where), 10);
    const long pstm = LocalTime(Value("SELECT pstm FROM tssoc200" + where).c_str());
    const long pftm = LocalTime(Value("SELECT pftm FROM tssoc200" + where).c_str());
    EXPECT_EQ(pstm, start);
    EXPECT_EQ(places(pstm), before) << "the activities keep their places within the order";
    EXPECT_EQ(pftm, LocalTime(Value("SELECT MAX(pftm) FROM tssoc210" + where).c_str()))
        << "the order ends with its last activity";
    const std::string line = " FROM tssoc206" + where + " AND acln = 0 AND emno = '" + engineer + "'";
    ASSERT_EQ(Count("SELECT COUNT(*)" + line), 1) << "the engineer's order-level line";
    EXPECT_EQ(LocalTime(Value("SELECT pstm" + line).c_str()), pstm);
    EXPECT_EQ(LocalTime(Value("SELECT pftm" + line).c_str()), pftm);

    // The order left the queue for one bar on the row that spans it.
    EXPECT_LT(FindRow([&](int r) { return RowOrder(r) == orno; }), 0) << "the order stays in the queue";
    const std::vector<int> bars = BarsOf(orno, 0);
    ASSERT_EQ(bars.size(), 1u) << "one bar for the order";
    EXPECT_EQ(Trimmed(Gantt().GetRowUser1(Gantt().GetBlockRow(bars[0]))), engineer);
    EXPECT_EQ(OleDateTimeToTime(Gantt().GetBlockStartTime(bars[0])), pstm);
    EXPECT_EQ(OleDateTimeToTime(Gantt().GetBlockEndTime(bars[0])), pftm);
    ExpectFreshLoad("after Schedule New Order");
}

// An activity may hold lines of several engineers. The engineer on whose row the assistant
// puts a queue activity holds a line of it, and another engineer a line with a higher number,
// written first (out of the horizon): the stand-in writes the proposal to the engineer's line,
// and the bar on the row is that line, at its stored times, whatever order the database reads
// the lines in. Schedule New Activity from the row's menu and Schedule New Engineer from the
// queue row's menu.
TEST_P(AssistantInput, TheBarOnTheProposedEngineersRowIsThatEngineersLine)
{
    const struct
    {
        const char *name;
        int command;
        bool fromTheRow;
    } cases[] = {
        {"Schedule New Activity from the engineer's row", ID_SCHEDULE_NEW_ORDER, true},
        {"Schedule New Engineer from the queue row", ID_SCHEDULE_NEW_ENGINEER, false},
    };
    ASSERT_NO_FATAL_FAILURE(SwitchTo(ViewMode::ActivitiesByEngineer));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::string engineer;
        const std::optional<QPoint> point = RoomOnARow(engineer);
        ASSERT_TRUE(point) << "no engineer row with room on the screen";
        const int row = QueueRow([&](int r) {
            return Count("SELECT COUNT(*) FROM tssoc200_audit WHERE orno = '" + RowOrder(r) + "'") == 0
                && Count("SELECT COUNT(*) FROM tssoc206 WHERE orno = '" + RowOrder(r)
                         + "' AND acln = " + Trimmed(Queue().GetListCtrl().GetItemText(r, 3)))
                == 0;
        });
        ASSERT_GE(row, 0) << "the demo company has no queue activity without lines";
        const std::string orno = RowOrder(row);
        const int acln = std::stoi(Trimmed(Queue().GetListCtrl().GetItemText(row, 3)));
        const std::string other = Value("SELECT MIN(emno) FROM tsmdm140 WHERE emno <> '" + engineer + "'");
        const int last = static_cast<int>(Count("SELECT COALESCE(MAX(asln), 0) FROM tssoc206 WHERE orno = '" + orno + "'"));
        const int own = last + 1;
        const auto addLine = [&](int asln, const std::string &emno) {
            Execute("INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm) VALUES ('" + orno + "', "
                    + std::to_string(asln) + ", " + std::to_string(acln) + ", '" + emno
                    + "', '2001-01-01 08:00:00', '2001-01-01 09:00:00')");
        };
        addLine(own + 1, other);
        addLine(own, engineer);

        const COleDateTime start = Gantt().GetTimeAtPoint(point->x(), point->y());
        ASSERT_EQ(start.GetStatus(), COleDateTime::valid);
        const COleDateTime finish = start + COleDateTimeSpan(0, 1, 30, 0);
        Scenario("answer = " + orno + ";" + std::to_string(acln) + ";" + start.Format("%Y/%m/%d %H:%M:%S").Str() + ";"
                 + finish.Format("%Y/%m/%d %H:%M:%S").Str() + ";" + engineer + "\n");
        if (c.fromTheRow)
            ASSERT_EQ(Input().ContextMenuOnChart(*point, c.command), FrameInputDriver::Pick::Chosen);
        else
            ASSERT_EQ(Input().ContextMenuOnRow(row, c.command), FrameInputDriver::Pick::Chosen);
        ASSERT_NO_FATAL_FAILURE(WaitForTheAssistant());

        // The proposal went to the engineer's own line; the other engineer's stays as it was.
        const std::string line = " FROM tssoc206 WHERE orno = '" + orno + "' AND asln = ";
        ASSERT_EQ(Value("SELECT emno" + line + std::to_string(own)), engineer);
        EXPECT_EQ(Value("SELECT emno" + line + std::to_string(own + 1)), other);
        const std::string stored = Seconds(Value("SELECT pstm" + line + std::to_string(own)));
        EXPECT_EQ(stored, DateText(start)) << "the proposal's start is stored on the engineer's line";

        const std::vector<int> bars = BarsOf(orno, acln);
        ASSERT_EQ(bars.size(), 1u) << "one bar for the activity";
        EXPECT_EQ(Trimmed(Gantt().GetRowUser1(Gantt().GetBlockRow(bars[0]))), engineer);
        EXPECT_EQ(std::stoi("0" + Trimmed(Gantt().GetBlockUser4(bars[0]))), own) << "the bar carries the engineer's line";
        EXPECT_EQ(BarTime(Gantt().GetBlockStart(bars[0])), stored);
        EXPECT_EQ(BarTime(Gantt().GetBlockEnd(bars[0])), Seconds(Value("SELECT pftm" + line + std::to_string(own))));
        ExpectFreshLoad(std::string("after ") + c.name);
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
    // An activity with one line: the wizard's own proposal goes onto it (for an activity with
    // more, the scenario would name the line of the bar asked on).
    const int second = FindBar([&](int bar) {
        return Input().BarPoint(bar) && Count("SELECT COUNT(*) FROM tssoc200_audit WHERE orno = '" + BarOrder(bar) + "'") == 0
            && Count("SELECT COUNT(*) FROM tssoc206 WHERE orno = '" + BarOrder(bar)
                     + "' AND acln = " + Trimmed(Gantt().GetBlockUser2(bar)))
                   == 1;
    });
    ASSERT_GE(second, 0);
    const std::string orno = BarOrder(second);
    ASSERT_EQ(Input().ContextMenuOnBar(second, ID_SCHEDULE_NEW_ENGINEER), FrameInputDriver::Pick::Chosen);
    ASSERT_NO_FATAL_FAILURE(WaitForTheAssistant());
    EXPECT_GT(Count("SELECT COUNT(*) FROM tssoc210_audit WHERE orno = '" + orno + "'"), 0)
        << "the second job's proposal was not written";
    EXPECT_NE(StatusMessage(), note) << "the status bar still tells the first job's outcome";
}

INSTANTIATE_TEST_SUITE_P(Engines, AssistantInput, ::testing::ValuesIn(TestEngines()), TestEngineName());
