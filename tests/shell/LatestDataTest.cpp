#include "board/CPlandoraView.h"
#include "db/demo/CDemoDataGenerator.h"
#include "db/planning/AuditTime.h"
#include "doc/CPlandoraDoc.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "queue/CListCtrlView.h"
#include "res/Resource.h"
#include "shell/CLatestDataRun.h"
#include "shell/CMainFrame.h"
#include "tests/support/ScopedTempDir.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// Get Latest Data on two boards that share one database: what the other board (or the
// ERP stand-in's writes through the store) changed reaches this board, and afterwards the
// chart and the queue hold exactly what a fresh load of the same view shows.

namespace {

constexpr const char *NoChange = "There is no changed data at the moment.";
constexpr const char *NotRead = "Latest data could not be read.";
constexpr const char *FullSyncSkipped = "Changed data is not applicable due to last full synchronization.";

std::string Text(const CString &text)
{
    return text.Str();
}

std::string Trim(const CString &text)
{
    CString copy = text;
    return copy.Trim().Str();
}

std::string DateText(const COleDateTime &date)
{
    return date.IsValid() ? date.Format("%Y-%m-%d %H:%M:%S").Str() : std::string("-");
}

// What a board shows: the queue's rows and list, the chart's list and bars, each sorted.
struct BoardPicture
{
    std::vector<std::string> queueRows;
    std::vector<std::string> queueList;
    std::vector<std::string> chartList;
    std::vector<std::string> bars;
};

// One board: a document on its own connection and its main window.
struct Board
{
    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    std::unique_ptr<CMainFrame> frame;

