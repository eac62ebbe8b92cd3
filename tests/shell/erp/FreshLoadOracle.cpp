#include "FreshLoadOracle.h"

#include "ErpCommandsFixture.h"

#include "board/CPlandoraView.h"
#include "platform/gantt/GanttControl.h"
#include "platform/ui/CListCtrl.h"
#include "queue/CListCtrlView.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>

namespace {

std::string Time(const COleDateTime &time)
{
    return time.GetStatus() == COleDateTime::valid ? time.Format("%Y-%m-%d %H:%M").Str() : "-";
}

std::vector<std::string> Bars(CGanttChart &chart)
{
    std::vector<std::string> bars;
    GanttControl &control = *chart.GetControl();
    for (int bar = 0; bar < chart.GetBlockCount(); ++bar) {
        const GanttStyle &style = control.model().style(chart.GetBlockStyle(bar));
        bars.push_back(Trimmed(chart.GetRowUser1(chart.GetBlockRow(bar))) + " | " + Trimmed(chart.GetBlockUser1(bar)) + "/"
                       + Trimmed(chart.GetBlockUser2(bar)) + "/" + Trimmed(chart.GetBlockUser3(bar)) + "/"
                       + Trimmed(chart.GetBlockUser4(bar)) + " | " + chart.GetBlockStart(bar).Str() + " - "
                       + chart.GetBlockEnd(bar).Str() + " | " + style.label.trimmed().toStdString() + " | lane "
                       + std::to_string(style.height) + " at " + std::to_string(style.offset));
    }
    std::sort(bars.begin(), bars.end());
    return bars;
}

// Each row's key, name and height (the row list's text size with it).
std::vector<std::string> Rows(CGanttChart &chart)
{
    std::vector<std::string> rows;
    const GanttModel &model = chart.GetControl()->model();
    for (int row = 0; row < chart.GetRowCount(); ++row) {
        const GanttRow &data = model.row(row);
        rows.push_back(Trimmed(chart.GetRowUser1(row)) + " | " + Trimmed(chart.GetRowName(row)) + " | height "
                       + std::to_string(data.lineHeight) + " font " + std::to_string(data.fontSize));
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The queue's items from the top: order number, and activity line where the queue shows one.
std::vector<std::string> QueueOrder(CListCtrl &list)
{
    std::vector<std::string> items;
    const bool activities = list.GetColumnCount() == CListCtrlView::ActivityColumnCount;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        const std::string line = activities ? "/" + Trimmed(list.GetItemText(row, 3)) : "";
        items.push_back(Trimmed(list.GetItemText(row, 2)) + line);
    }
    return items;
}

std::vector<std::string> QueueRows(CListCtrl &list)
{
    std::vector<std::string> rows;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        std::string line;
        for (int column = 0; column < list.GetColumnCount(); ++column)
            line += (column ? " | " : "") + Trimmed(list.GetItemText(row, column));
        rows.push_back(line);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void AddOrders(const char *list, CServiceOrderList &orders, std::vector<std::string> &lines)
{
    CServiceOrder *order = nullptr;
    for (int more = orders.GetFirstPointer(order); more; more = orders.GetNextPointer(order)) {
        lines.push_back(std::string(list) + " " + Trimmed(order->orno) + " engineer " + Trimmed(order->emno) + " status "
                        + std::to_string(order->osta) + " interrupted " + std::to_string(order->ityn) + " "
                        + Time(order->pstm) + " - " + Time(order->pftm));
    }
}

void AddActivities(const char *list, CServiceActivityList &activities, std::vector<std::string> &lines)
{
    CServiceActivity *activity = nullptr;
    for (int more = activities.GetFirstPointer(activity); more; more = activities.GetNextPointer(activity)) {
        lines.push_back(std::string(list) + " " + Trimmed(activity->orno) + "/" + std::to_string(activity->acln) + "/"
                        + std::to_string(activity->asln) + " engineer " + Trimmed(activity->emno) + " status "
                        + std::to_string(activity->asta) + " " + Time(activity->pstm) + " - " + Time(activity->pftm));
    }
}

void AddPlans(CSpcPlanList &plans, std::vector<std::string> &lines)
{
    CSpcPlan *plan = nullptr;
    for (int more = plans.GetFirstPointer(plan); more; more = plans.GetNextPointer(plan)) {
        lines.push_back("planned " + Trimmed(plan->ccfg) + "/" + Trimmed(plan->crac) + "/" + std::to_string(plan->aseq)
                        + " centre " + Trimmed(plan->cwoc) + " " + Time(plan->psct) + " - " + Time(plan->pfct));
    }
}

// Lines of the first list missing from the second, and the other way round.
std::string Differences(const std::vector<std::string> &fresh, const std::vector<std::string> &seen)
{
    std::vector<std::string> missing, extra;
    std::set_difference(fresh.begin(), fresh.end(), seen.begin(), seen.end(), std::back_inserter(missing));
    std::set_difference(seen.begin(), seen.end(), fresh.begin(), fresh.end(), std::back_inserter(extra));
    std::ostringstream text;
    for (const std::string &line : missing)
        text << "\n  fresh load: " << line;
    for (const std::string &line : extra)
        text << "\n  board:      " << line;
    return text.str();
}

} // namespace

bool FreshLoadOracle::Open(const std::string &connectionString, const std::string &dsn, const CUserSettings &settings)
{
    CDataAccess &access = m_doc.m_dataAccess;
    const int opened = access.OpenCommunication(CUserSettings(), ConnectionValue(connectionString, "uid").c_str(),
                                                ConnectionValue(connectionString, "pwd").c_str(), dsn.c_str(), "",
                                                "1");
    EXPECT_EQ(1, opened);
    if (opened != 1)
        return false;
    access.SetDialect(CDataAccessCore::SqlServer);
    access.ChangeSettingsForDatabase("");
    m_doc.m_settings = settings;
    m_doc.ReloadMasterData();
    m_doc.m_fontName = "Arial";
    m_frame = std::make_unique<CMainFrame>();
    EXPECT_TRUE(m_frame->CreateFrame(&m_doc, false, false));
    m_frame->FindViewsAndShowHost();
    m_doc.SetViewState(m_frame.get());
    m_frame->GetChartView()->SetBoardFrame(m_frame.get());
    m_frame->GetChartView()->OnInitialUpdate();
    m_frame->GetQueueView()->SetFrame(m_frame.get());
    return true;
}

void FreshLoadOracle::Close()
{
    if (!m_frame)
        return;
    m_doc.SetViewState(nullptr);
    m_frame.reset();
}

FreshLoadOracle::Picture FreshLoadOracle::Take(CMainFrame &frame, CPlandoraDoc &doc)
{
    Picture picture;
    picture.bars = Bars(frame.GetChartView()->m_chart);
    picture.rows = Rows(frame.GetChartView()->m_chart);
    picture.queueRows = QueueRows(frame.GetQueueView()->GetListCtrl());
    picture.queueOrder = QueueOrder(frame.GetQueueView()->GetListCtrl());
    AddOrders("chart order", doc.m_chartOrders, picture.lists);
    AddOrders("queue order", doc.m_queueOrders, picture.lists);
    AddActivities("chart activity", doc.m_chartActivities, picture.lists);
    AddActivities("queue activity", doc.m_queueActivities, picture.lists);
    AddPlans(doc.m_plannedActivities, picture.lists);
    std::sort(picture.lists.begin(), picture.lists.end());
    return picture;
}

FreshLoadOracle::Picture FreshLoadOracle::Load(ViewMode viewMode, const CUserSettings &settings)
{
    m_doc.m_settings = settings;
    m_frame->RunViewModeCommand(viewMode);
    return Take(*m_frame, m_doc);
}

void FreshLoadOracle::ExpectSameAsFreshLoad(CMainFrame &frame, CPlandoraDoc &doc, const std::string &what,
                                            const std::vector<std::string> *lists)
{
    const Picture fresh = Load(frame.m_viewMode, doc.m_settings);
    const Picture seen = Take(frame, doc);
    EXPECT_FALSE(fresh.bars.empty() && fresh.queueRows.empty()) << what << ": the fresh load shows nothing";
    const std::string bars = Differences(fresh.bars, seen.bars);
    const std::string chartRows = Differences(fresh.rows, seen.rows);
    const std::string rows = Differences(fresh.queueRows, seen.queueRows);
    const std::string listDifferences = Differences(lists ? *lists : fresh.lists, seen.lists);
    EXPECT_TRUE(bars.empty()) << what << ", bars:" << bars;
    EXPECT_TRUE(chartRows.empty()) << what << ", chart rows:" << chartRows;
    EXPECT_TRUE(rows.empty()) << what << ", queue rows:" << rows;
    if (rows.empty())
        EXPECT_EQ(fresh.queueOrder, seen.queueOrder) << what << ": the queue's order";
    EXPECT_TRUE(listDifferences.empty()) << what << ", document lists:" << listDifferences;
}
