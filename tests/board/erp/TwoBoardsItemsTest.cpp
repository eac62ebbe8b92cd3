// Two boards on one database: board A unassigns and interrupts through the ERP stand-in,
// board B has the unassigned bar selected and learns both changes by Get Latest Data.

#include "board/CPlandoraView.h"
#include "document/CPlandoraDoc.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CListCtrl.h"
#include "queue/CListCtrlView.h"
#include "res/Resource.h"
#include "shell/CMainFrame.h"
#include "tests/support/DemoBoard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct Board : DemoBoard
{
    int FindBar(const CString &orno)
    {
        CGanttChart &chart = Chart().m_chart;
        for (int bar = 0; bar < chart.GetBlockCount(); ++bar) {
            CString user = chart.GetBlockUser1(bar);
            if (user.TrimRight() == orno)
                return bar;
        }
        return -1;
    }
    bool QueueShows(const CString &orno)
    {
        CListCtrl &list = Queue().GetListCtrl();
        for (int row = 0; row < list.GetItemCount(); ++row) {
            CString text = list.GetItemText(row, 2);
            if (text.Trim() == orno)
                return true;
        }
        return false;
    }
    void Select(int bar)
    {
        Chart().m_selectedBar = bar;
        Chart().m_selectedRow = Chart().m_chart.GetBlockRow(bar);
        Chart().UpdateActionStates();
    }
    bool Enabled(int command)
    {
        CCmdUI ui(command);
        ui.DoUpdate(&Chart(), true);
        return ui.IsEnabled();
    }
};

class TwoBoardsItems : public DemoBoardsTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DemoBoardsTest::SetUp());
        ServeByErpStandIn(*m_database, PLANDORA_ERP_STANDIN);
        for (Board *board : {&m_a, &m_b}) {
            ASSERT_NO_FATAL_FAILURE(Open(*board));
            Load(*board);
        }
        ASSERT_EQ(0, m_a.doc.m_erpSession.Connect("Vorn.Application"));
        int company = 0;
        m_a.doc.m_dataAccess.GetCompany(&company);
        m_a.doc.m_erpSession.SetCompany(company);
    }
    void TearDown() override
    {
        m_a.doc.m_erpSession.Disconnect();
        m_a.frame.reset();
        m_b.frame.reset();
        DemoBoardsTest::TearDown();
    }
    void Refresh(Board &board)
    {
        *m_now += 60;
        board.frame->GetLatestData(false);
    }
    // The order of the first bar on A's chart whose order has the status and is on B's too.
    CString PickOrder(int status, int interrupted)
    {
        CGanttChart &chart = m_a.Chart().m_chart;
        for (int bar = 0; bar < chart.GetBlockCount(); ++bar) {
            CServiceOrder order;
            chart.GetOrderFromBar(bar, order);
            if (order.osta != status || order.ityn != interrupted)
                continue;
            CString number = order.orno;
            number.TrimRight();
            if (m_a.FindBar(number) == bar && m_b.FindBar(number) >= 0)
                return number;
        }
        return CString();
    }

    Board m_a;
    Board m_b;
};

} // namespace

TEST_P(TwoBoardsItems, APeersUnassignAndInterruptReachTheOtherBoard)
{
    const CString x = PickOrder(10, 0);
    const CString y = PickOrder(15, 0);
    ASSERT_FALSE(x.IsEmpty());
    ASSERT_FALSE(y.IsEmpty());

    // B has X's bar selected while A unassigns X.
    m_b.Select(m_b.FindBar(x));
    ASSERT_TRUE(m_b.Enabled(ID_UNASSIGN));
    *m_now += 60;
    m_a.Select(m_a.FindBar(x));
    m_a.frame->OnUnassign();
    ASSERT_EQ(-1, m_a.FindBar(x)) << "A unassigned X";
    ASSERT_TRUE(m_a.QueueShows(x));

    Refresh(m_b);
    EXPECT_EQ(-1, m_b.FindBar(x)) << "B's Get Latest Data removes the bar";
    EXPECT_EQ(-1, m_b.Chart().m_selectedBar);
    EXPECT_FALSE(m_b.Enabled(ID_UNASSIGN));
    const int bars = m_b.Chart().m_chart.GetBlockCount();
    m_b.frame->ExecuteAction(80); // Ctrl+G
    EXPECT_EQ(bars, m_b.Chart().m_chart.GetBlockCount()) << "Ctrl+G does nothing";
    EXPECT_GE(m_b.FindBar(y), 0);

    // A interrupts Y; B then shows Y in its queue, not on the chart.
    *m_now += 60;
    m_a.Select(m_a.FindBar(y));
    m_a.frame->OnInterrupt();
    ASSERT_EQ(-1, m_a.FindBar(y)) << "A interrupted Y";
    Refresh(m_b);
    EXPECT_EQ(-1, m_b.FindBar(y));
    EXPECT_TRUE(m_b.QueueShows(y));
    EXPECT_EQ(0, m_a.frame->GetBusyCount().Get());
    EXPECT_EQ(0, m_b.frame->GetBusyCount().Get());
}

INSTANTIATE_TEST_SUITE_P(Engines, TwoBoardsItems, testing::ValuesIn(TestEngines()), TestEngineName());
