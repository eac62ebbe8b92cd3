// Two boards on one database share the clipboard: board A cuts an order from its engineer
// row, board B pastes it onto another engineer's row; the ERP stand-in reschedules it, B
// stores it with its audit row and draws it, and A's Get Latest Data then shows it there.

#include "board/CPlandoraView.h"
#include "document/CPlandoraDoc.h"
#include "model/CServiceEmployee.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/ui/CClipboard.h"
#include "platform/ui/WindowConstants.h"
#include "shell/CMainFrame.h"
#include "tests/support/DemoBoard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

struct PasteBoard : DemoBoard
{
    CGanttChart &Gantt() { return Chart().m_chart; }
};

class TwoBoardsPaste : public DemoBoardsTest
{
protected:
    void SetUp() override
    {
        static std::string folder = [] {
            char name[] = "/tmp/pltwo-XXXXXX";
            return std::string(::mkdtemp(name) ? name : "/tmp");
        }();
        ::setenv("PLANDORA_COM_RUNTIME_DIR", folder.c_str(), 1);
        ::setenv("PLANDORA_COM_SERVER_LINGER_MS", "500", 1);
        ASSERT_NO_FATAL_FAILURE(DemoBoardsTest::SetUp());
        ServeByErpStandIn(*m_database, PLANDORA_ERP_STANDIN);
        for (PasteBoard *board : {&m_a, &m_b}) {
            ASSERT_NO_FATAL_FAILURE(Open(*board));
            ASSERT_EQ(board->doc.m_erpSession.Connect("Vorn.Application"), 0);
            board->doc.m_erpSession.SetCompany(100);
        }
    }
    void TearDown() override
    {
        for (PasteBoard *board : {&m_a, &m_b}) {
            board->doc.m_erpSession.Disconnect();
            board->frame.reset();
        }
        CClipboard::Empty();
        DemoBoardsTest::TearDown();
    }

    std::string Value(const std::string &sql)
    {
        CAdoRecordsetPtr result = m_database->Query(sql);
        if (result->IsEOF() || result->IsNull(0))
            return {};
        CString text = result->GetText(0);
        return text.Trim().Str();
    }
    static std::string RowEngineer(CGanttChart &chart, int row)
    {
        CServiceEmployee engineer;
        chart.GetEngineerFromRow(row, engineer);
        return engineer.emno.Str();
    }
    // The engineers of the rows that hold a bar of the order.
    static std::vector<std::string> EngineersOf(CGanttChart &chart, const CString &order)
    {
        std::vector<std::string> engineers;
        for (int bar = 0; bar < chart.GetBlockCount(); ++bar) {
            if (chart.GetBlockUser1(bar) == order)
                engineers.push_back(RowEngineer(chart, chart.GetBlockRow(bar)));
        }
        return engineers;
    }

    PasteBoard m_a;
    PasteBoard m_b;
};

TEST_P(TwoBoardsPaste, ACutOnOneBoardPastedOnTheOtherReachesTheFirstByGetLatestData)
{
    Load(m_a);
    Load(m_b);
    CGanttChart &chartA = m_a.Gantt();
    // The first bar of an order the ERP may move: planned or released, not blocked.
    int bar = -1;
    for (int candidate = 0; candidate < chartA.GetBlockCount() && bar < 0; ++candidate) {
        CServiceOrder probe;
        probe.orno = chartA.GetBlockUser1(candidate);
        if (m_a.doc.m_chartOrders.FindOrder(probe) && probe.osta <= 10 && !probe.blyn && !probe.orno.IsEmpty())
            bar = candidate;
    }
    ASSERT_GE(bar, 0);
    const CString order = chartA.GetBlockUser1(bar);
    const std::string from = RowEngineer(chartA, chartA.GetBlockRow(bar));
    // The target: the first row of board B whose engineer is another one.
    CGanttChart &chartB = m_b.Gantt();
    int target = -1;
    for (int row = 0; row < chartB.GetRowCount() && target < 0; ++row) {
        if (RowEngineer(chartB, row) != from && !RowEngineer(chartB, row).empty())
            target = row;
    }
    ASSERT_GE(target, 0);
    const std::string to = RowEngineer(chartB, target);
    const std::string auditsBefore = Value("SELECT COUNT(*) FROM tssoc200_audit");

    m_a.Chart().m_selectedBar = bar;
    m_a.frame->OnCut();
    ASSERT_EQ(m_b.frame->IsPasteAvailable(), true);

    Step();
    const COleDateTime day = Now();
    m_b.Chart().m_selectedRow = target;
    m_b.Chart().m_selectedTime = COleDateTime(day.GetYear(), day.GetMonth(), day.GetDay(), 14, 0, 0);
    m_boxes->PlanAnswer(IDYES);
    m_b.frame->OnPaste();

    ASSERT_EQ(m_boxes->Count(), 1) << m_boxes->Last().request.text.Str();
    EXPECT_EQ(Value("SELECT emno FROM tssoc200 WHERE orno = '" + order.Str() + "'"), to);
    EXPECT_EQ(std::stoi(Value("SELECT COUNT(*) FROM tssoc200_audit")), std::stoi(auditsBefore) + 1);
    EXPECT_EQ(EngineersOf(chartB, order), std::vector<std::string>{to});
    // A cut item is pasted once.
    EXPECT_FALSE(m_b.frame->IsPasteAvailable());

    Step();
    m_a.frame->GetLatestData(false);
    EXPECT_EQ(EngineersOf(chartA, order), std::vector<std::string>{to});
}

INSTANTIATE_TEST_SUITE_P(Engines, TwoBoardsPaste, ::testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
