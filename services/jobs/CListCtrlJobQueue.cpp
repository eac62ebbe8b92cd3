#include "services/jobs/CListCtrlJobQueue.h"

#include "model/ValueConversions.h"
#include "platform/ui/CListCtrl.h"
#include "queue/CListCtrlView.h"

namespace {

constexpr int kOrderColumn = 2;
constexpr int kActivityColumn = 3;

int FindRow(const CListCtrl &list, const CString &orderNumber, int activityLine, bool withLine)
{
    const std::vector<CString> key = withLine ? std::vector<CString>{orderNumber, IntToString(activityLine)}
                                              : std::vector<CString>{orderNumber};
    const int found = list.FindItemByKey(key);
    if (found >= 0)
        return found;
    // A list without the key index is searched row by row.
    for (int row = 0; row < list.GetItemCount(); ++row) {
        if (list.GetItemText(row, kOrderColumn) != orderNumber)
            continue;
        if (!withLine || StringToLong(list.GetItemText(row, kActivityColumn)) == activityLine)
            return row;
    }
    return -1;
}

} // namespace

CListCtrlJobQueue::CListCtrlJobQueue(std::function<CListCtrlView *()> view, std::function<bool()> flashing)
    : m_view(std::move(view)), m_flashing(std::move(flashing))
{
}

int CListCtrlJobQueue::FindOrderRow(const CString &orderNumber) const
{
    CListCtrlView *view = m_view ? m_view() : nullptr;
    return view ? FindRow(view->GetListCtrl(), orderNumber, 0, false) : -1;
}

int CListCtrlJobQueue::FindActivityRow(const CString &orderNumber, int activityLine) const
{
    CListCtrlView *view = m_view ? m_view() : nullptr;
    return view ? FindRow(view->GetListCtrl(), orderNumber, activityLine, true) : -1;
}

void CListCtrlJobQueue::DeleteRow(int row)
{
    if (CListCtrlView *view = m_view ? m_view() : nullptr)
        view->GetListCtrl().DeleteItem(row);
}

int CListCtrlJobQueue::PlaceOrderRow(const CServiceOrder &order)
{
    CListCtrlView *view = m_view ? m_view() : nullptr;
    return view ? view->PlaceOrderRow(order) : -1;
}

int CListCtrlJobQueue::PlaceActivityRow(const CServiceActivity &activity)
{
    CListCtrlView *view = m_view ? m_view() : nullptr;
    return view ? view->PlaceActivityRow(activity) : -1;
}

void CListCtrlJobQueue::RedrawRow(int row)
{
    if (CListCtrlView *view = m_view ? m_view() : nullptr)
        view->RedrawRow(row);
}

void CListCtrlJobQueue::SelectRow(int row)
{
    if (CListCtrlView *view = m_view ? m_view() : nullptr)
        view->GetListCtrl().SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CListCtrlJobQueue::RemoveOrderRow(const CString &orderNumber)
{
    if (CListCtrlView *view = m_view ? m_view() : nullptr)
        view->RemoveOrderRow(orderNumber);
}

void CListCtrlJobQueue::RemoveActivityRow(const CServiceActivity &activity)
{
    if (CListCtrlView *view = m_view ? m_view() : nullptr)
        view->RemoveActivityRow(&activity);
}

void CListCtrlJobQueue::RedrawOn()
{
    if (CListCtrlView *view = m_view ? m_view() : nullptr)
        view->GetListCtrl().SetRedraw(true);
}

void CListCtrlJobQueue::UpdateFlashingRows(ViewMode viewMode)
{
    CListCtrlView *view = m_view ? m_view() : nullptr;
    if (view && m_flashing && m_flashing())
        view->UpdateFlashingRows(viewMode);
}
