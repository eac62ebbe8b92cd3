// Every writer of a planning record on the real frame, with the ERP stand-in in its own
// process, while the database refuses the board's write (its audit row cannot be added, so
// no other board hears of it; the ERP's own change stands): the planner is told once with
// the not-stored notice, and the chart, the queue and the document's lists show what a fresh
// load of the same view shows. A refused read-back inside a change counts towards the change's one
// notice.
#include "FrameInputFixture.h"
#include "FreshLoadOracle.h"

#include "gantt/ChartDateText.h"
#include "model/ViewMode.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/gantt/GanttControl.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CResources.h"
#include "services/UiDispatcher.h"
#include "services/jobs/CZEFThread.h"
#include "tests/support/RefusedWrites.h"

#include <QTest>

#include <algorithm>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

class RefusedWriteTable : public FrameInput
{
protected:
    void SetUp() override
    {
        FrameInput::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(m_fresh.Open(m_database->ConnectionString(), m_database->Dsn(), m_doc.m_settings));
    }
    void TearDown() override
    {
        m_fresh.Close();
        FrameInput::TearDown();
    }

    // Tomorrow at the hour.
    static COleDateTime Tomorrow(int hour)
    {
        const COleDateTime day = COleDateTime::GetCurrentTime() + COleDateTimeSpan(1, 0, 0, 0);
        return COleDateTime(day.GetYear(), day.GetMonth(), day.GetDay(), hour, 0, 0);
    }

    int RowOf(const CString &engineer)
    {
        for (int row = 0; row < Gantt().GetRowCount(); ++row) {
            if (Trimmed(Gantt().GetRowUser1(row)) == Trimmed(engineer))
                return row;
        }
        return -1;
    }
    // An engineer row on the screen other than the given ones.
    int OtherRow(std::initializer_list<int> not_)
    {
        for (int row = 0; row < Gantt().GetRowCount(); ++row) {
            if (std::find(not_.begin(), not_.end(), row) == not_.end() && !Trimmed(Gantt().GetRowUser1(row)).empty()
                && Input().RowHeaderPoint(row))
                return row;
        }
        return -1;
    }
    // The order has no row in the audit table yet: a refused audit row is then one the
    // write would have added (an existing one is only updated).
    bool NoAuditRow(const CString &orderNumber, const char *table)
    {
        return Count(std::string("SELECT COUNT(*) FROM ") + table + " WHERE orno = '" + Trimmed(orderNumber) + "'") == 0;
    }
    bool Untouched(const CString &orderNumber)
    {
        return NoAuditRow(orderNumber, "tssoc200_audit") && NoAuditRow(orderNumber, "tssoc210_audit")
            && NoAuditRow(orderNumber, "tssoc206_audit");
    }
    // An untouched order bar that the ERP moves (Planned, not blocked, not interrupted, the
    // order's only bar), on the screen when asked, with activities when asked.
    int PlannedOrderBar(bool onScreen, bool withActivities = false)
    {
        return FindBar([&](int bar) {
            CServiceOrder order;
            order.orno = Gantt().GetBlockUser1(bar);
            return (!onScreen || Input().BarPoint(bar)) && m_doc.m_chartOrders.FindOrder(order) && order.osta == 10
                && !order.blyn && !order.ityn && Gantt().FindBarByOrder(order) == 1 && Untouched(order.orno)
                && (!withActivities
                    || Count("SELECT COUNT(*) FROM tssoc210 WHERE orno = '" + Trimmed(order.orno) + "'") > 0);
        });
    }

