#pragma once

#include "platform/ui/CListCtrl.h"
#include "platform/ui/CView.h"

class IQueueFrame;

// The unassigned queue: the lower pane of the main frame, a report list with one row per
// queue order or activity. Its initial update applies the user settings to the frame,
// which loads the first view mode.
class CListCtrlView : public CView
{
public:
    CListCtrlView();
    ~CListCtrlView() override;

    static const char *GetRuntimeClassName() { return "CListCtrlView"; }
    static CListCtrlView *CreateObject() { return new CListCtrlView; }

    CListCtrl &GetListCtrl() { return m_list; }
    const CListCtrl &GetListCtrl() const { return m_list; }
    int GetItemCount() const { return m_list.GetItemCount(); }

    void OnInitialUpdate() override;

    // Set by the queue's Refresh command just before Reload All Data; cleared when the
    // settings are applied.
    int m_queueOnlyRefresh = 0;

protected:
    QWidget *CreateWidget(QWidget *parent) override;
    void OnSize(int width, int height) override;

private:
    CListCtrl m_list;
};
