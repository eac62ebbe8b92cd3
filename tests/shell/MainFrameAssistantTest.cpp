// The scheduling assistant's commands on the real frame: each menu command captures its
// own job (code, kind and keys) and starts a worker; two commands given back to back run
// their own jobs, whatever the other one is.

#include "board/CPlandoraView.h"
#include "doc/CPlandoraDoc.h"
#include "model/CServiceEmployee.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "queue/CListCtrlView.h"
#include "res/Resource.h"
#include "services/RunAssistantWizard.h"
#include "shell/CMainFrame.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

struct Question
{
    int kind = 0;
    std::string orno;
    int acln = 0;
    std::string engineer;
};

class MainFrameAssistant : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_boxes = std::make_shared<CScriptedMessageBox>();
        CMessageBoxService::Install(m_boxes);
        m_frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(m_frame->CreateFrame(&m_doc, false, false));
        m_frame->FindViewsAndShowHost();
        // An assistant that records each question and finds nothing, so nothing is applied.
        CZEFThread::Assistant assistant;
        assistant.schedule = [this](const CAssistantContext &, CString &orno, int &acln, CString &engineer,
                                    COleDateTime &, COleDateTime &, int kind, const COleDateTime &) {
            std::unique_lock lock(m_mutex);
            m_questions.push_back({kind, orno.Str(), acln, engineer.Str()});
            m_asked.notify_all();
            // The first question waits until a second one has come (commands back to back).
            if (m_holdFirst && m_questions.size() == 1)
                m_asked.wait_for(lock, std::chrono::seconds(10), [this] { return m_questions.size() > 1; });
            return 0;
        };
        assistant.wizard = [this](const CAssistantContext &, int prepare, int kind) {
            std::lock_guard lock(m_mutex);
            m_questions.push_back({kind, "", prepare, ""});
            return 1;
        };
        m_frame->SetAssistant(assistant);
    }
    void TearDown() override
    {
        m_frame.reset();
        CMessageBoxService::Install(nullptr);
    }

    // Rows E1 and E2 in orders by engineer with order SO1's bar on E1, selected.
    void ChartWithSelectedBar()
    {
        m_frame->m_viewMode = 0;
        CPlandoraView &view = *m_frame->GetChartView();
        view.m_chart.ResetChart("Rows");
        for (const char *code : {"E1", "E2"}) {
            CServiceEmployee engineer;
            engineer.emno = code;
            view.m_chart.AddEngineerRow(engineer);
        }
        view.m_chart.SetScaleStart(0, COleDateTime(2024, 1, 8, 6, 0, 0).FormatLocale());
        CServiceOrder order;
        order.orno = "SO1";
        order.emno = "E1";
        order.pstm = COleDateTime(2024, 1, 8, 8, 0, 0);
        order.pftm = COleDateTime(2024, 1, 8, 12, 0, 0);
        view.m_chart.AddOrderBarToRow(0, order);
        view.m_selectedBar = view.m_chart.m_currentBar;
        view.m_selectedRow = 1;
        view.m_selectedTime = COleDateTime(2024, 1, 8, 7, 0, 0);
    }
    // Waits until the frame's jobs have ended.
    void WaitForJobs()
    {
        EXPECT_TRUE(m_frame->GetJobRegistry().WaitIdle(std::chrono::seconds(20)));
        QCoreApplication::processEvents();
    }

    CPlandoraDoc m_doc{CPlandoraDoc::NoStartup{}};
    std::unique_ptr<CMainFrame> m_frame;
    std::shared_ptr<CScriptedMessageBox> m_boxes;
    std::mutex m_mutex;
    std::condition_variable m_asked;
    std::vector<Question> m_questions;
    bool m_holdFirst = false;
};

} // namespace

