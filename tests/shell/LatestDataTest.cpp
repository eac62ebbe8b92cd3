#include "board/CPlandoraView.h"
#include "db/planning/AuditTime.h"
#include "document/CPlandoraDoc.h"
#include "model/ValueConversions.h"
#include "model/ViewMode.h"
#include "platform/ado/CAdoConnection.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "queue/CListCtrlView.h"
#include "res/Resource.h"
#include "shell/CLatestDataRun.h"
#include "shell/CQueueViewList.h"
#include "shell/CAvailabilityBar.h"
#include "shell/CMainFrame.h"
#include "tests/support/DemoBoard.h"
#include "tests/support/LanguageStrings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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
struct Board : DemoBoard
{
    CString Pane(int pane) { return frame->GetStatusBar().GetPaneText(pane); }
};

class LatestData : public DemoBoardsTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DemoBoardsTest::SetUp());
        for (Board *board : {&m_a, &m_b, &m_fresh})
            Open(*board);
    }
    void TearDown() override
    {
        for (Board *board : {&m_a, &m_b, &m_fresh})
            board->frame.reset();
        DemoBoardsTest::TearDown();
    }

    void LoadBoth(ViewMode mode)
    {
        Load(m_a, mode);
        Load(m_b, mode);
    }

    // Board b turns each of the first count activities of board a's queue Free <-> Planned;
    // answers their keys (order number, activity line) as a's rows show them.
    std::vector<std::vector<CString>> ToggleFirstQueueActivities(int count)
    {
        CListCtrl &list = m_a.Queue().GetListCtrl();
        std::vector<std::vector<CString>> keys;
        for (int row = 0; row < count; ++row) {
            CServiceActivity activity;
            activity.orno = list.GetItemText(row, 2);
            activity.acln = StringToInt(list.GetItemText(row, 3));
            EXPECT_EQ(1, m_b.doc.m_dataAccess.LoadActivity(&activity));
            activity.asta = activity.asta == OrderStatusFree ? OrderStatusPlanned : OrderStatusFree;
            EXPECT_EQ(WriteOutcome::Done, m_b.doc.m_writes.WriteActivity(activity));
            keys.push_back({list.GetItemText(row, 2), list.GetItemText(row, 3)});
        }
        return keys;
    }

    static BoardPicture Picture(Board &board)
    {
        BoardPicture picture;
        CListCtrl &list = board.Queue().GetListCtrl();
        const ViewMode mode = board.frame->m_viewMode;
        const bool activities = ShowsActivities(mode);
        if (HasQueue(mode)) {
            for (int row = 0; row < list.GetItemCount(); ++row)
                picture.queueRows.push_back(Trim(list.GetItemText(row, 2)) + "/"
                                            + (activities ? Trim(list.GetItemText(row, 3)) : std::string()) + " "
                                            + list.GetItemSwatch(row).name().toStdString());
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
        // The demo company fills every part that is compared.
        EXPECT_FALSE(fresh.bars.empty()) << what;
        EXPECT_FALSE(fresh.chartList.empty()) << what;
        if (board.frame->m_viewMode == ViewMode::OrdersByEngineer ||
            board.frame->m_viewMode == ViewMode::ActivitiesByEngineer) {
            EXPECT_FALSE(fresh.queueRows.empty() || fresh.queueList.empty()) << what;
        }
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
        ASSERT_EQ(WriteOutcome::Done, m_b.doc.m_writes.WriteOrder(order));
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
    LoadBoth(ViewMode::OrdersByEngineer);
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
    LoadBoth(ViewMode::OrdersByEngineer);
    Refresh(m_a);
    EXPECT_EQ(NoChange, Text(m_a.Pane(CMainFrame::PaneMessage)));
    EXPECT_EQ(Now(), m_a.doc.m_lastLoadTime);
}

// Two boards with automatic refresh used to re-list each other's items for ever: each
// stamped the audit row of every activity it took off. Now nothing is written.
TEST_P(LatestData, TwoBoardsStopListingAChangeOnceBothHaveIt)
{
    for (ViewMode mode : {ViewMode::OrdersByEngineer, ViewMode::ActivitiesByEngineer}) {
        SCOPED_TRACE(mode);
        LoadBoth(mode);
        Refresh(m_a);
        Refresh(m_b);
        Step();
        if (mode == ViewMode::OrdersByEngineer) {
            // An order of the queue is interrupted.
            const CServiceOrder order = FirstOrder(m_b.doc.m_queueOrders, [](const CServiceOrder &) { return true; });
            ASSERT_FALSE(order.orno.IsEmpty());
            ASSERT_EQ(WriteOutcome::Done, m_b.doc.m_writes.WriteInterruption(ReadOrder(order.orno), 1));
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
            ASSERT_EQ(WriteOutcome::Done, m_b.doc.m_writes.WriteAssignmentLine(activity));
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
    LoadBoth(ViewMode::OrdersByEngineer);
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
    for (ViewMode mode : kAllViewModes) {
        m_a.frame->m_viewMode = mode;
        CCmdUI ui(ID_GET_LATEST_DATA);
        ui.DoUpdate(m_a.frame.get(), true);
        EXPECT_EQ(!ShowsPlannedActivities(mode), ui.IsEnabled()) << mode;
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

// A full synchronisation that finished after the last load makes the audit trail unusable.
class LatestDataFullSync : public LatestData
{
protected:
    void FinishSynchronisationNow()
    {
        const std::int64_t since = AuditTime::LocalToUtcSeconds(m_a.doc.m_lastLoadTime);
        m_database->Execute("INSERT INTO tsfullsyncs (tablename, starttime, finishtime) VALUES ('tssoc200', '"
                            + AuditTime::FormatUtc(since - 60).Str() + "', '" + AuditTime::FormatUtc(*m_now + 30).Str()
                            + "')");
    }
    // A peer's change that the board has not read yet.
    CString ChangeAChartOrder()
    {
        const CServiceOrder order = FirstOrder(m_a.doc.m_chartOrders, [](const CServiceOrder &) { return true; });
        EXPECT_FALSE(order.orno.IsEmpty());
        Step();
        CServiceOrder stored = ReadOrder(order.orno);
        stored.emno.Empty();
        Write(stored);
        return order.orno;
    }
    bool OnChart(const CString &number)
    {
        CServiceOrder probe;
        probe.orno = number;
        return m_a.doc.m_chartOrders.FindOrder(probe) != 0;
    }
};

TEST_P(LatestDataFullSync, YesReloadsEverything)
{
    LoadBoth(ViewMode::OrdersByEngineer);
    const CString number = ChangeAChartOrder();
    FinishSynchronisationNow();
    m_boxes->PlanAnswer(IDYES);
    Refresh(m_a);
    ASSERT_EQ(1, m_boxes->Count());
    EXPECT_EQ("Changed data is not applicable due to last full synchronization. Do you want to reload all data?",
              Text(m_boxes->Last().request.text));
    EXPECT_EQ(unsigned(MB_ICONQUESTION), m_boxes->Last().request.Icon());
    EXPECT_EQ(unsigned(MB_YESNO), m_boxes->Last().request.Buttons());
    EXPECT_FALSE(OnChart(number));
    EXPECT_EQ(0, m_a.doc.m_getLatest);
    ExpectFreshLoad(m_a, "after the reload");
}

TEST_P(LatestDataFullSync, NoLeavesTheBoardAndMovesTheLastLoadOn)
{
    LoadBoth(ViewMode::OrdersByEngineer);
    const CString number = ChangeAChartOrder();
    FinishSynchronisationNow();
    m_boxes->PlanAnswer(IDNO);
    Refresh(m_a);
    EXPECT_EQ(1, m_boxes->Count());
    EXPECT_TRUE(OnChart(number));
    EXPECT_EQ(Now(), m_a.doc.m_lastLoadTime);
}

TEST_P(LatestDataFullSync, TheTimerAsksNothingAndSaysWhy)
{
    LoadBoth(ViewMode::OrdersByEngineer);
    const CString number = ChangeAChartOrder();
    FinishSynchronisationNow();
    Refresh(m_a, true);
    EXPECT_EQ(0, m_boxes->Count());
    EXPECT_EQ(FullSyncSkipped, Text(m_a.Pane(CMainFrame::PaneMessage)));
    EXPECT_TRUE(OnChart(number));
    EXPECT_EQ(Now(), m_a.doc.m_lastLoadTime);
    // The same while the refresh timer runs, from F8.
    m_a.frame->GetStatusBar().SetPaneText(CMainFrame::PaneMessage, " ");
    m_a.frame->m_refreshTimerRunning = 1;
    FinishSynchronisationNow();
    Refresh(m_a);
    EXPECT_EQ(0, m_boxes->Count());
    EXPECT_EQ(FullSyncSkipped, Text(m_a.Pane(CMainFrame::PaneMessage)));
}

// The planner's question and the automatic run's note are the language's texts, as its
// language library gives them.
TEST_P(LatestDataFullSync, TheQuestionAndTheNoteAreTheLanguages)
{
    LoadBoth(ViewMode::OrdersByEngineer);
    const LanguageCase<> place = {
        "the planner's question, then the automatic run's note",
        {{IDS_FULL_SYNC_QUESTION, "Alles neu laden?"}, {IDS_FULL_SYNC_NOTE, "Nach der Synchronisation nicht anwendbar."}},
        [this](ShownTexts &shown) {
            FinishSynchronisationNow();
            m_boxes->PlanAnswer(IDNO);
            Refresh(m_a);
            FinishSynchronisationNow();
            Refresh(m_a, true);
            ASSERT_EQ(1, m_boxes->Count());
            shown = {Text(m_boxes->Last().request.text), Text(m_a.Pane(CMainFrame::PaneMessage))};
        },
        {"Alles neu laden?", "Nach der Synchronisation nicht anwendbar."}};
    ExpectTheLanguagesTexts(place);
}

// A synchronisation that started and has no finish is still running.
TEST_P(LatestDataFullSync, ARunningSynchronisationAsksToo)
{
    LoadBoth(ViewMode::ActivitiesByEngineer);
    m_database->Execute("INSERT INTO tsfullsyncs (tablename, starttime) VALUES ('tssoc210', '"
                        + AuditTime::FormatUtc(*m_now - 60).Str() + "')");
    m_boxes->PlanAnswer(IDNO);
    Refresh(m_a);
    EXPECT_EQ(1, m_boxes->Count());
    EXPECT_EQ(Now(), m_a.doc.m_lastLoadTime);
}

INSTANTIATE_TEST_SUITE_P(Engines, LatestDataFullSync, testing::ValuesIn(TestEngines()), TestEngineName());

// A refresh window that cannot be used ends the run before anything is read: the changes
// since the last load come with the next run.
TEST_P(LatestData, ARejectedRefreshWindowKeepsTheLastLoad)
{
    LoadBoth(ViewMode::OrdersByEngineer);
    const CServiceOrder order = FirstOrder(m_a.doc.m_chartOrders, [](const CServiceOrder &) { return true; });
    ASSERT_FALSE(order.orno.IsEmpty());
    Step();
    CServiceOrder stored = ReadOrder(order.orno);
    stored.emno.Empty();
    Write(stored);
    const COleDateTime since = m_a.doc.m_lastLoadTime;
    // From and To both after the horizon, To before From.
    CAvailabilityBar &bar = m_a.frame->GetAvailabilityBar();
    const COleDateTime end = m_a.doc.m_settings.pbet;
    bar.GetFromPicker().SetTime(end + COleDateTimeSpan(10, 0, 0, 0));
    bar.GetToPicker().SetTime(end + COleDateTimeSpan(5, 0, 0, 0));
    Refresh(m_a);
    EXPECT_EQ(since, m_a.doc.m_lastLoadTime);
    EXPECT_EQ(0, m_a.doc.m_getLatest);
    bar.GetFromPicker().SetTime(m_a.doc.m_settings.pbst);
    bar.GetToPicker().SetTime(end);
    Refresh(m_a);
    EXPECT_EQ(Now(), m_a.doc.m_lastLoadTime);
    ExpectFreshLoad(m_a, "after the window was mended");
}

// The peer writes in the very second of the board's last load: the next run still lists it.
TEST_P(LatestData, AChangeInTheLastLoadsSecondArrives)
{
    LoadBoth(ViewMode::OrdersByEngineer);
    Refresh(m_a);
    ASSERT_EQ(Now(), m_a.doc.m_lastLoadTime);
    const CServiceOrder order = FirstOrder(m_a.doc.m_chartOrders, [](const CServiceOrder &) { return true; });
    ASSERT_FALSE(order.orno.IsEmpty());
    CServiceOrder stored = ReadOrder(order.orno);
    stored.emno.Empty();
    Write(stored);
    Refresh(m_a);
    EXPECT_EQ(" ", Text(m_a.Pane(CMainFrame::PaneMessage)));
    ExpectFreshLoad(m_a, "after the run");
}

// An interrupted order with an engineer: a queue row; the engineer's row shows no bar,
// as its loader leaves interrupted orders out.
TEST_P(LatestData, AnInterruptedOrderReturnsAsAFreshLoadShowsIt)
{
    LoadBoth(ViewMode::OrdersByEngineer);
    const CServiceOrder order = FirstOrder(m_a.doc.m_chartOrders, [](const CServiceOrder &) { return true; });
    ASSERT_FALSE(order.orno.IsEmpty());
    Step();
    ASSERT_EQ(WriteOutcome::Done, m_b.doc.m_writes.WriteInterruption(ReadOrder(order.orno), 1));
    Refresh(m_a);
    CServiceOrder probe;
    probe.orno = order.orno;
    EXPECT_TRUE(m_a.doc.m_queueOrders.FindOrder(probe));
    ExpectFreshLoad(m_a, "after the interruption");
}

// The centre selection read code by code: "A1" is not part of "BA1", and no selection
// takes every centre.
TEST_P(LatestData, CentresAreComparedWhole)
{
    LoadBoth(ViewMode::OrdersByEngineer);
    const CServiceOrder queued = FirstOrder(m_a.doc.m_queueOrders, [](const CServiceOrder &) { return true; });
    ASSERT_FALSE(queued.orno.IsEmpty());
    CString centre = queued.cwoc;
    centre.Trim();
    ASSERT_FALSE(centre.IsEmpty());
    for (const char *selection : {"code", "empty"}) {
        SCOPED_TRACE(selection);
        m_a.doc.m_settings.scse = std::string(selection) == "code" ? "^" + centre : CString();
        Load(m_a, ViewMode::OrdersByEngineer);
        Step();
        // Moved to a centre whose code ends in the selected one, then back.
        CServiceOrder stored = ReadOrder(queued.orno);
        stored.cwoc = "B" + centre;
        Write(stored);
        Refresh(m_a);
        ExpectFreshLoad(m_a, "centre B" + centre.Str());
        CServiceOrder probe;
        probe.orno = queued.orno;
        EXPECT_EQ(std::string(selection) == "empty", m_a.doc.m_queueOrders.FindOrder(probe) != 0);
        stored.cwoc = queued.cwoc;
        Write(stored);
        Refresh(m_a);
        ExpectFreshLoad(m_a, "centre back");
    }
}

// A deleted assignment line takes the activity back to the queue.
TEST_P(LatestData, ADeletedLineSendsTheActivityBackToTheQueue)
{
    LoadBoth(ViewMode::ActivitiesByEngineer);
    // An activity with one line on the chart, of a shown order that is not interrupted.
    CServiceActivity target;
    for (POSITION pos = m_a.doc.m_chartActivities.GetHeadPosition(); pos && target.orno.IsEmpty();) {
        const CServiceActivity &activity = m_a.doc.m_chartActivities.GetNext(pos);
        CServiceActivityList lines;
        CServiceActivity probe = activity;
        m_a.doc.m_chartActivities.CollectOrderActivities(probe, lines);
        int count = 0;
        for (POSITION line = lines.GetHeadPosition(); line;)
            count += lines.GetNext(line).acln == activity.acln ? 1 : 0;
        if (count == 1 && activity.activityPstm.IsValid())
            target = activity;
    }
    ASSERT_FALSE(target.orno.IsEmpty());
    Step();
    ASSERT_EQ(WriteOutcome::Done, m_b.doc.m_writes.DeleteEngineerLines(target.orno, target.acln, target.emno));
    Refresh(m_a);
    CServiceActivity probe = target;
    probe.asln = 0;
    EXPECT_TRUE(m_a.doc.m_queueActivities.FindActivity(probe));
    ExpectFreshLoad(m_a, "after the line was deleted");
}

// Activities by Order queues only the view's order: another order's changed activity
// without line stays off the queue.
TEST_P(LatestData, ActivitiesByOrderQueuesOnlyItsOrder)
{
    LoadBoth(ViewMode::ActivitiesByEngineer);
    ASSERT_GE(m_a.doc.m_queueActivities.GetCount(), 2);
    const CServiceActivity own = m_a.doc.m_queueActivities.GetHead();
    CServiceActivity other;
    for (POSITION pos = m_a.doc.m_queueActivities.GetHeadPosition(); pos && other.orno.IsEmpty();) {
        const CServiceActivity &activity = m_a.doc.m_queueActivities.GetNext(pos);
        if (activity.orno != own.orno)
            other = activity;
    }
    ASSERT_FALSE(other.orno.IsEmpty());
    // The view of the first order: its activities alone in the queue.
    m_a.frame->m_activitiesByOrderOrder.orno = own.orno;
    m_a.frame->m_viewMode = ViewMode::ActivitiesByOrder;
    m_a.Queue().GetListCtrl().DeleteAllItems();
    m_a.doc.m_queueActivities.RemoveAll();
    Step();
    for (const CServiceActivity &activity : {own, other}) {
        CServiceActivity stored = activity;
        ASSERT_EQ(1, m_b.doc.m_dataAccess.LoadActivity(&stored));
        ASSERT_EQ(WriteOutcome::Done, m_b.doc.m_writes.WriteActivity(stored));
    }
    Refresh(m_a);
    CServiceActivity probe = own;
    EXPECT_TRUE(m_a.doc.m_queueActivities.FindActivity(probe));
    probe = other;
    EXPECT_FALSE(m_a.doc.m_queueActivities.FindActivity(probe));
    for (int row = 0; row < m_a.Queue().GetItemCount(); ++row)
        EXPECT_EQ(Trim(own.orno), Trim(m_a.Queue().GetListCtrl().GetItemText(row, 2)));
}

// Orders by Configuration shows orders of every engineer: a planned order of an engineer
// who has no row anywhere still comes back.
TEST_P(LatestData, OrdersByConfigurationTakesAssignedOrders)
{
    LoadBoth(ViewMode::OrdersByConfiguration);
    const CServiceOrder order = FirstOrder(m_a.doc.m_chartOrders, [&](const CServiceOrder &candidate) {
        return !CString(candidate.emno).Trim().IsEmpty();
    });
    ASSERT_FALSE(order.orno.IsEmpty());
    Step();
    CServiceOrder stored = ReadOrder(order.orno);
    stored.pstm = stored.pstm + COleDateTimeSpan(0, 1, 0, 0);
    stored.pftm = stored.pftm + COleDateTimeSpan(0, 1, 0, 0);
    Write(stored);
    Refresh(m_a);
    CServiceOrder probe;
    probe.orno = order.orno;
    ASSERT_TRUE(m_a.doc.m_chartOrders.FindOrder(probe));
    EXPECT_EQ(stored.pstm, probe.pstm);
    ExpectFreshLoad(m_a, "after the move");
}

// Activities by Object: a changed activity of the shown configuration moves with the peer.
TEST_P(LatestData, ActivitiesByObjectFollowsItsConfiguration)
{
    LoadBoth(ViewMode::ActivitiesByEngineer);
    const CServiceActivity activity = m_a.doc.m_chartActivities.GetHead();
    for (Board *board : {&m_a, &m_b})
        board->doc.m_settings.cfse = activity.ccfg;
    LoadBoth(ViewMode::ActivitiesByObject);
    ASSERT_FALSE(m_a.doc.m_chartActivities.IsEmpty());
    const CServiceActivity shown = m_a.doc.m_chartActivities.GetHead();
    Step();
    CServiceActivity stored = shown;
    ASSERT_EQ(1, m_b.doc.m_dataAccess.LoadActivity(&stored));
    stored.activityPstm = stored.activityPstm + COleDateTimeSpan(0, 3, 0, 0);
    stored.activityPftm = stored.activityPftm + COleDateTimeSpan(0, 3, 0, 0);
    ASSERT_EQ(WriteOutcome::Done, m_b.doc.m_writes.WriteActivity(stored));
    Refresh(m_a);
    EXPECT_EQ(" ", Text(m_a.Pane(CMainFrame::PaneMessage)));
    CServiceActivity probe = shown;
    ASSERT_TRUE(m_a.doc.m_chartActivities.FindActivity(probe));
    EXPECT_EQ(stored.activityPstm, probe.activityPstm);
    ExpectFreshLoad(m_a, "after the move");
}

// An engineer code with a quote reaches the readers' IN text doubled: the run reads.
TEST_P(LatestData, AQuoteInAnEngineerCodeIsRead)
{
    LoadBoth(ViewMode::OrdersByEngineer);
    CServiceEmployee quoted;
    quoted.emno = "O'N";
    m_a.doc.m_engineers.AddEmployee(quoted);
    const CServiceOrder order = FirstOrder(m_a.doc.m_chartOrders, [](const CServiceOrder &) { return true; });
    ASSERT_FALSE(order.orno.IsEmpty());
    Step();
    CServiceOrder stored = ReadOrder(order.orno);
    stored.emno.Empty();
    Write(stored);
    Refresh(m_a);
    EXPECT_EQ(" ", Text(m_a.Pane(CMainFrame::PaneMessage)));
    CServiceOrder probe;
    probe.orno = order.orno;
    EXPECT_TRUE(m_a.doc.m_queueOrders.FindOrder(probe));
}

// Neighbouring changed rows both go, and each item comes back once.
TEST_P(LatestData, NeighbouringChangedRowsAllGo)
{
    LoadBoth(ViewMode::OrdersByEngineer);
    CListCtrl &list = m_a.Queue().GetListCtrl();
    ASSERT_GE(list.GetItemCount(), 3);
    const CString first = list.GetItemText(0, 2);
    const CString second = list.GetItemText(1, 2);
    Step();
    for (const CString &number : {first, second}) {
        CServiceOrder stored = ReadOrder(number);
        stored.pstm.SetStatus(COleDateTime::null);
        Write(stored);
    }
    const int rows = list.GetItemCount();
    Refresh(m_a);
    EXPECT_EQ(rows, list.GetItemCount());
    int seen = 0;
    for (int row = 0; row < list.GetItemCount(); ++row)
        seen += list.GetItemText(row, 2) == first || list.GetItemText(row, 2) == second ? 1 : 0;
    EXPECT_EQ(2, seen);
    ExpectFreshLoad(m_a, "after the two changes");
}

// Several queue activities changed at once come back each with the colour of its new
// status, as a fresh load colours them.
TEST_P(LatestData, ChangedQueueRowsTakeTheirNewColours)
{
    LoadBoth(ViewMode::ActivitiesByEngineer);
    CListCtrl &list = m_a.Queue().GetListCtrl();
    ASSERT_GE(list.GetItemCount(), 3);
    Step();
    const std::vector<std::vector<CString>> keys = ToggleFirstQueueActivities(3);
    ASSERT_FALSE(HasFailure());
    Refresh(m_a);
    for (const std::vector<CString> &key : keys)
        EXPECT_GE(list.FindItemByKey(key), 0) << key[0].Str() << "/" << key[1].Str();
    ExpectFreshLoad(m_a, "after the three changes");
}

// The changed queue activities' descriptions are read in one statement for all of them,
// not one statement each, and the rows still come back as a fresh load shows them.
TEST_P(LatestData, ChangedQueueActivitiesAreReadTogether)
{
    LoadBoth(ViewMode::ActivitiesByEngineer);
    CListCtrl &list = m_a.Queue().GetListCtrl();
    ASSERT_GE(list.GetItemCount(), 8);
    Step();
    ToggleFirstQueueActivities(8);
    ASSERT_FALSE(HasFailure());
    std::vector<std::string> singleReads;
    CAdoConnection::SetStatementObserver([&singleReads](const std::string &sql) {
        if (sql.find("tssoc210.acln = ") != std::string::npos && sql.find("tssoc200.orno = ") != std::string::npos)
            singleReads.push_back(sql);
    });
    Refresh(m_a);
    CAdoConnection::SetStatementObserver({});
    EXPECT_TRUE(singleReads.empty()) << singleReads.size() << " activities read one by one, the first: "
                                     << singleReads.front();
    EXPECT_EQ(m_a.doc.m_changedActivities.GetCount(), 8);
    ExpectFreshLoad(m_a, "after the eight changes");
}

// Random peer edits with a refresh after each, every round against a fresh load. The seed
// is fixed; PLANDORA_LATEST_ROUNDS sets the number of rounds per view mode (100 by default,
// 500 for a long run by hand).
class LatestDataRandom : public LatestData
{
protected:
    int Rounds() const
    {
        const char *text = std::getenv("PLANDORA_LATEST_ROUNDS");
        const int rounds = text ? std::atoi(text) : 0;
        return rounds > 0 ? rounds : 100;
    }
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    CString PickEngineer()
    {
        std::vector<CString> codes;
        for (POSITION pos = m_b.doc.m_engineers.GetHeadPosition(); pos;)
            codes.push_back(m_b.doc.m_engineers.GetNext(pos).emno);
        codes.push_back("NOROW"); // an engineer without a row on the board
        return codes[static_cast<std::size_t>(Pick(static_cast<int>(codes.size())))];
    }
    COleDateTime PickStart()
    {
        const CUserSettings &settings = m_a.doc.m_settings;
        // Mostly inside the horizon, now and then a day outside either end.
        const double span = settings.pbet.GetOleDate() - settings.pbst.GetOleDate();
        const double offset = (Pick(120) - 10) / 100.0 * span;
        const COleDateTime start(settings.pbst.GetOleDate() + offset);
        return COleDateTime(start.GetYear(), start.GetMonth(), start.GetDay(), 6 + Pick(12), 0, 0);
    }

    std::string EditOrder(const std::vector<CString> &numbers, const std::vector<CString> &centres)
    {
        CServiceOrder order = ReadOrder(numbers[static_cast<std::size_t>(Pick(static_cast<int>(numbers.size())))]);
        const int kind = Pick(7);
        const std::string what = Trim(order.orno) + " kind " + std::to_string(kind);
        switch (kind) {
        case 0:
            order.pstm = PickStart();
            order.pftm = order.pstm + COleDateTimeSpan(0, 1 + Pick(8), 0, 0);
            break;
        case 1:
            order.emno = PickEngineer();
            if (!order.pstm.IsValid()) {
                order.pstm = PickStart();
                order.pftm = order.pstm + COleDateTimeSpan(0, 2, 0, 0);
            }
            break;
        case 2: order.emno.Empty(); break;
        case 3: EXPECT_EQ(WriteOutcome::Done, m_b.doc.m_writes.WriteInterruption(order, order.ityn ? 0 : 1)); return what;
        case 4: {
            const int statuses[] = {5, 10, 15, 20, 23, 25, 35, 40};
            order.osta = statuses[Pick(8)];
            break;
        }
        case 5: order.pstm.SetStatus(COleDateTime::null); break;
        default: order.cwoc = centres[static_cast<std::size_t>(Pick(static_cast<int>(centres.size())))]; break;
        }
        Write(order);
        return what;
    }

    std::string EditActivity(const std::vector<CServiceActivity> &activities)
    {
        CServiceActivity activity = activities[static_cast<std::size_t>(Pick(static_cast<int>(activities.size())))];
        EXPECT_EQ(1, m_b.doc.m_dataAccess.LoadActivity(&activity));
        const int kind = Pick(4);
        const std::string what = Trim(activity.orno) + "/" + std::to_string(activity.acln) + " kind " + std::to_string(kind);
        switch (kind) {
        case 0:
            activity.activityPstm = PickStart();
            activity.activityPftm = activity.activityPstm + COleDateTimeSpan(0, 1 + Pick(4), 0, 0);
            EXPECT_EQ(WriteOutcome::Done, m_b.doc.m_writes.WriteActivity(activity));
            break;
        case 1:
            // A line number of this activity alone (lines are numbered per order).
            activity.asln = 1000 + activity.acln * 10 + Pick(5);
            activity.emno = PickEngineer();
            activity.pstm = PickStart();
            activity.pftm = activity.pstm + COleDateTimeSpan(0, 2, 0, 0);
            EXPECT_EQ(WriteOutcome::Done, m_b.doc.m_writes.WriteAssignmentLine(activity));
            break;
        case 2: {
            // One engineer's lines of a planned activity go.
            CServiceActivityList lines;
            CServiceEmployee engineer;
            engineer.emno = PickEngineer();
            m_b.doc.m_dataAccess.LoadAssignedServiceActivities(engineer, m_b.doc.m_settings, &lines, m_b.doc.m_settings.pbst,
                                                              m_b.doc.m_settings.pbet);
            if (lines.IsEmpty())
                return what + " (no line)";
            const CServiceActivity &line = lines.GetHead();
            EXPECT_EQ(WriteOutcome::Done, m_b.doc.m_writes.DeleteEngineerLines(line.orno, line.acln, engineer.emno));
            return Trim(line.orno) + "/" + std::to_string(line.acln) + " line of " + engineer.emno.Str() + " deleted";
        }
        default: {
            const int statuses[] = {5, 10, 15, 20, 23, 25, 35, 40};
            activity.asta = statuses[Pick(8)];
            EXPECT_EQ(WriteOutcome::Done, m_b.doc.m_writes.WriteActivity(activity));
            break;
        }
        }
        return what;
    }

    std::mt19937 m_random{20261212};
};

TEST_P(LatestDataRandom, OrdersByEngineer)
{
    LoadBoth(ViewMode::OrdersByEngineer);
    std::vector<CString> numbers;
    std::vector<CString> centres{"NOCTR"};
    for (const CServiceOrder &order : AllOrders()) {
        numbers.push_back(order.orno);
        if (std::find(centres.begin(), centres.end(), order.cwoc) == centres.end())
            centres.push_back(order.cwoc);
    }
    ASSERT_FALSE(numbers.empty());
    // A selection of all centres but the invented one, so a move out of it shows.
    m_a.doc.m_settings.scse.Empty();
    for (std::size_t centre = 1; centre < centres.size(); ++centre)
        m_a.doc.m_settings.scse += "^" + CString(centres[centre]).Trim();
    Load(m_a, ViewMode::OrdersByEngineer);
    const int rounds = Rounds();
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        Step();
        const std::string what = EditOrder(numbers, centres);
        Refresh(m_a);
        ExpectFreshLoad(m_a, "round " + std::to_string(round) + ": " + what);
    }
}

TEST_P(LatestDataRandom, ActivitiesByEngineer)
{
    LoadBoth(ViewMode::ActivitiesByEngineer);
    CUserSettings open = m_b.doc.m_settings;
    open.scse.Empty();
    open.sase.Empty();
    CServiceActivityList list;
    m_b.doc.m_dataAccess.LaodServiceActivities(10, open, &list, COleDateTime(0.0), COleDateTime(0.0));
    std::vector<CServiceActivity> activities;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        activities.push_back(list.GetNext(pos));
    ASSERT_FALSE(activities.empty());
    const int rounds = Rounds();
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        Step();
        const std::string what = EditActivity(activities);
        Refresh(m_a);
        ExpectFreshLoad(m_a, "round " + std::to_string(round) + ": " + what);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, LatestDataRandom, testing::ValuesIn(TestEngines()), TestEngineName());

// The walk itself: adjacent listed rows, a last listed row, an activity line that is no
// number (line 0).
TEST(LatestDataQueueWalk, RemovesEveryListedRow)
{
    CListCtrlView queue;
    queue.SetupActivityColumns();
    CListCtrl &list = queue.GetListCtrl();
    const char *rows[][2] = {{"SO1", "1"}, {"SO2", "1"}, {"SO2", "2"}, {"SO3", "x"}, {"SO4", "1"}, {"SO5", "1"}};
    for (const auto &row : rows) {
        const int index = list.InsertItem(list.GetItemCount(), CString());
        list.SetItemText(index, 2, row[0]);
        list.SetItemText(index, 3, row[1]);
    }
    CChangeKeyList keys;
    auto add = [&keys](const char *orno, int acln, int asln) {
        CChangeKey key;
        key.orno = orno;
        key.acln = acln;
        key.asln = asln;
        key.action = "U";
        keys.AddKey(key);
    };
    add("SO2", 1, 0);
    add("SO2", 2, 7); // an assignment line's entry names its activity
    add("SO3", 0, 0); // the line that is no number
    add("SO5", 1, 0);
    std::vector<std::string> removed;
    CQueueViewList queueList([&queue] { return &queue; }, [] { return false; });
    const int count = CLatestDataRun::RemoveListedRows(queueList, keys, true, [&](const CString &orno, int acln) {
        removed.push_back(orno.Str() + "/" + std::to_string(acln));
    });
    EXPECT_EQ(4, count);
    EXPECT_EQ((std::vector<std::string>{"SO2/1", "SO2/2", "SO3/0", "SO5/1"}), removed);
    ASSERT_EQ(2, list.GetItemCount());
    EXPECT_EQ("SO1", Text(list.GetItemText(0, 2)));
    EXPECT_EQ("SO4", Text(list.GetItemText(1, 2)));
}

INSTANTIATE_TEST_SUITE_P(Engines, LatestData, testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
