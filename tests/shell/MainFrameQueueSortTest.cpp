// The frame's Sort Unassigned View command: the sort dialog over the frame, then the
// queue re-sorted by the settings whatever the dialog's answer.
#include "document/CPlandoraDoc.h"
#include "model/ViewMode.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "queue/CListCtrlView.h"
#include "res/Resource.h"
#include "shell/CMainFrame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

std::vector<CString> Numbers(CListCtrlView &queue)
{
    std::vector<CString> numbers;
    for (int row = 0; row < queue.GetItemCount(); ++row)
        numbers.push_back(queue.GetListCtrl().GetItemText(row, 2));
    return numbers;
}

} // namespace

TEST(MainFrameQueueSort, SortCommandRunsTheDialogAndResortsTheQueue)
{
    auto boxes = std::make_shared<CScriptedMessageBox>();
    CMessageBoxService::Install(boxes);
    CPlandoraDoc doc{CPlandoraDoc::NoStartup{}};
    auto frame = std::make_unique<CMainFrame>();
    ASSERT_TRUE(frame->CreateFrame(&doc, false, false));
    frame->FindViewsAndShowHost();
    CListCtrlView *queue = frame->GetQueueView();
    ASSERT_NE(nullptr, queue);
    frame->m_viewMode = ViewMode::OrdersByEngineer;
    doc.m_settings.dsuo = "0";
    doc.m_settings.dspr = 0;
    queue->SetupOrderColumns();
    for (const char *number : {"A", "C", "B"}) {
        CServiceOrder order;
        order.orno = number;
        queue->InsertOrderRow(-1, order);
    }

    struct Case
    {
        int button;
        int direction; // chosen in the dialog
        std::vector<CString> rows;
        int storedDirection;
    };
    const Case cases[] = {{IDOK, 2, {"C", "B", "A"}, 2}, {IDCANCEL, 1, {"C", "B", "A"}, 2}, {IDOK, 1, {"A", "B", "C"}, 1}};
    for (const Case &c : cases) {
        bool parentIsFrame = false;
        QTimer::singleShot(0, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            auto *dialog = dynamic_cast<CDialog *>(CWnd::FromWidget(modal));
            ASSERT_NE(nullptr, dialog);
            parentIsFrame = modal->parentWidget() == frame->GetWidget();
            qobject_cast<QComboBox *>(dialog->GetDlgItemWidget(IDC_SORT_ORDER))->setCurrentIndex(c.direction);
            qobject_cast<QAbstractButton *>(dialog->GetDlgItemWidget(c.button))->click();
        });
        frame->OnCmdMsg(ID_SORT_UNASSIGNED_VIEW, CN_COMMAND);
        EXPECT_TRUE(parentIsFrame);
        EXPECT_EQ(c.storedDirection, doc.m_settings.dspr);
        EXPECT_EQ(c.rows, Numbers(*queue));
    }
    EXPECT_FALSE(frame->m_busy);

    for (ViewMode mode : kAllViewModes) {
        frame->m_viewMode = mode;
        CCmdUI ui(ID_SORT_UNASSIGNED_VIEW);
        ui.DoUpdate(frame.get(), true);
        EXPECT_EQ(HasQueue(mode), ui.IsEnabled()) << mode;
    }
    frame.reset();
    CMessageBoxService::Install(nullptr);
}
