// Color Procedure > Priority Timescale on the board over the small demo company, on each
// engine: the queue's swatches and the chart's bars of open work take the colours of the
// settings' priority time scales, not only the queue's label column; Status brings the
// status colours back.
#include "board/CPlandoraView.h"
#include "document/CPlandoraDoc.h"
#include "model/ViewMode.h"
#include "platform/gantt/GanttControl.h"
#include "platform/gantt/GanttModel.h"
#include "platform/ui/CListCtrl.h"
#include "queue/CListCtrlView.h"
#include "queue/CQueueRecordIndex.h"
#include "res/Resource.h"
#include "shell/CMainFrame.h"
#include "tests/support/DemoBoard.h"

#include <QAction>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

QColor Swatch(long colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

// The entries of a colour map text: 0x01 key 0x02 colour ... 0x01.
std::map<std::string, long> MapEntries(const std::string &map)
{
    std::map<std::string, long> entries;
    std::size_t at = map.find('\x01');
    while (at != std::string::npos) {
        const std::size_t separator = map.find('\x02', at + 1);
        const std::size_t next = map.find('\x01', at + 1);
        if (separator == std::string::npos || next == std::string::npos || separator > next)
            break;
        entries[map.substr(at + 1, separator - at - 1)] = std::stol(map.substr(separator + 1, next - separator - 1));
        at = next;
    }
    return entries;
}

bool IsOpen(int status) { return status == 5 || status == 10 || status == 15; }

long StatusColour(const CUserSettings &s, int status)
{
    switch (status) {
    case 5: return s.cfro;
    case 10: return s.cplo;
    case 15: return s.crlo;
    case 20: return s.ccmo;
    case 23: return s.ccoo;
    case 25: return s.cclo;
    case 35: return s.ccao;
    default: return 0xFFFFFF;
    }
}

class PriorityColours : public DemoBoardTest
{
protected:
    void PickMenuItem(int command)
    {
        m_frame->UpdateCommandUI();
        QAction *item = m_frame->FindCommandAction(command);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
    }
    long BarColour(int bar)
    {
        const GanttModel &model = Chart().m_chart.GetControl()->model();
        return static_cast<long>(model.style(Chart().m_chart.GetBlockStyle(bar)).color);
    }
};

TEST_P(PriorityColours, SwatchesAndBarsTakeThePriorityColours)
{
    ASSERT_EQ(ViewMode::OrdersByEngineer, m_frame->m_viewMode);
    const CUserSettings &s = m_doc.m_settings;
    const std::map<std::string, long> priority = MapEntries(s.cpts.Str());
    ASSERT_FALSE(priority.empty());
    std::set<long> priorityColours;
    for (const auto &entry : priority)
        priorityColours.insert(entry.second);

    PickMenuItem(ID_COLOR_PRIORITY_PLANNED_START);
    ASSERT_EQ(1, s.crla);
    CListCtrl &list = Queue().GetListCtrl();
    int priorityRows = 0;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        SCOPED_TRACE(list.GetItemText(row, 2).Str());
        const auto *order = CQueueRecordIndex::ScanOrder(m_doc.m_queueOrders, list.GetItemText(row, 2));
        ASSERT_NE(order, nullptr);
        const auto entry = priority.find(list.GetItemText(row, 0).Str());
        if (IsOpen(order->osta) && entry != priority.end()) {
            EXPECT_EQ(Swatch(entry->second), list.GetItemSwatch(row));
            ++priorityRows;
        } else {
            // No priority value ("NA") or no colour for it: the status colour.
            EXPECT_EQ(Swatch(StatusColour(s, order->osta)), list.GetItemSwatch(row));
        }
    }
    EXPECT_GT(priorityRows, 0);

    int priorityBars = 0;
    for (int bar = 0; bar < Chart().m_chart.GetBlockCount(); ++bar) {
        CServiceOrder order;
        Chart().m_chart.GetOrderFromBar(bar, order);
        if (!IsOpen(order.osta) || !order.pstm.IsValid())
            continue;
        EXPECT_EQ(1u, priorityColours.count(BarColour(bar))) << order.orno.Str();
        ++priorityBars;
    }
    EXPECT_GT(priorityBars, 0);

    PickMenuItem(ID_COLOR_STATUS);
    for (int row = 0; row < list.GetItemCount(); ++row) {
        const auto *order = CQueueRecordIndex::ScanOrder(m_doc.m_queueOrders, list.GetItemText(row, 2));
        EXPECT_EQ(Swatch(StatusColour(s, order->osta)), list.GetItemSwatch(row)) << order->orno.Str();
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, PriorityColours, testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