    // Schedule New Engineer on the bar, with an assistant that proposes another engineer
    // tomorrow from ten to twelve; returns once the proposal has come back and been applied.
    void ApplyProposalFor(int bar)
    {
        const CString proposed = Gantt().GetRowUser1(OtherRow({Gantt().GetBlockRow(bar)}));
        const COleDateTime start = Tomorrow(10);
        CZEFThread::Assistant assistant;
        assistant.schedule = [proposed, start](const CAssistantContext &, CString &, int &, CString &to,
                                               COleDateTime &from, COleDateTime &until, int, const COleDateTime &) {
            to = proposed;
            from = start;
            until = start + COleDateTimeSpan(0, 2, 0, 0);
            return 1;
        };
        m_frame->SetAssistant(assistant);
        SelectBar(bar);
        const CString order = Gantt().GetBlockUser1(bar);
        Run(ID_SCHEDULE_NEW_ENGINEER);
        ASSERT_TRUE(m_frame->GetJobRegistry().WaitIdle(std::chrono::seconds(30)));
        // The proposal comes back through the user-interface thread's queue and ends with a
        // notice, or with the bar on the proposed engineer's row.
        const int row = RowOf(proposed);
        [[maybe_unused]] const bool back = QTest::qWaitFor(
            [&] {
                return NoticesShown() > 0 || FindBar([&](int b) {
                                                 return Gantt().GetBlockUser1(b) == order && Gantt().GetBlockRow(b) == row;
                                             }) >= 0;
            },
            10000);
    }
    // An order bar on the screen, Free or Planned, whose order has no audit row yet.
    int OrderBarOnScreen()
    {
        return FindBar([&](int bar) {
            CServiceOrder order;
            order.orno = Gantt().GetBlockUser1(bar);
            return Input().BarPoint(bar) && m_doc.m_chartOrders.FindOrder(order) && order.osta <= 10 && !order.ityn
                && NoAuditRow(order.orno, "tssoc200_audit");
        });
    }
    // An untouched activity bar of an assignment line (its engineer on the row): on the
    // screen when asked, and planned (the ERP moves it) when asked.
    int ActivityBar(bool onScreen, bool planned)
    {
        return FindBar([&](int bar) {
            CServiceActivity activity;
            Gantt().GetActivityFromBar(bar, activity);
            return (!onScreen || Input().BarPoint(bar)) && (!planned || activity.asta == 10) && !activity.blyn
                && activity.asln != 0 && !activity.emno.IsEmpty() && Untouched(activity.orno);
        });
    }
    // A free order of the queue without engineer, untouched; interrupted when asked.
    int FreeQueueRow(bool interrupted = false)
    {
        CListCtrl &list = Queue().GetListCtrl();
        return FindRow([&](int row) {
            CServiceOrder order;
            order.orno = list.GetItemText(row, 2);
            return m_doc.m_queueOrders.FindOrder(order) && order.emno.IsEmpty() && !order.blyn
                && (order.ityn != 0) == interrupted && order.osta <= 10 && Untouched(order.orno);
        });
    }

    // The planner's drag of a bar with the mouse onto a row, a little later in time; the
    // move's question is answered yes and the move has run when this returns.
    void DragBar(int bar, int row)
    {
        const std::optional<QPoint> from = Input().BarPoint(bar);
        const std::optional<QPoint> header = Input().RowHeaderPoint(row);
        ASSERT_TRUE(from && header);
        const QPoint to(from->x() + 30, header->y());
        QWidget *chart = Input().Chart();
        const int boxes = m_boxes->Count();
        QTest::mousePress(chart, Qt::LeftButton, {}, *from);
        QTest::mouseMove(chart, QPoint(from->x() + 10, from->y()));
        QTest::mouseMove(chart, QPoint(from->x() + 20, (from->y() + to.y()) / 2));
        QTest::mouseMove(chart, to);
        QTest::mouseRelease(chart, Qt::LeftButton, {}, to);
        // The control hands the finished move to the board from the event loop; the board
        // asks before it changes anything.
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_boxes->Count() > boxes; }, 10000)) << "the move never asked";
    }

    static std::string PlanKey(const CSpcPlan &plan)
    {
        return Trimmed(plan.ccfg) + "/" + Trimmed(plan.crac) + "/" + std::to_string(plan.aseq);
    }
    // A planned-activity bar on the screen that no row has used yet (it is then marked
    // used): not Final and not linked to an order when it is to be moved.
    int PlannedActivityBarOnScreen(bool movable)
    {
        const int found = FindBar([&](int bar) {
            CSpcPlan plan;
            Gantt().GetPlannedFromBar(bar, plan);
            return Input().BarPoint(bar) && m_doc.m_plannedActivities.FindPlan(plan)
                && (!movable || (plan.stat < 15 && Trimmed(plan.orno).empty()))
                && std::find(m_usedPlans.begin(), m_usedPlans.end(), PlanKey(plan)) == m_usedPlans.end();
        });
        if (found >= 0) {
            CSpcPlan plan;
            Gantt().GetPlannedFromBar(found, plan);
            m_usedPlans.push_back(PlanKey(plan));
        }
        return found;
    }

    // Paste of the clipboard's item onto a row at ten tomorrow.
    void PasteOnto(int row)
    {
        Chart().m_selectedBar = -1;
        Chart().m_selectedRow = row;
        Chart().m_selectedTime = Tomorrow(10);
        m_frame->SetActiveView(&Chart());
        ASSERT_TRUE(m_frame->IsPasteAvailable());
        m_frame->OnPaste();
    }


    // The not-stored notices shown since the boxes were cleared.
    int NoticesShown()
    {
        const CString notice = AfxLoadString(IDS_CHANGE_NOT_STORED);
        int shown = 0;
        for (const CScriptedMessageBox::Shown &box : m_boxes->Requests())
            shown += box.request.text == notice ? 1 : 0;
        return shown;
    }

    FreshLoadOracle m_fresh;
    // The keys of the planned activities a row has used already.
    std::vector<std::string> m_usedPlans;
    // Where the assistant's worker hands its proposal back to this thread.
    UiDispatcher m_dispatcher;
};

