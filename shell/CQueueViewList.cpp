#include "shell/CQueueViewList.h"

#include "queue/CListCtrlView.h"

#include <optional>

namespace {

class QueueKeptSelection : public IQueueList::Guard
{
public:
    explicit QueueKeptSelection(CListCtrlView &view) : m_selection(view) {}

private:
    CListCtrlView::KeptSelection m_selection;
};

class QueuePlacements : public IQueueList::Placements
{
public:
    explicit QueuePlacements(CListCtrlView &view) : m_lookup(view) {}
    void Appended(const CServiceOrder &order) override { m_lookup.Appended(order); }
    void Appended(const CServiceActivity &activity) override { m_lookup.Appended(activity); }

private:
    CListCtrlView::PlacementLookup m_lookup;
};

} // namespace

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
    return View() ? View()->GetFirstSelectedRow() : -1;
}

CString CQueueViewList::GetItemText(int row, int column) const
{
    return View() ? View()->GetItemText(row, column) : CString();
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
        view->DeleteRow(row);
}

void CQueueViewList::RedrawRow(int row)
{
    if (CListCtrlView *view = View())
        view->RedrawRow(row);
}

void CQueueViewList::SelectRow(int row)
{
    if (CListCtrlView *view = View())
        view->SelectRow(row);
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
    if (!view || RowShows(hint, orno, acln))
        return IQueueList::FindRow(hint, orno, acln);
    const std::optional<int> row = view->FindRowByKey(orno, acln);
    return row ? *row : IQueueList::FindRow(hint, orno, acln);
}

std::unique_ptr<IQueueList::Guard> CQueueViewList::KeepSelection()
{
    if (CListCtrlView *view = View())
        return std::make_unique<QueueKeptSelection>(*view);
    return IQueueList::KeepSelection();
}

std::unique_ptr<IQueueList::Placements> CQueueViewList::BeginPlacements()
{
    if (CListCtrlView *view = View())
        return std::make_unique<QueuePlacements>(*view);
    return IQueueList::BeginPlacements();
}

QWidget *CQueueViewList::GetListWidget() const
{
    return View() ? View()->GetListWidget() : nullptr;
}

int CQueueViewList::RowAtScreenPoint(const QPoint &screenPoint) const
{
    return View() ? View()->RowAtScreenPoint(screenPoint) : -1;
}

void CQueueViewList::MarkDropRow(int row)
{
    if (CListCtrlView *view = View())
        view->MarkDropRow(row);
}
