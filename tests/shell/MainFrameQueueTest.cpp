#include "board/CPlandoraView.h"
#include "document/CPlandoraDoc.h"
#include "model/ViewMode.h"
#include "platform/ui/CClipboardFormats.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "queue/CListCtrlView.h"
#include "shell/CMainFrame.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>

namespace {

// What the queue asks of the real frame for its commands and its drag.
class MainFrameQueue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_boxes = std::make_shared<CScriptedMessageBox>();
        CMessageBoxService::Install(m_boxes);
        m_frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(m_frame->CreateFrame(&m_doc, false, false));
        m_frame->FindViewsAndShowHost();
    }
    void TearDown() override
    {
        m_frame.reset();
        QGuiApplication::clipboard()->clear();
        CMessageBoxService::Install(nullptr);
    }

    static void PutOnClipboard(const char *formatName)
    {
        auto *data = new QMimeData;
        data->setData(CClipboardFormats::MimeTypeOf(formatName), QByteArray("\x00\x00", 2));
        QGuiApplication::clipboard()->setMimeData(data);
    }

    CPlandoraDoc m_doc{CPlandoraDoc::NoStartup{}};
    std::unique_ptr<CMainFrame> m_frame;
    std::shared_ptr<CScriptedMessageBox> m_boxes;
};

TEST_F(MainFrameQueue, TellsWhichBoardFormatTheClipboardHolds)
{
    PutOnClipboard("LMT 2.1 ABOR");
    EXPECT_TRUE(m_frame->ClipboardHoldsFormat("LMT 2.1 ABOR"));
    EXPECT_FALSE(m_frame->ClipboardHoldsFormat("LMT 2.1 ABE"));
    EXPECT_FALSE(m_frame->ClipboardHoldsFormat("LMT 2.1 OBE"));

    // Paste reads either activity format in view modes 2 and 6, and only its own elsewhere.
    for (ViewMode mode : kAllViewModes) {
        m_frame->m_viewMode = mode;
        EXPECT_EQ(m_frame->IsPasteAvailable(), ShowsEngineerActivities(mode)) << mode;
    }
    PutOnClipboard("LMT 2.1 PABC");
    m_frame->m_viewMode = ViewMode::PlannedActivitiesByConfiguration;
    EXPECT_TRUE(m_frame->IsPasteAvailable());
    m_frame->m_viewMode = ViewMode::PlannedActivitiesByObject;
    EXPECT_FALSE(m_frame->IsPasteAvailable());
    QGuiApplication::clipboard()->clear();
    m_frame->m_viewMode = ViewMode::PlannedActivitiesByConfiguration;
    EXPECT_FALSE(m_frame->IsPasteAvailable());
}

TEST_F(MainFrameQueue, GivesTheChartControlItsRowsAndTheStatusPane)
{
    ASSERT_NE(m_frame->GetChartView(), nullptr);
    m_frame->GetChartView()->OnInitialUpdate();
    EXPECT_EQ(m_frame->GetChartControl(), m_frame->GetChartView()->m_chart.GetWidget());
    EXPECT_NE(m_frame->GetChartControl(), nullptr);

    m_frame->SetStatusPaneText(0, "10.03.2026 10:15");
    EXPECT_EQ(m_frame->GetStatusBar().GetPaneText(0), CString("10.03.2026 10:15"));

    EXPECT_TRUE(m_frame->IsChartRowShown());
    EXPECT_TRUE(m_frame->IsQueueRowShown());
    m_frame->OnShowUnassignedQueue();
    EXPECT_FALSE(m_frame->IsQueueRowShown());
    m_frame->m_timescaleMode = 3;
    EXPECT_EQ(m_frame->GetTimescaleMode(), 3);
}

} // namespace
