#pragma once

// Commands, context menus and drag of the queue.
#include "platform/afx/CString.h"

class QWidget;

// What the unassigned queue view needs of the main window that holds it. The frame
// implements it; the view finds it as the application's main window.
class IQueueFrame
{
public:
    virtual ~IQueueFrame() = default;

    // The first and every later application of the document's user settings to the frame:
    // timescale and view mode of the settings.
    virtual void ApplySettingsToFrame() = 0;
    // The ViewMode value (0 to 6) in force.
    virtual int GetViewMode() const = 0;

    // --- Commands, context menus and drag of the queue ---------------------------------
    // Runs the frame's board command of an action code (10 Cut ... 190 Order Progress);
    // any other value does nothing.
    virtual void ExecuteAction(int code) = 0;
    // True when the clipboard offers the board's private format of that name.
    virtual bool ClipboardHoldsFormat(const CString &formatName) const = 0;
    // True when the clipboard offers the format that Paste reads in the view mode in force.
    virtual bool IsPasteAvailable() const = 0;
    // The planning board view's command of that id (Hours Accounting, Activities by Order,
    // Show Gantt, Show Unassigned Queue).
    virtual void RunChartViewCommand(int id) = 0;
    // Whether the frame shows the chart row and the queue row.
    virtual bool IsChartRowShown() const = 0;
    virtual bool IsQueueRowShown() const = 0;
    // The timescale mode in force (0 Today).
    virtual int GetTimescaleMode() const = 0;
    // The snap interval in minutes of the chart's snap setting.
    virtual int GetSnapMinutes() const = 0;
    // The chart control's widget (null without a chart) and its date text at a point in
    // its own client coordinates (empty outside the time area).
    virtual QWidget *GetChartControl() const = 0;
    virtual CString GetChartDateAtPoint(int x, int y) const = 0;
    // Text of a status-bar pane, shown at once.
    virtual void SetStatusPaneText(int pane, const CString &text) = 0;
    // A queue row released over the chart at a screen point: assigns the queue view's
    // dragged row to the engineer row and time there.
    virtual void DropQueueRowOnGantt(int screenX, int screenY) = 0;
};