TEST_F(MainFrameAssistant, EachCommandAsksTheAssistantForItsOwnJob)
{
    ChartWithSelectedBar();
    CPlandoraView &view = *m_frame->GetChartView();
    // The bar's menu and the row's menu hand their commands to the frame.
    view.OnCommand(ID_SCHEDULE_NEW_ENGINEER);
    WaitForJobs();
    view.OnCommand(ID_SCHEDULE_NEW_ORDER);
    WaitForJobs();
    m_frame->RunFrameCommand(ID_GLOBAL_SCHEDULE_ORDERS);
    WaitForJobs();
    m_frame->RunFrameCommand(ID_GLOBAL_SCHEDULE_ACTIVITIES);
    WaitForJobs();

    ASSERT_EQ(4u, m_questions.size());
    EXPECT_EQ(AssistantKindOrderEngineer, m_questions[0].kind);
    EXPECT_EQ("SO1", m_questions[0].orno);
    EXPECT_EQ("E1", m_questions[0].engineer) << "the engineer of the bar's row";
    EXPECT_EQ(AssistantKindEngineerOrder, m_questions[1].kind);
    EXPECT_EQ("E2", m_questions[1].engineer) << "the engineer of the current row";
    EXPECT_EQ(AssistantKindGlobalOrders, m_questions[2].kind);
    EXPECT_EQ(1, m_questions[2].acln) << "the global schedules prepare the engine";
    EXPECT_EQ(AssistantKindGlobalActivities, m_questions[3].kind);
}

TEST_F(MainFrameAssistant, TheQueueRowsCommandAsksForItsFirstSelectedRow)
{
    m_frame->m_viewMode = 2;
    CListCtrlView &queue = *m_frame->GetQueueView();
    queue.SetupActivityColumns();
    for (int line : {1, 2}) {
        CServiceActivity activity;
        activity.orno = "SO6";
        activity.acln = line;
        queue.InsertActivityRow(-1, activity);
    }
    queue.GetListCtrl().SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    queue.OnCommand(ID_SCHEDULE_NEW_ENGINEER);
    WaitForJobs();

    ASSERT_EQ(1u, m_questions.size());
    EXPECT_EQ(AssistantKindActivityEngineer, m_questions[0].kind);
    EXPECT_EQ("SO6", m_questions[0].orno);
    EXPECT_EQ(2, m_questions[0].acln);
}

TEST_F(MainFrameAssistant, NothingIsAskedInTheViewModesWithoutTheJobs)
{
    ChartWithSelectedBar();
    for (int mode : {1, 3, 4, 5}) {
        m_frame->m_viewMode = mode;
        m_frame->RunFrameCommand(ID_SCHEDULE_NEW_ENGINEER);
        m_frame->RunFrameCommand(ID_SCHEDULE_NEW_ORDER);
    }
    WaitForJobs();
    EXPECT_TRUE(m_questions.empty());
}

// The first job's wizard is still open when the second command is given: each job asks
// with its own code and keys, not with whatever the frame last held.
TEST_F(MainFrameAssistant, TwoCommandsBackToBackRunTheirOwnJobs)
{
    ChartWithSelectedBar();
    m_holdFirst = true;
    m_frame->RunFrameCommand(ID_SCHEDULE_NEW_ENGINEER);
    {
        std::unique_lock lock(m_mutex);
        ASSERT_TRUE(m_asked.wait_for(lock, std::chrono::seconds(10), [this] { return !m_questions.empty(); }));
    }
    m_frame->RunFrameCommand(ID_SCHEDULE_NEW_ORDER);
    WaitForJobs();

    ASSERT_EQ(2u, m_questions.size());
    EXPECT_EQ(AssistantKindOrderEngineer, m_questions[0].kind);
    EXPECT_EQ("SO1", m_questions[0].orno);
    EXPECT_EQ(AssistantKindEngineerOrder, m_questions[1].kind);
    EXPECT_EQ("", m_questions[1].orno);
    EXPECT_EQ("E2", m_questions[1].engineer);
}
