#pragma once

// Commands, context menus and drag of the queue.
#include "model/ViewMode.h"
#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"

class QWidget;
class CListCtrlView;

// What the unassigned queue view needs of the main window that holds it. The frame
// implements it; the view finds it as the application's main window.
class IQueueFrame
{
public:
    virtual ~IQueueFrame() = default;

    // --- View, settings, busy flag and flashing ---------------------------------------
    // The first and every later application of the document's user settings to the frame:
    // timescale and view mode of the settings.
    virtual void ApplySettingsToFrame() = 0;
    // The ViewMode value (0 to 6) in force.
    virtual ViewMode GetViewMode() const = 0;
    // 1 while the frame's flash cycle is running (the queue then keeps its flash list
    // up to date after a sort).
    virtual int IsQueueFlashingActive() const = 0;

    // --- Commands, context menus and drag of the queue ---------------------------------
    // Runs the frame's board command of an action code (10 Cut ... 190 Order Progress);
    // any other value does nothing.
    virtual void ExecuteAction(int /*code*/) {}
    // True when the clipboard offers the board's private format of that name.
    virtual bool ClipboardHoldsFormat(const CString & /*formatName*/) const { return false; }
    // True when the clipboard offers the format that Paste reads in the view mode in force.
    virtual bool IsPasteAvailable() const { return false; }
    // The planning board view's command of that id (Hours Accounting, Activities by Order,
    // Show Gantt, Show Unassigned Queue).
    virtual void RunChartViewCommand(int /*id*/) {}
    // Whether the frame shows the chart row and the queue row.
    virtual bool IsChartRowShown() const { return true; }
    virtual bool IsQueueRowShown() const { return true; }
    // The timescale mode in force (0 Today).
    virtual int GetTimescaleMode() const { return 0; }
    // The snap interval in minutes of the chart's snap setting.
    virtual int GetSnapMinutes() const { return 1; }
    // The chart control's widget (null without a chart) and its time at a point in its own
    // client coordinates (status invalid outside the time area).
    virtual QWidget *GetChartControl() const { return nullptr; }
    virtual COleDateTime GetChartTimeAtPoint(int /*x*/, int /*y*/) const
    {
        COleDateTime none;
        none.SetStatus(COleDateTime::invalid);
        return none;
    }
    // Text of a status-bar pane, shown at once.
    virtual void SetStatusPaneText(int /*pane*/, const CString & /*text*/) {}
    // A queue row released over the chart at a screen point: assigns the queue view's
    // dragged row to the engineer row and time there.
    virtual void DropQueueRowOnGantt(int /*screenX*/, int /*screenY*/) {}

    // --- Saved filters, the queue's Refresh and Find -----------------------------------
    // Runs a frame command by its id as if chosen from the menu (Reload All Data for the
    // queue's Refresh); false when the frame has no handler for it.
    virtual bool RunFrameCommand(int /*commandId*/) { return false; }
    // The chart's locate of an item by its keys: 1 when the chart has it and shows it.
    virtual int LocateOnChart(const CString & /*key1*/, const CString & /*key2*/, const CString & /*key3*/)
    {
        return 0;
    }
    // The frame's queue view (null without one) and making it the active view. A view
    // becomes active only on the screen: a row the planner hid shows again first.
    virtual CListCtrlView *GetQueueListView() const { return nullptr; }
    virtual void ActivateQueueView() {}
    // Makes the chart the active view, as Find does once it has selected a bar there.
    virtual void ActivateChartView() {}
    // Activities by Order of a typed order number: the frame's find request (the order, and
    // whether it is looked up among the queue's orders) and then the command itself.
    virtual void RunFindRequest(const CString & /*orderNumber*/, int /*lookupInQueue*/) {}
};
