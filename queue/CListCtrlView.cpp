#include "queue/CListCtrlView.h"

#include "platform/ui/CWinApp.h"
#include "queue/IQueueFrame.h"

CListCtrlView::CListCtrlView() = default;

CListCtrlView::~CListCtrlView() = default;

QWidget *CListCtrlView::CreateWidget(QWidget *parent)
{
    return new QWidget(parent);
}

void CListCtrlView::OnInitialUpdate()
{
    if (!m_list.IsWindow())
        m_list.Create(this, 0, GetClientRect());
    CView::OnInitialUpdate();
    if (auto *frame = dynamic_cast<IQueueFrame *>(AfxGetMainWnd()))
        frame->ApplySettingsToFrame();
}

void CListCtrlView::OnSize(int width, int height)
{
    CView::OnSize(width, height);
    if (m_list.IsWindow())
        m_list.MoveWindow(0, 0, width, height);
}
