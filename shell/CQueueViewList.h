#pragma once

#include "board/IQueueList.h"

#include <functional>

class CListCtrlView;

// The frame's queue view as the one queue list the board's changes and the assistant's jobs
// keep. The view is looked up at each call (none: every call leaves the queue alone and
// finds no row), as the frame finds its views again after a document change.
class CQueueViewList : public IQueueList
{
public:
    // flashing answers whether the flashing rows are recomputed: flashing on in the
    // settings and the frame's flash cycle running.
    CQueueViewList(std::function<CListCtrlView *()> view, std::function<bool()> flashing);

    int GetItemCount() const override;
    int GetFirstSelectedRow() const override;
    CString GetItemText(int row, int column) const override;
    int PlaceOrderRow(const CServiceOrder &order, int index = -1) override;
    int PlaceActivityRow(const CServiceActivity &activity, int index = -1) override;
    void DeleteRow(int row) override;
    void RedrawRow(int row) override;
    void SelectRow(int row) override;
    void UpdateOrderRow(int row, const CServiceOrder &order) override;
    void RecolorRows(ViewMode viewMode) override;
    void UpdateFlashingRows(ViewMode viewMode) override;
    // From the queue's key index when the key asked is the one it keeps (the order number
    // of an order row, the number and the line of an activity row): the same row as the
    // walk, without reading every row's texts.
    int FindRow(int hint, const CString &orno, int acln = 0) const override;

private:
    CListCtrlView *View() const { return m_view ? m_view() : nullptr; }

    std::function<CListCtrlView *()> m_view;
    std::function<bool()> m_flashing;
};
