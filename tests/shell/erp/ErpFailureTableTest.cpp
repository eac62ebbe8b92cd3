// Every command that calls the ERP, on the real frame with the ERP stand-in in its own
// process, when the ERP does not carry it out: the call fails (the ERP raises an error), the
// ERP answers with its refusal, or it answers with the record of another item (an activity
// or planned activity: an order's record text names no order). The planner is told with the
// command's not-saved message (an appointment and an order's release take a refusal as an
// answer, as any answer of a call that ran), and the chart, the queue and the document's lists show what a
// fresh load of the same view shows: nothing changed. The details screens show no message
// (the screen itself is what the planner sees) and take nothing over.
#include "BoardWriterFixture.h"

#include "model/ValueConversions.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class ErpFailureTable : public BoardWriters
{
protected:
    // A Planned order's bar on the screen, the order's only bar, neither blocked nor
    // interrupted (a case before may have written it: a refused appointment is written back).
    int PlannedOrderBarOnScreen()
    {
        return FindBar([&](int bar) {
            CServiceOrder order;
            order.orno = Gantt().GetBlockUser1(bar);
            return Input().BarPoint(bar) && m_doc.m_chartOrders.FindOrder(order) && order.osta == 10 && !order.blyn
                && !order.ityn && Gantt().FindBarByOrder(order) == 1;
        });
    }
    // An untouched released order's bar on the screen, not interrupted.
    int ReleasedOrderBarOnScreen()
    {
        return FindBar([&](int bar) {
            CServiceOrder order;
            order.orno = Gantt().GetBlockUser1(bar);
            return Input().BarPoint(bar) && m_doc.m_chartOrders.FindOrder(order) && order.osta == 15 && !order.ityn
                && !order.blyn && Untouched(order.orno);
        });
    }
    // An untouched free activity of the queue.
    int FreeQueueActivityRow()
    {
        CListCtrl &list = Queue().GetListCtrl();
        return FindRow([&](int row) {
            CServiceActivity activity;
            activity.orno = list.GetItemText(row, 2);
            activity.acln = StringToInt(list.GetItemText(row, 3));
            return m_doc.m_queueActivities.FindActivity(activity) && activity.asta <= 10 && !activity.blyn
                && Untouched(activity.orno);
        });
    }
    // The bar selected with a click, then the command from the frame's menu bar.
    void CommandOnBar(int bar, int command)
    {
        ASSERT_GE(bar, 0);
        Input().ClickBar(bar);
        ASSERT_EQ(Input().FrameMenu(command), FrameInputDriver::Pick::Chosen);
    }
    void DropQueueRow(int queueRow, bool activity)
    {
        ASSERT_GE(queueRow, 0);
        CListCtrl &list = Queue().GetListCtrl();
        const std::optional<QPoint> header = Input().RowHeaderPoint(OtherRow({}));
        ASSERT_TRUE(header);
        const QRect area = Gantt().GetControl()->chartArea();
        Chart().DropFromQueue(list.GetItemText(queueRow, 2), activity ? list.GetItemText(queueRow, 3) : CString(),
                              area.left() + area.width() / 2, header->y());
    }
};

// One command: its view mode, the ERP function it calls, the answer that refuses it, the
// output argument of its record (0: none, or an order's, which names no order), the message
// that tells it was not carried out (0: none) and the planner's action. An appointment and
// an order's release take any answer of a call that ran and show what the ERP then holds:
// a refusal changes nothing and tells nothing.
struct ErpWriter
{
    const char *name;
    ViewMode mode;
    const char *function;
    const char *refusal;
    int recordOutput;
    int notSavedId;
    std::function<void()> act;
    bool takesAnyAnswer = false;
};

enum class Answer { Fails, Refuses, OtherItem };

} // namespace