    CPlandoraView &Chart() { return *frame->GetChartView(); }
    CListCtrlView &Queue() { return *frame->GetQueueView(); }
    CString Pane(int pane) { return frame->GetStatusBar().GetPaneText(pane); }
};

class LatestData : public ::testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        m_boxes = std::make_shared<CScriptedMessageBox>();
        CMessageBoxService::Install(m_boxes);
        m_dir = std::make_unique<ScopedTempDir>();
        m_database = TestDatabase::Create(GetParam());
        ASSERT_TRUE(m_database);
        const COleDateTime today = COleDateTime::GetCurrentTime();
        CDemoDataGenerator(DemoSize::Demo(), 20240105, today.GetYear(), today.GetMonth(), today.GetDay())
            .Generate(*m_database->Connect());
        // Every board and the store share one clock that the test moves on: a minute
        // per step, ahead of the real one so the first loads' real stamps lie before it.
        m_now = std::make_shared<std::int64_t>(static_cast<std::int64_t>(std::time(nullptr)) + 600);
        for (Board *board : {&m_a, &m_b, &m_fresh})
            Open(*board);
    }
    void TearDown() override
    {
        for (Board *board : {&m_a, &m_b, &m_fresh})
            board->frame.reset();
        CMessageBoxService::Install(nullptr);
    }

    void Open(Board &board)
    {
        const std::string text = m_database->ConnectionString();
        CDataAccess &access = board.doc.m_dataAccess;
        ASSERT_EQ(1, access.OpenCommunication(CUserSettings(), ConnectionValue(text, "uid").c_str(),
                                              ConnectionValue(text, "pwd").c_str(), m_database->Dsn().c_str(), "",
                                              "1"));
        access.SetDialect(CDataAccessCore::SqlServer);
        access.ChangeSettingsForDatabase("");
        ASSERT_EQ(1, access.LoadSettingCodeDetails("DEMO", &board.doc.m_settings));
        board.doc.m_settings.seco = "DEMO";
        board.doc.m_settings.aurf = 0;
        board.doc.m_settings.flyn = 0;
        board.doc.ReloadMasterData();
        board.doc.m_fontName = "Arial";
        const std::shared_ptr<std::int64_t> now = m_now;
        access.SetClock([now] { return *now; });
        board.frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(board.frame->CreateFrame(&board.doc, false, false));
        board.frame->FindViewsAndShowHost();
        board.doc.SetViewState(board.frame.get());
        board.frame->SetLatestDataClock([now] { return AuditTime::UtcToLocal(*now); });
        board.Chart().SetBoardFrame(board.frame.get());
        board.Chart().OnInitialUpdate();
        board.Queue().SetFrame(board.frame.get());
    }

    COleDateTime Now() const { return AuditTime::UtcToLocal(*m_now); }
    void Step(int seconds = 60) { *m_now += seconds; }

    // The view mode loaded on a board, its last load stamped on the shared clock.
    void Load(Board &board, int mode)
    {
        board.frame->RunViewModeCommand(mode);
        board.doc.m_lastLoadTime = Now();
    }
    void LoadBoth(int mode)
    {
        Load(m_a, mode);
        Load(m_b, mode);
    }

    static BoardPicture Picture(Board &board)
    {
        BoardPicture picture;
        CListCtrl &list = board.Queue().GetListCtrl();
        const int mode = board.frame->m_viewMode;
        const bool activities = mode == 2 || mode == 3 || mode == 6;
        if (mode == 0 || mode == 2 || mode == 6) {
            for (int row = 0; row < list.GetItemCount(); ++row)
                picture.queueRows.push_back(Trim(list.GetItemText(row, 2)) + "/"
                                            + (activities ? Trim(list.GetItemText(row, 3)) : std::string()));
            for (POSITION pos = board.doc.m_queueOrders.GetHeadPosition(); pos;) {
                const CServiceOrder &order = board.doc.m_queueOrders.GetNext(pos);
                if (!activities)
                    picture.queueList.push_back(Trim(order.orno) + " " + std::to_string(order.osta) + " "
                                                + DateText(order.pstm) + " " + Trim(order.emno));
            }
            for (POSITION pos = board.doc.m_queueActivities.GetHeadPosition(); pos;) {
                const CServiceActivity &activity = board.doc.m_queueActivities.GetNext(pos);
                if (activities)
                    picture.queueList.push_back(Trim(activity.orno) + "/" + std::to_string(activity.acln) + " "
                                                + std::to_string(activity.asta) + " "
                                                + DateText(activity.activityPstm));
            }
        }
        if (activities) {
            for (POSITION pos = board.doc.m_chartActivities.GetHeadPosition(); pos;) {
                const CServiceActivity &activity = board.doc.m_chartActivities.GetNext(pos);
                picture.chartList.push_back(Trim(activity.orno) + "/" + std::to_string(activity.acln) + "/"
                                            + std::to_string(activity.asln) + " " + Trim(activity.emno) + " "
                                            + DateText(activity.pstm) + " " + DateText(activity.activityPstm));
            }
        } else {
            for (POSITION pos = board.doc.m_chartOrders.GetHeadPosition(); pos;) {
                const CServiceOrder &order = board.doc.m_chartOrders.GetNext(pos);
                picture.chartList.push_back(Trim(order.orno) + " " + Trim(order.emno) + " " + std::to_string(order.osta)
                                            + " " + DateText(order.pstm) + " " + DateText(order.pftm));
            }
        }
        CGanttChart &chart = board.Chart().m_chart;
        for (int bar = 0; bar < chart.GetBlockCount(); ++bar) {
            const int row = chart.GetBlockRow(bar);
            picture.bars.push_back(Trim(chart.GetRowUser1(row)) + " | " + Trim(chart.GetBlockUser1(bar)) + "/"
                                   + Trim(chart.GetBlockUser2(bar)) + "/" + Trim(chart.GetBlockUser4(bar)) + " "
                                   + Text(chart.GetBlockStart(bar)) + " - " + Text(chart.GetBlockEnd(bar)));
        }
        for (auto *part : {&picture.queueRows, &picture.queueList, &picture.chartList, &picture.bars})
            std::sort(part->begin(), part->end());
        return picture;
    }

    // The oracle: the same view loaded afresh on a third board with the same settings.
    BoardPicture FreshLoad(Board &board)
    {
        m_fresh.doc.m_settings = board.doc.m_settings;
        m_fresh.frame->m_activitiesByOrderOrder = board.frame->m_activitiesByOrderOrder;
        m_fresh.frame->RunViewModeCommand(board.frame->m_viewMode);
        return Picture(m_fresh);
    }

    static std::string Differences(const std::vector<std::string> &board, const std::vector<std::string> &fresh)
    {
        std::vector<std::string> missing, extra;
        std::set_difference(fresh.begin(), fresh.end(), board.begin(), board.end(), std::back_inserter(missing));
        std::set_difference(board.begin(), board.end(), fresh.begin(), fresh.end(), std::back_inserter(extra));
        std::ostringstream text;
        for (const std::string &line : missing)
            text << "\n  missing: " << line;
        for (const std::string &line : extra)
            text << "\n  extra:   " << line;
        return text.str();
    }

    void ExpectFreshLoad(Board &board, const std::string &what)
    {
        const BoardPicture seen = Picture(board);
        const BoardPicture fresh = FreshLoad(board);
        EXPECT_EQ(fresh.queueRows, seen.queueRows) << what << " (queue rows)" << Differences(seen.queueRows, fresh.queueRows);
        EXPECT_EQ(fresh.queueList, seen.queueList) << what << " (queue list)" << Differences(seen.queueList, fresh.queueList);
        EXPECT_EQ(fresh.chartList, seen.chartList) << what << " (chart list)" << Differences(seen.chartList, fresh.chartList);
        EXPECT_EQ(fresh.bars, seen.bars) << what << " (bars)" << Differences(seen.bars, fresh.bars);
    }

    // Get Latest Data on the board, a minute after the last change.
    void Refresh(Board &board, bool fromTimer = false)
    {
        Step();
        board.frame->GetLatestData(fromTimer);
    }

    // Every order of the database (any status, any date), as the peer reads them.
    std::vector<CServiceOrder> AllOrders()
    {
        CUserSettings open = m_b.doc.m_settings;
        open.scse.Empty();
        open.sase.Empty();
        open.vfro = open.vplo = open.vrlo = open.vcmo = open.vcoo = open.vcao = open.vclo = 1;
        CServiceOrderList list;
        m_b.doc.m_dataAccess.LoadServiceOrders(10, open, &list, COleDateTime(0.0), COleDateTime(0.0));
        std::vector<CServiceOrder> orders;
        for (POSITION pos = list.GetHeadPosition(); pos;)
            orders.push_back(list.GetNext(pos));
        return orders;
    }

    CServiceOrder ReadOrder(const CString &number)
    {
        CServiceOrder order;
        order.orno = number;
        EXPECT_EQ(1, m_b.doc.m_dataAccess.GetOrder(order));
        return order;
    }

    // The peer's write of an order's planning columns, with its audit row.
    void Write(CServiceOrder order)
    {
        ASSERT_EQ(1, m_b.doc.m_dataAccess.Update(order));
    }

    // Rows of the audit tables with their newest time: a board that writes none leaves it.
    std::string AuditState()
    {
        std::string state;
        for (const char *table : {"tssoc200_audit", "tssoc210_audit", "tssoc206_audit"}) {
            CChangeKeyList keys;
            if (std::string(table) == "tssoc200_audit")
                m_b.doc.m_dataAccess.GetOrderAuditList(&keys, COleDateTime(2000, 1, 1, 0, 0, 0));
            else if (std::string(table) == "tssoc210_audit")
                m_b.doc.m_dataAccess.GetActivityAuditList(&keys, COleDateTime(2000, 1, 1, 0, 0, 0));
            state += table + std::string(":") + std::to_string(keys.GetCount()) + " ";
        }
        return state;
    }

    std::shared_ptr<CScriptedMessageBox> m_boxes;
    std::unique_ptr<ScopedTempDir> m_dir;
    std::unique_ptr<TestDatabase> m_database;
    std::shared_ptr<std::int64_t> m_now;
    Board m_a;
    Board m_b;
    Board m_fresh;
};

