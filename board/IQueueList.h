#pragma once

#include "model/ViewMode.h"
#include "platform/afx/CString.h"

#include <memory>

class QPoint;
class QWidget;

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

    // A run of changes that takes rows off and places them again (Get Latest Data).
    // While the guard KeepSelection answers lives, the items selected when it was made stay
    // the selection wherever their rows come back. While the guard BeginPlacements answers
    // lives, the document's queue lists may only grow, and each record appended to one is
    // told to it (Appended) before its row is placed: a placement then finds its record
    // without a walk of the lists. By default guards that do nothing.
    class Guard
    {
    public:
        virtual ~Guard() = default;
    };
    class Placements : public Guard
    {
    public:
        virtual void Appended(const CServiceOrder &) {}
        virtual void Appended(const CServiceActivity &) {}
    };
    virtual std::unique_ptr<Guard> KeepSelection() { return std::make_unique<Guard>(); }
    virtual std::unique_ptr<Placements> BeginPlacements() { return std::make_unique<Placements>(); }

    // A bar dragged from the chart over the queue: the queue's list window (none: nullptr),
    // the row under a screen point (-1: none) and the row marked as the drop target (-1:
    // none; the mark moves, one row at most carries it).
    virtual QWidget *GetListWidget() const { return nullptr; }
    virtual int RowAtScreenPoint(const QPoint &) const { return -1; }
    virtual void MarkDropRow(int) {}

protected:
    bool RowShows(int row, const CString &orno, int acln) const;
};
