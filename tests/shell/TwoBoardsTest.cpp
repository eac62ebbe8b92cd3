#include "board/CPlandoraView.h"
#include "document/CPlandoraDoc.h"
#include "chart/ChartDateText.h"
#include "model/CCalendarLineList.h"
#include "model/CChangeKeyList.h"
#include "model/CServiceOrder.h"
#include "platform/afx/COleDateTimeSpan.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "shell/CMainFrame.h"
#include "tests/support/DemoBoard.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

// Two boards on one database: board B moves an order as a peer does (its new planned start
// written with the audit row); board A runs its view mode again and locates the order.

namespace {

struct CalendarRead
{
    std::string code;
    COleDateTime from;
    COleDateTime to;
};

// True when no calendar was read twice for any part of a period.
bool NoPeriodReadTwice(const std::vector<CalendarRead> &reads)
{
    std::map<std::string, std::vector<const CalendarRead *>> byCode;
    for (const CalendarRead &read : reads)
        byCode[read.code].push_back(&read);
    for (const auto &[code, list] : byCode) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            for (std::size_t j = i + 1; j < list.size(); ++j) {
                if (list[i]->from < list[j]->to && list[j]->from < list[i]->to) {
                    ADD_FAILURE() << code << " read twice: " << list[i]->from.Format().Str() << " - "
                                  << list[i]->to.Format().Str() << " and " << list[j]->from.Format().Str()
                                  << " - " << list[j]->to.Format().Str();
                    return false;
                }
            }
        }
    }
    return true;
}

class TwoBoards : public DemoBoardTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenDocument());
        // The chart keeps its own timescale, which the located order's start is reckoned on.
        ASSERT_NO_FATAL_FAILURE(StartBoard(nullptr, false, false));
        // Board A's calendars come from the database, every read recorded.
        Chart().m_chart.SetCalendarReader([this](const CString &code, CCalendarLineList &lines,
                                                 const COleDateTime &from, const COleDateTime &to) {
            m_reads.push_back({code.Str(), from, to});
            return m_doc.m_dataAccess.LoadCalendarLines(code, m_doc.m_settings, &lines, from, to);
        });
    }

    COleDateTime VisibleStart() { return ChartDateText::FromText(Chart().m_chart.GetScaleStart(0)); }

    std::vector<CalendarRead> m_reads;
};

TEST_P(TwoBoards, ALocatedOrderFollowsThePeersNewPlannedStart)
{
    m_frame->RunViewModeCommand(ViewMode::OrdersByEngineer);
    CPlandoraView &view = Chart();
    ASSERT_GT(view.m_chart.GetBlockCount(), 0);
    // The order of the chart's last bar that has not started and can move a week within the horizon.
    const COleDateTimeSpan week(7, 0, 0, 0);
    CServiceOrder target;
    for (int bar = view.m_chart.GetBlockCount() - 1; bar >= 0 && target.orno.IsEmpty(); --bar) {
        CServiceOrder order;
        order.orno = view.m_chart.GetBlockUser1(bar);
        if (m_doc.m_chartOrders.FindOrder(order) && order.astm.GetStatus() != COleDateTime::valid
            && order.pftm + week < m_doc.m_settings.pbet)
            target = order;
    }
    ASSERT_FALSE(target.orno.IsEmpty());
    ASSERT_EQ(1, view.LocateItem(target.orno, "", ""));

    // Board B: the order a week later, written with its audit row.
    CPlandoraDoc peer{CPlandoraDoc::NoStartup{}};
    OpenDemoDocument(peer, *m_database);
    CServiceOrder moved = target;
    ASSERT_EQ(1, peer.m_dataAccess.GetOrder(moved));
    const COleDateTime written = COleDateTime::GetCurrentTime() - COleDateTimeSpan(0, 0, 1, 0);
    moved.pstm = target.pstm + week;
    moved.pftm = target.pftm + week;
    ASSERT_EQ(WriteOutcome::Done, peer.m_writes.WriteOrder(moved));
    CChangeKeyList changed;
    peer.m_dataAccess.GetOrderAuditList(&changed, written);
    bool audited = false;
    for (POSITION pos = changed.GetHeadPosition(); pos;)
        audited = audited || changed.GetNext(pos).orno.Trim() == target.orno.Trim();
    EXPECT_TRUE(audited);

    // Board A: the view-mode command again, then the order located.
    m_reads.clear();
    m_frame->RunViewModeCommand(ViewMode::OrdersByEngineer);
    ASSERT_EQ(1, view.LocateItem(target.orno, "", ""));
    CServiceOrder reloaded;
    reloaded.orno = target.orno;
    ASSERT_TRUE(m_doc.m_chartOrders.FindOrder(reloaded));
    EXPECT_EQ(moved.pstm, reloaded.pstm);
    EXPECT_EQ(moved.pstm, VisibleStart());
    const int bar = view.m_selectedBar;
    ASSERT_GE(bar, 0);
    EXPECT_EQ(target.orno.Trim(), view.m_chart.GetBlockUser1(bar).Trim());
    EXPECT_EQ(bar, view.m_chart.m_selectedBar);
    EXPECT_EQ(view.m_chart.GetBlockStyle(bar), view.m_highlightedStyle);
    // The enables are those of the record read again.
    EXPECT_EQ(reloaded.osta < 15, view.m_canRelease);
    EXPECT_EQ(reloaded.osta == 15 && !reloaded.ityn, view.m_canInterrupt);
    EXPECT_TRUE(view.m_canCut);
    EXPECT_FALSE(m_reads.empty());
    EXPECT_TRUE(NoPeriodReadTwice(m_reads));
}

INSTANTIATE_TEST_SUITE_P(Engines, TwoBoards, testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