// The first order of a list that passes the test.
template<typename Test>
CServiceOrder FirstOrder(CServiceOrderList &list, Test test)
{
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const CServiceOrder &order = list.GetNext(pos);
        if (test(order))
            return order;
    }
    return CServiceOrder();
}

TEST_P(LatestData, APeersOrderChangesArriveAsAFreshLoadShowsThem)
{
    LoadBoth(0);
    ExpectFreshLoad(m_a, "after the load");
    const COleDateTimeSpan day(1, 0, 0, 0);
    // A planned order a day later, another one unassigned, a queue order planned on an
    // engineer of the board.
    CServiceOrder moved = FirstOrder(m_a.doc.m_chartOrders, [&](const CServiceOrder &order) {
        return order.pftm + day < m_a.doc.m_settings.pbet;
    });
    ASSERT_FALSE(moved.orno.IsEmpty());
    CServiceOrder unassigned = FirstOrder(m_a.doc.m_chartOrders, [&](const CServiceOrder &order) {
        return order.orno != moved.orno;
    });
    ASSERT_FALSE(unassigned.orno.IsEmpty());
    CServiceOrder planned = FirstOrder(m_a.doc.m_queueOrders, [](const CServiceOrder &order) { return order.ityn == 0; });
    ASSERT_FALSE(planned.orno.IsEmpty());

    Step();
    CServiceOrder order = ReadOrder(moved.orno);
    order.pstm = order.pstm + day;
    order.pftm = order.pftm + day;
    Write(order);
    order = ReadOrder(unassigned.orno);
    order.emno.Empty();
    Write(order);
    order = ReadOrder(planned.orno);
    order.emno = moved.emno;
    order.pstm = moved.pstm;
    order.pftm = moved.pftm;
    Write(order);

    Refresh(m_a);
    EXPECT_EQ(" ", Text(m_a.Pane(CMainFrame::PaneMessage)));
    EXPECT_EQ(" ", Text(m_a.Pane(CMainFrame::PaneStatusText)));
    EXPECT_EQ(0, m_a.doc.m_getLatest);
    EXPECT_EQ(0, m_boxes->Count());
    ExpectFreshLoad(m_a, "after the peer's three changes");
}

