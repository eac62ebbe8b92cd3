#pragma once

// The unassigned queue view as the assistant jobs change it. Rows are found by their key
// columns (order number in column 2, activity line in column 3).

#include "services/jobs/IAssistantJobQueue.h"

#include <functional>

class CListCtrlView;

class CListCtrlJobQueue : public IAssistantJobQueue
{
public:
    // The view is looked up at each call (null: the queue's side is left out); flashing
    // answers whether the flashing rows are to be recomputed (flashing on in the settings
    // and the frame's flash cycle active).
    CListCtrlJobQueue(std::function<CListCtrlView *()> view, std::function<bool()> flashing);

    int FindOrderRow(const CString &orderNumber) const override;
    int FindActivityRow(const CString &orderNumber, int activityLine) const override;
    void DeleteRow(int row) override;
    int PlaceOrderRow(const CServiceOrder &order) override;
    int PlaceActivityRow(const CServiceActivity &activity) override;
    void RedrawRow(int row) override;
    void SelectRow(int row) override;
    void RemoveOrderRow(const CString &orderNumber) override;
    void RemoveActivityRow(const CServiceActivity &activity) override;
    void RedrawOn() override;
    void UpdateFlashingRows(ViewMode viewMode) override;

private:
    std::function<CListCtrlView *()> m_view;
    std::function<bool()> m_flashing;
};
