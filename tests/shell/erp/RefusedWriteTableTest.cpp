// Every writer of a planning record on the real frame, with the ERP stand-in in its own
// process, while the database refuses the board's write (its audit row cannot be added, so
// no other board hears of it; the ERP's own change stands): the planner is told once with
// the not-stored notice, and the chart, the queue and the document's lists show what a fresh
// load of the same view shows. A refused read-back inside a change counts towards the change's one
// notice.
#include "BoardWriterFixture.h"

#include "tests/support/RefusedWrites.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class RefusedWriteTable : public BoardWriters
{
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
