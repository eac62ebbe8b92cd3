// Every change path that puts an item on another engineer's row, on the demo company with
// the ERP stand-in: afterwards each bar carries the keys and texts a fresh load of the
// same view gives it (the labels name the engineer, so they move with the item), and a
// second move of the same bar tells the ERP the new engineer as the one it comes from.
#include "ErpCommandsFixture.h"
#include "FreshLoadOracle.h"

#include "db/planning/AuditTime.h"
#include "chart/ChartDateText.h"
#include "model/ViewMode.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/gantt/GanttControl.h"
#include "platform/ui/CListCtrl.h"
#include "res/Resource.h"
#include "services/UiDispatcher.h"
#include "services/jobs/CZEFThread.h"
#include "tests/erp/ErpTap.h"

#include <QTest>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

class MovedBarTexts : public ErpCommandsFixture
{
protected:
    void SetUp() override
    {
        ErpCommandsFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_boxes->SetDefaultAnswer(IDYES);
        // Order labels that name the engineer: a bar's texts then depend on its row.
        m_doc.m_settings.obdc = "4";
        // The board's ERP calls go through a tap on the running stand-in, which records them;
        // the fixture's own session keeps the stand-in running.
        ASSERT_EQ(m_session.Connect("Vorn.Application"), 0);
        m_tap = ErpTap::Register("Test.MovedBarTap");
        m_doc.m_erpSession.Disconnect();
        ASSERT_EQ(m_doc.m_erpSession.Connect("Test.MovedBarTap"), 0);
        m_doc.m_erpSession.SetCompany(100);

        ASSERT_TRUE(m_fresh.Open(m_database->ConnectionString(), m_database->Dsn(), m_doc.m_settings));
    }
    void TearDown() override
    {
        m_fresh.Close();
        ErpCommandsFixture::TearDown();
        m_session.Disconnect();
    }

    void ExpectFreshLoad(const std::string &what, const std::vector<BoardPicture::Line> *lists = nullptr)
    {
        m_fresh.ExpectSameAsFreshLoad(*m_frame, m_doc, what, lists);
    }

    int RowOf(const CString &engineer)
    {
        for (int row = 0; row < Gantt().GetRowCount(); ++row) {
            if (Trimmed(Gantt().GetRowUser1(row)) == Trimmed(engineer))
                return row;
        }
        return -1;
    }
    int BarOf(const CString &order, int row = -1)
    {
        return FindBar([&](int bar) {
            return Trimmed(Gantt().GetBlockUser1(bar)) == Trimmed(order) && (row < 0 || Gantt().GetBlockRow(bar) == row);
        });
    }
    // The bar's order, and a row of another engineer for it (that engineer answered).
    int OtherEngineerRow(int bar, CString &order, CString &engineer)
    {
        order = Gantt().GetBlockUser1(bar);
        const int row = OtherRow({Gantt().GetBlockRow(bar)});
        engineer = Gantt().GetRowUser1(row);
        return row;
    }
    // An engineer row other than the given ones.
    int OtherRow(std::initializer_list<int> not_)
    {
        for (int row = 0; row < Gantt().GetRowCount(); ++row) {
            if (std::find(not_.begin(), not_.end(), row) == not_.end() && !Trimmed(Gantt().GetRowUser1(row)).empty())
                return row;
        }
        return -1;
    }

    // A planned order bar that the ERP moves: status Planned, not blocked, not interrupted,
    // one bar only.
    int PlannedOrderBar()
    {
        return FindBar([&](int bar) {
            CServiceOrder order;
            order.orno = Gantt().GetBlockUser1(bar);
            return m_doc.m_chartOrders.FindOrder(order) && order.osta == 10 && !order.blyn && !order.ityn
                && Gantt().FindBarByOrder(order) == 1;
        });
    }
    // A planned activity bar (its line's engineer on the row).
    int PlannedActivityBar()
    {
        return FindBar([&](int bar) {
            CServiceActivity activity;
            Gantt().GetActivityFromBar(bar, activity);
            return activity.asta == 10 && !activity.blyn && activity.asln != 0 && !activity.emno.IsEmpty();
        });
    }
    // A free order of the queue without engineer.
    int FreeQueueRow()
    {
        CListCtrl &list = Queue().GetListCtrl();
        return FindRow([&](int row) {
            CServiceOrder order;
            order.orno = list.GetItemText(row, 2);
            return m_doc.m_queueOrders.FindOrder(order) && order.emno.IsEmpty() && !order.blyn && !order.ityn
                && order.osta <= 10;
        });
    }