// One writer: its view mode, the audit table whose new rows the database refuses (none: a
// planned activity, which has no audit rows, and whose row refuses the board's write after
// the ERP's own change), and the planner's action.
struct Writer
{
    const char *name;
    ViewMode mode;
    const char *refusedTable;
    std::function<void()> act;
    // The writer leaves the document's lists as they were (the assistant's new engineer
    // for a bar, once stored).
    bool listsKept = false;
};

} // namespace

TEST_P(RefusedWriteTable, EveryWriterTellsOnceAndShowsWhatAFreshLoadShows)
{
    auto &m = *this;
    const std::string edit = "pstm=" + DateText(Tomorrow(14)) + ";pftm=" + DateText(Tomorrow(16));
    const std::vector<Writer> writers = {
        {"move of an order", ViewMode::OrdersByEngineer, "tssoc200_audit",
         [&] {
             const int bar = m.PlannedOrderBar(true);
             ASSERT_GE(bar, 0);
             m.DragBar(bar, m.OtherRow({m.Gantt().GetBlockRow(bar)}));
         }},
        {"move of an activity", ViewMode::ActivitiesByEngineer, "tssoc210_audit",
         [&] {
             const int bar = m.ActivityBar(true, true);
             ASSERT_GE(bar, 0);
             m.DragBar(bar, m.OtherRow({m.Gantt().GetBlockRow(bar)}));
         }},
        // The activity is stored; its assignment line, read back from the ERP, is refused.
        {"read-back inside a move", ViewMode::ActivitiesByEngineer, "tssoc206_audit",
         [&] {
             const int bar = m.ActivityBar(false, true);
             ASSERT_GE(bar, 0);
             m.MoveBarBySignals(bar, m.OtherRow({m.Gantt().GetBlockRow(bar)}));
         }},
        {"paste between rows", ViewMode::OrdersByEngineer, "tssoc200_audit",
         [&] {
             const int bar = m.PlannedOrderBar(false);
             ASSERT_GE(bar, 0);
             const int row = m.OtherRow({m.Gantt().GetBlockRow(bar)});
             m.SelectBar(bar);
             m.Run(ID_EDIT_CUT);
             m.PasteOnto(row);
         }},
        {"paste onto a row", ViewMode::OrdersByConfiguration, "tssoc200_audit",
         [&] {
             const int bar = m.PlannedOrderBar(false);
             ASSERT_GE(bar, 0);
             const int row = m.Gantt().GetBlockRow(bar);
             m.SelectBar(bar);
             m.Run(ID_EDIT_CUT);
             m.PasteOnto(row);
         }},
        {"paste from the queue", ViewMode::OrdersByEngineer, "tssoc200_audit",
         [&] {
             const int queueRow = m.FreeQueueRow();
             ASSERT_GE(queueRow, 0);
             ASSERT_EQ(m.Input().ContextMenuOnRow(queueRow, ID_EDIT_CUT), FrameInputDriver::Pick::Chosen);
             m.PasteOnto(m.OtherRow({}));
         }},
        {"drop from the queue", ViewMode::OrdersByEngineer, "tssoc200_audit",
         [&] {
             const int queueRow = m.FreeQueueRow();
             ASSERT_GE(queueRow, 0);
             const CString order = m.Queue().GetListCtrl().GetItemText(queueRow, 2);
             const std::optional<QPoint> header = m.Input().RowHeaderPoint(m.OtherRow({}));
             ASSERT_TRUE(header);
             const QRect area = m.Gantt().GetControl()->chartArea();
             m.Chart().DropFromQueue(order, "", area.left() + area.width() / 2, header->y());
         }},
        {"paste from the queue: its interruption flag", ViewMode::OrdersByEngineer, "tssoc200_audit",
         [&] {
             // A free queue order that an interruption holds back.
             const int free = m.FreeQueueRow();
             ASSERT_GE(free, 0);
             const std::string orno = Trimmed(m.Queue().GetListCtrl().GetItemText(free, 2));
             m.Execute("UPDATE tssoc200 SET ityn = 1 WHERE orno = '" + orno + "'");
             m.SwitchTo(ViewMode::OrdersByEngineer);
             const int queueRow = m.FreeQueueRow(true);
             ASSERT_GE(queueRow, 0);
             ASSERT_EQ(m.Input().ContextMenuOnRow(queueRow, ID_EDIT_CUT), FrameInputDriver::Pick::Chosen);
             m.PasteOnto(m.OtherRow({}));
         }},
        {"bar menu Details 32827, order", ViewMode::OrdersByConfiguration, "tssoc200_audit",
         [&] {
             const int bar = m.OrderBarOnScreen();
             ASSERT_GE(bar, 0);
             m.Script("show.order.details", "edit", edit);
             ASSERT_EQ(m.Input().ContextMenuOnBar(bar, ID_ROW_DETAILS), FrameInputDriver::Pick::Chosen);
         }},
        {"bar menu Details 32827, activity", ViewMode::ActivitiesByEngineer, "tssoc210_audit",
         [&] {
             const int bar = m.ActivityBar(true, false);
             ASSERT_GE(bar, 0);
             m.Script("show.activity.details", "edit",
                      edit + ";tssoc206.pstm=" + DateText(Tomorrow(14)) + ";tssoc206.pftm=" + DateText(Tomorrow(16)));
             ASSERT_EQ(m.Input().ContextMenuOnBar(bar, ID_ROW_DETAILS), FrameInputDriver::Pick::Chosen);
         }},
        {"double click: the details taken over", ViewMode::OrdersByEngineer, "tssoc200_audit",
         [&] {
             const int bar = m.OrderBarOnScreen();
             ASSERT_GE(bar, 0);
             m.Script("show.order.details", "edit", edit);
             m.Input().DoubleClickBar(bar);
         }},
        {"assistant apply", ViewMode::OrdersByEngineer, "tssoc200_audit",
         [&] {
             const int bar = m.PlannedOrderBar(false);
             ASSERT_GE(bar, 0);
             m.ApplyProposalFor(bar);
         }},
        // The order is stored; the activities read back from the ERP after it are refused.
        {"assistant apply: a read-back after its write", ViewMode::OrdersByEngineer, "tssoc210_audit",
         [&] {
             const int bar = m.PlannedOrderBar(false, true);
             ASSERT_GE(bar, 0);
             m.ApplyProposalFor(bar);
         },
         true},
        {"move of a planned activity", ViewMode::PlannedActivitiesByConfiguration, nullptr,
         [&] {
             const int bar = m.PlannedActivityBarOnScreen(true);
             ASSERT_GE(bar, 0);
             m.DragBar(bar, m.Gantt().GetBlockRow(bar));
         }},
        {"bar menu Details 32829, planned activity", ViewMode::PlannedActivitiesByConfiguration, nullptr,
         [&] {
             const int bar = m.PlannedActivityBarOnScreen(false);
             ASSERT_GE(bar, 0);
             m.Script("show.planned.activity.details", "edit",
                      "psct=" + DateText(Tomorrow(14)) + ";pfct=" + DateText(Tomorrow(16)));
             ASSERT_EQ(m.Input().ContextMenuOnBar(bar, ID_PLANNED_ACTIVITY_DETAILS), FrameInputDriver::Pick::Chosen);
         }},
    };
    for (const Writer &writer : writers) {
        SCOPED_TRACE(writer.name);
        SwitchTo(writer.mode);
        m_boxes->Clear();
        const std::vector<BoardPicture::Line> listsBefore = BoardPicture::Take(*m_frame, m_doc).lists;
        if (writer.refusedTable) {
            const ScopedRefusedInserts refused(*m_database, writer.refusedTable);
            writer.act();
        } else {
            RefuseUpdatesKeeping(*m_database, "tsspc200", {"psct", "pfct"});
            writer.act();
            AllowUpdatesOf(*m_database, "tsspc200");
        }
        if (HasFatalFailure())
            return;
        EXPECT_EQ(NoticesShown(), 1) << writer.name;
        m_fresh.ExpectSameAsFreshLoad(*m_frame, m_doc, writer.name, writer.listsKept ? &listsBefore : nullptr);
        EXPECT_EQ(m_frame->m_busy.Get(), 0) << writer.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, RefusedWriteTable, ::testing::ValuesIn(TestEngines()), TestEngineName());