TEST_P(LatestData, NothingChangedSaysSoAndStampsTheLoad)
{
    LoadBoth(0);
    Refresh(m_a);
    EXPECT_EQ(NoChange, Text(m_a.Pane(CMainFrame::PaneMessage)));
    EXPECT_EQ(Now(), m_a.doc.m_lastLoadTime);
}

// Two boards with automatic refresh used to re-list each other's items for ever: each
// stamped the audit row of every activity it took off. Now nothing is written.
TEST_P(LatestData, TwoBoardsStopListingAChangeOnceBothHaveIt)
{
    for (int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        LoadBoth(mode);
        Refresh(m_a);
        Refresh(m_b);
        Step();
        if (mode == 0) {
            // An order of the queue is interrupted.
            const CServiceOrder order = FirstOrder(m_b.doc.m_queueOrders, [](const CServiceOrder &) { return true; });
            ASSERT_FALSE(order.orno.IsEmpty());
            ASSERT_EQ(1, m_b.doc.m_dataAccess.UpdateInterrupt(ReadOrder(order.orno), 1));
        } else {
            // An activity of the queue gets a line of an engineer of the board.
            ASSERT_FALSE(m_b.doc.m_queueActivities.IsEmpty());
            ASSERT_FALSE(m_b.doc.m_engineers.IsEmpty());
            CServiceActivity activity = m_b.doc.m_queueActivities.GetHead();
            ASSERT_EQ(1, m_b.doc.m_dataAccess.LoadActivity(&activity));
            activity.asln = 99;
            activity.emno = m_b.doc.m_engineers.GetHead().emno;
            activity.pstm = m_b.doc.m_settings.pbst + COleDateTimeSpan(1, 9, 0, 0);
            activity.pftm = activity.pstm + COleDateTimeSpan(0, 2, 0, 0);
            ASSERT_EQ(1, m_b.doc.m_dataAccess.GetAndUpdateAssignments(activity));
        }
        // The round that brings the change, on both boards.
        Refresh(m_a);
        Refresh(m_b);
        EXPECT_EQ(" ", Text(m_a.Pane(CMainFrame::PaneMessage)));
        const std::string audit = AuditState();
        for (int round = 0; round < 3; ++round) {
            Refresh(m_a);
            EXPECT_EQ(NoChange, Text(m_a.Pane(CMainFrame::PaneMessage))) << "round " << round;
            Refresh(m_b);
            EXPECT_EQ(NoChange, Text(m_b.Pane(CMainFrame::PaneMessage))) << "round " << round;
        }
        EXPECT_EQ(audit, AuditState());
        ExpectFreshLoad(m_a, "board A");
        ExpectFreshLoad(m_b, "board B");
    }
}

