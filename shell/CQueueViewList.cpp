#include "shell/CQueueViewList.h"

#include "model/ValueConversions.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CListCtrlModel.h"
#include "platform/ui/QtText.h"
#include "queue/CListCtrlView.h"

CQueueViewList::CQueueViewList(std::function<CListCtrlView *()> view, std::function<bool()> flashing)
    : m_view(std::move(view)), m_flashing(std::move(flashing))
{
}

int CQueueViewList::GetItemCount() const
{
    return View() ? View()->GetItemCount() : 0;
}

int CQueueViewList::GetFirstSelectedRow() const
{
    return View() ? View()->GetListCtrl().GetNextItem(-1, LVNI_SELECTED) : -1;
}

CString CQueueViewList::GetItemText(int row, int column) const
{
    return View() ? View()->GetListCtrl().GetItemText(row, column) : CString();
}

int CQueueViewList::PlaceOrderRow(const CServiceOrder &order, int index)
{
    return View() ? View()->PlaceOrderRow(order, index) : -1;
}

int CQueueViewList::PlaceActivityRow(const CServiceActivity &activity, int index)
{
    return View() ? View()->PlaceActivityRow(activity, index) : -1;
}

void CQueueViewList::DeleteRow(int row)
{
    if (CListCtrlView *view = View())
        view->GetListCtrl().DeleteItem(row);
}

void CQueueViewList::RedrawRow(int row)
{
    if (CListCtrlView *view = View())
        view->RedrawRow(row);
}

void CQueueViewList::SelectRow(int row)
{
    if (CListCtrlView *view = View())
        view->GetListCtrl().SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CQueueViewList::UpdateOrderRow(int row, const CServiceOrder &order)
{
    if (CListCtrlView *view = View())
        view->UpdateOrderRow(row, order);
}

void CQueueViewList::RecolorRows(ViewMode viewMode)
{
    if (CListCtrlView *view = View())
        view->RecolorRows(viewMode);
}

void CQueueViewList::UpdateFlashingRows(ViewMode viewMode)
{
    CListCtrlView *view = View();
    if (view && m_flashing && m_flashing())
        view->UpdateFlashingRows(viewMode);
}

int CQueueViewList::FindRow(int hint, const CString &orno, int acln) const
{
    CListCtrlView *view = View();
    const CListCtrlModel *model = view ? view->GetListCtrl().GetModel() : nullptr;
    const std::vector<int> keyColumns =
        acln == 0 ? std::vector<int>{kOrderNumberColumn} : std::vector<int>{kOrderNumberColumn, kActivityLineColumn};
    if (!model || model->GetKeyColumns() != keyColumns)
        return IQueueList::FindRow(hint, orno, acln);
    if (RowShows(hint, orno, acln))
        return hint;
    std::vector<QString> key{ToQString(orno)};
    if (acln != 0)
        key.push_back(ToQString(IntToString(acln)));
    return model->FindRowByKey(key);
}
