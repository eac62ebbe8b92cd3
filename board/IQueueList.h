#pragma once

#include "model/ViewMode.h"
#include "platform/afx/CString.h"

class CServiceActivity;
class CServiceOrder;

// The unassigned queue's list by rows, as the board reads and changes it: column 2 holds
// the order number, column 3 the activity line. The frame hands out the one over its
// queue view; a board without a queue has none.
class IQueueList
{
public:
    static constexpr int kOrderNumberColumn = 2;
    static constexpr int kActivityLineColumn = 3;

    virtual ~IQueueList() = default;
    virtual int GetItemCount() const = 0;
    // The first selected row, -1 when none.
    virtual int GetFirstSelectedRow() const = 0;
    virtual CString GetItemText(int row, int column) const = 0;
    // A row for the record: where the queue's sort puts it when the queue is sorted by a
    // column, otherwise at index (-1, or an index past the rows: after the last row).
    // Answers the row's index (-1 when the applied filter keeps the record out).
    virtual int PlaceOrderRow(const CServiceOrder &order, int index = -1) = 0;
    virtual int PlaceActivityRow(const CServiceActivity &activity, int index = -1) = 0;
    virtual void DeleteRow(int row) = 0;
    virtual void RedrawRow(int row) = 0;
    virtual void SelectRow(int row) = 0;
    virtual void UpdateOrderRow(int row, const CServiceOrder &order) = 0;
    virtual void RecolorRows(ViewMode viewMode) = 0;
    // Recomputes which rows flash, when flashing is on in the settings and the frame's
    // flash cycle runs; otherwise leaves the rows as they are.
    virtual void UpdateFlashingRows(ViewMode viewMode) = 0;

    // The row that shows the order (and activity line, when not 0), the hint first; -1
    // when none does. By default a walk of the rows.
    virtual int FindRow(int hint, const CString &orno, int acln = 0) const;

protected:
    bool RowShows(int row, const CString &orno, int acln) const;
};