TEST_P(ErpFailureTable, EveryCommandTellsItsMessageAndChangesNothing)
{
    auto &m = *this;
    const std::vector<ErpWriter> writers = {
        {"move of an order", ViewMode::OrdersByEngineer, "rescheduleorder", "1", 0, IDS_ORDER_NOT_SAVED,
         [&] {
             const int bar = m.PlannedOrderBarOnScreen();
             ASSERT_GE(bar, 0);
             m.DragBar(bar, m.OtherRow({m.Gantt().GetBlockRow(bar)}));
         }},
        {"move of an activity", ViewMode::ActivitiesByEngineer, "rescheduleactivity", "1", 9, IDS_ACTIVITY_NOT_SAVED,
         [&] {
             const int bar = m.ActivityBar(true, true);
             ASSERT_GE(bar, 0);
             m.DragBar(bar, m.OtherRow({m.Gantt().GetBlockRow(bar)}));
         }},
        {"move of a planned activity", ViewMode::PlannedActivitiesByConfiguration, "rescheduleplannedactivity", "1",
         7, IDS_PLANNED_NOT_SAVED,
         [&] {
             const int bar = m.PlannedActivityBarOnScreen(true);
             ASSERT_GE(bar, 0);
             m.DragBar(bar, m.Gantt().GetBlockRow(bar));
         }},
        {"paste between rows", ViewMode::OrdersByEngineer, "rescheduleorder", "1", 0, IDS_ORDER_NOT_SAVED,
         [&] {
             const int bar = m.PlannedOrderBarOnScreen();
             ASSERT_GE(bar, 0);
             const int row = m.OtherRow({m.Gantt().GetBlockRow(bar)});
             ASSERT_EQ(m.Input().ContextMenuOnBar(bar, ID_EDIT_CUT), FrameInputDriver::Pick::Chosen);
             m.PasteOnto(row);
         }},
        {"paste onto a row", ViewMode::OrdersByConfiguration, "rescheduleorder", "1", 0, IDS_ORDER_NOT_SAVED,
         [&] {
             const int bar = m.PlannedOrderBarOnScreen();
             ASSERT_GE(bar, 0);
             const int row = m.Gantt().GetBlockRow(bar);
             ASSERT_EQ(m.Input().ContextMenuOnBar(bar, ID_EDIT_CUT), FrameInputDriver::Pick::Chosen);
             m.PasteOnto(row);
         }},
        {"paste from the queue", ViewMode::OrdersByEngineer, "rescheduleorder", "1", 0, IDS_ORDER_NOT_SAVED,
         [&] {
             const int queueRow = m.FreeQueueRow();
             ASSERT_GE(queueRow, 0);
             ASSERT_EQ(m.Input().ContextMenuOnRow(queueRow, ID_EDIT_CUT), FrameInputDriver::Pick::Chosen);
             m.PasteOnto(m.OtherRow({}));
         }},
        {"drop of an order from the queue", ViewMode::OrdersByEngineer, "rescheduleorder", "1", 0,
         IDS_ORDER_NOT_SAVED, [&] { m.DropQueueRow(m.FreeQueueRow(), false); }},
        {"drop of an activity from the queue", ViewMode::ActivitiesByEngineer, "rescheduleactivity", "1", 9,
         IDS_ACTIVITY_NOT_SAVED, [&] { m.DropQueueRow(m.FreeQueueActivityRow(), true); }},
        {"Make Appointment", ViewMode::OrdersByEngineer, "setappointment", "1", 0, IDS_ORDER_NOT_SAVED,
         [&] { m.CommandOnBar(m.PlannedOrderBarOnScreen(), ID_MAKE_APPOINTMENT); }, true},
        {"Release of an order", ViewMode::OrdersByEngineer, "releaseorder", "1", 0, IDS_ORDER_NOT_SAVED,
         [&] { m.CommandOnBar(m.PlannedOrderBarOnScreen(), ID_RELEASE); }, true},
        {"Release of an activity", ViewMode::ActivitiesByEngineer, "releaseactivity", "1", 8, IDS_ACTIVITY_NOT_SAVED,
         [&] { m.CommandOnBar(m.ActivityBar(true, true), ID_RELEASE); }},
        {"Interrupt", ViewMode::OrdersByEngineer, "interruptorder", "-1", 0, IDS_ORDER_NOT_SAVED,
         [&] { m.CommandOnBar(m.ReleasedOrderBarOnScreen(), ID_INTERRUPT); }},
        {"Unassign of an order", ViewMode::OrdersByEngineer, "Remove.allengineers", "1", 0, IDS_ORDER_NOT_UNASSIGNED,
         [&] { m.CommandOnBar(m.PlannedOrderBarOnScreen(), ID_UNASSIGN); }},
        {"Unassign of an activity", ViewMode::ActivitiesByEngineer, "Remove.engineerforactivity", "1", 0,
         IDS_ACTIVITY_NOT_SAVED, [&] { m.CommandOnBar(m.ActivityBar(true, true), ID_UNASSIGN); }},
        {"Details of an order", ViewMode::OrdersByConfiguration, "show.order.details", "1", 0, 0,
         [&] {
             const int bar = m.OrderBarOnScreen();
             ASSERT_GE(bar, 0);
             ASSERT_EQ(m.Input().ContextMenuOnBar(bar, ID_ROW_DETAILS), FrameInputDriver::Pick::Chosen);
         }},
        {"Details of an activity", ViewMode::ActivitiesByEngineer, "show.activity.details", "1", 4, 0,
         [&] {
             const int bar = m.ActivityBar(true, false);
             ASSERT_GE(bar, 0);
             ASSERT_EQ(m.Input().ContextMenuOnBar(bar, ID_ROW_DETAILS), FrameInputDriver::Pick::Chosen);
         }},
        {"Details of a planned activity", ViewMode::PlannedActivitiesByConfiguration, "show.planned.activity.details",
         "1", 4, 0,
         [&] {
             const int bar = m.PlannedActivityBarOnScreen(false);
             ASSERT_GE(bar, 0);
             ASSERT_EQ(m.Input().ContextMenuOnBar(bar, ID_PLANNED_ACTIVITY_DETAILS), FrameInputDriver::Pick::Chosen);
         }},
    };
    for (const ErpWriter &writer : writers) {
        for (const Answer answer : {Answer::Fails, Answer::Refuses, Answer::OtherItem}) {
            if (answer == Answer::OtherItem && writer.recordOutput == 0)
                continue;
            const std::string what = std::string(writer.name)
                + (answer == Answer::Fails ? ": the call fails" : answer == Answer::Refuses ? ": refused" : ": another item's record");
            SCOPED_TRACE(what);
            SwitchTo(writer.mode);
            m_boxes->Clear();
            if (answer == Answer::Fails)
                Script(writer.function, "fail");
            else if (answer == Answer::Refuses)
                Script(writer.function, "return", writer.refusal);
            else
                Script(writer.function, "other", std::to_string(writer.recordOutput));
            writer.act();
            if (HasFatalFailure())
                return;
            EXPECT_EQ(ScriptsLeft(), 0) << what << ": the command never called " << writer.function;
            const bool told = writer.notSavedId != 0 && !(answer == Answer::Refuses && writer.takesAnyAnswer);
            if (told)
                EXPECT_EQ(Shown(writer.notSavedId), 1) << what;
            else
                EXPECT_EQ(m_boxes->Count(), 0) << what;
            EXPECT_EQ(NoticesShown(), 0) << what;
            m_fresh.ExpectSameAsFreshLoad(*m_frame, m_doc, what);
            EXPECT_EQ(m_frame->m_busy.Get(), 0) << what;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, ErpFailureTable, ::testing::ValuesIn(TestEngines()), TestEngineName());
