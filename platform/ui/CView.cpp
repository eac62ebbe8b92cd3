#include "platform/ui/CView.h"

#include "platform/ui/CDocument.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/IdleUpdateTrigger.h"
#include "platform/ui/WindowConstants.h"

CView::~CView()
{
    // The frame forgets a view that goes while active, without telling it anything.
    if (CFrameWnd *frame = GetParentFrame(); frame && frame->GetActiveView() == this)
        frame->SetActiveView(nullptr, false);
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

void CView::SetDocument(CDocument *document)
{
    if (m_pDocument == document)
        return;
    CDocument *previous = m_pDocument;
    m_pDocument = document;
    if (previous)
        previous->RemoveView(this);
    if (document)
        document->AddView(this);
}

CFrameWnd *CView::GetParentFrame() const
{
    for (CWnd *wnd = GetParent(); wnd; wnd = wnd->GetParent()) {
        if (auto *frame = dynamic_cast<CFrameWnd *>(wnd))
            return frame;
    }
    return nullptr;
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0);
}

void CView::OnActivateView(bool /*activate*/, CView * /*activateView*/, CView * /*deactiveView*/)
{
}

void CView::OnUpdate(CView * /*sender*/, long /*hint*/)
{
    if (IsWindow())
        Invalidate();
}

bool CView::OnCmdMsg(int id, int code, CCmdUI *cmdUI, bool probeOnly)
{
    if (CWnd::OnCmdMsg(id, code, cmdUI, probeOnly))
        return true;
    return m_pDocument && m_pDocument->OnCmdMsg(id, code, cmdUI, probeOnly);
}

bool CView::OnCommand(int id)
{
    const IdleUpdateTrigger::HandlerScope handler;
    if (OnCmdMsg(id, CN_COMMAND))
        return true;
    CFrameWnd *frame = GetParentFrame();
    return frame && frame->OnCommand(id);
}
