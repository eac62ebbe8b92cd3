#pragma once

// Receiver of the grid's notifications (the event map of the dialog or page that holds
// the grid). Each is raised once per change. When the current cell changes the order is
// OnLeaveCell (the old cell is still current), OnRowColChange, OnEnterCell (the new cell
// is current). OnScroll follows every change of the grid's scroll position. Every handler
// has an empty default and runs on the user-interface thread.
class CMSFlexGridEvents
{
public:
    virtual ~CMSFlexGridEvents() = default;

    virtual void OnRowColChange() {} // 70
    virtual void OnEnterCell() {}    // 71
    virtual void OnLeaveCell() {}    // 72
    virtual void OnScroll() {}       // 73
};
