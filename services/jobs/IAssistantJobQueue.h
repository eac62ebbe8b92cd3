#pragma once

// The unassigned queue as the assistant jobs change it. Rows are found by their keys
// when the proposal is applied, never by an index kept from the command: the queue may
// have been reloaded or sorted while the wizard was open.

#include "model/ViewMode.h"
#include "platform/afx/CString.h"

class CServiceActivity;
class CServiceOrder;

class IAssistantJobQueue
{
public:
    virtual ~IAssistantJobQueue() = default;

    // Index of the row showing the order (view mode 0) or the order's activity line, or -1.
    virtual int FindOrderRow(const CString &orderNumber) const = 0;
    virtual int FindActivityRow(const CString &orderNumber, int activityLine) const = 0;
    virtual void DeleteRow(int row) = 0;
    // A row for the record where the queue's order puts it; answers the row's index.
    virtual int PlaceOrderRow(const CServiceOrder &order) = 0;
    virtual int PlaceActivityRow(const CServiceActivity &activity) = 0;
    virtual void RedrawRow(int row) = 0;
    virtual void SelectRow(int row) = 0;
    // Takes every row of the order or of the activity off the queue.
    virtual void RemoveOrderRow(const CString &orderNumber) = 0;
    virtual void RemoveActivityRow(const CServiceActivity &activity) = 0;
    // The queue's own redraw switched on again after a change.
    virtual void RedrawOn() = 0;
    // Recomputes the flashing rows when flashing is on in the settings and the frame's
    // flash cycle is active.
    virtual void UpdateFlashingRows(ViewMode viewMode) = 0;
};
