#pragma once

#include "platform/ui/CWnd.h"

class CDocument;
class CFrameWnd;

// A view of the document inside the frame. Commands reach the view first and then its
// document.
class CView : public CWnd
{
public:
    CView() = default;
    ~CView() override;

    CDocument *GetDocument() const { return m_pDocument; }
    // Connects the view to a document (null disconnects it).
    void SetDocument(CDocument *document);
    // The frame window that holds the view, or null.
    CFrameWnd *GetParentFrame() const;

    // After the frame has created the view and connected the document; the default calls
    // OnUpdate(nullptr, 0).
    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView *sender, long hint);
    // The frame made a view its active one: called on the view that stops being active
    // (activate false) and then on the one that becomes it (activate true). A view shows
    // by it whether its selection is the one the commands act on; the default does nothing.
    virtual void OnActivateView(bool activate, CView *activateView, CView *deactiveView);

    bool OnCmdMsg(int id, int code, CCmdUI *cmdUI = nullptr, bool probeOnly = false) override;
    // A command sent to the view itself (a context menu it owns): the view and its
    // document first; a command neither handles goes on to the frame, as the frame's own
    // menus and keys would send it.
    bool OnCommand(int id) override;

protected:
    CDocument *m_pDocument = nullptr;
};
