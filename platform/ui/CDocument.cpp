#include "platform/ui/CDocument.h"

#include "platform/ui/CView.h"

#include <algorithm>

CDocument::~CDocument()
{
    const std::vector<CView *> views = m_views;
    for (CView *view : views)
        view->SetDocument(nullptr);
}

void CDocument::AddView(CView *view)
{
    if (!view || std::find(m_views.begin(), m_views.end(), view) != m_views.end())
        return;
    m_views.push_back(view);
    if (view->GetDocument() != this)
        view->SetDocument(this);
}

void CDocument::RemoveView(CView *view)
{
    const auto it = std::find(m_views.begin(), m_views.end(), view);
    if (it == m_views.end())
        return;
    m_views.erase(it);
    if (view->GetDocument() == this)
        view->SetDocument(nullptr);
}

void CDocument::UpdateAllViews(CView *sender, long hint)
{
    const std::vector<CView *> views = m_views;
    for (CView *view : views) {
        if (view != sender)
            view->OnUpdate(sender, hint);
    }
}
