#pragma once

#include "chart/IChartFrameState.h"
#include "platform/ui/CBusyGuard.h"
#include "platform/ui/CCmdUI.h"
#include "platform/afx/CString.h"

class CPlandoraView;
class CView;
class IQueueList;

// What the planning board view needs of the main window that holds it: the frame state
// the chart reads (view mode, planned-progress flag, the order of Activities by Order),
// the timescale mode, the busy count, the copy and cut marks, the flash cycle, the two
// views and the board actions. The frame implements it; the view finds it as the
// application's main window unless a test hands it one.
class IBoardFrame : public IChartFrameState
{
public:
    // The frame's busy count; the view holds a guard on it while its handlers and gestures run.
    virtual CBusyCount &GetBusyCount() = 0;
    // The TimescaleMode value: 0 Today, 1 Week, 2 Month, 3 Quarter, 4 Year, 5 Custom.
    virtual int GetTimescaleMode() const = 0;

    // The marks that Copy and Cut leave for Paste (0 when none).
    virtual int GetCopyMark() const = 0;
    virtual void SetCopyMark(int mark) = 0;
    virtual int GetCutMark() const = 0;
    virtual void SetCutMark(int mark) = 0;

    virtual void SetPlannedProgress(bool on) = 0;
    // The flash cycle in progress (0 when none has run since the settings were applied).
    virtual int GetFlashCycle() const = 0;
    virtual void SetFlashCycle(int cycle) = 0;

    // The view that has the focus of commands, and the unassigned queue below the board.
    virtual CView *GetActiveView() const = 0;
    virtual CView *GetQueuePane() const = 0;

    // Runs the board operation of an action code (10 Cut ... 190 Order Progress). A code
    // whose operation the frame does not offer does nothing.
    virtual void ExecuteAction(int /*code*/) {}
    // Whether Paste is offered for the current view mode; disabled where the frame
    // cannot paste.
    virtual void OnUpdatePaste(CCmdUI *cmdUI) { cmdUI->Enable(false); }
    // --- Board operations, commands and locating ---------------------------------------
    // Runs the frame's own handler of a command id, not the active view's (the views hand
    // their board commands back to the frame). False when the frame has none.
    virtual bool RunFrameCommand(int /*commandId*/) { return false; }
    // The flag that makes Activities by Order take its order from the Find dialog.
    virtual void SetOrderPreset(int /*preset*/) {}
    // Applies the document's user settings again: timescale and view mode of the settings.
    virtual void ApplySettingsToFrame() {}
    // Registers the calendar synchronisation of an engineer with the frame's jobs (Update
    // Calendar); it runs and reports for itself. Nothing when the frame runs no jobs.
    virtual void StartCalendarSync(const CString & /*engineer*/) {}
    // The planning board view of the frame, or null.
    virtual CPlandoraView *GetBoardView() const { return nullptr; }

    // The unassigned queue's list by rows, which the changes on the board keep; null when
    // the frame has no queue.
    virtual IQueueList *GetQueueList() const { return nullptr; }
    // --- Item commands, context menu and the drag of a bar onto the queue ---------------
    // Whether the chart row and the queue row of the splitter are shown.
    virtual bool IsChartRowShown() const { return true; }
    virtual bool IsQueueRowShown() const { return true; }
    // --- Clipboard: Cut, Copy and Paste ------------------------------------------------
    // The order number (column 2) and the activity line text (column 3) of the queue's
    // first selected row; false when no row is selected.
    virtual bool GetQueueSelectionKeys(CString & /*orderNumber*/, CString & /*activityLine*/) const { return false; }
    // The queue's Flash images cleared, and its flashing rows recomputed for a view mode.
    virtual void ResetQueueFlashImages() {}
    virtual void UpdateQueueFlashingRows(ViewMode /*viewMode*/) {}
};
