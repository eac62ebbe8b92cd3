#pragma once

#include "platform/afx/CString.h"
#include "platform/ui/CCmdTarget.h"

#include <vector>

class CView;

// The document of the single-document application: the data behind the views. It takes
// the commands that its views do not handle.
class CDocument : public CCmdTarget
{
public:
    CDocument() = default;
    ~CDocument() override;

    CDocument(const CDocument &) = delete;
    CDocument &operator=(const CDocument &) = delete;

    void AddView(CView *view);
    void RemoveView(CView *view);
    const std::vector<CView *> &GetViews() const { return m_views; }

    // Tells every view but sender that the document changed (CView::OnUpdate).
    void UpdateAllViews(CView *sender, long hint = 0);

    const CString &GetTitle() const { return m_title; }
    void SetTitle(const CString &title) { m_title = title; }

private:
    std::vector<CView *> m_views;
    CString m_title;
};