    // Paste of the clipboard's item onto a row at ten tomorrow.
    void PasteOnto(int row)
    {
        const COleDateTime day = COleDateTime::GetCurrentTime() + COleDateTimeSpan(1, 0, 0, 0);
        SelectBar(-1);
        Chart().m_selectedRow = row;
        Chart().m_selectedTime = COleDateTime(day.GetYear(), day.GetMonth(), day.GetDay(), 10, 0, 0);
        ASSERT_TRUE(m_frame->IsPasteAvailable());
        m_frame->OnPaste();
    }

    // The last call of an ERP function that the board made (after the library's name).
    std::string LastCall(const std::string &function)
    {
        const std::vector<std::string> calls = m_tap->Calls();
        for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
            if (call->find("." + function + "(") != std::string::npos)
                return *call;
        }
        return "none";
    }

    std::shared_ptr<ErpTap> m_tap;
    FreshLoadOracle m_fresh;
    // Where the assistant's worker hands its proposal back to this thread.
    UiDispatcher m_dispatcher;
};

// One change path: prepares and runs the change in its view mode, and answers the item's
// order number and the engineer it now has.
struct ChangePath
{
    const char *name;
    ViewMode mode;
    std::function<void(CString &order, CString &engineer)> change;
    // The change leaves the document's lists as they were (the assistant's new engineer
    // for a bar).
    bool listsKept = false;
};

} // namespace

