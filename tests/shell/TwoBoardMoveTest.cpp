#include "board/CPlandoraView.h"
#include "document/CPlandoraDoc.h"
#include "chart/ChartDateText.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "shell/CMainFrame.h"
#include "tests/support/DemoBoard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

// Two boards on one database, each with its own document and main window, moving the same
// order through the ERP stand-in (its own process, on that database). What one board saves
// reaches the other through Get Latest Data; a change the other board makes while this
// board's question is open is overtaken by this board's save, and afterwards the database,
// the ERP and both boards agree.

namespace {

std::string Trim(const CString &text)
{
    CString copy = text;
    return copy.Trim().Str();
}

class TwoBoardMove : public DemoBoardsTest
{
protected:
    void SetUp() override
    {
        // The stand-in of this test listens in a folder of its own.
        const char *previous = std::getenv("PLANDORA_COM_RUNTIME_DIR");
        m_previousRuntime = previous ? previous : "";
        char folder[] = "/tmp/pltwomove-XXXXXX";
        ASSERT_NE(::mkdtemp(folder), nullptr);
        m_runtime = folder;
        ::setenv("PLANDORA_COM_RUNTIME_DIR", folder, 1);
        ::setenv("PLANDORA_COM_SERVER_LINGER_MS", "500", 1);

        ASSERT_NO_FATAL_FAILURE(DemoBoardsTest::SetUp());
        // Every question is answered Yes (a date warning or an overlap question included).
        m_boxes->SetDefaultAnswer(IDYES);
        ServeByErpStandIn(*m_database, PLANDORA_ERP_STANDIN);
        for (DemoBoard *board : {&m_a, &m_b}) {
            ASSERT_NO_FATAL_FAILURE(Open(*board));
            ASSERT_EQ(0, board->doc.m_erpSession.Connect("Vorn.Application"));
            board->doc.m_erpSession.SetCompany(100);
        }
    }

    void TearDown() override
    {
        for (DemoBoard *board : {&m_a, &m_b}) {
            board->doc.m_erpSession.Disconnect();
            board->frame.reset();
        }
        DemoBoardsTest::TearDown();
        if (m_previousRuntime.empty())
            ::unsetenv("PLANDORA_COM_RUNTIME_DIR");
        else
            ::setenv("PLANDORA_COM_RUNTIME_DIR", m_previousRuntime.c_str(), 1);
        const std::string cleanup = "rm -rf " + m_runtime;
        [[maybe_unused]] const int removed = std::system(cleanup.c_str());
    }

    void Refresh(DemoBoard &board)
    {
        Step();
        board.frame->GetLatestData(false);
    }

    static int BarOf(DemoBoard &board, const CString &order)
    {
        CGanttChart &chart = board.Chart().m_chart;
        for (int bar = 0; bar < chart.GetBlockCount(); ++bar) {
            if (Trim(chart.GetBlockUser1(bar)) == Trim(order))
                return bar;
        }
        return -1;
    }

    static int RowOf(DemoBoard &board, const CString &engineer)
    {
        CGanttChart &chart = board.Chart().m_chart;
        for (int row = 0; row < chart.GetRowCount(); ++row) {
            if (Trim(chart.GetRowUser1(row)) == Trim(engineer))
                return row;
        }
        return -1;
    }

    // Where a board shows an order: the engineer of its bar's row, its start and its end.
    static std::string Shown(DemoBoard &board, const CString &order)
    {
        const int bar = BarOf(board, order);
        if (bar < 0)
            return "no bar";
        CGanttChart &chart = board.Chart().m_chart;
        return Trim(chart.GetRowUser1(chart.GetBlockRow(bar))) + " " + chart.GetBlockStart(bar).Str() + " - "
            + chart.GetBlockEnd(bar).Str();
    }

    // The control's move of a bar on a board: onto a row, by hours.
    static void Move(DemoBoard &board, int bar, int row, int hours)
    {
        CPlandoraView &view = board.Chart();
        CGanttChart &chart = view.m_chart;
        view.m_downStartText = chart.GetBlockStart(bar);
        view.OnBarMoveBegin(bar, chart.GetBlockRow(bar), 0);
        const COleDateTimeSpan shift(0, hours, 0, 0);
        chart.SetBlockRow(bar, row);
        chart.SetBlockStart(bar, ChartDateText::ToText(ChartDateText::FromText(chart.GetBlockStart(bar)) + shift));
        chart.SetBlockEnd(bar, ChartDateText::ToText(ChartDateText::FromText(chart.GetBlockEnd(bar)) + shift));
        view.OnBarMoved(bar);
    }

