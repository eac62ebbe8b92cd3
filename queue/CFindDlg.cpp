#include "queue/CFindDlg.h"

#include "model/ValueConversions.h"
#include "model/ViewMode.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/CWinApp.h"
#include "queue/CListCtrlView.h"
#include "queue/IQueueFrame.h"
#include "res/Resource.h"
#include "appui/ShowMessage.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

constexpr int kOrderColumn = 2;
constexpr int kActivityColumn = 3;

// Text order as the queue search compares: byte by byte.
bool NotBelow(const CString &text, const CString &key)
{
    return std::strcmp(text.GetString(), key.GetString()) >= 0;
}

int AsInteger(const CString &text)
{
    return std::atoi(text.GetString());
}

} // namespace

CFindDlg::CFindDlg() : CDialog(IDD_FIND, nullptr)
{
    MapCommand(IDC_FIND_SEARCH_QUEUE, &CFindDlg::OnSearchQueueClicked);
    MapCommand(IDC_FIND_ORDER_ACTIVITIES, &CFindDlg::OnOrderActivities);
}

IQueueFrame *CFindDlg::Frame() const
{
    return m_frame ? m_frame : dynamic_cast<IQueueFrame *>(AfxGetMainWnd());
}

void CFindDlg::DoDataExchange(CDataExchange *pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FIND_KEY1_LABEL, m_key1Label);
    DDX_Control(pDX, IDC_FIND_KEY2_LABEL, m_key2Label);
    DDX_Control(pDX, IDC_FIND_KEY3_LABEL, m_key3Label);
    DDX_Control(pDX, IDC_FIND_KEY1, m_key1);
    DDX_Control(pDX, IDC_FIND_KEY2, m_key2);
    DDX_Control(pDX, IDC_FIND_KEY3, m_key3);
    DDX_Control(pDX, IDC_FIND_SEARCH_QUEUE, m_searchQueueBox);
    DDX_Control(pDX, IDC_FIND_ORDER_ACTIVITIES, m_orderActivities);
}

bool CFindDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const IQueueFrame *frame = Frame();
    SetCaptionsForMode(frame ? frame->GetViewMode() : ViewMode::OrdersByEngineer);
    m_key1.SetFocus();
    return false;
}

void CFindDlg::OnDestroy()
{
    for (CWnd *control : std::initializer_list<CWnd *>{&m_key1Label, &m_key2Label, &m_key3Label, &m_key1, &m_key2,
                                                        &m_key3, &m_searchQueueBox, &m_orderActivities})
        control->Detach();
    CDialog::OnDestroy();
}

void CFindDlg::SetCaptionsForMode(ViewMode viewMode)
{
    m_orderActivities.ShowWindow(SW_HIDE);
    m_searchQueue = 0;
    m_searchQueueBox.SetCheck(0);
    const bool planned = ShowsPlannedActivities(viewMode);
    const bool orders = ShowsOrders(viewMode);
    if (planned) {
        m_key1Label.SetWindowText(AfxLoadString(IDS_FIND_CONFIGURATION));
        m_key2Label.SetWindowText(AfxLoadString(IDS_COLUMN_REFERENCE_ACTIVITY));
        m_key3Label.SetWindowText(AfxLoadString(IDS_FIND_ACTIVITY_LINE));
        m_key1.SetLimitText(8);
        m_key2.SetLimitText(8);
        m_key3.SetLimitText(4);
    } else {
        m_key1Label.SetWindowText(AfxLoadString(orders ? IDS_ACTIVITY_COLUMN_SERVICE_ORDER : IDS_FIND_ORDER_NUMBER));
        m_key2Label.SetWindowText(AfxLoadString(IDS_FIND_ACTIVITY_LINE));
        m_key1.SetLimitText(9);
        m_key2.SetLimitText(3);
    }
    const int keyTwoShown = orders ? SW_HIDE : SW_SHOW;
    m_key2Label.ShowWindow(keyTwoShown);
    m_key2.ShowWindow(keyTwoShown);
    m_key3Label.ShowWindow(planned ? SW_SHOW : SW_HIDE);
    m_key3.ShowWindow(planned ? SW_SHOW : SW_HIDE);
    m_searchQueueBox.ShowWindow(HasQueue(viewMode) ? SW_SHOW : SW_HIDE);
    m_orderActivities.ShowWindow(
        viewMode == ViewMode::OrdersByEngineer || viewMode == ViewMode::ActivitiesByEngineer ? SW_SHOW : SW_HIDE);
}

void CFindDlg::OnSearchQueueClicked()
{
    m_searchQueue = m_searchQueueBox.GetCheck();
}

int CFindDlg::FindQueueRow(int count, const CellText &cell, const CString &key1, const CString &key2)
{
    if (key1.IsEmpty())
        return -1;
    if (key2.IsEmpty()) {
        for (int row = 0; row < count; ++row)
            if (cell(row, kOrderColumn) == key1)
                return row;
        for (int row = 0; row < count; ++row)
            if (NotBelow(cell(row, kOrderColumn), key1))
                return row;
        return -1;
    }
    const int line = AsInteger(key2);
    for (int row = 0; row < count; ++row)
        if (cell(row, kOrderColumn) == key1 && AsInteger(cell(row, kActivityColumn)) == line)
            return row;
    for (int row = 0; row < count; ++row)
        if (NotBelow(cell(row, kOrderColumn), key1) && AsInteger(cell(row, kActivityColumn)) >= line)
            return row;
    return -1;
}

int CFindDlg::NotFoundMessage(ViewMode viewMode)
{
    if (ShowsOrders(viewMode))
        return IDS_ORDER_NOT_FOUND;
    if (ShowsPlannedActivities(viewMode))
        return IDS_PLANNED_NOT_FOUND;
    return IDS_ACTIVITY_NOT_FOUND;
}

void CFindDlg::OnOK()
{
    CWaitCursor wait;
    IQueueFrame *frame = Frame();
    CString key1 = m_key1.GetWindowText();
    key1.MakeUpper();
    const CString key2 = m_key2.GetWindowText();
    const CString key3 = m_key3.GetWindowText();
    if (frame && frame->LocateOnChart(key1, key2, key3) == 1) {
        // The found bar is the selection the planner sees: the item commands act on it, not
        // on a queue row that was selected before. A chart the planner hid shows again, so
        // the item the keys act on is never one out of sight.
        frame->ActivateChartView();
        EndDialog(IDOK);
        return;
    }
    if (frame && m_searchQueue && HasQueue(frame->GetViewMode()) && SearchQueue(*frame, key1, key2)) {
        EndDialog(IDOK);
        return;
    }
    ShowMessageId(frame ? NotFoundMessage(frame->GetViewMode()) : IDS_ACTIVITY_NOT_FOUND, MessageKindInformation, MB_OK);
    m_key1.SetFocus();
}

bool CFindDlg::SearchQueue(IQueueFrame &frame, const CString &key1, const CString &key2)
{
    CListCtrlView *queue = frame.GetQueueListView();
    if (!queue)
        return false;
    const CListCtrl &list = queue->GetListCtrl();
    const int row = FindQueueRow(
        list.GetItemCount(), [&list](int r, int c) { return list.GetItemText(r, c); }, key1, key2);
    if (row < 0)
        return false;
    frame.ActivateQueueView();
    queue->ShowFoundRow(row);
    return true;
}

void CFindDlg::OnOrderActivities()
{
    CString order = m_key1.GetWindowText();
    order.MakeUpper();
    if (IQueueFrame *frame = Frame())
        frame->RunFindRequest(order, m_searchQueue);
    EndDialog(IDOK);
}