// A failed read leaves the last load where it was, so the next run brings the change.
TEST_P(LatestData, AFailedReadKeepsTheChangesForTheNextRun)
{
    LoadBoth(0);
    CServiceOrder order = FirstOrder(m_a.doc.m_chartOrders, [](const CServiceOrder &) { return true; });
    ASSERT_FALSE(order.orno.IsEmpty());
    Step();
    CServiceOrder stored = ReadOrder(order.orno);
    stored.emno.Empty();
    Write(stored);
    const COleDateTime since = m_a.doc.m_lastLoadTime;
    m_database->Execute("ALTER TABLE tssoc200_audit RENAME TO tssoc200_audit_away");
    Refresh(m_a);
    EXPECT_EQ(NotRead, Text(m_a.Pane(CMainFrame::PaneMessage)));
    EXPECT_EQ(since, m_a.doc.m_lastLoadTime);
    m_database->Execute("ALTER TABLE tssoc200_audit_away RENAME TO tssoc200_audit");
    Refresh(m_a);
    EXPECT_EQ(" ", Text(m_a.Pane(CMainFrame::PaneMessage)));
    EXPECT_EQ(Now(), m_a.doc.m_lastLoadTime);
    ExpectFreshLoad(m_a, "after the second run");
}

TEST_P(LatestData, TheUpdateHandlerDisablesThePlannedActivityViews)
{
    for (int mode = 0; mode <= 6; ++mode) {
        m_a.frame->m_viewMode = mode;
        CCmdUI ui(ID_GET_LATEST_DATA);
        ui.DoUpdate(m_a.frame.get(), true);
        EXPECT_EQ(mode != 4 && mode != 5, ui.IsEnabled()) << mode;
    }
}

TEST_P(LatestData, TheEngineerListDoublesQuotes)
{
    CServiceEmployee first, second;
    first.emno = "E1  ";
    second.emno = "O'N";
    m_a.doc.m_engineers.RemoveAll();
    CString list = "old";
    EXPECT_EQ("", Text(m_a.frame->BuildQuotedList(list)));
    EXPECT_EQ("", Text(list));
    m_a.doc.m_engineers.AddEmployee(first);
    m_a.doc.m_engineers.AddEmployee(second);
    EXPECT_EQ("'E1','O''N'", Text(m_a.frame->BuildQuotedList(list)));
    EXPECT_EQ("'E1','O''N'", Text(list));
}

INSTANTIATE_TEST_SUITE_P(Engines, LatestData, testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