    // A planned order of A's chart that the ERP moves, and two further engineers' rows.
    bool PickOrder(CString &order, CString &e1, CString &e2, CString &e3)
    {
        CGanttChart &chart = m_a.Chart().m_chart;
        for (POSITION pos = m_a.doc.m_chartOrders.GetHeadPosition(); pos;) {
            const CServiceOrder &candidate = m_a.doc.m_chartOrders.GetNext(pos);
            if (candidate.osta != 10 || candidate.blyn || candidate.ityn)
                continue;
            const int bar = BarOf(m_a, candidate.orno);
            if (bar < 0 || chart.GetRowCount() < 3)
                continue;
            const int row = chart.GetBlockRow(bar);
            order = candidate.orno;
            e1 = chart.GetRowUser1(row);
            e2 = chart.GetRowUser1((row + 1) % chart.GetRowCount());
            e3 = chart.GetRowUser1((row + 2) % chart.GetRowCount());
            return true;
        }
        return false;
    }

    std::string Value(const std::string &sql)
    {
        return m_database->Value(sql);
    }

    std::string m_runtime;
    std::string m_previousRuntime;
    DemoBoard m_a;
    DemoBoard m_b;
};

} // namespace

TEST_P(TwoBoardMove, ASavedMoveReachesTheOtherBoardAndTheLastSaveWins)
{
    Load(m_a);
    Load(m_b);
    CString order, e1, e2, e3;
    ASSERT_TRUE(PickOrder(order, e1, e2, e3)) << "the demo company has a planned order";
    const std::string key = Trim(order);

    // A moves the order from E1 to E2.
    Step();
    Move(m_a, BarOf(m_a, order), RowOf(m_a, e2), 0);
    ASSERT_TRUE(m_a.Chart().m_moveSaved);
    EXPECT_EQ(Value("SELECT emno FROM tssoc200 WHERE orno = '" + key + "'"), Trim(e2));
    Refresh(m_b);
    EXPECT_EQ(Shown(m_b, order), Shown(m_a, order)) << "B shows the order where A put it";
    EXPECT_EQ(Shown(m_b, order).rfind(Trim(e2) + " ", 0), 0u) << Shown(m_b, order);

    // A moves it an hour later; while A's "Save Order?" is open, B moves it to E3 (B's own
    // question answered first, as it is answered first). A then answers Yes.
    Step();
    bool bMoved = false;
    m_boxes->SetOnShow([&](const MessageBoxRequest &, int) {
        if (bMoved)
            return;
        bMoved = true;
        Move(m_b, BarOf(m_b, order), RowOf(m_b, e3), 0);
    });
    Move(m_a, BarOf(m_a, order), RowOf(m_a, e2), 1);
    m_boxes->SetOnShow(nullptr);
    ASSERT_TRUE(bMoved);
    EXPECT_TRUE(m_b.Chart().m_moveSaved);
    EXPECT_TRUE(m_a.Chart().m_moveSaved);
    EXPECT_EQ(m_a.frame->GetBusyCount().Get(), 0);
    EXPECT_EQ(m_b.frame->GetBusyCount().Get(), 0);

    // The database row is what the ERP holds, and the audit table marks the order changed.
    CServiceOrder stored;
    stored.orno = order;
    ASSERT_EQ(1, m_a.doc.m_dataAccess.GetOrder(stored));
    CString erpText;
    ASSERT_EQ(m_a.doc.m_erpSession.GetFullOrderDetails(stored, &erpText), CString("0"));
    CServiceOrder held = stored;
    held.FromString(erpText);
    EXPECT_EQ(Trim(stored.emno), Trim(e2));
    EXPECT_EQ(Trim(held.emno), Trim(stored.emno));
    EXPECT_EQ(held.pstm.Format("%Y-%m-%d %H:%M:%S").Str(), stored.pstm.Format("%Y-%m-%d %H:%M:%S").Str());
    EXPECT_EQ(held.pftm.Format("%Y-%m-%d %H:%M:%S").Str(), stored.pftm.Format("%Y-%m-%d %H:%M:%S").Str());
    EXPECT_EQ(Value("SELECT action FROM tssoc200_audit WHERE orno = '" + key + "'"), "U");

    // After Get Latest Data both boards show the same bar.
    Refresh(m_a);
    Refresh(m_b);
    EXPECT_EQ(Shown(m_a, order), Shown(m_b, order));
    EXPECT_EQ(Shown(m_a, order).rfind(Trim(e2) + " ", 0), 0u) << Shown(m_a, order);
}

INSTANTIATE_TEST_SUITE_P(Engines, TwoBoardMove, testing::ValuesIn(TestEngines()), TestEngineName());
