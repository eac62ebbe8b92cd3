#pragma once

#include "model/ViewMode.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CStatic.h"

#include <functional>

class IQueueFrame;

// "Find": the keys of a service order, an activity or a planned activity, by the frame's
// view mode. OK shows the item on the chart; failing that, with "Unassigned Queue" ticked in
// a view with a queue, the item's row in the queue. Either view shows again when the planner
// had hidden its row, and becomes the active one. "Order Activities" opens Activities by
// Order for the typed order. The frame keeps one object for its life; the controls are made
// anew at every opening, so the keys start empty and the box unticked.
class CFindDlg : public CDialog
{
public:
    CFindDlg();

    // The frame to search through (by default the application's main window).
    void SetFrame(IQueueFrame *frame) { m_frame = frame; }

    // The queue search over count rows whose cell (row, column) gives column 2 (the order
    // number) and column 3 (the activity line), in display order: an exact hit first, else
    // the first row at or after the keys. -1 for none (and for an empty key 1).
    using CellText = std::function<CString(int row, int column)>;
    static int FindQueueRow(int count, const CellText &cell, const CString &key1, const CString &key2);
    // The "not found" message of a view mode.
    static int NotFoundMessage(ViewMode viewMode);

    // The search-queue flag: the check box's state, 0 at every opening.
    int m_searchQueue = 0;

    CStatic m_key1Label;
    CStatic m_key2Label;
    CStatic m_key3Label;
    CEdit m_key1;
    CEdit m_key2;
    CEdit m_key3;
    CButton m_searchQueueBox;
    CButton m_orderActivities;

    void SetCaptionsForMode(ViewMode viewMode);
    void OnOrderActivities();

protected:
    void DoDataExchange(CDataExchange *pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;
    // Lets the control wrappers go with the window, so the next opening takes its new
    // controls even while the old window still waits for its deletion.
    void OnDestroy() override;

private:
    void OnSearchQueueClicked();
    IQueueFrame *Frame() const;
    bool SearchQueue(IQueueFrame &frame, const CString &key1, const CString &key2);

    IQueueFrame *m_frame = nullptr;
};