TEST_P(MovedBarTexts, EveryPathLeavesTheBarsAsAFreshLoadAndTheSecondMoveStartsFromTheNewEngineer)
{
    const std::vector<ChangePath> paths = {
        {"move of an order", ViewMode::OrdersByEngineer,
         [this](CString &order, CString &engineer) {
             auto &m = *this;
             const int bar = m.PlannedOrderBar();
             ASSERT_GE(bar, 0);
             const int row = m.OtherEngineerRow(bar, order, engineer);
             m.MoveBarBySignals(bar, row);
             ASSERT_TRUE(m.Chart().m_moveSaved);
         }},
        {"move of an activity", ViewMode::ActivitiesByEngineer,
         [this](CString &order, CString &engineer) {
             auto &m = *this;
             const int bar = m.PlannedActivityBar();
             ASSERT_GE(bar, 0);
             const int row = m.OtherEngineerRow(bar, order, engineer);
             m.MoveBarBySignals(bar, row);
             ASSERT_TRUE(m.Chart().m_moveSaved);
         }},
        {"paste between rows", ViewMode::OrdersByEngineer,
         [this](CString &order, CString &engineer) {
             auto &m = *this;
             const int bar = m.PlannedOrderBar();
             ASSERT_GE(bar, 0);
             const int row = m.OtherEngineerRow(bar, order, engineer);
             m.SelectBar(bar);
             m.m_frame->OnCut();
             m.PasteOnto(row);
         }},
        {"paste from the queue", ViewMode::OrdersByEngineer,
         [this](CString &order, CString &engineer) {
             auto &m = *this;
             const int queueRow = m.FreeQueueRow();
             ASSERT_GE(queueRow, 0);
             order = m.Queue().GetListCtrl().GetItemText(queueRow, 2);
             const int row = m.OtherRow({});
             engineer = m.Gantt().GetRowUser1(row);
             m.SelectRow(queueRow);
             m.m_frame->OnCut();
             m.PasteOnto(row);
         }},
        {"drop from the queue", ViewMode::OrdersByEngineer,
         [this](CString &order, CString &engineer) {
             auto &m = *this;
             const int queueRow = m.FreeQueueRow();
             ASSERT_GE(queueRow, 0);
             order = m.Queue().GetListCtrl().GetItemText(queueRow, 2);
             m.m_frame->GetWidget()->resize(1600, 1000);
             m.m_frame->ShowWindow(SW_SHOW);
             const QRect area = m.Gantt().GetControl()->chartArea();
             const int x = area.left() + area.width() / 2;
             int y = area.top() + 1;
             while (y < area.bottom() && m.Gantt().GetRowAtPoint(x, y) < 0)
                 ++y;
             const int row = m.Gantt().GetRowAtPoint(x, y);
             ASSERT_GE(row, 0);
             engineer = m.Gantt().GetRowUser1(row);
             m.Chart().DropFromQueue(order, "", x, y);
         }},
        {"activation: the engineer follows the ERP", ViewMode::OrdersByEngineer,
         [this](CString &order, CString &engineer) {
             auto &m = *this;
             const int bar = m.PlannedOrderBar();
             ASSERT_GE(bar, 0);
             m.OtherEngineerRow(bar, order, engineer);
             m.Script("show.order.details", "edit", "emno=" + Trimmed(engineer));
             m.SelectBar(bar);
             m.Chart().OnBarActivated(bar);
         }},
        {"assistant apply", ViewMode::OrdersByEngineer,
         [this](CString &order, CString &engineer) {
             auto &m = *this;
             const int bar = m.PlannedOrderBar();
             ASSERT_GE(bar, 0);
             m.OtherEngineerRow(bar, order, engineer);
             // The assistant proposes the other engineer tomorrow from ten to twelve.
             const COleDateTime day = COleDateTime::GetCurrentTime() + COleDateTimeSpan(1, 0, 0, 0);
             const COleDateTime start(day.GetYear(), day.GetMonth(), day.GetDay(), 10, 0, 0);
             const CString proposed = engineer;
             CZEFThread::Assistant assistant;
             assistant.schedule = [proposed, start](const CAssistantContext &, CString &, int &, CString &to,
                                                    COleDateTime &from, COleDateTime &until, int,
                                                    const COleDateTime &) {
                 to = proposed;
                 from = start;
                 until = start + COleDateTimeSpan(0, 2, 0, 0);
                 return 1;
             };
             m.m_frame->SetAssistant(assistant);
             m.SelectBar(bar);
             m.Run(ID_SCHEDULE_NEW_ENGINEER);
             ASSERT_TRUE(m.m_frame->GetJobRegistry().WaitIdle(std::chrono::seconds(30)));
             // The proposal comes back through the user-interface thread's queue.
             const int newRow = m.RowOf(engineer);
             ASSERT_TRUE(QTest::qWaitFor([&] { return m.BarOf(order, newRow) >= 0; }, 30000))
                 << "the proposal was not applied";
         },
         true},
    };
    for (const ChangePath &path : paths) {
        SCOPED_TRACE(path.name);
        Mode(path.mode);
        m_tap->ClearCalls();
        const std::vector<BoardPicture::Line> listsBefore = BoardPicture::Take(*m_frame, m_doc).lists;
        CString order, engineer;
        path.change(order, engineer);
        if (HasFatalFailure())
            return;
        const int row = RowOf(engineer);
        ASSERT_GE(row, 0);
        const int bar = BarOf(order, row);
        ASSERT_GE(bar, 0) << "the item's bar is on its new engineer's row";
        ExpectFreshLoad(path.name, path.listsKept ? &listsBefore : nullptr);

        // A second move of the same bar: the ERP hears the new engineer as the source.
        const int third = OtherRow({row});
        const CString next = Gantt().GetRowUser1(third);
        MoveBarBySignals(bar, third);
        const std::string function =
            path.mode == ViewMode::ActivitiesByEngineer ? "rescheduleactivity" : "rescheduleorder";
        const std::string call = LastCall(function);
        EXPECT_NE(call.find(",\"" + Trimmed(engineer) + "\",\"" + Trimmed(next) + "\","), std::string::npos) << call;
        EXPECT_TRUE(Chart().m_moveSaved) << call;
        ExpectFreshLoad(std::string(path.name) + ", then a second move");
        EXPECT_EQ(m_frame->m_busy.Get(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, MovedBarTexts, ::testing::ValuesIn(TestEngines()), TestEngineName());
