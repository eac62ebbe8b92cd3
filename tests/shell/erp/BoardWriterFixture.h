#pragma once

// The main frame on the demo company with a second board beside it for fresh loads, and
// what the tables of board writers share: the items they pick (bars and queue rows no other
// case has touched) and the planner's actions on them (drags, pastes, the assistant's
// proposal). Parameter: the engine.

#include "FreshLoadInputFixture.h"

#include "chart/ChartDateText.h"
#include "model/ViewMode.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/gantt/GanttControl.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CResources.h"
#include "services/UiDispatcher.h"
#include "services/jobs/CZEFThread.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class BoardWriters : public FreshLoadInput
{
protected:
    void SetUp() override
    {
        FreshLoadInput::SetUp();
        if (HasFatalFailure())
            return;
        // The offscreen platform knows no window under a screen point; there a queue row's
        // drag finds it in the frame's own widget tree. On X the server answers.
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            CListCtrlView::SetWidgetAtHook([this](const QPoint &screenPoint) -> QWidget * {
                QMainWindow *window = m_frame ? m_frame->GetMainWindow() : nullptr;
                return window ? window->childAt(window->mapFromGlobal(screenPoint)) : nullptr;
            });
        }
        // The drags aim at rows of other engineers on the screen.
        GiveTheChartRoom();
    }
    void TearDown() override
    {
        CListCtrlView::SetWidgetAtHook(nullptr);
        FreshLoadInput::TearDown();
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

    // The message boxes with the text of the string shown since the boxes were cleared.
    int Shown(int stringId)
    {
        const CString text = AfxLoadString(stringId);
        int shown = 0;
        for (const CScriptedMessageBox::Shown &box : m_boxes->Requests())
            shown += box.request.text == text ? 1 : 0;
        return shown;
    }
    // The not-stored notices shown since the boxes were cleared.
    int NoticesShown() { return Shown(IDS_CHANGE_NOT_STORED); }

    // The keys of the planned activities a row has used already.
    std::vector<std::string> m_usedPlans;
    // Where the assistant's worker hands its proposal back to this thread.
    UiDispatcher m_dispatcher;
};
