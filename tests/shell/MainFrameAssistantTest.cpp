// The scheduling assistant's frame commands in the main frame on the small demo company,
// on each engine, with a fake assistant that only records what it is asked: Schedule New
// Engineer on the selected bar and on the first selected queue row each start one job
// with that item's keys; with nothing selected they start nothing.
#include "board/CPlandoraView.h"
#include "document/CPlandoraDoc.h"
#include "model/CodeLookup.h"
#include "model/ViewMode.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CListCtrlWidget.h"
#include "queue/CListCtrlView.h"
#include "res/Resource.h"
#include "services/JobRegistry.h"
#include "shell/CMainFrame.h"
#include "tests/support/DemoBoard.h"

#include <QItemSelectionModel>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

// What the assistant was asked by one job.
struct AskedKeys
{
    std::string orderNumber;
    int activityLine = 0;
    std::string engineer;
};

// Records each question and finds nothing, so no proposal comes back to apply.
class RecordingAssistant
{
public:
    CZEFThread::Assistant Make()
    {
        CZEFThread::Assistant assistant;
        assistant.schedule = [this](const CAssistantContext &, CString &order, int &line, CString &engineer,
                                    COleDateTime &, COleDateTime &, int, const COleDateTime &) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_asked.push_back({order.Str(), line, engineer.Str()});
            return 0;
        };
        assistant.wizard = [this](const CAssistantContext &, int, int) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_asked.push_back({"wizard", 0, ""});
            return 0;
        };
        return assistant;
    }
    std::vector<AskedKeys> Asked() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_asked;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<AskedKeys> m_asked;
};

enum class Selection { Bar, QueueRows, Nothing };

struct CommandCase
{
    const char *name;
    int command;
    ViewMode viewMode;
    Selection selection;
};

const CommandCase kCases[] = {
    {"bar, orders by engineer", ID_SCHEDULE_NEW_ENGINEER, ViewMode::OrdersByEngineer, Selection::Bar},
    {"bar, activities by engineer", ID_SCHEDULE_NEW_ENGINEER, ViewMode::ActivitiesByEngineer, Selection::Bar},
    {"queue rows, orders", ID_QUEUE_SCHEDULE_NEW_ENGINEER, ViewMode::OrdersByEngineer, Selection::QueueRows},
    {"queue rows, activities", ID_QUEUE_SCHEDULE_NEW_ENGINEER, ViewMode::ActivitiesByEngineer, Selection::QueueRows},
    {"no bar", ID_SCHEDULE_NEW_ENGINEER, ViewMode::OrdersByEngineer, Selection::Nothing},
    {"no queue row", ID_QUEUE_SCHEDULE_NEW_ENGINEER, ViewMode::ActivitiesByEngineer, Selection::Nothing},
};

class MainFrameAssistant : public DemoBoardTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DemoBoardTest::SetUp());
        m_frame->SetAssistant(m_assistant.Make());
    }
    void AdjustDocument() override
    {
        m_doc.m_settings.scse = "";
        m_doc.m_settings.sase = "";
        m_doc.m_settingsList.AddSettings(m_doc.m_settings);
    }

    // Selects the middle bar, whose keys the job should carry.
    AskedKeys SelectBar(ViewMode viewMode)
    {
        const CGanttChart &chart = Chart().m_chart;
        const int bar = chart.GetBlockCount() / 2;
        Chart().m_selectedBar = bar;
        CServiceEmployee engineer;
        chart.GetEngineerFromRow(chart.GetBlockRow(bar), engineer);
        AskedKeys keys;
        keys.engineer = WithoutTrailingBlanks(engineer.emno).Str();
        if (viewMode == ViewMode::OrdersByEngineer) {
            CServiceOrder order;
            chart.GetOrderFromBar(bar, order);
            keys.orderNumber = order.orno.Str();
        } else {
            CServiceActivity activity;
            chart.GetActivityFromBar(bar, activity);
            keys.orderNumber = activity.orno.Str();
            keys.activityLine = activity.acln;
        }
        return keys;
    }
    // Selects two queue rows; the job should carry the first one's keys (the engineer is
    // the assistant's to find).
    AskedKeys SelectQueueRows(ViewMode viewMode)
    {
        CListCtrl &list = Queue().GetListCtrl();
        const int first = 1;
        const int second = list.GetItemCount() - 1;
        // Selected as the planner's control-click does (SetItemState selects one row alone);
        // the later row first, so the order of selecting does not decide.
        QItemSelectionModel *selection = list.GetListWidget()->selectionModel();
        selection->clearSelection();
        for (int row : {second, first})
            selection->select(list.GetListWidget()->model()->index(row, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        EXPECT_EQ(list.GetSelectedCount(), 2);
        AskedKeys keys;
        keys.orderNumber = list.GetItemText(first, 2).Str();
        keys.activityLine = viewMode == ViewMode::OrdersByEngineer ? 0 : std::stoi(list.GetItemText(first, 3).Str());
        return keys;
    }
    void SelectNothing()
    {
        Chart().m_selectedBar = -1;
        CListCtrl &list = Queue().GetListCtrl();
        for (int row = 0; row < list.GetItemCount(); ++row)
            list.SetItemState(row, 0, LVIS_SELECTED);
    }

    RecordingAssistant m_assistant;
};

TEST_P(MainFrameAssistant, ScheduleNewEngineerAsksWithTheSelectedItemsKeysOnly)
{
    for (const CommandCase &test : kCases) {
        SCOPED_TRACE(test.name);
        m_frame->RunViewModeCommand(test.viewMode);
        ASSERT_EQ(m_frame->GetViewMode(), test.viewMode);
        ASSERT_GT(Chart().m_chart.GetBlockCount(), 2);
        ASSERT_GT(Queue().GetItemCount(), 2);
        const std::size_t before = m_assistant.Asked().size();

        AskedKeys expected;
        switch (test.selection) {
        case Selection::Bar:
            expected = SelectBar(test.viewMode);
            break;
        case Selection::QueueRows:
            expected = SelectQueueRows(test.viewMode);
            break;
        case Selection::Nothing:
            SelectNothing();
            break;
        }
        ASSERT_TRUE(m_frame->RunFrameCommand(test.command));
        EXPECT_EQ(m_frame->m_busy.Get(), 0);
        ASSERT_TRUE(m_frame->GetJobRegistry().WaitIdle(std::chrono::seconds(10)));

        const std::vector<AskedKeys> asked = m_assistant.Asked();
        if (test.selection == Selection::Nothing) {
            EXPECT_EQ(asked.size(), before) << "a job started with nothing selected";
            continue;
        }
        ASSERT_FALSE(expected.orderNumber.empty());
        ASSERT_EQ(asked.size(), before + 1) << "one job per command";
        EXPECT_EQ(asked.back().orderNumber, expected.orderNumber);
        EXPECT_EQ(asked.back().activityLine, expected.activityLine);
        EXPECT_EQ(asked.back().engineer, expected.engineer);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, MainFrameAssistant, testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
